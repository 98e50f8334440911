// The window under every installed widget style and in light, dark and high-contrast colour
// schemes: the working, the section under it and its graph read well against what they are
// drawn on, dimmed or not, the boxes, button and credit line follow the scheme, and each box
// shows a short number whole and a long one's beginning.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "app/graph/parabola_graph.h"
#include "app/ink/ink.h"
#include "tests/app/pixels.h"
#include "tests/app/window_under_test.h"

using torvilek::Ink;

namespace {

const QStringList kBoxes = {"Text1", "Text2", "Text3"};

// The section under the working after a press with 1, 7, 12: the heading and four lines.
const QStringList kSectionLabels = {"DetailHeading", "DetailLine1", "DetailLine2", "DetailLine3",
                                    "DetailLine4"};

// Debian's own styles, which the package list installs: none of them may be missing.
const QStringList kShippedStyles = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark",
                                    "Adwaita-HighContrast"};

// The dark scheme a desktop's settings tool hands to Qt programs.
QPalette Dark() {
    QPalette palette;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

// White on black, as the high-contrast settings of a desktop give it.
QPalette HighContrast() {
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::darkGray, Qt::gray, Qt::white, Qt::white,
                     Qt::black, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

QString Where(const QString& name, const pixels::Reading& reading) {
    return QString("%1: ink %2 on %3, %4:1")
        .arg(name, reading.ink.name(), reading.background.name())
        .arg(reading.contrast, 0, 'f', 2);
}

}  // namespace

class StylesTest : public QObject, public WindowUnderTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void everyTextReadsWell_data();
    void everyTextReadsWell();
    void methodChooserReadsWell_data() { StyleRows(true); }
    void methodChooserReadsWell();
    void inkFollowsASchemeChange();
    void dimmedSolutionStillReads_data();
    void dimmedSolutionStillReads();
    void graphReadsWell_data();
    void graphReadsWell();
    void boxShowsAShortNumberWhole_data();
    void boxShowsAShortNumberWhole();
    void boxShowsTheBeginningWhenLeft_data();
    void boxShowsTheBeginningWhenLeft();

  private:
    void StyleRows(bool schemes);
    void OpenInScheme();
    void LeaveBoxes() { Find("Command1")->setFocus(Qt::TabFocusReason); }
    // What a result label, a section row or a bar is drawn in on the grabbed window.
    pixels::Reading ReadingOf(const QImage& image, const QString& name) const;
};

pixels::Reading StylesTest::ReadingOf(const QImage& image, const QString& name) const {
    // A bar is one pixel high: the rows beside it show what it is drawn on.
    QRect box = InWindow(*Find(name));
    if (kSectionLabels.contains(name)) {
        // A row of the section is its text and a gap under it, over the graph for the last.
        box.setHeight(Find(name)->fontMetrics().height());
    }
    box.adjust(0, -2, 0, 2);
    return pixels::Read(image, box);
}

void StylesTest::initTestCase() {
    const QStringList installed = QStyleFactory::keys();
    for (const QString& style : kShippedStyles) {
        QVERIFY2(installed.contains(style, Qt::CaseInsensitive),
                 qPrintable(style + " is not installed: " + installed.join(", ")));
    }
}

void StylesTest::cleanup() {
    CloseWindow();
}

// Every installed style in its own colours; with `schemes`, the Qt styles in the dark and
// high-contrast schemes too.
void StylesTest::StyleRows(bool schemes) {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    for (const QString& style : QStyleFactory::keys()) {
        std::unique_ptr<QStyle> made(QStyleFactory::create(style));
        QTest::newRow(qPrintable(style)) << style << made->standardPalette();
        if (schemes && (style == "Fusion" || style == "Windows")) {
            QTest::newRow(qPrintable(style + ", dark")) << style << Dark();
            QTest::newRow(qPrintable(style + ", high contrast")) << style << HighContrast();
        }
    }
}

void StylesTest::OpenInScheme() {
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    QApplication::setStyle(style);
    QApplication::setPalette(palette);
    QVERIFY(OpenWindow(Details::On));
}

void StylesTest::everyTextReadsWell_data() {
    StyleRows(true);
}

