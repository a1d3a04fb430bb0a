/*
 * Builds the tutor's About dialog, with a picture drawn by the quiz's own drawing code beside the
 * program's title and an OK button. aboutPicture draws a fixed truth table's map into an
 * off-screen image, adds the loops that solveQuiz finds for it, and hands the result to the dialog
 * as a pixmap.
 */
#include "mirabex/ui/about_box.h"

#include "common/ui/qpainter_canvas.h"
#include "mirabex/model/quiz_drawing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirabex {

QPixmap aboutPicture() {
    // The quiz's own map, cut out around its grid and headings.
    TutorValues v{};
    const char* codes = "110X1100X0001100";
    valuesFromCodes(codes, v);
    // The cut-out reaches 60 units left of and 50 above the quiz grid so the headings fit. It also
    // gets a 10-unit margin past the grid's right and bottom edges.
    constexpr int left = kQuizLeft - 60;
    constexpr int top = kQuizTop - 50;
    corvessa::ImageCanvas image(kQuizRight - left + 10, kQuizBottom - top + 10);
    // Shifting every drawing call by minus the cut-out's corner puts the point (left, top) at the
    // image's origin.
    const int dx = -left;
    const int dy = -top;
    drawQuizMap(image.canvas(), v, dx, dy);
    // Each loop of the quiz's solution is drawn as a solid red outline two units wide, shifted
    // like the map so the two line up.
    for (const Term& t : solveQuiz(v).loops)
        drawQuizLoop(image.canvas(), termRect(t), {corvessa::colors::Red, 2, corvessa::PenStyle::Solid}, dx,
                     dy);
    return QPixmap::fromImage(image.finish());
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("AboutPicture"));
    picture->setPixmap(aboutPicture());
    row->addWidget(picture);
    // The title sits in the row's stretch slot, so it takes any width the picture leaves.
    auto* title = new QLabel(QStringLiteral("<h2>Karnaugh Map and<br>Quine-McCluskey Tutor</h2>"), this);
    row->addWidget(title, 1);
    layout->addLayout(row);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace mirabex
