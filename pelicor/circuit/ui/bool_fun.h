#pragma once
// TBoolFun: "Boolean Function:", the modal window that shows the circuit's Boolean function in
// textbook form (the user's names, raised dots, circled pluses, red bars over inverted parts), and
// copies it as a picture or as text, or prints it.

#include "common/ui/menu_commands.h"
#include "pelicor/circuit/model/function_drawing.h"
#include "pelicor/circuit/ui/function_dialog.h"

#include <string>

class QMenu;

namespace pelicor {

enum class BoolFunCommand { CopyText = 1, CopyPicture = 2 };

class TBoolFun : public FunctionDialog {
    Q_OBJECT
public:
    explicit TBoolFun(QWidget* parent = nullptr);

    // Sets the caption, keeps the text (the equation alphabet over "A".."D") and the names (inputs
    // 1..4, then the output), and shows the window modally.
    int ShowFunction(const std::string& fileName, const std::string& text, const std::string& names);

    const FunctionDrawing& drawing() const { return drawing_; }
    QMenu* popupMenu() const { return popup_; }
    QAction* command(BoolFunCommand id) const { return commands_[id]; }

    // The copy's picture (white, 14-point black text) and the modes of the copy: 1 the text to the
    // clipboard, 2 the picture to the clipboard, 4 printed.
    QImage copyPicture() const;
    void CopyBMP(int mode);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    std::string text_;
    std::string names_ = "ABCDZ";
    FunctionDrawing drawing_;
    bool drawn_ = false;
    QMenu* popup_ = nullptr;
    corvessa::MenuCommands<BoolFunCommand> commands_;
};

// Opens the window for the circuit's function; it frees itself when closed.
void showFunction(QWidget* parent, const std::string& fileName, const std::string& text,
                  const std::string& names);

}  // namespace pelicor
