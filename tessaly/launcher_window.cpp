#include "tessaly/launcher_window.h"

#include "common/model/program_table.h"
#include "common/ui/program_icons.h"
#include "common/ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvessa {

namespace {

constexpr int kTileIcon = 48;
constexpr int kHeaderIcon = 40;
constexpr int kTileGap = 6;
constexpr int kDefaultWidth = 600;

// What the tile says under the name: the program's summary, without its name in front where the
// summary starts with it.
QString tileDescription(const QString& name, const QString& summary) {
    if (!summary.startsWith(name + ": ")) return summary;
    QString rest = summary.mid(name.size() + 2);
    if (!rest.isEmpty()) rest[0] = rest[0].toUpper();
    return rest;
}

QLabel* iconLabel(const QString& executable, int size) {
    auto* label = new QLabel;
    label->setPixmap(programIcon(executable).pixmap(size, size));
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

ProgramTile::ProgramTile(const QString& executable, const QString& name, const QString& description)
    : executable_(executable) {
    setObjectName("programTile");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setAccessibleDescription(description);
    name_ = new QLabel(name);
    name_->setObjectName("programName");
    QFont bold = name_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    name_->setFont(bold);
    name_->setWordWrap(true);
    description_ = new QLabel(description);
    description_->setObjectName("programDescription");
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {name_, description_}) {
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(name_);
    text->addWidget(description_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(12);
    row->addWidget(iconLabel(executable, kTileIcon), 0, Qt::AlignTop);
    row->addLayout(text, 1);
}

void ProgramTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    pressed_ = true;
    secondClick_ = false;
}

void ProgramTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(event);
    // Released outside the tile: no start, as with a button.
    const bool start = pressed_ && !secondClick_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    secondClick_ = false;
    if (start) {
        lastClick_.start();
        activate();
    }
}

void ProgramTile::mouseDoubleClickEvent(QMouseEvent* event) {
    // The double-click's first click started the program already; its second is not another start.
    // A double-click that comes without that first click (as some input methods send it) starts it.
    secondClick_ = true;
    event->accept();
    if (!lastClick_.isValid() || lastClick_.elapsed() > QApplication::doubleClickInterval()) activate();
}

void ProgramTile::activate() {
    emit activated();
}

void ProgramTile::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            activate();
            return;
        case Qt::Key_Down:
            focusNextChild();
            return;
        case Qt::Key_Up:
            focusPreviousChild();
            return;
        default:
            QFrame::keyPressEvent(event);
    }
}

LauncherWindow::LauncherWindow(const QString& programFolder) : folder_(programFolder) {
    setWindowTitle(kLauncherTitle);
    setWindowIcon(programIcon(kLauncherExecutable));
    setStyleSheet(
        "QFrame#programTile { background: palette(base); border: 1px solid palette(mid);"
        " border-radius: 6px; }"
        "QFrame#programTile:hover { background: #e6f0fb; border-color: #3d86d8; }"
        "QFrame#programTile:focus { border: 2px solid #1a56a0; }"
        "QLabel#programDescription { color: palette(text); }");

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(iconLabel(kLauncherExecutable, kHeaderIcon));
    auto* title = new QLabel(kLauncherTitle);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    title->setFont(big);
    auto* subtitle = new QLabel("Digital logic teaching suite: choose a program to start.");
    subtitle->setWordWrap(true);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(0);
    heading->addWidget(title);
    heading->addWidget(subtitle);
    header->addLayout(heading, 1);

    auto* list = new QWidget;
    list->setObjectName("programs");
    grid_ = new QGridLayout(list);
    grid_->setContentsMargins(2, 2, 2, 2);
    grid_->setSpacing(kTileGap);
    for (const auto& p : programTable()) {
        const QString name = QString::fromStdString(p.appTitle);
        auto* tile = new ProgramTile(QString::fromStdString(p.executable), name,
                                     tileDescription(name, QString::fromStdString(p.summary)));
        const int row = static_cast<int>(tiles_.size());
        connect(tile, &ProgramTile::activated, this, [this, row] { startProgram(row); });
        tiles_ << tile;
    }
    arrangeTiles(1);
    // The tiles follow the window's width (descriptions wrap), and scroll up and down only when
    // the window is too low for all of them.
    scroll_ = new QScrollArea;
    scroll_->setWidget(list);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    status_ = new QLabel;
    status_->setObjectName("status");
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(scroll_, 1);
    layout->addWidget(status_);
    setMinimumSize(300, 240);
    // The default size: every tile in full, within the screen.
    QSize size = sizeHint();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    if (!tiles_.isEmpty()) tiles_.front()->setFocus();
}

QSize LauncherWindow::sizeHint() const {
    // One column of tiles, wide enough for the longest description on two lines at most, tall
    // enough for every tile, the heading and the status line.
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int width = kDefaultWidth;
    const int tileWidth = width - margins.left() - margins.right() - 4;
    int height = 4;
    for (ProgramTile* t : tiles_) height += t->heightForWidth(tileWidth) + kTileGap;
    height += margins.top() + margins.bottom() + 2 * spacing + kHeaderIcon + fontMetrics().height();
    return {width, height};
}

void LauncherWindow::arrangeTiles(int columns) {
    if (columns == columns_) return;
    columns_ = columns;
    for (ProgramTile* t : tiles_) grid_->removeWidget(t);
    for (int r = 0; r < grid_->rowCount(); ++r) grid_->setRowStretch(r, 0);
    for (int c = 0; c < grid_->columnCount(); ++c) grid_->setColumnStretch(c, 0);
    for (int i = 0; i < tiles_.size(); ++i) grid_->addWidget(tiles_[i], i / columns, i % columns);
    for (int c = 0; c < columns; ++c) grid_->setColumnStretch(c, 1);
    // Spare height goes below the tiles, not between them.
    grid_->setRowStretch((static_cast<int>(tiles_.size()) + columns - 1) / columns, 1);
}

void LauncherWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Side by side when the window is wide enough for two tiles of the default width.
    arrangeTiles(scroll_->viewport()->width() >= 2 * (kDefaultWidth - 40) ? 2 : 1);
}

int LauncherWindow::rowOf(const QString& executable) const {
    for (int r = 0; r < tiles_.size(); ++r)
        if (tiles_[r]->executable() == executable) return r;
    return -1;
}

bool LauncherWindow::startProgram(int row, const QString& document) {
    if (row < 0 || row >= tiles_.size()) return false;
    const ProgramInfo& info = programTable()[static_cast<std::size_t>(row)];
    const QString name = QString::fromStdString(info.appTitle);
    lastStartedPid_ = 0;
    // A program that runs already is only brought forward (and handed the document): a start would
    // end at once.
    if (askToComeForward(QString::fromStdString(info.mutexName), document)) {
        status_->setStyleSheet({});
        status_->setText(QString("Brought %1 to the front.").arg(name));
        return true;
    }
    const QString exe = QString::fromStdString(info.executable);
    const QString path = QDir(folder_).filePath(exe);
    const QStringList arguments = document.isEmpty() ? QStringList() : QStringList{document};
    // Started detached: the programs keep running when the launcher closes.
    if (!QFileInfo(path).isExecutable() || !startDetachedQuiet(path, arguments, folder_, &lastStartedPid_)) {
        status_->setStyleSheet("color: red");
        status_->setText(QString("Cannot start \"%1\": it is not in %2.").arg(exe, folder_));
        return false;
    }
    status_->setStyleSheet({});
    status_->setText(QString("Started %1.").arg(name));
    return true;
}

}  // namespace corvessa
