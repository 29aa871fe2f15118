/*
 * Reads the layout file as a state machine. StartElement answers a state for each element;
 * StartLayoutChild looks up the allowed child in a table and runs its handler; EndElement hands
 * each finished object to its parent. The objects under construction are kept in members, and
 * m_frameTarget says where Frame elements go. An outer element's handler must therefore run before
 * its children, which dereference those members. Lengths are multiplied by the unit scale, and an
 * overflowing value becomes 0, which makes most elements invalid. Character data of value, heading
 * and description elements collects in m_text.
 */
#include "catalogue/LayoutParser.h"

#include "catalogue/PageLayoutMap.h"
#include "foundation/XMLAttributes.h"
#include "foundation/XMLExportable.h"
#include "render/ColourFunctions.h"

#include <wx/gdicmn.h>

#include <climits>

namespace {
// kSkip is 0. It is what a handler answers for a rejected element, and the state in which
// StartElement treats an element as the document element.
enum State {
    kSkip = 0,
    kPageLayouts,
    kLayout,
    kPages,
    kPage,
    kContentLayouts,
    kContentLayout,
    kFrameSet,
    kFrame,
    kBackgrounds,
    kBackground,
    kCovers,
    kCover,
    kSpine,
    kOptions,
    kOption,
    kValue,
    kHeading,
    kDescription,
    kLayoutVariants,
    kVariant
};

using Handler = int (LayoutParser::*)(const wxArrayString&);

// Which element may stand where: the containers and the text elements
// simply enter their state; the others are read by their handler, which
// answers the state or 0 when the element is invalid.
struct Child {
    // The state of the enclosing element in which this child is accepted.
    int parent;
    const wchar_t* name;
    int state;
    // Null for containers and text elements, which read no attributes.
    Handler handler;
};

// The fallback is used only when the attribute is absent; a present attribute is always parsed,
// never replaced by the fallback.
unsigned long UnsignedOr(const wxArrayString& attributes, const wxString& name, unsigned long fallback)
{
    wxString value;
    return FindAttribute(attributes, name, &value) ? XMLExportable::ParseULong(value) : fallback;
}

bool FlagOr(const wxArrayString& attributes, const wxString& name, bool fallback)
{
    wxString value;
    return FindAttribute(attributes, name, &value) ? XMLExportable::ParseBool(value) : fallback;
}

// Values outside int become 0 instead of being truncated; for example, 3000000000 gives 0.
int FitInt(long long value)
{
    return value > INT_MAX || value < INT_MIN ? 0 : static_cast<int>(value);
}

// Only a present attribute changes the display name; otherwise the object keeps the one it was
// constructed with.
void ReadDisplayName(const wxArrayString& attributes, NamedObject& object)
{
    wxString displayName;
    if (FindAttribute(attributes, "displayName", &displayName))
        object.SetDisplayName(displayName);
}

// Only these states append character data to m_text.
bool CollectsText(int state)
{
    return state == kValue || state == kHeading || state == kDescription;
}
}

LayoutParser::LayoutParser() = default;

LayoutParser::~LayoutParser() = default;

// The result map is created only for a PageLayouts document element, so TakePageLayouts answers
// null for any other root.
int LayoutParser::StartElement(int state, const wxString& name, const wxArrayString& attributes, ParserDelegate**)
{
    if (state != kSkip)
        return StartLayoutChild(state, name, attributes);
    // The document element.
    if (name != "PageLayouts")
        return kSkip;
    m_result.reset(new PageLayoutMap);
    return kPageLayouts;
}

