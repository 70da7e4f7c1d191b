/*
 * Joins parameter maps into a single line of text. AnalyticParameters come out in insertion order,
 * a std::map in key order. Keys and values are written as they are, without escaping.
 */
#include "game/services/analytics/analytic_parameters_text.h"

namespace game {

std::string ParseViaSlash(const AnalyticParameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters.Entries()) {
    text += '/';
    text += key;
    text += ':';
    text += AnalyticValueText(value);
  }
  // Each entry was written with a slash in front, so "/a:1/b:x" becomes "a:1/b:x" here.
  if (!text.empty()) text.erase(0, 1);
  return text;
}

std::string ToDebugString(const AnalyticParameters& parameters) {
  std::string text = "{";
  for (const auto& [key, value] : parameters.Entries()) {
    text += key;
    text += ':';
    text += AnalyticValueText(value);
    text += ',';
  }
  text += '}';
  return text;
}

std::string ToDebugString(const std::map<std::string, std::string>& parameters) {
  std::string text = "{";
  for (const auto& [key, value] : parameters) {
    text += key;
    text += ':';
    text += value;
    text += ',';
  }
  text += '}';
  return text;
}

}  // namespace game
