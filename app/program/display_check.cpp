#include "app/program/display_check.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "app/program/program_info.h"

namespace torvilek {

namespace {

// A message handler is a plain function: it finds the check through this, while one watches.
// Qt may log from a thread of its own while the application is built, hence the lock.
DisplayCheck* watching = nullptr;
std::mutex watchingLock;

}  // namespace

DisplayCheck::DisplayCheck() {
    const std::lock_guard lock(watchingLock);
    assert(watching == nullptr);
    watching = this;
    before_ = qInstallMessageHandler(&DisplayCheck::Watch);
}

DisplayCheck::~DisplayCheck() {
    Passed();
}

void DisplayCheck::Passed() {
    if (!watching_) {
        return;
    }
    watching_ = false;
    {
        const std::lock_guard lock(watchingLock);
        qInstallMessageHandler(before_);
        watching = nullptr;
    }
    for (const Held& held : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.message);
    }
    held_.clear();
}

void DisplayCheck::Watch(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        // The only fatal message while the application is built is that no platform would
        // start: with no display to open, that is every platform but those asked for by name.
        std::fprintf(stderr,
                     "%s: не удалось подключиться к графическому дисплею.\n"
                     "Программе нужен графический сеанс X11 или Wayland "
                     "(переменная окружения DISPLAY или WAYLAND_DISPLAY).\n",
                     ProgramInfo::kExecutable);
        std::fflush(stderr);
        // Qt is half built: nothing of it may run again, and no destructor may meet it.
        std::_Exit(kNoDisplay);
    }
    {
        const std::lock_guard lock(watchingLock);
        if (watching != nullptr) {
            watching->held_.push_back({type, QByteArray(context.category), message});
            return;
        }
    }
    // Called just as the watch ended: the handler before takes it.
    qt_message_output(type, context, message);
}

}  // namespace torvilek
