// The panel every page, picker and frame of the program builds on: a plain
// toolkit panel that carries the style and takes its parent's font and
// colours. Its label is kept by the panel itself (frames draw it as their
// title); the native window never sees it.
#pragma once

#include <wx/panel.h>

class GuiStyle;

class CustomPanel : public wxPanel
{
public:
    // style is shared, never owned, and must outlive the panel.
    CustomPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                const wxString& name = wxPanelNameStr);

    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override;

    const GuiStyle* GetStyle() const { return m_style; }

private:
    const GuiStyle* const m_style;
    wxString m_label;

    wxDECLARE_CLASS(CustomPanel);
};
