#pragma once

#include <string>

// The text a share posts, on every platform: the title's (kind 1) tells the total sales, the
// item card's (kind 3) names the recipe; another kind keeps the text it came with.
namespace ShareText {

constexpr int kTitleShare = 1;
constexpr int kItemShare = 3;

std::string compose(int kind, int value, const std::string& text);

}  // namespace ShareText
