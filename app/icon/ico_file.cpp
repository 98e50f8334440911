#include "ico_file.h"

#include <limits>

namespace torvilek {

namespace {

// Pixels with less coverage than this are left to the mask.
constexpr int kOpaqueFrom = 128;

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The sixteen standard colours, then a 6 x 6 x 6 cube and a ramp of greys for 256.
std::vector<Rgba> Palette(int bitsPerPixel) {
    std::vector<Rgba> palette = {
        {0, 0, 0, 255},       {128, 0, 0, 255},   {0, 128, 0, 255},   {128, 128, 0, 255},
        {0, 0, 128, 255},     {128, 0, 128, 255}, {0, 128, 128, 255}, {192, 192, 192, 255},
        {128, 128, 128, 255}, {255, 0, 0, 255},   {0, 255, 0, 255},   {255, 255, 0, 255},
        {0, 0, 255, 255},     {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 255, 255, 255},
    };
    if (bitsPerPixel == 8) {
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 6; ++g) {
                for (int b = 0; b < 6; ++b) {
                    palette.push_back({static_cast<std::uint8_t>(r * 51),
                                       static_cast<std::uint8_t>(g * 51),
                                       static_cast<std::uint8_t>(b * 51), 255});
                }
            }
        }
        for (int i = 1; palette.size() < 256; ++i) {
            const auto grey = static_cast<std::uint8_t>(i * 10);
            palette.push_back({grey, grey, grey, 255});
        }
    }
    return palette;
}

std::uint8_t Nearest(const std::vector<Rgba>& palette, const Rgba& colour) {
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = palette[i].r - colour.r;
        const int dg = palette[i].g - colour.g;
        const int db = palette[i].b - colour.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t RowBytes(int size, int bitsPerPixel) {
    return static_cast<std::size_t>((size * bitsPerPixel + 31) / 32 * 4);
}

}  // namespace

IcoFile& IcoFile::Add(const IconPicture& picture, int bitsPerPixel) {
    const int size = picture.Size();
    const std::vector<Rgba> palette = Palette(bitsPerPixel);
    const std::size_t colourRow = RowBytes(size, bitsPerPixel);
    const std::size_t maskRow = RowBytes(size, 1);
    const auto rows = static_cast<std::size_t>(size);

    std::vector<std::uint8_t> data;
    Put32(data, 40);  // size of the bitmap header
    Put32(data, static_cast<unsigned>(size));
    Put32(data, static_cast<unsigned>(2 * size));  // colour bitmap and mask together
    Put16(data, 1);
    Put16(data, static_cast<unsigned>(bitsPerPixel));
    Put32(data, 0);  // uncompressed
    Put32(data, static_cast<unsigned>((colourRow + maskRow) * rows));
    Put32(data, 0);
    Put32(data, 0);
    Put32(data, static_cast<unsigned>(palette.size()));
    Put32(data, 0);
    for (const Rgba& colour : palette) {
        data.insert(data.end(), {colour.b, colour.g, colour.r, 0});
    }

    // Both bitmaps run from the bottom row up; transparent pixels are black under a set mask bit.
    std::vector<std::uint8_t> colours(colourRow * rows, 0);
    std::vector<std::uint8_t> mask(maskRow * rows, 0);
    for (int y = 0; y < size; ++y) {
        const auto row = static_cast<std::size_t>(size - 1 - y);
        for (int x = 0; x < size; ++x) {
            const Rgba& pixel = picture.Pixel(x, y);
            const auto column = static_cast<std::size_t>(x);
            if (pixel.a < kOpaqueFrom) {
                mask[row * maskRow + column / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                continue;
            }
            const std::uint8_t index = Nearest(palette, pixel);
            if (bitsPerPixel == 8) {
                colours[row * colourRow + column] = index;
            } else {
                const int shift = x % 2 == 0 ? 4 : 0;
                colours[row * colourRow + column / 2] |= static_cast<std::uint8_t>(index << shift);
            }
        }
    }
    data.insert(data.end(), colours.begin(), colours.end());
    data.insert(data.end(), mask.begin(), mask.end());
    images_.push_back({size, bitsPerPixel, std::move(data)});
    return *this;
}

std::vector<std::uint8_t> IcoFile::Bytes() const {
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<unsigned>(images_.size()));
    std::size_t offset = 6 + 16 * images_.size();
    for (const Image& image : images_) {
        out.push_back(static_cast<std::uint8_t>(image.size));
        out.push_back(static_cast<std::uint8_t>(image.size));
        out.push_back(static_cast<std::uint8_t>(image.bitsPerPixel == 4 ? 16 : 0));
        out.push_back(0);
        Put16(out, 1);
        Put16(out, static_cast<unsigned>(image.bitsPerPixel));
        Put32(out, static_cast<unsigned>(image.data.size()));
        Put32(out, static_cast<unsigned>(offset));
        offset += image.data.size();
    }
    for (const Image& image : images_) {
        out.insert(out.end(), image.data.begin(), image.data.end());
    }
    return out;
}

}  // namespace torvilek
