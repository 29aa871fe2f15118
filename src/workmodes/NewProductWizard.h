// The new-product wizard of every product kind: which pages a kind's wizard
// shows in the tenant's GUI style, in which order and with which texts, the
// presets of its request, the dialog that hosts the pages and the document it
// hands back. The flows are public so that they can be looked at without
// making windows.
#pragma once

#include "catalogue/LayoutKeywords.h"
#include "workmodes/WizardPageKind.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class Book;
class NewProductRequest;
class wxWindow;
enum class GuiStyleKind : std::int32_t;

struct WizardStep
{
    WizardPageKind page;
    wxString headline;
    wxString emptyLabel;
    wxString emptyBitmap;
};

struct WizardFlow
{
    wxString title;
    // The pages sit inside the style's dialog frame.
    bool framed = false;
    std::vector<WizardStep> steps;
};

namespace NewProductWizard {

// The flow of kind in the style kind; headlines named by resource keys are
// the tenant's texts for them.
WizardFlow Plan(ProductType kind, GuiStyleKind style);

// The request's presets of kind: the cover, and the calendar's twelve pages.
void ApplyPresets(NewProductRequest& request);

// Runs the wizard of kind modally over parent in the application's style:
// the new document with one reference for the caller, or null when the user
// cancelled (the document made so far is released) or a page of the flow
// cannot be made.
Book* Run(ProductType kind, wxWindow* parent);

} // namespace NewProductWizard
