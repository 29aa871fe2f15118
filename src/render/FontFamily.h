// The font families the anti-aliased text can use: for every registered face
// name, the file (or in-memory data) and face index of each of its four style
// variants. Filled by the font registration, read whenever an anti-aliased
// context selects a font.
//
// The family map is process-wide and guarded by one lock, so a worker thread
// may select fonts while the GUI thread registers them; each thread then
// loads the face into its own font engine.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

struct FontVariant
{
    // The font file's full path, or for fonts held in memory the
    // registration key; empty when the variant is not registered.
    wxString name;
    long faceIndex = 0;
    // The font bytes of a font held in memory (not owned; they live as long
    // as the program), null for a file.
    const void* data = nullptr;
    unsigned long dataSize = 0;
};

struct FontFamily
{
    enum Style { kRegular, kBold, kItalic, kBoldItalic, kStyles };

    static Style StyleOf(bool bold, bool italic)
    {
        return bold ? (italic ? kBoldItalic : kBold) : (italic ? kItalic : kRegular);
    }

    FontVariant variants[kStyles];
};

WX_DECLARE_STRING_HASH_MAP(FontFamily, FontFamilyMap);

// Registers one style of a face from a font file, after loading it once as a
// test; false (nothing registered) when the file is no usable font.
bool RegisterFontFile(const wxString& path, long faceIndex, const wxString& face, bool bold, bool italic);
// Registers one style of a face from font bytes in memory, under the key face
// + "*bold" (when bold) + "*italic" (when italic). The bytes must stay valid
// for the rest of the program.
bool RegisterFontData(const void* data, unsigned long size, long faceIndex, const wxString& face, bool bold,
                      bool italic);
// Stores a variant of a face (creating the family when new); a variant
// registered again is overwritten.
void SetFontVariant(const wxString& name, long faceIndex, const wxString& face, bool bold, bool italic,
                    const void* data = nullptr, unsigned long dataSize = 0);
// How many variants have been stored so far: text measured twice with the
// same count was measured with the same faces.
unsigned GetFontVariantGeneration();
// Makes a registered face current in the calling thread's font engine at
// pointSize (as pixels at the engine's resolution). A missing style falls back
// to the regular one only. False, with the thread's current font kept, when
// the face or that fallback is not registered or cannot be loaded.
bool SelectEngineFont(const wxString& face, int pointSize, bool bold, bool italic);
// The registered family names, sorted.
wxArrayString GetFontFamilyNames();
