// One binding or cover form that a product layout offers: its kind, the
// geometry and paddings of cover and inner pages, the spine widths by page
// count, and the options the customer may choose for it. Lengths are in
// layout units. The cover owns its spine variants and options.
#pragma once

#include "catalogue/LayoutKeywords.h"
#include "catalogue/SpineVariant.h"
#include "catalogue/UserOption.h"
#include "foundation/NamedObject.h"
#include "foundation/OrderedMap.h"
#include "foundation/XMLExportable.h"

#include <wx/gdicmn.h>

#include <memory>
#include <vector>

using SpineVariantList = std::vector<std::unique_ptr<SpineVariant>>;

// Distances kept free inside a page, from the binding (inside), the outer
// edge, the top and the bottom.
struct Paddings {
    unsigned long inside = 0;
    unsigned long outside = 0;
    unsigned long top = 0;
    unsigned long bottom = 0;
};

class Cover : public NamedObject, public XMLExportable
{
public:
    // Margins, snap, wrap and paddings start at 0; no background on cover pages.
    Cover(const wxString& name, CoverType type, const wxSize& size, const wxSize& pageSize, const wxSize& outerSize);

    CoverType GetType() const { return m_type; }
    // The cover's own overall size.
    const wxSize& GetSize() const { return m_size; }
    // The size of one cover page (front or back).
    const wxSize& GetPageSize() const { return m_pageSize; }
    const wxSize& GetOuterSize() const { return m_outerSize; }

    unsigned long GetWrap() const { return m_wrap; }
    void SetWrap(unsigned long wrap) { m_wrap = wrap; }
    unsigned long GetMargin() const { return m_margin; }
    void SetMargin(unsigned long margin) { m_margin = margin; }
    unsigned long GetSnap() const { return m_snap; }
    void SetSnap(unsigned long snap) { m_snap = snap; }
    // Whether cover pages may carry a background.
    bool HasBackground() const { return m_background; }
    void SetBackground(bool background) { m_background = background; }
    // Paddings of the inner pages, and of the cover pages.
    const Paddings& GetInnerPaddings() const { return m_innerPaddings; }
    void SetInnerPaddings(const Paddings& paddings) { m_innerPaddings = paddings; }
    const Paddings& GetCoverPaddings() const { return m_coverPaddings; }
    void SetCoverPaddings(const Paddings& paddings) { m_coverPaddings = paddings; }

    // Appends and takes over.
    void AddSpineVariant(SpineVariant* spine) { m_spines.emplace_back(spine); }
    void AddUserOption(UserOption* option) { m_options.emplace_back(option); }
    const SpineVariantList& GetSpineVariants() const { return m_spines; }
    const UserOptionList& GetUserOptions() const { return m_options; }

    // The spine with the largest page threshold not above pageCount (the
    // first of equal thresholds); null when every threshold is above it.
    SpineVariant* FindSpineVariant(unsigned long pageCount) const;

    // A hard or soft cover needs a spine for every page count, that is one
    // with threshold 0; every other kind is valid as it is.
    bool IsValid() const;

    // A "Cover" element with the geometry and the spine variants; the display
    // name, snap, paddings, spine frames and options are not written.
    bool WriteXML(XMLWriter& writer) override;

private:
    CoverType m_type;
    wxSize m_size;
    wxSize m_pageSize;
    wxSize m_outerSize;
    unsigned long m_wrap = 0;
    unsigned long m_margin = 0;
    unsigned long m_snap = 0;
    bool m_background = false;
    Paddings m_innerPaddings;
    Paddings m_coverPaddings;
    SpineVariantList m_spines;
    UserOptionList m_options;
};

class CoverMap : public OrderedMap<Cover>
{
public:
    CoverMap() { SetOwnsValues(true); }
};
