#pragma once
// LevelItemGradient: the highlight of a found item: a stroke (the item's sprite), a mask (the item's
// shape), a sorting group (the order it draws at, 1002 once found) and a gradient renderer driven by
// a GradientScript. The parts are flattened into one picture, drawn as the group's single entry.
//
//   LevelItemGradient& highlight = *itemNode.GetComponentInChildren<LevelItemGradient>(true);
//   highlight.SetGradient(scheme.ItemGradient(storedItemGradient));
//   highlight.sortingGroup()->SetSortingOrder(1002);
//   highlight.Enable(true);                        // shows it; bakes it the first time
//
// Baking: on SetGradient, and on the first Enable(true) when no bake exists yet. The pixels of the
// item's sprite come through the renderer, so a headless run with no renderer keeps the bake pending
// and does it in the first late update that finds one. After a bake the stroke and gradient
// renderers are switched off and the "Baked" child shows the result at the mask's place; a mirrored
// item flips the picture through the node matrix.
//
// Parts are found when the component wakes: the SortingGroup on its node, the SpriteMask, the
// GradientScript and a SpriteRenderer named "Stroke" below it (template item_gradient.json).
#include <memory>
#include <optional>

#include "platform/base/ref.h"
#include "platform/render/surface.h"
#include "platform/scene/component.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"
#include "game/level/gradients/gradient_script.h"
#include "game/level/gradients/sprite_mask.h"

struct SDL_Surface;

namespace platform::render {
class Renderer;
}
namespace platform::scene {
class Sprite;
}

namespace game {

struct GradientConfig;

class LevelItemGradient : public platform::scene::Component {
 public:
  LevelItemGradient& SetGradient(const GradientConfig& config);
  void Enable(bool on);

  // The item's sprite for the stroke and the mask (the level resource gives it when it adds the
  // highlight); a later bake uses the new shape.
  void SetShape(std::shared_ptr<platform::scene::Sprite> sprite);
  // The item's id for the repair warning; the parent node's name stands in when none is set.
  void SetItemId(int id) { _itemId = id; }

  platform::scene::SpriteRenderer* stroke() const { return _stroke.Get(); }
  SpriteMask* mask() const { return _mask.Get(); }
  platform::scene::SortingGroup* sortingGroup() const { return _sortingGroup.Get(); }
  GradientScript* gradient() const { return _gradient.Get(); }

  bool IsBaked() const { return _baked != nullptr; }
  bool IsBakePending() const { return _bakePending; }
  // The flattened picture; null before the first bake.
  const SDL_Surface* BakedPicture() const { return _baked.get(); }
  // The bake from CPU pixels: the gradient composite of `maskPixels`, kept where the mask is,
  // with the stroke layered by sorting order. Shown when `renderer` is given.
  const SDL_Surface* BakeFromPixels(std::shared_ptr<SDL_Surface> maskPixels, const SDL_Surface* strokePixels,
                                    platform::render::Renderer* renderer = nullptr);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void FindParts();
  void RepairSprites();
  // Bakes through the current renderer, or marks the bake pending when there is none.
  void Bake();
  void Show(platform::render::Renderer& renderer);

  platform::Ref<platform::scene::SpriteRenderer> _stroke;
  platform::Ref<SpriteMask> _mask;
  platform::Ref<platform::scene::SortingGroup> _sortingGroup;
  platform::Ref<GradientScript> _gradient;
  platform::Ref<platform::scene::SpriteRenderer> _bakedRenderer;
  platform::render::SurfacePtr _baked;
  std::optional<int> _itemId;
  bool _bakePending = false;
};

}  // namespace game
