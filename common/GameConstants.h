#pragma once

#include "catalogue/CodeTexts.h"

// Tables every screen shares.
namespace GameConstants {

// 0: the font of every text label; 1: the white bitmap font of the timers.
inline constexpr const char* kFonts[] = {"ttf_fonts/MiuraLinerMidashi.ttf", "font/time_font_white.fnt"};
inline constexpr int kTextFont = 0;
inline constexpr int kTimerFont = 1;
// No text a player must read is drawn smaller than this (in points): the size of the tab
// bar's labels.
inline constexpr float kSmallestReadableTextSize = 13;

// Shop departments, kind = index + 1 (in Japanese: shown through CodeTexts).
inline constexpr const char* kShopDepartments[] = {CodeTexts::marked("店舗拡張"), CodeTexts::marked("販売促進"),
                                                   CodeTexts::marked("人員確保"), CodeTexts::marked("市場調査")};
// Lab departments, kind = index + 1.
inline constexpr const char* kLabDepartments[] = {CodeTexts::marked("伝統"), CodeTexts::marked("美術"),
                                                  CodeTexts::marked("独創"), CodeTexts::marked("味")};
inline constexpr const char* kAreas[] = {"shop", "study"};

inline constexpr int kDepartmentCount = 4;
inline constexpr int kSetSize = 5;
inline constexpr int kSecondsPerMinute = 60;

}  // namespace GameConstants
