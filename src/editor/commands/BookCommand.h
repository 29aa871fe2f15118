// A command that changes one document.
#pragma once

#include "editor/commands/Command.h"

class BookDocument;

class BookCommand : public Command
{
public:
    BookCommand(const wxString& name, BookDocument& document, bool done = false)
        : Command(name, done), m_document(document)
    {
    }

    BookDocument& GetDocument() const { return m_document; }

private:
    // Held by reference: the document must outlive the command, which neither owns nor copies it.
    BookDocument& m_document;
};
