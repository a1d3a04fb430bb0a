#pragma once
// TSimulateDlg: "Trace of ALL Inputs", the tracer's modal table of every input row with the level of
// each gate and of the output, as lights or (" Alternate Table") as digits; copied as a picture or
// as text, or printed.

#include "common/ui/menu_commands.h"
#include "pelicor/circuit/model/circuit.h"
#include "pelicor/circuit/model/tracer.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace pelicor {

enum class SimulateCommand { CopyText };

class TSimulateDlg : public QDialog {
    Q_OBJECT
public:
    TSimulateDlg(const Circuit& circuit, TraceStrings trace, QWidget* parent = nullptr);

    bool alternate() const;
    // The table's bitmap as it shows now (what "  Copy Table" and "Print Table" take).
    const QImage& picture() const { return picture_; }

    QPushButton* copyButton() const { return copy_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* alternateButton() const { return alternate_; }
    QMenu* popupMenu() const { return popup_; }
    QAction* command(SimulateCommand id) const { return commands_[id]; }

    // "  Copy Table" (Tag 1) and "Print Table" (Tag 2).
    void buttonClick(int tag);
    // "Copy Table as &Text".
    void copyText();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void redraw();

    const Circuit& circuit_;
    TraceStrings trace_;
    QImage picture_;
    QScrollArea* scroll_ = nullptr;
    QLabel* view_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* alternate_ = nullptr;
    QMenu* popup_ = nullptr;
    corvessa::MenuCommands<SimulateCommand> commands_;
};

}  // namespace pelicor
