// How the window measures and sizes its texts, for the screen and for the printed page alike.
//   InkWidth(metrics, "f") >= metrics.horizontalAdvance("f")   InkWidth(metrics, "") -> 0
//   PixelFont(9.75 pt at 96 dpi) -> the same face at 13 px
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace torvilek {

// Wide enough for the ink as well as the advance, so no glyph's overhang is cut off.
inline int InkWidth(const QFontMetrics& metrics, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

// The font at the size it has on the screen, in pixels: a printer's painter would otherwise turn
// points into its own far smaller pixels.
inline QFont PixelFont(QFont font) {
    font.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return font;
}

}  // namespace torvilek
