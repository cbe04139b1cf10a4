/*
 * Lays out a row of the hiring list once and refills it each time the row is reused. The first
 * setRow call runs build, which adds the fixed children and measures the room left for text. After
 * that setRow looks the children up by tag, switches them between the open and the locked look,
 * and fills in picture and texts through setPicture and setLine. No child is held by pointer, so
 * one whose picture could not be made is simply skipped. Touches are decided outside the cell,
 * which offers only the hit test and the pressed look.
 */
#include "workplace/EmployeeCell.h"

#include <optional>

#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "workplace/StaffTable.h"
#include "workplace/StaffTexts.h"
#include "workplace/StoreEmployeeLayerTags.h"
#include "workplace/TextFit.h"

using namespace engine;
using namespace StoreEmployeeLayerTags;

namespace {

const char* const kRowBack = "tmp_maki_1.png";
const char* const kLockCover = "tmp_maki_key_1.png";
const char* const kFrame = "tmp_fy_1.png";
const char* const kQuestion = "tmp_question_hire.png";
const char* const kHireButton = "tmp_btn_hire.png";
const char* const kKey = "tmp_btn_key.png";
const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
constexpr float kFrameScale = 0.83f;
constexpr float kPictureScale = 0.69f;
constexpr float kLineSize = 14;
constexpr float kMargin = 6;
constexpr Color3 kText{70, 35, 10};
// On the dark cover of a locked row: light, so that it reads as well as an open row's text.
constexpr Color3 kLockedText{255, 244, 222};

}  // namespace

Ptr<EmployeeCell> EmployeeCell::create()
{
    return makeObject<EmployeeCell>();
}

bool EmployeeCell::init()
{
    return TableViewCell::init();
}

void EmployeeCell::build(Size size)
{
    // Set once, so that later setRow calls do not add the children again; the layout keeps the
    // size given to the first call.
    built_ = true;
    setContentSize(size);
    const float middle = size.height / 2;
    if (Ptr<Sprite> back = Sprite::createWithFrameName(kRowBack)) {
        const Size s = back->contentSize();
        // Each axis is stretched on its own to fill the row. A picture without a size keeps its
        // scale, since the division would have no usable result.
        if (s.width > 0 && s.height > 0) {
            back->setScaleX(size.width / s.width);
            back->setScaleY(size.height / s.height);
        }
        back->setPosition(size.width / 2, middle);
        // The tag also serves as the drawing order, here and below, so renumbering the tags can
        // change which child covers which.
        addChild(back, kTagRowBack, kTagRowBack);
    }
    if (Ptr<Sprite> cover = Sprite::createWithFrameName(kLockCover)) {
        const Size s = cover->contentSize();
        if (s.width > 0 && s.height > 0) {
            cover->setScaleX(size.width / s.width);
            cover->setScaleY(size.height / s.height);
        }
        cover->setPosition(size.width / 2, middle);
        addChild(cover, kTagLockCover, kTagLockCover);
    }
    float textLeft = kMargin;
    if (Ptr<Sprite> frame = Sprite::createWithFrameName(kFrame)) {
        frame->setScale(kFrameScale);
        // contentSize does not include the scale, so the drawn width is worked out here. A frame
        // 100 wide is drawn 83 wide, centred at 6 + 41.5 = 47.5, and the text starts at 6 + 83 + 6
        // = 95.
        const float w = frame->contentSize().width * kFrameScale;
        frame->setPosition(kMargin + w / 2, middle);
        addChild(frame, kTagFrame, kTagFrame);
        textLeft = kMargin + w + kMargin;
    }
    // The right end of the text column: the row's margin, or a margin short of the hire button
    // when there is one.
    float right = size.width - kMargin;
    // A picture button without a handler: the screen decides the tap, the button shows it pressed.
    if (Ptr<MenuItemImage> hire = MenuItemImage::create(kHireButton, "", "", nullptr)) {
        const float w = hire->contentSize().width;
        hire->setPosition(size.width - kMargin - w / 2, middle);
        addChild(hire, kTagHireButton, kTagHireButton);
        right = size.width - kMargin - w - kMargin;
    }
    if (Ptr<Sprite> key = Sprite::createWithFrameName(kKey)) {
        // The key takes the hire button's place, as setRow shows only one of the two at a time.
        if (Node* hire = getChildByTag(kTagHireButton))
            key->setPosition(hire->position());
        else
            key->setPosition(size.width - kMargin - key->contentSize().width / 2, middle);
        addChild(key, kTagKey, kTagKey);
    }
    const float lineGap = size.height / 4;
    // From top to bottom, a quarter of the height apart: in a row 80 high the lines sit at 60, 40
    // and 20.
    const int tags[] = {kTagWage, kTagMinutes, kTagSpeed};
    for (int i = 0; i < 3; ++i) {
        Ptr<Label> line = Label::create("", kFont, kLineSize);
        line->setColor(kText);
        // Anchored at the left edge, so that texts of different widths, or shrunk ones, all begin
        // at textLeft.
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(textLeft, middle + lineGap * (1 - i));
        addChild(line, tags[i], tags[i]);
    }
    textWidth_ = right - textLeft;
}

