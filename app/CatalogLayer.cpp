/*
 * Lays out the task menu page and routes its buttons. init builds the page from back to front: the
 * backdrop, then the title, whose height buildEntries needs to centre the entries in the space
 * that is left. The entries come from one constant table of tag, caption and handler, so a new row
 * there is enough to add a button. The handlers open nothing themselves: they ask the parent
 * GameLayer, which also takes this layer away, while the ranking goes straight to the native
 * bridge.
 */
#include "app/CatalogLayer.h"

#include "app/GameLayer.h"
#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "save/SaleStore.h"

using namespace engine;

namespace {
constexpr float kCaptionSize = 32;
constexpr Color3 kCaptionColor{255, 218, 164};
constexpr float kEntryGap = 3;
const char* const kButtonSound = "SE_Button_1.mp3";

// The handler is a member pointer, so the table can be constant while buildEntries binds each row
// to its own layer.
struct Entry {
    int tag;
    const char* caption;
    void (CatalogLayer::*handler)();
};
const Entry kEntries[] = {
    {CatalogLayer::kTagHowToPlay, CodeTexts::marked("遊び方"), &CatalogLayer::touchedHowToPlay},
    {CatalogLayer::kTagObjective, CodeTexts::marked("目標"), &CatalogLayer::touchedObjective},
    {CatalogLayer::kTagRanking, CodeTexts::marked("ランキング"), &CatalogLayer::touchedRanking},
};
}  // namespace

Ptr<CatalogLayer> CatalogLayer::create()
{
    return makeObject<CatalogLayer>();
}

bool CatalogLayer::init()
{
    if (!Layer::init()) return false;
    Size win = Director::instance().visibleSize();
    buildBackground(win);
    float titleHeight = buildTitle(win);
    buildEntries(win, titleHeight);
    setTouchMode(kTouchPriority, true);
    setTouchEnabled(true);
    return true;
}

void CatalogLayer::buildBackground(Size win)
{
    std::string name = "shop_back_" + std::to_string(PrivateUserDefault::getLevelStore(1)) + ".png";
    // Declared outside the block because the white picture takes over the backdrop's scale.
    // Without a backdrop they stay 1 and the white picture keeps its own size.
    float sx = 1, sy = 1;
    if (Ptr<Sprite> back = Sprite::create(name)) {
        Size s = back->contentSize();
        // A picture without a width or height keeps scale 1, which avoids dividing by zero. A
        // picture 160 wide in a window 320 wide gets scale 2.
        if (s.width > 0) sx = win.width / s.width;
        if (s.height > 0) sy = win.height / s.height;
        back->setScaleX(sx);
        back->setScaleY(sy);
        back->setPosition(win.width / 2, win.height / 2);
        addChild(back, kTagBack, kTagBack);
    }
    if (Ptr<Sprite> white = Sprite::createWithFrameName("tmp_back_white.png")) {
        white->setScaleX(sx);
        white->setScaleY(sy);
        white->setPosition(win.width / 2, win.height / 2);
        addChild(white, kTagWhite, kTagWhite);
    }
}

float CatalogLayer::buildTitle(Size win)
{
    Ptr<Sprite> title = Sprite::createWithFrameName("title_menu_1.png");
    // No title means no back button either; the 0 makes buildEntries centre the entries as if
    // nothing were above them.
    if (!title) return 0;
    float titleHeight = title->contentSize().height;
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(win.width / 2, win.height);
    addChild(title, kTagTitle, kTagTitle);

    if (Ptr<MenuItemImage> back = MenuItemImage::create("tmp_btn_back.png", "", "", [this](Node*) { touchedBack(); })) {
        // With a title 60 high and a button 40 high and 50 wide, the margin is 10, so the button's
        // centre lies at x 35 and 30 below the top edge.
        Size b = back->contentSize();
        // Set in from the left by the margin that separates it from the title's top and bottom.
        back->setPosition((titleHeight - b.height) / 2 + b.width / 2, win.height - titleHeight / 2);
        back->setTag(kTagBackButton);
        Ptr<Menu> menu = Menu::create({back});
        menu->setPosition(0, 0);
        // The menus have to be asked before the layer itself: onTouchBegan claims each touch it
        // gets, so the buttons would otherwise stay dead.
        menu->setTouchPriority(kMenuPriority);
        addChild(menu, kTagBackMenu, kTagBackMenu);
        setBackControl(back);
    }
    return titleHeight;
}

void CatalogLayer::buildEntries(Size win, float titleHeight)
{
    std::vector<Ptr<MenuItem>> items;
    for (const Entry& entry : kEntries) {
        Ptr<MenuItemImage> item =
            MenuItemImage::create("tmp_maki_2.png", "", "", [this, h = entry.handler](Node*) { (this->*h)(); });
        // An entry without its picture is left out and the others close up.
        if (!item) continue;
        item->setTag(entry.tag);
        Size s = item->contentSize();
        if (Ptr<Label> caption = Label::create(CodeTexts::shown(entry.caption),
                                               GameConstants::kFonts[GameConstants::kTextFont], kCaptionSize)) {
            caption->setColor(kCaptionColor);
            caption->setPosition(s.width / 2, s.height / 2);
            item->addChild(caption);
        }
        items.push_back(item);
    }
    Ptr<Menu> menu = Menu::create(items);
    if (!menu) return;
    menu->alignItemsVerticallyWithPadding(kEntryGap);
    // Centres the entries between the band at the bottom and the title. In a window 480 high with
    // a band of 50 and a title of 60, this gives 240 + 25 - 30 = 235, the middle of 50 to 420.
    menu->setPosition(win.width / 2, win.height / 2 + CommonFunction::getAdHeight() / 2 - titleHeight / 2);
    menu->setTouchPriority(kMenuPriority);
    addChild(menu, kTagEntryMenu, kTagEntryMenu);
}

bool CatalogLayer::onTouchBegan(const Touch&)
{
    return true;
}

// Null while the layer hangs under no GameLayer; the handlers then only play their sound.
GameLayer* CatalogLayer::gameLayer() const
{
    return dynamic_cast<GameLayer*>(parent());
}

// Each handler plays its sound first: opening a list or going back removes this layer.
void CatalogLayer::touchedBack()
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    // The shell removes this layer during the call, so no member may be used after it.
    if (GameLayer* shell = gameLayer()) shell->removeCatalogLayer();
}

void CatalogLayer::touchedHowToPlay()
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    if (GameLayer* shell = gameLayer()) shell->createHowToPlayLayer();
}

void CatalogLayer::touchedObjective()
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    if (GameLayer* shell = gameLayer()) shell->createObjectiveLayer();
}

void CatalogLayer::touchedRanking()
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    // No call to the shell here, so the menu stays open and is still there when the player comes
    // back.
    NativeInterface::leaderBoard();
    NativeInterface::reportFlurryWithEvent("WORLD_RANKING");
    NativeInterface::showOptionalAdRank();
}
