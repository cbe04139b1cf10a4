// The item pictures: every catalogue item has its own row in the item table and its own
// picture in the built sheet, with a piece big enough to read at the lists' tile size; the
// contact sheets are drawn by their command.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/store/PropertyList.h"
#include "tests/tools/AssetFiles.h"
#include "tools/pictures/items/ItemLook.h"

namespace {

using assetfiles::resourceDir;

engine::Value catalogueItems()
{
    auto plist = engine::PropertyList::readFile(resourceDir() + "/ONIGIRI.plist");
    EXPECT_TRUE(plist.ok()) << plist.error;
    return plist.value["ONIGIRI"];
}

TEST(ItemTable, HasOneRowForEveryCatalogueItemAndGoldOnlyForCoinItems)
{
    const engine::Value items = catalogueItems();
    const int count = static_cast<int>(items.size());
    ASSERT_GT(count, 0);
    std::set<int> numbers;
    for (const auto& look : items::itemLooks()) {
        EXPECT_TRUE(numbers.insert(look.number).second) << "item " << look.number << " has two rows";
        EXPECT_TRUE(look.number >= 1 && look.number <= count) << "row for item " << look.number << " of " << count;
    }
    for (int n = 1; n <= count; ++n) {
        const items::ItemLook* look = items::findItemLook(n);
        ASSERT_NE(look, nullptr) << "item " << n << " has no row";
        // The gold dish marks exactly what only coins can buy.
        const bool coinOnly = items[std::to_string(n)]["LOCKTYPE"].asInt() == 2;
        EXPECT_EQ(look->coinOnly, coinOnly) << "item " << n << " " << items[std::to_string(n)]["NAME"].asString();
    }
}

// The decoded sheet of the item pictures and the frames of it.
class ItemSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto plist = engine::PropertyList::readFile(resourceDir() + "/iphonehd/main_gameimage_sozai_o.plist");
        ASSERT_TRUE(plist.ok()) << plist.error;
        frames = plist.value["frames"];
        const std::string png = resourceDir() + "/iphonehd/" + plist.value["picture"].asString();
        sheet = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS) << png;
    }
    void TearDown() override
    {
        if (sheet) cairo_surface_destroy(sheet);
    }

    struct Frame {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Frame frame(int number)
    {
        char name[32];
        std::snprintf(name, sizeof name, "o_%03d.png", number);
        Frame f;
        std::istringstream in(frames[name].asString());
        in >> f.x >> f.y >> f.w >> f.h;
        return f;
    }
    // Alpha of pixel (x, y) of the sheet.
    int alpha(int x, int y) const
    {
        const unsigned char* row = cairo_image_surface_get_data(sheet) + y * cairo_image_surface_get_stride(sheet);
        return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
    }
    // The pixels of a frame above its number tag, as they are stored.
    std::string picturePixels(const Frame& f) const
    {
        std::string out;
        const unsigned char* data = cairo_image_surface_get_data(sheet);
        const int stride = cairo_image_surface_get_stride(sheet);
        for (int y = f.y; y < f.y + f.h * 3 / 4; ++y)
            out.append(reinterpret_cast<const char*>(data + y * stride + f.x * 4), f.w * 4);
        return out;
    }

    engine::Value frames;
    cairo_surface_t* sheet = nullptr;
};

TEST_F(ItemSheet, EveryItemHasAPieceThatFillsItsTile)
{
    const int count = static_cast<int>(catalogueItems().size());
    cairo_surface_flush(sheet);
    for (int n = 1; n <= count; ++n) {
        const Frame f = frame(n);
        ASSERT_GT(f.w, 0) << "o_" << n;
        // Above the broth, the piece itself is solid: a form that drew nothing, or drew a
        // speck, would leave the tile to the broth and the tag.
        int solid = 0, left = f.w, right = 0, top = f.h, bottom = 0;
        for (int y = 0; y < f.h * 3 / 4; ++y)
            for (int x = 0; x < f.w; ++x)
                if (alpha(f.x + x, f.y + y) == 255) {
                    ++solid;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        const double share = static_cast<double>(solid) / (f.w * f.h);
        EXPECT_GT(share, 0.1) << "item " << n << " covers " << share << " of its tile";
        EXPECT_GT(std::max(right - left, bottom - top), f.w / 2) << "item " << n << " is small at tile size";
    }
}

TEST_F(ItemSheet, NoTwoItemsShareAPicture)
{
    const int count = static_cast<int>(catalogueItems().size());
    cairo_surface_flush(sheet);
    std::map<std::string, int> seen;
    for (int n = 1; n <= count; ++n) {
        auto [at, fresh] = seen.emplace(picturePixels(frame(n)), n);
        EXPECT_TRUE(fresh) << "items " << at->second << " and " << n << " are drawn alike";
    }
}

TEST(ContactSheet, DrawsTheTileAndCardSheetsOfEveryItem)
{
    const auto out = std::filesystem::temp_directory_path() / ("yugemi-contact-" + std::to_string(::getpid()));
    std::filesystem::create_directories(out);
    // Like the generators, the tool leaves pango's and fontconfig's caches to the end of the
    // process, which the leak checker of a sanitizer build would count against it.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(YUGEMI_CONTACT_SHEET) + " " +
                                resourceDir() + " " + resourceDir() + "/ONIGIRI.plist " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto tile = assetfiles::pngSize((out / "items-tile.png").string());
    auto card = assetfiles::pngSize((out / "items-card.png").string());
    ASSERT_TRUE(tile && card);
    // Ten items a row: at the tile's 38 points (76 pixels) with room for names, and at the
    // card's 90 points; ten rows for a hundred items.
    EXPECT_GE(tile->width, 10 * 76);
    EXPECT_GE(card->width, 10 * 179);
    EXPECT_GT(card->width, tile->width);
    EXPECT_GE(card->height, 10 * 179);
    std::filesystem::remove_all(out);
}

}  // namespace
