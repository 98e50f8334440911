// A label's caption set as the window model gives it, and measured without shaping more of a
// long caption than any screen shows.
//   TextWidth(metrics, "x² + 1", 1920)      -> the caption's ink width
//   TextWidth(metrics, 10 000 digits, 1920) -> the width of its first 2048, past 1920
//   DrawLabel(label, control, scale, 1920)  -> the caption at the control's place; an auto-sized
//                                              label is as wide as its text and one line high
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

#include "app/window/twip_scale.h"
#include "window/window_model.h"

namespace torvilek {

// The caption's width, or a width past `enough` when the caption reaches that far: what lies
// beyond the screen is never shown, so a long caption is measured only until it gets there.
int TextWidth(const QFontMetrics& metrics, const QString& text, int enough);

// The control's caption on the label, at the control's place, `enough` the screen's width.
void DrawLabel(QLabel& label, const Control& control, const TwipScale& scale, int enough);

}  // namespace torvilek
