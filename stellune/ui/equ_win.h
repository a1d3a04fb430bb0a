#pragma once
// TEquWin: "Enter Boolean Equation (Variables A to L allowable)", the modal dialog in which a sum of
// products is typed term by term; "Ok" evaluates it for the workspace, "Open" and "Save" keep the
// terms in a ".TQV" file.

#include "stellune/model/equation_entry.h"

#include <QDialog>

class QPushButton;
class QTimer;

namespace stellune {

class TEquWin : public QDialog {
    Q_OBJECT
public:
    explicit TEquWin(QWidget* parent = nullptr);

    EquationEntry& entry() { return entry_; }
    // What "Ok" evaluated (valid once the dialog was accepted).
    const EquationResult& result() const { return result_; }
    QWidget* picture() const { return picture_; }
    bool cursorShown() const { return cursorShown_; }
    int topLine() const { return top_; }
    QPushButton* button(const QString& caption) const;

    // FormKeyDown: one key of the typing.
    void typeKey(const corvessa::KeyEvent& key);
    void OpenBtnClick();
    // "Open" after its dialog: loads the terms of a .TQV file (an error box for a wrong one).
    void OpenFile(const QString& path);
    void SaveBtnClick();
    void OkBtnClick();
    void TestBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class EquationPicture;
    void paintPicture(QPainter& painter);
    void blink();

    EquationEntry entry_;
    EquationResult result_;
    EquationUnits units_;
    QWidget* picture_;
    QTimer* timer_;
    bool cursorShown_ = true;
    int top_ = 1;
    QList<QPushButton*> buttons_;
};

}  // namespace stellune
