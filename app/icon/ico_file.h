// An icon file of palette images, each with its colour bitmap and transparency mask, as the
// desktop's icon loaders read them.
//   IcoFile().Add(IconPicture::Render(16), 4).Add(IconPicture::Render(32), 8).Bytes()
//     -> a file with a 16 x 16 image in 16 colours and a 32 x 32 image in 256 colours
#pragma once

#include <cstdint>
#include <vector>

#include "icon_picture.h"

namespace torvilek {

class IcoFile {
  public:
    // bitsPerPixel is 4 (16 colours) or 8 (256 colours).
    IcoFile& Add(const IconPicture& picture, int bitsPerPixel);
    std::vector<std::uint8_t> Bytes() const;

  private:
    struct Image {
        int size;
        int bitsPerPixel;
        std::vector<std::uint8_t> data;  // header, palette, colour bitmap, mask
    };
    std::vector<Image> images_;
};

}  // namespace torvilek
