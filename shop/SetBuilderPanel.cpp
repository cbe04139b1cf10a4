/*
 * Lays the panel frame directly under the stand and fills its left part with a rating box above a
 * price box. build() finds the stand by its tag, so the stand has to be on the screen first. The
 * boxes become tagged children of the screen, and the setters find their contents again through
 * those tags instead of keeping pointers. Without the frame picture no box is made, and setPrice()
 * and setStar() then change nothing.
 */
#include "shop/SetBuilderPanel.h"

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/StarSprite.h"
#include "save/TutorialStore.h"
#include "shop/StoreSetOnigiriLayerTags.h"

using namespace engine;
namespace Tags = StoreSetOnigiriLayerTags;

namespace {
const char* const kFrame = "shop_frame_1.png";
const char* const kQuestionStar = "tmp_star_2_q.png";
constexpr float kMargin = 4;
constexpr float kBoxFontSize = 14;
}  // namespace

void SetBuilderPanel::build(Size win)
{
    // Right under the stand, so the wall behind does not show between them.
    Node* stand = screen_.getChildByTag(Tags::kTagStand);
    // With no stand on the screen the panel hangs from mid-height instead.
    float top = stand ? stand->boundingBox().minY() : win.height / 2;
    Ptr<Sprite> frame = Sprite::createWithFrameName(kFrame);
    if (!frame) return;
    Size f = frame->contentSize();
    float width = win.width - 2 * kMargin;
    // Stretched sideways alone; the height stays the picture's own. In a window 320 wide the frame
    // becomes 312, so a picture 104 wide gets a scale of 3. A width of zero keeps scale 1 rather
    // than dividing by it.
    frame->setScaleX(f.width > 0 ? width / f.width : 1);
    frame->setPosition(win.width / 2, top - f.height / 2);
    screen_.addChild(frame, Tags::kTagFrame, Tags::kTagFrame);
    // Read after scaling and placing, since the boxes are laid out from the frame's final edges.
    Rect frameBox = frame->boundingBox();
    Rect box(frameBox.minX(), frameBox.minY(), win.width * kBoxWidthShare, frameBox.size.height);

    // The rating box: stars, their caption and the question-mark stars, in the upper half.
    Ptr<Node> starBox = Node::create();
    starBox->setPosition(box.minX(), box.midY() + box.size.height / 4);
    if (Ptr<Label> caption = Label::create(CodeTexts::shown("人気"), KitConstants::kTextFont, kBoxFontSize)) {
        caption->setColor(Color3{90, 40, 10});
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(12, 0);
        starBox->addChild(caption, Tags::kTagStarCaption, Tags::kTagStarCaption);
    }
    if (Ptr<StarSprite> stars = StarSprite::create(2, 3)) {
        stars->setAnchorPoint({1, 0.5f});
        stars->setPosition(box.size.width - 12, 0);
        starBox->addChild(stars, Tags::kTagStarSprite, Tags::kTagStarSprite);
    }
    // Takes the same spot as the stars; setStar() shows one of the two and hides the other.
    if (Ptr<Sprite> question = Sprite::createWithFrameName(kQuestionStar)) {
        question->setAnchorPoint({1, 0.5f});
        question->setPosition(box.size.width - 12, 0);
        starBox->addChild(question, Tags::kTagStarQuestion, Tags::kTagStarQuestion);
    }
    starBox->setVisible(PrivateUserDefault::getFunctionStar() == PrivateUserDefault::kUnlocked);
    screen_.addChild(starBox, Tags::kTagStarBox, Tags::kTagStarBox);

    // The price box, in the lower half.
    Ptr<Node> priceBox = Node::create();
    priceBox->setPosition(box.minX(), box.midY() - box.size.height / 4);
    if (Ptr<Label> caption = Label::create(CodeTexts::shown("値段"), KitConstants::kTextFont, kBoxFontSize)) {
        caption->setColor(Color3{90, 40, 10});
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(12, 0);
        priceBox->addChild(caption, Tags::kTagPriceCaption, Tags::kTagPriceCaption);
    }
    // The fixed width with right alignment keeps the text's right end 12 points from the box's
    // edge as the price grows.
    if (Ptr<Label> price = Label::create(CodeTexts::money(0), KitConstants::kTextFont, kBoxFontSize,
                                         Size{box.size.width / 2, 0}, TextAlignment::Right)) {
        price->setColor(Color3{90, 40, 10});
        price->setAnchorPoint({1, 0.5f});
        price->setPosition(box.size.width - 12, 0);
        priceBox->addChild(price, Tags::kTagPriceLabel, Tags::kTagPriceLabel);
    }
    screen_.addChild(priceBox, Tags::kTagPriceBox, Tags::kTagPriceBox);
}

Label* SetBuilderPanel::priceLabel() const
{
    Node* box = screen_.getChildByTag(Tags::kTagPriceBox);
    return box ? dynamic_cast<Label*>(box->getChildByTag(Tags::kTagPriceLabel)) : nullptr;
}

StarSprite* SetBuilderPanel::starSprite() const
{
    Node* box = screen_.getChildByTag(Tags::kTagStarBox);
    return box ? dynamic_cast<StarSprite*>(box->getChildByTag(Tags::kTagStarSprite)) : nullptr;
}

Node* SetBuilderPanel::starQuestion() const
{
    Node* box = screen_.getChildByTag(Tags::kTagStarBox);
    return box ? box->getChildByTag(Tags::kTagStarQuestion) : nullptr;
}

void SetBuilderPanel::setPrice(int price)
{
    if (Label* label = priceLabel()) label->setString(CodeTexts::money(price));
}

// A count of 3 hides the question stars and fills the row to three times kPercentPerStar; zero or
// less hides the row and leaves its percentage as it was. Each part is checked alone because
// either picture may not have been created.
void SetBuilderPanel::setStar(int stars)
{
    StarSprite* sprite = starSprite();
    Node* question = starQuestion();
    if (sprite) {
        sprite->setVisible(stars > 0);
        if (stars > 0) sprite->setPercentage(stars * StarSprite::kPercentPerStar);
    }
    if (question) question->setVisible(stars <= 0);
}
