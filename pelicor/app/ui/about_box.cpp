#include "pelicor/app/ui/about_box.h"

#include "common/ui/messages.h"
#include "pelicor/app/model/workspace.h"
#include "pelicor/app/ui/pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelicor {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel;
    picture->setPixmap(pelicorPicture("INITPIC"));
    row->addWidget(picture);
    auto* title =
        new QLabel(QString("<h2>%1</h2><p>%2</p>")
                       .arg(kAboutTitle, corvessa::fromModelText(kAboutLines).replace('\r', "<br>")));
    row->addWidget(title, 1);
    layout->addLayout(row);
    auto* close = new QPushButton("Close");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace pelicor
