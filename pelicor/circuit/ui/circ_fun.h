#pragma once
// TCircFun: "Circuit Functions:", the modal window that shows the output's function and the
// function of every gate, one line each, in textbook form; it copies the lines as a picture or
// prints them.

#include "pelicor/circuit/model/circuit_solve.h"
#include "pelicor/circuit/model/function_drawing.h"
#include "pelicor/circuit/ui/function_dialog.h"

#include <string>

namespace pelicor {

class TCircFun : public FunctionDialog {
    Q_OBJECT
public:
    explicit TCircFun(QWidget* parent = nullptr);

    // Sets the caption, keeps the lines (the output line, then gates 1..n) and the names (inputs
    // 1..4, then the output), sizes the picture for n gates and shows the window modally.
    int ShowGateFunctions(const std::string& fileName, const CircuitFunctions& lines,
                          const std::string& names);

    const GateFunctionsDrawing& drawing() const { return drawing_; }

    // The copy (the drawn lines on white); mode 1 to the clipboard, mode 2 printed.
    QImage copyPicture() const;
    void CopyBMP(int mode);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    CircuitFunctions lines_;
    std::string names_ = "ABCDZ";
    GateFunctionsDrawing drawing_;
    bool drawn_ = false;
};

// Opens the window for the circuit's lines; it frees itself when closed.
void showGateFunctions(QWidget* parent, const std::string& fileName, const CircuitFunctions& lines,
                       const std::string& names);

}  // namespace pelicor
