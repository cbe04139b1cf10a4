/*
 * Fills the table of drawings once, in the constructor, by letting each art file add its roles;
 * afterwards drawings are looked up by role, and role parameters are split into leading letters
 * and numbers.
 */
#include "tools/pictures/ArtBook.h"

#include <cctype>

ArtBook::ArtBook()
{
    addUiArt(*this);
    addItemArt(*this);
    addCharacterArt(*this);
    addSceneArt(*this);
    addAppIconArt(*this);
}

// Null means that no drawing has this role. The pointer leads into the map, so it must not outlive
// the book.
const ArtBook::Draw* ArtBook::find(const std::string& role) const
{
    auto it = draws_.find(role);
    return it == draws_.end() ? nullptr : &it->second;
}

std::vector<int> ArtBook::numbers(const std::string& param)
{
    std::vector<int> out;
    int value = -1;
    for (char c : param) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // A value of -1 means no number is open. "shop10" goes from -1 to 1 to 10, and the
            // push after the loop saves it.
            value = (value < 0 ? 0 : value * 10) + (c - '0');
        } else if (value >= 0) {
            out.push_back(value);
            value = -1;
        }
    }
    if (value >= 0) out.push_back(value);
    return out;
}

std::string ArtBook::prefix(const std::string& param)
{
    size_t i = 0;
    while (i < param.size() && !std::isdigit(static_cast<unsigned char>(param[i]))) ++i;
    return param.substr(0, i);
}
