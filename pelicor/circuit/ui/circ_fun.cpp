/*
 * Shows the output's function and each gate's function in a modal dialog, one line each.
 * ShowGateFunctions stores the lines and the names and then runs exec(). The first show event
 * sizes the picture from the number of gate lines, draws them and passes the picture with its
 * scroll position to FunctionDialog. Copying and printing redraw the lines on a separately
 * measured white image.
 */
#include "pelicor/circuit/ui/circ_fun.h"

#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"

#include <QApplication>
#include <QPushButton>

namespace pelicor {

// The mode numbers differ from TBoolFun's: here Copy is 1 and Print is 2.
TCircFun::TCircFun(QWidget* parent) : FunctionDialog(632, 453, parent) {
    connect(button(Button::Copy), &QPushButton::clicked, this, [this] { CopyBMP(1); });
    connect(button(Button::Print), &QPushButton::clicked, this, [this] { CopyBMP(2); });
}

int TCircFun::ShowGateFunctions(const std::string& fileName, const CircuitFunctions& lines,
                                const std::string& names) {
    setWindowTitle(corvessa::fromModelText(kCircFunCaptionPrefix + fileName));
    lines_ = lines;
    names_ = names;
    return exec();
}

void TCircFun::showEvent(QShowEvent* event) {
    FunctionDialog::showEvent(event);
    // drawn_ limits drawing to the first show, after ShowGateFunctions has stored lines_.
    if (!drawn_) FormShow();
}

void TCircFun::FormShow() {
    drawn_ = true;
    // The picture's size comes from the gate count alone. For example, ten gate lines give the
    // size for ten.
    const PictureSize size = gateFunctionsPictureSize(static_cast<int>(lines_.gateLines.size()));
    corvessa::ImageCanvas image(size.width, size.height, kFunctionBackground);
    drawing_ = drawGateFunctions(image.canvas(), lines_, names_);
    // The drawing supplies both the horizontal and the vertical scroll values that the dialog
    // starts from.
    setPicture(image.finish(), drawing_.scrollX, drawing_.scrollY);
    if (!drawing_.error.empty()) corvessa::showError(this, drawing_.error);
}

QImage TCircFun::copyPicture() const {
    corvessa::MeasuringCanvas metrics;
    const PictureSize size = gateFunctionsCopySize(metrics.canvas(), lines_, names_);
    // std::max(1, ...) keeps an empty measurement from making a zero-sized image.
    corvessa::ImageCanvas image(std::max(1, size.width), std::max(1, size.height));
    drawGateFunctionsCopy(image.canvas(), lines_, names_);
    return image.finish();
}

void TCircFun::CopyBMP(int mode) {
    // Only the clipboard copy shows the wait cursor; any mode other than 1 or 2 does nothing.
    if (mode == 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        corvessa::StoreBMPClip(copyPicture());
        QApplication::restoreOverrideCursor();
    } else if (mode == 2) {
        corvessa::PrintBmp(this, copyPicture(), windowTitle());
    }
}

void showGateFunctions(QWidget* parent, const std::string& fileName, const CircuitFunctions& lines,
                       const std::string& names) {
    // The dialog deletes itself on close, and the call returns only after exec() ends.
    auto* win = new TCircFun(parent);
    win->setAttribute(Qt::WA_DeleteOnClose);
    win->ShowGateFunctions(fileName, lines, names);
}

}  // namespace pelicor
