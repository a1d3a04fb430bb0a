#pragma once
// The main window's drawing surface: the tool bar (54 pixels, inside the client area), the circuit
// drawn from the off-screen picture, the scroll bars. Mouse and key events go to the editor; what
// it answers goes to the main window's handler. While a simulation runs the still picture is kept
// and only the moving parts are drawn over it each tick.

#include "vantrel/model/circuit_drawing.h"
#include "vantrel/model/sim_editor.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QScrollBar;
class QToolButton;

namespace vantrel {

class TCircuitView : public QWidget {
    Q_OBJECT
public:
    TCircuitView(SimDocument& doc, SimEditor& editor, QWidget* parent = nullptr);

    // Where the editor's outcomes go (the main window's handle loop).
    void setHandler(std::function<void(const SimOutcome&)> handler) { handler_ = std::move(handler); }
    // "Draw &Grid Lines", "Show &Gate Numbers", "Show &Output Names".
    void setLook(bool grid, bool gateNumbers, bool outputNames);
    // A run starts or ends: the still picture is kept while it runs.
    void setRunning(bool running);
    // The circuit changed (or the look): everything is drawn again.
    void refresh();
    // A tick: only the moving parts are drawn again, at once.
    void showTick();

    // Chooses a tool as its button does.
    void chooseTool(ToolMode tool);
    void setToolsEnabled(bool on);
    void syncDeleteButton();
    QToolButton* toolButton(ToolMode tool) const;
    QToolButton* deleteButton() const { return delete_; }
    QScrollBar* horizontalBar() const { return hbar_; }
    QScrollBar* verticalBar() const { return vbar_; }
    // Both scroll bars to their start.
    void resetScroll();

    CircuitLook look() const;
    // The client area as it shows now, tool bar left out (the off-screen picture).
    QImage picture() const;
    // The picture "&Copy Circuit Image" and "&Print" give.
    QImage copyPicture() const;
    // The client pixel of a point in wire units (tests click through it).
    QPoint pixelOf(WirePoint w) const;

signals:
    // A mouse click on the circuit (the status text goes).
    void clicked();
    void deleteClicked();
    void endConnector();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void handle(const SimOutcome& o);
    int barExtent() const;

    SimDocument& doc_;
    SimEditor& editor_;
    std::function<void(const SimOutcome&)> handler_;
    bool grid_ = true;
    bool gateNumbers_ = false;
    bool outputNames_ = true;
    bool running_ = false;
    QImage still_;
    bool stillValid_ = false;
    // A tick's repaint: the window still holds the last frame, so only the moving parts (each
    // drawn over its own ground) are drawn again.
    bool tickOnly_ = false;

    QWidget* toolBar_;
    QButtonGroup* tools_;
    QToolButton* delete_;
    QScrollBar* hbar_;
    QScrollBar* vbar_;
};

}  // namespace vantrel
