// An ordered map of texts; a missing key answers the empty text.
#pragma once

#include "foundation/OrderedMap.h"

class OrderedStringMap : public OrderedMap<wxString>
{
public:
    OrderedStringMap() { SetOwnsValues(true); }

    // Stores a copy of text under key.
    void PutText(const wxString& key, const wxString& text) { Put(key, new wxString(text)); }

    // The text under key, or the empty text.
    wxString GetText(const wxString& key) const
    {
        const wxString* text = Get(key);
        return text ? *text : wxString();
    }
};
