/*
 * A dialog that offers five starting choices: four kinds of new input and loading a saved file.
 * Each choice is a radio button with a 32-pixel picture from choicePicture. The first four buttons
 * sit in one group box and the fifth in another, and a toggled handler keeps at most one button
 * checked across both boxes. choice, setChoice and button index the button array by the Choice
 * value, so Choice values 0 to 4 match the captions in order: schematic, equation, truth table,
 * multiplexer, load.
 */
#include "pelicor/app/ui/select_dlg.h"

#include "pelicor/app/model/workspace.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelicor {

namespace {

// The small picture beside each choice: an AND gate for a schematic, "F=" for an equation, a
// table of 0s and 1s, a multiplexer's trapezoid, and an open folder.
QPixmap choicePicture(int choice) {
    // The size matches the icon size set on each button, and the transparent fill leaves only the
    // strokes visible.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 128);
    p.setPen(QPen(ink, 1.6));
    switch (choice) {
        case 0: {
            QPainterPath gate;
            gate.moveTo(9, 7);
            gate.lineTo(16, 7);
            // The arc's rectangle centres it at (16, 16) with radius 9, sweeping clockwise from
            // the top at (16, 7) to the bottom at (16, 25), so its rightmost point (25, 16) is
            // where the output line starts.
            gate.arcTo(QRectF(7, 7, 18, 18), 90, -180);
            gate.lineTo(9, 25);
            gate.closeSubpath();
            p.drawPath(gate);
            p.drawLine(2, 12, 9, 12);
            p.drawLine(2, 20, 9, 20);
            p.drawLine(25, 16, 31, 16);
            break;
        }
        case 1: {
            QFont f("Times New Roman");
            f.setPixelSize(12);
            f.setBold(true);
            f.setItalic(true);
            p.setFont(f);
            p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, "F=AB");
            break;
        }
        case 2: {
            QFont f("Arial");
            f.setPixelSize(8);
            p.setFont(f);
            p.setPen(QPen(ink, 1));
            p.drawRect(QRectF(2.5, 2.5, 27, 27));
            // The divider splits the input column (x 3 to 20) from the output column (x 21 to 29).
            p.drawLine(QPointF(20.5, 2.5), QPointF(20.5, 29.5));
            // Each row holds two input bits, a space and the output bit; left(2) and right(1)
            // select the input bits and the output bit.
            const char* rows[] = {"00 0", "01 1", "10 1", "11 0"};
            for (int r = 0; r < 4; ++r) {
                const QString row = rows[r];
                // Rows are 6.7 pixels apart, so row 3 spans y 23.1 to 30.1, the bottom of the box.
                p.drawText(QRectF(3, 3 + r * 6.7, 17, 7), Qt::AlignCenter, row.left(2));
                p.setPen(QPen(row.endsWith('1') ? QColor(200, 0, 0) : ink, 1));
                p.drawText(QRectF(21, 3 + r * 6.7, 8, 7), Qt::AlignCenter, row.right(1));
                // The pen is reset after each output so that the next row's inputs are drawn in
                // ink, not red.
                p.setPen(QPen(ink, 1));
            }
            break;
        }
        case 3: {
            p.setBrush(QColor(220, 230, 255));
            // The tall left edge (y 3 to 29) takes four inputs, and the narrow right edge gives
            // one output at y 16.
            p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(23, 9), QPointF(23, 23), QPointF(9, 29)}));
            p.setBrush(Qt::NoBrush);
            for (int y : {8, 13, 19, 24}) p.drawLine(2, y, 9, y);
            p.drawLine(23, 16, 31, 16);
            break;
        }
        // Choice 4, and any other value, draws the folder.
        default: {
            p.setPen(QPen(QColor(140, 100, 20), 1.2));
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(QRectF(3, 8, 24, 18));
            p.setBrush(QColor(255, 225, 130));
            p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 13), QPointF(31, 13), QPointF(27, 26)}));
            break;
        }
    }
    return pm;
}

}  // namespace

TNewCircFunTab::TNewCircFunTab(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kSelectCaption);
    auto* layout = new QVBoxLayout(this);
    auto* create = new QGroupBox(" Create a new Boolean Input  ");
    auto* createLayout = new QVBoxLayout(create);
    const char* captions[] = {"New Schematic", "New Equation", "New Truth Table", "New Multiplexer",
                              "Load a File"};
    for (int i = 0; i < 5; ++i) {
        buttons_[i] = new QRadioButton(captions[i]);
        buttons_[i]->setIconSize(QSize(32, 32));
        // The two groups are one choice: a button of one clears the buttons of the other.
        buttons_[i]->setAutoExclusive(false);
        // The handler acts only when a button turns on. Clearing the other buttons fires their
        // toggled(false), which returns at once, so the handler does not recurse.
        connect(buttons_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            for (int k = 0; k < 5; ++k)
                if (k != i) buttons_[k]->setChecked(false);
        });
    }
    for (int i = 0; i < 5; ++i) buttons_[i]->setIcon(QIcon(choicePicture(i)));
    // Only the first four buttons go in the create box; the fifth is added to the open box below.
    for (int i = 0; i < 4; ++i) createLayout->addWidget(buttons_[i]);
    auto* open = new QGroupBox(" Open a Saved Boolean File  ");
    auto* openLayout = new QVBoxLayout(open);
    openLayout->addWidget(buttons_[4]);
    layout->addWidget(create);
    layout->addWidget(open);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    // Checking this button goes through the handler, so the dialog opens with only the schematic
    // choice selected.
    buttons_[0]->setChecked(true);
}

TNewCircFunTab::Choice TNewCircFunTab::choice() const {
    for (int i = 0; i < 5; ++i)
        if (buttons_[i]->isChecked()) return static_cast<Choice>(i);
    // If no button is checked, the default choice (the schematic) is returned.
    return Choice::NewSchematic;
}

void TNewCircFunTab::setChoice(Choice c) {
    // Checking fires toggled, so the handler clears whichever choice was selected before.
    buttons_[static_cast<int>(c)]->setChecked(true);
}

QRadioButton* TNewCircFunTab::button(Choice c) const {
    return buttons_[static_cast<int>(c)];
}

}  // namespace pelicor
