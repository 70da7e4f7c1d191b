/*
 * Presses the accept button over two late updates, Down in one and the matching Up in the next,
 * with _fingerDown carrying the press between them.
 */
#include "game/app/host/auto_consent.h"

#include "platform/app/log.h"

namespace game {

AutoConsent::AutoConsent(platform::app::Engine& engine, platform::input::InputQueue& input,
                         std::shared_ptr<GDPRDialogOpener> dialogOpener)
    : _engine(engine), _input(&input), _dialogOpener(dialogOpener) {
  // Removed in the destructor, so the handler never outlives this.
  _handler = _engine.AddPhaseHandler(platform::app::FramePhase::LateUpdate, [this] { OnLateUpdate(); });
}

AutoConsent::~AutoConsent() { _engine.RemovePhaseHandler(_handler); }

void AutoConsent::OnLateUpdate() {
  auto* input = _input.Get();
  if (!input) return;
  // The release is sent before the dialog is looked at, so a press is completed even if the dialog
  // has gone since.
  if (_fingerDown) {
    input->Push({platform::input::PointerEvent::Up, 0, _point});
    _fingerDown = false;
    return;
  }
  auto dialogOpener = _dialogOpener.lock();
  auto* dialog = dialogOpener ? dialogOpener->Dialog() : nullptr;
  if (!dialog || !dialog->IsInteractive()) return;
  auto center = dialog->AcceptButtonScreenCenter();
  if (!center) return;
  platform::Log::Info("[ConsentFlow] Accepting the privacy dialog automatically");
  _point = *center;
  input->Push({platform::input::PointerEvent::Down, 0, _point});
  _fingerDown = true;
  // A dialog still interactive on the frame after the release is pressed again, so the count can
  // pass one.
  ++_taps;
}

}  // namespace game
