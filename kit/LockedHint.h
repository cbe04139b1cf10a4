#pragma once

#include <string>

namespace engine {
class MenuItem;
}  // namespace engine

// What a locked button says of itself. An invisible item under the button in its menu takes
// the taps the disabled button does not, and shows in the shopkeeper's balloon what unlocks
// it; the button itself still opens nothing. Once the button is enabled it takes its taps again.
namespace LockedHint {

void addUnder(engine::MenuItem* button, const std::string& text);
// The balloon alone, closed by a tap anywhere; nothing when a balloon is already shown.
void show(const std::string& text);

}  // namespace LockedHint
