/*
 * Compares the news of each watched tab with the news last seen there and adds or removes a badge
 * on its button to match. The watches supply a time while there is news and nothing otherwise, and
 * update, called with the open screen, remembers that time as seen. Since the time identifies the
 * news, a later sale or research with another end time brings the badge back without any reset.
 */
#include "app/TabBadges.h"

#include "app/GameLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "kit/KitConstants.h"
#include "save/SaleStore.h"
#include "workplace/ResearchClock.h"
#include "workplace/SaleClock.h"

using engine::Node;
using engine::Ptr;

namespace {
constexpr float kRadius = 9;
constexpr engine::Color4 kRed{220, 30, 30, 255};
constexpr engine::Color4 kWhite{255, 255, 255, 255};
constexpr float kMarkSize = 14;

Ptr<Node> makeBadge(Node& button)
{
    Ptr<engine::DrawNode> badge = engine::DrawNode::create();
    const engine::Size s = button.contentSize();
    // One radius in from the top right corner: on a 60 by 40 button the centre is at (51, 31).
    const engine::Point at{s.width - kRadius, s.height - kRadius};
    // Drawn first and 1.5 points wider, so that it shows as a white rim around the red dot.
    badge->drawDot(at, kRadius + 1.5f, kWhite);
    badge->drawDot(at, kRadius, kRed);
    if (Ptr<engine::Label> mark = engine::Label::create("!", KitConstants::kTextFont, kMarkSize)) {
        mark->setPosition(at);
        badge->addChild(mark);
    }
    return badge;
}
}  // namespace

TabBadges::TabBadges(std::vector<Watch> watches)
{
    for (Watch& w : watches) states_.push_back({std::move(w), std::nullopt});
}

std::vector<TabBadges::Watch> TabBadges::gameWatches()
{
    return {
        {GameLayer::kTagStoreLayer, GameLayer::kTagStoreButton,
         [](int64_t now) -> std::optional<int64_t> {
             if (!SaleClock::hasSale() || SaleClock::getTimerSale(now) > 0) return std::nullopt;
             return PrivateUserDefault::getStoreOnigiriCompTime();
         }},
        {GameLayer::kTagStudyLayer, GameLayer::kTagStudyButton,
         [](int64_t now) -> std::optional<int64_t> {
             if (!ResearchClock::hasResearch() || ResearchClock::getTimerStudy(now) > 0) return std::nullopt;
             return ResearchClock::plannedEnd();
         }},
    };
}

void TabBadges::update(Node& tabMenu, int openScreen, int64_t now)
{
    for (State& state : states_) {
        Node* button = tabMenu.getChildByTag(state.watch.button);
        if (!button) continue;
        const std::optional<int64_t> news = state.watch.news(now);
        // Done before the comparison below, so news that comes while its tab is open never gets a
        // badge.
        if (news && state.watch.screen == openScreen) state.seen = news;
        const bool shown = news && news != state.seen;
        Node* badge = button->getChildByTag(kBadgeTag);
        // Acts only when the badge and the wanted state differ, so a call in each frame does not
        // pile up badges.
        if (shown && !badge) {
            if (Ptr<Node> made = makeBadge(*button)) button->addChild(made, kBadgeTag, kBadgeTag);
        } else if (!shown && badge) {
            badge->removeFromParent();
        }
    }
}