void StylesTest::everyTextReadsWell() {
    OpenInScheme();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    const QImage image = window_->grab().toImage();
    const bool light = Ink::Luminance(window_->palette().color(QPalette::Window)) > 0.5;
    int strongest = 0;
    for (const QString& name : kResultLabels + kSectionLabels + QStringList{"Line1", "Line2"}) {
        const pixels::Reading reading = ReadingOf(image, name);
        QVERIFY2(reading.contrast >= Ink::kLeastContrast, qPrintable(Where(name, reading)));
        QVERIFY2(reading.ink.blue() > reading.ink.red() && reading.ink.blue() > reading.ink.green(),
                 qPrintable(Where(name, reading) + " is not blue"));
        strongest = std::max(strongest, reading.ink.blue() - reading.ink.red());
    }
    // On a light window the working stays pure blue: its boldest strokes are the full ink.
    if (light) {
        QVERIFY2(strongest >= 250,
                 qPrintable(QString("the bluest ink is %1 short").arg(255 - strongest)));
    }
    // What has no colour of its own is the scheme's: the credit line, the boxes, the button.
    for (const QString& name : QStringList{"Label24", "Command1"} + kBoxes) {
        const pixels::Reading reading = pixels::Read(image, Find(name)->geometry());
        QVERIFY2(reading.contrast >= Ink::kLeastContrast, qPrintable(Where(name, reading)));
    }
    const pixels::Reading credit = pixels::Read(image, Find("Label24")->geometry());
    QVERIFY2(Ink::Contrast(credit.ink, window_->palette().color(QPalette::WindowText)) < 1.5,
             qPrintable(Where("Label24", credit)));
}

void StylesTest::inkFollowsASchemeChange() {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QApplication::style()->standardPalette());
    QVERIFY(OpenWindow());
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QApplication::setPalette(Dark());
    const QImage image = window_->grab().toImage();
    const pixels::Reading answer = pixels::Read(image, Find("Label22")->geometry());
    QVERIFY2(answer.contrast >= Ink::kLeastContrast, qPrintable(Where("Label22", answer)));
    const pixels::Reading bar =
        pixels::Read(image, Find("Line1")->geometry().adjusted(0, -2, 0, 2));
    QVERIFY2(bar.contrast >= Ink::kLeastContrast, qPrintable(Where("Line1", bar)));
}

void StylesTest::dimmedSolutionStillReads_data() {
    StyleRows(true);
}

// A box edited after the press dims the working to the scheme's dimmed text colour.
void StylesTest::dimmedSolutionStillReads() {
    OpenInScheme();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    Find<QLineEdit>("Text1")->setText("2");
    const QImage image = window_->grab().toImage();
    for (const QString& name : kResultLabels + kSectionLabels + QStringList{"Line1", "Line2"}) {
        const pixels::Reading reading = ReadingOf(image, name);
        QVERIFY2(reading.contrast >= Ink::kLeastDimmedContrast, qPrintable(Where(name, reading)));
        // A grey, no longer the working's blue.
        QVERIFY2(qAbs(reading.ink.blue() - reading.ink.red()) <= 8,
                 qPrintable(Where(name, reading)));
    }
}

void StylesTest::graphReadsWell_data() {
    StyleRows(true);
}

