// One control of the window as the model keeps it: its kind, place, caption and look.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace torvilek {

enum class ControlKind { CommandButton, TextBox, Label, Line };

// The two faces the window uses: the window's default font, and the body face
// "MS Sans Serif" at 9.75 points.
struct Font {
    enum class Face { Standard, Body };
    Face face = Face::Standard;
    bool italic = false;

    static constexpr const char* kBodyFamily = "MS Sans Serif";
    static constexpr double kBodyPointSize = 9.75;

    friend bool operator==(const Font&, const Font&) = default;
};

// Colours are 0x00BBGGRR; no value means the standard text colour.
using Colour = std::optional<std::uint32_t>;
inline constexpr std::uint32_t kBlue = 0x00FF0000;

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    // Twips. A line runs from (left, top) to (left + width, top + height).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string caption;  // the caption, or a text box's text
    Colour colour;
    Font font;
    bool visible = true;
    bool centred = false;
    bool autoSize = false;
    bool clear = false;  // transparent background
    // How many bytes of the caption run up to the end of the base of an exponent drawn after
    // it: the discriminant line states where b ends, so the square can follow b as shown.
    std::size_t exponentAfter = 0;

    friend bool operator==(const Control&, const Control&) = default;
};

}  // namespace torvilek
