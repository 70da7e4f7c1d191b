#pragma once
// CopiedSettingsObject: the base of settings objects set in the editor that hand out a copy of
// what they hold, such as the default remote configurations of the ad pacing and the A/B groups.
//
//   class ADSInterstitialDefaultConfig : public CopiedSettingsObject {
//    public:
//     std::any CopiedObject() const override { return config; }     // a copy, never the original
//     ADSInterstitialConfig config;
//   };
//   auto config = std::any_cast<ADSInterstitialConfig>(defaults.CopiedObject());
//
// Each call should return a fresh copy, so a caller may change what it gets without touching the
// settings object.
#include <any>

namespace game {

class CopiedSettingsObject {
 public:
  virtual ~CopiedSettingsObject() = default;

  virtual std::any CopiedObject() const = 0;

 protected:
  CopiedSettingsObject() = default;
  CopiedSettingsObject(const CopiedSettingsObject&) = default;
  CopiedSettingsObject& operator=(const CopiedSettingsObject&) = default;
};

}  // namespace game
