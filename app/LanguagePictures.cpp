/*
 * Swaps the whole list of search folders for the one of the current language, then has the loaded
 * sheets read again.
 */
#include "app/LanguagePictures.h"

#include "catalogue/Language.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"

namespace LanguagePictures {

void apply()
{
    engine::FileSearch& files = engine::Director::instance().files();
    if (Language::isEnglish())
        files.setSearchPaths({"en/iphonehd", "iphonehd", "particle"});
    else
        files.setSearchPaths({"iphonehd", "particle"});
    // Comes after the new paths are set, because the sheets are found through them.
    engine::SpriteFrameCache::shared().reloadSheets();
}

}  // namespace LanguagePictures
