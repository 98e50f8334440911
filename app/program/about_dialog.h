// «О программе»: the program's name and version, one line on what it does, its licence and
// the author's credit, with the program's icon and a button to close it; in its parent window's
// font, and so at its zoom, also while open, the icon growing with the font.
//   AboutDialog("Торвилек", "Автор программы: Брамстен").text() ->
//     "Торвилек 1.1.0\nРешает квадратное уравнение …\nЛицензия: CC0-1.0\nАвтор программы: Брамстен"
#pragma once

#include <QMessageBox>

namespace torvilek {

class AboutDialog : public QMessageBox {
    Q_OBJECT

  public:
    // The icon's side at the program's own font size, in pixels.
    static constexpr int kIconSize = 48;

    AboutDialog(const QString& name, const QString& credit, QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FitIcon();
};

}  // namespace torvilek
