// Which language a start shows, and the title's switch: the one kept in the save, the desktop's on a first start in
// the window (then kept), Japanese for a fresh headless game, and --lang above them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/NowLoadingLayer.h"
#include "catalogue/CodeTexts.h"
#include "catalogue/Language.h"
#include "catalogue/OnigiriData.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Sprite.h"
#include "save/SettingsStore.h"
#include "save/Wallet.h"
#include "tests/support/GameSession.h"
#include "tutorial/TutorialEnglish.h"
#include "tutorial/TutorialScript.h"

namespace {

namespace P = PrivateUserDefault;
using Code = Language::Code;

class LanguageChoiceTestBase : public GameSession {
protected:
    void TearDown() override
    {
        GameSession::TearDown();
        Language::pin(std::nullopt);
        Language::setDesktopLanguage(std::nullopt);
    }
    // Whether a label of the running scene shows `text`.
    bool showsText(const std::string& text)
    {
        std::function<bool(engine::Node*)> look = [&](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            if (label && label->isVisible() && label->getString() == text) return true;
            for (const auto& child : node->children())
                if (look(child.get())) return true;
            return false;
        };
        engine::Scene* scene = engine::Director::instance().runningScene();
        return scene && look(scene);
    }
    // The picture file a sprite or a button at `path` is drawn from.
    std::string pictureFile(const std::string& path)
    {
        engine::Node* node = find(path);
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) node = item->normalImage();
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->displayFrame().texture : "";
    }
    static bool inEnglishSet(const std::string& file) { return file.find("/en/iphonehd/") != std::string::npos; }
    std::string firstItemName() { return OnigiriData::sharedOnigiriData()->getOnigiriName(1).asString(); }
    // The tip under the loading gauge right after the title is tapped.
    std::string loadingTip()
    {
        tapTitle();
        auto* tip = loading() ? dynamic_cast<engine::Label*>(loading()->getChildByTag(NowLoadingLayer::kTagDescription))
                              : nullptr;
        return tip ? tip->getString() : "";
    }
};

class LanguageChoiceTest : public LanguageChoiceTestBase {};

TEST_F(LanguageChoiceTest, AFreshGameWithoutADesktopLanguageIsJapaneseAndKeepsNoChoice)
{
    startGame();
    EXPECT_EQ(Language::current(), Code::Japanese);
    EXPECT_EQ(firstItemName(), "むすび昆布");
    EXPECT_EQ(P::getLanguage(), "");
}

TEST_F(LanguageChoiceTest, TheKeptChoiceShowsTheTablesInEnglish)
{
    P::setLanguage("en");
    restart();
    EXPECT_EQ(loadingTip(), "A set of ゆげみ is five pieces.\nToo many of the same piece and it loses popularity.");
    driver_->runFrames(kLoadingFrames);
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(firstItemName(), "Knotted Kombu");
    // And back: the Japanese is untouched.
    P::setLanguage("ja");
    restart();
    startGame();
    EXPECT_EQ(firstItemName(), "むすび昆布");
}

TEST_F(LanguageChoiceTest, TheOpeningsBalloonsSpeakEnglish)
{
    P::setLanguage("en");
    restart();
    startGame();
    EXPECT_TRUE(showsText("Congratulations on your opening!\nFrom today, you run a ゆげみ shop."));
    EXPECT_FALSE(showsText("開店おめでとう！\n今日からあんたはゆげみ屋さんだよ"));
}

TEST_F(LanguageChoiceTest, EveryBalloonOfTheTutorialHasItsEnglishAndAMissingOneIsNamed)
{
    std::vector<std::string> missing = TutorialScript::linesWithoutEnglish(CodeTexts::englishTexts());
    EXPECT_TRUE(missing.empty()) << missing.front();
    missing = TutorialScript::linesWithoutEnglish(engine::Value());
    ASSERT_FALSE(missing.empty());
    EXPECT_NE(
        std::find(missing.begin(), missing.end(),
                  "ENGLISH.plist: TEXTS: no English text for the tutorial's balloon \"売り上げを回収してみなね\""),
        missing.end());
}

