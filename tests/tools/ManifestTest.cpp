// The manifest: its reader, and that it names every asset the game's screens load, at sizes
// that fit the screens' layout rules on a 320 × 480 screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "engine/store/PropertyList.h"
#include "tests/tools/AssetFiles.h"

namespace {

// A manifest line is kind, name, width, height, sheet, role and an optional caption, with the
// English caption after a bar. A dash stands for no sheet, and a colon parts the role from its
// parameter.
TEST(ManifestReader, ReadsFieldsCaptionAndRoleParameter)
{
    // The doubled backslash puts a backslash and an n into the manifest text, as a file would hold
    // them. The reader has to turn the pair into a real line break, in both captions.
    auto result = Manifest::parse(
        "# comment\n\nframe tmp_btn_yes.png 100 40 alertviewimage.plist button:red はい\\nどうぞ | Yes\\nplease\n"
        "sound SE_Button_1.mp3 0 0 - blip:880\n",
        "test.manifest");
    ASSERT_TRUE(result.ok()) << result.errors.front();
    // Two entries from four lines: the comment and the blank line give none. The assertion is
    // fatal because the entries are indexed below.
    ASSERT_EQ(result.entries.size(), 2u);
    const AssetEntry& button = result.entries[0];
    EXPECT_EQ(button.kind, "frame");
    EXPECT_EQ(button.width, 100);
    EXPECT_EQ(button.height, 40);
    EXPECT_EQ(button.sheet, "alertviewimage.plist");
    EXPECT_EQ(button.role, "button");
    EXPECT_EQ(button.param, "red");
    EXPECT_EQ(button.caption, "はい\nどうぞ");
    EXPECT_EQ(button.english, "Yes\nplease");
    EXPECT_EQ(button.line, 3);
    EXPECT_EQ(result.entries[1].caption, "");
}

// Each case breaks one rule, so the reader must give exactly one error for it. A second error
// would mean that one fault is reported twice or that the sample breaks another rule.
TEST(ManifestReader, RejectsBrokenLinesNamingTheLine)
{
    struct Case {
        const char* line;
        // A fragment of the expected message, so the rest of the wording may change without
        // touching the test.
        const char* says;
    };
    // In order: a field too few, a kind that does not exist, a size that is no number, a frame
    // without a sheet, a picture with one, a picture of zero width, and a name that climbs out of
    // the resource folder.
    const Case cases[] = {
        {"frame a.png 10 10 s.plist", "expected KIND"},
        {"sprite a.png 10 10 s.plist button", "unknown kind"},
        {"frame a.png ten 10 s.plist button", "whole numbers"},
        {"frame a.png 10 10 - button", "needs its sheet"},
        {"picture a.png 10 10 s.plist button", "only frames"},
        {"picture a.png 0 10 - button", "needs a size"},
        {"picture ../a.png 10 10 - button", "inside the resource folder"},
    };
    for (const Case& c : cases) {
        auto result = Manifest::parse(std::string("# first\n") + c.line + "\n", "m");
        ASSERT_EQ(result.errors.size(), 1u) << c.line;
        EXPECT_NE(result.errors[0].find("m:2: "), std::string::npos) << result.errors[0];
        EXPECT_NE(result.errors[0].find(c.says), std::string::npos) << result.errors[0];
    }
    // Names are unique over the whole manifest. Of two equal lines only the repetition is an
    // error, hence one error and not two. The tests that look entries up by name rely on this
    // rule.
    auto twice = Manifest::parse("sound a.mp3 0 0 - blip\nsound a.mp3 0 0 - blip\n", "m");
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_NE(twice.errors[0].find("listed twice"), std::string::npos);
}

// A frame or picture whose caption has Japanese words must bring an English caption. The accepted
// lines come first, with the two exceptions, and the refused ones after them.
TEST(ManifestReader, ReadsTheEnglishCaptionAndRefusesJapaneseWordsWithoutOne)
{
    // The third line has only a full-width question mark, which is no word. The fourth holds
    // kanji, but as a list of the characters a font must draw, so neither needs English.
    auto result = Manifest::parse(
        "frame a.png 10 10 s.plist button 回収 | Collect\n"
        "frame b.png 10 10 s.plist text 遊び方\\n読んでね | How to Play\\nRead on\n"
        "frame c.png 10 10 s.plist icon ？\n"
        "font f.fnt 0 0 - white 0123両枚\n",
        "m");
    ASSERT_TRUE(result.ok()) << result.errors.front();
    EXPECT_EQ(result.entries[0].caption, "回収");
    EXPECT_EQ(result.entries[0].english, "Collect");
    EXPECT_EQ(result.entries[1].caption, "遊び方\n読んでね");
    EXPECT_EQ(result.entries[1].english, "How to Play\nRead on");
    EXPECT_EQ(result.entries[2].english, "") << "a sign without words needs none";
    EXPECT_EQ(result.entries[3].english, "") << "a font's characters are no words";

    struct Case {
        const char* line;
        const char* says;
    };
    // The last two cases share a message: a bar with nothing after it gives no English caption,
    // and a sound has no picture for a caption to be drawn on.
    const Case cases[] = {
        {"frame a.png 10 10 s.plist button 回収", "carries Japanese words"},
        {"picture a.png 10 10 - tag 帰宅", "carries Japanese words"},
        {"frame a.png 10 10 s.plist button 回収 | ", "needs a picture's caption"},
        {"sound a.mp3 0 0 - blip ピ | Beep", "needs a picture's caption"},
    };
    for (const Case& c : cases) {
        auto bad = Manifest::parse(std::string(c.line) + "\n", "m");
        ASSERT_EQ(bad.errors.size(), 1u) << c.line;
        EXPECT_NE(bad.errors[0].find("m:1: "), std::string::npos) << bad.errors[0];
        EXPECT_NE(bad.errors[0].find(c.says), std::string::npos) << bad.errors[0];
    }
}

TEST(ManifestReader, ReportsAMissingFile)
{
    // A file that cannot be opened comes back as an error in the result, the same way as a broken
    // line, so callers have only ok() to check.
    auto result = Manifest::readFile("/nonexistent/assets.manifest");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.errors[0].find("cannot be read"), std::string::npos);
}