int LayoutParser::StartLayoutChild(int state, const wxString& name, const wxArrayString& attributes)
{
    // One name may be accepted under several parents. Frame under Frameset, Cover and Spine always
    // runs StartFrame, which adds to whatever m_frameTarget points at. UserOptions under Cover
    // leads to options that EndOption gives to the open cover.
    static const Child kChildren[] = {
        {kPageLayouts, L"PageLayout", kLayout, &LayoutParser::StartLayout},
        {kLayout, L"Pages", kPages, nullptr},
        {kLayout, L"ContentLayouts", kContentLayouts, nullptr},
        {kLayout, L"Backgrounds", kBackgrounds, nullptr},
        {kLayout, L"Covers", kCovers, nullptr},
        {kLayout, L"UserOptions", kOptions, nullptr},
        {kLayout, L"LayoutVariants", kLayoutVariants, nullptr},
        {kPages, L"Page", kPage, &LayoutParser::StartPage},
        {kContentLayouts, L"ContentLayout", kContentLayout, &LayoutParser::StartContentLayout},
        {kContentLayout, L"Frameset", kFrameSet, &LayoutParser::StartFrameSet},
        {kFrameSet, L"Frame", kFrame, &LayoutParser::StartFrame},
        {kBackgrounds, L"Background", kBackground, &LayoutParser::StartBackground},
        {kCovers, L"Cover", kCover, &LayoutParser::StartCover},
        {kCover, L"Spine", kSpine, &LayoutParser::StartSpine},
        {kCover, L"Frame", kFrame, &LayoutParser::StartFrame},
        {kCover, L"UserOptions", kOptions, nullptr},
        {kSpine, L"Frame", kFrame, &LayoutParser::StartFrame},
        {kOptions, L"Option", kOption, &LayoutParser::StartOption},
        {kOption, L"Value", kValue, &LayoutParser::StartValue},
        {kOption, L"Heading", kHeading, nullptr},
        {kOption, L"Description", kDescription, nullptr},
        {kLayoutVariants, L"LayoutVariant", kVariant, &LayoutParser::StartVariant},
    };
    for (const Child& child : kChildren) {
        if (child.parent != state || name != child.name)
            continue;
        // A container answers its state directly; an element with a handler answers whatever the
        // handler returns, which is kSkip when the element is rejected.
        return child.handler ? (this->*child.handler)(attributes) : child.state;
    }
    // Children not listed for the current state are skipped.
    return kSkip;
}

// Rejects a layout that has no name, or whose dpi, width, height, page width, page height or
// maxScaling is zero; a scaled value that overflows also counts as zero. Absent attributes default
// to maxScaling 2, minPages 1, maxPages 1000, pageIncrement 1 and drawBarcode true.
int LayoutParser::StartLayout(const wxArrayString& attributes)
{
    wxString name;
    if (!FindAttribute(attributes, "name", &name))
        return kSkip;
    // Read through ScaledLength, so dpi is multiplied by the unit scale just like the lengths.
    const unsigned long dpi = ScaledLength(attributes, "dpi");
    const wxSize size = ScaledSize(attributes, "width", "height");
    const wxSize pageSize = ScaledSize(attributes, "pageWidth", "pageHeight");
    const unsigned long maxScaling = UnsignedOr(attributes, "maxScaling", 2);
    if (dpi == 0 || size.x == 0 || size.y == 0 || pageSize.x == 0 || pageSize.y == 0 || maxScaling == 0)
        return kSkip;
    // An absent or unknown type leaves Book.
    ProductType type = ProductType::Book;
    ParseProductType(GetAttribute(attributes, "type"), &type);
    // Margin and snap may be 0. The outer size falls back to the page size.
    m_layout.reset(new PageLayout(type, name, size, pageSize, OuterSize(attributes, pageSize),
                                  ScaledLength(attributes, "margin"), ScaledLength(attributes, "snap"), dpi,
                                  maxScaling, UnsignedOr(attributes, "minPages", 1),
                                  UnsignedOr(attributes, "maxPages", 1000), UnsignedOr(attributes, "pageIncrement", 1),
                                  FlagOr(attributes, "drawBarcode", true)));
    ReadDisplayName(attributes, *m_layout);
    return kLayout;
}

