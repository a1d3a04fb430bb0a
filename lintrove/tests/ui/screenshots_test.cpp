// Renders the editor's windows and drawings to PNG files, so they can be looked at and produced
// again: the main window with the sample circuit at three scales with and without internal
// schematics, a refused placement's flash, a wire being drawn, every dialog and the hint window,
// the internal schematic pictures of every chip at every scale and the chip previews. The folder
// is LINTROVE_SCREENSHOT_DIR (default: a temporary folder removed afterwards); the sample circuit
// is written there as demo.wir. The board's checks: the findings ringed on the sample circuit with
// their window, and "Test Board" with the LED lit and dark.

#include "common/ui/char_win.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"
#include "lintrove/model/catalogue.h"
#include "lintrove/model/schematics.h"
#include "lintrove/model/wir_file.h"
#include "lintrove/tests/sample_circuit.h"
#include "lintrove/ui/dialogs.h"
#include "lintrove/ui/main_win.h"
#include "lintrove/ui/pictures.h"
#include "lintrove/ui/value_edit.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace lintrove;

// Writes PNG pictures of the editor into one folder so they can be looked at and produced again.
// initTestCase chooses that folder, moves settings and message boxes out of the user's way, and
// writes the sample circuit there as demo.wir. Each window test then builds its own TMainWin,
// opens that file through openSample, drives scales, tools and dialogs, and passes each grab to
// save. The hint sheet and the schematic and preview sheets are painted straight onto images, with
// no window shown. Every file name is fixed, so a later run overwrites the earlier pictures.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowAtThreeScales();
    void editingMoments();
    void dialogs();
    void hintWindow();
    void schematicPictures();
    void boardChecks();

private:
    // A failed QVERIFY here returns only from save; the calling test still runs on, but it is
    // marked failed.
    void save(const QImage& image, const QString& name);
    // Every window test calls this before doing anything else, because it is what loads demo.wir
    // into the window.
    void openSample(TMainWin& win);
    // Created before dir_ is chosen, because its path is both dir_'s default and the settings
    // folder. It is removed with its contents when the test object is destroyed, even when the
    // pictures went to LINTROVE_SCREENSHOT_DIR.
    std::unique_ptr<QTemporaryDir> temp_;
    // The folder that every picture and demo.wir go to. It is set once, in initTestCase.
    QString dir_;
};

void ScreenshotsTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    // When the variable is not set, the temporary folder is used. mkpath creates a given folder
    // and its parents if they are missing.
    dir_ = qEnvironmentVariable("LINTROVE_SCREENSHOT_DIR", temp_->path());
    QDir().mkpath(dir_);
    // Settings go to the temporary folder whatever dir_ is.
    qputenv("CORVESSA_INI_DIR", temp_->path().toUtf8());
    // Each message box is replaced: its text is logged as a warning and No comes back as the
    // answer, so a modal box never stops a run.
    corvessa::setMessageHook([](corvessa::MessageKind, const QString& text) {
        qWarning("message: %s", qPrintable(text));
        return int(QMessageBox::No);
    });
    const std::string path = QDir(dir_).filePath("demo.wir").toStdString();
    // The writer returns an empty string on success. Every window test opens this file.
    QVERIFY(writeWirFile(path, testing::sampleCircuit()).empty());
}

void ScreenshotsTest::cleanupTestCase() {
    // Puts the real message boxes back.
    corvessa::setMessageHook({});
}

void ScreenshotsTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(dir_).filePath(name)));
}

// Unchecks the hint command so the hint window is not shown over the area. It waits until the
// window is exposed so that grab gets painted content. The sample circuit holds exactly two chips.
void ScreenshotsTest::openSample(TMainWin& win) {
    win.command(Command::ShowHint)->setChecked(false);
    win.resize(800, 600);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    win.openDocument(QDir(dir_).filePath("demo.wir"));
    QCOMPARE(win.document().diagram().chips.size(), 2u);
}

void ScreenshotsTest::mainWindowAtThreeScales() {
    TMainWin win;
    openSample(win);
    // For each of scales 5, 7 and 9 this saves two window pictures, plain and with internal
    // schematics, plus one copyPicture taken with internal off.
    for (int scale : {5, 7, 9}) {
        win.setScale(scale);
        for (bool internal : {false, true}) {
            win.setInternal(internal);
            const QString name =
                QString("main_%1%2.png").arg(scaleName(scale)).arg(internal ? "_internal" : "");
            save(win.grab().toImage(), name);
        }
        win.setInternal(false);
        save(win.copyPicture(), QString("copy_%1.png").arg(scaleName(scale)));
    }
    // At scale 11 the scroll bars are moved so the picture shows a part away from the top left
    // corner. For the scale 3 picture the bars go back to 0.
    win.setScale(11);
    win.setInternal(true);
    win.horizontalBar()->setValue(30);
    win.verticalBar()->setValue(8);
    save(win.grab().toImage(), "main_Huge_internal_scrolled.png");
    win.setScale(3);
    win.horizontalBar()->setValue(0);
    win.verticalBar()->setValue(0);
    save(win.grab().toImage(), "main_Tiny_internal.png");
    // Clears the modified mark before the window is destroyed, whatever the steps above set.
    win.document().setModified(false);
}

