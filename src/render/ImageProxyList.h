// A list of picture proxies that does not own them; the image cache keeps
// three of these.
#pragma once

#include <wx/list.h>

class ImageProxy;

WX_DECLARE_LIST(ImageProxy, ImageProxyList);
