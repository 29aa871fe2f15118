/*
 * Implements the machinery the skinned buttons share. The constructor takes the parent's font and
 * background colour, sets a hand cursor and binds the paint and mouse handlers. The content size
 * is cached in m_contentSize and remeasured through the virtual MeasureContent on an off-screen
 * graphics context, whenever a label or font change has cleared the cache. The mouse handlers keep
 * m_captured and m_pressed in step with the capture and the pointer, and a release over the button
 * queues a click. Protected helpers supply the colours, text and picture drawing that the kinds'
 * Draw methods use.
 */
#include "controls/CustomButton.h"

#include "controls/ControlPainting.h"
#include "controls/GuiStyle.h"
#include "render/DCContext.h"
#include "render/MemoryDC.h"
#include "render/TextBlock.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/listimpl.cpp>
#include <wx/tooltip.h>

#include <algorithm>
#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(CustomButton, wxControl);
WX_DEFINE_LIST(CustomButtonList);

namespace {
// If either component is -1, GetContentSize measures again.
const wxSize kUnmeasured(-1, -1);
// Labels of the wrapping kinds are measured within this square.
const int kMeasureLimit = 1024;
const double kLargeCornerRadius = 10;
}

CustomButton::CustomButton(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE,
                wxDefaultValidator, "control"),
      m_commandId(id),
      m_style(style),
      m_contentSize(kUnmeasured)
{
    // With the paint background style the window is not erased for it; OnPaint clears the
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (parent) {
        SetFont(parent->GetFont());
        // Like the font (see SetFont), without the toolkit's widget style.
        wxWindowBase::SetBackgroundColour(parent->GetBackgroundColour());
    }
    // Called from the constructor, these virtual calls reach CustomButton's own SetFont and
    // SetLabel, never a subclass override.
    SetLabel(label);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &CustomButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CustomButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CustomButton::OnLeftUp, this);
    Bind(wxEVT_ENTER_WINDOW, &CustomButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CustomButton::OnLeave, this);
    Bind(wxEVT_MOTION, &CustomButton::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CustomButton::OnCaptureLost, this);
    Bind(wxEVT_LEFT_DCLICK, &CustomButton::OnDoubleClick, this);
}

wxSize CustomButton::MeasureContent(wxDC& dc)
{
    // The caller's font is saved and put back, so measuring leaves the context as it was.
    const wxFont previous = dc.GetFont();
    dc.SetFont(GetFont());
    const wxSize extent = dc.GetTextExtent(GetLabel());
    dc.SetFont(previous);
    return extent;
}

wxSize CustomButton::GetContentSize() const
{
    if (m_contentSize.x == -1 || m_contentSize.y == -1) {
        MemoryDC memory;
        // Measuring on a graphics context over an off-screen memory context uses the same kind of
        // context OnPaint draws with, and works before the window is ever shown.
        wxGCDC dc(wxGraphicsContext::Create(memory));
        // MeasureContent is a non-const virtual, so the const getter casts to reach it and stores
        // the result in the mutable cache.
        m_contentSize = const_cast<CustomButton*>(this)->MeasureContent(dc);
    }
    return m_contentSize;
}

void CustomButton::SetContentSize(int width, int height)
{
    m_contentSize = wxSize(width, height);
}

void CustomButton::ForgetContentSize()
{
    m_contentSize = kUnmeasured;
}

void CustomButton::SetSelected(bool selected)
{
    m_selected = selected;
    Refresh();
}

void CustomButton::ToggleSelected()
{
    SetSelected(!m_selected);
}

void CustomButton::SetLabel(const wxString& label)
{
    // The best size is invalidated so that sizers ask again and get a size based on the new label.
    InvalidateBestSize();
    wxControl::SetLabel(label);
    ForgetContentSize();
    Refresh();
}

// The button paints all of itself in its font and colours: they are kept
// without the toolkit's widget style, which would be worked out for every
// button and never seen.
bool CustomButton::SetFont(const wxFont& font)
{
    InvalidateBestSize();
    const bool changed = wxWindowBase::SetFont(font);
    ForgetContentSize();
    Refresh();
    return changed;
}

bool CustomButton::Enable(bool enable)
{
    // wxControl::Enable returns false when the state did not change, so the button repaints only
    // on a real change.
    if (!wxControl::Enable(enable))
        return false;
    Refresh();
    return true;
}

wxSize CustomButton::GetMinSize() const
{
    const wxSize content = GetContentSize();
    const wxSize own = wxControl::GetMinSize();
    return wxSize(std::max(content.x, own.x), std::max(content.y, own.y));
}

void CustomButton::SendClick()
{
    wxCommandEvent click(wxEVT_BUTTON, m_commandId);
    click.SetEventObject(this);
    // AddPendingEvent queues a copy, and the handler sees this button as the event object.
    GetEventHandler()->AddPendingEvent(click);
}

void CustomButton::SetPressed(bool pressed)
{
    m_pressed = pressed;
    Refresh();
}

void CustomButton::OnPaint(wxPaintEvent&)
{
    // The cache is filled here, on its own off-screen context, before the paint context exists, so
    // Draw can rely on GetContentSize.
    GetContentSize();
    wxPaintDC paint(this);
    const wxRect rect(wxPoint(0, 0), GetClientSize());
    // Clearing with the parent's colour makes the area outside the plate's rounded corners blend
    // with the parent.
    const wxColour background = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    paint.SetBackground(wxBrush(background));
    paint.Clear();
    wxGCDC dc(wxGraphicsContext::Create(paint));
    Draw(dc, rect);
}

