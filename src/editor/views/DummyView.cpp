/*
 * Registers DummyView with the toolkit's runtime type information so the document template can
 * create it by class.
 */
#include "editor/views/DummyView.h"

wxIMPLEMENT_DYNAMIC_CLASS(DummyView, wxView);
