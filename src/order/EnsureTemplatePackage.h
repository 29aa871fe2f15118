// Makes sure a design-template package is on the computer before one of its
// objects is used: a package marked installed is checked file by file; a
// missing one is offered for download with the expected time on three line
// speeds and fetched in the package download dialog. The phrase names what
// needs the package ("diese Vorlage", "diesen Hintergrund"). GUI thread;
// modal dialogs over parent.
#pragma once

#include <wx/string.h>

class TemplateManager;
class TemplateObject;
class wxWindow;

// The object of the template file at path (TemplateManager::FindObjectByFile);
// false when there is none, otherwise as EnsureTemplatePackage.
bool EnsureTemplatePackageByName(TemplateManager& manager, wxWindow* parent, const wxString& path,
                                 const wxString& phrase);

// True when the object's package is complete on disk after the call: at once
// when it is installed and whole; otherwise after the user agreed, the
// download succeeded and the local index was written. A package found
// incomplete is recorded as not installed in the local index before the
// question.
bool EnsureTemplatePackage(TemplateManager& manager, wxWindow* parent, TemplateObject& object,
                           const wxString& phrase);
