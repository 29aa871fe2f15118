/*
 * Passes the parent on to PageEditor and adds nothing.
 */
#include "support/views/ViewTestHost.h"

ViewTestHost::ViewTestHost(wxWindow* parent) : PageEditor(parent) {}
