// The picker of the backgrounds of the product's page layout, dragged as
// a BookDataObject of kind 4 whose text is the object's name.
#pragma once

#include "controls/pickers/PreviewSelectBox.h"

class BackgroundSelectBox : public PreviewSelectBox
{
public:
    BackgroundSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
          const wxString& name = wxPanelNameStr);

protected:
    void CreatePreviews(Book& book, const wxColour& colour, PreviewList& previews) override;

    wxDECLARE_CLASS(BackgroundSelectBox);
};
