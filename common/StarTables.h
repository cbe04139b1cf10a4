#pragma once

#include "common/CommonFunction.h"

// The fixed tables of the star rating.
namespace StarTables {

// Any set holding the crowning item rates five stars.
inline constexpr StructOnigiriNo kTopItems[] = {{100}};

inline constexpr StructStar kFiveStarSets[] = {
    {{16, 2, 4, 5, 9}},     {{28, 15, 17, 18, 20}}, {{32, 24, 25, 27, 29}}, {{37, 31, 34, 35, 36}},
    {{47, 38, 42, 43, 44}}, {{52, 46, 48, 50, 51}}, {{57, 55, 56, 58, 60}}, {{67, 62, 63, 64, 66}},
    {{70, 72, 73, 74, 75}}, {{75, 77, 78, 79, 80}}, {{86, 90, 93, 95, 97}}, {{68, 80, 84, 88, 99}},
};

inline constexpr StructStar kFourStarSets[] = {
    {{2, 6, 9, 16, 22}},    {{3, 10, 12, 18, 24}},  {{4, 15, 19, 27, 39}},  {{5, 13, 21, 33, 81}},
    {{7, 14, 25, 30, 34}},  {{8, 17, 32, 50, 64}},  {{11, 29, 38, 45, 57}}, {{20, 23, 26, 31, 46}},
    {{28, 36, 40, 44, 52}}, {{35, 42, 63, 67, 74}}, {{37, 43, 56, 61, 72}}, {{41, 60, 66, 69, 76}},
    {{47, 51, 59, 67, 75}}, {{48, 55, 72, 76, 80}}, {{49, 53, 64, 71, 75}}, {{54, 58, 62, 74, 82}},
    {{65, 69, 73, 77, 79}}, {{68, 70, 78, 83, 85}},
};

// Items that pull any other set down to one star (together they are five-star row 12).
inline constexpr StructOnigiriNo kOneStarItems[] = {{68}, {80}, {84}, {88}, {99}};

}  // namespace StarTables
