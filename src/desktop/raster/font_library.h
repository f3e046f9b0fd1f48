#pragma once
// The fonts text is drawn with: found through fontconfig once, opened on first use, and asked per
// character which of them has a glyph for it, so one string can mix scripts from several files.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_face_t;
struct _FcCharSet;

namespace desktop {

struct LineExtents {
    int ascent = 0;   // whole pixels above the baseline
    int descent = 0;  // whole pixels below it (positive)
    int gap = 0;
};

class FontLibrary {
public:
    // Files named here come first, before anything fontconfig finds.
    explicit FontLibrary(std::vector<std::string> preferredFontFiles = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Index of the first font that draws this character, or -1 when none on the machine does.
    int faceFor(char32_t c);
    // The face of a family asked for by name (found once), or -1 when the machine lacks it.
    int faceOfFamily(const std::string& family);
    bool hasChar(int face, char32_t c) const;
    int faceCount() const { return static_cast<int>(faces_.size()); }
    // The font everything else falls back to for metrics (the first one found).
    int primaryFace() const { return faces_.empty() ? -1 : 0; }

    std::string family(int face) const;
    std::string file(int face) const;

    // Sizes are in 1/64 pixel. These open the font on first use; nullptr if the file cannot be read.
    hb_font_t* shapingFont(int face, int size64);
    FT_FaceRec_* glyphFace(int face, int size64);
    LineExtents extents(int face, int size64);

private:
    struct Face;
    int addFace(const std::string& file, int index, const std::string& family, _FcCharSet* charset);
    int addFamily(const std::string& family);
    int askFontconfigFor(char32_t c);
    void pickArabicFormsFace();
    bool open(Face& face);

    FT_LibraryRec_* freetype_ = nullptr;
    std::vector<std::unique_ptr<Face>> faces_;
    int explicitFaces_ = 0;  // faces_[0 .. explicitFaces_) came from preferredFontFiles
    int arabicForms_ = -1;   // the font preferred for Arabic presentation forms
    std::unordered_map<char32_t, int> choice_;
    std::unordered_map<std::string, int> families_;
};

// Arabic letters the game has already shaped into their joined forms (and laid out in visual order).
inline bool isArabicPresentationForm(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

}  // namespace desktop
