/*
 * Shows a circuit's Boolean function in a modal dialog and copies or prints it. ShowFunction
 * stores the equation text and the names and then runs exec(). The first show event draws the
 * equation once into a fixed-size image, keeps the resulting FunctionDrawing and hands the picture
 * with its scroll range to FunctionDialog. The Copy and Print buttons and the two popup items all
 * go through CopyBMP with a mode number. Copies are not taken from the on-screen picture:
 * copyPicture measures the equation first and draws it again on a fitted image.
 */
#include "pelicor/circuit/ui/bool_fun.h"

#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

namespace pelicor {

// The buttons use picture mode 2 and print mode 4. The popup adds text mode 1 and picture mode 2,
// and each action's data holds the same number it passes.
TBoolFun::TBoolFun(QWidget* parent) : FunctionDialog(632, 200, parent) {
    connect(button(Button::Copy), &QPushButton::clicked, this, [this] { CopyBMP(2); });
    connect(button(Button::Print), &QPushButton::clicked, this, [this] { CopyBMP(4); });
    popup_ = new QMenu(this);
    commands_
        .add(BoolFunCommand::CopyText, popup_, "Copy Equation Text to Clipboard", this,
             [this] { CopyBMP(1); })
        ->setData(1);
    commands_
        .add(BoolFunCommand::CopyPicture, popup_, "Copy Equation Picture to Clipboard", this,
             [this] { CopyBMP(2); })
        ->setData(2);
}

int TBoolFun::ShowFunction(const std::string& fileName, const std::string& text, const std::string& names) {
    setWindowTitle(corvessa::fromModelText(kBoolFunCaptionPrefix + fileName));
    text_ = text;
    names_ = names;
    return exec();
}

void TBoolFun::showEvent(QShowEvent* event) {
    FunctionDialog::showEvent(event);
    // drawn_ makes the picture be drawn only on the first show, by which time ShowFunction has
    // already stored the text and names.
    if (!drawn_) FormShow();
}

void TBoolFun::FormShow() {
    drawn_ = true;
    corvessa::ImageCanvas image(kFunctionPictureWidth, kBoolFunPictureHeight, kFunctionBackground);
    // The drawing is kept for drawing() and for its error text, which is shown only after the
    // picture is in place.
    drawing_ = drawBooleanFunction(image.canvas(), text_, names_);
    setPicture(image.finish(), drawing_.scrollRange, kBoolFunPictureHeight);
    if (!drawing_.error.empty()) corvessa::showError(this, drawing_.error);
}

QImage TBoolFun::copyPicture() const {
    corvessa::MeasuringCanvas metrics;
    // The copy is measured on a MeasuringCanvas before anything is drawn, and std::max(1, ...)
    // keeps an empty measurement from giving a zero-sized image.
    const PictureSize size = booleanFunctionCopySize(metrics.canvas(), text_, names_);
    corvessa::ImageCanvas image(std::max(1, size.width), std::max(1, size.height));
    drawBooleanFunctionCopy(image.canvas(), text_, names_);
    return image.finish();
}

void TBoolFun::CopyBMP(int mode) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Mode 1 copies text only, so no picture is built for it.
    if (mode == 1) {
        QApplication::clipboard()->setText(corvessa::fromModelText(booleanFunctionCopyText(text_, names_)));
    } else {
        const QImage picture = copyPicture();
        if (mode == 2) {
            corvessa::StoreBMPClip(picture);
        } else if (mode == 4) {
            // The wait cursor is restored before printing, and the early return skips the second
            // restore, so the cursor is restored exactly once per call.
            QApplication::restoreOverrideCursor();
            corvessa::PrintBmp(this, picture, windowTitle());
            return;
        }
    }
    QApplication::restoreOverrideCursor();
}

void TBoolFun::contextMenuEvent(QContextMenuEvent* event) {
    popup_->popup(event->globalPos());
}

void showFunction(QWidget* parent, const std::string& fileName, const std::string& text,
                  const std::string& names) {
    // WA_DeleteOnClose frees the dialog when it closes, and ShowFunction blocks in exec() until
    // then.
    auto* win = new TBoolFun(parent);
    win->setAttribute(Qt::WA_DeleteOnClose);
    win->ShowFunction(fileName, text, names);
}

}  // namespace pelicor
