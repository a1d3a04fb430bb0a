// The suite's document types and menu entries as a desktop reads them: the type package recognises
// each document by its extension in either case and by its fixed first line, takes nothing from
// the desktop's own types, and every menu entry names only types the package defines and hands a
// file only to a program that takes one. The package is read by this toolkit's type database and,
// where the machine has them, compiled by update-mime-database and read by GLib (gio), as file
// managers do.

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSource = QString(CORVESSA_SOURCE_DIR) + "/desktop";

// A sample document: its file name, its bytes and the type it must get.
struct Sample {
    QString name;
    QByteArray bytes;
    QString type;
};

QList<Sample> samples() {
    const QString fsm = "application/x-corvessa-state-machine";
    const QString fss = "application/x-corvessa-fsm-string";
    const QString wir = "application/x-corvessa-wiring-diagram";
    const QString trt = "application/x-corvessa-truth-table";
    return {
        // By extension, either case, whatever the text.
        {"adder.CIR", "BOOLEAN CIRCUIT\r\n", "application/x-corvessa-circuit"},
        {"adder.cir", "BOOLEAN CIRCUIT\r\n", "application/x-corvessa-circuit"},
        {"f.EQU", "BOOLEAN EQUATION\r\n", "application/x-corvessa-equation"},
        {"f.equ", "x\r\n", "application/x-corvessa-equation"},
        {"t.TRT", "BOOLEAN TRUTH TABLE\r\n", trt},
        {"t.trt", "x\r\n", trt},
        {"t.PLA", ".i 2\r\n.o 1\r\n11 1\r\n.e\r\n", "application/x-corvessa-pla"},
        {"t.pla", "# a comment\n.i 3\n.o 2\n", "application/x-corvessa-pla"},
        {"c.SIM", "SIMULATION FILE\r\nDATA\r\n", "application/x-corvessa-simulation"},
        {"c.sim", "x\r\n", "application/x-corvessa-simulation"},
        {"e.TQV", "Stellune Equation\r\n1\r\nAB\r\n", "application/x-corvessa-multi-output-equation"},
        {"e.tqv", "x\r\n", "application/x-corvessa-multi-output-equation"},
        {"w.WIR", "WIRING DIAGRAM FILE 2\r\n", wir},
        {"w.wir", "x\r\n", wir},
        {"m.FSM", "Finite State Machines: Moore Machine\r\n1\r\n", fsm},
        {"m.fsm", "x\r\n", fsm},
        {"s.FSS", "FSM String\r\n1\r\n", fss},
        {"s.fss", "x\r\n", fss},
        // By the first line, without a known extension (CR LF or LF line ends).
        {"circuit", "BOOLEAN CIRCUIT\r\n3\r\n", "application/x-corvessa-circuit"},
        {"equation-copy", "BOOLEAN EQUATION\n1\n", "application/x-corvessa-equation"},
        {"table", "BOOLEAN TRUTH TABLE\r\n2\r\n0110\r\n", trt},
        {"simulation", "SIMULATION FILE\r\nDATA\r\n", "application/x-corvessa-simulation"},
        {"terms", "Stellune Equation\r\n0\r\n", "application/x-corvessa-multi-output-equation"},
        {"wiring1", "WIRING DIAGRAM FILE\r\n", wir},
        {"wiring2", "  WIRING DIAGRAM FILE 2  \r\n", wir},
        {"moore", "Finite State Machines: Moore Machine\r\n1\r\n", fsm},
        {"mealy", "Finite State Machines: Mealy Machine\n1\n", fsm},
        {"string", "FSM String\r\n1\r\n0\r\na\r\n0\r\nb\r\n", fss},
        // Not ours: a first line that only begins like a header, and the desktop's own types.
        {"circuits", "BOOLEAN CIRCUITS\r\n", "text/plain"},
        {"strings", "FSM Strings\r\n", "text/plain"},
        {"run.log", "A\rB\r\r0 1\r\n", "text/x-log"},
        {"notes.txt", "Finite State Machines: Moore Machine\r\n", "text/plain"},
    };
}

void writeSamples(const QDir& dir) {
    for (const Sample& s : samples()) {
        QFile f(dir.filePath(s.name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(s.bytes);
    }
}

// Key=value lines of the [Desktop Entry] group of a menu entry.
QMap<QString, QString> desktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith('[')) inEntry = line == "[Desktop Entry]";
        const qsizetype eq = line.indexOf('=');
        if (inEntry && eq > 0) keys[line.left(eq)] = line.mid(eq + 1);
    }
    return keys;
}

// The package's types, each with the name of the icon it shows.
QMap<QString, QString> packageTypes() {
    QFile f(kSource + "/mime/corvessa.xml");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QMap<QString, QString> types;
    const QRegularExpression type("<mime-type type=\"([^\"]+)\">.*?<icon name=\"([^\"]+)\"/>",
                                  QRegularExpression::DotMatchesEverythingOption);
    for (auto it = type.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
        const auto m = it.next();
        types[m.captured(1)] = m.captured(2);
    }
    return types;
}

}  // namespace

class DesktopTypesTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_;

