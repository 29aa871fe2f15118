/*
 * Applies a font alias: the face is replaced and the point size is scaled by the alias's
 * percentage.
 */
#include "render/FontMapping.h"

#include "foundation/Numbers.h"

void FontMapping::Apply(int& pointSize, wxString& face) const
{
    face = m_face;
    pointSize = static_cast<int>(MulDivRound(pointSize, m_scale, 100));
}
