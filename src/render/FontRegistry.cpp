/*
 * Builds each font registry (faces, style information per face, installed-to-registered names and
 * aliases) in a private object and publishes it by swapping a pointer under one mutex. Readers on
 * other threads therefore see either the old registry or the new one, never one being filled.
 * Lookups follow up to kMaxAliasSteps alias hops to a registered FontInfo and then pick the
 * nearest existing style variant. The result feeds either the toolkit's shared font list or a
 * newly built font for other threads. The default font is worked out lazily and copied as plain
 * values for other threads; installed faces are enumerated once, and the screen resolution is
 * measured once.
 */
#include "render/FontRegistry.h"

#include "foundation/Numbers.h"
#include "foundation/StringMap.h"
#include "platform/ApplicationFonts.h"
#include "render/CustomFontInfo.h"
#include "render/FontDefinitionList.h"
#include "render/FontFamily.h"
#include "render/FontInfoMap.h"
#include "render/MyFontEnumerator.h"
#include "render/SystemFontInfo.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/filefn.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A pangram, so the width of every lowercase letter counts toward the extent that SampleTextExtent
// measures.
const char* const kSampleText = "The quick brown fox jumps over the lazy dog";
// Bounds ResolveFont's alias hops, so a cycle such as A to B to A ends after three lookups instead
// of looping.
const int kMaxAliasSteps = 3;

struct Registry
{
    // Lets the info map own the FontInfo objects that AddDefinition and CurrentRegistry create
    // with new, so they are freed with the registry.
    Registry() { infos.SetOwnsValues(true); }

    wxSortedArrayString faces;
    FontInfoMap infos;
    // Installed face name to registered face, as read by MapFontFace; in a registry built from the
    // installed faces, each face maps to itself.
    StringMap faceMap{100};
    // The pointers here point into ownedMappings, never into the map the caller passed to
    // RegisterFonts.
    FontMappingMap mappings{100};
    // The mappings are copies made by the registration; this keeps them.
    std::vector<std::unique_ptr<FontMapping>> ownedMappings;

    // Copies the mapping so the registry does not depend on the caller's map. An alias added twice
    // keeps both copies alive, but the map points at the later one.
    void AddMapping(const wxString& alias, const FontMapping& mapping)
    {
        ownedMappings.push_back(std::make_unique<FontMapping>(mapping.GetFace(), mapping.GetScale()));
        mappings[alias] = ownedMappings.back().get();
    }
};

// A font as plain values: what the toolkit needs to make one. Plain values
// cross threads safely, unlike toolkit fonts, whose count is not atomic.
struct FontChoice
{
    int pointSize;
    // Stored as plain ints so the struct holds no toolkit objects; they are cast back to the
    // toolkit's enums when a font is made.
    int family;
    int style;
    int weight;
    bool underlined;
    wxString face;
};

// Threads: the GUI thread owns everything here. The registry pointer and the
// default font's choice are also read by other threads (MapFontFace and the
// unshared fonts) under the mutex, so the GUI thread replaces them only while
// holding it; a registry never changes once it is published.
struct FontState
{
    std::mutex mutex;
    std::unique_ptr<Registry> registry;
    // The default font's description once it is known.
    std::unique_ptr<FontChoice> defaultChoice;
    // Set after the first enumeration, so InstalledFaces walks the installed fonts only once.
    bool enumerated = false;
    wxSortedArrayString installed;
    wxArrayString folders;
    wxFont defaultFont;
    // A percentage, as SetDefaultLineHeight stores it; 80 until it is set.
    int defaultLineHeight = 80;
    // 0 means unset; GetFontDPI turns it into 72 on first read.
    int fontDPI = 0;
    // screenDPI is written only inside call_once, so any thread may read it once GetScreenDPI has
    // returned.
    std::once_flag screenDPIOnce;
    int screenDPI = 0;
};

FontState& State()
{
    static FontState state;
    return state;
}

const wxSortedArrayString& InstalledFaces()
{
    FontState& state = State();
    // Collected only once; fonts that SetFontFolders installs after the first call here do not
    // appear in the list.
    if (!state.enumerated) {
        MyFontEnumerator(&state.installed).Collect();
        state.enumerated = true;
    }
    return state.installed;
}

bool IsInstalled(const wxString& face)
{
    return InstalledFaces().Index(face) != wxNOT_FOUND;
}

