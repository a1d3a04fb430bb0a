#pragma once
// TStartUpDlg, "Introductory Selection": the program's first form. It chooses the demonstration
// (Karnaugh map or Quine-McCluskey) or the quiz and where the table comes from, opens that one
// window, drives it from the hint window, and comes back when the window is closed.

#include "common/model/random_source.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace corvessa {
class THelpWin;
}

namespace mirabex {

class TutorWin;
class TSolveMapWin;

class TStartUpDlg : public QWidget {
    Q_OBJECT
public:
    explicit TStartUpDlg(QWidget* parent = nullptr);
    ~TStartUpDlg() override;

    corvessa::THelpWin* helpWin() const { return help_; }
    QRadioButton* kmapRadio() const { return kmap_; }
    QRadioButton* qmRadio() const { return qm_; }
    QRadioButton* solveRadio() const { return solve_; }
    QRadioButton* randomRadio() const { return random_; }
    QRadioButton* userRadio() const { return user_; }
    QGroupBox* dataPanel() const { return dataPanel_; }
    QPushButton* continueButton() const { return continue_; }
    QPushButton* exitButton() const { return exit_; }
    // The open tutor or quiz window (nullptr when none).
    QWidget* activeWindow() const { return active_; }

    void ContinueClick();
    void ExitClick();

    // The values a new window starts from (random by default; tests fix them).
    static void setValuesSource(std::function<std::array<std::uint8_t, 16>(bool quiz)> source);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void setVisible(bool visible) override;

private:
    void choiceChanged();
    void windowClosed();
    void hintNext();
    void hintPrevious();
    void hintClose();
    void hintNormalAndHidden();
    void hintOnTop();
    void showAbout();

    corvessa::THelpWin* help_ = nullptr;
    corvessa::RandomSource generator_;
    QRadioButton* kmap_ = nullptr;
    QRadioButton* qm_ = nullptr;
    QRadioButton* solve_ = nullptr;
    QRadioButton* random_ = nullptr;
    QRadioButton* user_ = nullptr;
    QGroupBox* dataPanel_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* exit_ = nullptr;
    QTimer* hideTimer_ = nullptr;
    QPointer<QWidget> active_;
    bool exiting_ = false;
};

}  // namespace mirabex
