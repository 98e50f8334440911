// «О программе»: the program's name and version, one line on what it does, its licence and
// the author's credit, with the program's icon and a button to close it; in its parent window's
// font, and so at its zoom, also while open.
//   AboutDialog("Торвилек", "Автор программы: Брамстен").text() ->
//     "Торвилек 1.1.0\nРешает квадратное уравнение …\nЛицензия: CC0-1.0\nАвтор программы: Брамстен"
#pragma once

#include <QMessageBox>

namespace torvilek {

class AboutDialog : public QMessageBox {
    Q_OBJECT

  public:
    AboutDialog(const QString& name, const QString& credit, QWidget* parent = nullptr);
};

}  // namespace torvilek
