/*
 * Picks the start page by the style's kind alone; the page is allocated with new and returned to
 * the caller.
 */
#include "wizard/CreateStartPage.h"

#include "controls/GuiStyle.h"
#include "wizard/ProductSelectDialog.h"
#include "wizard/WelcomeDialog.h"

EntryDialog* CreateStartPage(const GuiStyle* style, MainDialog* host)
{
    if (style->GetKind() == GuiStyleKind::Tessaline)
        return new ProductSelectDialog(style, host);
    return new WelcomeDialog(style, host);
}