// Each point is a grid column and row times 7, the default scale, with the scroll bars at 0. Each
// editor result is applied through handle.
void ScreenshotsTest::editingMoments() {
    TMainWin win;
    openSample(win);
    // A refused placement: a terminal on the 7400 flashes it with the text in the status bar.
    win.chooseTool(Tool::Terminal);
    win.handle(win.editor().press({{15 * 7, 18 * 7}, corvessa::MouseButton::Left, true}));
    QCOMPARE(win.infoText(), QString("Overlaps a Chip"));
    save(win.grab().toImage(), "refused_flash.png");
    // Waits 150 ms after the refused placement before the next step.
    QTest::qWait(150);
    // A wire being drawn from the 555's output toward a new corner; the wire selected.
    win.chooseTool(Tool::Wire);
    // Two presses start a wire and set a corner. The move with no button held shows the next
    // segment, and cancel then drops the unfinished wire.
    win.handle(win.editor().press({{42 * 7, 23 * 7 + 2}, corvessa::MouseButton::Left, true}));
    win.handle(win.editor().press({{52 * 7, 29 * 7}, corvessa::MouseButton::Left, true}));
    win.handle(win.editor().move({{60 * 7, 33 * 7}, corvessa::MouseButton::None, false}));
    save(win.grab().toImage(), "wire_in_progress.png");
    win.handle(win.editor().cancel());
    win.chooseTool(Tool::Select);
    // Two presses are made with the select tool. The saved picture is named for the LED, whose
    // grid point is 27, 31.
    win.handle(win.editor().press({{46 * 7, 18 * 7}, corvessa::MouseButton::Left, true}));
    win.handle(win.editor().press({{27 * 7, 31 * 7}, corvessa::MouseButton::Left, true}));
    save(win.grab().toImage(), "selected_led.png");
    win.chooseTool(Tool::Move);
    // Presses on the ground rail's row 35 and moves four rows down with the button held. The
    // picture catches the drag, and cancel then ends it.
    win.handle(win.editor().press({{30 * 7, 35 * 7}, corvessa::MouseButton::Left, true}));
    win.handle(win.editor().move({{30 * 7, 39 * 7}, corvessa::MouseButton::None, true}));
    save(win.grab().toImage(), "dragging_ground_rail.png");
    win.handle(win.editor().cancel());
    win.document().setModified(false);
}

// Each dialog is shown with show, not exec, so the test keeps control and can grab it.
void ScreenshotsTest::dialogs() {
    TMainWin win;
    TSelChipDLG* chip = win.selChipDlg();
    chip->setRow(0);
    chip->show();
    save(chip->grab().toImage(), "dialog_chip_7400.png");
    // catalogueIndex finds rows by name, so these pictures follow the chips wherever they sit in
    // the catalogue.
    chip->setRow(catalogueIndex("74151"));
    save(chip->grab().toImage(), "dialog_chip_74151.png");
    chip->setRow(catalogueIndex("555"));
    save(chip->grab().toImage(), "dialog_chip_555.png");
    chip->setRow(26);
    save(chip->grab().toImage(), "dialog_chip_user.png");
    chip->hide();

    TSelCompDLG* comp = win.selCompDlg();
    comp->prepare();
    comp->list()->setCurrentRow(3);
    // Row 3 is the fourth component kind. The value is RED in font 1, with the second direction
    // button checked.
    comp->value()->setValue("RED", 1);
    comp->direction(2)->setChecked(true);
    comp->show();
    save(comp->grab().toImage(), "dialog_component.png");
    comp->value()->takePicked('m', true);
    save(comp->grab().toImage(), "dialog_component_symbol.png");
    comp->hide();

    TStrgInDlg* text = win.strgInDlg();
    // Text, font 1 and a limit of 100 characters, in the order TStrgInDlg::prepare reads
    // TextValues.
    text->prepare({"Clock input", 1, 100});
    text->show();
    save(text->grab().toImage(), "dialog_text.png");
    text->hide();

    corvessa::TCharWin picker(corvessa::TCharWin::Form::SingleCharacter);
    picker.setNeedsCharacter(true);
    picker.show();
    save(picker.grab().toImage(), "dialog_character_picker.png");
}

