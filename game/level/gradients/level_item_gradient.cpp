/*
 * Turns the highlight's mask, gradient and stroke into one picture and shows it on a child node.
 * Bake reads the sprites' pixels through the current renderer, BakeFromPixels composes them, and
 * Show swaps the separate renderers for the result. Two members carry the state between calls:
 * _baked holds the last picture, and _bakePending makes LateUpdate try again once a renderer
 * exists. The stroke and gradient renderers still supply tint and sorting order for later bakes,
 * even after Show has switched them off.
 */
#include "game/level/gradients/level_item_gradient.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "game/level/gradients/gradient_config.h"
#include "game/level/gradients/item_highlight_bake.h"
#include "game/level/gradients/sprite_pixels.h"
#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/gui/gui_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"
#include "platform/scene/transform.h"

namespace game {

namespace {

platform::render::Renderer* CurrentRenderer() {
  platform::gui::GuiSystem* gui = platform::gui::GuiSystem::TryCurrent();
  return gui ? gui->CurrentRenderer() : nullptr;
}

// Moves ownership into a shared pointer that keeps the surface deleter, since the gradient script
// holds the mask's pixels too.
std::shared_ptr<SDL_Surface> Shared(platform::render::SurfacePtr surface) {
  return std::shared_ptr<SDL_Surface>(surface.release(), platform::render::SurfaceDeleter{});
}

}  // namespace

void LevelItemGradient::Awake() { FindParts(); }

// Looks up only the parts still empty, so the other methods can call it first without relying on
// Awake having run. If several renderers are named "Stroke", the last one found is kept.
void LevelItemGradient::FindParts() {
  platform::scene::GameObject& node = gameObject();
  if (!_sortingGroup) _sortingGroup = node.GetComponent<platform::scene::SortingGroup>();
  if (!_mask) _mask = node.GetComponentInChildren<SpriteMask>(true);
  if (!_gradient) _gradient = node.GetComponentInChildren<GradientScript>(true);
  if (!_stroke) {
    for (platform::scene::SpriteRenderer* renderer : node.GetComponentsInChildren<platform::scene::SpriteRenderer>(true)) {
      if (renderer->gameObject().Name() == "Stroke") _stroke = renderer;
    }
  }
}

LevelItemGradient& LevelItemGradient::SetGradient(const GradientConfig& config) {
  FindParts();
  if (!_gradient) {
    platform::Log::Error("[LevelItemGradient] '" + gameObject().Name() + "' has no GradientScript; the gradient is not shown");
    return *this;
  }
  // A previous Show disables the script, so it is enabled again before it takes the new colours.
  _gradient->Enable();
  _gradient->SetGradientColor(config.Gradient);
  Bake();
  return *this;
}

// Dropping _baked makes the next Enable(true) bake the new shape; a picture already on the "Baked"
// child stays there until then.
void LevelItemGradient::SetShape(std::shared_ptr<platform::scene::Sprite> sprite) {
  FindParts();
  if (_stroke) _stroke->SetSprite(sprite);
  if (_mask) _mask->SetSprite(std::move(sprite));
  _baked.reset();
}

void LevelItemGradient::Enable(bool on) {
  if (on) {
    // Repair comes before the bake, because Bake only marks itself pending while the mask has no
    // sprite.
    RepairSprites();
    if (!_baked) Bake();
  }
  gameObject().SetActive(on);
}

// Takes the sprite from the nearest ancestor that has a renderer, starting at the parent. Both
// parts receive it even if only one was empty, so stroke and mask keep the same shape.
void LevelItemGradient::RepairSprites() {
  FindParts();
  const bool strokeMissing = !_stroke || !_stroke->sprite();
  const bool maskMissing = !_mask || !_mask->sprite();
  if (!strokeMissing && !maskMissing) return;
  platform::scene::Transform* parent = transform().Parent();
  platform::scene::SpriteRenderer* item =
      parent ? parent->gameObject().GetComponent<platform::scene::SpriteRenderer>() : nullptr;
  for (platform::scene::Transform* t = parent; !item && t; t = t->Parent()) {
    item = t->gameObject().GetComponent<platform::scene::SpriteRenderer>();
  }
  if (!item || !item->sprite()) return;
  if (_stroke) _stroke->SetSprite(item->sprite());
  if (_mask) _mask->SetSprite(item->sprite());
  const std::string id = _itemId ? std::to_string(*_itemId) : (parent ? parent->gameObject().Name() : gameObject().Name());
  platform::Log::Warning(platform::Format("Level Item {0} Lost Gradient Renderer, Fixed", id));
}

void LevelItemGradient::LateUpdate() {
  if (_bakePending && CurrentRenderer()) Bake();
}

void LevelItemGradient::Bake() {
  FindParts();
  platform::render::Renderer* renderer = CurrentRenderer();
  if (!renderer || !_mask || !_mask->sprite()) {
    _bakePending = true;
    return;
  }
  // Cleared before the pixels are read, so a failed read is not repeated every frame.
  _bakePending = false;
  platform::render::SurfacePtr maskPixels = ReadSpritePixels(*renderer, *_mask->sprite());
  if (!maskPixels) return;
  platform::render::SurfacePtr strokePixels;
  // A stroke with the mask's own sprite skips the second read and borrows the mask's pixels, which
  // `shared` keeps alive during the call.
  if (_stroke && _stroke->sprite() && _stroke->sprite() != _mask->sprite()) {
    strokePixels = ReadSpritePixels(*renderer, *_stroke->sprite());
  }
  std::shared_ptr<SDL_Surface> shared = Shared(std::move(maskPixels));
  BakeFromPixels(shared, strokePixels ? strokePixels.get() : shared.get(), renderer);
}

const SDL_Surface* LevelItemGradient::BakeFromPixels(std::shared_ptr<SDL_Surface> maskPixels, const SDL_Surface* strokePixels,
                                                     platform::render::Renderer* renderer) {
  FindParts();
  if (!maskPixels) return nullptr;
  const SDL_Surface* composite = nullptr;
  platform::Color gradientTint = platform::Color::White();
  // Without a gradient renderer or a stroke the orders default to 1 and 0, which puts the stroke
  // underneath.
  int gradientOrder = 1;
  if (_gradient) {
    _gradient->Enable();
    const std::string key = _mask && _mask->sprite() && !_mask->sprite()->CacheKey().empty()
                                ? "mask:" + _mask->sprite()->CacheKey()
                                : "mask@" + std::to_string(reinterpret_cast<uintptr_t>(maskPixels.get()));
    _gradient->SetPicture(key, maskPixels);
    _gradient->Refresh(nullptr);
    // The script owns the composite, so it must be flattened before Show releases the script's
    // pixels.
    composite = _gradient->Bake();
    if (platform::scene::SpriteRenderer* own = _gradient->TargetRenderer()) {
      gradientTint = own->Color();
      gradientOrder = own->SortingOrder();
    }
  }
  HighlightLayer gradientLayer{composite, gradientTint, true};
  HighlightLayer strokeLayer{strokePixels, _stroke ? _stroke->Color() : platform::Color::White(), false};
  const int strokeOrder = _stroke ? _stroke->SortingOrder() : 0;
  // Members of a sorting group draw by their own order; the hierarchy puts the stroke first on a tie.
  std::vector<HighlightLayer> layers =
      strokeOrder <= gradientOrder ? std::vector<HighlightLayer>{strokeLayer, gradientLayer}
                                   : std::vector<HighlightLayer>{gradientLayer, strokeLayer};
  // A failed bake leaves _baked null, so the next Enable(true) tries again.
  _baked = BakeItemHighlight(*maskPixels, layers);
  if (_baked && renderer) Show(*renderer);
  return _baked.get();
}

void LevelItemGradient::Show(platform::render::Renderer& renderer) {
  std::shared_ptr<platform::render::Texture> texture = platform::render::Texture::FromSurface(renderer, _baked.get());
  if (!texture || !_mask || !_mask->sprite()) return;
  const std::shared_ptr<platform::scene::Sprite>& shape = _mask->sprite();
  const float width = shape->Size().x;
  // Keeps the picture as wide in the scene as the mask's sprite: a texture 200 pixels wide for a
  // shape 2 units wide gives 200 / 2 = 100 pixels per unit. A zero width takes the default instead
  // of dividing by zero.
  const float ppu = width > 0.0f ? static_cast<float>(texture->Width()) / width : platform::render::kDefaultPixelsPerUnit;
  // The child is made once and reused; later bakes only replace its sprite and placement.
  if (!_bakedRenderer) {
    platform::scene::GameObject& baked = platform::scene::GameObject::Create("Baked", &transform());
    _bakedRenderer = &baked.AddComponent<platform::scene::SpriteRenderer>();
  }
  // The picture stands where the mask is, so an offset or mirrored mask node carries over.
  _bakedRenderer->transform().SetLocalPosition(_mask->transform().LocalPosition());
  _bakedRenderer->transform().SetLocalScale(_mask->transform().LocalScale());
  _bakedRenderer->SetSprite(std::make_shared<platform::scene::Sprite>(texture, ppu, shape->Pivot()));
  if (_stroke) _stroke->SetEnabled(false);
  if (_gradient) {
    _gradient->SetEnabled(false);
    // Disabling the script brings its plain sprite back, so its renderer has to be switched off as
    // well.
    if (platform::scene::SpriteRenderer* own = _gradient->TargetRenderer()) own->SetEnabled(false);
    // The flattened picture holds all of it now; the item's pixels are read again for a new gradient.
    _gradient->ReleasePixels();
  }
}

}  // namespace game
