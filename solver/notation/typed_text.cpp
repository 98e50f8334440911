#include "solver/notation/typed_text.h"

#include <algorithm>

#include "solver/notation/school_form.h"

namespace torvilek {

std::string WriteTypedPieces(const std::vector<TypedPiece>& typed, DecimalSeparator separator) {
    using Kind = TypedPiece::Kind;
    // A number's clean spelling marks its exponent «E»; where the pupil's unknown is E itself,
    // «77E9» would read back as 77·E, then 9, so the exponent is marked «e», a letter of its own.
    const bool unknownE = std::any_of(typed.begin(), typed.end(), [](const TypedPiece& piece) {
        return piece.kind == Kind::Unknown && piece.text == "E";
    });
    std::string text;
    // A sign is unary at the start, after a bracket opens, after «=» and after «·», «/», «:».
    bool operand = false;
    for (const TypedPiece& piece : typed) {
        switch (piece.kind) {
            case Kind::Number: {
                std::string number = piece.text;
                std::replace(number.begin(), number.end(), '.', SeparatorChar(separator));
                if (unknownE) {
                    std::replace(number.begin(), number.end(), 'E', 'e');
                }
                text += number;
                break;
            }
            case Kind::Unknown:
                text += piece.text;
                break;
            case Kind::Plus:
                text += operand ? " + " : "";
                break;
            case Kind::Minus:
                text += operand ? " - " : "-";
                break;
            case Kind::Times:
                text += "·";
                break;
            case Kind::Divide:
                text += "/";
                break;
            case Kind::Ratio:
                text += ":";
                break;
            case Kind::Power:
                text += Superscript(piece.power);
                break;
            case Kind::Open:
            case Kind::Close:
                text += piece.text;
                break;
            case Kind::Equals:
                text += " = ";
                break;
        }
        operand = piece.kind == Kind::Number || piece.kind == Kind::Unknown ||
                  piece.kind == Kind::Power || piece.kind == Kind::Close;
    }
    return text;
}

}  // namespace torvilek
