// The program's icon drawn at any size: a parabola on squared exercise-book paper crossing the
// x axis at two red roots. Pixels are RGBA, straight alpha, rows top to bottom.
//   IconPicture::Render(16).Pixel(8, 8)  -> an opaque pixel of the paper
#pragma once

#include <cstdint>
#include <vector>

namespace torvilek {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class IconPicture {
  public:
    static IconPicture Render(int size);

    int Size() const { return size_; }
    const Rgba& Pixel(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y * size_ + x)];
    }

  private:
    explicit IconPicture(int size);

    int size_;
    std::vector<Rgba> pixels_;
};

}  // namespace torvilek
