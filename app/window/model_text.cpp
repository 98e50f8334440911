/*
 * Mends the string in place before the UTF-8 conversion, leaving whole surrogate pairs as they
 * are.
 */
#include "app/window/model_text.h"

namespace torvilek {

std::string ToModelText(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool paired =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (paired) {
            // Skips the low half, which the next turn would take for a stray.
            ++i;
        } else if (text[i].isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text.toStdString();
}

}  // namespace torvilek
