/*
 * Builds the lasting frame of the game (top bar, tab bar, bottom band) and swaps the tab screens
 * and task pages inside it. The parts are found again by tag, and a direct child's tag is also its
 * z order, so changing a tag's value changes what covers what. A tab touch ends in changeLayer,
 * which repaints the buttons, opens the chosen screen and then removes the others. The task button
 * leads to the catalogue layer, which calls back here to open a list or close. Once the entering
 * transition is over, the first tab opens, updates start and the tab bar takes touches.
 */
#include "app/GameLayer.h"

#include "app/CatalogLayer.h"
#include "app/FooterBand.h"
#include "app/HelloWorld.h"
#include "app/TabScreenFactory.h"
#include "app/WaitedEvents.h"
#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/TutorialGuide.h"
#include "tutorial/TutorialEntry.h"

using namespace engine;

namespace {
constexpr float kCounterFontSize = 16;
// The labels sit this far inside the right edge of their counter pictures.
constexpr float kMoneyLabelInset = 10;
constexpr float kCoinLabelInset = 15;
constexpr int kTabCount = 4;
const char* const kTabOpenSound = "SE_Button_3.mp3";
const char* const kButtonSound = "SE_Button_1.mp3";

struct Tab {
    int button;
    int screen;
    const char* normal;
    const char* selected;
};
// The order matters: buildTabBar pairs each row with a handler by index.
constexpr Tab kTabs[kTabCount] = {
    {GameLayer::kTagStoreButton, GameLayer::kTagStoreLayer, "main_btn_shop.png", "main_btn_shop_on.png"},
    {GameLayer::kTagStudyButton, GameLayer::kTagStudyLayer, "main_btn_study.png", "main_btn_study_on.png"},
    {GameLayer::kTagRecipeButton, GameLayer::kTagRecipeLayer, "main_btn_recipe.png", "main_btn_recipe_on.png"},
    {GameLayer::kTagMigrantButton, GameLayer::kTagMigrantLayer, "main_btn_cm.png", "main_btn_cm_on.png"},
};

// Null for a tag that belongs to no tab, such as the task menu's.
const Tab* tabOfScreen(int screen)
{
    for (const Tab& tab : kTabs)
        if (tab.screen == screen) return &tab;
    return nullptr;
}

// A counter's label, right-aligned at `inset` inside its picture. The picture's icon takes its
// left end, as wide as the picture is tall; a value too long for the rest is drawn smaller.
Ptr<Label> counterLabel(const std::string& zero, Size picture, float inset)
{
    Ptr<Label> label = Label::create(zero, GameConstants::kFonts[GameConstants::kTextFont], kCounterFontSize);
    if (label) {
        label->setColor(kBlack);
        // Anchored at the right, so a longer value grows to the left and its last digit stays in
        // place.
        label->setAnchorPoint({1, 0.5f});
        // In a picture 100 wide and 20 high with an inset of 10, the value may take 70 before it
        // shrinks.
        label->setMaxWidth(picture.width - inset - picture.height);
    }
    return label;
}
}  // namespace

Ptr<GameLayer> GameLayer::create()
{
    return makeObject<GameLayer>();
}

bool GameLayer::init()
{
    if (!Layer::init()) return false;
    Size win = Director::instance().visibleSize();
    buildTopBar(win);
    buildTabBar(win);
    buildBand(win);
    return true;
}

