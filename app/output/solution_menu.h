// The window's context menu and its keyboard shortcuts: type a whole equation, copy the solution
// as text or as a picture, print it, make the window larger, smaller or normal size, show or
// hide the section with the textbook answer, and tell about the program. The actions work from the
// keyboard anywhere in the window, also while the menu is closed. Shift+F10 opens the menu of
// whatever has the focus, as the Menu key does: a box's own, otherwise this one. Copying and
// printing are greyed, in the menu and for their keys, until there is a solution. The menu is in
// the window's font, and so at its zoom.
#pragma once

#include <QMenu>

namespace torvilek {

class SolutionMenu : public QMenu {
    Q_OBJECT
  public:
    explicit SolutionMenu(QWidget* window);

    // «Уравнение…», Ctrl+E: the dialog for a whole equation.
    QAction* Equation() const { return equation_; }
    QAction* CopyText() const { return copyText_; }
    QAction* CopyPicture() const { return copyPicture_; }
    QAction* Larger() const { return larger_; }
    QAction* Smaller() const { return smaller_; }
    QAction* NormalSize() const { return normalSize_; }
    // Checked while the section under the working is shown; on at start, and never saved.
    QAction* Details() const { return details_; }
    QAction* Print() const { return print_; }
    QAction* About() const { return about_; }
    // Enables copying and printing once a press has shown a solution.
    void SetSolved(bool solved);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* Add(const char* name, const QString& text, const QList<QKeySequence>& keys);

    QWidget* window_;
    QAction* equation_ = nullptr;
    QAction* copyText_ = nullptr;
    QAction* copyPicture_ = nullptr;
    QAction* larger_ = nullptr;
    QAction* smaller_ = nullptr;
    QAction* normalSize_ = nullptr;
    QAction* details_ = nullptr;
    QAction* print_ = nullptr;
    QAction* about_ = nullptr;
};

}  // namespace torvilek
