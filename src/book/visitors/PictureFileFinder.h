// Lists the files the pictures of boxes and backgrounds are read from: the
// stored copy in the image folder where a save switched a picture to one.
#pragma once

#include "book/nodes/BookNodeVisitor.h"
#include "book/persistence/StoredPictures.h"

class Element;

class PictureFileFinder : public BookNodeVisitor
{
public:
    // Adds to files, which the caller owns.
    explicit PictureFileFinder(StoredPictures::Files& files) : m_files(files) {}

    // The file of one box's picture, if it has one.
    static void AddFileOf(Element& element, StoredPictures::Files& files);

    void VisitBackground(ImageElement& background) override { VisitImage(background); }
    void VisitImage(ImageElement& element) override;

private:
    StoredPictures::Files& m_files;
};
