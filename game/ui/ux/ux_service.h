#pragma once
// UXService: opens the dialogs that several features share. The dialogs themselves come with the
// user interface; until then opening one is logged so the move it ends is visible.
namespace game {

class UXService {
 public:
  void OpenLivesDialogNoLives();
};

}  // namespace game