void GameLayer::buildTopBar(Size win)
{
    Ptr<Sprite> back = Sprite::createWithFrameName("main_gauge_back.png");
    Ptr<Sprite> money = Sprite::createWithFrameName("main_gauge_money.png");
    Ptr<Sprite> coin = Sprite::createWithFrameName("main_gauge_o.png");
    Ptr<MenuItemImage> task = MenuItemImage::create("main_gauge_menu.png", "", "", [this](Node*) { touchedTask(); });
    // Tested before anything is added, because the spacing needs all four sizes. If one is missing
    // the whole bar is left out, which is why later lookups by tag check for null.
    if (!back || !money || !coin || !task) return;

    Size barSize = back->contentSize(), moneySize = money->contentSize(), coinSize = coin->contentSize();
    Size taskSize = task->contentSize();
    // Three items leave four equal gaps. In a bar 320 wide with items of 110, 90 and 60, the gap
    // is 15: the money starts at 15, the coins at 140 and the button at 245.
    float gap = (barSize.width - moneySize.width - coinSize.width - taskSize.width) / 4;
    float margin = (barSize.height - moneySize.height) / 2;

    back->setAnchorPoint({0.5f, 1});
    back->setPosition(win.width / 2, win.height);
    addChild(back, kTagGaugeBack, kTagGaugeBack);

    money->setAnchorPoint({0, 1});
    money->setPosition(gap, win.height - margin);
    addChild(money, kTagMoneyPicture, kTagMoneyPicture);
    if (Ptr<Label> label = counterLabel(CodeTexts::money(0), moneySize, kMoneyLabelInset)) {
        label->setPosition(gap + moneySize.width - kMoneyLabelInset, win.height - margin - moneySize.height / 2);
        addChild(label, kTagMoneyLabel, kTagMoneyLabel);
    }

    // The holder lets the counter and its label be shown and hidden as one.
    Ptr<Node> holder = Node::create();
    coin->setPosition(2 * gap + moneySize.width + coinSize.width / 2, win.height - margin - coinSize.height / 2);
    holder->addChild(coin, kTagCoinPicture, kTagCoinPicture);
    if (Ptr<Label> label = counterLabel(CodeTexts::coins(0), coinSize, kCoinLabelInset)) {
        // Measured from the coin picture's own corner, as the label is its child. The money label
        // is a child of the layer and uses window positions, so setVisibleGauge has to name it
        // separately.
        label->setPosition(coinSize.width - kCoinLabelInset, coinSize.height / 2);
        coin->addChild(label, kTagCoinLabel, kTagCoinLabel);
    }
    addChild(holder, kTagCoinCounter, kTagCoinCounter);

    task->setTag(kTagTaskButton);
    task->setPosition(win.width - taskSize.width / 2 - gap, win.height - taskSize.height / 2);
    Ptr<Menu> menu = Menu::create({task});
    menu->setPosition(0, 0);
    addChild(menu, kTagTaskMenu, kTagTaskMenu);
}

void GameLayer::buildTabBar(Size win)
{
    float scale = CommonFunction::getButtonScale();
    float ad = CommonFunction::getAdHeight();
    float barHeight = 0;
    if (Ptr<Sprite> back = Sprite::createWithFrameName("main_btn_back.png")) {
        back->setScaleY(scale);
        // The scaled height, as drawn. It stays 0 without the picture, and the buttons are then
        // centred on the band's upper edge.
        barHeight = back->contentSize().height * scale;
        back->setPosition(win.width / 2, ad + barHeight / 2);
        addChild(back, kTagTabBack, kTagTabBack);
    }

    using Handler = void (GameLayer::*)();
    // Must follow the order of kTabs. The buttons go through these methods and not straight to
    // changeLayer because the rewards tab also reports its tap.
    const Handler handlers[kTabCount] = {&GameLayer::touchedStore, &GameLayer::touchedStudy, &GameLayer::touchedRecipe,
                                         &GameLayer::touchedMigrant};
    std::vector<Ptr<MenuItem>> items;
    float widths = 0;
    for (int i = 0; i < kTabCount; ++i) {
        const Tab& tab = kTabs[i];
        // The shop is drawn as the chosen tab from the start.
        const char* normal = tab.button == kTagStoreButton ? tab.selected : tab.normal;
        Ptr<MenuItemImage> item =
            MenuItemImage::create(normal, tab.selected, "", [this, h = handlers[i]](Node*) { (this->*h)(); });
        if (!item) continue;
        // The disabled look is the unchosen picture with a tint. changeLayer replaces only the
        // normal picture, so this one stays.
        if (Ptr<Node> off = MenuItemImage::pictureNamed(tab.normal)) {
            off->setColor(kPressedTint);
            item->setDisabledImage(off);
        }
        item->setTag(tab.button);
        item->setScale(scale);
        widths += item->contentSize().width * scale;
        items.push_back(item);
    }
    Ptr<Menu> menu = Menu::create(items);
    if (!menu) return;
    // Four buttons leave five gaps, the two outer ones included: 320 wide with 280 of buttons
    // gives 8 each.
    menu->alignItemsHorizontallyWithPadding((win.width - widths) / (kTabCount + 1));
    menu->setPosition(win.width / 2, ad + barHeight / 2);
    // A tab acts as soon as it is touched; the bar is enabled when the game starts.
    menu->setTouchUpMode(true);
    menu->setEnabled(false);
    addChild(menu, kTagTabMenu, kTagTabMenu);
}

