// Starting another program (the updater) without a shell.
#pragma once

#include <wx/arrstr.h>

// Runs arguments[0] with the other elements as its arguments, passed as they
// are (no shell, no word splitting), through the toolkit's process launcher
// with the given wxEXEC_* flags. Answers the launcher's result: for an
// asynchronous start the process id, 0 when it cannot be started; for a
// synchronous one the exit code, -1 when it cannot be started.
long ExecuteCommand(const wxArrayString& arguments, int flags);
