/*
 * Keeps the pictures standing on the shop stand and animates them as they arrive, shift and leave.
 * build() has to run first, because placing and moving read the slot positions it lays out. After
 * place(), remove() or replace(), entry n of placed_ heads for slot n, while a leaving picture is
 * already off that list and stays a child of the screen until its animation removes it. The
 * listener hears of totals when a picture starts to leave or finishes dropping in.
 */
#include "shop/SetStand.h"

#include <algorithm>

#include "catalogue/OnigiriSprite.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "save/SaleStore.h"
#include "shop/StandOrder.h"
#include "shop/StoreSetOnigiriLayerTags.h"

using namespace engine;
namespace Tags = StoreSetOnigiriLayerTags;

namespace {
const char* const kStand = "shop_stand.png";
const char* const kStrip = "tmp_back_orange.png";
const char* const kCancelBadge = "shop_cancel.png";

constexpr int kStripCount = 5;
constexpr float kPlacedScale = 0.75f;
// Placed items stand on the stand's front rim, which carries its sign.
constexpr float kSlotLift = 18;

// The movements of a placed item.
constexpr float kRockRightDegrees = 2, kRockLeftDegrees = -4;
constexpr float kRockOutSeconds = 0.5f, kRockSwingSeconds = 1.0f, kRockBackSeconds = 0.5f;
constexpr float kEaseRate = 2;
constexpr float kMakeSeconds = 0.3f;
constexpr float kShiftSeconds = 0.2f;
constexpr float kRemoveSeconds = 0.15f;
}  // namespace

void SetStand::build(Size win, float top)
{
    Ptr<Sprite> stand = Sprite::createWithFrameName(kStand);
    float standBottom = top;
    if (stand) {
        Size s = stand->contentSize();
        stand->setPosition(win.width / 2, top - s.height / 2);
        screen_.addChild(stand, Tags::kTagStand, Tags::kTagStand);
        standBottom = top - s.height;
        // Strips across the stand's back, above its rim, every other one upside down.
        const float back = s.height - kSlotLift;
        // The strips are children of the stand and measured from its lower edge. With a picture
        // 118 high, back is 100 and their upper edges lie at 118, 98, 78, 58 and 38.
        for (int i = 0; i < kStripCount; ++i) {
            Ptr<Sprite> strip = Sprite::createWithFrameName(kStrip);
            if (!strip) break;
            float h = strip->contentSize().height;
            strip->setFlipY(i % 2 == 1);
            strip->setPosition(s.width / 2, s.height - h / 2 - i * (back / kStripCount));
            strip->setOpacity(120);
            stand->addChild(strip);
        }
    }
    // Cleared so that a second build does not add to the old slots. Five slots in a window 300
    // wide stand at x 50, 100, 150, 200 and 250.
    slots_.clear();
    for (int i = 1; i <= GameConstants::kSetSize; ++i)
        slots_.push_back(Point{win.width / (GameConstants::kSetSize + 1) * i, standBottom + kSlotLift});
}

// Appends to placed_ without calling the listener, so count and totals are left for the caller to
// bring up to date.
void SetStand::restoreWorkSet()
{
    // The work set comes back onto the stand, item i in slot i.
    for (int i = 1; i <= GameConstants::kSetSize; ++i) {
        int no = PrivateUserDefault::getStoreWorkOnigiriNo(i);
        if (no <= 0) continue;
        Ptr<OnigiriSprite> item = createPlacedSprite(no);
        if (!item) continue;  // a number without a picture cannot stand
        item->setPosition(slots_[i - 1]);
        screen_.addChild(item, Tags::kTagPlacedItem, Tags::kTagPlacedItem);
        item->runAction(stayAnimation());
        placed_.push_back(item);
    }
}

Point SetStand::slotPosition(int index) const
{
    if (index < 0 || index >= static_cast<int>(slots_.size())) return {};
    return slots_[index];
}

Ptr<OnigiriSprite> SetStand::createPlacedSprite(int no)
{
    Ptr<OnigiriSprite> item = OnigiriSprite::createWithOnigiriID(no);
    if (!item) return nullptr;
    item->setScale(kPlacedScale);
    // Anchored at the foot, so the item stands on its slot point and rocks and shrinks around it.
    item->setAnchorPoint({0.5f, 0});
    // The badge fades and shrinks with its item.
    item->setCascadesColor(true);
    if (Ptr<Sprite> badge = Sprite::createWithFrameName(kCancelBadge)) {
        Size s = item->contentSize();
        badge->setPosition(s.width, s.height);
        item->addChild(badge, Tags::kTagCancelBadge, Tags::kTagCancelBadge);
    }
    return item;
}

std::vector<int> SetStand::placedItems() const
{
    std::vector<int> items;
    for (const auto& item : placed_) items.push_back(item->onigiriID());
    return items;
}

void SetStand::sortByItemNumber(std::vector<Ptr<OnigiriSprite>>& list)
{
    // Stability matters: place() appends the new picture and takes the last one of its number to
    // be the new one, so equal numbers must keep their order.
    std::stable_sort(list.begin(), list.end(), [](const Ptr<OnigiriSprite>& a, const Ptr<OnigiriSprite>& b) {
        return StandOrder::sortOnigiriIndexAsc(a->onigiriID(), b->onigiriID());
    });
}

