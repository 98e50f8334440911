// The window model's UTF-8 texts as Qt's strings, and back.
//   Q("Решение:")                    -> QString("Решение:")
//   ToModelText(QString(u'\xD83D'))  -> "\uFFFD" (a lone half of a character)
#pragma once

#include <QString>
#include <string>

namespace torvilek {

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A paste cut at the box's limit can end in half a character; like a stray byte in the model,
// it becomes U+FFFD rather than the question mark Qt's own conversion would write.
std::string ToModelText(QString text);

}  // namespace torvilek
