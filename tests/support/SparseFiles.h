// Sparse files of 2 GB each that take together more than the free room of the
// file system holding a folder (at most libburn's 4 TB room of an image
// file): a disc image of them cannot fit an image file in that folder. They
// are made in no time and take no room themselves.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The paths of the files made in the folder ("teil<n>.zip"); empty when the
// free room cannot be read or a file cannot be made.
wxArrayString MakeFilesBeyondFreeRoom(const wxString& folder);
