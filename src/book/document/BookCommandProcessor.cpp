/*
 * Wraps each command's Do and Undo so that one that succeeds marks the document as modified and
 * redraws its views. A failed command changes neither.
 */
#include "book/document/BookCommandProcessor.h"

#include "book/document/BookDocument.h"

// The base keeps at most kMaxCommands steps.
BookCommandProcessor::BookCommandProcessor(BookDocument* document)
    : wxCommandProcessor(kMaxCommands), m_document(document)
{
    // The base appends these texts to the undo and redo menu strings.
    SetUndoAccelerator("\tStrg+Z");
    SetRedoAccelerator("\tStrg+Y");
}

bool BookCommandProcessor::DoCommand(wxCommand& command)
{
    return AfterCommand(command.Do());
}

bool BookCommandProcessor::UndoCommand(wxCommand& command)
{
    return AfterCommand(command.Undo());
}

bool BookCommandProcessor::AfterCommand(bool succeeded)
{
    // A null document is allowed; the result is then only passed on.
    if (succeeded && m_document)
    {
        m_document->Modify(true);
        m_document->UpdateAllViews();
    }
    return succeeded;
}
