// The message boxes of the order pages: captioned with the application's
// display name, over the page that shows them.
#pragma once

#include <wx/defs.h>

class wxString;
class wxWindow;

// A refusal or failure: OK with the warning icon.
void ShowOrderWarning(wxWindow* parent, const wxString& text);
// An outcome that is no failure: OK with the information icon.
void ShowOrderInformation(wxWindow* parent, const wxString& text);
// A question with Yes and No; true for Yes.
bool AskOrderQuestion(wxWindow* parent, const wxString& text);
