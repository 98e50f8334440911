// The program's window: one widget for each control of the window model, placed at the model's
// positions, and the button that runs the solve command. It draws the model at the zoom the
// user chose, copies the solution, and keeps nothing of its own but the widgets and the zoom.
// The model's colours are drawn in an ink readable on the colour scheme's background, dimmed
// once a box is edited away from the equation solved, and after each press the window fits the
// solution on the screen, with the section of the textbook answer under the working.
#pragma once

#include <QFont>
#include <QLine>
#include <QWidget>
#include <string>
#include <string_view>
#include <unordered_map>

#include "box_style.h"
#include "decimal_separator.h"
#include "solution_ink.h"
#include "solved_coefficients.h"
#include "twip_scale.h"
#include "typeface.h"
#include "window_model.h"
#include "zoom.h"

class QLabel;

namespace torvilek {

class DetailSection;
class SolutionMenu;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(WindowModel& model, DecimalSeparator separator, const Typeface& typeface,
               QWidget* parent = nullptr);

    // Places the window in the middle of its screen's available area and shows it.
    void ShowCentred();
    // What a press of Command1 does: one run of the solve command, then the changes drawn.
    void Solve();

    // The working as text, and the window's client area as a picture, onto the clipboard; the
    // picture as if nothing had the focus, without a text cursor, focus frame or selection.
    void CopySolution() const;
    void CopyPicture();
    void ShowAbout();
    // Fonts, places, sizes and lines all at once; the top-left corner stays where it is unless
    // the window would leave the screen.
    void SetZoom(Zoom zoom);
    const Zoom& GetZoom() const { return zoom_; }

  protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void Create(const Control& control);
    // Sets the control's font, place and size at the zoom.
    void Place(const Control& control);
    // Draws the controls that have a colour of their own in an ink readable on the window.
    void ApplyInk();
    // Dims the solution while the boxes hold another equation than the one solved.
    void FollowBoxes();
    void Draw(const Control& control);
    void PlaceExponent();
    void TypesetFractions();
    void PlaceDetails();
    // The section is shown while the menu's item is checked and the last press gave it lines.
    void ShowDetails();
    void FitToSolution();
    bool Fits(const Zoom& zoom) const;
    // The twip scale at a zoom, and the window's normal client size at a scale.
    TwipScale ScaleAt(const Zoom& zoom) const;
    QSize ClientSize(const TwipScale& scale) const;
    void EnableZoomActions();
    QFont Zoomed(QFont font) const;
    QMargins BoxMargins() const;
    QLine LineOf(const Control& line) const;
    int Thickness() const;
    int TextRight(const QLabel& label, const Control& control) const;
    int ScreenWidth() const;
    QRect AvailableArea() const;
    QWidget* Widget(std::string_view name) const;

    WindowModel& model_;
    DecimalSeparator separator_;
    Typeface typeface_;
    TwipScale unzoomed_;
    Zoom zoom_;
    TwipScale scale_;    // unzoomed_ at the zoom
    QSize initialSize_;  // at the zoom
    int wheelTurn_ = 0;  // of a wheel whose notches come in parts
    SolvedCoefficients solved_;
    SolutionInk ink_;
    BoxStyle* boxStyle_;
    std::unordered_map<std::string, QWidget*> widgets_;
    SolutionMenu* menu_;
    DetailSection* details_;
};

}  // namespace torvilek
