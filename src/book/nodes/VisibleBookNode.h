// A node that is laid out on a device and drawn: it keeps its device
// rectangle and scale (device pixels per layout unit) from the last layout,
// and reads the product's layout, cover and options through its root.
#pragma once

#include "book/nodes/BookNode.h"
#include "render/Renderable.h"

class BookRoot;

class VisibleBookNode : public BookNode, public Renderable
{
public:
    // The root the node belongs to for its whole life; not owned.
    explicit VisibleBookNode(BookRoot& root) : m_root(&root) {}

    // Only nodes that belong to no document (the calendar renderers, which
    // read everything through the area they decorate) have no root; they
    // never ask for it.
    BookRoot& GetRoot() const
    {
        wxASSERT(m_root);
        return *m_root;
    }
    bool HasRoot() const { return m_root != nullptr; }

    // The node itself when its device rectangle holds the point, else null.
    virtual VisibleBookNode* HitTest(const wxPoint& point);

protected:
    // A node of the given root, or of none for null.
    explicit VisibleBookNode(BookRoot* root) : m_root(root) {}

private:
    BookRoot* m_root;

    wxDECLARE_ABSTRACT_CLASS(VisibleBookNode);
};
