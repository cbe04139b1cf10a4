#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Breaks one paragraph (no "\n" in it) into lines no wider than a width, by the usual rules of
// Japanese text: no line starts with closing punctuation, a small kana or the long-vowel mark,
// none ends with an opening bracket, Latin words stay whole (a path may break after a slash). Among the breaks that
// need the fewest lines it takes the one that reads best: after punctuation and at the seams between words (a kana
// followed by a kanji, the particle を, a space) rather than inside a word, a quoted term kept whole, no line left
// holding a single letter, lines of even length.
class LineBreaker {
public:
    // Width in points of a line of text.
    using Measure = std::function<float(const std::string&)>;

    // maxWidth <= 0: no limit (the paragraph is one line). A line more than the fewest is taken
    // where it avoids a bad break, when the paragraph may take that many: up to maxLines (0: any).
    static std::vector<std::string> breakParagraph(const std::string& paragraph, const Measure& measure, float maxWidth,
                                                   size_t maxLines = 0);

    // The width of the widest piece of a paragraph that is broken only when it is wider than a
    // whole line (a Latin word, a Japanese character with the punctuation kept beside it).
    static float widestUnbrokenPiece(const std::string& paragraph, const Measure& measure);

    // The characters of a line that count as its letters (punctuation and spaces do not).
    static int letterCount(const std::string& line);
    // True when a line may not start with this character (closing punctuation, small kana, ー).
    static bool mayNotStartLine(const std::string& ch);
    // True when a line may not end with this character (an opening bracket).
    static bool mayNotEndLine(const std::string& ch);
};

}  // namespace engine
