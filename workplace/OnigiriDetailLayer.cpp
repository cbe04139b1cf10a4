/*
 * Builds an item's card over the main game scene and carries its action to the screen that opened
 * it. init() fixes item, style and opener, then one of two style methods builds the view and the
 * button menu and stores a research or purchase choice where the style needs one. A tap on an
 * action button opens a question answered by a screen found above from_, then closes the card; a
 * touch elsewhere goes through dismiss(), which brings back a parked research or drops an offered
 * purchase. closed_ keeps a second ending from running.
 */
#include "workplace/OnigiriDetailLayer.h"

#include <cstdio>

#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "kit/AlertLayerEx.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "save/Wallet.h"
#include "workplace/AlertLayerOrderRecipe.h"
#include "workplace/ItemCardTargets.h"
#include "workplace/ItemCardView.h"
#include "workplace/ItemShare.h"
#include "workplace/LabNotices.h"
#include "workplace/OnigiriDetailLayerTags.h"
#include "workplace/RecipeOrder.h"
#include "workplace/ResearchClock.h"

using engine::Node;
using engine::Point;
using engine::Ptr;
namespace Tags = OnigiriDetailLayerTags;

namespace {

// White at 200 of 255 opacity, so the scene behind stays faintly visible.
constexpr engine::Color4 kVeil{255, 255, 255, 200};
constexpr float kButtonScale = 0.9f;
constexpr float kSparkleScale = 1.5f;
// Shares of the card's width and height. The height share is above 1, so the confetti starts
// outside the card: a height of 480 gives y = 576.
constexpr float kConfettiX[] = {0.4f, 0.6f};
constexpr float kConfettiY = 1.2f;
constexpr int kShareKind = 3;
const char* const kShareMode = "m";

// The search starts at `from` itself, and a null `from` gives null. The cast is dynamic because
// the targets are interfaces that a node may implement besides its node class.
template <class T>
T* ancestor(Node* from)
{
    for (Node* n = from; n; n = n->parent())
        if (auto* found = dynamic_cast<T*>(n)) return found;
    return nullptr;
}

// The lab's main screen that an order or a purchase from the order list ends up on: the one
// the list belongs to, or the one that opened the card.
ResearchCardTarget* labOf(Node* from)
{
    return ancestor<ResearchCardTarget>(from);
}

}  // namespace

Ptr<OnigiriDetailLayer> OnigiriDetailLayer::create(int no, int style, Node* from)
{
    Node* host = mainGameSceneNode();
    if (!host || !RecipeOrder::isItem(no)) return nullptr;
    Ptr<OnigiriDetailLayer> card = engine::makeObject<OnigiriDetailLayer>(no, style, from);
    if (!card) return nullptr;
    // An open card is removed only once the new one exists, so a failed creation leaves it
    // standing.
    host->removeChildByTag(OverlayTags::kItemCard);
    host->addChild(card, OverlayTags::kItemCard, OverlayTags::kItemCard);
    return card;
}

bool OnigiriDetailLayer::init(int no, int style, Node* from)
{
    if (!initVeil(kVeil)) return false;
    // These fields come before the style methods, because buildCard() reads no_ and style_.
    no_ = no;
    // A style outside 1 to 6 falls back to looking only: 7 becomes kStyleLook, which stores no
    // choice and gets no action button.
    style_ = style >= kStyleLook && style <= kStyleBuyFromOrderList ? style : kStyleLook;
    from_ = from;
    if (style_ == kStyleOrder)
        setStyleCallByOrderRecipe(no, style_);
    else
        setStyleCallByRecipe(no, style_);
    setTwitterMenu();
    claimTouches(KitConstants::kPriorityWindow);
    // The tutorial looks up the window and the buttons by tag, so it runs after all of them have
    // been added.
    createTutorial();
    return true;
}

// Must run before addButton() and setTwitterMenu(): both look up the menu made here and add
// nothing without it. Only the order style asks for the rank badge.
void OnigiriDetailLayer::buildCard(bool possessed, int lockType)
{
    ItemCardView::build(this, no_, possessed, lockType, style_ == kStyleOrder);
    Ptr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0, 0);
    // The card's own priority: the menu registers after the card and so comes first.
    menu->setTouchPriority(KitConstants::kPriorityWindow);
    addChild(menu, Tags::kMenu, Tags::kMenu);
}