// Font file names come from the tenant's archive: only a name inside a font
// folder is accepted, never a path.
bool IsBareFileName(const wxString& name)
{
    // For example, ".." and "sub/font.ttf" are refused while "Font.ttf" is accepted; any character
    // below 32 is refused too.
    if (name.empty() || name == "." || name == "..")
        return false;
    for (wxUniChar c : name) {
        if (c == '/' || c == '\\' || c < 32)
            return false;
    }
    return true;
}

wxString FindFontFile(const wxString& fileName)
{
    if (!IsBareFileName(fileName))
        return wxString();
    // Folders are tried in the order they were given to SetFontFolders, and the first folder
    // holding the name wins.
    for (const wxString& folder : State().folders) {
        const wxString path = folder + "/" + fileName;
        if (wxFileExists(path))
            return path;
    }
    return wxString();
}

// The installed face under which the toolkit finds a definition's face.
wxString InstalledName(const wxString& face)
{
    // The bare face is tried first, then with " bold" and then " italic" appended; face Foo is
    // found as "Foo bold" when only that style is installed.
    for (const wxString& candidate : {face, face + " bold", face + " italic"}) {
        if (IsInstalled(candidate))
            return candidate;
    }
    return wxString();
}

bool RegisterWithEngine(const FontDefinition& definition)
{
    const wxString& face = definition.GetName();
    // Font data takes precedence over a file name when a definition has both.
    if (definition.GetFontData())
        return RegisterFontData(definition.GetFontData(), definition.GetFontDataSize(), definition.GetFaceIndex(),
                                face, definition.IsBold(), definition.IsItalic());
    const wxString path = FindFontFile(definition.GetFileName());
    return !path.empty() &&
           RegisterFontFile(path, definition.GetFaceIndex(), face, definition.IsBold(), definition.IsItalic());
}

void AddDefinition(Registry& registry, const FontDefinition& definition)
{
    const wxString& face = definition.GetName();
    const wxString installed = InstalledName(face);
    // The toolkit must know the face and the engine must load it; otherwise the definition leaves
    // nothing in this registry.
    if (installed.empty() || !RegisterWithEngine(definition))
        return;
    // Each style of a face arrives as its own definition, so several installed names may map to
    // the same face.
    registry.faceMap[installed] = face;
    // A registered face wins over an alias of the same name.
    registry.mappings.erase(face);
    // Checked so that the second and later styles of a face do not add the name again.
    if (registry.faces.Index(face) == wxNOT_FOUND)
        registry.faces.Add(face);
    // Only AddDefinition puts infos into a registry built by RegisterFonts, so null here means
    // this face's first definition.
    CustomFontInfo* info = dynamic_cast<CustomFontInfo*>(registry.infos.Get(face));
    if (!info) {
        info = new CustomFontInfo;
        registry.infos.Put(face, info);
    }
    // Records the installed name for this style only; the face's other styles keep what earlier
    // definitions set.
    info->SetName(definition.IsBold(), definition.IsItalic(), installed);
}

// The registry, made from the installed faces when nothing was registered yet.
Registry& CurrentRegistry()
{
    FontState& state = State();
    // Built outside the lock and published under it, so MapFontFace on another thread never sees a
    // half-filled registry.
    if (!state.registry) {
        auto registry = std::make_unique<Registry>();
        for (const wxString& face : InstalledFaces()) {
            if (registry->faces.Index(face) == wxNOT_FOUND)
                registry->faces.Add(face);
            registry->infos.Put(face, new SystemFontInfo(face));
            // Each installed face maps to itself, so MapFontFace returns names unchanged until
            // RegisterFonts replaces this registry.
            registry->faceMap[face] = face;
        }
        std::lock_guard<std::mutex> lock(state.mutex);
        state.registry = std::move(registry);
    }
    return *state.registry;
}

bool HasVariant(const FontInfo& info, bool bold, bool italic)
{
    return bold ? (italic ? info.HasBoldItalic() : info.HasBold()) : (italic ? info.HasItalic() : info.HasRegular());
}

const wxString& VariantName(const FontInfo& info, bool bold, bool italic)
{
    return bold ? (italic ? info.GetBoldItalicName() : info.GetBoldName())
                : (italic ? info.GetItalicName() : info.GetRegularName());
}

