#pragma once

// Tables every screen shares.
namespace GameConstants {

// 0: the font of every text label; 1: the white bitmap font of the timers.
inline constexpr const char* kFonts[] = {"ttf_fonts/MiuraLinerMidashi.ttf", "font/time_font_white.fnt"};
inline constexpr int kTextFont = 0;
inline constexpr int kTimerFont = 1;
// No text a player must read is drawn smaller than this (in points): the size of the tab
// bar's labels.
inline constexpr float kSmallestReadableTextSize = 13;

// Shop departments, kind = index + 1.
inline constexpr const char* kShopDepartments[] = {"店舗拡張", "販売促進", "人員確保", "市場調査"};
// Lab departments, kind = index + 1.
inline constexpr const char* kLabDepartments[] = {"伝統", "美術", "独創", "味"};
inline constexpr const char* kAreas[] = {"shop", "study"};

inline constexpr int kDepartmentCount = 4;
inline constexpr int kSetSize = 5;
inline constexpr int kSecondsPerMinute = 60;

}  // namespace GameConstants
