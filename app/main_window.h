// The program's window: one widget for each control of the window model, placed at the model's
// positions, and the button that runs the solve command. It draws the model and keeps nothing
// of its own but the widgets. The model's colours are drawn in an ink readable on the colour
// scheme's background, and after each press the window fits the solution on the screen.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>
#include <unordered_map>

#include "box_style.h"
#include "decimal_separator.h"
#include "twip_scale.h"
#include "typeface.h"
#include "window_model.h"

class QLabel;

namespace torvilek {

class MainWindow : public QWidget {
  public:
    MainWindow(WindowModel& model, DecimalSeparator separator, const Typeface& typeface,
               QWidget* parent = nullptr);

    // Places the window in the middle of its screen's available area and shows it.
    void ShowCentred();
    // What a press of Command1 does: one run of the solve command, then the changes drawn.
    void Solve();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Create(const Control& control);
    // Draws the controls that have a colour of their own in an ink readable on the window.
    void ApplyInk();
    void Draw(const Control& control);
    void PlaceExponent();
    void FitToSolution();
    int TextRight(const QLabel& label, const Control& control) const;
    int ScreenWidth() const;
    QRect AvailableArea() const;
    QWidget* Widget(std::string_view name) const;

    WindowModel& model_;
    DecimalSeparator separator_;
    Typeface typeface_;
    TwipScale scale_;
    QSize initialSize_;
    BoxStyle* boxStyle_;
    std::unordered_map<std::string, QWidget*> widgets_;
};

}  // namespace torvilek
