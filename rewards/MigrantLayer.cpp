/*
 * Runs the reward tab, where one scroll view shows either the menu of two offer buttons or the
 * page of the second wall. Both pages are built afresh and put in by showPage, whose tag tells the
 * touch code which buttons count. The buttons have no callbacks: touches arrive at the layer,
 * pressedButton finds the button under the finger, and onTouchEnded starts its action if the tap
 * tracker accepts the touch as a tap. The second wall is held back by a flag that a timer sets
 * again, and leaving the tab restores the music.
 */
#include "rewards/MigrantLayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bridge/NativeInterface.h"
#include "common/CommonFunction.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "rewards/ListScreenFrame.h"
#include "rewards/MigrantLayerTags.h"
#include "rewards/OfferWallMusic.h"
#include "rewards/PaperScroll.h"
#include "rewards/RewardTapRule.h"

using namespace engine;
using namespace MigrantLayerTags;

namespace {
const char* kButtonSound = "SE_Button_1.mp3";
const char* kPageFrame = "ad_word.png";
const char* kAppDriverButtonFrame = "btn_ad.png";
const char* kRewardButtonFormat = "btn_ad_reward%d.png";
constexpr int kRewardButtons = 2;
// The scroll view's share of the paper's width, and its left inset as a share of it.
constexpr float kViewWidthShare = 0.834375f;
constexpr float kViewLeftShare = 0.0703125f;
// Each reward button takes 1.2 times its height; it hangs from 1.2 times its height above its bottom.
constexpr float kButtonSpacing = 1.2f;
// An anchor above 1 lies over the button's top edge, so a button placed at y spans from y minus
// 1.2 heights up to y minus 0.2 heights.
constexpr Point kRewardButtonAnchor{0.5f, 1.2f};
// The second wall's button sits at a tenth of its page's height.
constexpr float kAppDriverButtonHeightShare = 0.1f;
constexpr float kAppDriverButtonMargin = 8;
constexpr Color4 kClearWhite{255, 255, 255, 0};

// A button that shows its pressed look while the finger is on it; the layer decides the tap.
Ptr<MenuItemImage> pictureButton(const char* name)
{
    return MenuItemImage::create(name, "", "", nullptr);
}

// Pairs the page's tag with the button tags that belong on it, so other children of a page take no
// taps.
bool isButtonOf(int page, int button)
{
    if (page == MigrantLayerTags::kTagRewardMenu)
        return button == MigrantLayerTags::kTagTapJoyButton || button == MigrantLayerTags::kTagAppDriverMenuButton;
    return page == MigrantLayerTags::kTagAppDriverPage && button == MigrantLayerTags::kTagAppDriverButton;
}
}  // namespace

Ptr<MigrantLayer> MigrantLayer::create()
{
    return makeObject<MigrantLayer>();
}

bool MigrantLayer::init()
{
    if (!Layer::init()) return false;
    setTouchMode(kTouchPriority, true);
    ListScreenFrame::addShopFront(this, kTagBackground);
    PaperScroll::Geometry paper = PaperScroll::add(this, {kTagTopRoller, kTagBottomRoller, kTagPaper});
    // Without the paper there is nowhere to put the scroll view. The layer still counts as built,
    // and the methods that need the scroll view return early when they find none.
    if (!paper.built) return true;
    addScrollView(paper);
    setRewardMenu();
    return true;
}

void MigrantLayer::addScrollView(const PaperScroll::Geometry& paper)
{
    // The view fills the space between the upper roller's bottom edge and the lower roller's top
    // edge, and is 0 high if they overlap.
    float viewHeight = std::max(0.0f, paper.top.minY() - paper.bottom.maxY());
    Ptr<ScrollView> scroll = ScrollView::create({kViewWidthShare * paper.paper.width, viewHeight});
    if (!scroll) return;
    scroll->setDirection(ScrollView::Direction::Vertical);
    // On a paper 640 wide the view is 534 wide and starts 45 from the paper's left edge.
    scroll->setPosition(paper.paperLeft + kViewLeftShare * paper.paper.width, paper.bottom.maxY());
    scroll->setDelegate(this);
    addChild(scroll, kTagScroll, kTagScroll);
}

