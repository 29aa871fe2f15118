// Where the document model gets the picture proxy of a file from.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class ImageProxy;

class ImageProxyFactory
{
public:
    virtual ~ImageProxyFactory() = default;

    // The proxy of a picture file with one reference for the caller, who
    // gives it back with DecRef. type is the toolkit's picture type used to
    // read the file (wxBITMAP_TYPE_ANY finds it from the contents).
    virtual ImageProxy* GetProxy(const wxString& fileName, const wxString& originalFileName, wxBitmapType type) = 0;
};
