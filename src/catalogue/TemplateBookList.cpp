/*
 * Generates the member functions of the list type declared in the header.
 */
#include "catalogue/TemplateBookList.h"

#include "catalogue/TemplateBook.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TemplateBookList);
