/*
 * Shows a chart of department levels for one workplace and lets the player pay to raise them.
 * Building runs from the header down: the chart is placed first, and the buttons, badges and
 * gauges take their positions from it. A tap on a department stores it in chosen_ and opens a
 * window, whose yes answer pays through InvestRules, updates levels_ and starts the gauges
 * growing. An action chain on the layer then plays the effect, refreshes the labels and finally
 * clears animating_, which blocks department taps until then. Leaving goes through the enclosing
 * ChildScreenHost.
 */
#include "shop/StoreInvestLayer.h"

#include <algorithm>
#include <cstdio>

#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertHandler.h"
#include "kit/AlertLayerEx.h"
#include "kit/MainGameScene.h"
#include "kit/NewSprite.h"
#include "shop/AlertLayerInvest.h"
#include "shop/ChildScreenHost.h"
#include "shop/InvestRules.h"
#include "shop/ScreenHeader.h"
#include "shop/StoreInvestLayerTags.h"

using namespace engine;
using namespace StoreInvestLayerTags;

namespace {

// Indexed by the integer value of Workplace, so the order must match that enum.
const char* const kTitles[] = {"title_shop_7.png", "title_study_1.png"};
const char* const kQuestion = "どの部門に投資しますか？";
const char* const kFullyInvested = "十分投資されています。";
const char* const kKeyPicture = "tmp_btn_key_3.png";
const char* const kButtonSound = "SE_Button_1.mp3";
const char* const kLevelUpSound = "SE_LevelUp.mp3";
const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
constexpr int kDepartments = GameConstants::kDepartmentCount;
constexpr float kQuestionSize = 18;
constexpr float kNameSize = 16;
constexpr float kLevelSize = 16;
constexpr float kMargin = 4;
constexpr float kBadgeOverlap = 6;
constexpr Color3 kDarkBrown{70, 35, 10};
constexpr uint8_t kGaugeOpacity = 150;
constexpr int kLevelUpEffect = 2;
constexpr int kAlertStyle = 1;
constexpr int kChainActionTag = 1;
const char* const kBackgroundKey = "changeBackImage";

// The buttons' anchor points on a 440 × 440 square laid over the chart, and the point of each
// button that sits there: up-right, right, down-left and left of the centre.
constexpr float kChartSquare = 440;
constexpr Point kButtonPoints[kDepartments] = {{287, 400}, {402, 156}, {159, 38}, {39, 284}};
constexpr Point kButtonAnchors[kDepartments] = {{0, 0.5f}, {0.5f, 1}, {1, 0.5f}, {0.5f, 0}};
// The direction of each department from the chart's centre: up, right, down, left.
constexpr Point kDirections[kDepartments] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

std::string areaPicture(Workplace place, const char* suffix)
{
    return std::string(GameConstants::kAreas[static_cast<int>(place)]) + suffix;
}

const char* departmentName(Workplace place, int department)
{
    return place == Workplace::kShop ? GameConstants::kShopDepartments[department]
                                     : GameConstants::kLabDepartments[department];
}

std::string levelText(int level)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", level);
    return buf;
}

// The department whose level scales gauge k horizontally; gauge k's vertical scale is level k.
int horizontalDepartment(int gauge)
{
    // Adding kDepartments before the modulo keeps gauge 0 from going negative: with four
    // departments, gauge 0 gives (0 + 3) % 4 = 3 and gauge 1 gives 0.
    return (gauge + kDepartments - 1) % kDepartments;
}

}  // namespace

// Returns null for a type that stands for no workplace, so callers must check the result.
Ptr<StoreInvestLayer> StoreInvestLayer::createWithType(int type)
{
    Workplace place;
    if (!workplaceOfType(type, place)) return nullptr;
    return makeObject<StoreInvestLayer>(place);
}

// The order of the build calls matters. The buttons and gauges read the placed chart,
// refreshButtons needs the buttons and badges, and redrawTriangle needs the gauges as well as the
// levels_ loaded here.
bool StoreInvestLayer::init(Workplace place)
{
    if (!Layer::init()) return false;
    place_ = place;
    for (int d = 0; d < kDepartments; ++d) levels_[d] = InvestRules::level(place, d);
    chosen_ = kNoDepartment;
    animating_ = false;
    const Size win = Director::instance().visibleSize();
    setContentSize(win);

    float top = ScreenHeader::add(this, kTitles[static_cast<int>(place)], [this](Node* s) { touchedBack(s); },
                                  {kTagTitle, kTagBackMenu, kTagBackButton});
    if (Ptr<Label> question = Label::create(kQuestion, kFont, kQuestionSize)) {
        question->setColor(kDarkBrown);
        question->setAnchorPoint({0.5f, 1});
        question->setPosition(win.width / 2, top - kMargin);
        addChild(question, kTagQuestion, kTagQuestion);
        // The chart may only use the room below the question, so the question's lower edge becomes
        // the new top.
        top = question->boundingBox().minY();
    }
    buildChart(top - kMargin, ScreenHeader::contentBottom() + kMargin);
    buildButtons();
    buildGauges();
    refreshButtons();
    redrawTriangle(false);
    createTutorial();
    return true;
}

