#pragma once
// ILivesDialogOpener: what the level moves need of the dialogs, declared here so the level never
// reaches into the ui. The ui's UXService implements it.
//
//   if (livesService->IsLivesEmpty()) livesDialog->OpenLivesDialogNoLives();   // no start without a life
namespace game {

class ILivesDialogOpener {
 public:
  virtual ~ILivesDialogOpener() = default;
  // The lives dialog as a regular start refused for want of lives opens it.
  virtual void OpenLivesDialogNoLives() = 0;
};

}  // namespace game
