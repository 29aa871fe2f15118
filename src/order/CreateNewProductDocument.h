// The new-document step of the program: the current work mode's new-product
// wizard, then a first tutorial for a document that was filled
// automatically ("help-auto") or made from a design template ("help").
#pragma once

class ApplicationShell;
class Book;
class wxWindow;

// The new book with the wizard's reference for the caller; null, and no
// tutorial, when the user cancelled or no work mode is current.
Book* CreateNewProductDocument(ApplicationShell& shell, wxWindow* parent);
