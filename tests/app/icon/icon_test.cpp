// The icon the build draws: six images in the icon file as the desktop expects them, and PNGs
// from the same generator that image readers accept.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/app/test_screen.h"

class IconTest : public QObject {
    Q_OBJECT

  public:
    static void initMain() { UseTestScreen(); }

  private slots:
    void iconFileHoldsSixPaletteImages();
    void generatorWritesPngs();
};

void IconTest::iconFileHoldsSixPaletteImages() {
    QFile file(TORVILEK_ICON_FILE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes.at(at)); };
    QVERIFY(bytes.size() > 6 + 6 * 16);
    QCOMPARE(byte(2) | byte(3) << 8, 1);  // an icon
    QCOMPARE(byte(4) | byte(5) << 8, 6);
    using Entry = QPair<int, int>;  // size in pixels, bits per pixel
    const QList<Entry> expected = {{16, 4}, {20, 4}, {32, 4}, {48, 4}, {32, 8}, {48, 8}};
    for (int i = 0; i < 6; ++i) {
        const qsizetype entry = 6 + 16 * i;
        QCOMPARE(Entry(byte(entry), byte(entry + 6)), expected[i]);
    }

    QImageReader reader(TORVILEK_ICON_FILE);
    QCOMPARE(reader.imageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(expected[i].first, expected[i].first));
        // Rounded corners are see-through, the middle of the paper is not.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 4)), 255);
    }
}

void IconTest::generatorWritesPngs() {
    QTemporaryDir dir;
    for (const int size : {16, 32, 48}) {
        const QString path = dir.filePath(QString("icon%1.png").arg(size));
        QCOMPARE(QProcess::execute(TORVILEK_MAKE_ICON, {"png", QString::number(size), path}), 0);
        const QImage image(path);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        // The rounded corner fades out; the middle of the paper is opaque.
        QVERIFY(qAlpha(image.pixel(0, 0)) < 128);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 4)), 255);
    }
    QVERIFY(QProcess::execute(TORVILEK_MAKE_ICON, {"png", "0", dir.filePath("none.png")}) != 0);
}

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
