#pragma once
// IGDPRService: opens the terms of service and the privacy policy in the desktop's link handler.
namespace game {

class IGDPRService {
 public:
  virtual ~IGDPRService() = default;
  virtual void OpenTermsOfService() = 0;
  virtual void OpenPrivacyPolicy() = 0;
};

}  // namespace game
