/*
 * Lays out the investment chart as children of the screen node and finds them again by tag, so no
 * child pointers are held between calls. build comes first: it stores the workplace and the scale
 * and places the chart sprite, from which the buttons and gauges then take their positions.
 * refresh turns the offers of InvestRules into button, key and badge states. setGauges and tip
 * turn levels into lengths with that same scale, so a point from tip meets the end of the matching
 * gauge. These later calls pass over a child they cannot find.
 */
#include "workplace/InvestChart.h"

#include <algorithm>
#include <string>

#include "catalogue/CodeTexts.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "workplace/InvestRules.h"
#include "workplace/StoreInvestLayerTags.h"

using namespace engine;
using namespace StoreInvestLayerTags;

namespace {

const char* const kKeyPicture = "tmp_btn_key_3.png";
const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
constexpr int kDepartments = InvestChart::kDepartments;
constexpr float kNameSize = 16;
// The name keeps this far inside its button's picture.
constexpr float kNameInset = 3;
constexpr float kLevelSize = 16;
constexpr float kBadgeOverlap = 6;
constexpr Color3 kDarkBrown{70, 35, 10};
constexpr uint8_t kGaugeOpacity = 150;

// The buttons' anchor points on a 440 × 440 square laid over the chart, and the point of each
// button that sits there: up-right, right, down-left and left of the centre.
constexpr float kChartSquare = 440;
constexpr Point kButtonPoints[kDepartments] = {{287, 400}, {402, 156}, {159, 38}, {39, 284}};
constexpr Point kButtonAnchors[kDepartments] = {{0, 0.5f}, {0.5f, 1}, {1, 0.5f}, {0.5f, 0}};
// The direction of each department from the chart's centre: up, right, down, left.
constexpr Point kDirections[kDepartments] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// The workplace's numeric value indexes kAreas, so the order of the enum and of that table must
// agree.
std::string areaPicture(Workplace place, const char* suffix)
{
    return std::string(GameConstants::kAreas[static_cast<int>(place)]) + suffix;
}

const char* departmentName(Workplace place, int department)
{
    return place == Workplace::kShop ? GameConstants::kShopDepartments[department]
                                     : GameConstants::kLabDepartments[department];
}

// Gauge k spans the quarter between department k - 1 (its width) and department k (its height).
int horizontalDepartment(int gauge)
{
    // Adding kDepartments - 1 steps back one department without a negative operand: gauge 0 gives
    // (0 + 3) % 4 = 3, gauge 1 gives 0.
    return (gauge + kDepartments - 1) % kDepartments;
}

}  // namespace

void InvestChart::build(Workplace place, float top, float bottom, MenuItem::Callback tapped)
{
    place_ = place;
    Ptr<Sprite> chart = Sprite::createWithFrameName(areaPicture(place_, "_graph_back.png"));
    // Nothing else is built without the chart picture, because buildButtons and buildGauges use
    // the chart they look up without checking it.
    if (!chart) return;
    const Size s = chart->contentSize();
    const float room = std::max(0.0f, top - bottom);
    // The chart is shrunk to fit but never enlarged: 500 high in a room of 400 gives 0.8, while
    // 300 high keeps 1.
    scale_ = s.height > room && s.height > 0 ? room / s.height : 1.0f;
    chart->setScale(scale_);
    chart->setPosition(screen_.contentSize().width / 2, (top + bottom) / 2);
    screen_.addChild(chart, kTagChart, kTagChart);
    buildButtons(std::move(tapped));
    buildGauges();
}

void InvestChart::buildButtons(MenuItem::Callback tapped)
{
    const Rect box = screen_.getChildByTag(kTagChart)->boundingBox();
    Ptr<Menu> menu = Menu::create();
    // With the menu at the origin, button positions are screen coordinates. The badges below
    // depend on this: they are children of the screen but are placed from the button's box.
    menu->setPosition(0, 0);
    screen_.addChild(menu, kTagDepartmentMenu, kTagDepartmentMenu);
    for (int d = 0; d < kDepartments; ++d) {
        Ptr<MenuItemImage> button = MenuItemImage::create(areaPicture(place_, "_graph_btn.png"), "", "", tapped);
        // A button that cannot be created takes its name, key and badge with it; the other
        // departments are still built.
        if (!button) continue;
        button->setAnchorPoint(kButtonAnchors[d]);
        // Rescales the point from the 440 square to the chart's real box: on a box of 220 by 220,
        // department 0 lands 143.5 right of and 200 above its lower left corner.
        button->setPosition(box.minX() + kButtonPoints[d].x / kChartSquare * box.size.width,
                            box.minY() + kButtonPoints[d].y / kChartSquare * box.size.height);
        // The department number is the button's tag, by which refresh finds it.
        menu->addChild(button, d, d);
        const Size b = button->contentSize();
        // The name is drawn inside the button: a long one takes two lines, or a smaller size.
        const Size room{b.width - 2 * kNameInset, b.height - kNameInset};
        if (Ptr<Label> name = Label::create(CodeTexts::shown(departmentName(place_, d)), kFont, kNameSize, room,
                                            TextAlignment::Center, VerticalTextAlignment::Center)) {
            name->setPosition(b.width / 2, b.height / 2);
            button->addChild(name, kTagName, kTagName);
        }
        // The badge overlaps the button's end away from the chart's middle; the key of a closed
        // department sits on the other end, clear of the name.
        const bool outerRight = d == 0 || d == 1;
        // Lab departments are always unlocked, so they get no key, and refresh accepts its
        // absence.
        if (place_ == Workplace::kShop) {
            if (Ptr<Sprite> key = Sprite::createWithFrameName(kKeyPicture)) {
                key->setPosition(outerRight ? 0 : b.width, b.height / 2);
                button->addChild(key, kTagKey, kTagKey);
            }
        }
        if (Ptr<Sprite> badge = Sprite::createWithFrameName(areaPicture(place_, "_graph_lv.png"))) {
            const Rect r = button->boundingBox();
            const Size g = badge->contentSize();
            // Distance from the button's edge to the badge's centre: a badge 40 wide gives 20 - 6
            // = 14, which leaves 6 of it over the button.
            const float reach = g.width / 2 - kBadgeOverlap;
            badge->setPosition(outerRight ? r.maxX() + reach : r.minX() - reach, r.midY());
            // The label starts empty; the number appears with the first refresh.
            if (Ptr<Label> level = Label::create("", kFont, kLevelSize)) {
                level->setColor(kDarkBrown);
                level->setPosition(g.width / 2, g.height / 2);
                badge->addChild(level, kTagLevel, kTagLevel);
            }
            screen_.addChild(badge, kTagBadge + d, kTagBadge + d);
        }
    }
}

