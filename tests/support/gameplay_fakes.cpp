/*
 * Scans the whole record of sent events on each call and matches names exactly, so an unsent name
 * gives an empty vector.
 */
#include "tests/support/gameplay_fakes.h"

namespace testing_support {

std::vector<game::AnalyticParameters> FakeAnalytics::Named(const std::string& name) const {
  std::vector<game::AnalyticParameters> found;
  for (const auto& e : events) {
    if (e->Name() == name) found.push_back(e->Parameters());
  }
  return found;
}

}  // namespace testing_support
