#include "icon_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace torvilek {

namespace {

constexpr Rgba kPaper{255, 255, 255, 255};
constexpr Rgba kGrid{160, 200, 240, 255};
constexpr Rgba kEdge{96, 96, 96, 255};
constexpr Rgba kAxis{0, 0, 0, 255};
constexpr Rgba kCurve{0, 0, 255, 255};
constexpr Rgba kRoot{220, 0, 0, 255};

// The picture in a unit square, y downwards: the x axis, the parabola's vertex and its roots.
constexpr double kAxisY = 0.40;
constexpr double kAxisX = 0.16;
constexpr double kVertexX = 0.5;
constexpr double kVertexY = 0.86;
constexpr double kRootOffset = 0.25;
constexpr double kSteepness = (kVertexY - kAxisY) / (kRootOffset * kRootOffset);

// What lies on top at one point of the unit square, or nothing outside the rounded tile.
std::optional<Rgba> ColourAt(double x, double y, int size) {
    const double pixel = 1.0 / size;
    const double corner = 0.12;
    const double cx = std::clamp(x, corner, 1.0 - corner);
    const double cy = std::clamp(y, corner, 1.0 - corner);
    const double fromCorner = std::hypot(x - cx, y - cy);
    if (fromCorner > corner) {
        return std::nullopt;
    }
    const double rootRadius = std::max(1.3 * pixel, 0.075);
    for (const double rootX : {kVertexX - kRootOffset, kVertexX + kRootOffset}) {
        if (std::hypot(x - rootX, y - kAxisY) < rootRadius) {
            return kRoot;
        }
    }
    // Distance to the curve, from the vertical gap scaled by the slope.
    const double dx = x - kVertexX;
    const double curveY = kVertexY - kSteepness * dx * dx;
    const double slope = 2.0 * kSteepness * dx;
    const double curveHalf = std::max(0.8 * pixel, 0.03);
    if (std::abs(y - curveY) / std::sqrt(1.0 + slope * slope) < curveHalf) {
        return kCurve;
    }
    const double axisHalf = std::max(0.5 * pixel, 0.015);
    if (std::abs(y - kAxisY) < axisHalf || std::abs(x - kAxisX) < axisHalf) {
        return kAxis;
    }
    if (fromCorner > corner - 1.0 * pixel || x < pixel || y < pixel || x > 1.0 - pixel ||
        y > 1.0 - pixel) {
        return kEdge;
    }
    // Squares of the exercise book, too fine to show at the smallest sizes.
    if (size >= 32) {
        const double cell = 0.125;
        const double gx = std::fmod(x, cell);
        const double gy = std::fmod(y, cell);
        if (gx < pixel || gy < pixel) {
            return kGrid;
        }
    }
    return kPaper;
}

}  // namespace

IconPicture::IconPicture(int size) : size_(size), pixels_(static_cast<std::size_t>(size * size)) {}

IconPicture IconPicture::Render(int size) {
    IconPicture picture(size);
    constexpr int kSamples = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) / size;
                    const double y = (py + (sy + 0.5) / kSamples) / size;
                    if (const auto colour = ColourAt(x, y, size)) {
                        r += colour->r;
                        g += colour->g;
                        b += colour->b;
                        ++covered;
                    }
                }
            }
            Rgba& out = picture.pixels_[static_cast<std::size_t>(py * size + px)];
            if (covered > 0) {
                const auto channel = [covered](double sum) {
                    return static_cast<std::uint8_t>(std::lround(sum / covered));
                };
                out = {channel(r), channel(g), channel(b),
                       static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples))};
            }
        }
    }
    return picture;
}

}  // namespace torvilek
