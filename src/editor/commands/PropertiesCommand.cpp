#include "editor/commands/PropertiesCommand.h"

#include "book/document/BookDocument.h"
#include "book/elements/Element.h"

PropertiesCommand::PropertiesCommand(BookDocument& document, Element& element, Element* newCopy)
    : ElementCommand("Eigenschaften ändern", document, element), m_old(element.Clone(nullptr)), m_new(newCopy)
{
}

PropertiesCommand::PropertiesCommand(BookDocument& document, Element& element, Element* oldCopy, Element* newCopy)
    : ElementCommand("Eigenschaften ändern", document, element, true), m_old(oldCopy), m_new(newCopy)
{
}

PropertiesCommand::~PropertiesCommand() = default;

bool PropertiesCommand::DoCommand()
{
    return Take(*m_new);
}

bool PropertiesCommand::UndoCommand()
{
    return Take(*m_old);
}

bool PropertiesCommand::Take(const Element& copy)
{
    GetElement().CopyFrom(copy, true);
    GetDocument().UpdateImageList();
    return true;
}
