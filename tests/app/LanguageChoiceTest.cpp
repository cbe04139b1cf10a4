// Which language a start shows: the one kept in the save, the desktop's on a first start in
// the window (then kept), Japanese for a fresh headless game, and --lang above them all.
#include <gtest/gtest.h>

#include "app/NowLoadingLayer.h"
#include "catalogue/Language.h"
#include "catalogue/OnigiriData.h"
#include "engine/scene/Label.h"
#include "save/SettingsStore.h"
#include "tests/support/GameSession.h"

namespace {

namespace P = PrivateUserDefault;
using Code = Language::Code;

class LanguageChoiceTest : public GameSession {
protected:
    void TearDown() override
    {
        GameSession::TearDown();
        Language::pin(std::nullopt);
        Language::setDesktopLanguage(std::nullopt);
    }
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
