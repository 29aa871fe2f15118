// The message boxes of the new-product wizard's pages: captioned with the
// application's display name, over the page that shows them.
#pragma once

class wxString;
class wxWindow;

namespace WizardMessages {

// A refusal or failure: OK with the warning icon.
void Warn(wxWindow* page, const wxString& text);
// An outcome that is no failure: OK with the information icon.
void Inform(wxWindow* page, const wxString& text);
// A question with Yes and No; true for Yes.
bool Ask(wxWindow* page, const wxString& text);

} // namespace WizardMessages
