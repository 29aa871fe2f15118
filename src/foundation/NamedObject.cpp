/*
 * Supplies the run-time class information that the header's abstract-class declaration needs.
 */
#include "foundation/NamedObject.h"

wxIMPLEMENT_ABSTRACT_CLASS(NamedObject, wxObject);
