#pragma once

#include <string>
#include <vector>

// One line of tools/assets.manifest: an asset the game loads and what the generators draw for it.
struct AssetEntry {
    std::string kind;     // frame, picture, particle, font, sound, music
    std::string name;     // the file or frame name the game asks for
    int width = 0;        // points
    int height = 0;       // points
    std::string sheet;    // the sheet plist of a frame; "-" for everything else
    std::string role;     // what to draw, before the colon ("button")
    std::string param;    // after the colon ("red"); empty when there is none
    std::string caption;  // the text drawn on the picture, line breaks decoded
    std::string english;  // the caption drawn for the English set; empty when the picture has no words
    int line = 0;         // line number in the manifest, for messages
};

struct ManifestResult {
    std::vector<AssetEntry> entries;
    std::vector<std::string> errors;  // "assets.manifest:12: ..." one per bad line
    bool ok() const { return errors.empty(); }
};

// Reads the manifest: one asset a line, '#' starts a comment line. A caption that carries
// Japanese words is followed by " | " and its English form, which the English set of pictures
// is drawn with; a picture with such a caption and no English form is refused.
class Manifest {
public:
    static ManifestResult parse(const std::string& text, const std::string& fileName);
    static ManifestResult readFile(const std::string& path);
    // The kinds a line may have.
    static bool isKnownKind(const std::string& kind);
    // True when the text holds Japanese words (kana or kanji), which a player of English cannot read.
    static bool hasJapaneseWords(const std::string& text);
};
