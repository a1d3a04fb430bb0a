/*
 * Builds the about dialog: the about picture on a sunken panel, beside a bold title at twice the
 * normal point size and the text lines below it. A rule and a default "Close" button, which
 * accepts the dialog, come last. The fixed-size constraint sizes the dialog to exactly its
 * contents, so it cannot be resized.
 */
#include "pelicor/app/ui/about_box.h"

#include "common/ui/messages.h"
#include "pelicor/app/model/workspace.h"
#include "pelicor/app/ui/pictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelicor {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About");
    auto* layout = new QVBoxLayout(this);

    // The picture on a sunken panel, the title lines beside it.
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel;
    picture->setObjectName("AboutPicture");
    picture->setPixmap(pelicorPicture(kAboutPicture));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    row->addWidget(picture, 0, Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    auto* title = new QLabel(kAboutTitle);
    title->setObjectName("AboutTitle");
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    lines->addWidget(title);
    // The model text breaks lines with '\r', which QLabel does not break on, so each '\r' becomes
    // '\n'.
    auto* text = new QLabel(corvessa::fromModelText(kAboutLines).replace('\r', '\n'));
    text->setObjectName("AboutLines");
    lines->addWidget(text);
    // The stretch keeps the title and the lines at the top when the picture is taller than they
    // are.
    lines->addStretch(1);
    row->addLayout(lines, 1);
    layout->addLayout(row);

    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    layout->addWidget(rule);
    auto* close = new QPushButton("Close");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace pelicor
