// The undo history of one document: ten steps, German accelerator texts,
// and every command run or taken back marks the document as modified.
#pragma once

#include <wx/cmdproc.h>

class BookDocument;

class BookCommandProcessor : public wxCommandProcessor
{
public:
    static constexpr int kMaxCommands = 10;

    explicit BookCommandProcessor(BookDocument* document);

    bool DoCommand(wxCommand& command) override;
    bool UndoCommand(wxCommand& command) override;

private:
    bool AfterCommand(bool succeeded);

    BookDocument* m_document;
};
