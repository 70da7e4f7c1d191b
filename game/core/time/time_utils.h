#pragma once
// The timer texts of dialogs, widgets and the HUD. Negative spans and seconds show as zero.
// Main thread only: the unit texts are shared.
#include <cstdint>
#include <string>

#include "game/core/time/date_time.h"

namespace game {

class TimeUtils {
 public:
  static const std::string& d() { return Units().d; }
  static const std::string& h() { return Units().h; }
  static const std::string& m() { return Units().m; }
  static const std::string& s() { return Units().s; }
  static constexpr const char* Space = " ";

  // The translated letters, set once at start-up; the day letter is never translated.
  static void SetUnitTexts(std::string hours, std::string minutes, std::string seconds);
  static void ResetUnitTexts();

  static std::string GetTimerFormatHMSShort(TimeSpan span);
  static std::string GetTimerFormatHMS(int32_t seconds);
  static std::string Get00(int64_t number);
  static std::string GetTimeFormat(int32_t seconds);
  static std::string GetTimeFormatDot(TimeSpan span);
  static std::string GetTimerFormatWithText(const std::string& format, TimeSpan span);
  static bool IsSameDay(const DateTime& a, const DateTime& b);

 private:
  struct UnitTexts {
    std::string d = "d", h = "h", m = "m", s = "s";
  };
  static UnitTexts& Units();
};

}  // namespace game
