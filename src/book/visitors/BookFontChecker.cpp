/*
 * Adds the missing face of each text box that has one. An empty name adds nothing.
 */
#include "book/visitors/BookFontChecker.h"

#include "book/elements/TextElement.h"

#include <wx/arrstr.h>

void BookFontChecker::VisitText(TextElement& element)
{
    if (!element.GetMissingFaceName().empty())
        m_fonts.Add(element.GetMissingFaceName());
}