// Follows up to three alias steps to a registered face and chooses its
// nearest style variant; false when no registered face is reached.
bool ResolveFont(const Registry& registry, FontChoice& choice)
{
    // These are working copies, and choice is written only once a registered face is reached, so
    // on false the caller's choice is unchanged.
    wxString name = choice.face;
    int pointSize = choice.pointSize;
    for (int step = 0; step < kMaxAliasSteps; ++step) {
        FontMappingMap::const_iterator mapping = registry.mappings.find(name);
        // Each step applies at most one alias and then looks up the result. Scales compound across
        // steps: an alias Heading mapped to Serif at 150 percent turns 10 points into 15 and looks
        // up Serif.
        if (mapping != registry.mappings.end() && mapping->second)
            mapping->second->Apply(pointSize, name);
        FontInfo* info = registry.infos.Get(name);
        // The next step tries the current name as an alias again; if it had no alias, the same
        // lookup repeats and fails the same way.
        if (!info)
            continue;
        // Also rewrites choice.weight and choice.style to the variant actually chosen, and name
        // becomes that variant's installed name.
        SelectFontVariant(*info, choice.weight, choice.style, &name);
        // A size that was scaled or given as 0 or less becomes 1.
        choice.pointSize = std::max(pointSize, 1);
        choice.face = name;
        return true;
    }
    return false;
}

// The default font's description at pointSize, as GetDefaultFont makes it;
// the toolkit's default family when nothing is registered. Caller holds the
// mutex.
FontChoice DefaultChoice(FontState& state, int pointSize)
{
    // These are the values used when there is neither a published default nor a registered face:
    // 12 points, the toolkit's default family, normal style and weight.
    FontChoice choice{12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString()};
    // A published default wins over the first registered face, so other threads build what
    // GetDefaultFont built.
    if (state.defaultChoice) {
        choice = *state.defaultChoice;
    } else if (state.registry && !state.registry->faces.empty()) {
        FontChoice first = choice;
        first.face = state.registry->faces[0];
        if (ResolveFont(*state.registry, first))
            choice = first;
    }
    // Only the size comes from the caller; face, family, style, weight and underline come from the
    // default.
    choice.pointSize = pointSize;
    return choice;
}

// A new font object that shares its data with no other.
wxFont NewFont(const FontChoice& choice)
{
    // Built directly rather than taken from wxTheFontList, whose entries are shared objects; a
    // size below 1 becomes 1.
    return wxFont(wxFontInfo(std::max(choice.pointSize, 1))
                      .Family(static_cast<wxFontFamily>(choice.family))
                      .Style(static_cast<wxFontStyle>(choice.style))
                      .Weight(choice.weight)
                      .Underlined(choice.underlined)
                      .FaceName(choice.face));
}

// Remembers the default font's description for other threads.
void PublishDefaultFont(FontState& state, const wxFont& font)
{
    // The values are read from the font before the lock is taken, so only the pointer swap happens
    // under it.
    auto choice = std::make_unique<FontChoice>(FontChoice{font.GetPointSize(), font.GetFamily(), font.GetStyle(),
                                                          font.GetWeight(), font.GetUnderlined(),
                                                          font.GetFaceName()});
    std::lock_guard<std::mutex> lock(state.mutex);
    state.defaultChoice = std::move(choice);
}

}

void SetFontFolders(const wxArrayString& folders)
{
    // Replaces the whole search list used by FindFontFile, keeping the given order.
    State().folders = folders;
    for (const wxString& folder : folders)
        AddApplicationFontFolder(folder);
}

void RegisterFonts(const FontDefinitionList& definitions, const FontMappingMap& mappings)
{
    // Built completely before it is published; until the swap below, other threads keep reading
    // the old registry.
    auto registry = std::make_unique<Registry>();
    // Forces the one-time enumeration before any definition is checked against installed faces.
    InstalledFaces();
    // Aliases are added first, so AddDefinition's erase can remove any alias that has the same
    // name as a registered face.
    for (FontMappingMap::const_iterator it = mappings.begin(); it != mappings.end(); ++it) {
        if (it->second)
            registry->AddMapping(it->first, *it->second);
    }
    // Processed in list order; when two definitions share an installed name, faceMap keeps the
    // later face.
    for (const FontDefinition* definition : definitions) {
        if (definition)
            AddDefinition(*registry, *definition);
    }
    FontState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The previous registry, with its FontInfo objects and mapping copies, is destroyed here;
    // FontInfo pointers obtained from it before do not outlive this.
    state.registry = std::move(registry);
}

const wxArrayString& GetFontFaceNames()
{
    // Builds the registry from installed faces when none exists yet.
    return CurrentRegistry().faces;
}

