// Lists the font faces that text boxes asked for but could not have (the
// missing face each box keeps); a face used by several boxes is listed once
// per box.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

class wxArrayString;

class BookFontChecker : public BookNodeVisitor
{
public:
    // Appends to fonts, which the caller owns.
    explicit BookFontChecker(wxArrayString& fonts) : m_fonts(fonts) {}

    void VisitText(TextElement& element) override;

private:
    wxArrayString& m_fonts;
};
