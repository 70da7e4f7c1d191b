#pragma once
// The few calls level items make on their LevelItemGradient highlight, kept in one place so the
// items depend on the highlight through these functions only. Every function accepts a gone
// highlight and then does nothing (or returns null).
namespace platform::scene {
class GameObject;
class SortingGroup;
class Transform;
}  // namespace platform::scene

namespace game {

class LevelItemGradient;
struct GradientConfig;

namespace LevelItemGradientLink {

void SetGradient(LevelItemGradient* gradient, const GradientConfig& config);
void Enable(LevelItemGradient* gradient, bool enabled);
platform::scene::SortingGroup* SortingGroupOf(LevelItemGradient* gradient);
platform::scene::Transform* TransformOf(LevelItemGradient* gradient);
// The first highlight in the subtree of `root`, inactive objects included.
LevelItemGradient* FindInChildren(platform::scene::GameObject& root);

}  // namespace LevelItemGradientLink

}  // namespace game
