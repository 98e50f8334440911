#include "app/icon/icon_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace torvilek {

namespace {

constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kGrid = qRgb(160, 200, 240);
constexpr QRgb kEdge = qRgb(96, 96, 96);
constexpr QRgb kAxis = qRgb(0, 0, 0);
constexpr QRgb kCurve = qRgb(0, 0, 255);
constexpr QRgb kRoot = qRgb(220, 0, 0);

// The picture as fractions of the icon's side, y downwards.
constexpr double kCorner = 0.12;
constexpr double kAxisY = 0.40;
constexpr double kAxisX = 0.16;
constexpr double kVertexX = 0.5;
constexpr double kVertexY = 0.86;
constexpr double kRootOffset = 0.25;
constexpr double kCell = 0.125;
// In smaller icons the squares would only grey the paper.
constexpr int kGridFrom = 32;

// Where a line `width` pixels wide lies centred near `at`, so that it covers whole pixels.
double Snapped(double at, double width) {
    return std::round(at - width / 2) + width / 2;
}

}  // namespace

QImage IconPicture::Draw(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = size;

    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, side, side), kCorner * side, kCorner * side);
    painter.fillPath(tile, QColor(kPaper));
    painter.setClipPath(tile);

    if (size >= kGridFrom) {
        painter.setPen(QPen(QColor(kGrid), 1));
        for (int cell = 0; cell * kCell < 1; ++cell) {
            const double line = std::floor(cell * kCell * side) + 0.5;
            painter.drawLine(QPointF(line, 0), QPointF(line, side));
            painter.drawLine(QPointF(0, line), QPointF(side, line));
        }
    }
    const double inset = 0.5;
    painter.setPen(QPen(QColor(kEdge), 1));
    painter.drawRoundedRect(QRectF(inset, inset, side - 1, side - 1), kCorner * side - inset,
                            kCorner * side - inset);

    const double axisWidth = std::max(1.0, std::round(0.03 * side));
    const double axisY = Snapped(kAxisY * side, axisWidth);
    const double axisX = Snapped(kAxisX * side, axisWidth);
    painter.setPen(QPen(QColor(kAxis), axisWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, axisY), QPointF(side, axisY));
    painter.drawLine(QPointF(axisX, 0), QPointF(axisX, side));

    // y = vertexY - k (x - vertexX)^2 through both roots, as one quadratic Bezier segment from
    // above the tile on the left to above it on the right.
    const double vertexX = kVertexX * side;
    const double vertexY = kVertexY * side;
    const double rootOffset = kRootOffset * side;
    const double k = (vertexY - axisY) / (rootOffset * rootOffset);
    const double curveWidth = std::max(1.6, 0.06 * side);
    const double reach = std::sqrt((vertexY + curveWidth) / k);
    const double endY = vertexY - k * reach * reach;
    QPainterPath curve(QPointF(vertexX - reach, endY));
    curve.quadTo(QPointF(vertexX, vertexY + k * reach * reach), QPointF(vertexX + reach, endY));
    painter.setPen(QPen(QColor(kCurve), curveWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);

    const double rootRadius = std::max(1.3, 0.075 * side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kRoot));
    for (const double rootX : {vertexX - rootOffset, vertexX + rootOffset}) {
        painter.drawEllipse(QPointF(rootX, axisY), rootRadius, rootRadius);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace torvilek
