// The pages new-product wizards are made of, and what a page is made with.
#pragma once

#include <wx/string.h>

class GuiStyle;
class MainDialog;
class NewProductRequest;

enum class WizardPageKind {
    PageLayoutSelect,
    CoverSelect,
    PageCountSelect,
    CopyCountSelect,
    CalendarData,
    TemplateSelect2,
    TemplateSelect,
    ContentSelect,
    NewBook,
    NewCalendar,
    NewCanvas,
    NewPostcard,
    NewFlipchart,
};

// A page's constructor arguments. The texts are those its kind takes: the
// headline of the setup and template pages, the label and skin bitmap of the
// template pages' entry for no template; empty for the others.
struct WizardPageArgs
{
    NewProductRequest& request;
    const GuiStyle* style;
    MainDialog* host;
    wxString headline;
    wxString emptyLabel;
    wxString emptyBitmap;
};
