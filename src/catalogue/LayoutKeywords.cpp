/*
 * Translates the layout file's keywords to enum values and back. The plain tables map a keyword's
 * index to its value. Page ranges use a keyword-to-mask table instead, because their values are
 * bit combinations rather than consecutive numbers.
 */
#include "catalogue/LayoutKeywords.h"

#include "foundation/KeywordTable.h"

namespace {
// Keywords in the order they are compared; a keyword's index is its value.
const wchar_t* const kProductTypes[] = {L"Lorvanta",  L"Kalender",  L"Postkarte", L"Grusskarte",
                                        L"Klappkarte", L"Flipchart", L"Leinwand"};
// The order must follow CoverType; for example, "layflat" at index 7 is CoverType::Layflat.
const wchar_t* const kCoverTypes[] = {L"none", L"page",    L"pages",   L"hard",  L"facing",
                                      L"vertical", L"soft", L"layflat", L"duplex"};
const wchar_t* const kFrameTypes[] = {L"image", L"text"};
const wchar_t* const kBackgroundTypes[] = {L"color", L"image"};
const wchar_t* const kOptionSelections[] = {L"single", L"multiple", L"custom"};

struct PageRangeKeyword {
    const wchar_t* keyword;
    int mask;
};

// Each keyword carries its mask directly. For example, "content-left" gives Last|Left = 6, and
// "all" gives 63, all six position bits.
const PageRangeKeyword kPageRanges[] = {
    {L"first", PageRange::First},
    {L"last", PageRange::Last},
    {L"left", PageRange::Left},
    {L"right", PageRange::Right},
    {L"content-left", PageRange::ContentLeft},
    {L"content-right", PageRange::ContentRight},
    {L"content", PageRange::Content},
    {L"front", PageRange::Front},
    {L"back", PageRange::Back},
    {L"cover", PageRange::Cover},
    {L"all-left", PageRange::AllLeft},
    {L"all-right", PageRange::AllRight},
    {L"all", PageRange::All},
};
}

wxString ProductTypeName(int type)
{
    return KeywordOf(kProductTypes, type);
}

bool ParseProductType(const wxString& text, ProductType* type)
{
    return ParseKeyword(kProductTypes, text, type);
}

bool ParsePageRange(const wxString& text, int* mask)
{
    // Linear scan with exact, case-sensitive comparison; an unmatched text returns false without
    // touching *mask.
    for (const PageRangeKeyword& range : kPageRanges) {
        if (text != range.keyword)
            continue;
        // With a null mask the call only answers whether the text is a known range.
        if (mask)
            *mask = range.mask;
        return true;
    }
    return false;
}

wxString CoverTypeName(int type)
{
    return KeywordOf(kCoverTypes, type);
}

bool ParseCoverType(const wxString& text, CoverType* type)
{
    return ParseKeyword(kCoverTypes, text, type);
}

bool ParseFrameType(const wxString& text, FrameType* type)
{
    return ParseKeyword(kFrameTypes, text, type);
}

bool ParseBackgroundType(const wxString& text, BackgroundType* type)
{
    return ParseKeyword(kBackgroundTypes, text, type);
}

bool ParseOptionSelection(const wxString& text, OptionSelection* selection)
{
    return ParseKeyword(kOptionSelections, text, selection);
}
