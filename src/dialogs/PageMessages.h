// The message boxes of the pages of the wizards and of the order: captioned
// with the application's display name, over the page that shows them.
#pragma once

class wxString;
class wxWindow;

namespace PageMessages {

// The caption: the application's display name, empty before start-up.
wxString Caption();

// A refusal or failure: OK with the warning icon.
void Warn(wxWindow* page, const wxString& text);
// An outcome that is no failure: OK with the information icon.
void Inform(wxWindow* page, const wxString& text);
// A question with Yes and No; true for Yes.
bool Ask(wxWindow* page, const wxString& text);

} // namespace PageMessages
