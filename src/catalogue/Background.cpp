/*
 * Builds a background from its content text: a picture path made absolute, or a hex colour text.
 */
#include "catalogue/Background.h"

#include "foundation/FileUtils.h"
#include "render/ColourFunctions.h"

#include <wx/gdicmn.h>

Background::Background(const wxString& name, BackgroundType type, int mask, const wxString& content)
    : NamedObject(name), RangeRestricted(mask), m_type(type), m_colour(*wxBLACK)
{
    if (type == BackgroundType::Image)
        m_value = MakeAbsolutePath(content);
    else
        m_colour = HexToColour(content);
}
