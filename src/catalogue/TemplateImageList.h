// A list of template images; a package's own list owns them, a query's result does not.
#pragma once

#include <wx/list.h>

class TemplateImage;

WX_DECLARE_LIST(TemplateImage, TemplateImageList);
