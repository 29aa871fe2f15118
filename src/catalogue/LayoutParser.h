// Reads the layout file "layout.xml" into a PageLayoutMap: every product
// layout with its pages, content layouts and frame sets, backgrounds, covers
// with spines and options, user options and variants. Invalid elements are
// skipped with their subtree and invalid layouts dropped, without messages.
// Lengths and the resolution are multiplied by the unit scale. The reader
// owns what it built until it is taken and deletes whatever is half-built
// when the parse stops.
#pragma once

#include "foundation/ParserDelegate.h"

#include <memory>

class ContentLayout;
class Cover;
class FrameSet;
class LayoutVariant;
class PageLayout;
class PageLayoutMap;
class SpineVariant;
class UserOption;
class UserOptionValue;
class wxPoint;
class wxSize;

class LayoutParser : public ParserDelegate
{
public:
    LayoutParser();
    ~LayoutParser() override;
    LayoutParser(const LayoutParser&) = delete;
    LayoutParser& operator=(const LayoutParser&) = delete;

    // Set before parsing; 1 unless changed.
    void SetUnitScale(long long unitScale) { m_unitScale = unitScale; }
    long long GetUnitScale() const { return m_unitScale; }

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;
    void EndElement(int state, const wxString& name) override;
    void Characters(int state, const wxString& text) override;

    // Hands over the layouts read (null when the root element was not
    // "PageLayouts") and forgets them; the caller owns the map.
    PageLayoutMap* TakePageLayouts();

private:
    int StartLayoutChild(int state, const wxString& name, const wxArrayString& attributes);
    int StartLayout(const wxArrayString& attributes);
    int StartPage(const wxArrayString& attributes);
    int StartContentLayout(const wxArrayString& attributes);
    int StartFrameSet(const wxArrayString& attributes);
    int StartFrame(const wxArrayString& attributes);
    int StartBackground(const wxArrayString& attributes);
    int StartCover(const wxArrayString& attributes);
    int StartSpine(const wxArrayString& attributes);
    int StartOption(const wxArrayString& attributes);
    int StartValue(const wxArrayString& attributes);
    int StartVariant(const wxArrayString& attributes);
    void EndLayout();
    void EndCover();
    void EndOption();

    // An unsigned attribute times the unit scale; 0 when absent, not a
    // number, or when the scaled value does not fit.
    unsigned long ScaledLength(const wxArrayString& attributes, const wxString& name) const;
    // As ScaledLength, for a value that must fit a 32-bit signed field.
    int ScaledCoordinate(const wxArrayString& attributes, const wxString& name) const;
    // A signed attribute times the unit scale; 0 when it does not fit 32 bits.
    int ScaledSignedCoordinate(const wxArrayString& attributes, const wxString& name) const;
    // The pair of attributes as a size (scaled, 32-bit signed).
    wxSize ScaledSize(const wxArrayString& attributes, const wxString& width, const wxString& height) const;
    // The outer size when both outer values are given and not 0, else pageSize.
    wxSize OuterSize(const wxArrayString& attributes, const wxSize& pageSize) const;

    long long m_unitScale = 1;
    std::unique_ptr<PageLayoutMap> m_result;
    std::unique_ptr<PageLayout> m_layout;
    std::unique_ptr<ContentLayout> m_contentLayout;
    std::unique_ptr<FrameSet> m_frameSet;
    std::unique_ptr<LayoutVariant> m_variant;
    std::unique_ptr<Cover> m_cover;
    // A Spine element's variant until its end; the implicit spine of a
    // cover's "spine" attribute belongs to the cover at once.
    std::unique_ptr<SpineVariant> m_spineElement;
    // The current spine variant (either kind), not owned here.
    SpineVariant* m_spine = nullptr;
    // Where Frame elements go: the current frame set or the current spine's frames.
    FrameSet* m_frameTarget = nullptr;
    std::unique_ptr<UserOption> m_option;
    std::unique_ptr<UserOptionValue> m_value;
    wxString m_text;
};
