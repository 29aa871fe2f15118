/*
 * Keeps two stages: the previews made once per book, and the rows shown for the current range
 * mask. A mask change rebuilds only the rows from the kept previews, while a book change remakes
 * both.
 */
#include "controls/pickers/PreviewSelectBox.h"

#include "catalogue/RangeRestricted.h"
#include "controls/pickers/ImageListBox.h"
#include "foundation/NamedObject.h"
#include "render/RenderedImageProxy.h"

#include <wx/sizer.h>

wxIMPLEMENT_ABSTRACT_CLASS(PreviewSelectBox, CustomPanel);

PreviewSelectBox::PreviewSelectBox(int dragKind, const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                   const wxPoint& position, const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name)
{
    m_list = new ImageListBox(dragKind, style, this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                              wxS("ImageListBox"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_list, 1, wxEXPAND);
    SetSizer(column);
}

PreviewSelectBox::~PreviewSelectBox()
{
    // The rows point at the previews' proxies, so they are removed first.
    m_list->Clear();
    m_previews.Clear();
}

void PreviewSelectBox::SetBook(Book* book)
{
    m_list->Clear();
    m_previews.Clear();
    // A null book leaves both the list and the previews empty.
    if (!book)
        return;
    CreatePreviews(*book, GetBackgroundColour(), m_previews);
    // The new previews are filtered with the mask already held.
    SetRangeFilter(m_mask);
}

void PreviewSelectBox::SetRangeFilter(int mask)
{
    m_list->Clear();
    m_mask = mask;
    // Only rows are rebuilt here; previews are not rendered again.
    for (const Preview& preview : m_previews)
        if (preview.range->Allows(mask))
            m_list->AddImage(preview.proxy, preview.object->GetDisplayName(), 0);
    m_list->Refresh();
}

bool PreviewSelectBox::SetBackgroundColour(const wxColour& colour)
{
    m_list->SetBackgroundColour(colour);
    return CustomPanel::SetBackgroundColour(colour);
}