// Its texts and axes at 4.5:1, its curve in the working's ink, its grid at 3:1 at least; and
// once the working dims, all of it a grey that still reads at 3:1.
void StylesTest::graphReadsWell() {
    OpenInScheme();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    auto* graph = Find<torvilek::ParabolaGraph>("ParabolaGraph");
    const auto scene = graph->SceneIn(graph->size());
    QVERIFY(scene.has_value());
    const QColor background = window_->palette().color(QPalette::Window);
    const auto bluish = [](const QColor& colour) {
        return colour.blue() - std::max(colour.red(), colour.green()) > 40;
    };
    for (const bool dimmed : {false, true}) {
        if (dimmed) {
            Find<QLineEdit>("Text1")->setText("2");
        }
        const QImage image = graph->grab().toImage();
        const pixels::Reading reading = pixels::Read(image, image.rect());
        const QString where = Where(dimmed ? "the dimmed graph" : "the graph", reading);
        QCOMPARE(reading.background, background);
        double text = 1;
        double curve = 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel(image.pixel(x, y));
                double& strongest = bluish(pixel) ? curve : text;
                strongest = std::max(strongest, Ink::Contrast(pixel, background));
            }
        }
        if (dimmed) {
            QVERIFY2(curve == 1, qPrintable(where + " still has blue"));
            QVERIFY2(text >= Ink::kLeastDimmedContrast, qPrintable(where));
            continue;
        }
        QVERIFY2(text >= Ink::kLeastContrast, qPrintable(where));
        QVERIFY2(curve >= Ink::kLeastContrast,
                 qPrintable(where + QString(", curve %1").arg(curve)));
        // The grid: the commonest ink of a column of a tick away from the y axis.
        const auto tick = std::find_if(scene->xTicks.begin(), scene->xTicks.end(),
                                       [](const torvilek::Tick& each) { return each.value != 0; });
        QVERIFY(tick != scene->xTicks.end());
        const int column = static_cast<int>(std::floor(scene->view.PixelX(tick->value)));
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(column, y);
            if (QColor(pixel) != background) {
                ++counts[pixel];
            }
        }
        QVERIFY(!counts.empty());
        const auto grid = std::max_element(
            counts.begin(), counts.end(),
            [](const auto& one, const auto& other) { return one.second < other.second; });
        const double contrast = Ink::Contrast(QColor(grid->first), background);
        QVERIFY2(
            contrast >= 3,
            qPrintable(QString("grid %1 at %2:1").arg(QColor(grid->first).name()).arg(contrast)));
    }
}

void StylesTest::boxShowsAShortNumberWhole_data() {
    StyleRows(false);
}

void StylesTest::boxShowsAShortNumberWhole() {
    OpenInScheme();
    LeaveBoxes();
    for (const QString& name : kBoxes) {
        const QString cut = pixels::CutText(Find<QLineEdit>(name), "-0,25");
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
}

void StylesTest::boxShowsTheBeginningWhenLeft_data() {
    StyleRows(false);
}

void StylesTest::boxShowsTheBeginningWhenLeft() {
    OpenInScheme();
    const QString text = "-" + QString("0").repeated(40);
    for (const QString& name : kBoxes) {
        auto* box = Find<QLineEdit>(name);
        LeaveBoxes();
        box->clear();
        const QImage empty = box->grab().toImage();
        // Typed to its end, as a pupil does, then left for the next box.
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        const QImage shown = box->grab().toImage();
        const int first = pixels::ChangedColumns(empty, shown).first;
        QVERIFY(first >= 0);
        // The first character drawn is the minus: a short dash, where a zero is a tall ring.
        int top = shown.height();
        int bottom = -1;
        for (int y = 0; y < shown.height(); ++y) {
            if (pixels::IsInk(shown.pixel(first, y), empty.pixel(first, y))) {
                top = std::min(top, y);
                bottom = y;
            }
        }
        const double dash = QFontMetrics(box->font()).height() * box->devicePixelRatioF() / 4;
        QVERIFY2(
            bottom - top + 1 <= dash,
            qPrintable(QString("%1 begins with ink %2 rows high").arg(name).arg(bottom - top + 1)));
    }
}

// The section's chooser is drawn by the style in the scheme's colours, its text as clear as the
// solution's.
void StylesTest::methodChooserReadsWell() {
    OpenInScheme();
    Find<QLineEdit>("Text2")->setText("-7");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    const QWidget* chooser = Find("MethodChooser");
    QVERIFY(chooser->isVisible());
    const qreal ratio = window_->devicePixelRatioF();
    const QRect box = InWindow(*chooser);
    const pixels::Reading reading =
        pixels::Read(window_->grab().toImage(), QRect(box.topLeft() * ratio, box.size() * ratio));
    QVERIFY2(reading.contrast >= Ink::kLeastContrast, qPrintable(Where("MethodChooser", reading)));
}

QTEST_MAIN(StylesTest)
#include "styles_test.moc"
