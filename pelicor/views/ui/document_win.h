#pragma once
// TDocumentWin: what every document window of the Boolean Evaluator (circuit, equation, truth table,
// multiplexer) shares. It is an MDI child of the main window TBoolMain; its menus show in the main
// window's menu bar while it is active, and the commands the Evaluator keeps in its main window
// ("&New", "&Open...", "Close A&ll", "E&xit", opening a multiplexer) go there as signals.

#include "pelicor/views/model/document_kind.h"
#include "pelicor/views/model/hand_over.h"

#include <QList>
#include <QWidget>

class QAction;
class QImage;
class QMenu;
class QPrinter;

namespace pelicor {

class TDocumentWin : public QWidget {
    Q_OBJECT
public:
    explicit TDocumentWin(QWidget* parent = nullptr);

    // The window's menus, in order, shown in the frame's menu bar while this is the active document.
    const QList<QMenu*>& menus() const { return menus_; }
    // Asked before the window closes (its "&Close", "Close A&ll", leaving the program): a modified
    // document is offered for saving; false keeps the window open.
    virtual bool queryClose() { return true; }
    // "Draw &Grid Lines on Circuits" of the main window changed.
    virtual void setDrawGrid(bool) {}
    // The hint topic the window points the hint window at when it opens, or -1.
    virtual int firstHintTopic() const { return -1; }
    // Closes the window (its MDI frame too), asking first as queryClose does.
    bool closeDocument();

signals:
    void newDocumentRequested(pelicor::DocumentKind kind);
    void openRequested();
    void closeAllRequested();
    void exitRequested();
    // "Implement by a MUX" / "Solve by &MUX": a multiplexer window in solution mode.
    void multiplexerRequested(const pelicor::FunctionHandOver& function);
    // A document window this one made (the circuit window's logic tracer): the frame shows it as one
    // of its own and points the hint window at its first topic.
    void windowOpened(pelicor::TDocumentWin* window);
    void captionChanged();

protected:
    QMenu* addMenu(const QString& title);
    // The "&New" submenu: "New &Circuit", "New &Equation", "New &Truth Table", "New &Multiplexer"
    // (Tags 1 to 4), passed to the main window.
    QMenu* addNewMenu(QMenu* file);
    QAction* addOpenItem(QMenu* file, const QString& caption = "&Open...");
    // "&Close" and "Close A&ll".
    void addCloseItems(QMenu* file);
    QAction* addExitItem(QMenu* file, const QString& caption = "E&xit");

    // The printer every Evaluator window prints on; "P&rinter Setup..." sets it up.
    static QPrinter& printer();
    void printerSetup();
    // As PrintBmp: the print dialog, then the picture scaled to the page under the title.
    void printPicture(const QImage& picture, const QString& title);

    void closeEvent(QCloseEvent* event) override;

private:
    QList<QMenu*> menus_;
};

}  // namespace pelicor
