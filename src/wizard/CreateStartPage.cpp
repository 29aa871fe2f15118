#include "wizard/CreateStartPage.h"

// The start pages come with the program's start-up; until then there is none
// to make, and the main window treats that as the user quitting.
EntryDialog* CreateStartPage(const GuiStyle*, MainDialog*)
{
    return nullptr;
}
