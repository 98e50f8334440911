/*
 * Settles on one family at construction, and every font is then built from it: For starts from
 * Standard and changes only size and slant.
 */
#include "app/window/typeface.h"

#include <QFontDatabase>

namespace torvilek {

namespace {
constexpr double kStandardPointSize = 8;
constexpr const char* kReplacement = "Liberation Sans";
}  // namespace

Typeface::Typeface(const QStringList& cyrillicFamilies) {
    // The order is the preference: the replacement is taken only when the body family is not in
    // the list.
    for (const QString& candidate : {QString(Font::kBodyFamily), QString(kReplacement)}) {
        if (cyrillicFamilies.contains(candidate, Qt::CaseInsensitive)) {
            family_ = candidate;
            return;
        }
    }
    family_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

Typeface Typeface::Installed() {
    return Typeface(QFontDatabase::families(QFontDatabase::Cyrillic));
}

QFont Typeface::Standard() const {
    QFont font(family_);
    font.setPointSizeF(kStandardPointSize);
    return font;
}

QFont Typeface::For(const Font& font) const {
    QFont result = Standard();
    // Any other face keeps the standard 8 points.
    if (font.face == Font::Face::Body) {
        result.setPointSizeF(Font::kBodyPointSize);
    }
    result.setItalic(font.italic);
    return result;
}

}  // namespace torvilek