// The project's own manifest, indexed by asset name for the tests below. They check the entries
// only; the built files are left to the tests of the generated assets.
class ShippedManifest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto result = assetfiles::manifest();
        ASSERT_TRUE(result.ok()) << result.errors.front();
        // Keyed by name without loss, because the reader refuses a manifest that lists a name
        // twice.
        for (const auto& e : result.entries) entries[e.name] = e;
    }
    // Looks an entry up without adding it. Plain indexing of the map would insert a blank entry
    // for an unknown name, and a later count() would then find that name.
    const AssetEntry& get(const std::string& name)
    {
        // Static, so that the reference returned for an unknown name outlives the call.
        static const AssetEntry none;
        auto it = entries.find(name);
        return it == entries.end() ? none : it->second;
    }
    std::map<std::string, AssetEntry> entries;
};

// A name pattern of the game's code with the numbers it takes; a pattern with two fields takes
// every pair.
struct NamePattern {
    // A printf format with one integer field, or with two when the second range is set. The
    // compiler cannot check it against the arguments, so the fields and the ranges must be kept in
    // step by hand.
    const char* format;
    // Both ends are included, and the first number may be 0, as for shop_hire.
    int from, to;
    // Left at 0, to2 means that the name has no second field, so a second range has to end above
    // 0.
    int from2 = 0, to2 = 0;
};

// The second number runs fastest: "regi_lv%d_%d.png" with 1 to 10 and 1 to 2 gives regi_lv1_1.png,
// regi_lv1_2.png, regi_lv2_1.png and so on, 20 names in all.
std::vector<std::string> expand(const NamePattern& p)
{
    std::vector<std::string> out;
    // Room for 127 characters and the closing zero. snprintf would cut a longer name short, and
    // the cut name would then be looked up.
    char buffer[128];
    for (int i = p.from; i <= p.to; ++i) {
        if (p.to2 == 0) {
            std::snprintf(buffer, sizeof buffer, p.format, i);
            out.push_back(buffer);
        } else {
            for (int j = p.from2; j <= p.to2; ++j) {
                std::snprintf(buffer, sizeof buffer, p.format, i, j);
                out.push_back(buffer);
            }
        }
    }
    return out;
}

