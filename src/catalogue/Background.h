// A named page background offered for the positions of its mask: a colour,
// or a picture file of the file system (not an archive entry).
#pragma once

#include "catalogue/LayoutKeywords.h"
#include "catalogue/RangeRestricted.h"
#include "foundation/NamedObject.h"
#include "foundation/OrderedMap.h"

#include <wx/colour.h>

class Background : public NamedObject, public RangeRestricted
{
public:
    // For a picture, content is its path, made absolute against the current
    // folder; for a colour, content is "rrggbb" (the empty text gives the
    // null colour) and the value stays empty.
    Background(const wxString& name, BackgroundType type, int mask, const wxString& content);

    BackgroundType GetType() const { return m_type; }
    // The picture's absolute path; empty for a colour background.
    const wxString& GetValue() const { return m_value; }
    // The colour of a colour background; black for a picture.
    const wxColour& GetColour() const { return m_colour; }

private:
    BackgroundType m_type;
    wxString m_value;
    wxColour m_colour;
};

class BackgroundMap : public OrderedMap<Background>
{
public:
    BackgroundMap() { SetOwnsValues(true); }
};
