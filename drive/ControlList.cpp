/*
 * Turns the text lines of a `controls` answer into records, keeping their order.
 */
#include "drive/ControlList.h"

#include <sstream>

#include "drive/ScriptWords.h"

std::vector<ScreenControl> parseControls(const std::vector<std::string>& lines)
{
    std::vector<ScreenControl> out;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        ScreenControl c;
        // A control needs four numbers and a word.
        if (!(in >> c.x >> c.y >> c.w >> c.h >> c.kind)) continue;
        std::string rest;
        std::getline(in, rest);
        const size_t quote = rest.find('"');
        // Starting at the first quote drops the blank after the kind: 160 40 80 30 button "OK"
        // passes "OK" with its quotes to unquote().
        c.description = ScriptWords::unquote(quote == std::string::npos ? rest : rest.substr(quote));
        out.push_back(c);
    }
    return out;
}