TEST_F(LanguageChoiceTest, EveryEnglishTextOfTheCodeIsForATextTheGameShows)
{
    // A text the code no longer shows leaves no English form behind for the next translator.
    std::set<std::string> shown(CodeTexts::all().begin(), CodeTexts::all().end());
    for (const TutorialStep& step : TutorialScript::allSteps())
        for (const TutorialLine& line : step.lines)
            if (line.text) shown.insert(line.text);
    const engine::Value& english = CodeTexts::englishTexts();
    ASSERT_TRUE(english.isDictionary());
    for (const auto& [japanese, form] : english.asDictionary())
        EXPECT_TRUE(shown.count(japanese)) << "ENGLISH.plist: TEXTS: \"" << japanese << "\" is not shown by the code";
}

TEST_F(LanguageChoiceTest, AFirstStartFollowsTheDesktopAndKeepsItForLaterStarts)
{
    Language::setDesktopLanguage(Code::English);
    restart();
    EXPECT_EQ(Language::current(), Code::English);
    EXPECT_EQ(P::getLanguage(), "en");
    // The desktop changes later: the player's game stays as it was.
    Language::setDesktopLanguage(Code::Japanese);
    restart();
    EXPECT_EQ(Language::current(), Code::English);
}

TEST_F(LanguageChoiceTest, APinnedLanguageWinsForTheRunAndIsNotKept)
{
    P::setLanguage("en");
    Language::pin(Code::Japanese);
    restart();
    startGame();
    EXPECT_EQ(firstItemName(), "むすび昆布");
    EXPECT_EQ(P::getLanguage(), "en");
    Language::pin(std::nullopt);
    restart();
    EXPECT_EQ(Language::current(), Code::English);
}

TEST_F(LanguageChoiceTest, AKeptValueTheGameDoesNotKnowIsReadAsNoChoice)
{
    P::setLanguage("klingon");
    Language::setDesktopLanguage(Code::English);
    restart();
    EXPECT_EQ(Language::current(), Code::English);
    EXPECT_EQ(P::getLanguage(), "en");
}

}  // namespace

namespace {

class TitleLanguageSwitchTest : public LanguageChoiceTestBase {};

TEST_F(TitleLanguageSwitchTest, TheSwitchChangesTheLanguageKeepsItAndLosesNothing)
{
    // A game under way: its first start is behind it, with money in the till.
    startGame();
    Wallet::setMoney(1234);
    restart();
    ASSERT_NE(find("11/24"), nullptr) << "the language switch is in the title's icon row";
    driver_->runFrames(2);
    sounds();
    tap("11/24");
    driver_->runFrames(2);
    EXPECT_EQ(Language::current(), Code::English);
    const std::vector<std::string> played = sounds();
    EXPECT_TRUE(has(played, "effect SE_Enter.mp3"));
    EXPECT_FALSE(has(played, "music BGM_Title.mp3 loop")) << "the title's music plays on through the switch";
    EXPECT_EQ(P::getLanguage(), "en");
    auto* shown = dynamic_cast<engine::MenuItemToggle*>(find("11/24"));
    ASSERT_NE(shown, nullptr) << "the title is drawn again with its switch";
    EXPECT_EQ(shown->selectedIndex(), 1) << "the redrawn switch shows English";
    EXPECT_TRUE(inEnglishSet(pictureFile("\"title_taptostart.png\""))) << "the title is drawn again in English";
    startGame();
    EXPECT_EQ(firstItemName(), "Knotted Kombu");
    EXPECT_EQ(Wallet::money(), 1234);
    // The buttons with words come from the English set; a picture without words from the one set.
    EXPECT_TRUE(inEnglishSet(pictureFile("\"main_gauge_menu.png\""))) << pictureFile("\"main_gauge_menu.png\"");
    EXPECT_TRUE(inEnglishSet(pictureFile("\"shop_btn_make_1.png\"")));
    std::string back = pictureFile("\"main_gauge_back.png\"");
    EXPECT_NE(back, "");
    EXPECT_FALSE(inEnglishSet(back));
    // Back to Japanese from a later start's title.
    restart();
    tap("11/24");
    driver_->runFrames(2);
    EXPECT_EQ(P::getLanguage(), "ja");
    EXPECT_FALSE(inEnglishSet(pictureFile("\"title_taptostart.png\"")));
    startGame();
    EXPECT_EQ(firstItemName(), "むすび昆布");
    EXPECT_EQ(Wallet::money(), 1234);
    std::string menu = pictureFile("\"main_gauge_menu.png\"");
    EXPECT_NE(menu, "");
    EXPECT_FALSE(inEnglishSet(menu)) << menu;
}

}  // namespace
