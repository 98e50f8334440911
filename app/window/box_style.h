// The application's widget style with the text area of a line edit set by the program: the
// box less small margins of its own, so every style leaves a narrow box room for a few
// characters (some styles pad a box so deep, in its contents or text margins, that only one or
// two would show).
//   BoxStyle("fusion", QMargins(2, 1, 2, 1)): a 33 × 19 box draws its text in 29 × 17
#pragma once

#include <QMargins>
#include <QProxyStyle>

namespace torvilek {

class BoxStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // `base` names the style to follow, as QStyleFactory knows it.
    BoxStyle(const QString& base, const QMargins& margins);

    // For a zoomed window; the boxes take the new margins when next drawn.
    void SetMargins(const QMargins& margins) { margins_ = margins; }

    using QProxyStyle::polish;
    // Takes back the text margins a style may set on a line edit while polishing it.
    void polish(QWidget* widget) override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;

  private:
    QMargins margins_;
};

}  // namespace torvilek
