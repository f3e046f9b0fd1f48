#include "desktop/raster/font_library.h"

#if defined(__SANITIZE_ADDRESS__)
#define MACA_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MACA_LEAK_CHECKED 1
#endif
#endif
#if MACA_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cctype>

namespace desktop {

namespace {

// Tried in this order for every character; the first that has a glyph draws it. Noto Sans carries Latin,
// Greek, Cyrillic and Vietnamese; the script families fill in the rest; WenQuanYi covers the Chinese texts.
const char* const kFamilies[] = {
    "Noto Sans",           "Noto Sans Thai",       "Noto Sans Arabic",   "Noto Naskh Arabic",
    "Noto Sans Hebrew",    "Noto Sans Devanagari", "Noto Sans Georgian", "Noto Sans Armenian",
    "WenQuanYi Micro Hei", "Noto Sans CJK SC",     "DejaVu Sans",        "Noto Sans Symbols",
    "Noto Sans Symbols2",
};

// Not every Arabic font maps the presentation-form code points; these are tried for that range.
const char* const kArabicFormsFamilies[] = {"Noto Sans Arabic", "Noto Naskh Arabic", "Noto Kufi Arabic", "DejaVu Sans"};

bool sameName(const std::string& a, const char* b) {
    const std::string_view bv(b);
    return a.size() == bv.size() && std::equal(a.begin(), a.end(), bv.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string firstFamily(FcPattern* pattern) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &name) == FcResultMatch && name)
        return reinterpret_cast<const char*>(name);
    return {};
}

// fontconfig answers every family request with *something*; only an exact family name counts as found.
bool hasFamily(FcPattern* pattern, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (name && sameName(reinterpret_cast<const char*>(name), family)) return true;
    }
    return false;
}

FcPattern* bestMatch(FcPattern* pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

}  // namespace

struct FontLibrary::Face {
    std::string file;
    int index = 0;
    std::string family;
    FcCharSet* charset = nullptr;
    bool tried = false;  // open() was attempted
    FT_Face ft = nullptr;
    int ftSize = -1;
    hb_face_t* hb = nullptr;
    std::unordered_map<int, hb_font_t*> fonts;  // by size in 1/64 px

    ~Face() {
        for (auto& [size, font] : fonts) hb_font_destroy(font);
        if (hb) hb_face_destroy(hb);
        if (ft) FT_Done_Face(ft);
        if (charset) FcCharSetDestroy(charset);
    }
};

namespace {

// fontconfig reads its configuration and font cache once and keeps them for the life of the
// process; a few of the allocations it makes on the way are left unreachable inside it, with
// nothing of ours to free. The sanitizer build's leak check is told so for exactly this call: the
// stacks of those allocations cannot be unwound through fontconfig far enough for a suppression
// in tests/sanitizers/lsan.supp to tell them from any other.
void startFontconfig() {
#if MACA_LEAK_CHECKED
    __lsan::ScopedDisabler fontconfigKeepsThis;
#endif
    FcInit();
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> preferredFontFiles) {
    startFontconfig();
    FT_Init_FreeType(&freetype_);
    for (const auto& path : preferredFontFiles) {
        int count = 0;
        FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
        if (!pattern) continue;
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch)
            addFace(path, 0, firstFamily(pattern), FcCharSetCopy(charset));
        FcPatternDestroy(pattern);
    }
    explicitFaces_ = faceCount();
    for (const char* family : kFamilies) addFamily(family);
    pickArabicFormsFace();
}

FontLibrary::~FontLibrary() {
    faces_.clear();
    if (freetype_) FT_Done_FreeType(freetype_);
}

int FontLibrary::addFace(const std::string& file, int index, const std::string& family, FcCharSet* charset) {
    for (int i = 0; i < faceCount(); ++i) {
        if (faces_[i]->file == file && faces_[i]->index == index) {
            FcCharSetDestroy(charset);
            return i;
        }
    }
    auto face = std::make_unique<Face>();
    face->file = file;
    face->index = index;
    face->family = family;
    face->charset = charset;
    faces_.push_back(std::move(face));
    return faceCount() - 1;
}

namespace {
// What a fontconfig match says of its font; false when it says too little to open it.
struct Matched {
    const char* file = nullptr;
    int index = 0;
    FcCharSet* charset = nullptr;
};
bool readMatch(FcPattern* match, Matched& m) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(match, FC_CHARSET, 0, &m.charset) != FcResultMatch)
        return false;
    FcPatternGetInteger(match, FC_INDEX, 0, &m.index);
    m.file = reinterpret_cast<const char*>(file);
    return true;
}
}  // namespace

int FontLibrary::addFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcPattern* match = bestMatch(pattern);
    if (!match) return -1;
    int result = -1;
    if (Matched m; hasFamily(match, family.c_str()) && readMatch(match, m))
        result = addFace(m.file, m.index, family, FcCharSetCopy(m.charset));
    FcPatternDestroy(match);
    return result;
}