void InvestChart::buildGauges()
{
    const Point centre = screen_.getChildByTag(kTagChart)->position();
    for (int k = 0; k < kDepartments; ++k) {
        Ptr<Sprite> gauge = Sprite::createWithFrameName(areaPicture(place_, "_graph_gauge.png"));
        if (!gauge) return;
        // The lower right corner is pinned to the chart's centre, so the unturned picture covers
        // the upper left quarter, between left (3) and up (0). Each further quarter turn moves it
        // on by one department.
        gauge->setAnchorPoint({1, 0});
        gauge->setPosition(centre);
        gauge->setRotation(90.0f * k);
        gauge->setOpacity(kGaugeOpacity);
        // A new gauge still has its full picture size, without the chart's scale, until setGauges
        // is called.
        screen_.addChild(gauge, kTagGauge + k, kTagGauge + k);
    }
}

void InvestChart::refresh(const Levels& levels)
{
    Node* menu = screen_.getChildByTag(kTagDepartmentMenu);
    for (int d = 0; d < kDepartments; ++d) {
        // A full department or one the player cannot afford stays enabled, so its tap still
        // reaches the callback.
        const InvestRules::Offer offer = InvestRules::offer(place_, d);
        if (auto* button = menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(d)) : nullptr) {
            // A level without a price offers nothing; a closed key shows over its button.
            button->setEnabled(offer != InvestRules::Offer::kLocked && offer != InvestRules::Offer::kNoPrice);
            if (Node* key = button->getChildByTag(kTagKey)) key->setVisible(offer == InvestRules::Offer::kLocked);
        }
        // The badge shows the levels passed in, whereas the offer above reads the stored ones; the
        // caller has to pass matching levels for the two to agree.
        Node* badge = screen_.getChildByTag(kTagBadge + d);
        if (auto* label = badge ? dynamic_cast<Label*>(badge->getChildByTag(kTagLevel)) : nullptr)
            label->setString(std::to_string(levels[d]));
    }
}

void InvestChart::setGauges(const Levels& levels, float seconds)
{
    for (int k = 0; k < kDepartments; ++k) {
        Node* gauge = screen_.getChildByTag(kTagGauge + k);
        if (!gauge) continue;
        // Multiplying by the float scale first keeps the division from being an integer one: scale
        // 0.8 at level 5 gives 0.4, where 5 / 10 alone would give 0.
        const float sx = scale_ * levels[horizontalDepartment(k)] / InvestRules::kMaxLevel;
        const float sy = scale_ * levels[k] / InvestRules::kMaxLevel;
        if (seconds > 0) {
            gauge->runAction(ScaleTo::create(seconds, sx, sy));
        } else {
            gauge->setScaleX(sx);
            gauge->setScaleY(sy);
        }
    }
}

// The department indexes kDirections unchecked, so it must be 0..3.
Point InvestChart::tip(int department, int level) const
{
    Node* chart = screen_.getChildByTag(kTagChart);
    const Size win = screen_.contentSize();
    const Point centre = chart ? chart->position() : Point{win.width / 2, win.height / 2};
    Node* gauge = screen_.getChildByTag(kTagGauge + department);
    // The full length comes from the gauge's unscaled picture, so the result does not change while
    // a gauge is growing: a picture 200 high at scale 0.8 and level 5 reaches 80 from the centre.
    // Without a gauge, half the chart's height stands in.
    const float full =
        gauge ? gauge->contentSize().height * scale_ : (chart ? chart->boundingBox().size.height / 2 : 0);
    const float reach = full * level / InvestRules::kMaxLevel;
    return {centre.x + kDirections[department].x * reach, centre.y + kDirections[department].y * reach};
}