// Gathers the wanted names from three sources, the fixed list, the numbered patterns and the chart
// parts, and looks each one up. Names that the manifest has beyond these are no failure.
TEST_F(ShippedManifest, NamesEveryAssetTheScreensLoad)
{
    // Names the game loads, kept here independently of the manifest.
    const char* fixed[] = {
        // title
        "title_back_1.png",
        "title_back_2.png",
        "title_back_3.png",
        "title_taptostart.png",
        "title_title.png",
        "title_icon_speaker_on.png",
        "title_icon_speaker_off.png",
        "title_icon_moreapps.png",
        "title_icon_help.png",
        "icon_share.png",
        "title_icon_worldranking_android.png",
        "help_back.png",
        "help_help.png",
        // shell, task menu, loading
        "main_btn_back.png",
        "main_gauge_back.png",
        "main_gauge_money.png",
        "main_gauge_o.png",
        "main_gauge_menu.png",
        "main_btn_shop.png",
        "main_btn_shop_on.png",
        "main_btn_study.png",
        "main_btn_study_on.png",
        "main_btn_recipe.png",
        "main_btn_recipe_on.png",
        "main_btn_cm.png",
        "main_btn_cm_on.png",
        "tmp_maki_2.png",
        "title_menu_1.png",
        "title_menu_2.png",
        "title_menu_3.png",
        "tmp_back_white.png",
        "tmp_btn_back.png",
        "main_load_back.png",
        "main_load_gauge_1.png",
        "main_load_gauge_2.png",
        "main_load_text.png",
        // shop
        "title_shop_4.png",
        "title_shop_5.png",
        "title_shop_6.png",
        "title_shop_7.png",
        "shop_up.png",
        "tmp_btn_key.png",
        "tmp_btn_key_2.png",
        "tmp_btn_key_3.png",
        "tmp_staff_home.png",
        "shop_btn_make_1.png",
        "shop_btn_make_2.png",
        "shop_btn_get.png",
        "shop_btn_sell.png",
        "shop_btn_detai.png",
        "shop_btn_yes_2.png",
        "shop_star.png",
        "shop_stand.png",
        "shop_frame_1.png",
        "shop_cancel.png",
        "shop_cat.png",
        "tmp_back_orange.png",
        "tmp_maki_top_1.png",
        "tmp_maki_in.png",
        "tmp_maki_4.png",
        "tmp_maki_key_2.png",
        "tmp_ft_1.png",
        "tmp_recipe_piece.png",
        "recipe_no_1.png",
        "tmp_question_o.png",
        "tmp_question_dx.png",
        "tmp_o_money.png",
        "tmp_maki_1.png",
        "tmp_maki_key_1.png",
        "tmp_fy_1.png",
        "tmp_question_hire.png",
        "tmp_btn_hire.png",
        "tmp_fy_5.png",
        "tmp_fy_6.png",
        "tmp_fy_3.png",
        "tmp_btn_yes.png",
        "tmp_btn_no.png",
        "study_btn_reco.png",
        "study_btn_reco_2.png",
        // lab, recipe book, card
        "study_back.png",
        "study_lv_0.png",
        "study_name.png",
        "study_btn_make.png",
        "study_btn_make_2.png",
        "study_btn_make_3.png",
        "study_work_back.png",
        "study_now.png",
        "study_book.png",
        "study_book_success.png",
        "study_book_mis.png",
        "study_btn_get.png",
        "study_btn_coin.png",
        "study_word_1.png",
        "study_word_2.png",
        "study_word_3.png",
        "title_study_1.png",
        "title_study_2.png",
        "title_study_3.png",
        "title_recipe.png",
        "recipe_comp.png",
        "recipe_comp_o.png",
        "recipe_no_2.png",
        "title_icon_twitter.png",
        // objectives, rewards, dialogs, kit
        "menu_clear.png",
        "tmp_maki_6_l.png",
        "ad_word.png",
        "btn_ad.png",
        "tmp_ballon_1.png",
        "tmp_ballon_2.png",
        "tmp_ballon_3.png",
        "tmp_point_1.png",
        "tmp_point_2.png",
        "tmp_point2_1.png",
        "tmp_point2_2.png",
        "tmp_star_1_q.png",
        "tmp_star_2_q.png",
        "tmp_star_3_q.png",
        // particles, font, sounds
        "particle_yuge.plist",
        "particle_yuge2.plist",
        "particle_sozai_yuge.plist",
        "particle_sutudynabe_yuge.plist",
        "particle_sozai_kira.plist",
        "particle_coin2.plist",
        "particle_Kamifubuki7L.plist",
        "particle_Kamifubuki7R.plist",
        "particle_Star.plist",
        "particle_Smoke2.plist",
        "particle_bookBack.plist",
        "font/time_font_white.fnt",
        "BGM_Title.mp3",
        "BGM_InGame.mp3",
        "SE_Button_1.mp3",
        "SE_Button_2.mp3",
        "SE_Button_3.mp3",
        "SE_Button_4.mp3",
        "SE_Button_5.mp3",
        "SE_Enter.mp3",
        "SE_Star.mp3",
        "SE_Money.mp3",
        "SE_Register.mp3",
        "SE_End.mp3",
        "SE_Success.mp3",
        "SE_Miss.mp3",
        "SE_LevelUp.mp3",
        "SE_Recipe.mp3",
        "SE_Smoke.mp3",
    };
    // Each row stands for a whole series: the first gives o_001.png to o_100.png, the guests give
    // 8 × 9 = 72 names. When a series grows, its upper number has to grow with it.
    const NamePattern patterns[] = {
        {"o_%03d.png", 1, 100},
        {"guest_%d_%d.png", 1, 8, 1, 9},
        {"shop_back_%d.png", 1, 10},
        {"shop_lv_%d.png", 1, 10},
        {"shop_name_%d.png", 1, 10},
        {"shop_sell_back_%d.png", 1, 10},
        {"shop_sell_back_%d_b.png", 1, 10},
        {"regi_lv%d_%d.png", 1, 10, 1, 2},
        {"shop_hire_%d_%d.png", 0, 10, 1, 2},
        {"study_hire_%d_%d.png", 1, 10, 1, 2},
        {"hire_now_%d_%d.png", 1, 10, 1, 2},
        {"shop_staff_%d.png", 1, 2},
        {"study_staff_%d.png", 1, 2},
        {"study_work_%d.png", 1, 2},
        {"study_per_%d.png", 1, 4},
        {"main_load_man%d_%d.png", 1, 5, 1, 2},
        {"tmp_window_%d.png", 1, 3},
        {"tmp_star_%d_b.png", 1, 3},
        {"tmp_star_%d_r.png", 1, 3},
        {"btn_ad_reward%d.png", 1, 2},
        {"new_2_%d.png", 1, 6},
        {"new_3_%d.png", 1, 9},
        {"new_4_%d.png", 1, 7},
        {"new_5_%d.png", 1, 7},
        {"new_6_%d.png", 1, 8},
        {"new_1_%d.png", 1, 8},
    };
    std::vector<std::string> wanted(std::begin(fixed), std::end(fixed));
    for (const auto& p : patterns)
        for (auto& name : expand(p)) wanted.push_back(name);
    // Two prefixes and four parts make eight names, from shop_graph_back.png to
    // study_graph_lv.png.
    for (const char* prefix : {"shop", "study"})
        for (const char* part : {"back", "btn", "gauge", "lv"})
            wanted.push_back(std::string(prefix) + "_graph_" + part + ".png");
    // Not fatal, so that one run lists all the missing names.
    for (const auto& name : wanted) EXPECT_TRUE(entries.count(name)) << name << " is not in the manifest";
}

