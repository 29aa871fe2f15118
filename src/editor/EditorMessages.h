// The editor's message boxes: modal, captioned with the application's
// display name, over the main window.
#pragma once

class wxString;
class wxWindow;

// The application shell's main window, else the toolkit's top window.
wxWindow* GetEditorMainWindow();
// OK with the exclamation icon.
void ShowEditorWarning(const wxString& text);
// OK with the information icon.
void ShowEditorNote(const wxString& text);
// Yes and No with the question icon; true only for Yes.
bool AskEditorQuestion(const wxString& text);
