#pragma once
// TRunDialog: "Running State", the input and output rows of a run; the space bar steps it.
// It stays on top of the main window without blocking it.

#include <QDialog>

namespace orbanel {

class FsmDocument;

class TRunDialog : public QDialog {
    Q_OBJECT
public:
    explicit TRunDialog(QWidget* parent = nullptr);
    void setDocument(FsmDocument* doc) { doc_ = doc; }
    // One space press.
    void step();
    // Top 22 pixels below the main window's top, right edge on the main window's right edge.
    void placeBeside(QWidget* mainWindow);

signals:
    // The run moved or ended: the windows redraw their highlights.
    void runChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    FsmDocument* doc_ = nullptr;
    int w_ = 8;
};

}  // namespace orbanel
