// Draws the contact sheets of the item pictures, as the game shows them: every item of the
// catalogue scaled from the built sprite sheet to the size of the lists' tiles, with its name
// under it, and every item's card picture at the item card's size.
//
//   yugemi_contact_sheet RESOURCE_DIR CATALOGUE.plist OUT_DIR
//
// Writes OUT_DIR/items-tile.png and OUT_DIR/items-card.png.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "engine/store/PropertyList.h"
#include "tools/pictures/Painter.h"

namespace {

constexpr int kColumns = 10;
// The lists show an item at 0.6 of its 64-point picture (38 points); the card its own.
constexpr double kTileScale = 0.6;
const Rgba kPaper = Rgba::hex(0xfff8e6);
const Rgba kInk = Rgba::hex(0x4a2a16);

struct Sheet {
    std::string name;         // of the sheet's plist, without ".plist"
    const char* frameFormat;  // the frame name of item %d
    cairo_surface_t* picture = nullptr;
    engine::Value frames{};
    ~Sheet()
    {
        if (picture) cairo_surface_destroy(picture);
    }
};

bool load(Sheet& sheet, const std::string& resources)
{
    auto plist = engine::PropertyList::readFile(resources + "/iphonehd/" + sheet.name + ".plist");
    if (!plist.ok()) {
        std::fprintf(stderr, "%s\n", plist.error.c_str());
        return false;
    }
    sheet.frames = plist.value["frames"];
    const std::string path = resources + "/iphonehd/" + plist.value["picture"].asString();
    sheet.picture = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(sheet.picture) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    return true;
}

struct Frame {
    int x = 0, y = 0, w = 0, h = 0;
};

bool frameOf(const Sheet& sheet, int number, Frame& f)
{
    char name[32];
    std::snprintf(name, sizeof name, sheet.frameFormat, number);
    if (!sheet.frames.contains(name)) return false;
    std::istringstream in(sheet.frames[name].asString());
    return static_cast<bool>(in >> f.x >> f.y >> f.w >> f.h);
}

// Paints frame f of the sheet with its centre at (cx, cy) points, `scale` times its point size.
void paintFrame(Painter& p, const Sheet& sheet, const Frame& f, double cx, double cy, double scale)
{
    cairo_t* cr = p.cr();
    const double px = 1.0 / Painter::kContentScale;  // a sheet pixel in points
    cairo_save(cr);
    cairo_translate(cr, cx - f.w * px * scale / 2, cy - f.h * px * scale / 2);
    cairo_scale(cr, px * scale, px * scale);
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet.picture, -f.x, -f.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

int writeSheet(const Sheet& sheet, const engine::Value& items, int count, double scale, bool names,
               const std::string& path)
{
    Frame first;
    if (!frameOf(sheet, 1, first)) {
        std::fprintf(stderr, "contact sheet: %s has no first item\n", sheet.name.c_str());
        return 1;
    }
    const double picture = first.w / static_cast<double>(Painter::kContentScale) * scale;
    const double cellW = std::max(picture + 10, names ? 64.0 : 0.0), nameH = names ? 14 : 4;
    const double cellH = picture + nameH + 6;
    const int rows = (count + kColumns - 1) / kColumns;
    Painter p(static_cast<int>(std::ceil(cellW * kColumns)), static_cast<int>(std::ceil(cellH * rows)));
    cairo_rectangle(p.cr(), 0, 0, p.width(), p.height());
    p.fill(kPaper);
    int missing = 0;
    for (int n = 1; n <= count; ++n) {
        const int col = (n - 1) % kColumns, row = (n - 1) / kColumns;
        const double x = col * cellW, y = row * cellH;
        Frame f;
        if (frameOf(sheet, n, f)) {
            paintFrame(p, sheet, f, x + cellW / 2, y + 3 + picture / 2, scale);
        } else {
            std::fprintf(stderr, "contact sheet: item %d has no picture in %s\n", n, sheet.name.c_str());
            ++missing;
        }
        if (names) {
            const std::string name = items[std::to_string(n)]["NAME"].asString();
            p.text(name, x + cellW / 2, y + picture + 3 + nameH / 2, cellW - 4, nameH - 2, kInk, {}, 0, 9, false);
        }
    }
    if (!p.savePng(path)) return 1;
    std::printf("contact sheet: %s (%d items)\n", path.c_str(), count);
    return missing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RESOURCE_DIR CATALOGUE.plist OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string resources = argv[1], out = argv[3];
    auto catalogue = engine::PropertyList::readFile(argv[2]);
    if (!catalogue.ok()) {
        std::fprintf(stderr, "%s\n", catalogue.error.c_str());
        return 1;
    }
    const engine::Value& items = catalogue.value["ONIGIRI"];
    const int count = static_cast<int>(items.size());
    Sheet tiles{.name = "main_gameimage_sozai_o", .frameFormat = "o_%03d.png"};
    Sheet cards{.name = "main_gameimage_sozai_card", .frameFormat = "o_card_%03d.png"};
    if (!load(tiles, resources) || !load(cards, resources)) return 1;
    int failed = writeSheet(tiles, items, count, kTileScale, true, out + "/items-tile.png");
    failed |= writeSheet(cards, items, count, 1.0, false, out + "/items-card.png");
    return failed;
}
