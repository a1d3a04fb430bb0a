/*
 * Base behaviour of the document windows: helper methods build the shared File menu items, and
 * their commands leave as signals for the main window to handle. Every close, including a close of
 * the MDI frame, goes through queryClose. All windows print on one printer object, which keeps its
 * page setup between uses. Windows delete themselves once closed.
 */
#include "pelicor/views/ui/document_win.h"

#include "common/ui/picture_helpers.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace pelicor {

TDocumentWin::TDocumentWin(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

QMenu* TDocumentWin::addMenu(const QString& title) {
    auto* menu = new QMenu(title, this);
    // The list keeps creation order, which is the order menus() returns.
    menus_ << menu;
    return menu;
}

QMenu* TDocumentWin::addNewMenu(QMenu* file) {
    QMenu* menu = file->addMenu("&New");
    const struct {
        const char* caption;
        DocumentKind kind;
    } items[] = {{"New &Circuit", DocumentKind::Circuit},
                 {"New &Equation", DocumentKind::Equation},
                 {"New &Truth Table", DocumentKind::TruthTable},
                 {"New &Multiplexer", DocumentKind::Multiplexer}};
    for (const auto& item : items) {
        QAction* a = menu->addAction(item.caption);
        a->setData(static_cast<int>(item.kind));
        // The kind is copied so the lambda captures a plain value rather than the loop's temporary
        // table entry.
        const DocumentKind kind = item.kind;
        connect(a, &QAction::triggered, this, [this, kind] { emit newDocumentRequested(kind); });
    }
    return menu;
}

QAction* TDocumentWin::addOpenItem(QMenu* file, const QString& caption) {
    QAction* a = file->addAction(caption);
    connect(a, &QAction::triggered, this, &TDocumentWin::openRequested);
    return a;
}

void TDocumentWin::addCloseItems(QMenu* file) {
    // "&Close" goes through closeDocument so the MDI frame closes as well, not just this widget.
    connect(file->addAction("&Close"), &QAction::triggered, this, [this] { closeDocument(); });
    connect(file->addAction("Close A&ll"), &QAction::triggered, this, &TDocumentWin::closeAllRequested);
}

QAction* TDocumentWin::addExitItem(QMenu* file, const QString& caption) {
    QAction* a = file->addAction(caption);
    connect(a, &QAction::triggered, this, &TDocumentWin::exitRequested);
    return a;
}

bool TDocumentWin::closeDocument() {
    // In the frame the MDI window closes, which asks this one first.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub->close();
    return close();
}

QPrinter& TDocumentWin::printer() {
    // A function-local static, made on first use and shared by every window, so page setup
    // settings carry over to later prints.
    static QPrinter shared(QPrinter::HighResolution);
    return shared;
}

void TDocumentWin::printerSetup() {
    QPageSetupDialog dialog(&printer(), this);
    dialog.exec();
}

void TDocumentWin::printPicture(const QImage& picture, const QString& title) {
    QPrintDialog dialog(&printer(), this);
    // Nothing is printed when the print dialog is cancelled.
    if (dialog.exec() == QDialog::Accepted) corvessa::printPicture(printer(), picture, title);
}

void TDocumentWin::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when queryClose refuses.
    if (queryClose())
        event->accept();
    else
        event->ignore();
}

}  // namespace pelicor
