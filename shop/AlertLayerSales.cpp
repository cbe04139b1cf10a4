/*
 * Builds the window that asks the player to confirm a sale of the current work set. The create
 * function attaches one such window to the main game scene, and init fills it from top to bottom:
 * the board with the set's items, the question, then the lines for rating, price, count and
 * takings. The figures come from the save store and SetPricing at the moment of building, so a
 * window already open does not follow later changes. Each part is placed relative to the one
 * before, which fixes the order of the build steps.
 */
#include "shop/AlertLayerSales.h"

#include "catalogue/CodeTexts.h"
#include "catalogue/OnigiriSprite.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "kit/StarSprite.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/SetStand.h"
#include "workplace/SetPricing.h"

using namespace engine;

namespace {
const char* const kQuestion = CodeTexts::marked("このセットで\n販売しますか？");
const char* const kBoard = "tmp_fy_5.png";
const char* const kSteam = "particle_sozai_yuge.plist";
const char* const kSparkle = "particle_sozai_kira.plist";
constexpr Color4 kVeil{0, 0, 0, 100};
constexpr Color3 kDarkRed{140, 20, 20};
constexpr Color3 kRed{220, 0, 0};
constexpr Color3 kBrown{70, 35, 10};
constexpr float kQuestionSize = 16;
constexpr float kLineSize = 14;
constexpr float kQuestionWidthShare = 0.766f;
constexpr float kItemScale = 0.75f;
constexpr float kLineGap = 20;
// Captions start and values end this far inside the window's sides.
constexpr float kLineInset = 30;
constexpr int kStarStyle = 2;
}  // namespace

Ptr<AlertLayerSales> AlertLayerSales::create(const std::string&, Node* target, int style, const std::string&,
                                             AlertHandler okHandler, const std::string&, AlertHandler cancelHandler)
{
    Node* host = mainGameSceneNode();
    // The window is added under this same tag, so a second request while one is open finds it and
    // gets null. Callers must expect that result.
    if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) return nullptr;
    Ptr<AlertLayerSales> layer =
        makeObject<AlertLayerSales>(target, style, std::move(okHandler), std::move(cancelHandler));
    if (!layer) return nullptr;
    host->addChild(layer, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
    // Comes last because the tutorial pointer looks up the yes button, which exists only after the
    // window is built.
    layer->pointForTutorial();
    return layer;
}

Ptr<AlertLayerSales> AlertLayerSales::create(const std::string& message, Node* target, int style,
                                             const std::string& okText, AlertHandler okHandler)
{
    // With a null cancel handler the window offers yes alone.
    return create(message, target, style, okText, std::move(okHandler), "", nullptr);
}

bool AlertLayerSales::init(Node* target, int style, AlertHandler okHandler, AlertHandler cancelHandler)
{
    // The base window has to exist first, since the build steps measure themselves against
    // window().
    if (!initWindow(kVeil, target, style, std::move(okHandler), std::move(cancelHandler),
                    ButtonTags{kTagYes, kTagNo, kTagMenu}))
        return false;
    // The board comes before the lines because buildLines finds the question by its tag and starts
    // below it.
    buildBoard();
    buildLines();
    buildButtons();
    return true;
}

