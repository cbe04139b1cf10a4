#pragma once

// The children of the hiring screen (StoreEmployeeLayer) and of its rows (EmployeeCell); a
// child's z order equals its tag.
namespace StoreEmployeeLayerTags {

inline constexpr int kTagTitle = 1;
inline constexpr int kTagBackMenu = 2;
inline constexpr int kTagList = 3;
// Inside the back menu.
inline constexpr int kTagBackButton = 1;

// Inside a row.
inline constexpr int kTagRowBack = 1;
inline constexpr int kTagLockCover = 2;
inline constexpr int kTagFrame = 3;
inline constexpr int kTagPicture = 4;  // the staff picture, or the question mark of a locked row
inline constexpr int kTagWage = 5;
inline constexpr int kTagMinutes = 6;
inline constexpr int kTagSpeed = 7;
inline constexpr int kTagHireButton = 8;
inline constexpr int kTagKey = 9;

}  // namespace StoreEmployeeLayerTags
