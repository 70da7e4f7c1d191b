#pragma once
// PluralInterpretator: expands the one plural block a text may carry into one text per option.
//
//   PluralInterpretator::Interpretate("3 {:p:cat|cats:p:} left")  // {"3 cat left", "3 cats left"}
//   PluralInterpretator::Interpretate("Berries")                  // {}: use the text as it is
//
// Block form: prefix "{:p:" option "|" option ... ":p:}" suffix. Empty options count ("{:p:a|:p:}"
// gives "a" and ""). Only the first block expands; a second one stays in the suffix as written.
// Malformed texts give no options: no ":p:", no "{:p:", no ":p:}", or a ":p:}" that does not follow
// the "{:p:" (as in "{:p:}", where the two markers overlap, or ":p:} {:p:").
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PluralInterpretator {
 public:
  static std::vector<std::string> Interpretate(std::string_view text);
};

}  // namespace game
