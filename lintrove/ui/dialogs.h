#pragma once
// The editor's three dialogs: "Select Chip Type" (TSelChipDLG), "Select Component Type"
// (TSelCompDLG) and "Enter the Text" (TStrgInDlg). Each is created once with the main window and
// opened near the mouse for every request.

#include "lintrove/model/catalogue.h"
#include "lintrove/model/wiring_editor.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QStackedWidget;

namespace lintrove {

class ValueEdit;

// Puts a dialog near a screen point, kept on the screen.
void placeNear(QDialog* dialog, const QPoint& global);

class TSelChipDLG : public QDialog {
    Q_OBJECT
public:
    explicit TSelChipDLG(QWidget* parent = nullptr);
    // Selects the request's entry (none: as left last time) and fills the user chip's boxes.
    void prepare(const DialogRequest& r);
    // The choice after OK.
    ChipChoice choice() const { return choice_; }
    // The list row: 0..25 the catalogue, 26 "*User*".
    int row() const;
    void setRow(int row);
    QListWidget* list() const { return list_; }
    QLineEdit* nameBox() const { return name_; }
    QLineEdit* pinsBox() const { return pins_; }
    QLineEdit* vccBox() const { return vcc_; }
    QLineEdit* gndBox() const { return gnd_; }
    QString pinsText() const;
    QLabel* preview() const { return preview_; }

    // OK: a user chip passes its checks first (each failing check shows its message).
    void accept() override;

private:
    void showEntry(int row);
    QListWidget* list_;
    QLabel* preview_;
    QLabel* pinsValue_;
    QLabel* vccValue_;
    QLabel* gndValue_;
    QLabel* nameLabel_;
    QLineEdit* name_;
    QLineEdit* pins_;
    QLineEdit* vcc_;
    QLineEdit* gnd_;
    ChipChoice choice_;
};

class TSelCompDLG : public QDialog {
    Q_OBJECT
public:
    explicit TSelCompDLG(QWidget* parent = nullptr);
    // Each opening starts from "Resistor", an empty value and "UP".
    void prepare();
    CompChoice choice() const;
    QListWidget* list() const { return list_; }
    ValueEdit* value() const { return value_; }
    QRadioButton* direction(int tag) const { return directions_[tag - 1]; }
    void accept() override;

private:
    QListWidget* list_;
    ValueEdit* value_;
    QRadioButton* directions_[4];
};

class TStrgInDlg : public QDialog {
    Q_OBJECT
public:
    explicit TStrgInDlg(QWidget* parent = nullptr);
    void prepare(const TextValues& v);
    TextValues values() const;
    ValueEdit* value() const { return value_; }
    void accept() override;

private:
    ValueEdit* value_;
    int maxLength_ = kNameLength;
};

}  // namespace lintrove