int LayoutParser::StartPage(const wxArrayString& attributes)
{
    // Scaled as unsigned coordinates; a value beyond int range becomes 0.
    const wxPoint position(ScaledCoordinate(attributes, "positionX"), ScaledCoordinate(attributes, "positionY"));
    // Relies on m_layout having been set by the enclosing PageLayout.
    m_layout->AddPage(new Page(position));
    return kPage;
}

int LayoutParser::StartContentLayout(const wxArrayString& attributes)
{
    wxString name;
    if (!FindAttribute(attributes, "name", &name))
        return kSkip;
    // Replaces any content layout still held; EndElement moves it into the layout.
    m_contentLayout.reset(new ContentLayout(name));
    ReadDisplayName(attributes, *m_contentLayout);
    m_contentLayout->SetGroupName(GetAttribute(attributes, "groupName"));
    return kContentLayout;
}

int LayoutParser::StartFrameSet(const wxArrayString& attributes)
{
    int mask = 0;
    // A frame set needs a known "for" keyword, whose mask restricts its frames to those page
    // positions; for example, "cover" gives 48.
    if (!ParsePageRange(GetAttribute(attributes, "for"), &mask))
        return kSkip;
    m_frameSet.reset(new FrameSet(mask));
    // While the set is open, Frame elements go into it; EndElement clears the target again.
    m_frameTarget = m_frameSet.get();
    return kFrameSet;
}

// Rejects a frame when there is no target or when its width or height is zero. Positions are
// signed, so a frame may start left of or above its page.
int LayoutParser::StartFrame(const wxArrayString& attributes)
{
    // Directly inside a cover, frames belong to the spine of its "spine"
    // attribute; without one there is no frame target.
    const wxSize size = ScaledSize(attributes, "width", "height");
    if (!m_frameTarget || size.x == 0 || size.y == 0)
        return kSkip;
    // An absent or unknown type gives a text frame.
    FrameType type = FrameType::Text;
    ParseFrameType(GetAttribute(attributes, "type"), &type);
    const wxPoint position(ScaledSignedCoordinate(attributes, "positionX"),
                           ScaledSignedCoordinate(attributes, "positionY"));
    // An angle beyond int range becomes 0; "90" stays 90.
    const int angle = FitInt(static_cast<long long>(XMLExportable::ParseULong(GetAttribute(attributes, "angle"))));
    m_frameTarget->AddFrame(new Frame(type, position, size, angle));
    return kFrame;
}

// Needs a name, a content and a known "for" keyword. A colour background, which is the default
// type, needs a hex colour as content; an image background needs any non-empty content.
int LayoutParser::StartBackground(const wxArrayString& attributes)
{
    wxString name, content;
    int mask = 0;
    if (!FindAttribute(attributes, "name", &name) || !FindAttribute(attributes, "content", &content) ||
        !ParsePageRange(GetAttribute(attributes, "for"), &mask))
        return kSkip;
    BackgroundType type = BackgroundType::Colour;
    ParseBackgroundType(GetAttribute(attributes, "type"), &type);
    const bool usable = type == BackgroundType::Colour ? IsHexColour(content) : !content.empty();
    if (!usable)
        return kSkip;
    // Added to the layout at once, since it has no child elements to wait for.
    Background* background = new Background(name, type, mask, content);
    ReadDisplayName(attributes, *background);
    m_layout->AddBackground(background);
    return kBackground;
}

