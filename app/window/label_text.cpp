/*
 * Measures captions by ink width and puts them on labels at the scaled place of their control.
 */
#include "app/window/label_text.h"

#include <QRect>

#include "app/ink/text_ink.h"
#include "app/window/model_text.h"

namespace torvilek {

namespace {

// Enough characters to reach past any screen; shaping a whole box-long caption takes seconds.
constexpr qsizetype kMeasuredPrefix = 2048;

}  // namespace

int TextWidth(const QFontMetrics& metrics, const QString& text, int enough) {
    // The prefix settles the width only when it passes `enough`; a long text whose prefix is
    // narrower is still measured whole.
    if (text.size() > kMeasuredPrefix) {
        const int prefix = InkWidth(metrics, text.left(kMeasuredPrefix));
        if (prefix > enough) {
            return prefix;
        }
    }
    return InkWidth(metrics, text);
}

void DrawLabel(QLabel& label, const Control& control, const TwipScale& scale, int enough) {
    const QString caption = Q(control.caption);
    label.setText(caption);
    label.setAccessibleName(caption);
    const QPoint at(scale.X(control.left), scale.Y(control.top));
    // The size comes from the label's own font, so that must be set before this call; other labels
    // are only moved and keep their size.
    if (control.autoSize) {
        const QFontMetrics metrics(label.font());
        const int wide = TextWidth(metrics, caption, enough);
        label.setGeometry(QRect(at, QSize(wide, metrics.height())));
    } else {
        label.move(at);
    }
}

}  // namespace torvilek
