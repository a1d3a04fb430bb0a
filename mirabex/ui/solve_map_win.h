#pragma once
// TSolveMapWin, "Solve Karnaugh Map": the quiz. A tool bar (SELECT, LOOP, DEL and the check's text
// area) over the map, a bottom bar with the question, the score and "Finish Questions", "Check
// Question", "Next Question"; the hint window pages through six instruction texts.

#include "common/model/random_source.h"
#include "common/ui/menu_commands.h"
#include "mirabex/model/quiz.h"

#include <QMainWindow>

#include <deque>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace corvessa {
class THelpWin;
}

namespace mirabex {

enum class QuizCommand { Close, Exit, TestMode, WorksheetSet, ShowHint, About };

// What the test mode's input box answered: the text, or nothing for Cancel.
using TestModeAsk = std::function<std::optional<QString>(QWidget* parent)>;
// What the worksheet set's dialog answered: count and seed, or nothing for Cancel.
struct WorksheetChoice {
    int count = 0;
    quint64 seed = 0;
};
using WorksheetAsk = std::function<std::optional<WorksheetChoice>(QWidget* parent)>;

class TSolveMapWin : public QMainWindow {
    Q_OBJECT
public:
    // values: the first question; later questions are drawn from random.
    TSolveMapWin(const TutorValues& values, corvessa::THelpWin* hint, QWidget* parent = nullptr);

    const SolveMapQuiz& quiz() const { return quiz_; }
    QWidget* area() const { return area_; }
    QToolButton* arrowBut() const { return arrowBut_; }
    QToolButton* wireBut() const { return wireBut_; }
    QToolButton* delBut() const { return delBut_; }
    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* solveBtn() const { return solveBtn_; }
    QPushButton* newBtn() const { return newBtn_; }
    QPushButton* finishBtn() const { return finishBtn_; }
    QLabel* questionLabel() const { return questionLabel_; }
    QLabel* scoreLabel() const { return scoreLabel_; }
    QLabel* setLabel() const { return setLabel_; }
    QAction* command(QuizCommand id) const { return commands_[id]; }

    // The hint window's buttons.
    void NextScreen();
    void PrevScreen();
    void ShowHCaption();

    void SolveBtnClick();
    void NewBtnClick();
    void DelButClick();
    void mnTestModeClick();
    void mnWorksheetSetClick();
    // "&Action" opening: "&Test Mode" is live only beside the marker file and before the check.
    void updateActionMenu();
    // Starts a set of questions from a worksheet's seed (question 1 is its first exercise).
    void startWorksheetSet(int count, quint64 seed);

    // The area's mouse events.
    void areaPress(QPoint p);
    void areaMove(QPoint p);
    void areaRelease(QPoint p);

    static void setTestModeAsk(TestModeAsk ask);
    static void setWorksheetAsk(WorksheetAsk ask);

signals:
    void closed();
    void exitRequested();
    void aboutRequested();
    // "&Show Hint Window" was toggled.
    void hintToggled(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildBars();
    void sync();
    TutorValues nextValues();

    SolveMapQuiz quiz_;
    corvessa::THelpWin* hint_;
    corvessa::RandomSource random_;
    std::deque<TutorValues> set_;  // the worksheet exercises still to come
    int setSize_ = 0;
    quint64 setSeed_ = 0;
    corvessa::MenuCommands<QuizCommand> commands_;
    QWidget* area_ = nullptr;
    QToolButton* arrowBut_ = nullptr;
    QToolButton* wireBut_ = nullptr;
    QToolButton* delBut_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QWidget* bottom_ = nullptr;
    QLabel* questionLabel_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QLabel* setLabel_ = nullptr;
    QPushButton* finishBtn_ = nullptr;
    QPushButton* solveBtn_ = nullptr;
    QPushButton* newBtn_ = nullptr;
};

}  // namespace mirabex
