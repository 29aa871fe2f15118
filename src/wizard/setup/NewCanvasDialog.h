// The first page of the canvas wizard in the default and "KVR" styles: the
// canvas formats, ordered by width and height, and the frame thicknesses of
// the chosen format (its covers) beside a preview picture, with the price of
// one canvas. Going forward fills the wizard's request and creates the
// document.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class NewProductRequest;
class OverlayPanel;
class wxComboBox;
class wxSizer;
class wxStaticText;

class NewCanvasDialog : public MainDialogPlugin
{
public:
    // The page's own window ids.
    enum Ids : int {
        ID_FORMAT = 6000,
        ID_FRAME = 6001,
        ID_PRICE = 6002,
    };

    // request belongs to the wizard and outlives the page; infoText stands
    // above the frame.
    NewCanvasDialog(NewProductRequest& request, const GuiStyle* style, MainDialog* host, const wxString& infoText);

    // Needs a format and a frame thickness with a price.
    bool OnLeave() override;

    void OnButton(wxCommandEvent& event);
    // A format forgets the frame thickness and offers its own; a priced
    // frame thickness is remembered with its price shown.
    void OnFormatChosen(wxCommandEvent& event);
    void OnFrameChosen(wxCommandEvent& event);

    // The chosen format's layout name and the chosen priced frame
    // thickness's cover name; empty until chosen.
    const wxString& GetLayoutName() const { return m_layoutName; }
    const wxString& GetCoverName() const { return m_coverName; }
    // "Standard".
    wxString GetVariantName() const;

    OverlayPanel* GetPreview() const { return m_preview; }

private:
    wxSizer* BuildChoices(wxWindow* parent);
    void ShowPrice(const wxString& text);

    NewProductRequest& m_request;
    wxString m_layoutName;
    wxString m_coverName;
    OverlayPanel* m_preview = nullptr;
    wxComboBox* m_formats = nullptr;
    wxComboBox* m_frames = nullptr;
    wxStaticText* m_price = nullptr;
};