void StoreInvestLayer::buildChart(float top, float bottom)
{
    const Size win = contentSize();
    Ptr<Sprite> chart = Sprite::createWithFrameName(areaPicture(place_, "_graph_back.png"));
    if (!chart) return;
    const Size s = chart->contentSize();
    const float room = std::max(0.0f, top - bottom);
    // The chart is only ever shrunk: one 400 high in a room of 300 gets 0.75, while one that fits
    // keeps 1. The gauges and chartTip use the same factor, so they stay in proportion to the
    // chart.
    chartScale_ = s.height > room && s.height > 0 ? room / s.height : 1.0f;
    chart->setScale(chartScale_);
    chart->setPosition(win.width / 2, (top + bottom) / 2);
    addChild(chart, kTagChart, kTagChart);
}

void StoreInvestLayer::buildButtons()
{
    Node* chart = getChildByTag(kTagChart);
    if (!chart) return;
    const Rect box = chart->boundingBox();
    Ptr<Menu> menu = Menu::create();
    // With the menu at the origin, button positions are in the layer's space. Both the chart's box
    // used below and the badges, which are children of the layer, rely on that.
    menu->setPosition(0, 0);
    addChild(menu, kTagDepartmentMenu, kTagDepartmentMenu);
    for (int d = 0; d < kDepartments; ++d) {
        Ptr<MenuItemImage> button =
            MenuItemImage::create(areaPicture(place_, "_graph_btn.png"), "", "", [this](Node* s) { touchedInvest(s); });
        if (!button) continue;
        button->setAnchorPoint(kButtonAnchors[d]);
        // The points are shares of the 440 square, so they follow a shrunken chart. Department 0
        // sits at 287 / 440, about 65% of the width, and 400 / 440, about 91% of the height, with
        // the middle of its left edge on that point.
        button->setPosition(box.minX() + kButtonPoints[d].x / kChartSquare * box.size.width,
                            box.minY() + kButtonPoints[d].y / kChartSquare * box.size.height);
        // The tag is the department number; touchedInvest reads it back and departmentButton
        // searches by it.
        menu->addChild(button, d, d);
        const Size b = button->contentSize();
        if (Ptr<Label> name = Label::create(departmentName(place_, d), kFont, kNameSize)) {
            name->setPosition(b.width / 2, b.height / 2);
            button->addChild(name, kTagName, kTagName);
        }
        // The badge overlaps the button's end away from the chart's middle; the key of a closed
        // department sits on the other end, clear of the name.
        const bool outerRight = d == 0 || d == 1;
        if (place_ == Workplace::kShop) {
            if (Ptr<Sprite> key = Sprite::createWithFrameName(kKeyPicture)) {
                key->setPosition(outerRight ? 0 : b.width, b.height / 2);
                button->addChild(key, kTagKey, kTagKey);
            }
        }
        if (Ptr<Sprite> badge = Sprite::createWithFrameName(areaPicture(place_, "_graph_lv.png"))) {
            const Rect r = button->boundingBox();
            const Size g = badge->contentSize();
            // Distance from the button's edge to the badge's centre. A badge 40 wide gives 20 - 6
            // = 14, which leaves 6 of it lying over the button.
            const float reach = g.width / 2 - kBadgeOverlap;
            badge->setPosition(outerRight ? r.maxX() + reach : r.minX() - reach, r.midY());
            if (Ptr<Label> level = Label::create(levelText(levels_[d]), kFont, kLevelSize)) {
                level->setColor(kDarkBrown);
                level->setPosition(g.width / 2, g.height / 2);
                badge->addChild(level, kTagLevel, kTagLevel);
            }
            addChild(badge, kTagBadge + d, kTagBadge + d);
        }
    }
}

void StoreInvestLayer::buildGauges()
{
    Node* chart = getChildByTag(kTagChart);
    if (!chart) return;
    for (int k = 0; k < kDepartments; ++k) {
        Ptr<Sprite> gauge = Sprite::createWithFrameName(areaPicture(place_, "_graph_gauge.png"));
        if (!gauge) return;
        // The anchor is the picture's lower right corner, pinned to the chart's centre, so an
        // unrotated gauge fills the upper left quarter. Each further quarter turn moves it to the
        // next quarter, and scaling always grows it outward from the centre.
        gauge->setAnchorPoint({1, 0});
        gauge->setPosition(chart->position());
        gauge->setRotation(90.0f * k);
        gauge->setOpacity(kGaugeOpacity);
        addChild(gauge, kTagGauge + k, kTagGauge + k);
    }
}

