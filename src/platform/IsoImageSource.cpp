#include "platform/IsoImageSource.h"

// libisofs.h uses the fixed-width integer types without including their header.
#include <cstdint>

#include <libburn/libburn.h>
#include <libisofs/libisofs.h>

namespace {
// The image's options; sizeOnly announces that the source will never be
// read, so that libisofs starts no generating thread for it.
burn::burn_source* CreateSource(Iso_Image* image, bool sizeOnly)
{
    IsoWriteOpts* options = nullptr;
    if (iso_write_opts_new(&options, 0) < 0)
        return nullptr;
    iso_write_opts_set_joliet(options, 1);
    iso_write_opts_set_will_cancel(options, sizeOnly ? 1 : 0);
    ::burn_source* source = nullptr;
    if (iso_image_create_burn_source(image, options, &source) < 0)
        source = nullptr;
    iso_write_opts_free(options);
    return reinterpret_cast<burn::burn_source*>(source);
}
}

burn::burn_source* CreateIsoImageSource(Iso_Image* image)
{
    return CreateSource(image, false);
}

void CancelIsoImageSource(burn::burn_source* source)
{
    if (source->version > 0 && source->cancel)
        source->cancel(source);
}

off_t GetIsoTrackSize(Iso_Image* image)
{
    burn::burn_source* source = CreateSource(image, true);
    if (!source)
        return -1;
    const off_t size = source->get_size(source);
    CancelIsoImageSource(source);
    burn::burn_source_free(source);
    return size < 0 ? -1 : size + kTrackPadding;
}
