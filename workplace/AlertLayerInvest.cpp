/*
 * Builds the investment dialog for one department of the shop or the lab. create refuses an
 * unknown mode or department and a second confirmation window, then init opens the window, stacks
 * the texts from the top down and adds the buttons and the tutorial's part. The presence of a
 * cancel handler decides between the question with two buttons and the notice that the funds are
 * short.
 */
#include "workplace/AlertLayerInvest.h"

#include "catalogue/CodeTexts.h"
#include "catalogue/Language.h"
#include "common/GameConstants.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "workplace/AlertLayerInvestTags.h"
#include "workplace/InvestPreview.h"

using namespace engine;
using namespace AlertLayerInvestTags;

namespace {

const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
constexpr Color4 kWhiteVeil{255, 255, 255, 200};
constexpr Color3 kText{70, 35, 10};
constexpr Color3 kHighlight{220, 60, 0};
constexpr Color3 kPriceColour{200, 0, 0};
constexpr float kTextSize = 18;
constexpr float kCaptionSize = 14;
constexpr float kGap = 4;
// The heading stands in the window's upper third, this far under its top edge (near enough
// to it for the next level's line and the price to stay clear of the buttons).
constexpr float kHeadingDrop = 16;
constexpr float kWrapShare = 0.9f;

// Indexed by department number without a check, like the lab's list below, so both need one entry
// per department, in the order of the department names.
const char* const kShopEffects[] = {
    CodeTexts::marked("１度に沢山ゆげみが売れます。"), CodeTexts::marked("販売時間を短くできます。"),
    CodeTexts::marked("雇える店員の種類が増えます。"), CodeTexts::marked("「オススメセット」の種類が\n増えます。")};
const char* const kLabEffects[] = {CodeTexts::marked("伝統的なレシピの開発成功率が\nあがります。"),
                                   CodeTexts::marked("可愛いレシピの開発成功率が\nあがります。"),
                                   CodeTexts::marked("珍しいレシピの開発成功率が\nあがります。"),
                                   CodeTexts::marked("美味しいレシピの開発成功率が\nあがります。")};

const char* departmentName(Workplace place, int department)
{
    return place == Workplace::kShop ? GameConstants::kShopDepartments[department]
                                     : GameConstants::kLabDepartments[department];
}

}  // namespace

std::string AlertLayerInvest::headingTemplate(Workplace place, int department)
{
    // The heading writes the name itself, and the name in colour goes over it from the same
    // point, so the rest of the line follows the name whatever its length.
    const std::string name = CodeTexts::shown(departmentName(place, department));
    return CodeTexts::format("【%s】に投資すると", name.c_str());
}

std::string AlertLayerInvest::headingName(Workplace place, int department)
{
    // The closing bracket is left out on purpose of colour: only the opening bracket and the name
    // are painted over the heading, and the bracket after them keeps the text colour.
    return CodeTexts::format("【%s", CodeTexts::shown(departmentName(place, department)).c_str());
}

Ptr<AlertLayerInvest> AlertLayerInvest::create(int mode, int department, int price, Node* target, const std::string&,
                                               AlertHandler ok, const std::string&, AlertHandler cancel)
{
    Workplace place;
    // This range check protects the lookups further on, where the department indexes the name and
    // effect arrays directly.
    if (!workplaceOfType(mode, place) || department < 0 || department >= GameConstants::kDepartmentCount)
        return nullptr;
    Node* host = mainGameSceneNode();
    if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) return nullptr;
    Ptr<AlertLayerInvest> layer =
        makeObject<AlertLayerInvest>(place, department, price, target, std::move(ok), std::move(cancel));
    if (layer) host->addChild(layer, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
    return layer;
}

Ptr<AlertLayerInvest> AlertLayerInvest::create(int mode, int department, int price, Node* target,
                                               const std::string& okLabel, AlertHandler ok)
{
    // Passing no cancel handler gives the one-button form.
    return create(mode, department, price, target, okLabel, std::move(ok), "", nullptr);
}

bool AlertLayerInvest::init(Workplace place, int department, int price, Node* target, AlertHandler ok,
                            AlertHandler cancel)
{
    // Read before cancel is moved into initWindow; afterwards the handler could no longer be
    // tested.
    twoButtons_ = static_cast<bool>(cancel);
    place_ = place;
    department_ = department;
    if (!initWindow(kWhiteVeil, target, KitConstants::kWindowStyle, std::move(ok), std::move(cancel),
                    {kTagYes, kTagNo, kTagMenu}))
        return false;
    buildTexts(place, department, price);
    buildButtons();
    createTutorial();
    return true;
}

