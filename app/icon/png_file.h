// A picture as a PNG file in full colour with transparency, for places that want PNG icons.
// The image data is stored uncompressed, which every PNG reader accepts.
//   PngFile::Bytes(IconPicture::Render(48))  -> the bytes of a 48 x 48 RGBA PNG
#pragma once

#include <cstdint>
#include <vector>

#include "icon_picture.h"

namespace torvilek {

struct PngFile {
    static std::vector<std::uint8_t> Bytes(const IconPicture& picture);
};

}  // namespace torvilek
