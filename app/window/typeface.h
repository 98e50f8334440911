// The window's two fonts on this machine: the body face where it is installed, otherwise
// Liberation Sans (same widths as the common sans faces, with Cyrillic), otherwise the
// system's own; the window's default font is the same face at 8 points.
//   Typeface({"DejaVu Sans", "Liberation Sans"}).Family()  -> "Liberation Sans"
#pragma once

#include <QFont>
#include <QStringList>

#include "window/control.h"

namespace torvilek {

class Typeface {
  public:
    // The families installed with Cyrillic glyphs.
    explicit Typeface(const QStringList& cyrillicFamilies);
    // Asks the font database of the running application.
    static Typeface Installed();

    const QString& Family() const { return family_; }
    QFont Standard() const;
    QFont For(const Font& font) const;

  private:
    QString family_;
};

}  // namespace torvilek
