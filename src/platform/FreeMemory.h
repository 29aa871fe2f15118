// The memory the system can give the program: /proc/meminfo's MemAvailable
// (free memory plus what the kernel can reclaim at once), read directly.
// The toolkit's own query first identifies the system by running uname and
// lsb_release, which costs most of a second at start-up.
#pragma once

#include <wx/longlong.h>

// Bytes; -1 when the system does not tell.
wxMemorySize GetFreeMemory();
