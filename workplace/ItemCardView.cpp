/*
 * Draws the contents of an item card onto a node the caller supplies: window, number, name,
 * picture, popularity, price and description. build adds the window first and measures its box,
 * then places the parts relative to that box; the facts column in turn is placed from the picture
 * frame. A recipe not possessed shows question marks for its name, picture, popularity and price.
 * buttonPlace and sharePlace look the window up again, so they are meant to be called after build.
 */
#include "workplace/ItemCardView.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/OnigiriSprite.h"
#include "common/CommonFunction.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/StarSprite.h"
#include "save/TutorialStore.h"
#include "workplace/OnigiriDetailLayerTags.h"
#include "workplace/RecipeOrder.h"

using engine::Node;
using engine::Point;
using engine::Ptr;
using engine::Rect;
using engine::Size;
namespace Tags = OnigiriDetailLayerTags;

namespace {

constexpr engine::Color3 kTextColour{90, 40, 10};
constexpr float kNumberSize = 24;
constexpr float kNameSize = 28;
constexpr float kDescriptionSize = 15;
constexpr float kCaptionSize = 16;
constexpr float kPictureScale = 1.4f;
constexpr float kRankScale = 0.5f;
constexpr float kMargin = 12;
constexpr float kShareSize = 36;
// Distances from the window's top edge.
constexpr float kNameDrop = 62;
constexpr float kPictureDrop = 140;
constexpr float kDescriptionDrop = 240;
constexpr int kStarStyle = 3;
const char* const kUnknownName = CodeTexts::marked("？？？？？？？");
const char* const kUnknownPrice = CodeTexts::marked("？？？？？");

Rect windowBox(Node* card)
{
    // Without a window picture the card's whole area serves as the box, so the parts still get a
    // place.
    Node* window = card->getChildByTag(Tags::kWindow);
    return window ? window->boundingBox() : Rect(0, 0, card->contentSize().width, card->contentSize().height);
}

Ptr<engine::Label> label(const std::string& text, float size, engine::Color3 colour = kTextColour)
{
    Ptr<engine::Label> l = engine::Label::create(text, KitConstants::kTextFont, size);
    if (l) l->setColor(colour);
    return l;
}

void addAt(Node* card, const Ptr<Node>& node, Point at, int tag)
{
    // Accepts a null node, so callers can pass the result of a create call straight in; a missing
    // picture or label is left out.
    if (!node) return;
    node->setPosition(at);
    card->addChild(node, tag, tag);
}

void buildPicture(Node* card, const Rect& w, int no, bool possessed, int lockType, bool withRank)
{
    Ptr<engine::Sprite> frame = engine::Sprite::createWithFrameName("tmp_fy_3.png");
    // The picture and the rank badge are children of the frame, so neither is drawn without it.
    if (!frame) return;
    const Size f = frame->contentSize();
    addAt(card, frame, {w.minX() + kMargin + f.width / 2, w.maxY() - kPictureDrop}, Tags::kPictureFrame);
    Ptr<engine::Sprite> picture;
    // The question mark pictures use this enlarged scale as well; a card picture alone resets it
    // to 1.
    float scale = kPictureScale;
    if (possessed) {
        // The card's own picture is drawn at the card's size; the list's one is enlarged.
        picture = OnigiriSprite::createCardWithOnigiriID(no);
        if (picture)
            scale = 1;
        else
            picture = OnigiriSprite::createWithOnigiriID(no);
    } else {
        picture = engine::Sprite::createWithFrameName(
            lockType == RecipeOrder::kLockTypeResearch ? "tmp_question_o.png" : "tmp_question_dx.png");
    }
    if (picture) {
        picture->setScale(scale);
        picture->setPosition(f.width / 2, f.height / 2);
        frame->addChild(picture, Tags::kPicture, Tags::kPicture);
    }
    // The badge is for a recipe that is still to be researched, and the caller must ask for it.
    // The recipe's getRecipePer value picks the picture: 3 gives study_per_3.png.
    if (withRank && !possessed && lockType == RecipeOrder::kLockTypeResearch) {
        char name[32];
        std::snprintf(name, sizeof name, "study_per_%d.png", OnigiriData::sharedOnigiriData()->getRecipePer(no));
        if (Ptr<engine::Sprite> rank = engine::Sprite::createWithFrameName(name)) {
            rank->setScale(kRankScale);
            const Size r = rank->contentSize();
            // Puts the scaled badge 2 inside the frame's upper right corner. A badge of 40 by 40
            // is drawn 20 wide, so in a frame 100 wide its centre is at 100 - 10 - 2 = 88.
            rank->setPosition(f.width - r.width * kRankScale / 2 - 2, f.height - r.height * kRankScale / 2 - 2);
            frame->addChild(rank, Tags::kRankBadge, Tags::kRankBadge);
        }
    }
}

// Popularity and price, in the column right of the picture.
void buildFacts(Node* card, const Rect& w, int no, bool possessed)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    // Found by tag, so buildPicture has to run before this. Without a frame the column takes the
    // right half of the window.
    Node* frame = card->getChildByTag(Tags::kPictureFrame);
    const float left = frame ? frame->boundingBox().maxX() : w.midX();
    // The middle of the space between the frame and the window's right edge: 130 and 300 give 215.
    const float x = (left + w.maxX()) / 2;
    const float top = frame ? frame->boundingBox().maxY() : w.maxY() - kPictureDrop;