// The sets are compared whole, so the test fails both for a frame put into a sheet outside the
// list and for a listed sheet that has no frame left.
TEST_F(ShippedManifest, FramesLiveInTheSheetsTheGameLoads)
{
    const std::set<std::string> loaded = {"main_gameimage_btn.plist",        "main_gameimage_shop1.plist",
                                          "main_gameimage_study.plist",      "main_gameimage_sozai_o.plist",
                                          "main_gameimage_sozai_card.plist", "main_gameimage_guest.plist",
                                          "loading_gameimage.plist",         "alertviewimage.plist",
                                          "main_gameimage_temp1.plist",      "main_gameimage_temp2.plist",
                                          "main_gameimage_temp3.plist",      "main_gameimage_temp8.plist",
                                          "main_gameimage_temp9.plist",      "title_gameimage.plist"};
    std::set<std::string> used;
    // Only frames have a sheet: the reader refuses one on a picture, and sounds and fonts give a
    // dash.
    for (const auto& [name, e] : entries)
        if (e.kind == "frame") used.insert(e.sheet);
    EXPECT_EQ(used, loaded);
    // Pictures the game loads as plain files must not be sheet frames.
    EXPECT_EQ(get("icon_share.png").kind, "picture");
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(get("shop_back_" + std::to_string(level) + ".png").kind, "picture");
}

