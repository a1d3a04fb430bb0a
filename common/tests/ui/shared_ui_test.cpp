// The shared window services: message hook, settings that cannot be saved, file dialogs that never
// read a file to decorate their list, and the multi-document arrangements.

#include "common/ui/file_dialogs.h"
#include "common/ui/mdi_arrange.h"
#include "common/ui/messages.h"
#include "common/ui/settings.h"

#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace corvessa;

class SharedUiTest : public QObject {
    Q_OBJECT
private slots:
    void modelTextsKeepTheirCodePage() {
        QStringList shown;
        const MessageCollector collect(shown, QMessageBox::Yes);
        showError(nullptr, std::string("Caf\xe9\rline"));
        QVERIFY(askYesNo(nullptr, "Sure?"));
        QCOMPARE(shown, (QStringList{QString::fromUtf8("Café\rline"), "Sure?"}));
        QCOMPARE(toModelText(QString::fromUtf8("Café")), std::optional<std::string>("Caf\xe9"));
        QCOMPARE(toModelText(QString::fromUtf8("\u03b1")), std::optional<std::string>());
    }

    void aSettingsFileThatCannotBeWrittenIsReported() {
        QTemporaryDir dir;
        const QString blocker = dir.filePath("file");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The settings folder would have to be inside a plain file.
        qputenv("CORVESSA_INI_DIR", (blocker + "/sub").toUtf8());
        IniFile ini = loadSettings();
        ini.writeBool("Options", "ShowHelp", true);
        QStringList shown;
        const MessageCollector collect(shown);
        QVERIFY(!saveSettings(ini, nullptr));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith("The settings could not be saved to " + blocker + "/sub/Quillon.ini:\r"),
                 qPrintable(shown[0]));
        qunsetenv("CORVESSA_INI_DIR");
    }

    void fileDialogsTellTypesByNameOnly() {
        QTemporaryDir dir;
        QFile f(dir.filePath("looks.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");  // content that a sniffing type lookup would call a PDF document
        f.close();
        NameOnlyIconProvider provider;
        QCOMPARE(provider.type(QFileInfo(f.fileName())), QString("BIN File"));
        QCOMPARE(provider.type(QFileInfo(dir.path())), QString("Folder"));

        std::unique_ptr<QFileDialog> dlg(makeFileDialog(
            nullptr, FileDialogKind::Save, "Machines (*.FSM)|*.FSM", "FSM", dir.filePath("m.FSM")));
        QVERIFY(dynamic_cast<const NameOnlyIconProvider*>(dlg->iconProvider()));
        QCOMPARE(dlg->nameFilters(), QStringList{"Machines (*.FSM)"});
        QCOMPARE(dlg->acceptMode(), QFileDialog::AcceptSave);
    }

    void theHookAddsTheDefaultExtension() {
        setFileDialogHook(
            [](FileDialogKind, const QString&, const QString&) { return QString("/nowhere/m"); });
        QCOMPARE(chooseSaveFile(nullptr, "M (*.FSM)|*.FSM", "FSM"), QString("/nowhere/m.FSM"));
        setFileDialogHook([](FileDialogKind, const QString&, const QString&) { return QString(); });
        QCOMPARE(chooseOpenFile(nullptr, "M (*.FSM)|*.FSM", "FSM"), QString());
        setFileDialogHook({});
    }

    void cascadeKeepsTheWindowsLarge() {
        QMdiArea area;
        area.resize(900, 700);
        for (int i = 0; i < 5; ++i) area.addSubWindow(new QWidget)->resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        cascadeSubWindows(&area);
        const QSize client = area.viewport()->size();
        int x = -1;
        for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
            QVERIFY(sub->width() >= client.width() * 2 / 3);
            QVERIFY(sub->height() >= client.height() * 2 / 3);
            QVERIFY(sub->geometry().right() < client.width());
            QVERIFY(sub->x() > x);
            x = sub->x();
        }
        tileSubWindows(&area, true);
        QCOMPARE(area.subWindowList().first()->width(), client.width());
    }
};

QTEST_MAIN(SharedUiTest)
#include "shared_ui_test.moc"
