/*
 * Draws the lab from the stored research and turns the player's taps into changes to it. Each
 * frame the update reads the time left, and when it runs out swaps the working scene for the book.
 * An order passes through the list and its dialogs to setStudyRecipeData; a finished research
 * passes through the book, the receipt and the recipe's card to menuReceive. Both paths end by
 * asking the tab for a fresh main screen rather than rearranging this one. Since that takes this
 * layer off its parent, handlers that switch hold a reference to it until they return.
 */
#include "lab/StudyMainLayer.h"

#include <cstdio>

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "kit/AlertLayerEx.h"
#include "kit/AlertLayerExclamation.h"
#include "kit/GameShell.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyLayer.h"
#include "lab/StudyLayerTags.h"
#include "lab/StudyMainLayerTags.h"
#include "lab/StudyMainView.h"
#include "lab/StudyNote.h"
#include "lab/StudySerifLayer.h"
#include "save/ResearchStore.h"
#include "save/Wallet.h"
#include "workplace/LabNotices.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/RecipeOrder.h"
#include "workplace/ResearchClock.h"
#include "workplace/TimerText.h"

using engine::Node;
using engine::Ptr;
using engine::Size;
namespace Tags = StudyMainLayerTags;

namespace {

// The question asked before a running research is replaced, shared by the plain order and the coin
// order.
const char* const kReplaceTitle = CodeTexts::marked("※レシピが入手できません※");
const char* const kReplaceMessage = CodeTexts::marked("現在の研究を\nキャンセルして\n新しく研究しますか？");
const char* const kYes = CodeTexts::marked("はい");
const char* const kNo = CodeTexts::marked("いいえ");

// The repair, the countdown and the start of a research all take their time from this one clock,
// so their values can be compared.
int64_t now()
{
    return engine::Director::instance().wallClock().now();
}

void showNode(Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

}  // namespace

Ptr<StudyMainLayer> StudyMainLayer::create()
{
    return engine::makeObject<StudyMainLayer>();
}

bool StudyMainLayer::init()
{
    if (!Layer::init()) return false;
    const Size win = engine::Director::instance().visibleSize();
    setContentSize(win);
    // Only watches touches for the researcher's balloon; buttons and lists come first.
    setTouchMode(0, false);
    // Runs before hasResearch chooses the layout, so the choice rests on the repaired data.
    if (ResearchClock::repairStoredResearch(now())) LabNotices::researchLost(this);

    StudyMainView::buildCommon(this, win);
    if (ResearchClock::hasResearch())
        StudyMainView::buildWork(this, win);
    else
        showNode(menuItem(Tags::kOrderButton), true);
    if (!ResearchClock::hasResearch()) StudyNote::showIdle(*this);
    // One step of each now, so the first picture is already right: a research that ended while the
    // lab was closed shows its book at once.
    updateStaff(0);
    updateSale(0);
    reopenOwedCard();
    return true;
}

void StudyMainLayer::reopenOwedCard()
{
    // A kill took the new recipe's card off the screen after the recipe was received: the card
    // comes back (the recipe is not received again), and closing it ends the receipt.
    const int no = ResearchClock::owedCard();
    Node* host = mainGameSceneNode();
    // Zero means that no card is owed. The lookup by tag keeps a rebuilt lab from stacking a
    // second card on one that is still open.
    if (no == 0 || !host || host->getChildByTag(OverlayTags::kItemCard)) return;
    OnigiriDetailLayer::create(no, OnigiriDetailLayer::kStyleResearched, this);
}

// Null when the menu is missing, the tag is not in it, or the child is another kind of node, so
// callers check the result.
engine::MenuItemSprite* StudyMainLayer::menuItem(int tag) const
{
    Node* menu = getChildByTag(Tags::kMenu);
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

// --- per frame -------------------------------------------------------------------------------

void StudyMainLayer::update(float dt)
{
    Ptr<StudyMainLayer> self(this);  // a step may switch screens
    createTutorial();
    // The tutorial step may have taken this layer off the tab; there is then nothing left to
    // update.
    if (!parent()) return;
    updateStaff(dt);
    updateSale(dt);
    // The tutorial's balloon speaks for itself: the note waits under it, hidden.
    if (Node* note = getChildByTag(Tags::kNote)) {
        Node* scene = mainGameSceneNode();
        note->setVisible(!(scene && scene->getChildByTag(OverlayTags::kBalloon)));
    }
}

void StudyMainLayer::updateStaff(float)
{
    staff_.update();
}

// Runs the countdown and the change to the finished state. While time is left it only refreshes
// the label; after that it hides the working scene and brings up the book, once.
void StudyMainLayer::updateSale(float)
{
    auto* timer = dynamic_cast<engine::Label*>(getChildByTag(Tags::kTimer));
    if (!timer) return;
    const float left = ResearchClock::getTimerStudy(now());
    if (left > 0) {
        // Written before it shows, so the label never shows its bare format.
        const std::string text = timerText(left);
        // The text is set only when it differs, which spares the label needless work on most
        // frames.
        if (timer->getString() != text) timer->setString(text);
        // Seeing the research run arms the end sound. Opened with 30 seconds left, the lab plays
        // it at zero; opened with none left, this line is not reached, the flag keeps its initial
        // true and the book appears silently.
        endSoundPlayed_ = false;
        timer->setVisible(true);
        return;
    }
    timer->setVisible(false);
    // After a miss the store is already empty while the timer label still exists. Without this
    // return the book would come back as soon as touchedOrderRecipe hides it.
    if (!ResearchClock::hasResearch()) return;
    for (int tag : {Tags::kWorkBack, Tags::kResearcher, Tags::kAssistant, Tags::kSteam, Tags::kNowSign})
        showNode(getChildByTag(tag), false);
    removeSerif();
    // The visibility test makes this a single event. Otherwise the finished note would be shown
    // again on every frame, even after touchedBook has hidden it.
    if (engine::MenuItemSprite* book = menuItem(Tags::kBookButton); book && !book->isVisible()) {
        book->setVisible(true);
        StudyNote::showFinished(*this);
        if (!endSoundPlayed_) {
            CommonFunction::myEffectPlayWithFile("SE_End.mp3");
            endSoundPlayed_ = true;
        }
        // A desktop notification that the research has ended belongs here once the bridge has one.
    }
    showNode(menuItem(Tags::kWorkOrderButton), false);
}

// --- the order list --------------------------------------------------------------------------

void StudyMainLayer::touchedOrderRecipe(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    if (Node* veil = getChildByTag(Tags::kVeil)) {
        // A missed research leaves the veil dark. Its fade is stopped before the opacity is reset,
        // or a running one would darken the lab again.
        veil->stopAllActions();
        veil->setOpacity(0);
    }
    showNode(menuItem(Tags::kBookButton), false);
    // A failed research's note gives way to the idle prompt once the player orders again.
    if (!ResearchClock::hasResearch()) StudyNote::showIdle(*this);
    createRecipeLayer();
}

void StudyMainLayer::createRecipeLayer()
{
    // A second request leaves the open list as it is. If the list cannot be built, the gauges and
    // buttons also stay unchanged, so the lab remains usable.
    if (isExistRecipeLayer()) return;
    Ptr<RecipeLayer> list = RecipeLayer::createWithType(RecipeLayer::kTypeOrder);
    if (!list) return;
    addChild(list, Tags::kRecipeLayer, Tags::kRecipeLayer);
    if (GameShell* shell = GameShell::enclosing(this)) shell->setVisibleGauge(false, true);
    setButtonsEnabled(false);
}

// Undoes what createRecipeLayer changed: both gauge flags go back on and the buttons take taps
// again.
void StudyMainLayer::removeRecipeLayer()
{
    removeChildByTag(Tags::kRecipeLayer);
    if (GameShell* shell = GameShell::enclosing(this)) shell->setVisibleGauge(true, true);
    setButtonsEnabled(true);
}

void StudyMainLayer::setButtonsEnabled(bool enabled)
{
    // The list covers the lab: nothing under it may take a tap.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(Tags::kMenu))) menu->setEnabled(enabled);
    for (int tag : {Tags::kOrderButton, Tags::kWorkOrderButton})
        if (engine::MenuItemSprite* order = menuItem(tag)) order->setEnabled(enabled);
}

RecipeLayer* StudyMainLayer::getRecipeLayer() const
{
    return dynamic_cast<RecipeLayer*>(getChildByTag(Tags::kRecipeLayer));
}

// Null while the list is closed.
RecipeListCardTarget* StudyMainLayer::openOrderList() const
{
    return getRecipeLayer();
}

// Prefers the idle order button while it is visible and otherwise gives the one of the working
// scene, which may itself be hidden or null.
engine::MenuItem* StudyMainLayer::getButtonOrderRecipe() const
{
    engine::MenuItemSprite* order = menuItem(Tags::kOrderButton);
    if (order && order->isVisible()) return order;
    return menuItem(Tags::kWorkOrderButton);
}

// --- ordering --------------------------------------------------------------------------------

void StudyMainLayer::touchedOrderRecipe22(Node*)
{
    // With no research running the order starts at once. Otherwise the player must first agree to
    // lose the current one, and agreeing leads to the same callback.
    if (!ResearchClock::hasResearch()) {
        menuOKCallback(this);
        return;
    }
    AlertLayerExclamation::create(CodeTexts::shown(kReplaceTitle), CodeTexts::shown(kReplaceMessage), this,
                                  KitConstants::kWindowStyle, CodeTexts::shown(kYes),
                                  alertHandler(this, &StudyMainLayer::menuOKCallback), CodeTexts::shown(kNo),
                                  alertHandler(this, &StudyMainLayer::menuCancelCallback));
}

// The coin order, reached by agreeing to the price in menuConfirmUseCoin. With a research running,
// the player therefore answers two questions in a row: the price, then the replacement.
void StudyMainLayer::touchedOrderRecipe33(Node*)
{
    if (!ResearchClock::hasResearch()) {
        menuUseCoinItemCallback(this);
        return;
    }
    AlertLayerExclamation::create(CodeTexts::shown(kReplaceTitle), CodeTexts::shown(kReplaceMessage), this,
                                  KitConstants::kWindowStyle, CodeTexts::shown(kYes),
                                  alertHandler(this, &StudyMainLayer::menuUseCoinItemCallback), CodeTexts::shown(kNo),
                                  alertHandler(this, &StudyMainLayer::menuCancelCallback));
}

void StudyMainLayer::menuOKCallback(Node*)
{
    Ptr<StudyMainLayer> self(this);
    // Only a started research rebuilds the lab, which then comes up with the working scene. After
    // a refusal this screen stays.
    if (setStudyRecipeData(false)) createNextLayer(StudyLayerTags::kMainScreen);
}

void StudyMainLayer::menuUseCoinItemCallback(Node*)
{
    Ptr<StudyMainLayer> self(this);
    if (setStudyRecipeData(true)) createNextLayer(StudyLayerTags::kMainScreen);
}

bool StudyMainLayer::setStudyRecipeData(bool useCoin)
{
    // Both refusals fall through to cancelOrder, so no candidate is left waiting; only the
    // shortage of coins is announced.
    switch (ResearchClock::startResearch(useCoin, now())) {
        case ResearchClock::Start::kStarted:
            return true;
        case ResearchClock::Start::kCoinsShort:
            LabNotices::coinsShort(this);
            break;
        case ResearchClock::Start::kNoItem:
            break;
    }
    RecipeOrder::cancelOrder();
    return false;
}

void StudyMainLayer::menuConfirmUseCoin(Node*)
{
    // The price belongs to the item put forward for research. Coins are checked before the
    // question is asked, and startResearch can still report a shortage afterwards.
    const int price = CommonFunction::getUseCoinNumber(PrivateUserDefault::getStudyRecipeNo());
    if (!Wallet::canPayCoins(price)) {
        LabNotices::coinsShort(this);
        RecipeOrder::cancelOrder();
        return;
    }
    const std::string question =
        CodeTexts::format("ゆげみコイン%sで\n成功率を100%%にしますか？", CodeTexts::coins(price).c_str());
    // If the dialog does not open, no button of it can cancel the order, so it is cancelled here.
    if (!AlertLayerEx::openOnMainScene(question, this, alertHandler(this, &StudyMainLayer::touchedOrderRecipe33),
                                       alertHandler(this, &StudyMainLayer::menuCancelCallback)))
        RecipeOrder::cancelOrder();
}

void StudyMainLayer::menuCancelCallback(Node*)
{
    RecipeOrder::cancelOrder();
}

// --- buying from the order list ----------------------------------------------------------------

void StudyMainLayer::menuBuyOnigiriCoinRecipe(Node*)
{
    Ptr<StudyMainLayer> self(this);
    // Read before purchase, so the card and the refresh below do not depend on what the purchase
    // does to the offer.
    const int no = RecipeOrder::itemOnOffer();
    switch (RecipeOrder::purchase()) {
        case RecipeOrder::Purchase::kBought:
            OnigiriDetailLayer::create(no, OnigiriDetailLayer::kStyleBought, this);
            // The item can appear in the normal and in the recommended view, so both are refreshed
            // when the list is open.
            if (RecipeLayer* list = getRecipeLayer()) {
                list->refreshOnigiriView(no);
                list->refreshOnigiriViewRecommend(no);
            }
            break;
        case RecipeOrder::Purchase::kCoinsShort:
            LabNotices::coinsShort(this);
            RecipeOrder::cancelPurchase();
            break;
        case RecipeOrder::Purchase::kNothing:
            break;
    }
}

void StudyMainLayer::menuCancelBuyCallback(Node*)
{
    RecipeOrder::cancelPurchase();
}

// --- the book --------------------------------------------------------------------------------

void StudyMainLayer::touchedBook(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    // Outcome and item are read before the clear below, because the book still needs them two
    // seconds later. A success stays stored until it is received.
    const bool success = ResearchClock::isSuccess();
    const int no = PrivateUserDefault::getStudyRecipeNo();
    // A miss is over at once: nothing is left to receive, even if the game stops now.
    if (!success) ResearchClock::studyRecipeClear();
    StudyNote::hide(*this);
    book_.open(success, no);
}

void StudyMainLayer::touchedReceive(Node*)
{
    Ptr<StudyMainLayer> self(this);
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    // The recipe, the research's end and the card owed: one commit, so that a kill while the
    // card shows brings the card back at the next start, never the book and a second receipt.
    const int no = ResearchClock::receiveRecipe();
    // Zero means nothing was received, so there is no card to wait for and the lab goes straight
    // back to idle.
    if (no == 0) {
        menuReceive(this);
        return;
    }
    // The opened book leads to this handler too, so both buttons are locked against a second
    // receipt while the card shows.
    for (int tag : {Tags::kReceiveButton, Tags::kBookButton})
        if (engine::MenuItemSprite* item = menuItem(tag)) item->setEnabled(false);
    // Without its card the lab still goes back to idle, or it would wait for ever.
    if (!OnigiriDetailLayer::create(no, OnigiriDetailLayer::kStyleResearched, this)) menuReceive(this);
}

// Clears the research before the switch, because the new main screen picks its layout from the
// store while it is being built.
void StudyMainLayer::menuReceive(Node*)
{
    Ptr<StudyMainLayer> self(this);
    ResearchClock::studyRecipeClear();
    createNextLayer(StudyLayerTags::kMainScreen);
}

void StudyMainLayer::touchedExtension(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    createNextLayer(StudyLayerTags::kInvestScreen);
}

void StudyMainLayer::touchedStaff(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    createNextLayer(StudyLayerTags::kHireScreen);
}

void StudyMainLayer::createNextLayer(int code, bool cleanup)
{
    Ptr<StudyMainLayer> self(this);
    auto* tab = dynamic_cast<StudyLayer*>(parent());
    // When the tab refuses, this screen stays in place and keeps working.
    if (!tab || !tab->createNextLayer(code)) return;
    // Asking for the main screen makes the tab remove this layer by its tag, so the parent is
    // already gone here. For the investment or hiring screen this layer is still attached and has
    // to leave by itself.
    if (parent()) removeFromParent(cleanup);
}

// --- the researcher's balloon ------------------------------------------------------------------

bool StudyMainLayer::onTouchBegan(const engine::Touch&)
{
    // Accepts every touch so that its end is reported to onTouchEnded, where the balloon is
    // handled.
    return true;
}

void StudyMainLayer::onTouchEnded(const engine::Touch&)
{
    // The old balloon goes first, so a tap replaces it and two are not shown together. Once the
    // working scene is hidden, a tap only clears.
    removeSerif();
    Node* work = getChildByTag(Tags::kWorkBack);
    if (work && work->isVisible()) showSerif();
}

void StudyMainLayer::showSerif()
{
    const int style = CommonFunction::getRandInt(StudySerifLayer::kStyleTailLeft, StudySerifLayer::kStyleTailRight);
    if (Ptr<StudySerifLayer> balloon = StudySerifLayer::create(style)) addChild(balloon, Tags::kSerif, Tags::kSerif);
}

void StudyMainLayer::removeSerif()
{
    removeChildByTag(Tags::kSerif);
}
