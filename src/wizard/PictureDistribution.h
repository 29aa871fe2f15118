// How the automatic fill spreads the user's pictures over the pages: each
// page gets between min and max pictures, the number above the common base
// count following a random weight per page, and the counts add up to the
// number of pictures as closely as min and max allow.
#pragma once

#include <vector>

namespace PictureDistribution {

// One weight from 0 to 100 per page, drawn with RandomNumber in page order.
std::vector<int> DrawWeights(int pages);

// The picture count of each page (weights.size() pages) for pictures
// pictures, with min ≥ 1 and max ≥ min picture frames per layout. Weights
// that add up to 0 count as equal. Where the shares by weight miss the
// number of pictures (a base count above it, a page above max, rounding
// held up by min or max), single pictures are given or taken from the last
// page backwards, within min and max, so that no picture is left over
// while a page has room.
std::vector<int> Distribute(int min, int max, int pictures, const std::vector<int>& weights);

} // namespace PictureDistribution
