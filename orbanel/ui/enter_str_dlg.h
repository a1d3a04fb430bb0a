#pragma once
// TEnterStrDlg: "Enter the FSM String", the 5 by 10 grid where the input string of a run is
// typed, with its .FSS file commands. It keeps the string while the program runs.

#include "orbanel/model/fsm_string.h"

#include <QDialog>

class QCheckBox;
class QMenu;
class QPushButton;
class QTimer;

namespace orbanel {

class StringGrid;

class TEnterStrDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEnterStrDlg(QWidget* parent = nullptr);

    // The string edited: the document's (setString), or the dialog's own until one is given.
    void setString(FsmString* string);
    FsmString& fsmString() { return *string_; }
    const FsmString& fsmString() const { return *string_; }
    // "Clear All" without the dialog (a machine was opened or closed).
    void clearString();

    QWidget* grid() const;
    QCheckBox* symbolBox() const { return symbolBox_; }
    QPushButton* storeButton() const { return store_; }
    QPushButton* recallButton() const { return recall_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* asciiButton() const { return ascii_; }

    void storeString();
    void recallString();
    void pickChar();
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    FsmString ownString_;
    FsmString* string_ = &ownString_;
    StringGrid* grid_;
    QCheckBox* symbolBox_;
    QPushButton* ascii_;
    QPushButton* clear_;
    QPushButton* store_;
    QPushButton* recall_;
    QMenu* popup_;
};

}  // namespace orbanel
