// Any node of a document tree: the product root, spreads, pages, the spine,
// page elements and decorators. Nodes never throw and report nothing:
// refused changes answer false or do nothing. Ownership runs strictly
// downward from the root. Kind tests use the toolkit's class information.
//
// Threads: a tree is built on the GUI thread or, while a document is read, on
// the loader thread; afterwards only the GUI thread uses it. Nodes take no
// locks.
#pragma once

#include <wx/object.h>

class BookNodeVisitor;

class BookNode : public wxObject
{
public:
    ~BookNode() override = default;

    // Walks the node and what it owns in document order (see BookNodeVisitor).
    virtual void Accept(BookNodeVisitor& visitor) = 0;
    // Whether the node has printable content (each kind says what that is).
    virtual bool IsValid() const = 0;

    wxDECLARE_ABSTRACT_CLASS(BookNode);
};
