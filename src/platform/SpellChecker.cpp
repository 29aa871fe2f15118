#include "platform/SpellChecker.h"

wxIMPLEMENT_ABSTRACT_CLASS(SpellChecker, wxObject);
