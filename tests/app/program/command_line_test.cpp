// The program's command line as read before any window exists: what each argument makes it
// print, where, and with which status.
#include "app/program/command_line.h"

#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "app/program/program_info.h"

using torvilek::CommandLine;

// Each row hands CommandLine::Handle a list of arguments and states the status and the texts that
// must come back. The output goes to string streams, so a row needs no process of its own and can
// check both streams apart. An argument list that Handle passes on has no status, and then both
// streams must stay empty.
class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void eachArgumentIsAnsweredOrPassedOn_data();
    void eachArgumentIsAnsweredOrPassedOn();
};

// The columns out and err hold how a text begins, not the whole of it, so the rest of the help can
// change without touching the rows. An empty column is stricter: that stream must get nothing.
// Rows with status 0 write only to out, rows with status 2 only to err.
void CommandLineTest::eachArgumentIsAnsweredOrPassedOn_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");  // -1: the window opens
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString version = QString("Торвилек %1\n").arg(torvilek::ProgramInfo::kVersion);
    // Only the first line of the usage text, which both the help and some of the complaints are
    // checked against.
    const QString usage = "Использование: torvilek [ПАРАМЕТР]";
    QTest::newRow("none") << QStringList{} << -1 << ""
                          << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("an unknown option")
        << QStringList{"--bogus"} << 2 << ""
        << "torvilek: неизвестный параметр «--bogus»\n" + usage + "\nСправка: torvilek --help\n";
    // One answer, beside Qt's options only: nothing is printed to standard output before the
    // whole line is read.
    QTest::newRow("an argument after --version")
        << QStringList{"--version", "extra"} << 2 << ""
        << "torvilek: лишний аргумент «extra»\n" + usage + "\n";
    QTest::newRow("an argument after --help") << QStringList{"--help", "extra"} << 2 << ""
                                              << "torvilek: лишний аргумент «extra»\n" + usage;
    // The order does not matter: the help asked for later does not rescue a line with a stray
    // argument before it.
    QTest::newRow("an argument before -h") << QStringList{"extra", "-h"} << 2 << ""
                                           << "torvilek: лишний аргумент «extra»";
    QTest::newRow("an unknown option after --version")
        << QStringList{"--version", "--bogus"} << 2 << ""
        << "torvilek: неизвестный параметр «--bogus»";
    // The second option is known on its own, yet after a first answer it is reported as a surplus
    // argument, not as an unknown option.
    QTest::newRow("a second answer") << QStringList{"--version", "--help"} << 2 << ""
                                     << "torvilek: лишний аргумент «--help»";
    QTest::newRow("--version twice") << QStringList{"--version", "--version"} << 2 << ""
                                     << "torvilek: лишний аргумент «--version»";
    // Here "fusion" is taken as the value of -style, so --version is still the only answer asked
    // for and the status is 0.
    QTest::newRow("--version beside Qt's options")
        << QStringList{"-style", "fusion", "--version", "-reverse"} << 0 << version << "";
    QTest::newRow("--help after Qt's option with =")
        << QStringList{"-platform=offscreen", "--help"} << 0 << usage << "";
    QTest::newRow("an unknown option after a known one") << QStringList{"-reverse", "-x"} << 2 << ""
                                                         << "torvilek: неизвестный параметр «-x»";
    QTest::newRow("-version is not --version") << QStringList{"-version"} << 2 << ""
                                               << "torvilek: неизвестный параметр «-version»";
    QTest::newRow("a file name") << QStringList{"equation.txt"} << 2 << ""
                                 << "torvilek: лишний аргумент «equation.txt»";
    // A dash with nothing after it counts as a plain argument, so the complaint is the one for a
    // file name and not the one for an option.
    QTest::newRow("a lone dash") << QStringList{"-"} << 2 << ""
                                 << "torvilek: лишний аргумент «-»";
    QTest::newRow("Qt's platform") << QStringList{"-platform", "offscreen"} << -1 << ""
                                   << "";
    QTest::newRow("Qt's style with two dashes and =") << QStringList{"--style=fusion"} << -1 << ""
                                                      << "";
    QTest::newRow("Qt's flag") << QStringList{"-reverse"} << -1 << ""
                               << "";
    QTest::newRow("Qt's debugger option") << QStringList{"-qmljsdebugger=port:1234"} << -1 << ""
                                          << "";
    // Qt's option takes its one value, and what follows is the program's again.
    QTest::newRow("an argument after Qt's option with =")
        << QStringList{"-style=fusion", "extra"} << 2 << ""
        << "torvilek: лишний аргумент «extra»";
    QTest::newRow("an argument after Qt's option and its value")
        << QStringList{"-style", "fusion", "extra"} << 2 << ""
        << "torvilek: лишний аргумент «extra»";
    // A flag takes no value, so with one attached the whole text, "=yes" included, is named as
    // unknown.
    QTest::newRow("a value given to a flag") << QStringList{"-reverse=yes"} << 2 << ""
                                             << "torvilek: неизвестный параметр «-reverse=yes»";
    // The value of Qt's option is not read as an argument of the program's own.
    QTest::newRow("a value that looks like a file")
        << QStringList{"-stylesheet", "look.qss"} << -1 << ""
        << "";
}

void CommandLineTest::eachArgumentIsAnsweredOrPassedOn() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Handle takes C strings, so the UTF-8 copies in texts must outlive the call. The pointers are
    // taken in a second loop, once texts is complete, because growing or moving the strings could
    // leave earlier pointers dangling.
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& argument : arguments) {
        texts.push_back(argument.toStdString());
    }
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (const std::string& text : texts) {
        pointers.push_back(text.c_str());
    }
    std::ostringstream printed;
    std::ostringstream complained;
    // The list holds the row's arguments alone, without a program name in front; the row "none"
    // passes an empty list.
    const auto result = CommandLine::Handle(pointers, "Торвилек", printed, complained);
    // No result becomes -1, the mark the rows use for a window that opens.
    QCOMPARE(result.value_or(-1), status);
    QVERIFY2(QString::fromStdString(printed.str()).startsWith(out), printed.str().c_str());
    QVERIFY2(QString::fromStdString(complained.str()).startsWith(err), complained.str().c_str());
    // Every text starts with an empty one, so the prefix checks above would let unexpected output
    // through. Comparing emptiness closes that gap: for "--version extra" out is empty, and a
    // version printed before the complaint fails here.
    QCOMPARE(printed.str().empty(), out.isEmpty());
    QCOMPARE(complained.str().empty(), err.isEmpty());
}

// Runs the tests without creating an application object, as the command line is handled before
// there is one.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
