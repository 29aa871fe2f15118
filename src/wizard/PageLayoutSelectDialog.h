// The first page of every "Tessaline" wizard: the product format, chosen
// from a chooser of the catalogue's page layouts of the request's product
// type, four a page. A click on an item chooses it and goes on.
#pragma once

#include "wizard/SkinnedChooserPage.h"

class PageLayoutSelectDialog : public SkinnedChooserPage
{
public:
    PageLayoutSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request);

    // Stores the chosen layout's name in the request; false (the page stays)
    // when the chooser holds no layout.
    bool OnLeave() override;
};
