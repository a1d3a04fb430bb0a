// A drawing written as PNG, SVG and PDF: the format by the extension, the picture's size and content.

#include "common/ui/picture_files.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvessa;

class PictureFilesTest : public QObject {
    Q_OBJECT
private slots:
    void formatsByExtension() {
        QCOMPARE(pictureFormatFor("a/b.PNG"), std::optional<PictureFormat>(PictureFormat::Png));
        QCOMPARE(pictureFormatFor("b.svg"), std::optional<PictureFormat>(PictureFormat::Svg));
        QCOMPARE(pictureFormatFor("c.Pdf"), std::optional<PictureFormat>(PictureFormat::Pdf));
        QCOMPARE(pictureFormatFor("d.bmp"), std::optional<PictureFormat>());
        QCOMPARE(pictureFormatFor("noext"), std::optional<PictureFormat>());
    }

    void writesEachFormat() {
        QTemporaryDir dir;
        auto draw = [](Canvas& c) {
            c.setPen({colors::Red, 2});
            c.line({10, 10}, {90, 10});
            c.setFont({"Times New Roman", 12, true, false, false, colors::Navy});
            c.text({10, 20}, "Z = A");
        };
        const QString png = dir.filePath("p.png");
        QCOMPARE(writePicture(png, PictureFormat::Png, 100, 40, draw), QString());
        const QImage image(png);
        QCOMPARE(image.size(), QSize(100, 40));
        QCOMPARE(image.pixelColor(50, 10), QColor(Qt::red));
        QCOMPARE(image.pixelColor(50, 35), QColor(Qt::white));

        const QString svg = dir.filePath("p.svg");
        QCOMPARE(writePicture(svg, PictureFormat::Svg, 100, 40, draw, "title"), QString());
        QFile s(svg);
        QVERIFY(s.open(QIODevice::ReadOnly));
        const QByteArray text = s.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("Z = A"));

        const QString pdf = dir.filePath("p.pdf");
        QCOMPARE(writePicture(pdf, PictureFormat::Pdf, 100, 40, draw), QString());
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.readAll().startsWith("%PDF"));

        QVERIFY(
            !writePicture(dir.filePath("no/such/folder/p.png"), PictureFormat::Png, 10, 10, draw).isEmpty());
    }
};

QTEST_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
