/*
 * Layout picker: the preview base class does the list and filtering, and this class only supplies
 * the content-layout previews and reads back the chosen name.
 */
#include "controls/pickers/LayoutSelectBox.h"

#include "controls/pickers/ImageListBox.h"
#include "controls/pickers/RenderedImageProxyWithLayout.h"

wxIMPLEMENT_CLASS(LayoutSelectBox, PreviewSelectBox);

LayoutSelectBox::LayoutSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, const wxString& name)
    : PreviewSelectBox(3, style, parent, id, position, size, name)
{
}

void LayoutSelectBox::CreatePreviews(Book& book, const wxColour& colour, PreviewList& previews)
{
    RenderedImageProxyWithLayout::CreateAll(book, colour, previews);
}

wxString LayoutSelectBox::GetSelectedLayoutName() const
{
    const int row = GetList()->GetSelection();
    // With no selection the name is empty rather than a lookup of wxNOT_FOUND.
    return row == wxNOT_FOUND ? wxString() : GetList()->GetItemName(row);
}
