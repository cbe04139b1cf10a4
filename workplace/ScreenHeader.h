#pragma once

#include <string>

#include "engine/scene/MenuItem.h"

namespace engine {
class Node;
}

// The head of a screen under the main scene's top bar: its title picture in the middle and the
// back button left of it. Shared by the investment and hiring screens.
namespace ScreenHeader {

struct Tags {
    int title;
    int backMenu;
    int backButton;  // inside the back menu
};

// Adds the title and the back button to `screen`; returns the lowest point of the two (the top
// of the space left for the screen's content).
float add(engine::Node* screen, const std::string& titlePicture, engine::MenuItem::Callback back, Tags tags);
// The top of the tab bar: the lowest point a screen's content may reach.
float contentBottom();

}  // namespace ScreenHeader
