// Gives a box all properties of another box of its kind, geometry
// included. The command owns an old and a new copy of the box.
#pragma once

#include "editor/commands/ElementCommand.h"

#include <memory>

class PropertiesCommand : public ElementCommand
{
public:
    // Takes newCopy over; the old copy is a clone of the box now.
    PropertiesCommand(BookDocument& document, Element& element, Element* newCopy);
    // Takes both copies over; the change is already made, so the command starts done.
    PropertiesCommand(BookDocument& document, Element& element, Element* oldCopy, Element* newCopy);
    ~PropertiesCommand() override;

    // The pictures of both copies, which undo and redo give the box.
    void AddPictureFiles(StoredPictures::Files& files) const override;

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    bool Take(const Element& copy);

    std::unique_ptr<Element> m_old;
    std::unique_ptr<Element> m_new;
};
