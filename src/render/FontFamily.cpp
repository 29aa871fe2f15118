/*
 * Keeps the process-wide map from family name to its four style variants behind one mutex, with a
 * sorted list of names and a counter that rises on every store. Registration first test-loads a
 * face in the calling thread's engine, and only then does SetFontVariant record it.
 * SelectEngineFont copies the variant out under the lock and loads it after the lock is released,
 * so no engine work happens while other threads wait on the registry.
 */
#include "render/FontFamily.h"

#include "foundation/Numbers.h"
#include "render/FontEngine.h"

#include <wx/arrstr.h>

#include <atomic>
#include <mutex>

namespace {

// A point size that loads as the smallest test face.
const unsigned long kTestPixelSize = 10;

// Incremented by every SetFontVariant, overwrites included; atomic so GetFontVariantGeneration
// reads it without taking the registry lock.
std::atomic<unsigned> g_generation{0};

struct FamilyRegistry
{
    std::mutex mutex;
    FontFamilyMap families{100};
    // Kept beside the map so GetFontFamilyNames can return names in order; a name is added only
    // when its family is first created.
    wxSortedArrayString names;
};

FamilyRegistry& Registry()
{
    // A function-local static, built on first use; C++ makes its initialisation thread-safe.
    static FamilyRegistry registry;
    return registry;
}

// The variant to load for a style: the style's own, else the regular one.
bool FindVariant(const wxString& face, bool bold, bool italic, FontVariant& variant)
{
    FamilyRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    FontFamilyMap::const_iterator it = registry.families.find(face);
    if (it == registry.families.end())
        return false;
    // Copied out while the lock is held, so the caller can load it after the lock is released.
    variant = it->second.variants[FontFamily::StyleOf(bold, italic)];
    // Only the regular variant is tried as a fallback. For example, bold italic asked of a family
    // registered as regular and bold gives the regular variant, not bold.
    if (variant.name.empty())
        variant = it->second.variants[FontFamily::kRegular];
    return !variant.name.empty();
}

}

bool RegisterFontFile(const wxString& path, long faceIndex, const wxString& face, bool bold, bool italic)
{
    // A negative index is refused before it becomes the engine's unsigned index; the test load
    // also leaves this face current in the calling thread's engine.
    if (faceIndex < 0 || !GetFontEngine()->LoadFont(path, faceIndex, kTestPixelSize, nullptr, 0))
        return false;
    SetFontVariant(path, faceIndex, face, bold, italic);
    return true;
}

bool RegisterFontData(const void* data, unsigned long size, long faceIndex, const wxString& face, bool bold,
                      bool italic)
{
    // Memory fonts have no path, so this key is the name the engine opens them under; face Sans,
    // bold and italic gives Sans*bold*italic.
    wxString key = face;
    if (bold)
        key += "*bold";
    if (italic)
        key += "*italic";
    if (!data || !size || faceIndex < 0 || !GetFontEngine()->LoadFont(key, faceIndex, kTestPixelSize, data, size))
        return false;
    SetFontVariant(key, faceIndex, face, bold, italic, data, size);
    return true;
}

void SetFontVariant(const wxString& name, long faceIndex, const wxString& face, bool bold, bool italic,
                    const void* data, unsigned long dataSize)
{
    FamilyRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // Checked before operator[] below creates the entry, so a new family's name is appended to the
    // list once.
    if (registry.families.find(face) == registry.families.end())
        registry.names.Add(face);
    FontVariant& variant = registry.families[face].variants[FontFamily::StyleOf(bold, italic)];
    variant.name = name;
    variant.faceIndex = faceIndex;
    variant.data = data;
    variant.dataSize = dataSize;
    ++g_generation;
}

unsigned GetFontVariantGeneration()
{
    return g_generation;
}

bool SelectEngineFont(const wxString& face, int pointSize, bool bold, bool italic)
{
    FontVariant variant;
    if (!FindVariant(face, bold, italic, variant))
        return false;
    // For example, 12 points at an engine resolution of 96 gives 12 * 96 / 72 = 16 pixels; a
    // result of 0 or less is raised to 1 below.
    const long pixels = MulDivRound(pointSize, GetEngineDPI(), 72);
    // A font held in memory is opened again from its bytes when its face was
    // closed to make room for others.
    return GetFontEngine()->LoadFont(variant.name, variant.faceIndex, pixels > 0 ? pixels : 1, variant.data,
                                     variant.dataSize);
}

wxArrayString GetFontFamilyNames()
{
    FamilyRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    wxArrayString names;
    // Copied under the lock, so the caller's list does not change with later registrations.
    for (const wxString& name : registry.names)
        names.Add(name);
    return names;
}