MenuItem* StoreInvestLayer::departmentButton(int department) const
{
    Node* menu = getChildByTag(kTagDepartmentMenu);
    return menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(department)) : nullptr;
}

// Brings keys, enabled states and level numbers in line with InvestRules and levels_. Full and
// unaffordable departments stay enabled, because tapping them opens a window that tells the player
// so.
void StoreInvestLayer::refreshButtons()
{
    for (int d = 0; d < kDepartments; ++d) {
        const InvestRules::Offer offer = InvestRules::offer(place_, d);
        if (MenuItem* button = departmentButton(d)) {
            // A level without a price offers nothing; a closed key shows over its button.
            button->setEnabled(offer != InvestRules::Offer::kLocked && offer != InvestRules::Offer::kNoPrice);
            if (Node* key = button->getChildByTag(kTagKey)) key->setVisible(offer == InvestRules::Offer::kLocked);
        }
        Node* badge = getChildByTag(kTagBadge + d);
        if (auto* label = badge ? dynamic_cast<Label*>(badge->getChildByTag(kTagLevel)) : nullptr)
            label->setString(levelText(levels_[d]));
    }
}

int StoreInvestLayer::level(int department) const
{
    return department >= 0 && department < kDepartments ? levels_[department] : 0;
}

int StoreInvestLayer::getCost(int department, bool next) const
{
    // -1 stands for a department that has no price.
    return InvestRules::getCost(place_, department, next).value_or(-1);
}

// --- the chart --------------------------------------------------------------------------------

void StoreInvestLayer::redrawTriangle(bool animated)
{
    // Copied because menuOKCallback resets chosen_ right after this call, while the chain's steps
    // run later and still need the department.
    const int department = chosen_;
    for (int k = 0; k < kDepartments; ++k) {
        Node* gauge = getChildByTag(kTagGauge + k);
        if (!gauge) continue;
        // chartScale_ is a float and comes first, so the level is not cut off by integer division.
        // A level at half of kMaxLevel gives half of the chart's scale.
        const float sx = chartScale_ * levels_[horizontalDepartment(k)] / InvestRules::kMaxLevel;
        const float sy = chartScale_ * levels_[k] / InvestRules::kMaxLevel;
        if (!animated) {
            gauge->setScaleX(sx);
            gauge->setScaleY(sy);
            continue;
        }
        gauge->runAction(ScaleTo::create(kGrowSeconds, sx, sy));
    }
    if (!animated) return;
    // Once grown: the effect and the new level, the tutorial's count, then taps are taken again.
    Ptr<Action> chain = Sequence::create(std::vector<Ptr<FiniteTimeAction>>{
        DelayTime::create(kGrowSeconds),
        CallFuncN::create([this, department](Node* node) { createAnimation(node, department); }),
        CallFunc::create([this, department] { updateLevel(department); }),
        CallFunc::create([this] { scheduleTapCount(); }), DelayTime::create(kSettleSeconds),
        CallFunc::create([this] { clearAnimationFlg(); })});
    chain->setTag(kChainActionTag);
    runAction(chain);
}

Point StoreInvestLayer::chartTip(int department) const
{
    Node* chart = getChildByTag(kTagChart);
    const Point centre = chart ? chart->position() : Point{contentSize().width / 2, contentSize().height / 2};
    Node* gauge = getChildByTag(kTagGauge + department);
    // The gauge's content size ignores scaling and so needs chartScale_, whereas the chart's
    // bounding box already includes it. A gauge 200 high at scale 0.75 gives 150, and a level at
    // half the maximum then puts the tip 75 from the centre.
    const float full =
        gauge ? gauge->contentSize().height * chartScale_ : (chart ? chart->boundingBox().size.height / 2 : 0);
    const float reach = full * level(department) / InvestRules::kMaxLevel;
    return {centre.x + kDirections[department].x * reach, centre.y + kDirections[department].y * reach};
}