void ScreenshotsTest::hintWindow() {
    TMainWin win;
    corvessa::THelpWin* hint = win.helpWin();
    hint->show();
    // The topic number is padded to two digits, so topic 7 is saved as hint_07.png.
    for (int topic : {0, 1, 2, 7, 14, 17, 18, 19}) {
        hint->showTopic(topic);
        save(hint->grab().toImage(), QString("hint_%1.png").arg(topic, 2, 10, QChar('0')));
    }
    // Every topic's picture on one sheet.
    const corvessa::HintTopicTable table = lintroveHintTopics();
    // A grid of 10 by 2 cells, each 50 by 60 pixels. Each picture is drawn 3 pixels in from its
    // cell's corner, filling row by row: the eleventh picture (i = 10) lands at (3, 63).
    QImage sheet(10 * 50, 2 * 60, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int i = 0;
    for (const auto& [n, t] : table.topics) {
        // Topic 1 gets no cell. QVERIFY2 names any picture that fails to load.
        if (n == 1) continue;
        const QPixmap pm = resourcePicture(QString::fromStdString(t.picture));
        QVERIFY2(!pm.isNull(), t.picture.c_str());
        p.drawPixmap((i % 10) * 50 + 3, (i / 10) * 60 + 3, pm);
        ++i;
    }
    p.end();
    save(sheet, "hint_pictures.png");
    hint->hide();
}

void ScreenshotsTest::schematicPictures() {
    // Every chip's picture at the four scales, one sheet per scale.
    for (const char* prefix : {"ds", "as", "bs", "cs"}) {
        const auto& cat = chipCatalogue();
        const int cols = 4;
        // All four sheets use one cell size, 217 by 118 pixels. The row count rounds up so a
        // partial last row still fits: 10 chips give (10 + 3) / 4 = 3 rows.
        const int cellW = 17 * 11 + 30;
        const int cellH = 8 * 11 + 30;
        const int rows = (static_cast<int>(cat.size()) + cols - 1) / cols;
        corvessa::ImageCanvas sheet(cols * cellW, rows * cellH);
        for (std::size_t i = 0; i < cat.size(); ++i) {
            const std::string name = internalPictureName(cat[i].name, std::string(prefix) == "ds"   ? 5
                                                                      : std::string(prefix) == "as" ? 7
                                                                      : std::string(prefix) == "bs" ? 9
                                                                                                    : 11);
            // Each picture starts 10 pixels in and 15 down inside its cell, which leaves room for
            // its name 12 pixels above. The blue outline shows the size that schematicPictureSize
            // reports.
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
        save(sheet.finish(), QString("schematics_%1.png").arg(prefix));
    }
    // 7 by 4 cells of 240 by 180 pixels, 28 in all, each holding a 230 by 170 preview. After the
    // catalogue loop, i is the next free cell, which takes the user chip's preview.
    QImage previews(7 * 240, 4 * 180, QImage::Format_RGB32);
    previews.fill(Qt::white);
    QPainter p(&previews);
    int i = 0;
    for (const auto& c : chipCatalogue()) {
        p.drawPixmap((i % 7) * 240, (i / 7) * 180, previewPicture(c.preview, 230, 170));
        ++i;
    }
    p.drawPixmap((i % 7) * 240, (i / 7) * 180, previewPicture(kUserPreview, 230, 170));
    p.end();
    save(previews, "previews.png");
}

void ScreenshotsTest::boardChecks() {
    TMainWin win;
    openSample(win);
    // Opens the check window with its findings. Selecting row 0 makes the main window show the
    // first finding, and reject closes the check window.
    win.mnCheckWiringClick();
    QVERIFY(win.checkWindow()->isVisible());
    save(win.grab().toImage(), "check_wiring.png");
    save(win.checkWindow()->grab().toImage(), "check_wiring_findings.png");
    win.findingsList()->setCurrentRow(0);
    save(win.grab().toImage(), "check_wiring_first_finding.png");
    win.checkWindow()->reject();

    win.setTestBoard(true);
    // LED 1 is lit as soon as testing begins. A click on terminal IN turns it dark.
    QVERIFY(win.tester()->overlay().ledLit[1]);
    save(win.grab().toImage(), "test_board_led_lit.png");
    win.testClick({4 * 7, 27 * 7});  // the terminal IN
    QVERIFY(!win.tester()->overlay().ledLit[1]);
    save(win.grab().toImage(), "test_board_led_dark.png");
    win.setScale(9);
    // Clicks the same terminal in scale 9 pixels. This picture is saved without checking the LED.
    win.testClick({4 * 9, 27 * 9});
    save(win.grab().toImage(), "test_board_led_lit_Large.png");
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
