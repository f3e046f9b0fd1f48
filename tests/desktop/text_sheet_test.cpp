// A picture of every script the game speaks, for a person to look at after touching the text code:
//   MACA_TEXT_SHEET=/tmp/text-sheet.png ./test_desktop --gtest_filter=TextSheet.*
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/raster/text_raster.h"

namespace desktop {
namespace {

struct Line {
    const char* utf8;
    float size;
    TextAlign align;
    float maxWidth;
};

const Line kLines[] = {
    {"Mačka čeka — Ćuška, Đorđe, Žuti šešir", 28, TextAlign::Left, 0},
    {"Γάτα · Кошка · Con mèo đẹp quá · Ngủ ngon nhé", 28, TextAlign::Left, 0},
    {"Мачка чека · decomposed: Vie\u0323\u0302t Nam, me\u0300o, c\u030C", 28, TextAlign::Left, 0},
    {"\uFE94\uFEC4\uFED8\uFEDF\uFE8D \uFE8E\uFE92\uFEA3\uFEAE\uFEE3  |  \uFEFB \uFEE2\uFEFC\uFEB4\uFEDF\uFE8D", 32,
     TextAlign::Left, 0},
    {"แมวน่ารัก · ที่นี่ · ผู้ใหญ่ · กิ๊ก ป่ำ ปั้น", 32, TextAlign::Left, 0},
    {"小猫 · 我的猫很饿 · 你好，世界！", 30, TextAlign::Left, 0},
    {"Mix: Cat แมว 小猫 Кошка \uFEE2\uFEC4\uFECB 123", 26, TextAlign::Left, 0},
    {"Left line\nand a longer second line", 22, TextAlign::Left, 0},
    {"Centred line\nand a longer second line", 22, TextAlign::Centre, 0},
    {"Right line\nand a longer second line", 22, TextAlign::Right, 0},
    {"Maca spava na toplom kauču u dnevnoj sobi, a pas laje napolju.", 20, TextAlign::Centre, 260},
    {"小猫在温暖的沙发上睡觉，狗在外面叫。", 20, TextAlign::Left, 200},
    {"แมวน่ารักนอนหลับอยู่บนโซฟาที่อบอุ่น", 20, TextAlign::Left, 200},
    {"small 12 px: Mačka Γάτα Кошка แมว 小猫", 12, TextAlign::Left, 0},
};

TEST(TextSheet, WritesAPictureWhenAsked) {
    const char* out = std::getenv("MACA_TEXT_SHEET");
    if (!out) GTEST_SKIP() << "set MACA_TEXT_SHEET=/path/to/sheet.png to write it";
    TextRasterizer text;
    const int width = 900, margin = 16;
    int height = margin;
    for (const Line& l : kLines) height += text.render(l.utf8, {l.size, l.align, l.maxWidth}).metrics.height + margin;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    auto put = [&](int x, int y, uint32_t argb) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            *reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride + x * 4) = argb;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) put(x, y, 0xFFFFFFFF);

    int top = margin;
    for (const Line& l : kLines) {
        const RenderedText& r = text.render(l.utf8, {l.size, l.align, l.maxWidth});
        const TextMetrics& m = r.metrics;
        // Layout box in light blue, baselines in pink, then the text in dark ink over them.
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x) put(margin + x, top + y, 0xFFE8F0FF);
        for (int line = 0; line < m.lines; ++line)
            for (int x = 0; x < m.width; ++x) put(margin + x, top + m.baseline + line * m.lineHeight, 0xFFFFB0C0);
        for (int y = 0; y < r.bitmap.height; ++y) {
            for (int x = 0; x < r.bitmap.width; ++x) {
                const int a = r.bitmap.pixel(x, y)[3];
                if (a == 0) continue;
                const int sx = margin + x - m.originX, sy = top + y - m.originY;
                if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                uint32_t& dst = *reinterpret_cast<uint32_t*>(data + static_cast<size_t>(sy) * stride + sx * 4);
                auto mix = [&](int shift, int ink) {
                    const int bg = (dst >> shift) & 0xFF;
                    return static_cast<uint32_t>((bg * (255 - a) + ink * a) / 255) << shift;
                };
                dst = 0xFF000000u | mix(16, 0x20) | mix(8, 0x20) | mix(0, 0x30);
            }
        }
        top += m.height + margin;
    }
    cairo_surface_mark_dirty(sheet);
    EXPECT_EQ(cairo_surface_write_to_png(sheet, out), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sheet);
}

}  // namespace
}  // namespace desktop
