#pragma once
// VFXTemplates: the templates of the effects made once and reused (not pooled): the item outline and
// the arrow of the hint navigator, and the flying star of the finish dialog (whose pool the floating
// texts' installer binds). Bound as an instance by VSFXServiceInstaller.
//
//   auto& arrow = createManager->InstantiateTemplateForComponent<ArrowVFX>(templates->ArrowVFXTemplate);
namespace game {

struct VFXTemplates {
  const char* ItemOutlineTemplate = "templates/level/vfx/item_outline";
  const char* ArrowVFXTemplate = "templates/level/vfx/arrow";
  const char* StarTemplate = "templates/ui/vfx/star";
};

}  // namespace game
