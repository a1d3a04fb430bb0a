#pragma once
// TKMapWin: the Karnaugh map window, modal, opened by "Solve by &K-Map" and "Truth Table and K-Map"
// of the document windows with the function they hand over. It shows the truth table beside the map,
// minimises on "Solve!" and shows the result as loops and lines, or as AND/OR and NAND/NAND circuits.

#include "common/ui/menu_commands.h"
#include "pelicor/views/model/hand_over.h"
#include "pelicor/views/model/kmap_window.h"

#include <QDialog>
#include <QImage>
#include <QTabBar>

#include <functional>

class QMenu;
class QPushButton;
class QWidget;

namespace pelicor {

// Shows the window modally for the function; it frees itself when closed.
void showKMapWindow(QWidget* parent, const FunctionHandOver& function);

// The popup menu's items.
enum class KMapCommand {
    CopyTruthTable,  // the submenu
    TableAsPicture,
    TableAsText,
    TableOutputOnly,
    CopyKMap,
    CopyEquation,  // the submenu
    EquationAsPicture,
    EquationAsText,
    CopyCircuit,
};

// The tab bar under the display: its tabs drawn by the window, the circuit tabs grey until solved.
class KMapTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit KMapTabBar(std::function<bool(int)> grey, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<bool(int)> grey_;
};

class TKMapWin : public QDialog {
    Q_OBJECT
public:
    explicit TKMapWin(const FunctionHandOver& function, QWidget* parent = nullptr);

    const KMapWindowState& state() const { return state_; }
    // w and h, measured when the window was created.
    KMapUnits units() const { return units_; }

    // "Solve!".
    void solveBtnClick();
    // A tab chosen on the tab bar; false when the window refuses it (not solved).
    bool winSetChange(int tab);
    // "Copy" (tag 1) and "Print" (tag 2): the whole display.
    void copyBtnClick(int tag);
    // Puts a copy on the clipboard: a picture (silver made white, 16 colours) or a text.
    void copy(KMapCopy what);

    // The display as the window shows it, and a copy's picture (silver made white).
    QImage displayPicture() const;
    QImage copyPicture(KMapCopy what) const;

    KMapTabBar* tabBar() const { return tabs_; }
    QWidget* display() const { return display_; }
    QPushButton* solveButton() const { return solve_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }
    QMenu* popupMenu() const { return popup_; }
    QAction* popupAction(KMapCommand id) const { return commands_[id]; }

private:
    void buildPopup();
    void syncView();

    KMapWindowState state_;
    KMapUnits units_;
    QWidget* display_;
    KMapTabBar* tabs_;
    QPushButton* solve_;
    QPushButton* copy_;
    QPushButton* print_;
    QPushButton* close_;
    QMenu* popup_;
    corvessa::MenuCommands<KMapCommand> commands_;
};

}  // namespace pelicor
