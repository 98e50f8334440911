/*
 * Builds the thirty controls the window starts with, placed in twips. The small helpers fix what
 * controls of one kind share, and all of them end in Make, which fills a Control; InitialControls
 * then lists one control per row. The order of the rows is the drawing order, in which the model
 * also reports changes, and the names are how other code finds a control, so neither can be
 * altered here alone.
 */
#include "window/control_table.h"

namespace torvilek {

namespace {

constexpr Font kStd{};
constexpr Font kBody{Font::Face::Body, false};
constexpr Font kBodyItalic{Font::Face::Body, true};
// An empty optional, which means the standard text colour.
constexpr Colour kStdColour{};

// Everything is off unless a row names it. Visibility differs from Control's own default of true,
// so a control listed without flags starts hidden.
struct Flags {
    bool visible = false;
    bool centred = false;
    bool autoSize = false;
    bool clear = false;
};

Control Make(ControlKind kind, const char* name, int left, int top, int width, int height,
             const char* caption, Colour colour, Font font, Flags flags) {
    // Filled by position, so the order must follow the fields of Control. Two neighbouring numbers
    // or flags swapped here would still compile. exponentAfter is left out and starts at 0.
    return Control{name,   kind, left,          top,           width,          height,     caption,
                   colour, font, flags.visible, flags.centred, flags.autoSize, flags.clear};
}

Control Label(const char* name, int left, int top, int width, int height, const char* caption,
              Colour colour, Font font, Flags flags = {}) {
    return Make(ControlKind::Label, name, left, top, width, height, caption, colour, font, flags);
}

// The boxes differ only in name, left edge and text. Their top of 120 is shared with the labels a,
// b and c, and the tests recognise those labels by it.
Control Box(const char* name, int left, const char* text) {
    return Make(ControlKind::TextBox, name, left, 120, 495, 285, text, kStdColour, kStd,
                {.visible = true, .centred = true});
}

// Runs from x = 960 to x = 2400; the height of 0 makes it level. It starts hidden.
Control Bar(const char* name, int y) {
    return Make(ControlKind::Line, name, 960, y, 2400 - 960, 0, "", kBlue, kStd, {});
}

}  // namespace

std::vector<Control> InitialControls() {
    // The only one of these sets that makes a control visible; rows with any of the others start
    // hidden until a press shows them.
    const Flags shown{.visible = true};
    const Flags autoClear{.autoSize = true, .clear = true};
    const Flags fraction{.centred = true, .autoSize = true, .clear = true};
    const Flags equalsSign{.centred = true, .clear = true};
    const Flags autoOnly{.autoSize = true};
    // The second root row repeats the first 600 twips lower: its bar is at 2160 instead of 1560.
    // Each numerator ends 45 twips above its bar and each denominator starts 45 below, so move a
    // bar together with its row.
    return {
        Make(ControlKind::CommandButton, "Command1", 0, 0, 255, 3135, "Решить", kStdColour, kBody,
             shown),
        Box("Text1", 720, "1"),
        Box("Text2", 1560, "7"),
        Box("Text3", 2400, "12"),
        Label("Label2", 480, 120, 255, 255, "a", kStdColour, kStd, shown),
        Label("Label3", 1320, 120, 255, 255, "b", kStdColour, kStd, shown),
        Label("Label4", 2160, 120, 255, 255, "c", kStdColour, kStd, shown),
        Label("Label7", 480, 480, 1335, 375, "Решение:", kBlue, kBodyItalic),
        Label("Label6", 480, 960, 495, 240, "D =  7", kBlue, kBody, autoClear),
        Label("Label23", 960, 840, 135, 255, "2", kBlue, kStd, {.clear = true}),
        Label("Label8", 480, 1440, 375, 255, "X1 = ", kBlue, kStd),
        Label("Label9", 1380, 1320, 615, 195, "Label9", kBlue, kStd, fraction),
        Bar("Line1", 1560),
        Label("Label10", 1440, 1605, 585, 195, "Label10", kBlue, kStd, fraction),
        Label("Label19", 2520, 1440, 255, 255, "=", kBlue, kBody, equalsSign),
        Label("Label11", 2880, 1440, 165, 240, "", kBlue, kBody, autoOnly),
        Label("Label16", 480, 2040, 375, 255, "X2 = ", kBlue, kStd),
        Label("Label15", 1335, 1920, 705, 195, "Label15", kBlue, kStd, fraction),
        Bar("Line2", 2160),
        Label("Label14", 1440, 2205, 585, 195, "Label14", kBlue, kStd, fraction),
        Label("Label20", 2520, 2040, 255, 255, "=", kBlue, kBody, equalsSign),
        Label("Label13", 2880, 2040, 165, 240, "", kBlue, kBody, autoOnly),
        Label("Label21", 480, 2520, 855, 255, "Ответ:", kBlue, kBodyItalic),
        Label("Label22", 1320, 2520, 720, 240, "Label22", kBlue, kBody, autoOnly),
        Label("Label24", 480, 2880, 3135, 255, "Автор программы: Брамстен", kStdColour, kStd,
              shown),
        // Registers (WorkingRows::kRegisters): never shown, outside the client area; each run
        // writes one before reading it. Label17 is neither written nor read.
        Label("Label1", 6600, 240, 735, 255, "Label1", kStdColour, kStd),
        Label("Label5", 6600, 600, 735, 255, "Label5", kStdColour, kStd),
        Label("Label12", 6600, 960, 855, 375, "1", kStdColour, kStd),
        Label("Label17", 6600, 1560, 855, 255, "", kStdColour, kStd),
        Label("Label18", 6600, 2040, 855, 255, "Label18", kStdColour, kStd),
    };
}

}  // namespace torvilek
