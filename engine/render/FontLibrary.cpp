/*
 * Turns a font name and pixel size into an open TTF font in two remembered steps: name to file
 * path, then path and size to handle. A lead face, when set, is opened at the same size through
 * the same store. The handles belong to the library, so a pointer it gave out is dead after clear.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"

namespace engine {

FontLibrary::~FontLibrary()
{
    clear();
}

void FontLibrary::clear()
{
    // A null entry records a font that failed to open.
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
    fonts_.clear();
    paths_.clear();
}

std::string FontLibrary::resolve(const std::string& name)
{
    auto it = paths_.find(name);
    if (it != paths_.end()) return it->second;
    std::string path = Director::instance().files().fullPath(name);
    if (path.empty()) {
        // The flag is separate because an empty fallback_ is also a finished answer, which must
        // not start the search again.
        if (!fallbackLooked_) {
            fallback_ = systemJapaneseFont();
            fallbackLooked_ = true;
        }
        path = fallback_;
        if (path.empty())
            logLine("font", "no font file for \"" + name + "\" and no Japanese system font; text is not drawn");
        else
            logLine("font", "\"" + name + "\" not found; using " + path);
    }
    paths_[name] = path;
    return path;
}

TTF_Font* FontLibrary::font(const std::string& name, int pixelSize)
{
    return openPath(resolve(name), pixelSize);
}

bool FontLibrary::setLeadFace(const std::string& pattern)
{
    // Asking again for the same pattern neither searches nor logs again.
    if (pattern == leadPattern_) return !leadPath_.empty();
    leadPattern_ = pattern;
    std::string path = pattern.empty() ? "" : systemFont(pattern);
    if (!pattern.empty() && path.empty())
        logLine("font", "no font matches \"" + pattern + "\"; texts keep their own font");
    leadPath_ = path;
    return !leadPath_.empty();
}

FacePair FontLibrary::faces(const std::string& name, int pixelSize)
{
    FacePair pair;
    pair.base = font(name, pixelSize);
    if (pair.base && !leadPath_.empty()) pair.lead = openPath(leadPath_, pixelSize);
    return pair;
}

std::string FontLibrary::faceKey(const std::string& name, int pixelSize)
{
    std::string key = resolve(name);
    if (!leadPath_.empty()) key += "+" + leadPath_;
    return key + "#" + std::to_string(pixelSize);
}

TTF_Font* FontLibrary::openPath(const std::string& path, int pixelSize)
{
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    if (pixelSize < 1) pixelSize = 1;
    if (path.empty()) return nullptr;
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) logLine("font", "cannot open " + path + ": " + TTF_GetError());
    // A failure is stored as null too, so until clear the file is neither retried nor logged
    // again.
    fonts_[key] = f;
    return f;
}

}  // namespace engine
