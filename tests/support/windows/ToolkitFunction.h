// A function of the running toolkit (GTK and its GLib), found by name: the
// build has the toolkit's libraries, not their headers. Null when the
// running toolkit has none of that name.
#pragma once

#include <dlfcn.h>

template <class Function>
Function ToolkitFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
