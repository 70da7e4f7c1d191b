#pragma once
// ViewElements: the buttons and localised labels a view lists, so its container can wire the tap
// feedback and the translation when the view is created and unwire them when it goes. Entries may
// read as gone (a button removed from the template); users skip those.
#include <vector>

#include "platform/base/ref.h"

namespace game {

class UIButtonComponent;
class LocalizeString;

class UIView;

struct ViewElements {
  std::vector<platform::Ref<UIButtonComponent>> Buttons;
  std::vector<platform::Ref<LocalizeString>> Strings;
};

// A view whose template lists no elements lists the buttons and labels of every node it has when it
// is added, active or not (parts that are views of their own included: most are never added by
// themselves). Lists already filled are left as they are.
void ListOwnElements(UIView& view);

}  // namespace game
