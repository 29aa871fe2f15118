// The behaviour every skinned button shares: pressed, selected and enabled
// states, the mouse capture, the click (a button-click event under the
// command id, queued so that it is handled after the mouse handler), the
// content size measured lazily, the minimum size, and a paint handler that
// hands an anti-aliased graphics context to the kind's Draw. There is no
// hover look.
#pragma once

#include <wx/control.h>

class GuiStyle;
class TextBlock;

class CustomButton : public wxControl
{
public:
    // style is shared, never owned, and must outlive the button.
    CustomButton(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label);

    // The size the content needs; the label's extent in the button's font.
    virtual wxSize MeasureContent(wxDC& dc);
    // Paints the whole button into rect.
    virtual void Draw(wxDC& dc, const wxRect& rect) = 0;

    // Measured on first use and after every label or font change.
    wxSize GetContentSize() const;
    // Fixes the content size until the label or the font changes.
    void SetContentSize(int width, int height);

    void SetSelected(bool selected);
    void ToggleSelected();
    bool IsSelected() const { return m_selected; }
    bool IsPressed() const { return m_pressed; }

    void SetLabel(const wxString& label) override;
    bool SetFont(const wxFont& font) override;
    bool Enable(bool enable = true) override;
    wxSize GetMinSize() const override;

    // The id every click carries: the window id unless the creator sets
    // another (dialog buttons report their dialog id).
    int m_commandId;

protected:
    const GuiStyle* GetStyle() const { return m_style; }
    // Pressed or selected: the active look of most kinds.
    bool IsActive() const { return m_pressed || m_selected; }
    void ForgetContentSize();

    // Drawing pieces the kinds share.
    // Where content of the content size stands centred in rect, relative
    // to the context's origin.
    wxPoint CentredPosition(const wxRect& rect) const;
    // The label in the button's font at point, in colour, on no background.
    void DrawLabel(wxDC& dc, const wxPoint& point, const wxColour& colour) const;
    // The plate and text colours of the dialog and large buttons.
    wxColour PlateColour(bool active) const;
    wxColour TextColour(bool active) const;
    // text (given the label, the button's font and colour) drawn into rect.
    void DrawTextBlock(TextBlock& text, wxDC& dc, const wxRect& rect, const wxColour& colour) const;
    // The label laid out like text, wrapped at 1024 pixels.
    wxSize MeasureTextBlock(TextBlock& text, wxDC& dc) const;
    // A valid bitmap's size, else the label's extent.
    wxSize MeasureBitmapOrLabel(wxDC& dc, const wxBitmap& bitmap);
    // The large kinds' look: the plate, the picture (the active one when
    // active and valid) at the place that place gives for it, and the label
    // in the text rectangle place leaves.
    using PicturePlacer = wxPoint (*)(const wxSize& picture, bool labelled, wxRect& textRect);
    void DrawLargeButton(wxDC& dc, const wxRect& rect, const wxBitmap& picture, const wxBitmap& activePicture,
                         TextBlock& text, PicturePlacer place) const;
    // The larger of content + padding and the base minimum, per dimension.
    wxSize PaddedMinSize(int padding) const;

private:
    void SendClick();
    void SetPressed(bool pressed);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnDoubleClick(wxMouseEvent& event);

    const GuiStyle* const m_style;
    mutable wxSize m_contentSize;
    bool m_selected = false;
    bool m_pressed = false;
    bool m_captured = false;

    wxDECLARE_ABSTRACT_CLASS(CustomButton);
};

WX_DECLARE_LIST(CustomButton, CustomButtonList);
