#pragma once

// The four departments of the shop and of the lab. Their kind (1..4) keys the stored levels
// and unlock flags; their index (0..3) is their place in the investment chart and in the name
// tables of GameConstants.
enum class ShopDepartment { kShopExpansion = 1, kSalesPromotion = 2, kStaffing = 3, kMarketResearch = 4 };
enum class LabDepartment { kTradition = 1, kArt = 2, kOriginality = 3, kTaste = 4 };

constexpr int departmentKind(ShopDepartment d)
{
    return static_cast<int>(d);
}
constexpr int departmentKind(LabDepartment d)
{
    return static_cast<int>(d);
}
constexpr int departmentIndex(ShopDepartment d)
{
    return departmentKind(d) - 1;
}
constexpr int departmentIndex(LabDepartment d)
{
    return departmentKind(d) - 1;
}
