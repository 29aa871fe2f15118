// A one-dimensional barcode: its human-readable text and its module pattern.
#pragma once

#include <wx/string.h>

class Barcode
{
public:
    virtual ~Barcode() = default;

    // The digits as printed below the bars; withSpaces groups them.
    virtual wxString GetText(bool withSpaces) const = 0;
    // One character per module: "#" dark, " " light; no quiet zone.
    virtual wxString GetPattern() const = 0;
};
