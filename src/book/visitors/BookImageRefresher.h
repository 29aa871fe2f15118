// Has every picture of boxes and backgrounds look at its file again: a file
// that changed is accepted as the placed one and its cached pictures go.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

class FileExistenceCache;

class BookImageRefresher : public BookNodeVisitor
{
public:
    // files: asked for the pictures' files when given (a save's cache).
    explicit BookImageRefresher(FileExistenceCache* files = nullptr) : m_files(files) {}
    void VisitBackground(ImageElement& background) override { VisitImage(background); }
    void VisitImage(ImageElement& element) override;

private:
    FileExistenceCache* m_files;
};
