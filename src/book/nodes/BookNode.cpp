/*
 * Registers BookNode with the toolkit's class information for kind tests.
 */
#include "book/nodes/BookNode.h"

wxIMPLEMENT_ABSTRACT_CLASS(BookNode, wxObject);
