// The state of the program's one window: the form and its thirty controls by name.
// The solver reads boxes and captions and writes captions, visibility and where the
// discriminant line's exponent follows its base (the one layout fact it owns: the presentation
// places the exponent there, in its own font); the presentation draws it and asks, after each
// run, which controls changed.
//
//   WindowModel model;
//   model.ReadText("Text2")          -> "7"
//   model.SetCaption("Label5", "1");
//   model.Show("Label6");
//   model.TakeChanges()              -> {"Label6", "Label5"}   (in the order of Controls())
//   model.TakeChanges()              -> {}
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "window/control.h"
#include "window/form.h"

namespace torvilek {

class WindowModel {
  public:
    WindowModel();

    const Form& GetForm() const { return form_; }
    // Every control with all its properties, in drawing order.
    std::span<const Control> Controls() const { return controls_; }
    // Throws std::invalid_argument for a name the window does not have.
    const Control& Get(std::string_view name) const;

    // A text box's text as the user left it, any stray byte repaired by SetText.
    const std::string& ReadText(std::string_view box) const;
    const std::string& ReadCaption(std::string_view label) const;
    // The caption must be valid UTF-8, as every text the window keeps.
    void SetCaption(std::string_view label, std::string caption);
    void Show(std::string_view name);
    void Hide(std::string_view name);
    // Where in its caption the label's exponent follows its base, in bytes.
    void SetExponentAfter(std::string_view label, std::size_t bytes);

    // The user's edit of a text box, bytes that are not UTF-8 replaced by U+FFFD ("7\xFF" keeps
    // "7\uFFFD"); not reported as a change, the box already shows it.
    void SetText(std::string_view box, std::string text);

    // Names of the controls whose caption, visibility or exponent place differ from the last
    // call's.
    std::vector<std::string> TakeChanges();

  private:
    std::size_t IndexOf(std::string_view name) const;
    Control& Changed(std::size_t index);

    Form form_;
    std::vector<Control> controls_;
    std::vector<Control> drawn_;  // as last reported by TakeChanges
    std::vector<bool> changed_;
};

}  // namespace torvilek
