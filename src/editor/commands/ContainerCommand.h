// A command that changes one page or the spine of a document.
#pragma once

#include "editor/commands/BookCommand.h"

class ElementContainer;

class ContainerCommand : public BookCommand
{
public:
    ContainerCommand(const wxString& name, BookDocument& document, ElementContainer& container)
        : BookCommand(name, document), m_container(container)
    {
    }

    ElementContainer& GetContainer() const { return m_container; }

private:
    ElementContainer& m_container;
};
