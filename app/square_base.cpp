/*
 * Tries b in parentheses, then bare; requiring « - 4» right after it keeps a b of «7» from
 * matching «75».
 */
#include "square_base.h"

namespace torvilek {

std::optional<QString> SquareBase::TextThrough(const QString& line, const QString& typedB) {
    const QString lead = QStringLiteral("D  =  ");
    for (const QString& through : {lead + '(' + typedB + ')', lead + typedB}) {
        if (line.startsWith(through + QStringLiteral(" - 4"))) {
            return through;
        }
    }
    return std::nullopt;
}

}  // namespace torvilek