void OnigiriDetailLayer::setStyleCallByRecipe(int no, int style)
{
    const bool possessed = RecipeOrder::isPossessed(no);
    buildCard(possessed, RecipeOrder::lockType(no));
    if (style == kStyleBuy || style == kStyleBuyFromOrderList) {
        // The offer is stored as soon as the card opens, not when the button is tapped. dismiss()
        // and the failing paths of buy() clear it again.
        RecipeOrder::chooseForPurchase(no);
        addButton("study_btn_make_2.png", Tags::kBuyButton);
    }
    if (style == kStyleResearched || style == kStyleBought) {
        CommonFunction::myEffectPlayWithFile("SE_Recipe.mp3");
        const engine::Size win = contentSize();
        const int tags[] = {Tags::kConfettiLeft, Tags::kConfettiRight};
        const char* files[] = {"particle_Kamifubuki7L.plist", "particle_Kamifubuki7R.plist"};
        for (int k = 0; k < 2; ++k) {
            if (Ptr<engine::ParticleSystem> confetti = engine::ParticleSystem::create(files[k])) {
                confetti->setPosition(win.width * kConfettiX[k], win.height * kConfettiY);
                addChild(confetti, tags[k], tags[k]);
            }
        }
        // The frame and the sparkle are both children of the card, so the frame's position can be
        // used unchanged.
        if (Node* frame = getChildByTag(Tags::kPictureFrame)) createNewSprite(frame->position());
    }
}

// Stores the choice by lock type first: a coin item becomes the purchase offer, any other the
// research candidate, which parks a running research's item. dismiss() is the counterpart that
// undoes this.
void OnigiriDetailLayer::setStyleCallByOrderRecipe(int no, int)
{
    const bool possessed = RecipeOrder::isPossessed(no);
    const int lockType = RecipeOrder::lockType(no);
    buildCard(possessed, lockType);
    if (lockType == RecipeOrder::kLockTypeCoins) {
        RecipeOrder::chooseForPurchase(no);
    } else {
        RecipeOrder::chooseForResearch(no);
    }
    // An owned item gets no action button, although its choice has been stored above.
    if (possessed) return;
    if (lockType == RecipeOrder::kLockTypeResearch)
        addButton("study_btn_make.png", Tags::kOrderButton);
    else
        addButton("study_btn_make_2.png", Tags::kBuyButton);
}

// The tag is also what menuTapped() reads to tell ordering from buying, so a new button needs its
// own tag and a branch there.
void OnigiriDetailLayer::addButton(const char* picture, int tag)
{
    Node* menu = getChildByTag(Tags::kMenu);
    Ptr<engine::MenuItemImage> button = engine::MenuItemImage::create(picture, "", [this](Node* s) { menuTapped(s); });
    if (!menu || !button) return;
    button->setScale(kButtonScale);
    button->setPosition(ItemCardView::buttonPlace(this));
    menu->addChild(button, tag, tag);
}

void OnigiriDetailLayer::setTwitterMenu()
{
    Node* menu = getChildByTag(Tags::kMenu);
    Ptr<engine::MenuItemImage> share =
        engine::MenuItemImage::create("title_icon_twitter.png", "", [this](Node* s) { twitterTouched(s); });
    if (!menu || !share) return;
    share->setPosition(ItemCardView::sharePlace(this));
    menu->addChild(share, Tags::kShareButton, Tags::kShareButton);
}

void OnigiriDetailLayer::menuTapped(Node* button)
{
    // Closing removes the card from its parent, so this reference keeps it alive until the method
    // returns.
    Ptr<OnigiriDetailLayer> self(this);
    // The tutorial passes whatever button it finds, which is null when the card has none with that
    // tag; the card then stays open.
    if (closed_ || !button) return;
    // Both actions search upwards from from_, which cleanup() clears, so they have to run before
    // the card closes. Closing here skips dismiss() on purpose of the flow: the stored choice must
    // outlast the card while the question is open.
    if (button->tag() == Tags::kOrderButton) order();
    if (button->tag() == Tags::kBuyButton) buy();
    closeOnigiriDetailLayer();
}

void OnigiriDetailLayer::order()
{
    ResearchCardTarget* lab = labOf(from_.get());
    // Without a lab above the opener nobody could answer the question, so none is opened.
    if (!lab) return;
    const std::string message = orderMessage(CommonFunction::getStudyRecipeTime(no_));
    const int price = ResearchClock::offeredCoinPrice(no_);
    AlertLayerOrderRecipe::create(
        message, dynamic_cast<Node*>(lab), price,
        price > 0 ? alertHandler(lab, &ResearchCardTarget::menuConfirmUseCoin) : AlertHandler(),
        CodeTexts::shown("はい"), alertHandler(lab, &ResearchCardTarget::touchedOrderRecipe22),
        CodeTexts::shown("いいえ"), alertHandler(lab, &ResearchCardTarget::menuCancelCallback));
}

// Negative times count as zero. Hours are not wrapped into days: 3725 seconds give 01:02:05, and
// 90000 give 25:00:00.
std::string OnigiriDetailLayer::orderMessage(int seconds)
{
    const int d = seconds > 0 ? seconds : 0;
    return CodeTexts::format("新しいレシピ作成を\n依頼しますか？\n \n完成予定時間\n%02d:%02d:%02d", d / 3600,
                             d % 3600 / 60, d % 60);
}