// The layout rules place things from picture sizes; these sizes must leave a tidy 320 × 480 screen.
TEST_F(ShippedManifest, SizesFitTheLayoutRules)
{
    // All sizes here are points, as in the manifest, not the doubled pixels of the built files.
    // The limits follow from them: for the three tiles, 3 × 102 + 12 = 318 fits in 320 and 103
    // does not. For the counter, a sixth of the width is 53.3, so an item at 80 % may be 66 points
    // wide (52.8) but not 67 (53.6).
    constexpr int kWidth = 320, kHeight = 480;
    auto w = [&](const std::string& n) { return get(n).width; };
    auto h = [&](const std::string& n) { return get(n).height; };
    // Top bar: three pieces with a positive gap, the money picture within the bar's height.
    EXPECT_GT(w("main_gauge_back.png") - w("main_gauge_money.png") - w("main_gauge_o.png") - w("main_gauge_menu.png"),
              0);
    EXPECT_LE(h("main_gauge_money.png"), h("main_gauge_back.png"));
    // Tab bar: four buttons side by side inside the screen, no taller than the bar.
    EXPECT_LT(w("main_btn_shop.png") + w("main_btn_study.png") + w("main_btn_recipe.png") + w("main_btn_cm.png"),
              kWidth);
    EXPECT_LE(h("main_btn_shop.png"), h("main_btn_back.png"));
    // Three item tiles and their two 6-point gaps fit in a row as high as the row picture.
    EXPECT_LE(3 * w("tmp_recipe_piece.png") + 12, kWidth);
    EXPECT_LE(h("tmp_recipe_piece.png"), h("tmp_maki_in.png"));
    // Five items on the counter at 80 % stand apart (one sixth of the width each).
    EXPECT_LE(w("o_001.png") * 0.8, kWidth / 6.0);
    // A guest fits into its half of the screen; the star row fits 90 % of the width.
    EXPECT_LT(w("guest_1_1.png"), kWidth / 2);
    // 90 % of the width is 288 points, so a star may be at most 57 wide: 5 × 57 = 285, while 5 ×
    // 58 = 290 is too much.
    EXPECT_LT(5 * w("shop_star.png"), 0.9 * kWidth);
    // Dialog buttons: two side by side inside the window.
    EXPECT_LT(2 * w("tmp_btn_no.png"), w("tmp_window_1.png"));
    // Full-screen pictures are drawn at the design size so stretching does not blur them.
    for (const char* name : {"title_back_1.png", "shop_back_1.png", "shop_sell_back_1.png", "study_back.png",
                             "main_load_back.png", "tmp_back_white.png"}) {
        // Exact equality, not a limit: a smaller picture would be stretched and a larger one would
        // not match the screen.
        EXPECT_EQ(w(name), kWidth) << name;
        EXPECT_EQ(h(name), kHeight) << name;
    }
    // Progress bars are laid over their frames corner to corner, so they share the frame's size.
    EXPECT_EQ(w("main_load_gauge_2.png"), w("main_load_gauge_1.png"));
    EXPECT_EQ(h("main_load_gauge_2.png"), h("main_load_gauge_1.png"));
    // The two pictures of each star are compared with each other, not with a fixed size, so a star
    // may be resized as long as both change together.
    for (int s = 1; s <= 3; ++s) {
        std::string b = "tmp_star_" + std::to_string(s) + "_b.png", r = "tmp_star_" + std::to_string(s) + "_r.png";
        EXPECT_EQ(w(b), w(r));
        EXPECT_EQ(h(b), h(r));
    }
    // The investment gauges are quarters of the chart.
    EXPECT_EQ(2 * w("shop_graph_gauge.png"), w("shop_graph_back.png"));
    // A quarter spans half the chart's width, so a chart 100 points wide needs a gauge of exactly
    // 50. An odd chart width can never pass.
    EXPECT_EQ(2 * w("study_graph_gauge.png"), w("study_graph_back.png"));
}

