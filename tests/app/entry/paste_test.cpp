// What a box does with text from outside and with text it cannot show: a paste loses its line
// ends, tabs and invisible characters whichever way it comes in, the box's edit menu is Qt's own in
// Russian with «Копировать решение» and «Уравнение…» beside it, and a text wider than the box is
// its tooltip.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "app/program/qt_russian.h"
#include "tests/app/box_input.h"
#include "tests/app/window_under_test.h"

// Drives the boxes of an open window through the clipboard, the keyboard, the edit menu and a
// drop, then compares what the box, its menu or its tooltip holds. A test with a _data partner
// runs once per row the partner adds and fetches the row's columns by name. The tests share one
// application and one clipboard, so those that use the clipboard fill it first, while the window
// is opened and closed around each row.
class PasteTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    // Runs once, before the first window opens; if it fails, Qt Test runs none of the tests. The
    // Russian menu texts compared below rely on it.
    void initTestCase() { QVERIFY(torvilek::QtRussian::Install(*QCoreApplication::instance())); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    void pasteLosesLineEndsAndInvisibleCharacters_data();
    void pasteLosesLineEndsAndInvisibleCharacters();
    void everyWayInIsCleaned_data();
    void everyWayInIsCleaned();
    void editMenuIsRussianAndCopiesTheSolution();
    void textWiderThanTheBoxIsItsTooltip_data();
    void textWiderThanTheBoxIsItsTooltip();
};

void PasteTest::pasteLosesLineEndsAndInvisibleCharacters_data() {
    QTest::addColumn<QString>("character");
    const QList<std::pair<const char*, QString>> characters = {
        {"line feed", "\n"},
        {"carriage return and line feed", "\r\n"},
        {"carriage return", "\r"},
        {"line separator", QString(QChar(0x2028))},
        {"paragraph separator", QString(QChar(0x2029))},
        {"tab", "\t"},
        {"zero-width space", QString(QChar(0x200B))},
        {"zero-width non-joiner", QString(QChar(0x200C))},
        {"zero-width joiner", QString(QChar(0x200D))},
        {"word joiner", QString(QChar(0x2060))},
        {"byte-order mark", QString(QChar(0xFEFF))},
        {"soft hyphen", QString(QChar(0x00AD))},
        {"left-to-right mark", QString(QChar(0x200E))},
        {"variation selector", QString(QChar(0xFE0F))},
        {"tag beyond the basic plane", QString::fromUcs4(U"\U000E0041", 1)},
    };
    for (const auto& [name, character] : characters) {
        QTest::newRow(name) << character;
    }
}

// Before, inside and after the number, as a web page or a chat hands it over.
void PasteTest::pasteLosesLineEndsAndInvisibleCharacters() {
    QFETCH(QString, character);
    auto* box = Find<QLineEdit>("Text2");
    box->setFocus();
    box->selectAll();
    // With "\r\n" the clipboard holds "\r\n-\r\n5\r\n", and just "-5" may arrive. The selection
    // made above lets the paste replace the old text.
    QApplication::clipboard()->setText(character + "-" + character + "5" + character);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("-5"));
    // The model must hold the cleaned text too, not just the box on screen.
    QCOMPARE(model_->ReadText("Text2"), std::string("-5"));
    // Other characters are the pupil's: a blank and a letter stay.
    QApplication::clipboard()->setText(character + " x");
    // Nothing is selected now and the cursor stands after the 5, so this paste is appended: "-5"
    // becomes "-5 x".
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("-5 x"));
}

void PasteTest::everyWayInIsCleaned_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+V") << "keys";
    QTest::newRow("Shift+Insert") << "insert";
    QTest::newRow("the edit menu") << "menu";
    QTest::newRow("a drop") << "drop";
}

void PasteTest::everyWayInIsCleaned() {
    QFETCH(QString, way);
    auto* box = Find<QLineEdit>("Text3");
    box->setFocus();
    box->selectAll();
    const QString pasted = "1\u200B2\r\n";
    QApplication::clipboard()->setText(pasted);
    if (way == "keys") {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "insert") {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == "menu") {
        QVERIFY(PasteThroughMenu(box));
    } else {
        // A drop goes in where it lands instead of replacing the selection, so the old text has to
        // go first for "12" to be the whole result.
        box->clear();
        QVERIFY(DropText(box, pasted));
    }
    QCOMPARE(box->text(), QString("12"));
}

void PasteTest::editMenuIsRussianAndCopiesTheSolution() {
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QMenu* menu = OpenBoxMenu(Find("Text1"));
    QVERIFY(menu != nullptr);
    // This is the object name Qt gives a line edit's standard menu, so a menu built from scratch
    // would fail here.
    QCOMPARE(menu->objectName(), QString("qt_edit_menu"));
    QStringList items;
    QAction* copySolution = nullptr;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items.append(Plain(action));
            copySolution = Plain(action) == "Копировать решение" ? action : copySolution;
        }
    }
    // The order and number of entries must match exactly. A match also proves that copySolution
    // was found, so it is not null when triggered below.
    QCOMPARE(items, (QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                 "Копировать", "Вставить", "Удалить", "Выделить всё",
                                 "Копировать решение", "Уравнение…"}));
    // A known text goes in first, so that a copy that does nothing cannot pass on an earlier
    // clipboard.
    QApplication::clipboard()->setText("left from before");
    menu->close();
    copySolution->trigger();
    QVERIFY2(QApplication::clipboard()->text().startsWith("a = 1, b = 7, c = 12\nРешение:\n"),
             qPrintable(QApplication::clipboard()->text()));
}

void PasteTest::textWiderThanTheBoxIsItsTooltip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tip");
    QTest::newRow("short") << "-0,25" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("wider than the box") << "0,000000000000000000001" << true;
    // The tooltip shows the text as typed, not as markup.
    QTest::newRow("looks like markup") << "<b>1</b> &amp; 2 000 000" << true;
    // 201 digits without a blank to break at.
    QTest::newRow("longer than a tooltip line") << "1" + QString("0").repeated(200) << true;
}

void PasteTest::textWiderThanTheBoxIsItsTooltip() {
    QFETCH(QString, text);
    QFETCH(bool, tip);
    auto* box = Find<QLineEdit>("Text1");
    box->setText(text);
    QCOMPARE(!box->toolTip().isEmpty(), tip);
    if (tip) {
        QTextDocument shown;
        // Read as HTML, an unescaped "<b>1</b> &amp; 2 000 000" would come back as "1 & 2 000 000"
        // and fail the comparison.
        shown.setHtml(box->toolTip());
        // Line breaks are taken out first, so a long text may be wrapped in the tooltip but may
        // not lose a character.
        QCOMPARE(shown.toPlainText().remove('\n').remove(QChar::LineSeparator), text);
    }
    // Typed back to something short, it has no tooltip again.
    box->setText("7");
    QCOMPARE(box->toolTip(), QString());
}

// Supplies main() with a QApplication. The .moc include after it is needed because a Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(PasteTest)
#include "paste_test.moc"