ScrollView* MigrantLayer::getScrollView() const
{
    return dynamic_cast<ScrollView*>(getChildByTag(kTagScroll));
}

// Makes the page the scroll view's container in place of the one shown before. With no page or no
// scroll view nothing changes.
void MigrantLayer::showPage(const Ptr<Node>& page, int tag)
{
    ScrollView* scroll = getScrollView();
    if (!scroll || !page) return;
    page->setTag(tag);
    scroll->setContainer(page);
    scroll->setContentSize(page->contentSize());
    // Offsets count from the bottom, so this lines up the two top edges: a page 700 high in a view
    // of 400 starts at -300, one 240 high at 160.
    scroll->setContentOffset({0, scroll->viewSize().height - page->contentSize().height}, false);
}

void MigrantLayer::setRewardMenu()
{
    ScrollView* scroll = getScrollView();
    Ptr<Sprite> word = Sprite::createWithFrameName(kPageFrame);
    if (!scroll || !word) return;
    float viewHeight = scroll->viewSize().height;
    std::vector<Ptr<MenuItemImage>> buttons;
    float buttonHeight = 0;
    for (int d = 0; d < kRewardButtons; ++d) {
        char name[32];
        std::snprintf(name, sizeof name, kRewardButtonFormat, d + 1);
        Ptr<MenuItemImage> button = pictureButton(name);
        // Leaves before anything is shown, so a missing picture never puts up a menu with one
        // button.
        if (!button) return;
        buttonHeight = button->contentSize().height;
        buttons.push_back(button);
    }
    float pageHeight = 2 * kButtonSpacing * buttonHeight;
    Ptr<ColorLayer> page = ColorLayer::create(kClearWhite, word->contentSize().width, pageHeight);
    if (!page) return;
    // Centres the two button slots in the view. With a view of 400 and buttons 100 high the page
    // is 240 high, firstY is 160 and showPage's offset is 160, so the slots run from 320 down to
    // 80 in the view, with 80 free above and below.
    float firstY = pageHeight - (viewHeight - 2 * kButtonSpacing * buttonHeight) / 2;
    for (int d = 0; d < kRewardButtons; ++d) {
        buttons[d]->setAnchorPoint(kRewardButtonAnchor);
        buttons[d]->setPosition(page->contentSize().width / 2, firstY - kButtonSpacing * buttonHeight * d);
        // The loop order fixes the meaning: the first picture gets tag 101 and the second 102, the
        // tags that isButtonOf and rewardMenuTapped test for.
        page->addChild(buttons[d], kTagTapJoyButton + d, kTagTapJoyButton + d);
    }
    showPage(page, kTagRewardMenu);
}

void MigrantLayer::setAppDriverManu()
{
    Ptr<Sprite> page = Sprite::createWithFrameName(kPageFrame);
    Ptr<MenuItemImage> button = pictureButton(kAppDriverButtonFrame);
    if (!page || !button) return;
    Size size = page->contentSize();
    // A tenth of the page up, but never so low that the button's edge meets the page's.
    const float lowest = button->contentSize().height / 2 + kAppDriverButtonMargin;
    // On a page 700 high the tenth, 70, is used. On one 300 high it would be 30, so a button 60
    // high goes to 38 instead: half its height plus the margin.
    button->setPosition(size.width / 2, std::max(kAppDriverButtonHeightShare * size.height, lowest));
    page->addChild(button, kTagAppDriverButton, kTagAppDriverButton);
    showPage(page, kTagAppDriverPage);
}

