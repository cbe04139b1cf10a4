/*
 * Checks which touch the dialog handler picks for the layer that covers the game. A case writes a
 * node tree and its controls as text, screen() parses them into a Screen, and
 * DialogHandler().answer() gives back a move, or nothing when the game is uncovered. Each answer
 * comes from a fresh handler, so no case depends on an earlier one.
 */
#include <gtest/gtest.h>

#include "autoplay/DialogHandler.h"

namespace {

// A screen from `tree` lines and the pressable controls, as the game would print them.
Screen screen(const std::vector<std::string>& tree, const std::vector<std::string>& controls,
              const std::vector<std::string>& overlayControls = {})
{
    // The store line and the last argument are the same for every screen, so the cases differ only
    // in tree and controls.
    Screen s(ScreenTree::parse(tree), parseControls(controls), StoreLines::parse({"Yugemi_TutorialStage=1"}), 0);
    s.setOverlayControls(parseControls(overlayControls));
    return s;
}

// Two spaces of indentation put a node one level deeper, so the layers the cases add are siblings
// of GameLayer.
const std::string kMain = "- HelloWorld visible=1 x=160 y=240 w=320 h=480 \"\"";
const std::string kShell = "  1 GameLayer visible=1 x=160 y=240 w=320 h=480 \"\"";

TEST(DialogHandlerTest, ABalloonWithAButtonHasItPressed)
{
    Screen s = screen({kMain, kShell, "  20000 BaseAlertLayer visible=1 x=160 y=240 w=320 h=480 \"\"",
                       "  20001 AlertLayer visible=1 x=160 y=240 w=320 h=480 \"\"",
                       "    9 Menu visible=1 x=160 y=240 w=320 h=480 \"\"",
                       "      7 MenuItem visible=1 x=160 y=162 w=160 h=56 \"shop_btn_make_1.png\""},
                      {"160 162 160 56 MenuItem \"shop_btn_make_1.png\""},
                      {"160 162 160 56 MenuItem \"shop_btn_make_1.png\""});
    // Of the two layers, the path names the balloon and not the BaseAlertLayer listed before it.
    ASSERT_EQ(s.overlayPath(), "20001");
    auto a = DialogHandler().answer(s, nullptr);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->tutorial);
    EXPECT_EQ(a->move.kind, Move::Kind::Touch);
    EXPECT_FLOAT_EQ(a->move.x, 160);
    EXPECT_FLOAT_EQ(a->move.y, 162);
}

// A balloon that asks for a tap anywhere lies over a dialog whose yes button is under the
// balloon's text: the tap must land beside every button, or it would answer the dialog.
TEST(DialogHandlerTest, ATapAnywhereBalloonIsTappedBesideEveryButton)
{
    // The yes button spans x 120 to 200 and y 243 to 287, so a tap on the centre of the label at
    // 160, 265 would press it.
    Screen s = screen({kMain, kShell, "  303 AlertLayerSales visible=1 x=160 y=240 w=320 h=480 \"\"",
                       "  20001 AlertLayer visible=1 x=160 y=240 w=320 h=480 \"\"",
                       "    6 Label visible=1 x=160 y=265 w=254 h=48 \"ゆげみは５個１セットで販売するんだよ\""},
                      {"160 265 80 44 MenuItem \"tmp_btn_yes.png\"", "42 80 72 52 MenuItem \"main_btn_shop_on.png\""});
    auto a = DialogHandler().answer(s, nullptr);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->move.kind, Move::Kind::Touch);
    for (const ScreenControl& c : s.controls())
        EXPECT_FALSE(c.contains(a->move.x, a->move.y)) << "the tap lands on " << c.description;
}

TEST(DialogHandlerTest, PresentsCloseOnATouchAndTheUnknownIsAFault)
{
    Screen present =
        screen({kMain, kShell, "  20004 PresentOnigiriCoinLayer visible=1 x=160 y=240 w=320 h=480 \"\""}, {});
    auto a = DialogHandler().answer(present, nullptr);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->move.kind, Move::Kind::Touch);
    EXPECT_FALSE(a->unknown);

    // A question declines unless the task says otherwise.
    Screen question =
        screen({kMain, kShell, "  10000 AlertLayerExclamation visible=1 x=160 y=240 w=320 h=480 \"\""}, {},
               {"110 150 80 44 MenuItem \"tmp_btn_yes.png\"", "210 150 80 44 MenuItem \"tmp_btn_no.png\""});
    // The buttons share y 150, so x alone tells no (210) from yes (110).
    a = DialogHandler().answer(question, nullptr);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->move.x, 210);

    // An unfamiliar layer still gets an answer, marked unknown; an empty answer is kept for an
    // uncovered game.
    Screen unknown = screen({kMain, kShell, "  500 SomethingNew visible=1 x=160 y=240 w=320 h=480 \"\""}, {});
    a = DialogHandler().answer(unknown, nullptr);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->unknown);

    EXPECT_FALSE(DialogHandler().answer(screen({kMain, kShell}, {}), nullptr)) << "nothing covers the game";
}

}  // namespace
