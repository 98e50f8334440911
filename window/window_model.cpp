/*
 * Keeps the current controls beside a copy of them as last reported, and works out from the two
 * which ones need redrawing. Every access by name goes through IndexOf, and an unknown name or
 * wrong kind throws before anything is written. Setters for captions, visibility and exponent
 * place flag a control only when the value differs; TakeChanges then compares the flagged ones
 * with the copy, brings it up to date and clears the flags.
 */
#include "window/window_model.h"

#include <cassert>
#include <stdexcept>

#include "window/control_table.h"
#include "window/utf8_sequence.h"

namespace torvilek {

namespace {

void Expect(const Control& control, ControlKind kind, const char* operation) {
    if (control.kind != kind) {
        throw std::invalid_argument(std::string(operation) + " does not apply to " + control.name);
    }
}

}  // namespace

// drawn_ copies controls_, so controls_ must stay declared first. Both start equal, and
// TakeChanges returns nothing until a setter alters something.
WindowModel::WindowModel()
    : controls_(InitialControls()), drawn_(controls_), changed_(controls_.size(), false) {}

std::size_t WindowModel::IndexOf(std::string_view name) const {
    // Thirty controls: a straight scan beats hashing the name.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].name == name) {
            return i;
        }
    }
    throw std::invalid_argument("no control named " + std::string(name));
}

const Control& WindowModel::Get(std::string_view name) const {
    return controls_[IndexOf(name)];
}

// Flags before the caller has assigned, so call it only once the new value is known to differ.
Control& WindowModel::Changed(std::size_t index) {
    changed_[index] = true;
    return controls_[index];
}

const std::string& WindowModel::ReadText(std::string_view box) const {
    const Control& control = Get(box);
    Expect(control, ControlKind::TextBox, "ReadText");
    return control.caption;
}

const std::string& WindowModel::ReadCaption(std::string_view label) const {
    const Control& control = Get(label);
    Expect(control, ControlKind::Label, "ReadCaption");
    return control.caption;
}

void WindowModel::SetCaption(std::string_view label, std::string caption) {
    assert(IsValidUtf8(caption));  // only a box's text comes from outside, and SetText repairs it
    const std::size_t index = IndexOf(label);
    Expect(controls_[index], ControlKind::Label, "SetCaption");
    if (controls_[index].caption != caption) {
        Changed(index).caption = std::move(caption);
    }
}

void WindowModel::Show(std::string_view name) {
    const std::size_t index = IndexOf(name);
    if (!controls_[index].visible) {
        Changed(index).visible = true;
    }
}

void WindowModel::Hide(std::string_view name) {
    const std::size_t index = IndexOf(name);
    if (controls_[index].visible) {
        Changed(index).visible = false;
    }
}

// The offset is independent of the caption: SetCaption leaves it alone, so a base of another
// length needs a new call here.
void WindowModel::SetExponentAfter(std::string_view label, std::size_t bytes) {
    const std::size_t index = IndexOf(label);
    Expect(controls_[index], ControlKind::Label, "SetExponentAfter");
    if (controls_[index].exponentAfter != bytes) {
        Changed(index).exponentAfter = bytes;
    }
}

// Bypasses Changed, so drawn_ keeps the box's old text. If Show or Hide later flags the box,
// TakeChanges reports it for the text too.
void WindowModel::SetText(std::string_view box, std::string text) {
    const std::size_t index = IndexOf(box);
    Expect(controls_[index], ControlKind::TextBox, "SetText");
    // A paste can carry any bytes; the solver and every caption built from it see valid text.
    controls_[index].caption = RepairUtf8(std::move(text));
}

std::vector<std::string> WindowModel::TakeChanges() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // A flag only nominates a control: a caption going "1", "", "1" between calls is flagged
        // yet not reported.
        if (!changed_[i]) {
            continue;
        }
        changed_[i] = false;
        // A caption a run rewrote on its way back to the same text needs no redraw.
        const Control& now = controls_[i];
        Control& drawn = drawn_[i];
        if (now.caption != drawn.caption || now.visible != drawn.visible ||
            now.exponentAfter != drawn.exponentAfter) {
            drawn.caption = now.caption;
            drawn.visible = now.visible;
            drawn.exponentAfter = now.exponentAfter;
            names.push_back(now.name);
        }
    }
    return names;
}

}  // namespace torvilek
