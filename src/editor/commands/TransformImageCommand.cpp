/*
 * Adds a crop size to a box move: each step first sets the position and size through the base,
 * then the picture holder's crop. The crop is only touched when at least one of the two crops is
 * not (0, 0).
 */
#include "editor/commands/TransformImageCommand.h"

#include "book/elements/ImageElement.h"

TransformImageCommand::TransformImageCommand(BookDocument& document, ImageElement& element,
                                             const wxPoint& oldPosition, const wxSize& oldSize,
                                             const wxPoint& newPosition, const wxSize& newSize)
    : TransformImageCommand(document, element, oldPosition, oldSize, newPosition, newSize, wxSize(), wxSize())
{
}

TransformImageCommand::TransformImageCommand(BookDocument& document, ImageElement& element,
                                             const wxPoint& oldPosition, const wxSize& oldSize,
                                             const wxPoint& newPosition, const wxSize& newSize,
                                             const wxSize& oldCrop, const wxSize& newCrop)
    : TransformCommand(document, element, oldPosition, oldSize, newPosition, newSize),
      m_image(element),
      m_oldCrop(oldCrop),
      m_newCrop(newCrop)
{
}

bool TransformImageCommand::DoCommand()
{
    // Position and size first, then the crop, on redo as on undo.
    TransformCommand::DoCommand();
    SetCrop(m_newCrop);
    return true;
}

bool TransformImageCommand::UndoCommand()
{
    TransformCommand::UndoCommand();
    SetCrop(m_oldCrop);
    return true;
}

void TransformImageCommand::SetCrop(const wxSize& crop)
{
    // With both crops (0, 0) a plain move leaves whatever crop the holder has; with old (0, 0) and
    // new (120, 80), undo sets (0, 0) and shows the whole picture width.
    if (m_oldCrop != wxSize() || m_newCrop != wxSize())
        m_image.GetImageHolder().SetCropSize(crop);
}
