// The HTTP proxy the desktop is set to use: GNOME's manual proxy setting
// (schema org.gnome.system.proxy, mode "manual", its http host and port) when
// that schema is installed and set so, else the http_proxy or HTTP_PROXY
// environment variable. The result is "host:port", the host alone when the
// variable names no port, or empty for none. Read anew on every call.
#pragma once

#include <wx/string.h>

wxString LookUpSystemHttpProxy();
