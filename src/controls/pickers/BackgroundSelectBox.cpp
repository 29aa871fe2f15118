/*
 * Picks backgrounds: it passes drag kind 4 to PreviewSelectBox and, whenever previews are asked
 * for, lets RenderedImageProxyWithBackground make every preview of the book on the given colour.
 */
#include "controls/pickers/BackgroundSelectBox.h"

#include "controls/pickers/ImageListBox.h"
#include "controls/pickers/RenderedImageProxyWithBackground.h"

wxIMPLEMENT_CLASS(BackgroundSelectBox, PreviewSelectBox);

BackgroundSelectBox::BackgroundSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, const wxString& name)
    : PreviewSelectBox(4, style, parent, id, position, size, name)
{
}

void BackgroundSelectBox::CreatePreviews(Book& book, const wxColour& colour, PreviewList& previews)
{
    RenderedImageProxyWithBackground::CreateAll(book, colour, previews);
}
