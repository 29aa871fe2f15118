#include "controls/WrappingText.h"

wxIMPLEMENT_CLASS(WrappingText, CustomText);

namespace {
// What the text asks for before it knows its width: a few letters.
constexpr int kLeastWidth = 40;
}

WrappingText::WrappingText(wxWindow* parent, wxWindowID id, const wxString& text)
    // Keeps the size the layout gives: a text that fitted itself to its
    // wrapped lines would wrap again, narrower, at each size.
    : CustomText(parent, id, text, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), m_text(text)
{
    SetMinSize(wxSize(kLeastWidth, GetBestSize().y));
    Bind(wxEVT_SIZE, &WrappingText::OnSize, this);
}

void WrappingText::SetText(const wxString& text)
{
    m_text = text;
    const int width = m_wrapWidth;
    m_wrapWidth = 0;
    WrapAt(width > 0 ? width : GetSize().x);
}

void WrappingText::WrapAt(int width)
{
    if (width <= 0 || width == m_wrapWidth)
        return;
    m_wrapWidth = width;
    SetLabelText(m_text);
    Wrap(width);
    const int height = GetBestSize().y;
    if (height == GetMinSize().y)
        return;
    SetMinSize(wxSize(kLeastWidth, height));
    // After this size event: the parent's layout gives the new height.
    if (wxWindow* parent = GetParent())
        CallAfter([parent] { parent->Layout(); });
}

void WrappingText::OnSize(wxSizeEvent& event)
{
    event.Skip();
    WrapAt(event.GetSize().x);
}
