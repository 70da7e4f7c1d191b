#pragma once
// Accepts the privacy dialog as a player would: a tap on its accept button through the input layer,
// on the frame the dialog becomes interactive. Used by headless runs and the demo.
#include <memory>

#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"
#include "platform/app/engine.h"
#include "platform/input/input_queue.h"

namespace game {

class AutoConsent {
 public:
  AutoConsent(platform::app::Engine& engine, platform::input::InputQueue& input,
              std::shared_ptr<GDPRDialogOpener> dialogOpener);
  ~AutoConsent();
  AutoConsent(const AutoConsent&) = delete;
  AutoConsent& operator=(const AutoConsent&) = delete;

  int TapsMade() const { return _taps; }

 private:
  void OnLateUpdate();

  platform::app::Engine& _engine;
  platform::Ref<platform::input::InputQueue> _input;
  std::weak_ptr<GDPRDialogOpener> _dialogOpener;
  int _handler = 0;
  int _taps = 0;
  bool _fingerDown = false;
  platform::Vector2 _point;
};

}  // namespace game
