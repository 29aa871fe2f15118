// A static text that wraps its text at the width the layout gives it and is
// then as high as its lines: it asks for no width of its own, so a column
// keeps its share however long the text is. The text is shown as it is
// written (an "&" is no mnemonic).
#pragma once

#include "controls/CustomText.h"

class WrappingText : public CustomText
{
public:
    WrappingText(wxWindow* parent, wxWindowID id, const wxString& text);

    void SetText(const wxString& text);
    const wxString& GetText() const { return m_text; }

private:
    // Wraps the text at width; lays the parent out again when the height changed.
    void WrapAt(int width);
    void OnSize(wxSizeEvent& event);

    wxString m_text;
    int m_wrapWidth = 0;

    wxDECLARE_CLASS(WrappingText);
};
