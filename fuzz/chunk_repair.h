// Mutation helpers that keep a PNG's chunk structure believable, so mutated
// inputs get past libpng's checksum test and into the code behind it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Rewrites the CRC of every whole chunk after the signature in place.
void RepairChunkCrcs(std::uint8_t* data, std::size_t size);

// Inflates the concatenated image data, lets `mutate` change the raw bytes,
// and writes the picture back with one image data chunk holding them
// deflated again. Returns the new size (at most max_size), or 0 when the
// input has no image data that inflates or the result does not fit.
std::size_t MutateImageData(std::uint8_t* data, std::size_t size, std::size_t max_size,
                            std::size_t (*mutate)(std::uint8_t* data, std::size_t size, std::size_t max_size));

}  // namespace fuzz