void GameLayer::buildBand(Size win)
{
    const float height = CommonFunction::getAdHeight();
    // A phone's banner covers the band, which stays black under it; elsewhere the game's footer.
    Ptr<Node> band;
    if (NativeInterface::showsBanner())
        band = ColorLayer::create({0, 0, 0, 255}, win.width, height);
    else
        band = FooterBand::create({win.width, height});
    if (!band) return;
    band->setPosition(0, 0);
    addChild(band, kTagBand, kTagBand);
}

void GameLayer::onEnter()
{
    Layer::onEnter();
    // A node can enter the scene more than once; the counters and advertisements are asked for the
    // first time only.
    if (entered_) return;
    entered_ = true;
    if (HelloWorld* main = HelloWorld::sharedHelloWorldLayer()) main->showCounters();
    NativeInterface::showGenuineAd(0);
    NativeInterface::showIconAd(0);
}

void GameLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    if (started_) return;
    // The first screen is built while the loading cover still hides the shell. Only then does the
    // cover go and gameStart begin the updates, so the player sees no empty shell and no update
    // runs before it.
    changeLayer(firstTab());
    if (HelloWorld* main = HelloWorld::sharedHelloWorldLayer()) main->removeNowLoading();
    gameStart();
}

int GameLayer::firstTab()
{
    switch (TutorialEntry::firstTab()) {
        case TutorialEntry::Tab::kShop:
            return kTagStoreLayer;
        case TutorialEntry::Tab::kLab:
            return kTagStudyLayer;
        case TutorialEntry::Tab::kRecipeBook:
            return kTagRecipeLayer;
    }
    return kTagStoreLayer;
}

void GameLayer::gameStart()
{
    // Also the mark that keeps a later transition from opening the first tab again over the
    // player's choice.
    started_ = true;
    scheduleUpdate();
    if (auto* menu = dynamic_cast<Menu*>(getChildByTag(kTagTabMenu))) menu->setEnabled(true);
}

// Runs each frame once gameStart has scheduled it. The order of the steps counts: the badges and
// the footer come last, so they show what the screens have changed in this same frame.
void GameLayer::update(float dt)
{
    // Before the screens, which may settle a finished staff member's time this very frame.
    WaitedEvents::shared().update(engine::Director::instance().wallClock().now());
    // A screen may switch tabs from its own update; keep it alive and look the next one up anew.
    for (int tag : {kTagStoreLayer, kTagStudyLayer, kTagMigrantLayer}) {
        // The recipe screen is not in the list, so it gets no update from here.
        Ptr<Node> screen(getChildByTag(tag));
        if (screen) screen->update(dt);
    }
    // After the screens have shown what is due.
    TutorialGuide::sweep();
    // An objective's present attained during a talk comes once the tutorial is quiet.
    if (HelloWorld* main = HelloWorld::sharedHelloWorldLayer()) main->openWaitingPresents();
    // Looked up only now, as a screen's update may have switched tabs. It stays 0 when no tab
    // screen is open.
    int open = 0;
    for (const Tab& tab : kTabs)
        if (getChildByTag(tab.screen)) open = tab.screen;
    const int64_t now = engine::Director::instance().wallClock().now();
    if (Node* menu = getChildByTag(kTagTabMenu)) badges_.update(*menu, open, now);
    // With a banner the band is a plain colour layer, so the cast gives null and nothing is
    // refreshed.
    if (auto* footer = dynamic_cast<FooterBand*>(getChildByTag(kTagBand))) footer->refresh(now);
}

void GameLayer::touchedStore()
{
    changeLayer(kTagStoreLayer);
}
void GameLayer::touchedStudy()
{
    changeLayer(kTagStudyLayer);
}
void GameLayer::touchedRecipe()
{
    changeLayer(kTagRecipeLayer);
}

void GameLayer::touchedMigrant()
{
    NativeInterface::reportFlurryWithEvent("REWARD_TAPPED");
    changeLayer(kTagMigrantLayer);
}

void GameLayer::touchedTask()
{
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    createCatalogLayer();
}

