// Takes a box out of its page or the spine. The command owns the box while
// it is done, that is while the box is outside the document; undo puts it
// back at its former z index.
#pragma once

#include "editor/commands/ElementCommand.h"

class ElementContainer;

class DeleteCommand : public ElementCommand
{
public:
    // Container and z index are the box's now; the z index is taken again
    // when the box is deleted.
    DeleteCommand(BookDocument& document, Element& element);
    ~DeleteCommand() override;

    // The box's picture, which undo puts back.
    void AddPictureFiles(StoredPictures::Files& files) const override;

protected:
    // False when the box is in no container or the container refuses.
    bool DoCommand() override;
    // False when the container does not take the box back (it is locked).
    bool UndoCommand() override;

private:
    ElementContainer* m_container;
    int m_zIndex;
};
