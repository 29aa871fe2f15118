// One orderable product format of the print service: its product type, page
// geometry in layout units at its resolution, page-count limits, the covers
// that can be chosen, the content layouts and backgrounds offered for its
// pages, the options the customer may set, and its variants. Layouts are
// read from the layout file once and never change afterwards; a layout owns
// everything it holds. Map keys keep the order of the names' first
// appearance.
#pragma once

#include "catalogue/Background.h"
#include "catalogue/ContentLayout.h"
#include "catalogue/Cover.h"
#include "catalogue/LayoutKeywords.h"
#include "catalogue/LayoutVariant.h"
#include "catalogue/Page.h"
#include "catalogue/UserOption.h"
#include "foundation/NamedObject.h"
#include "foundation/XMLExportable.h"

#include <wx/gdicmn.h>

class PageLayout : public NamedObject, public XMLExportable
{
public:
    // Empty lists and maps; the display name is the name until set.
    PageLayout(ProductType type, const wxString& name, const wxSize& size, const wxSize& pageSize,
               const wxSize& outerSize, unsigned long margin, unsigned long snap, unsigned long dpi,
               unsigned long maxScaling, unsigned long minPages, unsigned long maxPages,
               unsigned long pageIncrement, bool drawBarcode);

    ProductType GetProductType() const { return m_productType; }
    // The layout's own overall size.
    const wxSize& GetSize() const { return m_size; }
    // The size of one page; the document's pages take it.
    const wxSize& GetPageSize() const { return m_pageSize; }
    const wxSize& GetOuterSize() const { return m_outerSize; }
    unsigned long GetMargin() const { return m_margin; }
    unsigned long GetSnap() const { return m_snap; }
    unsigned long GetDpi() const { return m_dpi; }
    // How far a picture may be enlarged before it counts as too small; never 0.
    unsigned long GetMaxScaling() const { return m_maxScaling; }
    unsigned long GetMinPages() const { return m_minPages; }
    unsigned long GetMaxPages() const { return m_maxPages; }
    unsigned long GetPageIncrement() const { return m_pageIncrement; }
    bool DrawsBarcode() const { return m_drawBarcode; }

    // Append and take over.
    void AddPage(Page* page) { m_pages.emplace_back(page); }
    void AddUserOption(UserOption* option) { m_options.emplace_back(option); }
    // Put under the object's name and take over: a known name keeps its
    // place and the earlier object is deleted.
    void AddContentLayout(ContentLayout* layout) { m_contentLayouts.Put(layout->GetName(), layout); }
    void AddVariant(LayoutVariant* variant) { m_variants.Put(variant->GetName(), variant); }
    void AddBackground(Background* background) { m_backgrounds.Put(background->GetName(), background); }
    void AddCover(Cover* cover) { m_covers.Put(cover->GetName(), cover); }

    const PageList& GetPages() const { return m_pages; }
    const UserOptionList& GetUserOptions() const { return m_options; }
    const ContentLayoutMap& GetContentLayouts() const { return m_contentLayouts; }
    const LayoutVariantMap& GetVariants() const { return m_variants; }
    const BackgroundMap& GetBackgrounds() const { return m_backgrounds; }
    const CoverMap& GetCovers() const { return m_covers; }

    // Null when the name is unknown.
    ContentLayout* FindContentLayout(const wxString& name) const { return m_contentLayouts.Get(name); }
    LayoutVariant* FindVariant(const wxString& name) const { return m_variants.Get(name); }
    Background* FindBackground(const wxString& name) const { return m_backgrounds.Get(name); }
    Cover* FindCover(const wxString& name) const { return m_covers.Get(name); }

    // The first variant of the file; null when the layout has none.
    LayoutVariant* GetDefaultVariant() const;

    // At least one page, background, content layout and cover; every content
    // layout, every cover and every option of the layout itself valid.
    bool IsValid() const;

    // A summary "PageLayout" element with the geometry and the pages; it is
    // not a layout file entry that reads back to the same layout.
    bool WriteXML(XMLWriter& writer) override;

private:
    ProductType m_productType;
    wxSize m_size;
    wxSize m_pageSize;
    wxSize m_outerSize;
    unsigned long m_margin;
    unsigned long m_snap;
    unsigned long m_dpi;
    unsigned long m_maxScaling;
    unsigned long m_minPages;
    unsigned long m_maxPages;
    unsigned long m_pageIncrement;
    bool m_drawBarcode;
    PageList m_pages;
    ContentLayoutMap m_contentLayouts;
    LayoutVariantMap m_variants;
    BackgroundMap m_backgrounds;
    CoverMap m_covers;
    UserOptionList m_options;
};
