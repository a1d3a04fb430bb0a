#include "tessaly/launcher_window.h"

#include "common/model/program_table.h"
#include "common/ui/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvessa {

LauncherWindow::LauncherWindow() {
    setWindowTitle(kLauncherTitle);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("<b>Corvessa</b> &mdash; digital logic teaching suite. Choose a program:");
    layout->addWidget(heading);
    list_ = new QListWidget;
    list_->setObjectName("programs");
    for (const auto& p : programTable()) {
        auto* item = new QListWidgetItem(
            QString("%1\n    %2").arg(QString::fromStdString(p.appTitle), QString::fromStdString(p.summary)));
        item->setData(Qt::UserRole, QString::fromStdString(p.executable));
        list_->addItem(item);
    }
    list_->setCurrentRow(0);
    list_->setMinimumSize(560, 330);
    layout->addWidget(list_);
    auto* start = new QPushButton("&Start");
    start->setObjectName("start");
    start->setDefault(true);
    layout->addWidget(start, 0, Qt::AlignRight);
    status_ = new QLabel;
    status_->setObjectName("status");
    layout->addWidget(status_);
    connect(start, &QPushButton::clicked, this, [this] { startProgram(list_->currentRow()); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { startProgram(list_->row(item)); });
}

bool LauncherWindow::startProgram(int row) {
    if (row < 0 || row >= list_->count()) return false;
    const QString exe = list_->item(row)->data(Qt::UserRole).toString();
    const QString path = QDir(programDirectory()).filePath(exe);
    // Started detached: the programs keep running when the launcher closes.
    if (!QFileInfo(path).isExecutable() || !startDetachedQuiet(path, {}, programDirectory())) {
        status_->setStyleSheet("color: red");
        status_->setText(QString("Cannot start \"%1\": it is not in %2.").arg(exe, programDirectory()));
        return false;
    }
    status_->setStyleSheet({});
    status_->setText(QString("Started %1.").arg(list_->item(row)->text().section('\n', 0, 0)));
    return true;
}

}  // namespace corvessa