void MigrantLayer::rewardMenuTapped(int tag)
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    if (tag == kTagTapJoyButton) {
        NativeInterface::showTapJoyWall();
        OfferWallMusic::silence();
        return;
    }
    setAppDriverManu();
}

void MigrantLayer::rewardMenuAppDriverTapped()
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    // A tap during the pause still plays the sound but opens nothing.
    if (!appDriverEnabled_) return;
    // Cleared before the wall is opened, so a further tap is refused until the timer calls
    // rewardMenuAppDriverEnabled.
    appDriverEnabled_ = false;
    NativeInterface::showAppDriverWall();
    scheduleOnce([this](float) { rewardMenuAppDriverEnabled(); }, kAppDriverPauseSeconds, kAppDriverTimerKey);
}

void MigrantLayer::rewardMenuAppDriverEnabled()
{
    appDriverEnabled_ = true;
}

bool MigrantLayer::onTouchBegan(const Touch& touch)
{
    taps_.began(touch.location);
    showPressed(pressedButton(touch.location));
    return true;
}

void MigrantLayer::onTouchMoved(const Touch& touch)
{
    taps_.moved(touch.location);
    // Once the touch counts as a drag, the button drops its pressed look to show that letting go
    // will not press it.
    if (taps_.hasMovedTooFar()) showPressed(kNoTag);
}

void MigrantLayer::onTouchEnded(const Touch& touch)
{
    // Done first, while the page the finger went down on is still in the scroll view; a tap on the
    // second wall's menu button replaces that page below.
    showPressed(kNoTag);
    // A drag (more than 10 points in its last step or in all) only re-arms the tap test.
    if (!taps_.ended(touch.location)) return;
    // Looked up again where the finger lifts, so the button there counts and not the one first
    // touched.
    int button = pressedButton(touch.location);
    if (button == kNoTag) return;
    // Keeps the layer alive to the end of the method, even if what the tap starts leads to its
    // removal.
    Ptr<MigrantLayer> keep(this);
    if (button == kTagAppDriverButton)
        rewardMenuAppDriverTapped();
    else
        rewardMenuTapped(button);
}

void MigrantLayer::onTouchCancelled(const Touch&)
{
    showPressed(kNoTag);
    // No tap is judged here, so the tracker has to forget this touch before the next one.
    taps_.reset();
}

void MigrantLayer::showPressed(int tag)
{
    ScrollView* scroll = getScrollView();
    Node* page = scroll ? scroll->container() : nullptr;
    if (!page) return;
    for (const Ptr<Node>& child : page->children()) {
        auto* button = dynamic_cast<MenuItem*>(child.get());
        if (!button) continue;
        // Goes through the whole page, so the button pressed before is let go in the same pass.
        // kNoTag is meant to match no child and so releases them all.
        if (child->tag() == tag)
            button->selected();
        else if (button->isSelected())
            button->unselected();
    }
}

int MigrantLayer::pressedButton(Point world) const
{
    ScrollView* scroll = getScrollView();
    Node* page = scroll ? scroll->container() : nullptr;
    if (!page) return kNoTag;
    // Child boxes are in the page's coordinates, so the touch is converted to them; this also
    // takes account of how far the page has been scrolled.
    Point at = page->convertToNodeSpace(world);
    // The first button under the point decides, pressed or not.
    for (const Ptr<Node>& child : page->children()) {
        if (!isButtonOf(page->tag(), child->tag())) continue;
        Rect box = child->boundingBox();
        if (!box.contains(at)) continue;
        // The offset and view height go along because a button may lie partly or wholly outside
        // the view, which its box alone does not tell.
        return RewardTapRule::presses(box, at, scroll->contentOffset().y, scroll->viewSize().height) ? child->tag()
                                                                                                     : kNoTag;
    }
    return kNoTag;
}

void MigrantLayer::onExit()
{
    Layer::onExit();
    // Runs on every exit, whether or not the first wall was opened and the music silenced.
    OfferWallMusic::restore();
}
