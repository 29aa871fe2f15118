/*
 * Gives a box the properties of one of two owned copies: do copies the new copy into the box and
 * undo copies the old one, and each time the document's image list is rebuilt afterwards.
 */
#include "editor/commands/PropertiesCommand.h"

#include "book/document/BookDocument.h"
#include "book/elements/Element.h"
#include "book/visitors/PictureFileFinder.h"

// The old copy is cloned from the box here, so this command must be built before the box is
// changed.
PropertiesCommand::PropertiesCommand(BookDocument& document, Element& element, Element* newCopy)
    : ElementCommand("Eigenschaften ändern", document, element), m_old(element.Clone(nullptr)), m_new(newCopy)
{
}

// The true flag makes the command start done, since the caller has already applied newCopy.
PropertiesCommand::PropertiesCommand(BookDocument& document, Element& element, Element* oldCopy, Element* newCopy)
    : ElementCommand("Eigenschaften ändern", document, element, true), m_old(oldCopy), m_new(newCopy)
{
}

PropertiesCommand::~PropertiesCommand() = default;

void PropertiesCommand::AddPictureFiles(StoredPictures::Files& files) const
{
    PictureFileFinder::AddFileOf(*m_old, files);
    PictureFileFinder::AddFileOf(*m_new, files);
}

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
    // The copied properties may carry another picture, so the image list is brought up to date.
    GetDocument().UpdateImageList();
    return true;
}
