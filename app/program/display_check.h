// The start of the window system, watched: where Qt cannot reach a display (none set in the
// environment, or one that does not answer) it would abort with its own English message and
// status 134. Watched, the program says so in Russian on standard error and ends with status
// kNoDisplay instead. Qt's other messages while it starts are held back and passed on, in order,
// once it has started; a platform asked for by name (-platform offscreen, QT_QPA_PLATFORM) is
// Qt's to choose as before.
//   DisplayCheck check;  QApplication application(argc, argv);  check.Passed();
//   no DISPLAY, no WAYLAND_DISPLAY -> «torvilek: не удалось подключиться к графическому
//                                      дисплею …», status 1
#pragma once

#include <QString>
#include <QtMessageHandler>
#include <vector>

namespace torvilek {

class DisplayCheck {
  public:
    static constexpr int kNoDisplay = 1;

    // Watches from here until Passed(): one at a time, in the thread that builds the application.
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application is built: Qt's messages held back go on to the handler before.
    void Passed();

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    static void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler before_ = nullptr;
    std::vector<Held> held_;
    bool watching_ = true;
};

}  // namespace torvilek
