// A calendar's year and first month in the "Tessaline" wizard: two read-only
// boxes (no year chosen at first, January), the back button at the bottom
// left and a forward button at the bottom right. Leaving forwards asks for a
// year, makes the calendar and stores year and month in it.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class NewProductRequest;

class CalendarDataDialog : public MainDialogPlugin
{
public:
    enum Ids : int { ID_YEAR = 6000, ID_MONTH = 6001 };

    CalendarDataDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request);

    bool OnLeave() override;

private:
    NewProductRequest& m_request;
};
