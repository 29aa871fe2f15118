// The cover (binding) of a "Tessaline" wizard: the covers of the request's
// page layout in the order of the layout file, labelled with their display
// names. A click on an item chooses it and goes on; the page only names the
// cover, the count page after it makes the document.
#pragma once

#include "wizard/SkinnedChooserPage.h"

class CoverSelectDialog : public SkinnedChooserPage
{
public:
    CoverSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request);

    // Fills the chooser anew; empty for a layout the catalogue lacks.
    void OnEnter() override;
    // Stores the chosen cover's name; false (the page stays) without one.
    bool OnLeave() override;
};