void SetStand::place(int no)
{
    if (static_cast<int>(placed_.size()) >= GameConstants::kSetSize) return;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    Ptr<OnigiriSprite> item = createPlacedSprite(no);
    if (!item) return;
    screen_.addChild(item, Tags::kTagPlacedItem, Tags::kTagPlacedItem);
    placed_.push_back(item);
    // Runs before the sort, so a listener that reads placedItems() here finds the new item at the
    // end.
    if (listener_.countChanged) listener_.countChanged();
    sortByItemNumber(placed_);

    // Placing 5 on a stand of 3, 5, 7 sorts to 3, 5, 5, 7, and k is 2, the picture just added.
    int k = StandOrder::lastIndexOf(placedItems(), no);
    Size win = Director::instance().visibleSize();
    Point from{slots_[k].x, win.height};
    item->setPosition(from);
    for (int i = 0; i < static_cast<int>(placed_.size()); ++i) {
        OnigiriSprite* each = placed_[i].get();
        // Rocking stops and the tilt is cleared so that the items slide upright. A drop still
        // under way loses its closing call with this, and the new item's drop makes that call
        // instead.
        each->stopAllActions();
        each->setRotation(0);
        Ptr<Action> move = i == k ? Ptr<Action>(makeAnimation(from, slots_[i]))
                                  : Ptr<Action>(MoveTo::create(kShiftSeconds, slots_[i]));
        move->setTag(Tags::kActionTagMovement);
        each->runAction(move);
    }
}

void SetStand::remove(int index)
{
    if (index < 0 || index >= static_cast<int>(placed_.size())) return;
    Ptr<OnigiriSprite> gone = placed_[index];
    placed_.erase(placed_.begin() + index);
    gone->stopAllActions();
    // removeAnimation() reports the totals at once, so the picture must be out of placed_ by now
    // or it would still be counted.
    gone->runAction(removeAnimation());
    sortByItemNumber(placed_);
    if (listener_.countChanged) listener_.countChanged();
    for (int i = 0; i < static_cast<int>(placed_.size()); ++i) {
        placed_[i]->stopAllActions();
        placed_[i]->setRotation(0);
        placed_[i]->runAction(MoveTo::create(kShiftSeconds, slots_[i]));
    }
}

void SetStand::replace(const std::vector<int>& items)
{
    std::vector<Ptr<OnigiriSprite>> leaving;
    leaving.swap(placed_);
    for (auto& item : leaving) {
        item->stopAllActions();
        item->runAction(removeAnimation());
    }
    Size win = Director::instance().visibleSize();
    for (int no : items) {
        if (static_cast<int>(placed_.size()) >= GameConstants::kSetSize) break;
        Ptr<OnigiriSprite> item = createPlacedSprite(no);
        if (!item) continue;
        // A number without a picture uses up no slot; the next item takes it.
        int slot = static_cast<int>(placed_.size());
        Point from{slots_[slot].x, win.height};
        item->setPosition(from);
        screen_.addChild(item, Tags::kTagPlacedItem, Tags::kTagPlacedItem);
        placed_.push_back(item);
        item->runAction(makeAnimation(from, slots_[slot]));
    }
    if (listener_.countChanged) listener_.countChanged();
}

Ptr<Action> SetStand::stayAnimation()
{
    // One round takes two seconds and ends upright, so each repeat starts where the last one
    // ended.
    Ptr<Action> rock = RepeatForever::create(
        Sequence::create(EaseOut::create(RotateTo::create(kRockOutSeconds, kRockRightDegrees), kEaseRate),
                         EaseInOut::create(RotateTo::create(kRockSwingSeconds, kRockLeftDegrees), kEaseRate),
                         EaseIn::create(RotateTo::create(kRockBackSeconds, 0), kEaseRate)));
    rock->setTag(Tags::kActionTagMovement);
    return rock;
}

Ptr<FiniteTimeAction> SetStand::makeAnimation(Point from, Point to)
{
    // The closing call uses this stand, so the stand has to outlive the running action.
    return Sequence::create(Place::create(from), EaseBounceOut::create(MoveTo::create(kMakeSeconds, to)),
                            CallFunc::create([this] { makeAnimationEnded(); }));
}

Ptr<FiniteTimeAction> SetStand::removeAnimation()
{
    if (listener_.showTotals) listener_.showTotals(false);
    return Sequence::create(Spawn::create(ScaleTo::create(kRemoveSeconds, 0), FadeOut::create(kRemoveSeconds)),
                            RemoveSelf::create());
}

// Runs at the end of a drop. Below five items it reports totals without a rating and starts no
// rocking; with five it restarts the rocking of all together, so they swing in step.
void SetStand::makeAnimationEnded()
{
    const bool complete = static_cast<int>(placed_.size()) == GameConstants::kSetSize;
    if (listener_.showTotals) listener_.showTotals(complete);
    if (!complete) return;
    for (auto& item : placed_) {
        item->stopAllActions();
        item->runAction(stayAnimation());
    }
}
