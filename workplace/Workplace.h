#pragma once

// The place an investment or hiring screen serves. The values are the screens' type
// arguments: 0 the shop, 1 the lab.
enum class Workplace { kShop = 0, kLab = 1 };

// The workplace of a screen's type argument; false for any other value.
inline bool workplaceOfType(int type, Workplace& out)
{
    if (type != static_cast<int>(Workplace::kShop) && type != static_cast<int>(Workplace::kLab)) return false;
    out = static_cast<Workplace>(type);
    return true;
}
