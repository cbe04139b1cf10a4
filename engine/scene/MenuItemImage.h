#pragma once

#include "engine/scene/MenuItemSprite.h"

namespace engine {

// A picture button built from names: each name is a sheet frame in the frame cache or, when no
// loaded sheet has it, a plain picture file found through the file search. An empty name means
// "not given" (the normal picture tinted stands in). Null when the normal picture is missing;
// a missing selected or disabled picture is reported and replaced by the tinted normal one.
class MenuItemImage : public MenuItemSprite {
public:
    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback);
    static Ptr<MenuItemImage> create(const std::string& normal, const std::string& selected, Callback callback)
    {
        return create(normal, selected, "", std::move(callback));
    }
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);

    // The sprite for a frame or picture name, or null (reported) when it is nowhere.
    static Ptr<Node> pictureNamed(const std::string& name);
};

}  // namespace engine
