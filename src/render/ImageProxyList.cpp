/*
 * Expands the toolkit's list macros into the code of the non-owning ImageProxyList.
 */
#include "render/ImageProxyList.h"

#include "render/ImageProxy.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(ImageProxyList);
