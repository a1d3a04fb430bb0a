// Renders the editor's windows and drawings to PNG files, so they can be looked at and produced
// again. The folder is LINTROVE_SCREENSHOT_DIR (default: a temporary folder removed afterwards).

#include "common/ui/qpainter_canvas.h"
#include "lintrove/model/catalogue.h"
#include "lintrove/model/schematics.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lintrove;

class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void schematicPictures();

private:
    void save(const QImage& image, const QString& name);
    std::unique_ptr<QTemporaryDir> temp_;
    QString dir_;
};

void ScreenshotsTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    dir_ = qEnvironmentVariable("LINTROVE_SCREENSHOT_DIR", temp_->path());
    QDir().mkpath(dir_);
}

void ScreenshotsTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(dir_).filePath(name)));
}

void ScreenshotsTest::schematicPictures() {
    // Every chip's picture at the four scales, one sheet per scale, with the preview beside.
    for (const char* prefix : {"ds", "as", "bs", "cs"}) {
        const auto& cat = chipCatalogue();
        const int cols = 4;
        const int cellW = 17 * 11 + 30;
        const int cellH = 8 * 11 + 30;
        const int rows = (static_cast<int>(cat.size()) + cols - 1) / cols;
        corvessa::ImageCanvas sheet(cols * cellW, rows * cellH);
        for (std::size_t i = 0; i < cat.size(); ++i) {
            const std::string name =
                prefix + (cat[i].name == "555" || cat[i].name == "311" ? cat[i].name : cat[i].name.substr(2));
            const corvessa::Point at{static_cast<int>(i % cols) * cellW + 10,
                                     static_cast<int>(i / cols) * cellH + 15};
            QVERIFY(drawSchematicPicture(sheet.canvas(), name, at));
            const corvessa::Point size = schematicPictureSize(name);
            sheet.canvas().setPen({corvessa::colors::Blue, 1, corvessa::PenStyle::Solid});
            sheet.canvas().setBrush({corvessa::colors::White, false});
            sheet.canvas().rectangle({at.x, at.y, at.x + size.x, at.y + size.y});
            sheet.canvas().setFont(corvessa::Font{"Arial", 7});
            sheet.canvas().text({at.x, at.y - 12}, name);
        }
        const QImage img = sheet.finish();
        save(img, QString("schematics_%1.png").arg(prefix));
        if (qEnvironmentVariableIsSet("LINTROVE_ZOOM"))
            save(img.copy(0, 0, img.width(), img.height() / 2).scaled(img.width() * 2, img.height()),
                 QString("zoom_%1.png").arg(prefix));
    }
    corvessa::ImageCanvas previews(6 * 220, 5 * 200);
    int i = 0;
    std::vector<std::string> names;
    for (const auto& c : chipCatalogue()) names.push_back(c.preview);
    names.push_back(kUserPreview);
    for (const std::string& n : names) {
        corvessa::ImageCanvas one(210, 190);
        drawPreviewPicture(one.canvas(), n, 210, 190);
        const QImage img = one.finish();
        save(img, QString("preview_%1.png").arg(QString::fromStdString(n)));
        ++i;
    }
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
