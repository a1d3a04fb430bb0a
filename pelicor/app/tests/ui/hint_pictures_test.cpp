// The Evaluator's hint pictures and topics: every picture a topic names is drawn at the size of its
// place, and every topic, shown in a real hint window set up as the main window sets it up, keeps
// its text above the buttons and off its picture. Renders a contact sheet of the pictures, each
// topic, the selection page and the about box to PNG files in PELICOR_SCREENSHOT_DIR (default: a
// temporary folder that is removed afterwards).

#include "common/ui/help_win.h"
#include "pelicor/app/model/hint_topics.h"
#include "pelicor/app/ui/about_box.h"
#include "pelicor/app/ui/pictures.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace pelicor;

namespace {

QSize placeSize(const corvessa::HintTopic& topic) {
    const corvessa::Rect r = topic.picturePlace.value_or(corvessa::kHintPictureSquare);
    return {r.width(), r.height()};
}

// The window as the main window sets it up.
void setUp(corvessa::THelpWin& w) {
    w.setPictureLoader(pelicorPicture);
    w.setTopicTable(pelicorHintTopics());
}

bool dark(QRgb p) {
    return qGray(p) < 140;
}

// Pixels inside the frame that are not the paper.
int drawnPixels(const QImage& image) {
    const QRgb paper = image.pixel(1, 1);
    int n = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) n += image.pixel(x, y) != paper;
    return n;
}

}  // namespace

class HintPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureOfATopicIsDrawnAtItsPlaceSize();
    void contactSheet();
    void topicTextsFitTheWindow_data();
    void topicTextsFitTheWindow();
    void allTopicsSheet();
    void selectionPage();
    void aboutBox();

private:
    void save(const QImage& image, const QString& name);
    QImage topicImage(int topic);

    std::unique_ptr<QTemporaryDir> temp_;
    QString dir_;
};

void HintPicturesTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    dir_ = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR", temp_->path());
    QVERIFY(QDir().mkpath(dir_));
}

void HintPicturesTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(dir_).filePath(name)));
}

void HintPicturesTest::everyPictureOfATopicIsDrawnAtItsPlaceSize() {
    QSet<QString> named;
    for (const auto& [number, topic] : pelicorHintTopics().topics) {
        if (topic.picture.empty()) continue;
        const QString name = QString::fromStdString(topic.picture);
        named.insert(name);
        const QPixmap pm = pelicorPicture(name);
        QVERIFY2(!pm.isNull(), qPrintable(name));
        QCOMPARE(pm.size(), placeSize(topic));
        // Something is drawn on the paper.
        QVERIFY2(drawnPixels(pm.toImage()) > 100, qPrintable(name));
    }
    // Every picture drawn here is one a topic shows, or the about box's.
    for (const QString& name : pelicorPictureNames())
        QVERIFY2(named.contains(name) || name == kAboutPicture, qPrintable(name));
    QCOMPARE(pelicorPicture(kAboutPicture).size(), QSize(86, 86));
    QVERIFY(pelicorPicture("NOSUCHPICTURE").isNull());
}

void HintPicturesTest::contactSheet() {
    QStringList names = pelicorPictureNames();
    names << "HELPBMP"
          << "CPYPRT";
    // The small pictures six to a row, three times their size with the real size beside; then the
    // wide ones (and the about box's) one to a row at twice their size.
    QList<QPair<QString, QPixmap>> smalls, larges;
    for (const QString& n : names) {
        const QPixmap pm = pelicorPicture(n);
        (pm.width() > corvessa::kHintPictureSquare.width() ? larges : smalls).append({n, pm});
    }
    const int columns = 6, cell = 3 * 43 + 43 + 20, label = 18;
    const int smallRows = int((smalls.size() + columns - 1) / columns);
    int height = smallRows * (3 * 43 + label + 8);
    for (const auto& l : larges) height += 2 * l.second.height() + label + 8;
    QImage sheet(std::max(columns * cell, 2 * kHintWidePicturePlace.right + 8), height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int k = 0; k < smalls.size(); ++k) {
        const QPoint at((k % columns) * cell + 4, (k / columns) * (3 * 43 + label + 8) + 4);
        const QPixmap& pm = smalls[k].second;
        p.drawPixmap(QRect(at, pm.size() * 3), pm);
        p.drawPixmap(at + QPoint(pm.width() * 3 + 6, 0), pm);
        p.drawText(QRect(at.x(), at.y() + pm.height() * 3 + 2, cell, label), Qt::AlignLeft, smalls[k].first);
    }
    int y = smallRows * (3 * 43 + label + 8) + 4;
    for (const auto& [name, pm] : larges) {
        p.drawPixmap(QRect(QPoint(4, y), pm.size() * 2), pm);
        p.drawText(QRect(4, y + pm.height() * 2 + 2, 400, label), Qt::AlignLeft, name);
        y += 2 * pm.height() + label + 8;
    }
    p.end();
    save(sheet, "hint_pictures_contact_sheet.png");
    // The same at their real size, as the window shows them.
    QImage real(8 * 50 + 4, 6 * 50 + 4 * 74, QImage::Format_RGB32);
    real.fill(Qt::white);
    QPainter q(&real);
    for (int k = 0; k < smalls.size(); ++k)
        q.drawPixmap((k % 8) * 50 + 4, (k / 8) * 50 + 4, smalls[k].second);
    int ry = 6 * 50 + 4;
    for (const auto& [name, pm] : larges) {
        q.drawPixmap(4, ry, pm);
        ry += pm.height() + 4;
    }
    q.end();
    save(real, "hint_pictures_real_size.png");
}