// Null when the bar or this button could not be built, so callers have to check.
MenuItemSprite* GameLayer::tabButton(int buttonTag) const
{
    Node* menu = getChildByTag(kTagTabMenu);
    return menu ? dynamic_cast<MenuItemSprite*>(menu->getChildByTag(buttonTag)) : nullptr;
}

// Also works for the tab that is already open: its button is repainted, openScreen returns at once
// and the last loop passes over it, so the screen keeps its state and no sound plays. A tag that
// is no tab's would unmark the buttons and remove all four screens. Since a screen may call this
// from its own update, it can be removed while it is still running.
void GameLayer::changeLayer(int tag)
{
    for (const Tab& tab : kTabs)
        if (MenuItemSprite* button = tabButton(tab.button))
            button->setNormalImage(MenuItemImage::pictureNamed(tab.normal));
    if (const Tab* chosen = tabOfScreen(tag)) {
        if (MenuItemSprite* button = tabButton(chosen->button))
            button->setNormalImage(MenuItemImage::pictureNamed(chosen->selected));
        createLayer(tag);
    }
    for (const Tab& tab : kTabs)
        if (tab.screen != tag) removeLayer(tab.screen);
}

void GameLayer::createLayer(int tag)
{
    switch (tag) {
        case kTagStoreLayer:
            createStoreLayer();
            break;
        case kTagStudyLayer:
            createStudyLayer();
            break;
        case kTagRecipeLayer:
            createRecipeLayer();
            break;
        case kTagMigrantLayer:
            createMigrantLayer();
            break;
        default:
            break;
    }
}

void GameLayer::createStoreLayer()
{
    openScreen(kTagStoreLayer);
}
void GameLayer::createStudyLayer()
{
    openScreen(kTagStudyLayer);
}
void GameLayer::createRecipeLayer()
{
    openScreen(kTagRecipeLayer);
}
void GameLayer::createMigrantLayer()
{
    openScreen(kTagMigrantLayer);
}

void GameLayer::openScreen(int tag)
{
    // Keeps each tag to one screen, and comes before the sound so that touching the open tab is
    // silent.
    if (getChildByTag(tag)) return;
    CommonFunction::myEffectPlayWithFile(kTabOpenSound);
    // Shown before the screen is made, so a screen that hides the bar while it is built or added
    // has the last word.
    setVisibleGauge(true);
    Ptr<Node> screen = TabScreenFactory::createTabScreen(tag);
    if (!screen) return;
    addChild(screen, tag, tag);
    if (auto* layer = dynamic_cast<Layer*>(screen.get())) layer->setTouchEnabled(true);
}

// Only the listed tags can be removed, so a wrong one cannot take away the bars. The task lists
// have removal methods of their own.
void GameLayer::removeLayer(int tag)
{
    switch (tag) {
        case kTagStoreLayer:
        case kTagStudyLayer:
        case kTagRecipeLayer:
        case kTagMigrantLayer:
        case kTagCatalogLayer:
            removeChildByTag(tag);
            break;
        default:
            break;
    }
}

// The counters and the task button are switched apart: false and true leaves the button alone on
// show. The button is hidden rather than its menu, so code asking whether it can be seen must look
// at the button.
void GameLayer::setVisibleGauge(bool gauge, bool task)
{
    for (int tag : {kTagGaugeBack, kTagMoneyPicture, kTagMoneyLabel, kTagCoinCounter})
        if (Node* node = getChildByTag(tag)) node->setVisible(gauge);
    if (Node* menu = getChildByTag(kTagTaskMenu))
        if (Node* button = menu->getChildByTag(kTagTaskButton)) button->setVisible(task);
}

// Hiding covers the tab screens only and leaves the top bar as it is; showing also resets the bar.
void GameLayer::setVisibleLayer(bool visible)
{
    // The top bar comes back even when no tab screen is open, so the task button never stays
    // hidden after the task menu closes.
    if (visible) setVisibleGauge(true);
    for (const Tab& tab : kTabs) {
        Node* screen = getChildByTag(tab.screen);
        if (!screen) continue;
        screen->setVisible(visible);
        // Has to come after the bar was shown above, because it takes the counters away again: the
        // lab's recipe book keeps only the task button.
        if (visible && tab.screen == kTagStudyLayer && TabScreenFactory::labShowsRecipeBook(screen))
            setVisibleGauge(false, true);
    }
}

