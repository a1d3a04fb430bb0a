#include "tessaly/launcher_window.h"

#include "common/model/program_table.h"
#include "common/ui/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace corvessa {

LauncherWindow::LauncherWindow(const QString& programFolder) : folder_(programFolder) {
    setWindowTitle(kLauncherTitle);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("<b>Corvessa</b> &mdash; digital logic teaching suite. Choose a program:");
    layout->addWidget(heading);
    list_ = new QTreeWidget;
    list_->setObjectName("programs");
    list_->setColumnCount(2);
    list_->setHeaderLabels({"Program", "What it is for"});
    list_->setRootIsDecorated(false);
    for (const auto& p : programTable()) {
        const QString summary = QString::fromStdString(p.summary);
        auto* item = new QTreeWidgetItem({QString::fromStdString(p.appTitle), summary});
        item->setToolTip(1, summary);
        item->setData(0, Qt::UserRole, QString::fromStdString(p.executable));
        item->setData(1, Qt::UserRole, QString::fromStdString(p.mutexName));
        list_->addTopLevelItem(item);
    }
    list_->setCurrentItem(list_->topLevelItem(0));
    // Wide and tall enough for every name and description in full, without scroll bars.
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int gap = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
    list_->setColumnWidth(1, list_->columnWidth(1) + gap);
    int rows = list_->header()->sizeHint().height();
    for (int r = 0; r < list_->topLevelItemCount(); ++r)
        rows += list_->sizeHintForIndex(list_->model()->index(r, 0)).height();
    const int frame = 2 * list_->frameWidth();
    const int names = std::max(list_->columnWidth(0), list_->header()->sectionSizeHint(0));
    list_->setMinimumSize(names + list_->columnWidth(1) + frame, rows + frame);
    layout->addWidget(list_);
    auto* start = new QPushButton("&Start");
    start->setObjectName("start");
    start->setDefault(true);
    layout->addWidget(start, 0, Qt::AlignRight);
    status_ = new QLabel;
    status_->setObjectName("status");
    layout->addWidget(status_);
    connect(start, &QPushButton::clicked, this,
            [this] { startProgram(list_->indexOfTopLevelItem(list_->currentItem())); });
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { startProgram(list_->indexOfTopLevelItem(item)); });
}

bool LauncherWindow::startProgram(int row) {
    if (row < 0 || row >= list_->topLevelItemCount()) return false;
    QTreeWidgetItem* item = list_->topLevelItem(row);
    lastStartedPid_ = 0;
    // A program that runs already is only brought forward: a start would end at once.
    if (askToComeForward(item->data(1, Qt::UserRole).toString())) {
        status_->setStyleSheet({});
        status_->setText(QString("Brought %1 to the front.").arg(item->text(0)));
        return true;
    }
    const QString exe = item->data(0, Qt::UserRole).toString();
    const QString path = QDir(folder_).filePath(exe);
    // Started detached: the programs keep running when the launcher closes.
    if (!QFileInfo(path).isExecutable() || !startDetachedQuiet(path, {}, folder_, &lastStartedPid_)) {
        status_->setStyleSheet("color: red");
        status_->setText(QString("Cannot start \"%1\": it is not in %2.").arg(exe, folder_));
        return false;
    }
    status_->setStyleSheet({});
    status_->setText(QString("Started %1.").arg(item->text(0)));
    return true;
}

}  // namespace corvessa
