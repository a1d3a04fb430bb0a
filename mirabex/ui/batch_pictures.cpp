/*
 * Implements the two picture-writing batch commands and adds them to the model's command line in
 * fullCli. Both commands check every option before they start the toolkit. BatchApplication then
 * gives them an off-screen application that lasts only as long as the command. "render" steps a
 * tutor forward and paints the screen it reaches, sized from font metrics. "worksheet" paints the
 * sheet's pages into a PDF, then overwrites the writer's timestamps and identifier so the bytes
 * depend only on the seed and the exercise count.
 */
#include "mirabex/ui/batch_pictures.h"

#include "common/ui/picture_files.h"
#include "common/ui/qpainter_canvas.h"
#include "mirabex/model/kmap_drawing.h"
#include "mirabex/model/mirabex_cli.h"
#include "mirabex/model/qm_drawing.h"
#include "mirabex/model/quiz.h"
#include "mirabex/model/worksheet.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <chrono>
#include <memory>
#include <ostream>

namespace mirabex {

namespace {

constexpr const char* kRenderUsage = "render --tutor kmap|qm --values 16CODES --step N --out OUT";
constexpr const char* kWorksheetUsage = "worksheet --count N [--seed S] --out FILE.pdf";

// Accepts only what parseDecimal accepts, and also refuses empty text and text with a leading or
// trailing space, so " 5" is a usage error.
std::optional<long long> number(const std::string& text) {
    const auto v = corvessa::parseDecimal(text);
    if (!v || text.empty() || text.front() == ' ' || text.back() == ' ') return std::nullopt;
    return v;
}

// The toolkit for a batch command: offscreen, its chatter kept off standard error, and gone again
// when the command ends.
class BatchApplication {
public:
    // When an application already exists this does nothing, and since app_ stays empty the
    // destructor does nothing too. A platform the user set in QT_QPA_PLATFORM is kept.
    BatchApplication() {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Installs a handler that drops every message and keeps the old one so the destructor can
        // put it back.
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    // The application is destroyed before the old handler comes back, so messages printed during
    // teardown are dropped as well.
    ~BatchApplication() {
        if (!app_) return;
        app_.reset();
        qInstallMessageHandler(previous_);
    }
    BatchApplication(const BatchApplication&) = delete;
    BatchApplication& operator=(const BatchApplication&) = delete;

private:
    // The application keeps referring to argc and argv after construction. As members declared
    // before app_, they are built before it and outlive it.
    int argc_ = 1;
    char name_[8] = "mirabex";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
    QtMessageHandler previous_ = nullptr;
};

// Presses "Next" until the screen has been reached or "Next" is disabled.
template <class Tutor>
void walkTo(Tutor& tutor, long long presses) {
    // Stops early once "Next" is disabled, so a step count past the last screen paints the last
    // screen.
    for (long long i = 0; i < presses && tutor.nextEnabled(); ++i) tutor.NextScreen();
}

}  // namespace

// Validation runs in this order: options, the tutor name, the value codes, a step of zero or more,
// then a known picture extension. Each failure returns kExitUsage before the toolkit starts. A
// failure to write the picture returns kExitFailed.
int renderCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const auto options = parseOptions(args, {"--tutor", "--values", "--step", "--out"}, kRenderUsage, err);
    if (!options) return corvessa::kExitUsage;
    for (const char* required : {"--tutor", "--values", "--step", "--out"})
        if (!options->count(required)) return usageError(err, kRenderUsage);
    const std::string tutor = options->at("--tutor");
    if (tutor != "kmap" && tutor != "qm") return usageError(err, kRenderUsage);
    const TestModeEntry entry = testModeValues(options->at("--values"));
    if (!entry.values) {
        // Unusable value codes print the message testModeValues gave, not the usage line.
        err << corvessa::batchMessage(entry.message) << "\n";
        return corvessa::kExitUsage;
    }
    const auto step = number(options->at("--step"));
    if (!step || *step < 0) return usageError(err, kRenderUsage);
    const QString out = QString::fromStdString(options->at("--out"));
    const auto format = corvessa::pictureFormatFor(out);
    if (!format) {
        err << "mirabex: the picture's type is told by its extension: .png, .svg or .pdf\n";
        return corvessa::kExitUsage;
    }

