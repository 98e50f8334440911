/*
 * Filters by whole code points, so that a character of two UTF-16 units is tested and kept as one.
 */
#include "app/entry/paste_text.h"

#include <QList>

#include "solver/reading/typed_characters.h"

namespace torvilek {

QString PasteText::Clean(const QString& pasted) {
    QString kept;
    kept.reserve(pasted.size());
    for (const char32_t character : pasted.toUcs4()) {
        if (!IsLineEndOrTab(character) && !IsInvisible(character)) {
            kept.append(QString::fromUcs4(&character, 1));
        }
    }
    return kept;
}

}  // namespace torvilek