// Staff pictures are named by level: every level of the staff tables needs its pictures.
TEST_F(ShippedManifest, StaffPicturesCoverEveryLevelOfTheTables)
{
    // The staff tables are read from the source tree, while the built pictures are not opened at
    // all: the test compares the tables with the names in the manifest.
    auto store = engine::PropertyList::readFile(std::string(YUGEMI_SOURCE_DIR) + "/resources/STORE.plist");
    auto labo = engine::PropertyList::readFile(std::string(YUGEMI_SOURCE_DIR) + "/resources/LABO.plist");
    ASSERT_TRUE(store.ok()) << store.error;
    ASSERT_TRUE(labo.ok()) << labo.error;
    // The number of entries under ASSISTANT is taken as the number of levels, so a level added to
    // a table at once asks for its pictures here, without a change to the test.
    size_t shopLevels = store.value["STORE"]["ASSISTANT"].size();
    size_t labLevels = labo.value["LABO"]["ASSISTANT"].size();
    // A table without levels would leave the loops below nothing to check, and the test would pass
    // on it.
    ASSERT_GT(shopLevels, 0u);
    ASSERT_GT(labLevels, 0u);
    // Each staff picture comes as two frames, with names ending in _1.png and _2.png.
    for (int frame = 1; frame <= 2; ++frame) {
        std::string f = "_" + std::to_string(frame) + ".png";
        // Number 0 is not a level of the table, whose levels start at 1, so the loop does not
        // reach it and it is checked apart.
        EXPECT_TRUE(entries.count("shop_hire_0" + f)) << "the shopkeeper";
        for (size_t level = 1; level <= shopLevels; ++level)
            EXPECT_TRUE(entries.count("shop_hire_" + std::to_string(level) + f)) << "shop staff " << level;
        // A lab assistant needs two series, study_hire and hire_now, where the shop staff need
        // one. With ten levels that makes 40 names for the lab.
        for (size_t level = 1; level <= labLevels; ++level) {
            EXPECT_TRUE(entries.count("study_hire_" + std::to_string(level) + f)) << "assistant " << level;
            EXPECT_TRUE(entries.count("hire_now_" + std::to_string(level) + f)) << "assistant at work " << level;
        }
    }
}

// Checks a sample of the captions word for word, so a change of wording on one of these buttons
// has to be made here as well as in the manifest.
TEST_F(ShippedManifest, ButtonsCarryTheirWordsInBothLanguages)
{
    struct Words {
        const char* name;
        const char* japanese;
        const char* english;
    };
    // The last entry has the same sign in both languages. It is Japanese script, so the reader
    // would refuse it without an English caption, and the manifest repeats it there.
    const Words words[] = {
        {"shop_btn_make_1.png", "つくる", "Make"}, {"shop_btn_sell.png", "販売", "Sell"},
        {"shop_up.png", "投資", "Invest"},         {"shop_btn_get.png", "回収", "Collect"},
        {"tmp_btn_yes.png", "はい", "Yes"},        {"tmp_btn_no.png", "いいえ", "No"},
        {"tmp_btn_back.png", "戻る", "Back"},      {"tmp_btn_hire.png", "雇う", "Hire"},
        {"main_btn_study.png", "研究所", "Lab"},   {"title_icon_language_ja.png", "あ", "あ"},
    };
    for (const auto& w : words) {
        EXPECT_EQ(get(w.name).caption, w.japanese) << w.name;
        EXPECT_EQ(get(w.name).english, w.english) << w.name;
    }
    // Signs without words need no English: they are drawn once, for both languages.
    EXPECT_EQ(get("shop_lv_3.png").english, "");
    // The empty English caption is also what keeps a picture out of the English set, since the
    // test of the built English sheets expects only entries that have one.
    EXPECT_EQ(get("title_icon_speaker_on.png").english, "");
}

}  // namespace
