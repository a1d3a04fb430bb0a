// Printing to PDF and copying pictures to the clipboard, for real.

#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvessa;

namespace {
QImage sample() {
    ImageCanvas c(200, 100);
    c.canvas().setPen({{10, 200, 30}, 3, PenStyle::Solid});  // not a palette colour
    c.canvas().moveLine(10, 10, 190, 90);
    c.canvas().setFont({"Times New Roman", 14, true, false, false, colors::Navy});
    c.canvas().text({20, 60}, "A + B");
    return c.finish();
}
}  // namespace

class PictureHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void copyPutsASixteenColourImageOnTheClipboard() {
        StoreBMPClip(sample());
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QVERIFY(mime->hasFormat("image/png"));
        QVERIFY(mime->hasFormat("image/bmp"));
        const QImage pasted = QImage::fromData(mime->data("image/png"), "PNG");
        QCOMPARE(pasted.size(), QSize(200, 100));
        QSet<QRgb> seen;
        for (int y = 0; y < pasted.height(); ++y)
            for (int x = 0; x < pasted.width(); ++x) seen.insert(pasted.pixel(x, y) | 0xff000000u);
        QVERIFY2(seen.size() <= 16, qPrintable(QString::number(seen.size())));
        QVERIFY(seen.contains(qRgb(0, 128, 0)) || seen.contains(qRgb(0, 255, 0)));  // the green line survived
    }

    void printingWritesTheTitleAndPictureToAPdf() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("out.pdf"));
        printPicture(printer, sample(), "machine.FSM");
        QFile pdf(dir.filePath("out.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Image"));
        if (!qEnvironmentVariableIsEmpty("CORVESSA_LOOK"))
            QFile::copy(dir.filePath("out.pdf"), qEnvironmentVariable("CORVESSA_LOOK"));
    }
};

QTEST_MAIN(PictureHelpersTest)
#include "picture_helpers_test.moc"
