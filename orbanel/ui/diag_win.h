#pragma once
// TDiagWin: "State Diagram", the MDI child where the machine is drawn and edited. Mouse and key
// events go to the model's DiagramEditor; the window opens the dialogs it asks for and repaints.

#include "orbanel/model/diagram_editor.h"

#include <QImage>
#include <QWidget>

class QScrollBar;
class QToolButton;

namespace orbanel {

class TStateInputDlg;
class TLinkInputDlg;

class TDiagWin : public QWidget {
    Q_OBJECT
public:
    TDiagWin(FsmDocument& doc, TStateInputDlg* stateDlg, TLinkInputDlg* linkDlg, QWidget* parent = nullptr);

    DiagramEditor& editor() { return editor_; }
    // The scale's font size; the grid unit follows it.
    void setFontSize(int size);
    int fontSize() const { return editor_.view().fontSize; }
    int gridUnit() const { return editor_.view().unit; }

    // The picture that is printed and copied (CopyFSM).
    QImage copyPicture() const;
    // The window as it shows now (the off-screen picture).
    QImage windowPicture() const;

    // Toolbar actions that the main window and tests use.
    void chooseTool(Tool tool);
    void deleteSelection();
    void undo();
    void resetLinkTextPositions();

    QToolButton* toolButton(Tool tool) const;
    QToolButton* deleteButton() const { return delete_; }
    QToolButton* undoButton() const { return undo_; }
    QScrollBar* horizontalBar() const { return hbar_; }
    QScrollBar* verticalBar() const { return vbar_; }

signals:
    // The machine was edited: the table and the caption follow.
    void machineChanged();
    void zoomIn();
    void zoomOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handle(EditOutcome outcome);
    void syncButtons();
    void measureUnit();

    FsmDocument& doc_;
    DiagramEditor editor_;
    TStateInputDlg* stateDlg_;
    TLinkInputDlg* linkDlg_;
    QWidget* butPanel_;
    QToolButton* tools_[4];
    QToolButton* delete_;
    QToolButton* undo_;
    QScrollBar* hbar_;
    QScrollBar* vbar_;
};

}  // namespace orbanel