void CustomButton::OnLeftDown(wxMouseEvent& event)
{
    // The guard ignores a second press while one is held, as well as any press on a disabled
    // button.
    if (!m_pressed && IsEnabled()) {
        CaptureMouse();
        m_captured = true;
        SetPressed(true);
    }
    event.Skip();
}

void CustomButton::OnLeftUp(wxMouseEvent& event)
{
    // Only a press that began on this button ends in a click; a release with no capture of its own
    // does nothing here.
    if (m_captured) {
        m_captured = false;
        ReleaseMouse();
        // m_pressed is still set only if the pointer is over the button, so releasing outside
        // cancels the click.
        if (m_pressed) {
            SetPressed(false);
            SendClick();
        }
    }
    event.Skip();
}

void CustomButton::OnEnter(wxMouseEvent&)
{
    // Re-entering while the button is still held shows it pressed again.
    if (m_captured && !m_pressed)
        SetPressed(true);
    if (wxToolTip* tip = GetToolTip())
        SetToolTip(tip->GetTip());
}

void CustomButton::OnLeave(wxMouseEvent&)
{
    if (m_captured && m_pressed)
        SetPressed(false);
}

// Toolkits differ in the crossing events a window gets while it holds the
// capture; the pointer's moves tell the same.
void CustomButton::OnMotion(wxMouseEvent& event)
{
    if (m_captured) {
        // Client coordinates start at the origin. Example: for a 80 by 24 button, a pointer at
        // (85, 10) is outside, so the button shows unpressed.
        const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
        if (inside != m_pressed)
            SetPressed(inside);
    }
    event.Skip();
}

// Handled here and not passed on: the toolkit requires the window that lost
// the capture to process this event.
void CustomButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is gone, so no click follows and the pressed look is dropped.
    m_captured = false;
    if (m_pressed)
        SetPressed(false);
}

void CustomButton::OnDoubleClick(wxMouseEvent&)
{
    // The second press of a double click arrives as this event instead of a left-down, so a click
    // is sent directly, with no pressed look.
    if (IsEnabled())
        SendClick();
}

wxPoint CustomButton::CentredPosition(const wxRect& rect) const
{
    const wxSize content = GetContentSize();
    // Example: a 100 by 30 rect with 60 by 14 content gives (20, 8); content larger than the rect
    // gives negative coordinates.
    return wxPoint((rect.width - content.x) / 2, (rect.height - content.y) / 2);
}

void CustomButton::DrawLabel(wxDC& dc, const wxPoint& point, const wxColour& colour) const
{
    DrawPlainText(dc, GetFont(), GetLabel(), point, colour);
}

wxColour CustomButton::PlateColour(bool active) const
{
    return active ? m_style->GetButtonActiveBackgroundColour() : m_style->GetButtonBackgroundColour();
}

wxColour CustomButton::TextColour(bool active) const
{
    // The disabled colour wins over the active state.
    if (!IsEnabled())
        return m_style->GetButtonDisabledTextColour();
    return active ? m_style->GetButtonActiveTextColour() : m_style->GetButtonTextColour();
}

void CustomButton::DrawTextBlock(TextBlock& text, wxDC& dc, const wxRect& rect, const wxColour& colour) const
{
    text.SetText(GetLabel());
    text.SetFont(GetFont());
    text.SetColour(colour);
    DCContext context(&dc);
    text.Draw(context, rect);
}

wxSize CustomButton::MeasureTextBlock(TextBlock& text, wxDC& dc) const
{
    DCContext context(&dc);
    return text.GetExtent(GetLabel(), context, GetFont(), wxSize(kMeasureLimit, kMeasureLimit));
}

wxSize CustomButton::MeasureBitmapOrLabel(wxDC& dc, const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetSize() : CustomButton::MeasureContent(dc);
}

wxSize CustomButton::PaddedMinSize(int padding) const
{
    // The padding is added once per dimension: content 60 by 14 with padding 8 becomes 68 by 22.
    // The base minimum is called by qualified name, so a subclass's GetMinSize override is not
    // re-entered.
    const wxSize content = GetContentSize() + wxSize(padding, padding);
    const wxSize base = CustomButton::GetMinSize();
    return wxSize(std::max(content.x, base.x), std::max(content.y, base.y));
}

void CustomButton::DrawLargeButton(wxDC& dc, const wxRect& rect, const wxBitmap& picture,
                                   const wxBitmap& activePicture, TextBlock& text, PicturePlacer place) const
{
    const bool active = IsActive();
    FillRoundedRect(dc, rect, PlateColour(active), kLargeCornerRadius);
    const wxBitmap& shown = active && activePicture.IsOk() ? activePicture : picture;
    wxRect textRect = rect;
    // The label keeps 8 pixels clear of the plate's edges; place may shrink the rectangle further
    // to make room for the picture.
    textRect.Deflate(8);
    const bool labelled = !GetLabel().empty();
    if (shown.IsOk())
        dc.DrawBitmap(shown, place(shown.GetSize(), labelled, textRect), true);
    if (labelled)
        DrawTextBlock(text, dc, textRect, TextColour(active));
}
