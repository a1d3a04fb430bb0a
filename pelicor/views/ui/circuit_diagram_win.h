#pragma once
// TBoolCirc: "Circuit Diagram", the modal window the equation window's "Circuit &Diagram" opens with
// the checked equation. It draws the circuit the equation makes; its popup menu switches the four
// simplifying checks, its buttons copy and print the diagram.

#include "pelicor/views/model/circuit_diagram.h"
#include "pelicor/views/model/hand_over.h"

#include <QDialog>
#include <QImage>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace pelicor {

class TBoolCirc : public QDialog {
    Q_OBJECT
public:
    enum class Check { Duplicates, Nands, MultiInputs, Inverted };
    enum class Button { Copy = 1, Print = 2, Close = 3 };

    explicit TBoolCirc(QWidget* parent = nullptr);

    // Keeps the equation, switches all four checks on and draws.
    void ShowCircuit(const DiagramHandOver& equation);

    const DiagramChecks& checks() const { return checks_; }
    QMenu* popupMenu() const { return popup_; }
    QAction* checkItem(Check which) const { return items_[static_cast<std::size_t>(which)]; }
    QPushButton* button(Button which) const;
    // The window's picture, and the part of it that copy and print take.
    const QImage& picture() const { return picture_; }
    QImage diagramImage() const;
    const CircuitDiagramDrawing& drawing() const { return drawing_; }

    // "Copy to Clipboard" (Tag 1) and "Print Circuit" (Tag 2).
    void CopyBtnClick(int tag);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FormShow();
    void toggle(Check which);
    void mnDoDupsClick() { toggle(Check::Duplicates); }
    void mnDoNandsClick() { toggle(Check::Nands); }
    void mnDoMultiClick() { toggle(Check::MultiInputs); }
    void mnDoNotsClick() { toggle(Check::Inverted); }

    DiagramHandOver equation_;
    DiagramChecks checks_;
    CircuitDiagramDrawing drawing_;
    QImage picture_;
    QScrollArea* scroll_ = nullptr;
    QLabel* view_ = nullptr;
    QMenu* popup_ = nullptr;
    std::array<QAction*, 4> items_{};
    std::array<QPushButton*, 3> buttons_{};
};

// Shows the window modally for the equation; it frees itself when closed.
void showCircuitDiagram(QWidget* parent, const DiagramHandOver& equation);

}  // namespace pelicor
