// A text as it goes from the clipboard into a box: a pupil copies a number from a web page, a
// chat or a document and gets its line end and invisible characters with it, which the box
// would show as nothing. Line ends (\n, \r, U+2028, U+2029), the tab a spreadsheet cell or a
// table column brings along, and the invisible characters the readers leave out
// (solver/reading/typed_characters.h: zero-width space, non-joiner and joiner, word joiner,
// byte-order mark, soft hyphen, direction marks …) are taken out; everything else stays.
//   PasteText::Clean("-5\r\n")        -> "-5"
//   PasteText::Clean("\t12\t")        -> "12"
//   PasteText::Clean("7\u200B")        -> "7"
//   PasteText::Clean("1 000\u00AD,5")  -> "1 000,5"
#pragma once

#include <QString>

namespace torvilek {

struct PasteText {
    static QString Clean(const QString& pasted);
};

}  // namespace torvilek
