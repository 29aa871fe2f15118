#include "editor/commands/DeleteCommand.h"

#include "book/containers/ElementContainer.h"
#include "book/document/BookDocument.h"
#include "book/visitors/PictureFileFinder.h"

DeleteCommand::DeleteCommand(BookDocument& document, Element& element)
    : ElementCommand("Box löschen", document, element),
      m_container(element.GetOwner()),
      m_zIndex(m_container ? m_container->IndexOf(&element) : -1)
{
}

DeleteCommand::~DeleteCommand()
{
    if (IsDone())
        delete &GetElement();
}

void DeleteCommand::AddPictureFiles(StoredPictures::Files& files) const
{
    PictureFileFinder::AddFileOf(GetElement(), files);
}

bool DeleteCommand::DoCommand()
{
    // The place as the box stands when it goes: an earlier step of the same
    // compound may have moved it since the command was made.
    if (!m_container)
        return false;
    const int zIndex = m_container->IndexOf(&GetElement());
    if (!m_container->RemoveElement(&GetElement()))
        return false;
    m_zIndex = zIndex;
    GetDocument().UpdateImageList();
    return true;
}

bool DeleteCommand::UndoCommand()
{
    m_container->AddElement(&GetElement());
    if (GetElement().GetOwner() != m_container)
        return false;
    m_container->MoveElement(&GetElement(), m_zIndex);
    GetDocument().UpdateImageList();
    return true;
}
