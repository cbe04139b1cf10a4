/*
 * Picks the text of a share by its kind, filling in the money total or the item's name.
 */
#include "catalogue/ShareText.h"

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"

namespace ShareText {

std::string compose(int kind, int value, const std::string& text)
{
    if (kind == kTitleShare)
        return CodeTexts::format("ゆげみ屋で、これまでに%s売り上げたよ！", CodeTexts::money(value).c_str());
    OnigiriData* items = OnigiriData::sharedOnigiriData();
    // With no catalogue loaded or a number outside 1..N, the caller's text is kept.
    if (kind == kItemShare && items && value >= 1 && value <= items->getOnigiriDataCount())
        return CodeTexts::format("ゆげみ屋で「%s」のレシピができたよ！",
                                 items->getOnigiriName(value).asString().c_str());
    return text;
}

}  // namespace ShareText
