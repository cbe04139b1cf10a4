/*
 * Chooses the lead face from the language in force when it is called, so it must run again after
 * every language change.
 */
#include "app/LanguageFaces.h"

#include "catalogue/Language.h"
#include "engine/scene/TextMetrics.h"

namespace LanguageFaces {

void apply()
{
    engine::TextMetrics::current().setLeadFace(Language::isEnglish() ? kLatinFace : "");
}

}  // namespace LanguageFaces