    // The application is made only after validation, because the measuring canvas and picture
    // writing need its fonts.
    const BatchApplication app;
    corvessa::MeasuringCanvas metrics;
    // The picture size comes from units measured with the toolkit's fonts, the same units the
    // windows lay out with.
    const TutorUnits u = tutorUnits(metrics.canvas());
    QString failure;
    if (tutor == "kmap") {
        KMapTutor t(*entry.values, false, false);
        walkTo(t, *step);
        const auto size = kmapPictureSize(u);
        failure = corvessa::writePicture(out, *format, size.x, size.y, [&](corvessa::Canvas& c) {
            paintKMapTutor(c, t, t.frame(), false);
        });
    } else {
        QmTutor t(*entry.values, false, false);
        walkTo(t, *step);
        const auto size = qmPictureSize(u);
        failure = corvessa::writePicture(out, *format, size.x, size.y,
                                         [&](corvessa::Canvas& c) { paintQmTutor(c, t, t.frame(), false); });
    }
    if (!failure.isEmpty()) {
        err << "mirabex: " << failure.toStdString() << "\n";
        return corvessa::kExitFailed;
    }
    return corvessa::kExitOk;
}

// Paints into a memory buffer first, so the bytes can be rewritten before anything reaches the
// file. Returns an empty string on success, or a message naming the path.
QString writeWorksheetPdf(const QString& path, const Worksheet& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        // At 96 dots per inch, each canvas unit is one ninety-sixth of an inch on the A4 page.
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins({0, 0, 0, 0});
        pdf.setTitle(QStringLiteral("Karnaugh Map Worksheet, seed %1").arg(sheet.seed));
        pdf.setCreator(QStringLiteral("mirabex"));
        QPainter painter;
        if (!painter.begin(&pdf)) return QStringLiteral("cannot write %1").arg(path);
        corvessa::QPainterCanvas canvas(painter);
        const int pages = worksheetPageCount(sheet);
        for (int p = 0; p < pages; ++p) {
            // Every page after the first starts a new PDF page, so the file has exactly
            // worksheetPageCount pages.
            if (p > 0) pdf.newPage();
            paintWorksheetPage(canvas, sheet, p);
        }
        painter.end();
    }
    // The writer stamps the time and a random identifier into the file; both are replaced by
    // values of the sheet (same length, so the cross-reference offsets stay right).
    QByteArray bytes = buffer.data();
    static const QRegularExpression date(QStringLiteral("\\(D:[0-9]{14}[^)]*\\)"));
    // Latin-1 maps each byte to one character and back, so binary streams in the PDF survive the
    // round trip unchanged.
    const QString latin = QString::fromLatin1(bytes);
    QString fixed = latin;
    for (auto it = date.globalMatch(latin); it.hasNext();) {
        const auto m = it.next();
        QString stamp = QStringLiteral("(D:20000101000000");
        // The stamp is padded with '0' or cut to one character less than the match, and then ')'
        // is added. A 24-character match therefore gets a 17-character stamp padded to 23, plus
        // ')', for 24 characters.
        stamp = stamp.leftJustified(m.capturedLength() - 1, QLatin1Char('0'), true) + QLatin1Char(')');
        // Positions come from the untouched string but are applied to the edited one. That works
        // only because each replacement has the same length as the text it replaces.
        fixed.replace(m.capturedStart(), m.capturedLength(), stamp);
    }
    static const QRegularExpression id(QStringLiteral("<([0-9a-fA-F]{32})>"));
    // MD5 in hex is 32 characters, the same as the identifier it replaces. For seed 5 with 9
    // exercises, the hashed text is "5/9".
    const QByteArray seedHash =
        QCryptographicHash::hash(QByteArray::number(static_cast<qulonglong>(sheet.seed)) + '/' +
                                     QByteArray::number(static_cast<int>(sheet.exercises.size())),
                                 QCryptographicHash::Md5)
            .toHex();
    for (auto it = id.globalMatch(fixed); it.hasNext();) {
        const auto m = it.next();
        // Group 1 starts after '<', so the angle brackets stay and only the 32 hex digits change.
        fixed.replace(m.capturedStart(1), 32, QString::fromLatin1(seedHash));
    }
    bytes = fixed.toLatin1();
    QFile file(path);
    // A short write counts as a failure, like a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

int worksheetCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const auto options = parseOptions(args, {"--count", "--seed", "--out"}, kWorksheetUsage, err);
    if (!options) return corvessa::kExitUsage;
    if (!options->count("--count") || !options->count("--out")) return usageError(err, kWorksheetUsage);
    const auto count = number(options->at("--count"));
    // Counts outside 1 to kMaxWorksheetExercises get their own message rather than the usage line.
    if (!count || *count < 1 || *count > kMaxWorksheetExercises) {
        err << "mirabex: --count takes 1 to " << kMaxWorksheetExercises << " exercises\n";
        return corvessa::kExitUsage;
    }
    std::uint64_t seed = 0;
    if (options->count("--seed")) {
        const std::string& text = options->at("--seed");
        // Digits only and at most 19 of them, so the value always fits in 64 bits and stoull
        // cannot throw.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19)
            return usageError(err, kWorksheetUsage);
        seed = std::stoull(text);
    } else {
        // With no seed given, the clock picks one below 1000000000. That stays within the 0 to
        // 999999999 range the worksheet dialog offers.
        seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) %
               1000000000ULL;
    }
    const QString out = QString::fromStdString(options->at("--out"));
    // Only PDF is accepted here, even though pictureFormatFor also recognises PNG and SVG.
    if (corvessa::pictureFormatFor(out) != corvessa::PictureFormat::Pdf) {
        err << "mirabex: a worksheet is written as a .pdf file\n";
        return corvessa::kExitUsage;
    }
    // The writer keeps its fonts in hashed tables: a fixed seed writes them in the same order.
    QHashSeed::setDeterministicGlobalSeed();
    const BatchApplication app;
    const QString failure = writeWorksheetPdf(out, makeWorksheet(static_cast<int>(*count), seed));
    if (!failure.isEmpty()) {
        err << "mirabex: " << failure.toStdString() << "\n";
        return corvessa::kExitFailed;
    }
    return corvessa::kExitOk;
}

// Returns mirabexCli with "render" and "worksheet" appended after the model's own subcommands.
corvessa::ProgramCli fullCli() {
    corvessa::ProgramCli cli = mirabexCli();
    cli.subcommands.push_back({"render", "--tutor kmap|qm --values 16CODES --step N --out OUT",
                               "draw a tutor's screen after N presses of \"Next\" from its first screen, as "
                               "PNG, SVG or PDF by the extension of OUT",
                               renderCommand});
    cli.subcommands.push_back({"worksheet", "--count N [--seed S] --out FILE.pdf",
                               "write N Karnaugh map exercises made as the quiz makes its questions, with an "
                               "answer key, as a printable PDF; the same seed gives the same sheet",
                               worksheetCommand});
    return cli;
}

}  // namespace mirabex
