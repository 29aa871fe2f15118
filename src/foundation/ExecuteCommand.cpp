/*
 * Builds a null-terminated wide argv from the array and hands it to wxExecute.
 */
#include "foundation/ExecuteCommand.h"

#include <wx/utils.h>

#include <vector>

long ExecuteCommand(const wxArrayString& arguments, int flags)
{
    if (arguments.IsEmpty())
        return (flags & wxEXEC_SYNC) ? -1 : 0;
    std::vector<const wchar_t*> argv;
    argv.reserve(arguments.size() + 1);
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), flags);
}
