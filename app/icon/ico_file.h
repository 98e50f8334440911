// An icon file of palette images, each with its colour bitmap and transparency mask, as the
// desktop's icon loaders read them. Qt writes icon files only in full colour, so the 16- and
// 256-colour images of the window's icon are put together here.
//   IcoFile().Add(IconPicture::Draw(16), 4).Add(IconPicture::Draw(32), 8).Bytes()
//     -> a file with a 16 x 16 image in 16 colours and a 32 x 32 image in 256 colours
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace torvilek {

class IcoFile {
  public:
    // bitsPerPixel is 4 (16 colours) or 8 (256 colours); the picture is square, at most 256 px.
    IcoFile& Add(const QImage& picture, int bitsPerPixel);
    QByteArray Bytes() const;

  private:
    struct Image {
        int size;
        int bitsPerPixel;
        QByteArray data;  // header, palette, colour bitmap, mask
    };
    QList<Image> images_;
};

}  // namespace torvilek
