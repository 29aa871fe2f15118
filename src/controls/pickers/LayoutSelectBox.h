// The picker of all content layouts of the product's page layout, without categories, dragged as
// a BookDataObject of kind 3 whose text is the object's name.
#pragma once

#include "controls/pickers/PreviewSelectBox.h"

class LayoutSelectBox : public PreviewSelectBox
{
public:
    LayoutSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
          const wxString& name = wxPanelNameStr);

    // The selected row's content layout name; empty without a selection.
    wxString GetSelectedLayoutName() const;

protected:
    void CreatePreviews(Book& book, const wxColour& colour, PreviewList& previews) override;

    wxDECLARE_CLASS(LayoutSelectBox);
};
