/*
 * Lays out the parts that the list screens have in common, as free functions that hang their
 * pieces on the layer passed in. The pieces are placed from the visible screen size, and the title
 * bar returned by addHeader is then handed to addBackButton and addList, which measure it to find
 * their own room. A missing bar is allowed and counts as height 0. Each piece gets its tag as its
 * z order too, so the caller's tag numbers also decide what covers what.
 */
#include "rewards/ListScreenFrame.h"

#include <algorithm>
#include <cstdio>

#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "save/SaleStore.h"

using namespace engine;

namespace {
constexpr int kShopKind = 1;
constexpr int kLowestLevel = 1, kHighestLevel = 10;
const char* kBackButtonFrame = "tmp_btn_back.png";
const char* kVeilFrame = "tmp_back_white.png";

// Scales width and height separately, so the picture fills the screen without keeping its
// proportions. A side of length 0 is left unscaled, which avoids a division by zero.
void stretchToScreen(Sprite* sprite, Size win)
{
    Size s = sprite->contentSize();
    if (s.width > 0) sprite->setScaleX(win.width / s.width);
    if (s.height > 0) sprite->setScaleY(win.height / s.height);
    sprite->setPosition(win.width / 2, win.height / 2);
}
}  // namespace

namespace ListScreenFrame {

void addShopFront(Node* layer, int tag)
{
    // A store from before the first boot reads level 0; show the first shop front then.
    int level = std::clamp(PrivateUserDefault::getLevelStore(kShopKind), kLowestLevel, kHighestLevel);
    char name[32];
    // The clamped level gives names from shop_back_1.png to shop_back_10.png, which fit the buffer
    // with room to spare.
    std::snprintf(name, sizeof name, "shop_back_%d.png", level);
    if (Ptr<Sprite> back = Sprite::create(name)) {
        stretchToScreen(back.get(), Director::instance().visibleSize());
        layer->addChild(back, tag, tag);
    }
}

void addBackground(Layer* layer, int backTag, int veilTag)
{
    Size win = Director::instance().visibleSize();
    addShopFront(layer, backTag);
    if (Ptr<Sprite> veil = Sprite::createWithFrameName(kVeilFrame)) {
        stretchToScreen(veil.get(), win);
        layer->addChild(veil, veilTag, veilTag);
    }
}

Sprite* addHeader(Layer* layer, const std::string& frame, int tag)
{
    Size win = Director::instance().visibleSize();
    Ptr<Sprite> header = Sprite::createWithFrameName(frame);
    if (!header) return nullptr;
    // Anchored at the middle of its top edge, so the bar hangs down from the top of the screen
    // whatever its height.
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(win.width / 2, win.height);
    layer->addChild(header, tag, tag);
    return header.get();
}

void addBackButton(Layer* layer, const Sprite* header, std::function<void()> onBack, int tag)
{
    Size win = Director::instance().visibleSize();
    // Empty pressed and disabled names: the normal picture stands in, tinted.
    Ptr<MenuItemImage> button =
        MenuItemImage::create(kBackButtonFrame, "", "", [onBack = std::move(onBack)](Node*) { onBack(); });
    if (!button) return;
    Size b = button->contentSize();
    float barHeight = headerHeight(header);
    // The gap above and below the button in the bar is used on its left as well: a bar 80 high and
    // a button 50 high give 15. A button higher than the bar gets 0 and touches the left edge.
    float inset = std::max(0.0f, (barHeight - b.height) / 2);
    // Without a bar the button's top edge meets the top of the screen.
    float barCentreY = header ? win.height - barHeight / 2 : win.height - b.height / 2;
    button->setPosition(inset + b.width / 2, barCentreY);
    Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(button)});
    // With the menu at the origin, the button's position computed above counts from the layer's
    // own origin.
    menu->setPosition(0, 0);
    menu->setTouchPriority(kOverlayButtonPriority);
    layer->addChild(menu, tag, tag);
    layer->setBackControl(button);
}

float headerHeight(const Sprite* header)
{
    return header ? header->contentSize().height : 0;
}

TableView* addList(Layer* layer, TableViewDataSource* source, TableViewDelegate* delegate, const Sprite* header,
                   int touchPriority, int tag)
{
    Size win = Director::instance().visibleSize();
    float ad = CommonFunction::getAdHeight();
    // What is left between the band and the bar: a screen 568 high with a band of 50 and a bar of
    // 60 leaves 458. The limit at 0 keeps the height from going negative on a very low screen.
    Size view{win.width, std::max(0.0f, win.height - ad - headerHeight(header))};
    Ptr<TableView> table = TableView::create(source, view);
    if (!table) return nullptr;
    table->setDirection(ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(TableView::FillOrder::TopDown);
    table->setPosition(0, ad);
    table->setTouchPriority(touchPriority);
    // The source has to be ready to answer by now. The delegate is set afterwards, so scrolling
    // caused by this first load does not reach a delegate that has yet to note its starting
    // offset.
    table->reloadData();
    table->setTableDelegate(delegate);
    layer->addChild(table, tag, tag);
    return table.get();
}

}  // namespace ListScreenFrame
