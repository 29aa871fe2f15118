// A step of a document's undo history that holds boxes, or copies of boxes,
// that undoing or redoing it puts back into the document: it names the
// files of their pictures, so that no save deletes them from the image
// folder while the step can still bring them back.
#pragma once

#include "book/persistence/StoredPictures.h"

class PictureHolder
{
public:
    virtual ~PictureHolder() = default;

    // Adds the files the pictures of the held boxes are read from.
    virtual void AddPictureFiles(StoredPictures::Files& files) const = 0;
};
