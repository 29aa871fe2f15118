// Moves and resizes a picture box together with the crop of its picture
// (the holder's crop size; (0, 0) shows the whole picture width). Always
// made after the change was applied live, so it starts done.
#pragma once

#include "editor/commands/TransformCommand.h"

class ImageElement;

class TransformImageCommand : public TransformCommand
{
public:
    // Both crops (0, 0): only position and size change.
    TransformImageCommand(BookDocument& document, ImageElement& element, const wxPoint& oldPosition,
                          const wxSize& oldSize, const wxPoint& newPosition, const wxSize& newSize);
    TransformImageCommand(BookDocument& document, ImageElement& element, const wxPoint& oldPosition,
                          const wxSize& oldSize, const wxPoint& newPosition, const wxSize& newSize,
                          const wxSize& oldCrop, const wxSize& newCrop);

protected:
    bool DoCommand() override;
    bool UndoCommand() override;

private:
    void SetCrop(const wxSize& crop);

    ImageElement& m_image;
    wxSize m_oldCrop;
    wxSize m_newCrop;
};
