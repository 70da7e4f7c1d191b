#pragma once
// Text forms of parameter maps for logs and for the technical events' "parameters" value. Values use their
// invariant text: integers in decimal, floats in shortest round-trip form, bools as True/False.
//
//   ParseViaSlash({a: 1, b: "x"})   -> "a:1/b:x"      (empty map -> "")
//   ToDebugString({a: 1, b: 2})     -> "{a:1,b:2,}"   (empty map -> "{}"; the last comma stays)
#include <map>
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

std::string ParseViaSlash(const AnalyticParameters& parameters);
std::string ToDebugString(const AnalyticParameters& parameters);
std::string ToDebugString(const std::map<std::string, std::string>& parameters);

}  // namespace game