// Scored on the letter forms a shaping library emits (Arabic, Persian and Urdu letters, lam-alef); the
// rarer word ligatures in FC00-FDFF do not count, so the list order decides between fonts that do the job.
void FontLibrary::pickArabicFormsFace() {
    int bestCount = 0;
    for (const char* family : kArabicFormsFamilies) {
        const int face = addFamily(family);
        if (face < 0) continue;
        int count = 0;
        for (char32_t c = 0xFB50; c <= 0xFBFF; ++c) count += hasChar(face, c);
        for (char32_t c = 0xFE70; c <= 0xFEFC; ++c) count += hasChar(face, c);
        if (count > bestCount) {
            bestCount = count;
            arabicForms_ = face;
        }
    }
}

bool FontLibrary::hasChar(int face, char32_t c) const {
    return face >= 0 && face < faceCount() && FcCharSetHasChar(faces_[face]->charset, c);
}

int FontLibrary::faceFor(char32_t c) {
    if (auto it = choice_.find(c); it != choice_.end()) return it->second;
    int chosen = -1;
    for (int i = 0; i < explicitFaces_ && chosen < 0; ++i)
        if (hasChar(i, c)) chosen = i;
    if (chosen < 0 && arabicForms_ >= 0 && isArabicPresentationForm(c) && hasChar(arabicForms_, c))
        chosen = arabicForms_;
    for (int i = explicitFaces_; i < faceCount() && chosen < 0; ++i)
        if (hasChar(i, c)) chosen = i;
    if (chosen < 0) chosen = askFontconfigFor(c);
    choice_.emplace(c, chosen);
    return chosen;
}

int FontLibrary::faceOfFamily(const std::string& family) {
    if (family.empty()) return -1;
    if (auto it = families_.find(family); it != families_.end()) return it->second;
    const int face = addFamily(family);
    families_.emplace(family, face);
    return face;
}

// Last resort for a character none of the preferred fonts has: whatever fontconfig knows that covers it.
int FontLibrary::askFontconfigFor(char32_t c) {
    if (c < 0x20 || c == 0xFFFD) return -1;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    FcPattern* match = bestMatch(pattern);
    if (!match) return -1;
    int result = -1;
    if (Matched m; readMatch(match, m) && FcCharSetHasChar(m.charset, c))
        result = addFace(m.file, m.index, firstFamily(match), FcCharSetCopy(m.charset));
    FcPatternDestroy(match);
    return result;
}

std::string FontLibrary::family(int face) const {
    return face >= 0 && face < faceCount() ? faces_[face]->family : std::string();
}

std::string FontLibrary::file(int face) const {
    return face >= 0 && face < faceCount() ? faces_[face]->file : std::string();
}

bool FontLibrary::open(Face& face) {
    if (face.tried) return face.ft && face.hb;
    face.tried = true;
    if (FT_New_Face(freetype_, face.file.c_str(), face.index, &face.ft) != 0) {
        face.ft = nullptr;
        return false;
    }
    hb_blob_t* blob = hb_blob_create_from_file(face.file.c_str());
    face.hb = hb_face_create(blob, face.index);
    hb_blob_destroy(blob);
    return true;
}

hb_font_t* FontLibrary::shapingFont(int index, int size64) {
    if (index < 0 || index >= faceCount()) return nullptr;
    Face& face = *faces_[index];
    if (!open(face)) return nullptr;
    if (auto it = face.fonts.find(size64); it != face.fonts.end()) return it->second;
    // HarfBuzz's own font functions read advances and GPOS straight from the file at this scale, so shaping
    // needs no FreeType size state; positions come out in 1/64 pixel, the same unit FreeType draws in.
    hb_font_t* font = hb_font_create(face.hb);
    hb_font_set_scale(font, size64, size64);
    return face.fonts.emplace(size64, font).first->second;
}

FT_Face FontLibrary::glyphFace(int index, int size64) {
    if (index < 0 || index >= faceCount()) return nullptr;
    Face& face = *faces_[index];
    if (!open(face)) return nullptr;
    if (face.ftSize != size64) {
        if (FT_Set_Char_Size(face.ft, 0, size64, 72, 72) != 0) return nullptr;
        face.ftSize = size64;
    }
    return face.ft;
}

LineExtents FontLibrary::extents(int index, int size64) {
    LineExtents out;
    hb_font_t* font = shapingFont(index, size64);
    if (!font) return out;
    hb_font_extents_t e{};
    hb_font_get_h_extents(font, &e);
    out.ascent = (e.ascender + 63) / 64;
    out.descent = (-e.descender + 63) / 64;
    out.gap = std::max(0, (e.line_gap + 32) / 64);
    return out;
}

}  // namespace desktop