wxString MapFontFace(const wxString& name)
{
    FontState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Before any registry exists, names pass through unchanged; unlike CurrentRegistry, this
    // function never builds one.
    if (!state.registry)
        return name;
    StringMap::const_iterator it = state.registry->faceMap.find(name);
    // A face mapped to an empty name also falls back to the given name.
    return it == state.registry->faceMap.end() || it->second.empty() ? name : it->second;
}

FontInfo* FindFontInfo(const wxString& face)
{
    return CurrentRegistry().infos.Get(face);
}

void SelectFontVariant(FontInfo& info, int& weight, int& style, wxString* face)
{
    // Only weight 700 exactly counts as bold and only the italic style counts as italic, so weight
    // 600 is treated as normal.
    const bool bold = weight == wxFONTWEIGHT_BOLD;
    const bool italic = style == wxFONTSTYLE_ITALIC;
    // The requested variant, then with the other weight, then with the other
    // style, then both changed; the last is taken without asking.
    const bool order[4][2] = {{bold, italic}, {!bold, italic}, {bold, !italic}, {!bold, !italic}};
    // Example: bold italic asked of a face with only regular and italic. The bold italic test
    // fails and the normal-weight italic test succeeds, so chosen is 1 and weight becomes normal.
    int chosen = 3;
    for (int i = 0; i < 3; ++i) {
        if (HasVariant(info, order[i][0], order[i][1])) {
            chosen = i;
            break;
        }
    }
    // The caller's weight and style are overwritten, so any other requested weight comes back as
    // exactly normal or bold.
    weight = order[chosen][0] ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL;
    style = order[chosen][1] ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    if (face)
        *face = VariantName(info, order[chosen][0], order[chosen][1]);
}

wxFont* FindRegisteredFont(int pointSize, int family, int style, int weight, bool underlined, const wxString& face)
{
    FontChoice choice{pointSize, family, style, weight, underlined, face};
    if (!ResolveFont(CurrentRegistry(), choice))
        return nullptr;
    // The returned font belongs to the toolkit's list, and an existing matching font may be
    // returned; callers must not delete it.
    wxFont* font = wxTheFontList->FindOrCreateFont(choice.pointSize, static_cast<wxFontFamily>(choice.family),
                                                   static_cast<wxFontStyle>(choice.style),
                                                   static_cast<wxFontWeight>(choice.weight), choice.underlined,
                                                   choice.face);
    // When the list hands back a font whose point size differs from the resolved size, that shared
    // font is set to the resolved size.
    if (font && font->GetPointSize() != choice.pointSize)
        font->SetPointSize(choice.pointSize);
    return font;
}

bool IsFontAvailable(int pointSize, int family, int style, int weight, bool underlined, const wxString& face)
{
    FontChoice choice{pointSize, family, style, weight, underlined, face};
    // Resolves the face by the same alias and variant rules as FindRegisteredFont, but creates no
    // toolkit font.
    return ResolveFont(CurrentRegistry(), choice);
}

wxFont MakeUnsharedFont(int pointSize, int family, int style, int weight, bool underlined, const wxString& face,
                        bool* available)
{
    FontState& state = State();
    FontChoice choice{pointSize, family, style, weight, underlined, face};
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // A null registry counts as not found; this function never builds one, since
        // CurrentRegistry touches state that belongs to the GUI thread.
        found = state.registry && ResolveFont(*state.registry, choice);
        if (!found)
            choice = DefaultChoice(state, pointSize);
    }
    if (available)
        *available = found;
    return NewFont(choice);
}

wxFont MakeUnsharedDefaultFont(int pointSize)
{
    FontState& state = State();
    std::unique_lock<std::mutex> lock(state.mutex);
    const FontChoice choice = DefaultChoice(state, pointSize);
    // The lock is released before the font is built, so it is not held while the toolkit creates
    // the font.
    lock.unlock();
    return NewFont(choice);
}

wxFont MakeFont(int pointSize, int family, int style, int weight, bool underlined, const wxString& face)
{
    // First the requested face; then the default font's family, style, weight and face at the
    // requested size, resolved again through the registry.
    if (wxFont* font = FindRegisteredFont(pointSize, family, style, weight, underlined, face))
        return *font;
    const wxFont fallback = GetDefaultFont();
    if (fallback.IsOk()) {
        if (wxFont* font = FindRegisteredFont(pointSize, fallback.GetFamily(), fallback.GetStyle(),
                                              fallback.GetWeight(), fallback.GetUnderlined(),
                                              fallback.GetFaceName()))
            return *font;
    }
    // As a last resort the default font is returned at its own size, not at pointSize.
    return fallback;
}

