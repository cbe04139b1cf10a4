/*
 * Lets the player raise one department of the shop or the lab by a level for money. A tapped
 * department button leads through the rules' offer to a dialog, and confirming it buys the level
 * and starts a timed chain that plays the effect, redraws the levels and lets the tutorial go on.
 * chosen_ carries the department from the tap to the confirmation, because the dialog's callbacks
 * receive only a node. animating_ turns department taps away until the chain ends, while
 * chartGrowing_ tells the tutorial that the growth itself is not over and is cleared half a second
 * earlier.
 */
#include "workplace/StoreInvestLayer.h"

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "kit/AlertHandler.h"
#include "kit/AlertLayerEx.h"
#include "kit/MainGameScene.h"
#include "kit/NewSprite.h"
#include "workplace/AlertLayerInvest.h"
#include "workplace/ChildScreenHost.h"
#include "workplace/InvestRules.h"
#include "workplace/ScreenHeader.h"
#include "workplace/StoreInvestLayerTags.h"

using namespace engine;
using namespace StoreInvestLayerTags;

namespace {

const char* const kTitles[] = {"title_shop_7.png", "title_study_1.png"};
const char* const kQuestion = CodeTexts::marked("どの部門に投資しますか？");
const char* const kFullyInvested = CodeTexts::marked("十分投資されています。");
const char* const kButtonSound = "SE_Button_1.mp3";
const char* const kLevelUpSound = "SE_LevelUp.mp3";
const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
constexpr int kDepartments = GameConstants::kDepartmentCount;
constexpr float kQuestionSize = 18;
constexpr float kMargin = 4;
constexpr Color3 kDarkBrown{70, 35, 10};
constexpr int kLevelUpEffect = 2;
constexpr int kAlertStyle = 1;
constexpr int kChainActionTag = 1;
const char* const kBackgroundKey = "changeBackImage";

}  // namespace

Ptr<StoreInvestLayer> StoreInvestLayer::createWithType(int type)
{
    Workplace place;
    if (!workplaceOfType(type, place)) return nullptr;
    return makeObject<StoreInvestLayer>(place);
}

bool StoreInvestLayer::init(Workplace place)
{
    if (!Layer::init()) return false;
    place_ = place;
    // levels_ is this screen's own copy of the rules' levels, so a purchase has to update it
    // before the chart is drawn again.
    for (int d = 0; d < kDepartments; ++d) levels_[d] = InvestRules::level(place, d);
    chosen_ = kNoDepartment;
    animating_ = false;
    const Size win = Director::instance().visibleSize();
    setContentSize(win);

    float top = ScreenHeader::add(this, kTitles[static_cast<int>(place)], [this](Node* s) { touchedBack(s); },
                                  {kTagTitle, kTagBackMenu, kTagBackButton});
    // top is the upper limit for what follows. With the question in place it moves down to the
    // question's lower edge; without the label the chart starts right under the header.
    if (Ptr<Label> question = Label::create(CodeTexts::shown(kQuestion), kFont, kQuestionSize)) {
        question->setColor(kDarkBrown);
        question->setAnchorPoint({0.5f, 1});
        question->setPosition(win.width / 2, top - kMargin);
        addChild(question, kTagQuestion, kTagQuestion);
        top = question->boundingBox().minY();
    }
    chart_.build(place, top - kMargin, ScreenHeader::contentBottom() + kMargin, [this](Node* s) { touchedInvest(s); });
    chart_.refresh(levels_);
    // Without animation the gauges are set with a duration of 0 and no chain runs, so opening the
    // screen plays no sound or effect.
    redrawTriangle(false);
    createTutorial();
    return true;
}

int StoreInvestLayer::level(int department) const
{
    // Callers may pass kNoDepartment: a department outside the range has level 0.
    return department >= 0 && department < kDepartments ? levels_[department] : 0;
}

int StoreInvestLayer::getCost(int department, bool next) const
{
    return InvestRules::getCost(place_, department, next).value_or(-1);
}

// --- the chart --------------------------------------------------------------------------------

void StoreInvestLayer::redrawTriangle(bool animated)
{
    chart_.setGauges(levels_, animated ? kGrowSeconds : 0);
    if (!animated) return;
    // Once grown: the effect and the new level, the tutorial's count, then taps are taken again.
    const int department = chosen_;
    // The department is captured by value because menuOKCallback resets chosen_ as soon as this
    // method returns, well before the delayed steps run. The chart grows until 1.0 s, then effect,
    // sound, new level and tutorial follow at once, and at 1.5 s taps are taken again.
    Ptr<Action> chain = Sequence::create(std::vector<Ptr<FiniteTimeAction>>{
        DelayTime::create(kGrowSeconds),
        CallFuncN::create([this, department](Node* node) { createAnimation(node, department); }),
        CallFunc::create([this, department] { updateLevel(department); }),
        CallFunc::create([this] { scheduleTapCount(); }), DelayTime::create(kSettleSeconds),
        CallFunc::create([this] { clearAnimationFlg(); })});
    chain->setTag(kChainActionTag);
    runAction(chain);
}

