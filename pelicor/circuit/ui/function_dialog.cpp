/*
 * Builds the frame the function windows share: a fixed-size dialog with a silver scroll box over a
 * label that holds the picture, and a row of three buttons below it. A subclass constructs it with
 * its client size and then calls setPicture, which sets both the stored picture and the scrollable
 * extent. Only the close button is connected here, to accept, so the copy and print buttons get
 * their actions from the subclass.
 */
#include "pelicor/circuit/ui/function_dialog.h"

#include "common/ui/qpainter_canvas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelicor {

// The size is fixed, so a picture larger than the client area is handled by the scroll box rather
// than by the dialog growing.
FunctionDialog::FunctionDialog(int clientWidth, int clientHeight, QWidget* parent) : QDialog(parent) {
    setFixedSize(clientWidth, clientHeight);
    QFont windowFont = corvessa::toQFont({"Times New Roman", 10, true});
    setFont(windowFont);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(128, 0, 128));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette silver = scroll_->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    // Both the palette colour and the background role are needed for the area around the label to
    // show silver.
    scroll_->setPalette(silver);
    scroll_->setBackgroundRole(QPalette::Window);
    view_ = new QLabel;
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(view_);
    layout->addWidget(scroll_, 1);

    auto* row = new QHBoxLayout;
    QFont buttonFont("Liberation Serif");
    buttonFont.setPixelSize(16);
    buttonFont.setBold(true);
    const auto make = [&](const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setFont(buttonFont);
        b->setToolTip(hint);
        // Every button is made without auto-default, so Enter goes only to the close button that
        // the next lines make the default.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    close_ = make("Close Window  ", "Return to Circuit Window");
    copy_ = make("Copy to Clipboard", "Copy Equation Image to Clipboard");
    print_ = make("Print Equation", "Print Display to current Printer");
    close_->setDefault(true);
    layout->addLayout(row);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

QPushButton* FunctionDialog::button(Button which) const {
    switch (which) {
        case Button::Close:
            return close_;
        case Button::Copy:
            return copy_;
        case Button::Print:
            return print_;
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

// The label's size is whatever setPicture last gave it, so this is the requested width × height,
// not the picture's own size.
QSize FunctionDialog::scrollExtent() const {
    return view_->size();
}

void FunctionDialog::setPicture(const QImage& picture, int width, int height) {
    picture_ = picture;
    // Each side is held at no less than 1, so a zero or negative size still gives a valid image;
    // for example, (0, 40) gives 1 × 40.
    const QSize extent(std::max(1, width), std::max(1, height));
    QImage shown(extent, QImage::Format_RGB32);
    // The image is filled with silver first, so an extent larger than the picture shows silver
    // beyond it, while a smaller extent crops the picture.
    shown.fill(QColor(192, 192, 192));
    {
        // The painter lives in its own block, so it has finished with shown before the pixmap is
        // made from it.
        QPainter p(&shown);
        p.drawImage(0, 0, picture);
    }
    view_->setPixmap(QPixmap::fromImage(shown));
    view_->resize(extent);
}

}  // namespace pelicor