QImage HintPicturesTest::topicImage(int topic) {
    corvessa::THelpWin w;
    setUp(w);
    w.showTopic(topic);
    w.show();
    QCoreApplication::processEvents();
    return w.grab().toImage();
}

void HintPicturesTest::topicTextsFitTheWindow_data() {
    QTest::addColumn<int>("topic");
    for (const auto& [number, topic] : pelicorHintTopics().topics)
        QTest::addRow("topic %d", number) << number;
}

// The text label clips what it cannot hold, so it is stretched downwards to see where the text
// really ends: no ink below its own height (the buttons' row starts under it), none under the
// picture.
void HintPicturesTest::topicTextsFitTheWindow() {
    QFETCH(int, topic);
    corvessa::THelpWin w;
    setUp(w);
    w.showTopic(topic);
    w.show();
    QCoreApplication::processEvents();
    save(w.grab().toImage(), QString("hint_topic_%1.png").arg(topic, 2, 10, QChar('0')));

    auto* text = w.findChild<QLabel*>("HelpText");
    auto* picture = w.findChild<QLabel*>("HelpPicture");
    auto* previous = w.findChild<QPushButton*>("PreviousBut");
    QVERIFY(text && picture && previous);
    QVERIFY(text->geometry().bottom() < previous->geometry().top());
    const int height = text->height();
    const QRect underPicture =
        picture->pixmap().isNull() ? QRect() : picture->geometry().translated(-text->pos());
    text->resize(text->width(), 400);
    const QImage ink = text->grab().toImage();
    int lowest = -1;
    int underPictureInk = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            if (!dark(ink.pixel(x, y))) continue;
            lowest = y;
            if (underPicture.contains(x, y)) ++underPictureInk;
        }
    QVERIFY2(lowest >= 0, "no text drawn");
    QVERIFY2(lowest < height, qPrintable(QString("text runs to %1 of %2").arg(lowest).arg(height)));
    QCOMPARE(underPictureInk, 0);
}

// All topics, twelve to a sheet, for looking at them side by side.
void HintPicturesTest::allTopicsSheet() {
    const int columns = 3, perSheet = 12, topics = 53;
    const QSize one(corvessa::kHintWidth + 8, corvessa::kHintHeight + 22);
    for (int first = 0; first < topics; first += perSheet) {
        QImage sheet(one.width() * columns, one.height() * (perSheet / columns), QImage::Format_RGB32);
        sheet.fill(Qt::darkGray);
        QPainter p(&sheet);
        p.setPen(Qt::white);
        for (int t = first; t < std::min(topics, first + perSheet); ++t) {
            const QPoint at(((t - first) % columns) * one.width(), ((t - first) / columns) * one.height());
            p.drawText(at + QPoint(4, 14), QString("topic %1").arg(t));
            p.drawImage(at + QPoint(4, 18), topicImage(t));
        }
        p.end();
        save(sheet,
             QString("hint_topics_%1_to_%2.png").arg(first).arg(std::min(topics, first + perSheet) - 1));
    }
}

void HintPicturesTest::selectionPage() {
    corvessa::THelpWin w;
    setUp(w);
    w.showTopic(19);
    w.show();
    w.clickNext();
    QCOMPARE(w.topic(), 99);
    QCoreApplication::processEvents();
    save(w.grab().toImage(), "hint_topic_99.png");
    auto* table = w.findChild<QPushButton*>("SectionBut29");
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->text(), QString("Select Table Input Help"));
    table->click();
    QCOMPARE(w.topic(), 29);
}

void HintPicturesTest::aboutBox() {
    TAboutBox box;
    box.show();
    QCoreApplication::processEvents();
    QCOMPARE(box.windowTitle(), QString("About"));
    bool close = false;
    for (QPushButton* b : box.findChildren<QPushButton*>()) close = close || b->text() == "Close";
    QVERIFY(close);
    bool picture = false;
    for (QLabel* l : box.findChildren<QLabel*>()) picture = picture || !l->pixmap().isNull();
    QVERIFY(picture);
    save(box.grab().toImage(), "about_box.png");
}

QTEST_MAIN(HintPicturesTest)
#include "hint_pictures_test.moc"
