#pragma once
// FloatingUIService: the floating texts over the game screen.
//
//   floatingUi->PlayPenaltyTextVFX(crossPoint, "-5");   // jumps up from a miss cross
//   floatingUi->PlayBenefitTextVFX("+30");              // rises from the level timer
//
// Both punch the regular level's timer (when the game screen shows one). The penalty text goes under
// the screens canvas's effect root at the cross's world point; the benefit text under the game
// screen's own effect root at the timer. The effect roots of the screens and dynamic canvases are
// looked up on first use and kept (Initialize). Without a UI root or a game screen nothing floats.
// Main thread only.
#include <memory>
#include <string>

#include "game/level/vfx/floating_factories.h"
#include "game/level/vfx/i_floating_ui_service.h"
#include "game/ui/views/view_screen_service.h"
#include "game/ui/views/view_service.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class GameScreen;

class FloatingUIService final : public IFloatingUIService {
 public:
  using Inject = platform::di::Deps<ViewService, ViewScreenService, UIImageFloatingFactory,
                                    UIPenaltyTextFloatingFactory, UIBenefitTextFloatingFactory>;
  // ArgumentNullException naming the missing type.
  FloatingUIService(std::shared_ptr<ViewService> viewService, std::shared_ptr<ViewScreenService> screenService,
                    std::shared_ptr<UIImageFloatingFactory> uiImageFloatingFactory,
                    std::shared_ptr<UIPenaltyTextFloatingFactory> uiPenaltyFloatingFactory,
                    std::shared_ptr<UIBenefitTextFloatingFactory> uiBenefitFloatingFactory);

  void PlayPenaltyTextVFX(platform::Vector3 position, const std::string& text) override;
  void PlayBenefitTextVFX(const std::string& text) override;

  void Initialize();
  platform::scene::Transform* RootScreenVFX() const { return _rootScreenVFX.Get(); }

 private:
  GameScreen* FindGameScreen() const;
  void PunchTimer(GameScreen* screen) const;

  std::shared_ptr<ViewService> _viewService;
  std::shared_ptr<ViewScreenService> _screenService;
  std::shared_ptr<UIImageFloatingFactory> _uiImageFloatingFactory;
  std::shared_ptr<UIPenaltyTextFloatingFactory> _uiPenaltyFloatingFactory;
  std::shared_ptr<UIBenefitTextFloatingFactory> _uiBenefitFloatingFactory;
  platform::Ref<platform::scene::Transform> _rootScreenVFX;
  platform::Ref<platform::scene::Transform> _rootAboveVFX;
};

}  // namespace game