void AlertLayerInvest::buildTexts(Workplace place, int department, int price)
{
    const Rect w = window()->boundingBox();
    const float wrap = w.size.width * kWrapShare;
    float y = w.maxY() - kHeadingDrop;
    // Stacks centred labels downwards. Each hangs by its top edge at y, and y then drops to the
    // label's lower edge less the gap: a label 20 high placed at 400 leaves y at 376. A label that
    // cannot be made returns null and leaves y alone, so the next one takes its place. The plain
    // pointer stays usable because the label has been added to the layer.
    auto add = [this, &y, &w](int tag, const std::string& text, float size, Color3 colour, float wrapWidth) {
        Ptr<Label> label = Label::create(text, kFont, size, Size{wrapWidth, 0}, TextAlignment::Center);
        if (!label) return static_cast<Label*>(nullptr);
        label->setColor(colour);
        label->setAnchorPoint({0.5f, 1});
        label->setPosition(w.midX(), y);
        addChild(label, tag, tag);
        y = label->boundingBox().minY() - kGap;
        return label.get();
    };

    // The heading: the template with room for the name, and the name over that room in colour.
    const float headingTop = y;
    // add moves y, which is why the heading's top was kept beforehand for the coloured name.
    if (Label* heading = add(kTagHeading, headingTemplate(place, department), kTextSize, kText, 0)) {
        Ptr<Label> name = Label::create(headingName(place, department), kFont, kTextSize);
        if (name) {
            name->setColor(kHighlight);
            name->setAnchorPoint({0, 1});
            // Same font, size, left edge and top as the heading, so the coloured characters cover
            // the ones beneath. A change to one label's font or position has to be made to the
            // other.
            name->setPosition(heading->boundingBox().minX(), headingTop);
            addChild(name, kTagHeadingName, kTagHeadingName);
        }
    }
    const char* effect = place == Workplace::kShop ? kShopEffects[department] : kLabEffects[department];
    add(kTagEffect, CodeTexts::shown(effect), kTextSize, kText, wrap);
    const std::string change = InvestPreview::nextLevel(place, department);
    // With no text for the next level the line is dropped, and the labels after it move up.
    if (!change.empty()) add(kTagChange, change, kCaptionSize, kHighlight, wrap);
    add(kTagQuestion, twoButtons_ ? CodeTexts::shown("投資しますか？") : CodeTexts::shown("資金が不足しています。"),
        kTextSize, kText, wrap);
    // The caption and the price share a line, so the next level's change fits above them.
    Label* caption = add(kTagPriceCaption, CodeTexts::shown("一回投資価格"), kCaptionSize, kText, 0);
    Label* amount = add(kTagPrice, CodeTexts::money(price), kTextSize, kPriceColour, 0);
    if (caption && amount) {
        // add has put the price under the caption; from here both are placed side by side and
        // centred as a pair. With a caption 80 wide, a price 60 wide and the window's middle at
        // 160, the pair is 148 wide and runs from 86 to 234, with 8 between the two.
        const float width = caption->boundingBox().size.width + kGap * 2 + amount->boundingBox().size.width;
        // The row is the caption's top edge, and it has to be read before the caption is moved.
        const float left = w.midX() - width / 2, row = caption->position().y;
        caption->setAnchorPoint({0, 1});
        // Lowers the smaller caption by half the difference in height, so the two are level at
        // their middles: heights of 24 and 18 lower it by 3.
        caption->setPosition(left, row - (amount->boundingBox().size.height - caption->boundingBox().size.height) / 2);
        // Anchored at its right edge, the price ends exactly where the pair ends.
        amount->setAnchorPoint({1, 1});
        amount->setPosition(left + width, row);
    }
}

Node* AlertLayerInvest::yesButton() const
{
    // The button is a child of the menu, not of the layer, so it takes two lookups. The result is
    // null when either is missing, and callers have to test it.
    Node* menu = getChildByTag(kTagMenu);
    return menu ? menu->getChildByTag(kTagYes) : nullptr;
}
