/*
 * Adds a new box to a container and owns the box, deleting it, while the command is undone. Each
 * add or removal refreshes the document's image list.
 */
#include "editor/commands/CreateCommand.h"

#include "book/containers/ElementContainer.h"
#include "book/document/BookDocument.h"
#include "book/visitors/PictureFileFinder.h"

CreateCommand::CreateCommand(BookDocument& document, Element* element, ElementContainer& container)
    : ElementCommand("Box anlegen", document, *element), m_container(container)
{
}

CreateCommand::~CreateCommand()
{
    // Not done means the box is outside the document, so the command is its only owner.
    if (!IsDone())
        delete &GetElement();
}

void CreateCommand::AddPictureFiles(StoredPictures::Files& files) const
{
    PictureFileFinder::AddFileOf(GetElement(), files);
}

bool CreateCommand::DoCommand()
{
    // The owner check, not a return value, tells whether the container took the box.
    m_container.AddElement(&GetElement());
    // A locked container ignores the box, which then stays with the command.
    if (GetElement().GetOwner() != &m_container)
        return false;
    GetDocument().UpdateImageList();
    return true;
}

bool CreateCommand::UndoCommand()
{
    if (!m_container.RemoveElement(&GetElement()))
        return false;
    GetDocument().UpdateImageList();
    return true;
}
