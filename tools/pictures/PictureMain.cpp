// Draws the pictures of the manifest: the frames of one sprite sheet (packed into its PNG and
// listed in its plist), every plain picture file, or the English set: the pictures with an
// English caption drawn again with it, each sheet's into a sheet of the same name under en/.
//
//   yugemi_gen_pictures MANIFEST RESOURCE_DIR --sheet NAME.plist
//   yugemi_gen_pictures MANIFEST RESOURCE_DIR --plain
//   yugemi_gen_pictures MANIFEST RESOURCE_DIR --english
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tools/common/Manifest.h"
#include "tools/common/PlistText.h"
#include "tools/pictures/ArtBook.h"
#include "tools/pictures/Painter.h"
#include "tools/pictures/SheetPacker.h"

namespace {

// In pixels, not points, like the sizes handed to the packer in writeSheet().
constexpr int kMaxSheetWidth = 2048;

std::unique_ptr<Painter> draw(const ArtBook& book, const AssetEntry& entry)
{
    const ArtBook::Draw* drawFn = book.find(entry.role);
    if (!drawFn) {
        std::fprintf(stderr, "assets.manifest:%d: no drawing for role \"%s\" (%s)\n", entry.line, entry.role.c_str(),
                     entry.name.c_str());
        // The callers count a null as one failure and go on, so one run can report several unknown
        // roles.
        return nullptr;
    }
    auto painter = std::make_unique<Painter>(entry.width, entry.height);
    (*drawFn)(*painter, entry);
    return painter;
}

void makeDir(const std::string& path)
{
    // The result is ignored because a directory left by an earlier run also makes mkdir fail;
    // other failures show once a picture cannot be written there. Missing parent directories are
    // not created.
    mkdir(path.c_str(), 0755);
}

std::string stem(const std::string& name)
{
    // "items.plist" gives "items". Without a dot rfind returns npos and the whole name stays.
    return name.substr(0, name.rfind('.'));
}

int writeSheet(const ArtBook& book, const std::vector<AssetEntry>& entries, const std::string& dir,
               const std::string& sheet)
{
    // Points into entries, which must stay unchanged while the sheet is built. frames, sizes and
    // places share one index.
    std::vector<const AssetEntry*> frames;
    for (const auto& e : entries)
        if (e.kind == "frame" && e.sheet == sheet) frames.push_back(&e);
    if (frames.empty()) {
        std::fprintf(stderr, "no frames for sheet %s\n", sheet.c_str());
        return 1;
    }
    std::vector<std::pair<int, int>> sizes;
    for (const auto* f : frames)
        sizes.push_back({f->width * Painter::kContentScale, f->height * Painter::kContentScale});
    SheetPacker packer(kMaxSheetWidth);
    auto places = packer.pack(sizes);
    cairo_surface_t* sheetSurface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packer.sheetWidth(), packer.sheetHeight());
    cairo_t* cr = cairo_create(sheetSurface);
    PlistText::Pairs rects;
    int failures = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        auto painter = draw(book, *frames[i]);
        if (!painter) {
            ++failures;
            // The frame's place stays empty in the sheet and its name is left out of the plist.
            // The remaining frames are still drawn, but the function ends by returning 1.
            continue;
        }
        cairo_surface_flush(painter->surface());
        // The sheet's context has no scale, so the painter's pixels are copied one to one.
        cairo_set_source_surface(cr, painter->surface(), places[i].x, places[i].y);
        cairo_paint(cr);
        // Written as "x y width height" in sheet pixels: a 64 by 64 place at (66, 0) becomes "66 0
        // 64 64".
        rects.push_back({frames[i]->name, std::to_string(places[i].x) + " " + std::to_string(places[i].y) + " " +
                                              std::to_string(places[i].width) + " " +
                                              std::to_string(places[i].height)});
    }
    cairo_destroy(cr);
    std::string picture = stem(sheet) + ".png";
    cairo_status_t status = cairo_surface_write_to_png(sheetSurface, (dir + "/" + picture).c_str());
    cairo_surface_destroy(sheetSurface);
    // The plist is saved only after the picture, so a failed PNG leaves no new list pointing at
    // it.
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), picture.c_str());
        return 1;
    }
    PlistText plist;
    plist.add("picture", picture);
    plist.addDictionary("frames", rects);
    if (!plist.save(dir + "/" + sheet)) return 1;
    return failures ? 1 : 0;
}

int writePlain(const ArtBook& book, const std::vector<AssetEntry>& entries, const std::string& root)
{
    int failures = 0;
    for (const auto& e : entries) {
        if (e.kind != "picture") continue;
        // Particle pictures sit beside the particle lists, the program's icons (named with their
        // folder) at the top; every other picture with the art.
        std::string dir = root + (e.role == "sprite" ? "/particle" : e.role == "appicon" ? "" : "/iphonehd");
        auto painter = draw(book, e);
        // The test stops at a null painter before saving. Either failure counts once, and the loop
        // goes on to the remaining pictures.
        if (!painter || !painter->savePng(dir + "/" + e.name)) ++failures;
    }
    return failures ? 1 : 0;
}

// The English set: every picture with an English caption, drawn with it in the Latin face,
// under the same names and sizes (a sheet's frames in a sheet of the sheet's name).
int writeEnglish(const ArtBook& book, const std::vector<AssetEntry>& entries, const std::string& root)
{
    std::vector<AssetEntry> english;
    std::vector<std::string> sheets;
    for (const auto& e : entries) {
        if (e.english.empty()) continue;
        AssetEntry drawn = e;
        drawn.caption = e.english;
        english.push_back(drawn);
        if (e.kind == "frame" && std::find(sheets.begin(), sheets.end(), e.sheet) == sheets.end())
            sheets.push_back(e.sheet);
    }
    std::string dir = root + "/en";
    makeDir(dir);
    makeDir(dir + "/iphonehd");
    Painter::drawLatinFirst(true);
    int failures = 0;
    for (const auto& sheet : sheets) failures += writeSheet(book, english, dir + "/iphonehd", sheet);
    for (const auto& e : english) {
        if (e.kind != "picture") continue;
        auto painter = draw(book, e);
        if (!painter || !painter->savePng(dir + "/iphonehd/" + e.name)) ++failures;
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s MANIFEST RESOURCE_DIR --sheet NAME.plist | --plain | --english\n", argv[0]);
        return 2;
    }
    ManifestResult manifest = Manifest::readFile(argv[1]);
    for (const auto& error : manifest.errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!manifest.ok()) return 1;
    std::string root = argv[2];
    makeDir(root);
    makeDir(root + "/iphonehd");
    makeDir(root + "/particle");
    makeDir(root + "/icons");
    ArtBook book;
    if (std::strcmp(argv[3], "--sheet") == 0 && argc == 5)
        return writeSheet(book, manifest.entries, root + "/iphonehd", argv[4]);
    if (std::strcmp(argv[3], "--plain") == 0) return writePlain(book, manifest.entries, root);
    if (std::strcmp(argv[3], "--english") == 0) return writeEnglish(book, manifest.entries, root);
    std::fprintf(stderr, "unknown option %s\n", argv[3]);
    return 2;
}
