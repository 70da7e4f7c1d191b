#pragma once
// Taps the privacy dialog's accept button as a player would, once it takes taps; `taps` > 1 taps
// again at the same point while it hides.
#include <gtest/gtest.h>

#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog.h"
#include "platform/input/pointer_event.h"
#include "tests/support/headless_game.h"

namespace testing_support {

inline void TapAccept(HeadlessGame& game, int taps = 1) {
  auto* dialog = game.Resolve<game::GDPRDialogOpener>()->Dialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(game.StepUntil([&] { return dialog->IsInteractive(); }));
  const auto point = dialog->AcceptButtonScreenCenter();
  ASSERT_TRUE(point.has_value());
  for (int i = 0; i < taps; ++i) {
    game.Host().Input().Push({platform::input::PointerEvent::Down, 0, *point});
    game.Step();
    game.Host().Input().Push({platform::input::PointerEvent::Up, 0, *point});
    game.Step();
  }
}

}  // namespace testing_support
