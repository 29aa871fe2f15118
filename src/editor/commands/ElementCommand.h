// A command that changes one box of a document.
#pragma once

#include "editor/commands/BookCommand.h"

class Element;

class ElementCommand : public BookCommand
{
public:
    ElementCommand(const wxString& name, BookDocument& document, Element& element, bool done = false)
        : BookCommand(name, document, done), m_element(element)
    {
    }

    Element& GetElement() const { return m_element; }

private:
    Element& m_element;
};