// Only the name is required: the type defaults to None, and zero sizes are kept as they are.
int LayoutParser::StartCover(const wxArrayString& attributes)
{
    wxString name;
    if (!FindAttribute(attributes, "name", &name))
        return kSkip;
    CoverType type = CoverType::None;
    ParseCoverType(GetAttribute(attributes, "type"), &type);
    const wxSize pageSize = ScaledSize(attributes, "pageWidth", "pageHeight");
    m_cover.reset(new Cover(name, type, ScaledSize(attributes, "width", "height"), pageSize,
                            OuterSize(attributes, pageSize)));
    ReadDisplayName(attributes, *m_cover);
    m_cover->SetWrap(ScaledLength(attributes, "wrap"));
    m_cover->SetMargin(ScaledLength(attributes, "margin"));
    m_cover->SetSnap(ScaledLength(attributes, "snap"));
    m_cover->SetBackground(FlagOr(attributes, "background", false));
    // Attributes with the prefix "padding" (paddingInside, paddingOutside, paddingTop,
    // paddingBottom) become the inner paddings, and those with the prefix "cover" become the cover
    // paddings.
    Paddings paddings[2];
    const wchar_t* const prefixes[2] = {L"padding", L"cover"};
    for (int i = 0; i < 2; ++i) {
        const wxString prefix = prefixes[i];
        paddings[i].inside = ScaledLength(attributes, prefix + "Inside");
        paddings[i].outside = ScaledLength(attributes, prefix + "Outside");
        paddings[i].top = ScaledLength(attributes, prefix + "Top");
        paddings[i].bottom = ScaledLength(attributes, prefix + "Bottom");
    }
    m_cover->SetInnerPaddings(paddings[0]);
    m_cover->SetCoverPaddings(paddings[1]);
    // The "spine" attribute gives a spine for every page count at once; the
    // frames written directly inside the cover go onto it.
    const int spineWidth = ScaledCoordinate(attributes, "spine");
    if (spineWidth != 0) {
        // This spine has page count 0 and the cover's page height. It is handed to the cover at
        // once; m_spine only points at it.
        m_spine = new SpineVariant(0, wxSize(spineWidth, pageSize.y));
        m_cover->AddSpineVariant(m_spine);
        m_frameTarget = &m_spine->GetFrames();
    }
    return kCover;
}

// A spine needs a non-zero width; its height comes from the cover's page size, and "pages" is an
// unscaled count.
int LayoutParser::StartSpine(const wxArrayString& attributes)
{
    const int width = ScaledCoordinate(attributes, "width");
    if (width == 0)
        return kSkip;
    const unsigned long pages = XMLExportable::ParseULong(GetAttribute(attributes, "pages"));
    m_spineElement.reset(new SpineVariant(pages, wxSize(width, m_cover->GetPageSize().y)));
    // Held in m_spineElement until EndElement hands it to the cover, and its frames become the
    // frame target meanwhile.
    m_spine = m_spineElement.get();
    m_frameTarget = &m_spine->GetFrames();
    return kSpine;
}

int LayoutParser::StartOption(const wxArrayString& attributes)
{
    wxString name;
    if (!FindAttribute(attributes, "name", &name))
        return kSkip;
    // Options inside a cover and options directly inside a layout share this member; EndOption
    // decides which of the two receives it.
    m_option.reset(new UserOption(name));
    ReadDisplayName(attributes, *m_option);
    // An absent or unknown selection gives Single.
    OptionSelection selection = OptionSelection::Single;
    ParseOptionSelection(GetAttribute(attributes, "selection"), &selection);
    m_option->SetSelection(selection);
    return kOption;
}

int LayoutParser::StartValue(const wxArrayString& attributes)
{
    wxString name;
    if (!FindAttribute(attributes, "name", &name))
        return kSkip;
    // Its text arrives as character data and is set when the element ends.
    m_value.reset(new UserOptionValue(name));
    return kValue;
}

int LayoutParser::StartVariant(const wxArrayString& attributes)
{
    wxString name, module;
    // A variant is rejected without both a name and a module.
    if (!FindAttribute(attributes, "name", &name) || !FindAttribute(attributes, "module", &module))
        return kSkip;
    m_variant.reset(new LayoutVariant(name, module));
    ReadDisplayName(attributes, *m_variant);
    return kVariant;
}

// Character data may arrive in several pieces, so it is appended rather than assigned.
void LayoutParser::Characters(int state, const wxString& text)
{
    if (CollectsText(state))
        m_text += text;
}

