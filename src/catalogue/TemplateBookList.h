// A list of template books; a package's own list owns them, a query's result does not.
#pragma once

#include <wx/list.h>

class TemplateBook;

WX_DECLARE_LIST(TemplateBook, TemplateBookList);
