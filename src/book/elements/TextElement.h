// A text box: a wrapped, aligned text in a font, colour and line height,
// with an optional background colour, a frame and inner paddings of half a
// space on the axes where they are switched on. The text dialog, the spine
// and the book file build and style it; the loader thread does so while a
// document is read, so construction and SetFontByName share nothing with
// the GUI thread (see MakeUnsharedFont).
#pragma once

#include "book/elements/Element.h"
#include "render/TextBlock.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/image.h>

class TextElement : public Element
{
public:
    // The default font at the size 28 screen pixels have at the layout's dpi,
    // vertically centred, both paddings on, no background.
    TextElement(BookRoot& root, int x, int y, int width, int height);
    TextElement(BookRoot& root, const Frame& frame);
    // A box in the face asked for, as SetFontByName gives it, otherwise as
    // above: a reader that knows the box's font never makes the default one.
    TextElement(BookRoot& root, const wxRect& frame, const wxString& face, int pointSize, int style, int weight);

    TextBlock& GetTextBlock() { return m_block; }
    const TextBlock& GetTextBlock() const { return m_block; }
    const wxString& GetText() const { return m_block.GetText(); }

    const wxFont& GetFont() const { return m_font; }
    // Stores the font, forgets a missing face and recomputes the paddings.
    void SetFont(const wxFont& font);
    // The registered face in that size, style and weight, or the default
    // face standing in for it, whose name then is the missing face. Answers
    // whether the face was available. Any thread.
    bool SetFontByName(const wxString& face, int pointSize, int style, int weight);
    // The face asked for that was not available; empty otherwise.
    const wxString& GetMissingFaceName() const { return m_missingFace; }

    // Any colour; an invalid one means no background.
    void SetBackgroundColour(const wxColour& colour) { m_backgroundColour = colour; }
    const wxColour& GetBackgroundColour() const { return m_backgroundColour; }

    // Switch the padding of an axis; the paddings are recomputed.
    void SetHorizontalPadding(bool on);
    void SetVerticalPadding(bool on);
    bool HasHorizontalPadding() const { return m_horizontalPaddingOn; }
    bool HasVerticalPadding() const { return m_verticalPaddingOn; }
    int GetHorizontalPadding() const { return m_horizontalPadding; }
    int GetVerticalPadding() const { return m_verticalPadding; }

    // Whether text wrapped in font fits inside the box with that border and
    // the paddings that font gives.
    bool FitsText(const wxString& text, const wxFont& font, int borderWidth) const;

    // The box alone, drawn at scale 1 into a picture whose background is
    // transparent (a mask colour next to the text colour). An invalid picture
    // when the box is in no container.
    wxImage RenderToImage();

    void Accept(BookNodeVisitor& visitor) override;
    bool IsValid() const override { return true; }
    wxString GetWarningText() const override;
    bool IsEmpty() const override;
    bool CopyFrom(const Element& source, bool withGeometry) override;
    bool IsQualityOk() const override;
    // The inner size less twice each padding.
    wxSize GetInnerSize() const override;
    // The size the text needs, with frame and paddings.
    wxSize GetOptimalSize() const override;
    void Render(RenderContext& context, int mode) override;

protected:
    Element* CreateOnFrame(const Frame& frame) const override;

private:
    void UpdatePaddings();
    void DrawEmptyPlaceholder(RenderContext& context);
    void DrawFrame(RenderContext& context, int b) const;

    wxFont m_font;
    TextBlock m_block;
    bool m_horizontalPaddingOn = true;
    bool m_verticalPaddingOn = true;
    int m_horizontalPadding = 0;
    int m_verticalPadding = 0;
    wxString m_missingFace;
    wxColour m_backgroundColour;
    // The last fit check, asked again at every repaint: its inputs and answer.
    struct FitCheck
    {
        wxString text;
        wxFont font;
        wxSize available;
        int lineHeight = 0;
        int rotation = 0;
        unsigned fonts = 0; // the font registrations it saw
        bool fits = false;
        bool done = false;
    };
    mutable FitCheck m_lastFit;

    wxDECLARE_ABSTRACT_CLASS(TextElement);
};