namespace {
// Both tables are indexed by the value of TabKind, so their order must match that enum.
constexpr int kScreenOfTab[] = {GameLayer::kTagStoreLayer, GameLayer::kTagStudyLayer, GameLayer::kTagRecipeLayer,
                                GameLayer::kTagMigrantLayer};
constexpr int kButtonOfTab[] = {GameLayer::kTagStoreButton, GameLayer::kTagStudyButton, GameLayer::kTagRecipeButton,
                                GameLayer::kTagMigrantButton};
}  // namespace

void GameLayer::switchTab(TabKind tab)
{
    const int screen = kScreenOfTab[static_cast<int>(tab)];
    // Goes through the touch handler, so a switch made by code is reported just like a tap.
    if (tab == TabKind::kRewards) {
        touchedMigrant();
        return;
    }
    changeLayer(screen);
}

bool GameLayer::tabButtonPosition(TabKind tab, Point& at) const
{
    const int tag = kButtonOfTab[static_cast<int>(tab)];
    Node* menu = getChildByTag(kTagTabMenu);
    Node* button = menu ? menu->getChildByTag(tag) : nullptr;
    // On false `at` is left unchanged, so the caller must test the result before using it.
    if (!button || !button->isVisible()) return false;
    // getMenuItemPos answers in this layer's coordinates; the conversion makes it a position in
    // the world.
    at = convertToWorldSpace(getMenuItemPos(tag));
    return true;
}

bool GameLayer::taskButtonPosition(Point& at) const
{
    Node* menu = getChildByTag(kTagTaskMenu);
    Node* button = menu ? menu->getChildByTag(kTagTaskButton) : nullptr;
    if (!button || !button->isVisible() || !menu->isVisible()) return false;
    // The box is already in world coordinates, so no conversion follows, unlike for the tab
    // buttons.
    at = button->worldBoundingBox().center();
    return true;
}

Point GameLayer::getMenuItemPos(int tag) const
{
    Node* menu = getChildByTag(kTagTabMenu);
    Node* button = menu ? menu->getChildByTag(tag) : nullptr;
    // The range test relies on the store button having the lowest tag of the four and the migrant
    // button the highest. The answer {0, 0} stands for no such button.
    if (!button || tag < kTagStoreButton || tag > kTagMigrantButton) return {0, 0};
    // Buttons are placed relative to their menu, so the two add up: a menu at (160, 80) with a
    // button at (-110, 0) gives (50, 80).
    return {menu->position().x + button->position().x, menu->position().y + button->position().y};
}

void GameLayer::createCatalogLayer()
{
    // A second tap on the task button must not stack another menu on the first.
    if (getChildByTag(kTagCatalogLayer)) return;
    Ptr<CatalogLayer> catalog = CatalogLayer::create();
    if (!catalog) return;
    // Hidden only once the menu exists, so a failed creation leaves the top bar usable.
    setVisibleGauge(false);
    addChild(catalog, kTagCatalogLayer, kTagCatalogLayer);
    catalog->setTouchEnabled(true);
}

// Closes the menu and returns to the tabs, so the top bar is brought back. openTaskList uses
// removeLayer instead, because there the bar has to stay hidden.
void GameLayer::removeCatalogLayer()
{
    setVisibleLayer(true);
    removeLayer(kTagCatalogLayer);
}

void GameLayer::createHowToPlayLayer()
{
    openTaskList(kTagHowToPlayLayer);
}
void GameLayer::createObjectiveLayer()
{
    openTaskList(kTagObjectiveLayer);
}

void GameLayer::openTaskList(int tag)
{
    if (getChildByTag(tag)) return;
    // Without the list the task menu stays open rather than leaving an empty screen.
    Ptr<Node> list = TabScreenFactory::createTaskList(tag);
    if (!list) return;
    addChild(list, tag, tag);
    setVisibleGauge(false);
    if (auto* layer = dynamic_cast<Layer*>(list.get())) layer->setTouchEnabled(true);
    // Comes last because the call may have started in a button of that very menu. The list is
    // already in place by then, so the tabs below are not uncovered in between.
    removeLayer(kTagCatalogLayer);
}

// Takes away the list only. The top bar stays hidden until setVisibleLayer or setVisibleGauge
// shows it again.
void GameLayer::removeHowToPlayLayer()
{
    removeChildByTag(kTagHowToPlayLayer);
}
void GameLayer::removeObjectiveLayer()
{
    removeChildByTag(kTagObjectiveLayer);
}
