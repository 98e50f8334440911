#include "app/program/qt_russian.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <mutex>

namespace torvilek {

namespace {

// Qt's translations take 0.2 MiB and a read of their file: worth it only once a text is asked
// for. Qt may ask from more than one thread, so the load happens once under a flag.
class TranslatorOnFirstUse : public QTranslator {
  public:
    TranslatorOnFirstUse(QString file, QObject* parent)
        : QTranslator(parent), file_(std::move(file)) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // Qt asks this once a translator is installed, to lay the window out; Russian reads left
        // to right, and the answer alone would load the whole file at start.
        if (qstrcmp(context, "QGuiApplication") == 0 &&
            qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0) {
            return QStringLiteral("LTR");
        }
        std::call_once(loaded_, [this] { static_cast<void>(translations_.load(file_)); });
        return translations_.translate(context, source, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

  private:
    QString file_;
    mutable std::once_flag loaded_;
    mutable QTranslator translations_;
};

}  // namespace

bool QtRussian::Install(QCoreApplication& application) {
    // Debian ships the language's file alone (qtbase_ru.qm), for every country.
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_") + QLocale::languageToCode(QLocale::Russian) +
                         QStringLiteral(".qm");
    if (!QFileInfo(file).isReadable()) {
        return false;
    }
    // The application owns it; one Qt would not install is no use to keep.
    auto* translator = new TranslatorOnFirstUse(file, &application);
    if (!QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): its parent deletes it
}

}  // namespace torvilek
