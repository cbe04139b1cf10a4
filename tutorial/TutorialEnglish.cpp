/*
 * Checks the stage tables' balloon texts against an English table and returns, in table order, one
 * message for each distinct text that has no non-empty string there.
 */
#include "tutorial/TutorialEnglish.h"

#include <set>

#include "tutorial/TutorialScript.h"

namespace TutorialScript {

std::vector<std::string> linesWithoutEnglish(const engine::Value& texts)
{
    std::vector<std::string> out;
    std::set<std::string> named;
    for (const TutorialStep& step : allSteps())
        for (const TutorialLine& line : step.lines) {
            if (!line.text || !line.text[0]) continue;
            const engine::Value& english = texts[line.text];
            if (english.isString() && !english.asString().empty()) continue;
            // insert reports false for a text already named, so balloons that share it yield one
            // message.
            if (named.insert(line.text).second)
                out.push_back(std::string("ENGLISH.plist: TEXTS: no English text for the tutorial's balloon \"") +
                              line.text + "\"");
        }
    return out;
}

}  // namespace TutorialScript
