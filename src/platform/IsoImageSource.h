// The order disc's data track: the ISO 9660 image (level 1) with a Joliet
// tree that libisofs generates from a file tree while libburn reads it, and
// the zeros written after it.
#pragma once

#include <sys/types.h>

struct Iso_Image;
// libisofs and libburn name the same C structure, libburn's inside its
// namespace.
namespace burn {
struct burn_source;
}

// Zeros after the image, as xorriso writes them: some CD drivers read ahead
// past the end of a track and would report the last files as unreadable.
constexpr int kTrackPadding = 300 * 1024;

// A source that generates the image on libisofs's own thread; null when it
// cannot be started. The caller frees it (burn_source_free).
burn::burn_source* CreateIsoImageSource(Iso_Image* image);
// Ends the image generation when libburn stops reading before its end.
void CancelIsoImageSource(burn::burn_source* source);
// The bytes the track takes: the image and its padding, without generating
// the image; -1 when the size cannot be had.
off_t GetIsoTrackSize(Iso_Image* image);
