#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace TutorialScript {

// One problem a line for every balloon text of the stage tables that has no English form in
// `texts` (the English file's TEXTS), naming the text.
std::vector<std::string> linesWithoutEnglish(const engine::Value& texts);

}  // namespace TutorialScript
