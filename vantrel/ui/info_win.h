#pragma once
// TInfoWin: "Information:", the circuit's debug information as read-only text in "Courier New".

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace vantrel {

class TInfoWin : public QDialog {
    Q_OBJECT
public:
    explicit TInfoWin(QWidget* parent = nullptr);
    void setLines(const std::vector<std::string>& lines);
    QString text() const;
    QPlainTextEdit* view() const { return view_; }

private:
    QPlainTextEdit* view_;
};

}  // namespace vantrel
