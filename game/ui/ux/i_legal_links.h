#pragma once
// ILegalLinks: the terms-of-service and privacy-policy pages the settings and privacy dialogs open.
// The consent layer binds it with the game's links; without a binding the buttons only log.
namespace game {

class ILegalLinks {
 public:
  virtual ~ILegalLinks() = default;
  virtual void OpenTermsOfService() = 0;
  virtual void OpenPrivacyPolicy() = 0;
};

}  // namespace game
