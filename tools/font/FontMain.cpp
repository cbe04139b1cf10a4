// Writes the bitmap font of the manifest: the glyphs of its caption drawn white with a dark
// rim on one strip, and the .fnt list of their rectangles.
//
//   yugemi_gen_font MANIFEST RESOURCE_DIR
#include <pango/pangocairo.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/common/Manifest.h"
#include "tools/common/PlistText.h"

namespace {

constexpr int kLineHeight = 40;  // pixels: 20 points at the content scale
constexpr int kFontPixels = 30;
// Thickness of the rim outside the glyph's outline; each rectangle has this much room on its left
// and right.
constexpr int kRim = 3;
constexpr int kGap = 2;

// Cuts the text into characters by the length that the first byte of each one announces: below
// 0x80 one byte, below 0xE0 two, below 0xF0 three, otherwise four. This relies on valid UTF-8, as
// a stray byte would shift the cuts after it.
std::vector<std::string> utf8Characters(const std::string& text)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

// The caller owns the layout and must release it with g_object_unref. The font description can be
// freed at once because the layout keeps its own copy.
PangoLayout* glyphLayout(cairo_t* cr, const std::string& ch)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("IPAGothic Bold");
    pango_font_description_set_absolute_size(font, kFontPixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, ch.c_str(), -1);
    return layout;
}

// Writes the picture and the glyph list for one font entry and returns 0, or 1 on failure, so that
// main can add the results up.
int writeFont(const AssetEntry& entry, const std::string& root)
{
    std::string fontDir = root + "/iphonehd/font";
    // mkdir makes one level at a time, so the parent comes first. The results are not checked,
    // since the folders may well exist already; a folder that is really missing shows up when the
    // picture is written.
    mkdir((root + "/iphonehd").c_str(), 0755);
    mkdir(fontDir.c_str(), 0755);
    std::vector<std::string> chars = utf8Characters(entry.caption);
    // Measure every glyph first.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    // Measuring needs a drawing context, but the strip cannot be created before its width is
    // known, so a tiny surface stands in for it.
    cairo_t* measure = cairo_create(scratch);
    std::vector<int> advances;
    int total = 0;
    for (const auto& ch : chars) {
        PangoLayout* layout = glyphLayout(measure, ch);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        // The advance holds one rim and the strip two plus the gap. A glyph 30 pixels wide
        // advances by 33 and takes up 38 pixels of the strip.
        advances.push_back(logical.width + kRim);
        total += logical.width + kRim * 2 + kGap;
    }
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, total, kLineHeight);
    cairo_t* cr = cairo_create(surface);
    PlistText::Pairs glyphs;
    int x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        // Adds the second rim, 36 in the example above. With the gap this must match what was
        // added to total, or the last glyphs would run off the strip.
        int width = advances[i] + kRim;
        PangoLayout* layout = glyphLayout(cr, chars[i]);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        cairo_move_to(cr, x + kRim, (kLineHeight - logical.height) / 2.0);
        pango_cairo_layout_path(cr, layout);
        cairo_set_source_rgba(cr, 0.15, 0.1, 0.05, 0.85);
        // The stroke is centred on the outline, so twice the rim leaves the wanted thickness
        // outside. The inner half is painted over by the white fill, which is why the fill comes
        // second and the stroke has to preserve the path.
        cairo_set_line_width(cr, kRim * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        g_object_unref(layout);
        // For that example the first glyph is stored as 0 0 36 40 0 0 33, and the next one starts
        // at x 38.
        glyphs.push_back({chars[i], std::to_string(x) + " 0 " + std::to_string(width) + " " +
                                        std::to_string(kLineHeight) + " 0 0 " + std::to_string(advances[i])});
        x += width + kGap;
    }
    cairo_destroy(cr);
    std::string name = entry.name.substr(entry.name.rfind('/') + 1);
    std::string picture = name.substr(0, name.rfind('.')) + ".png";
    cairo_status_t status = cairo_surface_write_to_png(surface, (fontDir + "/" + picture).c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s/%s\n", fontDir.c_str(), picture.c_str());
        return 1;
    }
    PlistText plist;
    plist.add("picture", picture);
    plist.add("lineHeight", std::to_string(kLineHeight));
    plist.addDictionary("glyphs", glyphs);
    // The list goes to the path in the entry's name, while the picture goes to the font folder, so
    // the two lie side by side only when the name starts with font/.
    return plist.save(root + "/iphonehd/" + entry.name) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MANIFEST RESOURCE_DIR\n", argv[0]);
        return 2;
    }
    ManifestResult manifest = Manifest::readFile(argv[1]);
    for (const auto& error : manifest.errors) std::fprintf(stderr, "%s\n", error.c_str());
    // One bad line anywhere in the manifest stops the run before a folder or file is written, even
    // if the font's own line is fine.
    if (!manifest.ok()) return 1;
    mkdir(argv[2], 0755);
    // A font that fails does not keep the following ones from being written; the exit code reports
    // it at the end.
    int failures = 0;
    for (const auto& entry : manifest.entries)
        if (entry.kind == "font") failures += writeFont(entry, argv[2]);
    return failures ? 1 : 0;
}
