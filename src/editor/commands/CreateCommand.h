// Puts a new box on top of a page or the spine. The command owns the box
// while it is not done, that is while the box is outside the document.
#pragma once

#include "editor/commands/ElementCommand.h"

class ElementContainer;

class CreateCommand : public ElementCommand
{
public:
    // The command takes the box over; it is in no container yet.
    CreateCommand(BookDocument& document, Element* element, ElementContainer& container);
    ~CreateCommand() override;

    // The box's picture, which redo puts back.
    void AddPictureFiles(StoredPictures::Files& files) const override;

protected:
    // False when the container does not take the box (it is locked).
    bool DoCommand() override;
    // False when the container refuses to give the box back.
    bool UndoCommand() override;

private:
    ElementContainer& m_container;
};
