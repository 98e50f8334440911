#include "display_check.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "program_info.h"

namespace torvilek {

namespace {

// A message handler is a plain function: it finds the check through this, while one watches.
DisplayCheck* watching = nullptr;

}  // namespace

DisplayCheck::DisplayCheck() {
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
    qInstallMessageHandler(before_);
    watching = nullptr;
    for (const Held& held : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.message);
    }
    held_.clear();
}

void DisplayCheck::Watch(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type != QtFatalMsg) {
        watching->held_.push_back({type, QByteArray(context.category), message});
        return;
    }
    // The only fatal message while the application is built is that no platform would start:
    // with no display to open, that is every platform but those asked for by name.
    std::fprintf(stderr,
                 "%s: не удалось подключиться к графическому дисплею.\n"
                 "Программе нужен графический сеанс X11 или Wayland "
                 "(переменная окружения DISPLAY или WAYLAND_DISPLAY).\n",
                 ProgramInfo::kExecutable);
    std::fflush(stderr);
    // Qt is half built: nothing of it may run again, and no destructor may meet it.
    std::_Exit(kNoDisplay);
}

}  // namespace torvilek