// Hands each finished object to its parent. States such as kPage, kFrame and kBackground need
// nothing here, because their objects were already added when they started.
void LayoutParser::EndElement(int state, const wxString&)
{
    switch (state) {
    case kLayout: EndLayout(); break;
    case kContentLayout: m_layout->AddContentLayout(m_contentLayout.release()); break;
    case kFrameSet:
        m_contentLayout->AddFrameSet(m_frameSet.release());
        // Frames after the set closes have no target until another frame set or spine opens.
        m_frameTarget = nullptr;
        break;
    case kCover: EndCover(); break;
    case kSpine:
        m_cover->AddSpineVariant(m_spineElement.release());
        m_spine = nullptr;
        m_frameTarget = nullptr;
        break;
    case kOption: EndOption(); break;
    case kValue:
        m_value->SetText(m_text);
        m_option->AddValue(m_value.release());
        break;
    case kHeading: m_option->SetHeading(m_text); break;
    case kDescription: m_option->SetDescription(m_text); break;
    case kVariant: m_layout->AddVariant(m_variant.release()); break;
    default: break;
    }
    // Cleared after each use, so the next value, heading or description starts empty.
    if (CollectsText(state))
        m_text.clear();
}

void LayoutParser::EndLayout()
{
    // Moving the layout out first leaves the member empty, and an invalid layout is deleted when
    // the local pointer goes out of scope.
    std::unique_ptr<PageLayout> layout = std::move(m_layout);
    if (!layout->IsValid())
        return;
    const wxString name = layout->GetName();
    m_result->Put(name, layout.release());
}

void LayoutParser::EndCover()
{
    // Releasing m_cover leaves it null, which is how EndOption later sends options to the layout
    // instead.
    m_layout->AddCover(m_cover.release());
    m_spine = nullptr;
    m_frameTarget = nullptr;
}

void LayoutParser::EndOption()
{
    // Options of a cover arrive while that cover is still open, so they go to it.
    if (m_cover)
        m_cover->AddUserOption(m_option.release());
    else
        m_layout->AddUserOption(m_option.release());
}

PageLayoutMap* LayoutParser::TakePageLayouts()
{
    // Hands over ownership; a second call answers null.
    return m_result.release();
}

// A non-positive unit scale, or a product that overflows unsigned long, gives 0; for example, 210
// at scale 100 gives 21000.
unsigned long LayoutParser::ScaledLength(const wxArrayString& attributes, const wxString& name) const
{
    const unsigned long value = XMLExportable::ParseULong(GetAttribute(attributes, name));
    unsigned long scaled = 0;
    if (m_unitScale <= 0 || __builtin_mul_overflow(value, static_cast<unsigned long>(m_unitScale), &scaled))
        return 0;
    return scaled;
}

int LayoutParser::ScaledCoordinate(const wxArrayString& attributes, const wxString& name) const
{
    const unsigned long scaled = ScaledLength(attributes, name);
    // Values above INT_MAX become 0 instead of wrapping.
    return scaled > static_cast<unsigned long>(INT_MAX) ? 0 : static_cast<int>(scaled);
}

// Signed counterpart: an overflowing long long product gives 0, and a result outside int also
// becomes 0 through FitInt. For example, -15 at scale 100 gives -1500.
int LayoutParser::ScaledSignedCoordinate(const wxArrayString& attributes, const wxString& name) const
{
    const long long value = XMLExportable::ParseLong(GetAttribute(attributes, name));
    long long scaled = 0;
    if (__builtin_mul_overflow(value, m_unitScale, &scaled))
        return 0;
    return FitInt(scaled);
}

wxSize LayoutParser::ScaledSize(const wxArrayString& attributes, const wxString& width,
                                const wxString& height) const
{
    return wxSize(ScaledCoordinate(attributes, width), ScaledCoordinate(attributes, height));
}

// The outer size is used only when both outer dimensions are non-zero; outerWidth without
// outerHeight gives the page size.
wxSize LayoutParser::OuterSize(const wxArrayString& attributes, const wxSize& pageSize) const
{
    const wxSize outer = ScaledSize(attributes, "outerWidth", "outerHeight");
    return outer.x != 0 && outer.y != 0 ? outer : pageSize;
}
