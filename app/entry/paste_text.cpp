#include "app/entry/paste_text.h"

#include <algorithm>
#include <array>

namespace torvilek {

namespace {

constexpr std::array<char16_t, 11> kTakenOut = {
    u'\n',     u'\r',     u'\u2028', u'\u2029', u'\t',  // line ends and the tab
    u'\u200B', u'\u200C', u'\u200D', u'\u2060', u'\uFEFF', u'\u00AD'};

}  // namespace

QString PasteText::Clean(const QString& pasted) {
    QString kept;
    kept.reserve(pasted.size());
    for (const QChar character : pasted) {
        if (std::find(kTakenOut.begin(), kTakenOut.end(), character.unicode()) == kTakenOut.end()) {
            kept.append(character);
        }
    }
    return kept;
}

}  // namespace torvilek
