/*
 * Registers the class and hit-tests a node by its device rectangle.
 */
#include "book/nodes/VisibleBookNode.h"

wxIMPLEMENT_ABSTRACT_CLASS(VisibleBookNode, BookNode);

VisibleBookNode* VisibleBookNode::HitTest(const wxPoint& point)
{
    return GetBounds().Contains(point) ? this : nullptr;
}