void EmployeeCell::setRow(Workplace place, int row, bool available, Size size)
{
    if (!built_) build(size);
    const int level = row + 1;
    const std::optional<StaffRow> staff = StaffTable::row(place, level);
    // A row the table lacks is shown locked, with nothing to hire.
    const bool open = available && staff.has_value();
    if (Node* cover = getChildByTag(kTagLockCover)) cover->setVisible(!open);
    if (Node* hire = getChildByTag(kTagHireButton)) hire->setVisible(open);
    // A reused cell may still carry the pressed look from the row it showed before.
    setHirePressed(false);
    if (Node* key = getChildByTag(kTagKey)) key->setVisible(!open);
    setPicture(place, level, open);
    // A locked row still tells coins from money in its hidden wage; a row the table lacks counts
    // as money.
    const bool coins = staff && staff->paidWithCoins();
    for (int tag : {kTagWage, kTagMinutes, kTagSpeed})
        if (Node* line = getChildByTag(tag)) line->setColor(open ? kText : kLockedText);
    // Reading *staff is valid in these three lines because open is true only when the table has
    // the row.
    setLine(kTagWage, open ? StaffTexts::listWage(*staff) : StaffTexts::hiddenWage(coins));
    setLine(kTagMinutes, open ? StaffTexts::minutes(*staff) : StaffTexts::hiddenMinutes());
    setLine(kTagSpeed, open ? StaffTexts::speed(place, *staff) : StaffTexts::hiddenSpeed(place));
}

void EmployeeCell::setPicture(Workplace place, int level, bool available)
{
    // The old picture goes first, with its running animation; otherwise a reused row would gather
    // several pictures under the same tag.
    removeChildByTag(kTagPicture);
    Node* frame = getChildByTag(kTagFrame);
    const Point at = frame ? frame->position() : Point{kMargin, contentSize().height / 2};
    Ptr<Sprite> picture = Sprite::createWithFrameName(available ? StaffTexts::picture(place, level, 1) : kQuestion);
    if (!picture) return;
    picture->setScale(kPictureScale);
    picture->setPosition(at);
    if (available) {
        const std::vector<std::string> frames{StaffTexts::picture(place, level, 1),
                                              StaffTexts::picture(place, level, 2)};
        picture->runAction(RepeatForever::create(CommonFunction::createFrameAnimate(frames, kFrameSeconds)));
    }
    addChild(picture, kTagPicture, kTagPicture);
}

void EmployeeCell::setLine(int tag, const std::string& text)
{
    auto* line = dynamic_cast<Label*>(getChildByTag(tag));
    if (!line) return;
    // An earlier, longer text may have left the label shrunk. Without going back to full size
    // first, a short text would stay small.
    line->setScale(1);
    if (line->getString() != text) line->setString(text);
    fitLabelWidth(line, textWidth_);
}

void EmployeeCell::setHirePressed(bool pressed)
{
    auto* hire = dynamic_cast<MenuItem*>(getChildByTag(kTagHireButton));
    // Acts only on a change, so repeated calls during one touch do not select the button again.
    if (!hire || hire->isSelected() == pressed) return;
    if (pressed)
        hire->selected();
    else
        hire->unselected();
}

bool EmployeeCell::isOnHireButton(Point world) const
{
    Node* hire = getChildByTag(kTagHireButton);
    // The visibility test matters: on a locked row the button is hidden but still has its place
    // and size.
    return hire && hire->isVisible() && hire->worldBoundingBox().contains(world);
}
