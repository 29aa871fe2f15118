/*
 * Chooses the variant field by the bold and italic flags and overwrites its name.
 */
#include "render/CustomFontInfo.h"

void CustomFontInfo::SetName(bool bold, bool italic, const wxString& name)
{
    wxString& variant = bold ? (italic ? m_boldItalic : m_bold) : (italic ? m_italic : m_regular);
    variant = name;
}