// Plays the effect at the tip the gauge has just reached. Only the shop's department 0 goes on to
// change the background.
void StoreInvestLayer::createAnimation(Node*, int department)
{
    if (department < 0 || department >= kDepartments) return;
    createNewSprite(kLevelUpEffect, chartTip(department));
    if (place_ != Workplace::kShop || department != 0) return;
    // The tab outlives this screen, so the new shop front shows even if the player leaves now.
    Node* tab = parent();
    ChildScreenHost* host = ChildScreenHost::enclosing(tab);
    if (!tab || !host) return;
    // The lambda captures the host and not this layer, so it touches nothing of this screen when
    // it runs.
    tab->scheduleOnce([host](float) { host->changeBackImage(); }, kBackgroundDelay, kBackgroundKey);
}

void StoreInvestLayer::createNewSprite(int kind, Point point)
{
    Ptr<NewSprite> effect = NewSprite::createWithTypeOnce(kind);
    if (!effect) return;
    effect->setPosition(point);
    addChild(effect, kTagEffect, kTagEffect);
}

// Runs from the chain once the gauges have grown, so the badge number changes only then, although
// levels_ was updated at the moment of payment.
void StoreInvestLayer::updateLevel(int department)
{
    if (department < 0 || department >= kDepartments) return;
    CommonFunction::myEffectPlayWithFile(kLevelUpSound);
    refreshButtons();
}

// Last step of the chain; until it runs, touchedInvest ignores taps.
void StoreInvestLayer::clearAnimationFlg()
{
    animating_ = false;
}

void StoreInvestLayer::scheduleTapCount()
{
    ++tapCount_;
    createTutorial();
}

void StoreInvestLayer::createTutorial() {}

// --- investing --------------------------------------------------------------------------------

void StoreInvestLayer::touchedInvest(Node* button)
{
    if (animating_ || !button) return;
    const int department = button->tag();
    if (department < 0 || department >= kDepartments) return;
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    switch (InvestRules::offer(place_, department)) {
        case InvestRules::Offer::kFull: {
            Node* host = mainGameSceneNode();
            // Only one confirm window may be on the scene at a time, so a repeated tap adds no
            // second notice.
            if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) return;
            if (Ptr<AlertLayerEx> notice = AlertLayerEx::create(kFullyInvested, this, kAlertStyle, "いいえ", nullptr))
                host->addChild(notice, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
            return;
        }
        case InvestRules::Offer::kShort:
        case InvestRules::Offer::kAffordable:
            // The answer callback is handed only a node, so the department has to be remembered
            // here before the window opens.
            chosen_ = department;
            createAlert(department);
            return;
        default:
            return;  // a closed key or a level without a price
    }
}

void StoreInvestLayer::createAlert(int department)
{
    const std::optional<int> price = InvestRules::getCost(place_, department, true);
    if (!price) return;
    const int type = static_cast<int>(place_);
    // Without enough money the window has a single OK button with no handler, so closing it buys
    // nothing.
    if (InvestRules::offer(place_, department) != InvestRules::Offer::kAffordable) {
        AlertLayerInvest::create(type, department, *price, this, "OK", nullptr);
        return;
    }
    AlertLayerInvest::create(type, department, *price, this, "はい",
                             alertHandler(this, &StoreInvestLayer::menuOKCallback), "いいえ",
                             alertHandler(this, &StoreInvestLayer::menuCancelCallback));
}

// Pays for the department remembered by touchedInvest. levels_ must be updated before
// redrawTriangle computes the new scales, and chosen_ may be reset only after that call has copied
// it.
void StoreInvestLayer::menuOKCallback(Node*)
{
    const int department = chosen_;
    if (department < 0 || department >= kDepartments) return;
    // Set before paying. A refused purchase clears it at once; after a successful one the chain
    // started by redrawTriangle does.
    animating_ = true;
    // The rules check the money again: nothing is bought that cannot be paid now.
    if (!InvestRules::invest(place_, department)) {
        animating_ = false;
        chosen_ = kNoDepartment;
        return;
    }
    levels_[department] = InvestRules::level(place_, department);
    redrawTriangle(true);
    chosen_ = kNoDepartment;
}

// Cancelling changes nothing; chosen_ keeps its value until the next tap overwrites it.
void StoreInvestLayer::menuCancelCallback(Node*) {}

void StoreInvestLayer::touchedBack(Node*)
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    createNextLayer(ChildScreenHost::kScreenMain);
}

// Asks the host for the screen `code` and removes this layer only if the host agrees; with no host
// or a refusal, this screen stays.
void StoreInvestLayer::createNextLayer(int code, bool cleanup)
{
    // Holds a reference so that the layer survives until the end of this method, even when its
    // parent lets go of it.
    Ptr<StoreInvestLayer> self(this);
    ChildScreenHost* host = ChildScreenHost::enclosing(parent());
    if (!host || !host->createNextLayer(code)) return;
    // The parent is looked up again because the host may already have detached this layer while
    // opening the next one.
    if (parent()) removeFromParent(cleanup);
}