wxFont GetDefaultFont()
{
    FontState& state = State();
    // Once this succeeds, the stored font is returned until SetDefaultFont replaces it; a failed
    // attempt is tried again on the next call.
    if (!state.defaultFont.IsOk()) {
        const wxArrayString& faces = GetFontFaceNames();
        if (!faces.empty()) {
            // Uses 12 points and the first sorted face, the same start DefaultChoice uses for
            // other threads.
            if (wxFont* font = FindRegisteredFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                                                  false, faces[0])) {
                state.defaultFont = *font;
                // Published so that DefaultChoice on other threads builds the same font.
                PublishDefaultFont(state, state.defaultFont);
            }
        }
    }
    // Without any face to make it from, the toolkit's own font stands in.
    return state.defaultFont.IsOk() ? state.defaultFont : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

bool SetDefaultFont(const wxString& face, int pointSize)
{
    wxFont* font =
        FindRegisteredFont(pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
    if (!font)
        return false;
    // The GUI thread's font and the published description are updated together; a failed lookup
    // leaves both unchanged.
    State().defaultFont = *font;
    PublishDefaultFont(State(), *font);
    return true;
}

int GetDefaultLineHeight()
{
    return State().defaultLineHeight;
}

void SetDefaultLineHeight(int percent)
{
    State().defaultLineHeight = percent;
}

int GetScreenDPI()
{
    // Asked by text boxes built on the loader thread too; the first ask
    // belongs to the GUI thread (start-up makes it).
    FontState& state = State();
    std::call_once(state.screenDPIOnce, [&state] {
        const int pixels = wxGetDisplaySize().GetHeight();
        const int millimetres = wxGetDisplaySizeMM().GetHeight();
        // A display that reports no physical size counts as 96 dots per inch.
        state.screenDPI = millimetres > 0 ? static_cast<int>(std::lround(pixels * 25.4 / millimetres)) : 96;
    });
    return state.screenDPI;
}

int ScreenToDPI(int value, int dpi)
{
    // Example: 96 at 192 dpi on a 96 dpi screen gives 96 * 192 / 96 = 192; DPIToScreen below does
    // the reverse.
    return static_cast<int>(MulDivRound(value, dpi, GetScreenDPI()));
}

int DPIToScreen(int value, int dpi)
{
    return static_cast<int>(MulDivRound(value, GetScreenDPI(), dpi));
}

int GetFontDPI()
{
    FontState& state = State();
    // A value of zero, whether never set or set by SetFontDPI(0), reads as 72 and is stored as 72.
    if (!state.fontDPI)
        state.fontDPI = 72;
    return state.fontDPI;
}

void SetFontDPI(int dpi)
{
    State().fontDPI = dpi;
}

int PointsToPixels(int points)
{
    // At the default font DPI of 72, 12 points gives 96 * 12 / 72 = 16 pixels; at a font DPI of
    // 96, 12 stays 12.
    return static_cast<int>(MulDivRound(96, points, GetFontDPI()));
}

wxFont ScaleFontForScreen(const wxFont& font)
{
    // A size that comes out below 1 becomes 1.
    const int size = std::max(1, PointsToPixels(font.GetPointSize()));
    wxFont* scaled = wxTheFontList->FindOrCreateFont(size, font.GetFamily(), font.GetStyle(), font.GetWeight(),
                                                     font.GetUnderlined(), font.GetFaceName());
    // Falls back to the unscaled font when the list returns null.
    return scaled ? *scaled : font;
}

wxSize SampleTextExtent(wxDC& dc, const wxFont& font)
{
    // The context's own font is restored afterwards, so measuring leaves the caller's drawing
    // state as it was.
    const wxFont previous = dc.GetFont();
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(kSampleText);
    dc.SetFont(previous);
    return extent;
}

wxSize DefaultFontTextExtent()
{
    // Measured on a screen context, so the extent is in screen pixels.
    wxScreenDC dc;
    return SampleTextExtent(dc, GetDefaultFont());
}

wxBrush CachedBrush(const wxColour& colour, int style)
{
    // Returns a copy of the brush held in the toolkit's list; toolkit brushes share their data by
    // reference counting, so the copy is cheap.
    return *wxTheBrushList->FindOrCreateBrush(colour, static_cast<wxBrushStyle>(style));
}

wxPen CachedPen(const wxColour& colour, int width, int style)
{
    return *wxThePenList->FindOrCreatePen(colour, width, static_cast<wxPenStyle>(style));
}
