#include "app/icon/ico_file.h"

#include <QtEndian>

namespace torvilek {

namespace {

// Pixels with less coverage than this are left to the mask.
constexpr int kOpaqueFrom = 128;

void Put16(QByteArray& out, int value) {
    const auto little = qToLittleEndian(static_cast<quint16>(value));
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Put32(QByteArray& out, qsizetype value) {
    const auto little = qToLittleEndian(static_cast<quint32>(value));
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// The sixteen standard colours, then a 6 x 6 x 6 cube and a ramp of greys for 256.
QList<QRgb> Palette(int bitsPerPixel) {
    QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    if (bitsPerPixel == 8) {
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 6; ++g) {
                for (int b = 0; b < 6; ++b) {
                    palette.append(qRgb(r * 51, g * 51, b * 51));
                }
            }
        }
        for (int grey = 10; palette.size() < 256; grey += 10) {
            palette.append(qRgb(grey, grey, grey));
        }
    }
    return palette;
}

// Rows of a bitmap are padded to whole 32-bit words.
qsizetype RowBytes(int size, int bitsPerPixel) {
    return (qsizetype{size} * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

IcoFile& IcoFile::Add(const QImage& picture, int bitsPerPixel) {
    const int size = picture.width();
    const QList<QRgb> palette = Palette(bitsPerPixel);
    // Qt gives each pixel its nearest colour of the palette, without dithering.
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage indexed = straight.convertToFormat(QImage::Format_Indexed8, palette);
    const qsizetype colourRow = RowBytes(size, bitsPerPixel);
    const qsizetype maskRow = RowBytes(size, 1);

    QByteArray data;
    Put32(data, 40);  // size of the bitmap header
    Put32(data, size);
    Put32(data, 2 * qsizetype{size});  // colour bitmap and mask together
    Put16(data, 1);
    Put16(data, bitsPerPixel);
    Put32(data, 0);  // uncompressed
    Put32(data, (colourRow + maskRow) * size);
    Put32(data, 0);
    Put32(data, 0);
    Put32(data, palette.size());
    Put32(data, 0);
    for (const QRgb colour : palette) {
        Put32(data, colour & RGB_MASK);  // blue, green, red and a zero byte
    }

    // Both bitmaps run from the bottom row up; transparent pixels are black under a set mask bit.
    QByteArray colours(colourRow * size, '\0');
    QByteArray mask(maskRow * size, '\0');
    auto* colourBits = reinterpret_cast<uchar*>(colours.data());
    auto* maskBits = reinterpret_cast<uchar*>(mask.data());
    for (int y = 0; y < size; ++y) {
        const qsizetype row = size - 1 - y;
        const uchar* indices = indexed.constScanLine(y);
        for (int x = 0; x < size; ++x) {
            if (qAlpha(straight.pixel(x, y)) < kOpaqueFrom) {
                maskBits[row * maskRow + x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
            } else if (bitsPerPixel == 8) {
                colourBits[row * colourRow + x] = indices[x];
            } else {
                const int shift = x % 2 == 0 ? 4 : 0;
                colourBits[row * colourRow + x / 2] |= static_cast<uchar>(indices[x] << shift);
            }
        }
    }
    data.append(colours);
    data.append(mask);
    images_.append({size, bitsPerPixel, data});
    return *this;
}

QByteArray IcoFile::Bytes() const {
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<int>(images_.size()));
    qsizetype offset = 6 + 16 * images_.size();
    for (const Image& image : images_) {
        // A side of 256 is written as 0.
        out.append(static_cast<char>(image.size % 256));
        out.append(static_cast<char>(image.size % 256));
        out.append(static_cast<char>(image.bitsPerPixel == 4 ? 16 : 0));
        out.append('\0');
        Put16(out, 1);
        Put16(out, image.bitsPerPixel);
        Put32(out, image.data.size());
        Put32(out, offset);
        offset += image.data.size();
    }
    for (const Image& image : images_) {
        out.append(image.data);
    }
    return out;
}

}  // namespace torvilek
