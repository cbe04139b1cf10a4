#include <gtest/gtest.h>

#include "drive/ControlList.h"
#include "drive/ScreenTree.h"
#include "drive/StoreLines.h"

namespace {

// A piece of a real `tree` answer: the balloon over the shell, a hidden node, an untagged
// sprite, a text with a line break and quotes, and lines that are not nodes.
const std::vector<std::string> kTree = {
    "- HelloWorld visible=1 x=160 y=240 w=320 h=480 \"\"",
    "  1 GameLayer visible=1 x=160 y=240 w=320 h=480 \"\"",
    "    30 Sprite visible=0 x=160 y=321.6 w=144 h=40 \"title_shop_6.png\"",
    "      - Sprite visible=1 x=160 y=321.6 w=144 h=40 \"inner.png\"",
    "  20001 AlertLayer visible=1 x=160 y=240 w=320 h=480 \"\"",
    "    6 Label visible=1 x=160 y=265 w=254.31 h=48 \"開店おめでとう！\\n\\\"ゆげみ\\\" \\\\ 屋\"",
    "line 12: something the game wrote in between",
    "    9 Menu visible=1 x=160 y=240 w=320 h=480 \"\"",
    "      7 MenuItem visible=1 x=160 y=162 w=160 h=56 \"shop_btn_make_1.png\"",
};

TEST(ScreenReadingTest, TreeLinesBecomeNodesWithTheirParentsBoxesAndTexts)
{
    ScreenTree tree = ScreenTree::parse(kTree);
    ASSERT_EQ(tree.roots().size(), 1u);
    const ScreenNode* root = tree.root();
    EXPECT_EQ(root->kind, "HelloWorld");
    EXPECT_EQ(root->tag, ScreenNode::kNoTag);
    ASSERT_EQ(root->children.size(), 2u);

    const ScreenNode* balloon = root->child(20001);
    ASSERT_NE(balloon, nullptr);
    const ScreenNode* text = balloon->child(6);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "開店おめでとう！\n\"ゆげみ\" \\ 屋");
    EXPECT_FLOAT_EQ(text->w, 254.31f);
    // The stray line does not break the nesting: the menu is still the balloon's child.
    const ScreenNode* ok = balloon->child(9) ? balloon->child(9)->child(7) : nullptr;
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->hasAncestorKind("AlertLayer"));
    EXPECT_TRUE(ok->contains(160 + 79, 162 - 27));
    EXPECT_FALSE(ok->contains(160 + 81, 162));

    // A visible node under a hidden one is not shown, and the shown search passes it by.
    const ScreenNode* inner = root->child(1)->child(30)->children.front().get();
    EXPECT_TRUE(inner->visible);
    EXPECT_FALSE(inner->shown());
    EXPECT_EQ(tree.findShown("inner.png"), nullptr);
    EXPECT_EQ(tree.findShown("shop_btn_make_1.png"), ok);
    EXPECT_EQ(tree.findKind("AlertLayer"), balloon);
}

TEST(ScreenReadingTest, ControlsAndStoreLinesAreReadBack)
{
    std::vector<ScreenControl> controls =
        parseControls({"42.4 80 72 52 MenuItem \"main_btn_shop_on.png\"", "not a control",
                       "160 162 160 56 MenuItem \"say \\\"hi\\\"\""});
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_FLOAT_EQ(controls[0].x, 42.4f);
    EXPECT_EQ(controls[0].description, "main_btn_shop_on.png");
    EXPECT_EQ(controls[1].description, "say \"hi\"");
    EXPECT_TRUE(controls[1].contains(80, 134));
    EXPECT_FALSE(controls[1].contains(79, 162));

    StoreLines store = StoreLines::parse(
        {"Yugemi_GaugeMoney=1500", "Yugemi_DailyIsTweet=true", "Yugemi_Text=ゆげみ\\n屋", "=x", "junk"});
    EXPECT_EQ(store.number("Yugemi_GaugeMoney"), 1500);
    EXPECT_EQ(store.number("Yugemi_DailyIsTweet"), 1);
    EXPECT_EQ(store.number("Yugemi_Absent", -3), -3);
    // A text is no number; the fallback answers for it.
    EXPECT_EQ(store.number("Yugemi_Text", 0), 0);
    EXPECT_EQ(store.values().at("Yugemi_Text"), "ゆげみ\\n屋") << "texts stay as printed";
    EXPECT_EQ(store.values().size(), 3u);
}

}  // namespace
