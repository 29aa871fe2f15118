// The designer program: the toolkit's entry function makes the Application,
// which runs start-up, the main loop and shut-down.
#include "app/Application.h"

wxIMPLEMENT_APP(Application);
