// Ports on 127.0.0.1 for test servers that cannot pick a free port themselves.
#pragma once

// A port nobody listens on right now (the system picks it); 0 when none was had.
int FindFreeLoopbackPort();
// Whether something accepts connections on the port of the address (a
// dotted loopback address such as "127.0.0.3").
bool LoopbackAccepts(int port, const char* address = "127.0.0.1");