private slots:
    void initTestCase() {
        // This process's type database holds the desktop's types the toolkit brings and our package.
        QVERIFY(data_.isValid());
        QVERIFY(QDir().mkpath(data_.filePath("mime/packages")));
        QVERIFY(QFile::copy(kSource + "/mime/corvessa.xml", data_.filePath("mime/packages/corvessa.xml")));
        // Our package first, then the desktop's own types (the system's data folders).
        QByteArray system = qgetenv("XDG_DATA_DIRS");
        if (system.isEmpty()) system = "/usr/local/share:/usr/share";
        qputenv("XDG_DATA_DIRS", data_.path().toLocal8Bit() + ":" + system);
        qputenv("XDG_DATA_HOME", data_.filePath("home").toLocal8Bit());
    }

    void theToolkitsDatabaseRecognisesEveryDocument() {
        QTemporaryDir files;
        writeSamples(QDir(files.path()));
        const QMimeDatabase db;
        QVERIFY2(db.mimeTypeForName("application/x-corvessa-state-machine").isValid(), "the package is read");
        for (const Sample& s : samples())
            QVERIFY2(db.mimeTypeForFile(files.filePath(s.name)).name() == s.type,
                     qPrintable(s.name + ": " + db.mimeTypeForFile(files.filePath(s.name)).name()));
        // Each is a text file, so text editors are offered too.
        QVERIFY(db.mimeTypeForName("application/x-corvessa-fsm-string").inherits("text/plain"));
    }

    void theDesktopsOwnToolsRecogniseEveryDocument() {
        const QString update = QStandardPaths::findExecutable("update-mime-database");
        const QString gio = QStandardPaths::findExecutable("gio");
        if (update.isEmpty() || gio.isEmpty()) QSKIP("update-mime-database or gio is not installed");
        const QString system = "/usr/share/mime/packages/freedesktop.org.xml";
        if (!QFile::exists(system)) QSKIP("the desktop's own types are not installed");
        QTemporaryDir db;
        QVERIFY(QDir().mkpath(db.filePath("mime/packages")));
        QVERIFY(QFile::copy(system, db.filePath("mime/packages/freedesktop.org.xml")));
        QVERIFY(QFile::copy(kSource + "/mime/corvessa.xml", db.filePath("mime/packages/corvessa.xml")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_DIRS", db.path());
        env.insert("XDG_DATA_HOME", db.filePath("home"));
        env.insert("GIO_USE_VFS", "local");
        QProcess compile;
        compile.setProcessEnvironment(env);
        compile.start(update, {db.filePath("mime")});
        QVERIFY(compile.waitForFinished(60000));
        QCOMPARE(compile.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(compile.readAllStandardError()), QString());

        QTemporaryDir files;
        writeSamples(QDir(files.path()));
        for (const Sample& s : samples()) {
            QProcess info;
            info.setProcessEnvironment(env);
            info.start(gio, {"info", "-a", "standard::content-type", files.filePath(s.name)});
            QVERIFY(info.waitForFinished(10000));
            const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
            QVERIFY2(out.contains("standard::content-type: " + s.type + "\n"),
                     qPrintable(s.name + ": " + out));
        }
    }

    // A menu entry hands a file (%f) to exactly the programs whose command line takes one, names
    // only the package's types, and each type is handled by the
    // program whose icon it shows once that program takes documents.
    void everyMenuEntryMatchesItsProgram() {
        const QMap<QString, QString> types = packageTypes();
        QCOMPARE(types.size(), 9);
        QMap<QString, QStringList> handlers;  // type -> programs
        QStringList takingDocuments;
        const QStringList entries = QDir(kSource + "/applications").entryList({"*.desktop"});
        QCOMPARE(entries.size(), 7);
        for (const QString& name : entries) {
            const auto keys = desktopEntry(kSource + "/applications/" + name);
            const QString program = keys.value("TryExec");
            QCOMPARE(name, "corvessa-" + program + ".desktop");
            QCOMPARE(keys.value("Icon"), "corvessa-" + program);
            QVERIFY2(QFile::exists(kSource + "/icons/" + program + ".svg"), qPrintable(program));
            QVERIFY(keys.value("Categories").split(';').contains("Education"));

            // A program that takes a document accepts one before --version; the others refuse it.
            QProcess probe;
            probe.start(QString(CORVESSA_BINARY_DIR) + "/bin/" + program,
                        {kSource + "/mime/corvessa.xml", "--version"});
            QVERIFY2(probe.waitForFinished(10000), qPrintable(program + " is not built"));
            const bool takesDocument = probe.exitCode() == 0;
            QVERIFY2(takesDocument || probe.exitCode() == 2, qPrintable(program));
            if (takesDocument) takingDocuments << program;
            QCOMPARE(keys.value("Exec"), takesDocument ? program + " %f" : program);
            const QStringList mime = keys.value("MimeType").split(';', Qt::SkipEmptyParts);
            QVERIFY2(takesDocument || mime.isEmpty(), qPrintable(name));
            for (const QString& t : mime) {
                QVERIFY2(types.contains(t) || t == "text/x-log", qPrintable(name + ": " + t));
                handlers[t] << program;
            }
        }
        for (auto it = types.begin(); it != types.end(); ++it) {
            const QString owner = it.value().mid(QString("corvessa-").size());
            QVERIFY2(handlers.value(it.key()).contains(owner) == takingDocuments.contains(owner),
                     qPrintable(it.key() + " and " + owner));
        }
        // A PLA file is the minimiser front end's table, which the Evaluator imports too.
        QCOMPARE(handlers.value("application/x-corvessa-pla"), (QStringList{"pelicor", "stellune"}));

        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        if (validate.isEmpty()) QSKIP("desktop-file-validate is not installed");
        for (const QString& name : entries) {
            QProcess check;
            check.start(validate, {kSource + "/applications/" + name});
            QVERIFY(check.waitForFinished(10000));
            QVERIFY2(check.exitCode() == 0, qPrintable(check.readAllStandardOutput()));
        }
    }
};

QTEST_GUILESS_MAIN(DesktopTypesTest)
#include "desktop_types_test.moc"