void StoreInvestLayer::createAnimation(Node*, int department)
{
    // A redraw with animation while nothing is chosen arrives here with -1 and must not index the
    // chart.
    if (department < 0 || department >= kDepartments) return;
    createNewSprite(kLevelUpEffect, chart_.tip(department, level(department)));
    if (place_ != Workplace::kShop || department != 0) return;
    // The tab outlives this screen, so the new shop front shows even if the player leaves now.
    Node* tab = parent();
    ChildScreenHost* host = ChildScreenHost::enclosing(tab);
    if (!tab || !host) return;
    // The callback captures host instead of this, since this layer may be gone when the delay
    // ends.
    tab->scheduleOnce([host](float) { host->changeBackImage(); }, kBackgroundDelay, kBackgroundKey);
}

void StoreInvestLayer::createNewSprite(int kind, Point point)
{
    Ptr<NewSprite> effect = NewSprite::createWithTypeOnce(kind);
    if (!effect) return;
    effect->setPosition(point);
    // At z order 40 the effect is drawn over the gauges (10 to 13) and the level badges (30 to
    // 33).
    addChild(effect, kTagEffect, kTagEffect);
}

void StoreInvestLayer::updateLevel(int department)
{
    if (department < 0 || department >= kDepartments) return;
    CommonFunction::myEffectPlayWithFile(kLevelUpSound);
    chart_.refresh(levels_);
}

void StoreInvestLayer::clearAnimationFlg()
{
    animating_ = false;
}

void StoreInvestLayer::scheduleTapCount()
{
    // Cleared before createTutorial, whose facts count a department as raised only when the chart
    // is no longer growing.
    chartGrowing_ = false;
    // A growth always follows a step that began its series; the "・・・" taps of the wait are
    // none of the next step's talks.
    tutorial_.resetTapCount();
    createTutorial();
}

// --- investing --------------------------------------------------------------------------------

void StoreInvestLayer::touchedInvest(Node* button)
{
    // The tutorial also calls this with the result of a child lookup, so the button can be null.
    if (animating_ || !button) return;
    const int department = button->tag();
    if (department < 0 || department >= kDepartments) return;
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    switch (InvestRules::offer(place_, department)) {
        case InvestRules::Offer::kFull: {
            Node* host = mainGameSceneNode();
            // The notice hangs on the main game scene under a shared tag; while a window with that
            // tag is open, no second one is added.
            if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) return;
            if (Ptr<AlertLayerEx> notice = AlertLayerEx::create(CodeTexts::shown(kFullyInvested), this, kAlertStyle,
                                                                CodeTexts::shown("いいえ"), nullptr))
                host->addChild(notice, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
            return;
        }
        case InvestRules::Offer::kShort:
        case InvestRules::Offer::kAffordable:
            // Set before the dialog opens, as menuOKCallback reads the department from here. A
            // later tap simply overwrites it.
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
    // When the money is short, the dialog has a single button without a handler, so it can never
    // reach menuOKCallback.
    if (InvestRules::offer(place_, department) != InvestRules::Offer::kAffordable) {
        AlertLayerInvest::create(type, department, *price, this, "OK", nullptr);
        return;
    }
    AlertLayerInvest::create(type, department, *price, this, CodeTexts::shown("はい"),
                             alertHandler(this, &StoreInvestLayer::menuOKCallback), CodeTexts::shown("いいえ"),
                             alertHandler(this, &StoreInvestLayer::menuCancelCallback));
}

void StoreInvestLayer::menuOKCallback(Node*)
{
    const int department = chosen_;
    if (department < 0 || department >= kDepartments) return;
    animating_ = true;
    // The rules check the money again: nothing is bought that cannot be paid now.
    if (!InvestRules::invest(place_, department)) {
        animating_ = false;
        chosen_ = kNoDepartment;
        return;
    }
    // Read back from the rules instead of counted up, so the copy matches what was bought. This
    // and chartGrowing_ must be set before redrawTriangle and createTutorial, which use them.
    levels_[department] = InvestRules::level(place_, department);
    chartGrowing_ = true;
    redrawTriangle(true);
    chosen_ = kNoDepartment;
    // A guided investment's stage keeps input blocked while the chart grows.
    createTutorial();
}

// Nothing needs undoing: money, levels and flags change only on confirmation.
void StoreInvestLayer::menuCancelCallback(Node*) {}

void StoreInvestLayer::touchedBack(Node*)
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    createNextLayer(ChildScreenHost::kScreenMain);
}

void StoreInvestLayer::createNextLayer(int code, bool cleanup)
{
    // Holds a reference to this layer until the method returns, since leaving the parent may drop
    // the last other one. If the host cannot build the next screen, this one stays; the parent is
    // checked again because the host may already have removed the layer.
    Ptr<StoreInvestLayer> self(this);
    ChildScreenHost* host = ChildScreenHost::enclosing(parent());
    if (!host || !host->createNextLayer(code)) return;
    if (parent()) removeFromParent(cleanup);
}
