// What the setup pages of the new-product wizard share: the catalogue's
// layouts of a product kind, the framed columns, the enlarged headline, the
// row of "Abbrechen" and "Weiter >", the page's outer layout and the warning
// a page shows when it refuses to be left.
#pragma once

#include "catalogue/LayoutKeywords.h"

#include <wx/string.h>

#include <initializer_list>
#include <vector>

class CustomPanel;
class InfoPanel;
class MainDialogPlugin;
class PageLayout;
class PriceModel;
class wxSizer;

namespace SetupPageParts {

// The current prices; the user may be asked to download them. Null when
// declined, failed or without an application.
const PriceModel* CurrentPrices();

// A page frame titled title (UTF-8), added to sizer with proportion and
// wxEXPAND, around a new panel, which is returned for the column's content.
CustomPanel* AddFramedPanel(CustomPanel* page, const char* title, wxSizer* sizer, int proportion);

// Gives panel a vertical box in which content takes all the room.
void FillPanel(CustomPanel* panel, wxWindow* content);

// The info text above the columns: the page's font at its size x 3 / 2
// (whole units) in the style's headline colour.
InfoPanel* MakeHeadline(CustomPanel* page, const wxString& text);

// Stretching space, "Abbrechen" (wxID_CANCEL), 20 pixels, "Weiter >" (wxID_OK).
wxSizer* MakeButtonRow(CustomPanel* page);

// The page's sizer: 40 pixels left and right; from the top 12 pixels, the
// headline, 8 pixels, content (all free height), 20 pixels, the button row,
// 20 pixels.
void LayOutPage(CustomPanel* page, InfoPanel* headline, wxSizer* content);

// The sizer of a page inside the host's frame: content (all free height),
// 8 pixels, the button row; no margins.
void LayOutFramedPage(CustomPanel* page, wxSizer* content);

// The dialog buttons of every setup page: wxID_OK goes forward once the page
// allows it, wxID_CANCEL ends the wizard. False for any other id.
bool ProceedOn(MainDialogPlugin* page, int id);

// The message in a modal box over the page, captioned with the program's
// display name, with OK and the warning icon. Always false, the answer of
// an OnLeave that keeps the page.
bool Refuse(CustomPanel* page, const wxString& message);

} // namespace SetupPageParts
