// A one-line box for a coefficient. While it does not have the keyboard focus it shows the
// beginning of its text, so a sign the pupil typed stays in sight however long the text is;
// taking the focus back from another window puts the cursor where it was.
//   «-12345678901234567890», focus moved to the button -> the box shows «-1234567…»
// A paste (keys, the edit menu, the middle button, a drop) goes in cleaned by PasteText; one
// that would make the text longer than the box holds is refused whole with the desktop's beep
// and the tooltip kTooLong, the box keeping its text. A text wider than the box has itself as
// the tooltip, so it can be read whole. Its tooltips and its edit menu are in the box's font,
// which is the window's at its zoom.
//   «7», «\u200B12\n» pasted at the end   -> «712»
//   32767 characters, one more pasted     -> unchanged, tooltip «Слишком длинный текст»
// Undo and redo (Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y, and the edit menu's items) take back the box's
// own edits first, then the steps shared by the three boxes, such as their filling from a pasted
// equation, which any box takes back whole.
//   «7», «8», «9», «x² − 5x + 6 = 0» pasted into a, Ctrl+Z in c -> «7», «8», «9»
//   then Ctrl+Y in any box                                      -> «1», «-5», «6»
// Enter (the main key or the keypad's) moves the focus on along the tab order: from a to b, from
// b to c, from c to the button; it never solves.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QList>

#include "solver/reading/equation_reading.h"

class QAction;

namespace torvilek {

class CoefficientBox : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr const char* kTooLong = "Слишком длинный текст";
    // In front of the reader's reason.
    static constexpr const char* kNotAnEquation = "Уравнение не прочитано: ";

    // Steps taken on the three boxes at once; each box reaches them once its own are used up.
    class SharedSteps {
      public:
        virtual ~SharedSteps() = default;
        virtual bool CanUndo() const = 0;
        virtual bool CanRedo() const = 0;
        virtual void Undo() = 0;
        virtual void Redo() = 0;
    };

    explicit CoefficientBox(const QString& text, QWidget* parent = nullptr);

    // The steps outlive the box or are shared with none.
    void ShareSteps(SharedSteps* steps) { shared_ = steps; }
    // The box's own edit taken back (or done again), or else the shared step; nothing when
    // neither is there.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // An action of the window's offered after the box's own edit actions in its menu.
    void AddMenuAction(QAction* action) { menuActions_.append(action); }
    // An action whose keys reach the window even where a line edit has a use for them (Ctrl+E
    // moves to the line's end on X11).
    void PassKeysOf(QAction* action) { passed_.append(action); }
    // Pastes the clipboard (or the selection of the middle button) over the selection.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // The beep, and why the box's text or a paste is no equation as its tooltip.
    void Refuse(const EquationReading& reading);

  signals:
    // A paste or a drop that reads as a whole equation, in place of the text.
    void EquationPasted(const EquationReading& reading);

  protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowBeginning();
    // False, with the beep and the tooltip, when `added` characters would not fit beside the
    // `kept` ones.
    bool Fits(qsizetype kept, qsizetype added);
    // True when `pasted` is an equation, handed on or refused.
    bool TookEquation(const QString& pasted);
    void SayRefused(const QString& tip);
    void ShowWholeTextAsTip();
    bool Overflows() const;

    int cursor_ = 0;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
    QList<QAction*> menuActions_;
    QList<QAction*> passed_;
    SharedSteps* shared_ = nullptr;
};

}  // namespace torvilek