    // The popularity rows appear once the star function is on. The price rows have fixed offsets,
    // so they stay where they are without them.
    if (PrivateUserDefault::getFunctionStar() == 1) {
        addAt(card, label(CodeTexts::shown("人気 "), kCaptionSize), {x, top - 10}, Tags::kStarCaption);
        if (possessed) {
            addAt(card, StarSprite::create(kStarStyle, data->getOnigiriStar(no).asFloat()), {x, top - 34},
                  Tags::kStarSprite);
        } else {
            addAt(card, engine::Sprite::createWithFrameName("tmp_star_3_q.png"), {x, top - 34}, Tags::kStarQuestion);
        }
    }
    addAt(card, label(CodeTexts::shown("価格 "), kCaptionSize), {x, top - 62}, Tags::kPriceCaption);
    std::string price = CodeTexts::shown(kUnknownPrice);
    // The stored price may have a fraction and is rounded to the nearest whole amount.
    if (possessed)
        price =
            CodeTexts::money(std::llround(data->getOnigiriPrice(no).asFloat()), CodeTexts::Digits::kPlainInJapanese);
    addAt(card, label(price, kCaptionSize + 4), {x, top - 86}, Tags::kPrice);
}

}  // namespace

namespace ItemCardView {

void build(Node* card, int no, bool possessed, int lockType, bool withRank)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    const Size win = card->contentSize();
    Ptr<engine::Sprite> window = engine::Sprite::createWithFrameName("tmp_window_3.png");
    // The window stands in the middle of the space above the advertising band.
    addAt(card, window, {win.width / 2, (CommonFunction::getAdHeight() + win.height) / 2}, Tags::kWindow);
    // Measured after the window has been added; before that, windowBox would return the whole
    // card.
    const Rect w = windowBox(card);

    if (Ptr<engine::Sprite> plate = engine::Sprite::createWithFrameName("recipe_no_2.png")) {
        const Size p = plate->contentSize();
        char number[16];
        // Pads to three digits: 7 is written 007.
        std::snprintf(number, sizeof number, "%03d", no);
        if (Ptr<engine::Label> text = label(number, kNumberSize, {255, 255, 255})) {
            text->setPosition(p.width / 2, p.height / 2);
            plate->addChild(text, Tags::kNumber, Tags::kNumber);
        }
        // Leaves the left corner free for the share button: the plate starts 12 + 36 + 6 = 54 from
        // the window's edge, and its centre is 12 + 18 = 30 below the top, level with sharePlace.
        addAt(card, plate,
              {w.minX() + kMargin + kShareSize + kMargin / 2 + p.width / 2, w.maxY() - kMargin - kShareSize / 2},
              Tags::kNumberPlate);
    }
    addAt(card, label(possessed ? data->getOnigiriName(no).asString() : CodeTexts::shown(kUnknownName), kNameSize),
          {w.midX(), w.maxY() - kNameDrop}, Tags::kName);
    // The picture goes before the facts, which take their column from its frame.
    buildPicture(card, w, no, possessed, lockType, withRank);
    buildFacts(card, w, no, possessed);

    if (Ptr<engine::Sprite> frame = engine::Sprite::createWithFrameName("tmp_fy_6.png")) {
        const Size f = frame->contentSize();
        // Unlike the name and the price, the description is shown for recipes not possessed too.
        const std::string text = data->getOnigiriDescription(no).asString();
        // The text is given a box smaller than the frame, to keep it off the border: a frame 300
        // wide leaves 276 for the lines.
        if (Ptr<engine::Label> description = engine::Label::create(
                text, KitConstants::kTextFont, kDescriptionSize, Size{f.width - 2 * kMargin, f.height - kMargin},
                engine::TextAlignment::Left, engine::VerticalTextAlignment::Center)) {
            description->setColor(kTextColour);
            description->setPosition(f.width / 2, f.height / 2);
            frame->addChild(description, Tags::kDescription, Tags::kDescription);
        }
        addAt(card, frame, {w.midX(), w.maxY() - kDescriptionDrop}, Tags::kDescriptionFrame);
    }
}

Point buttonPlace(Node* card)
{
    const Rect w = windowBox(card);
    // The centre of the button row, 32 above the window's lower edge.
    return {w.midX(), w.minY() + kMargin + 20};
}

Point sharePlace(Node* card)
{
    const Rect w = windowBox(card);
    // The button's centre, 30 in from the window's left edge and 30 down from its top; a change to
    // kShareSize or kMargin moves the number plate along with it.
    return {w.minX() + kMargin + kShareSize / 2, w.maxY() - kMargin - kShareSize / 2};
}

}  // namespace ItemCardView
