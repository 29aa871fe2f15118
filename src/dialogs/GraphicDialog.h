// The dialog "Clipart bearbeiten" for a clip-art box: its opacity and its
// frame width and colour. The dialog changes nothing itself: after OK the
// caller takes its undo command.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

class BookDocument;
class Command;
class CustomSpinCtrl;
class GraphicsElement;
class GuiStyle;
class wxSizer;

class GraphicDialog : public wxDialog
{
public:
    enum
    {
        ID_OPACITY = 6000,
        ID_FRAME_WIDTH = 6001,
        ID_FRAME_COLOUR = 6002,
        // A graphic has no mirror: these two exist but stay hidden.
        ID_MIRROR_H = 6003,
        ID_MIRROR_V = 6004,
    };

    // The element stays the caller's and must outlive the dialog; the
    // integer is not used (the picture dialog's maxScaling).
    GraphicDialog(GraphicsElement* element, int unused, const GuiStyle* style, wxWindow* parent,
                  const wxString& title);

    // The undo command that gives the box the dialog's opacity and frame,
    // owned by the caller; after wxID_OK only.
    Command* CreateCommand(BookDocument& document);

private:
    void CreateControls();
    wxWindow* CreatePictureSection(wxWindow* parent);
    wxWindow* CreateFrameSection(wxWindow* parent);
    int GetLayoutDpi() const;

    void OnFrameColour(wxCommandEvent& event);

    GraphicsElement* const m_element;
    const GuiStyle* const m_style;
    wxColour m_frameColour;
    CustomSpinCtrl* m_opacity = nullptr;
    CustomSpinCtrl* m_frameWidth = nullptr;

    wxDECLARE_EVENT_TABLE();
};
