// Which edges of a picture fade out to transparency; the anti-aliased engine
// applies the fade while it draws the picture.
#pragma once

#include "foundation/NamedObject.h"

class Gradient : public NamedObject
{
public:
    enum Edge { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

    Gradient(const wxString& name, int edges) : NamedObject(name), m_edges(edges) {}

    int GetEdges() const { return m_edges; }
    bool HasEdge(Edge edge) const { return (m_edges & edge) != 0; }

private:
    int m_edges;

    wxDECLARE_ABSTRACT_CLASS(Gradient);
};