void OnigiriDetailLayer::buy()
{
    const int price = RecipeOrder::purchasePrice(no_);
    // Checked before the question is asked, and nothing is paid here. A short wallet drops the
    // offer at once, since no dialog will follow to do it.
    if (!Wallet::canPayCoins(price)) {
        LabNotices::coinsShort(this);
        RecipeOrder::cancelPurchase();
        return;
    }
    const std::string question =
        CodeTexts::format("新しいレシピを\nゆげみコインで%sで\n購入しますか？", CodeTexts::coins(price).c_str());
    Ptr<engine::Node> opened;
    // The recipe book answers only for kStyleBuy. The order card of a coin item and a card from
    // the recommended sets both go to the lab.
    if (style_ == kStyleBuy) {
        if (RecipeListCardTarget* book = ancestor<RecipeListCardTarget>(from_.get()))
            opened = AlertLayerEx::openOnMainScene(question, dynamic_cast<Node*>(book),
                                                   alertHandler(book, &RecipeListCardTarget::menuBuyOnigiriCoinRecipe),
                                                   alertHandler(book, &RecipeListCardTarget::menuCancelCallback));
    } else if (ResearchCardTarget* lab = labOf(from_.get())) {
        opened = AlertLayerEx::openOnMainScene(question, dynamic_cast<Node*>(lab),
                                               alertHandler(lab, &ResearchCardTarget::menuBuyOnigiriCoinRecipe),
                                               alertHandler(lab, &ResearchCardTarget::menuCancelBuyCallback));
    }
    // Still null when no fitting screen was found or the window did not open. No handler would
    // then settle the offer, so it is cleared here.
    if (!opened) RecipeOrder::cancelPurchase();
}

// Sharing leaves the card open. The share call is reached only after the picture has been written.
void OnigiriDetailLayer::twitterTouched(Node*)
{
    Ptr<OnigiriDetailLayer> self(this);
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    NativeInterface::reportFlurryWithEvent("D_TWITTER");
    if (!saveScreenshotCharacterSprite()) {
        LabNotices::shareFailed(this);
        return;
    }
    NativeInterface::launchTwitter(kShareKind, no_, kShareMode, sharedPath_);
}

bool OnigiriDetailLayer::saveScreenshotCharacterSprite()
{
    const std::string path = ItemShare::picturePath();
    if (!ItemShare::savePicture(no_, RecipeOrder::isPossessed(no_), RecipeOrder::lockType(no_), path)) return false;
    // Set only after a successful save, so a failure leaves the path of the last saved picture
    // unchanged.
    sharedPath_ = path;
    return true;
}

void OnigiriDetailLayer::createNewSprite(Point point)
{
    // An earlier sparkle goes first, so repeated calls never stack two under the same tag.
    removeChildByTag(Tags::kSparkle);
    if (Ptr<engine::ParticleSystem> sparkle = engine::ParticleSystem::create("particle_sozai_kira.plist")) {
        sparkle->setScale(kSparkleScale);
        sparkle->setPosition(point);
        addChild(sparkle, Tags::kSparkle, Tags::kSparkle);
    }
}

void OnigiriDetailLayer::closeOnigiriDetailLayer()
{
    if (closed_) return;
    Ptr<OnigiriDetailLayer> self(this);
    // Set before the card is removed, so a repeated call returns at the check above and the sound
    // plays once.
    closed_ = true;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    setTouchEnabled(false);
    removeFromParent();
}

void OnigiriDetailLayer::dismiss()
{
    Ptr<OnigiriDetailLayer> self(this);
    if (closed_) return;
    // Copied because closing may run cleanup(), which clears from_, while the lab is still needed
    // afterwards.
    Ptr<Node> from = from_;
    if (style_ == kStyleOrder) RecipeOrder::restoreParked();
    // An order card stored an offer only for a coin item, so only then does it have one to cancel.
    if (style_ == kStyleBuy || style_ == kStyleBuyFromOrderList ||
        (style_ == kStyleOrder && RecipeOrder::lockType(no_) == RecipeOrder::kLockTypeCoins))
        RecipeOrder::cancelPurchase();
    closeOnigiriDetailLayer();
    // A new recipe's card hands back to the lab, which ends the research.
    if (style_ == kStyleResearched) {
        if (ResearchCardTarget* lab = labOf(from.get())) lab->menuReceive(this);
    }
}

void OnigiriDetailLayer::cleanup()
{
    ModalLayer::cleanup();
    // Lets go of the opener; from_ must not be relied on after this point.
    from_.reset();
}