void AlertLayerSales::buildBoard()
{
    Sprite* frame = window();
    Rect w = frame->boundingBox();

    // The board straddles the window's top edge; the question stands under it.
    Ptr<Sprite> board = Sprite::createWithFrameName(kBoard);
    // Used when the board picture is missing: the question then sits one line gap under the
    // window's top edge.
    float questionTop = w.maxY() - kLineGap;
    if (board) {
        Size b = board->contentSize();
        board->setPosition(w.midX(), w.maxY());
        addChild(board, kTagBoard, kTagBoard);
        // Half of the board hangs below the window's top edge, and 4 more units keep the question
        // clear of it. A board 100 high puts the question 54 below the edge.
        questionTop = w.maxY() - b.height / 2 - 4;
        for (int i = 1; i <= GameConstants::kSetSize; ++i) {
            Ptr<OnigiriSprite> item = OnigiriSprite::createWithOnigiriID(PrivateUserDefault::getStoreWorkOnigiriNo(i));
            // A missing picture leaves its slot empty; the other items keep their places because
            // the position depends on i alone.
            if (!item) continue;
            item->setScale(kItemScale);
            // Anchored at the foot, so items of different heights stand on one line.
            item->setAnchorPoint({0.5f, 0});
            // Splits the window's width into one more part than there are items. A set of 3 would
            // stand at 1/4, 2/4 and 3/4 of it.
            Point at{w.size.width / (GameConstants::kSetSize + 1) * i, b.height / 4};
            item->setPosition(at);
            item->runAction(SetStand::stayAnimation());
            board->addChild(item, kTagItem, kTagItem);
            // Half the scaled height above the foot is the item's middle: a picture 80 high at
            // scale 0.75 gives 80 * 0.75 / 2 = 30.
            Point centre{at.x, at.y + item->contentSize().height * kItemScale / 2};
            for (const char* effect : {kSteam, kSparkle}) {
                if (Ptr<ParticleSystem> particles = ParticleSystem::create(effect)) {
                    particles->setAutoRemoveOnFinish(true);
                    particles->setPosition(centre);
                    board->addChild(particles, kTagItem + 1);
                }
            }
        }
    }
    // A height of 0 leaves the label free to grow with its text, and buildLines later measures the
    // result.
    Ptr<Label> question = Label::create(CodeTexts::shown(kQuestion), KitConstants::kTextFont, kQuestionSize,
                                        Size{w.size.width * kQuestionWidthShare, 0}, TextAlignment::Center);
    if (question) {
        question->setColor(kDarkRed);
        question->setAnchorPoint({0.5f, 1});
        question->setPosition(w.midX(), questionTop);
        addChild(question, kTagQuestion, kTagQuestion);
    }
}

// Groups a caption and its value under one node placed at the window's left edge, so the whole
// line can be hidden or found by its tag. A null value still leaves the caption in place.
Node* AlertLayerSales::addLine(int tag, const std::string& caption, const Ptr<Node>& value, float y)
{
    Rect w = window()->boundingBox();
    Ptr<Node> line = Node::create();
    line->setPosition(w.minX(), y);
    if (Ptr<Label> text = Label::create(caption, KitConstants::kTextFont, kLineSize)) {
        text->setColor(kBrown);
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(kLineInset, 0);
        line->addChild(text, kTagCaption, kTagCaption);
    }
    if (value) {
        // Anchored on the right so that figures of any length end at the same inset. In a window
        // 300 wide captions start at 30 and values end at 270.
        value->setAnchorPoint({1, 0.5f});
        value->setPosition(w.size.width - kLineInset, 0);
        line->addChild(value, kTagValue, kTagValue);
    }
    addChild(line, tag, tag);
    return line.get();
}

// Stacks four lines downwards, one line gap apart. Below a question whose lower edge is at 200
// they stand at 190, 170, 150 and 130.
void AlertLayerSales::buildLines()
{
    Node* question = getChildByTag(kTagQuestion);
    Rect w = window()->boundingBox();
    // Without a question label the lines start one gap above the window's middle.
    float y = question ? question->boundingBox().minY() - kLineGap / 2 : w.midY() + kLineGap;

    int price = PrivateUserDefault::getStoreWorkOnigiriPrice();
    int rating = PrivateUserDefault::getStoreWorkOnigiriPopularity();

    Ptr<Node> stars = StarSprite::create(kStarStyle, static_cast<float>(rating));
    Node* starLine = addLine(kTagStarLine, CodeTexts::shown("人気"), stars, y);
    // The rating still travels with the set while its display is locked.
    starLine->setVisible(PrivateUserDefault::getFunctionStar() == PrivateUserDefault::kUnlocked);
    // The step down is taken even when the star line is hidden, so the lines below keep their
    // places.
    y -= kLineGap;

    // The price, the sets a sale sells and their product, the takings, in that order.
    Ptr<Label> value = Label::create(CodeTexts::money(price), KitConstants::kTextFont, kLineSize);
    if (value) value->setColor(kBrown);
    addLine(kTagPriceLine, CodeTexts::shown("値段"), value, y);
    y -= kLineGap;

    Ptr<Label> count =
        Label::create(CodeTexts::format("× %sセット", CodeTexts::grouped(SetPricing::shelfCount()).c_str()),
                      KitConstants::kTextFont, kLineSize);
    if (count) count->setColor(kBrown);
    addLine(kTagCountLine, CodeTexts::shown("販売数"), count, y);
    y -= kLineGap;

    // Takes the same price value as the price line, so the two figures cannot come from different
    // reads.
    Ptr<Label> takings =
        Label::create(CodeTexts::money(SetPricing::expectedTakings(price)), KitConstants::kTextFont, kLineSize);
    if (takings) takings->setColor(kRed);
    addLine(kTagTakingsLine, CodeTexts::shown("売上予想"), takings, y);
}
