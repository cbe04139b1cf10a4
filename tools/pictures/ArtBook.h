#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/common/Manifest.h"
#include "tools/pictures/Painter.h"

// The drawing of every role of the manifest, looked up by role name.
class ArtBook {
public:
    using Draw = std::function<void(Painter&, const AssetEntry&)>;

    ArtBook();
    void add(const std::string& role, Draw draw) { draws_[role] = std::move(draw); }
    const Draw* find(const std::string& role) const;

    // The numbers in a role parameter: "shop3.2" gives {3, 2}, "7" gives {7}.
    static std::vector<int> numbers(const std::string& param);
    // The letters before the first digit: "shop3.2" gives "shop".
    static std::string prefix(const std::string& param);

private:
    std::map<std::string, Draw> draws_;
};

// Each file of art adds its roles.
void addUiArt(ArtBook& book);
void addItemArt(ArtBook& book);
void addCharacterArt(ArtBook& book);
void addSceneArt(ArtBook& book);
void addAppIconArt(ArtBook& book);
