// A fresh model and its window for each test function, shown centred and active as at start,
// and its controls found by name. Every window suite derives from it: it draws on the test
// screen, and Qt's warnings about widgets and objects (an impossible size, a failed connection)
// fail the test function that opened the window.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <memory>

#include "app/window/main_window.h"
#include "app/window/typeface.h"
#include "tests/app/test_screen.h"
#include "window/window_model.h"
#include "window/working_rows.h"

// The labels a press reveals, in the model's order.
inline const QStringList kResultLabels = [] {
    constexpr auto kResults = torvilek::WorkingRows::Results();
    const torvilek::WindowModel model;
    QStringList labels;
    for (const torvilek::Control& control : model.Controls()) {
        const bool result =
            std::find(kResults.begin(), kResults.end(), control.name) != kResults.end();
        if (result && control.kind == torvilek::ControlKind::Label) {
            labels.append(QString::fromStdString(control.name));
        }
    }
    return labels;
}();

class WindowUnderTest {
  public:
    // Qt Test calls it before the application starts.
    static void initMain() { UseTestScreen(); }

  protected:
    // The section under the working grows the window after a press; most suites are about the
    // window's own controls and switch it off through the menu, as a pupil can.
    enum class Details { Off, On };

    // False when the window never became active.
    bool OpenWindow(Details details = Details::Off) {
        QTest::failOnWarning(QRegularExpression("^Q(Widget|Object)::"));
        model_ = std::make_unique<torvilek::WindowModel>();
        window_ = std::make_unique<torvilek::MainWindow>(*model_, torvilek::DecimalSeparator::Point,
                                                         torvilek::Typeface::Installed());
        window_->findChild<QAction*>("Details")->setChecked(details == Details::On);
        window_->ShowCentred();
        return QTest::qWaitForWindowActive(window_.get());
    }
    void CloseWindow() {
        window_.reset();
        model_.reset();
    }
    // The three boxes filled and «Решить» clicked.
    void Solve(const QString& a, const QString& b, const QString& c) {
        Find<QLineEdit>("Text1")->setText(a);
        Find<QLineEdit>("Text2")->setText(b);
        Find<QLineEdit>("Text3")->setText(c);
        QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    }
    // A control of the open window by its name; stops the test if there is none.
    template <typename T = QWidget>
    T* Find(const QString& name) const {
        auto* widget = window_->findChild<T*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", qPrintable(name));
        }
        return widget;
    }

    // A widget's place in the window, also for one inside the section.
    QRect InWindow(const QWidget& widget) const {
        return QRect(widget.mapTo(window_.get(), QPoint(0, 0)), widget.size());
    }

    std::unique_ptr<torvilek::WindowModel> model_;
    std::unique_ptr<torvilek::MainWindow> window_;
};
