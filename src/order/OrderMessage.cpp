/*
 * Thin wrappers that send the order pages' warnings, notices and yes/no questions to the shared
 * PageMessages boxes, passing parent and text on unchanged.
 */
#include "order/OrderMessage.h"

#include "dialogs/PageMessages.h"

void ShowOrderWarning(wxWindow* parent, const wxString& text)
{
    PageMessages::Warn(parent, text);
}

void ShowOrderInformation(wxWindow* parent, const wxString& text)
{
    PageMessages::Inform(parent, text);
}

bool AskOrderQuestion(wxWindow* parent, const wxString& text)
{
    return PageMessages::Ask(parent, text);
}
