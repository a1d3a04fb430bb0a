/*
 * Runs the Karnaugh-map quiz window. A QuizTutor-style model, quiz_, holds the questions, loops
 * and score, and the window turns mouse, key, menu and button input into calls on it. After every
 * change that can alter a button, label or picture, sync copies the model's enable flags and
 * labels to the widgets and repaints the quiz area. A worksheet set queues fixed questions in
 * set_, and nextValues takes from that queue before falling back to random ones. The test-mode and
 * worksheet dialogs can be swapped for hooks kept in function-local statics.
 */
#include "mirabex/ui/solve_map_win.h"

#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"
#include "mirabex/model/quiz_drawing.h"
#include "mirabex/model/worksheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>

namespace mirabex {

namespace {

// The tool buttons and memo sit in this band at the top of the quiz area. Each button is inset 4
// pixels, which makes it 33 pixels tall.
constexpr int kToolBarHeight = 41;
// The bottom bar is placed this far up from the area's bottom edge whenever the window is resized.
constexpr int kBottomBarHeight = 36;

// An empty hook means the real input dialog is shown; setTestModeAsk puts a replacement here.
TestModeAsk& testModeAsk() {
    static TestModeAsk ask;
    return ask;
}

// Same scheme as testModeAsk, for the worksheet dialog.
WorksheetAsk& worksheetAsk() {
    static WorksheetAsk ask;
    return ask;
}

// The area the quiz is drawn on; the bars lie over its top and bottom.
class QuizArea : public QWidget {
public:
    // Strong focus lets the area receive keys. Delete, unhandled here, goes up to the window's
    // keyPressEvent.
    explicit QuizArea(TSolveMapWin* win) : QWidget(win), win_(win) {
        setObjectName(QStringLiteral("QuizArea"));
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(false);
    }

protected:
    // The whole quiz is drawn off-screen on a silver background at the area's size, then copied to
    // the widget in one step.
    void paintEvent(QPaintEvent*) override {
        corvessa::ImageCanvas image(width(), height(), corvessa::colors::Silver);
        paintQuiz(image.canvas(), win_->quiz(), width(), height());
        QPainter p(this);
        p.drawImage(0, 0, image.finish());
    }
    // Only the left button starts or ends an action. With mouse tracking off, moves arrive only
    // while a button is held.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) win_->areaPress(e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override { win_->areaMove(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) win_->areaRelease(e->position().toPoint());
    }

private:
    TSolveMapWin* win_;
};

// Returns nothing when the box is cancelled; the caller then uses the default text.
std::optional<QString> askTestModeText(QWidget* parent) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, QString::fromLatin1(kTestModeTitle),
                                               QString::fromLatin1(kTestModePrompt), QLineEdit::Normal,
                                               QString::fromLatin1(kTestModeDefault), &ok);
    if (!ok) return std::nullopt;
    return text;
}

// The spin boxes bound the seed to 0 to 999999999 and the count to 1 to kMaxWorksheetExercises,
// with defaults 1 and 6. Returns nothing on Cancel.
std::optional<WorksheetChoice> askWorksheet(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Worksheet Set"));
    auto* form = new QFormLayout(&dialog);
    auto* seed = new QSpinBox(&dialog);
    seed->setRange(0, 999999999);
    seed->setValue(1);
    auto* count = new QSpinBox(&dialog);
    count->setRange(1, kMaxWorksheetExercises);
    count->setValue(6);
    form->addRow(QStringLiteral("Worksheet seed:"), seed);
    form->addRow(QStringLiteral("Exercises:"), count);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return WorksheetChoice{count->value(), static_cast<quint64>(seed->value())};
}

}  // namespace

void TSolveMapWin::setTestModeAsk(TestModeAsk ask) {
    testModeAsk() = std::move(ask);
}

void TSolveMapWin::setWorksheetAsk(WorksheetAsk ask) {
    worksheetAsk() = std::move(ask);
}

// The area has to exist before buildBars, because the bars are its children. The bars have to
// exist before sync, because sync writes to their labels and buttons.
TSolveMapWin::TSolveMapWin(const TutorValues& values, corvessa::THelpWin* hint, QWidget* parent)
    : QMainWindow(parent), quiz_(values), hint_(hint) {
    setObjectName(QStringLiteral("TSolveMapWin"));
    setWindowTitle(QStringLiteral("Solve Karnaugh Map"));
    area_ = new QuizArea(this);
    setCentralWidget(area_);
    buildMenus();
    buildBars();
    setMinimumSize(640, 480);
    resize(760, 560);
    sync();
    ShowHCaption();
}

void TSolveMapWin::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    commands_.add(QuizCommand::Close, file, QStringLiteral("&Close"), this, [this] { close(); });
    commands_.add(QuizCommand::Exit, file, QStringLiteral("E&xit!"), this, [this] { emit exitRequested(); });
    QMenu* action = menuBar()->addMenu(QStringLiteral("&Action"));
    // Test Mode's enabled state is worked out again every time the Action menu opens.
    connect(action, &QMenu::aboutToShow, this, &TSolveMapWin::updateActionMenu);
    commands_.add(QuizCommand::TestMode, action, QStringLiteral("&Test Mode"), this,
                  [this] { mnTestModeClick(); });
    commands_.add(QuizCommand::WorksheetSet, action, QStringLiteral("&Worksheet Set ..."), this,
                  [this] { mnWorksheetSetClick(); });
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    // This action does nothing when triggered. Its effect comes from the toggled signal connected
    // below, which starts checked.
    QAction* show =
        commands_.add(QuizCommand::ShowHint, help, QStringLiteral("&Show Hint Window"), this, [] {});
    show->setCheckable(true);
    show->setChecked(true);
    connect(show, &QAction::toggled, this, [this](bool on) { emit hintToggled(on); });
    commands_.add(QuizCommand::About, help, QStringLiteral("&About ..."), this,
                  [this] { emit aboutRequested(); });
}

void TSolveMapWin::buildBars() {
    // Every tool button is 64 wide, placed at the given x in the top band, and takes no focus, so
    // keys stay with the quiz area.
    const auto tool = [this](const QString& caption, const QString& name, const QString& hint, int x) {
        auto* b = new QToolButton(area_);
        b->setText(caption);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(x, 4, 64, kToolBarHeight - 8);
        return b;
    };
    arrowBut_ = tool(QStringLiteral("SELECT"), QStringLiteral("ArrowBut"),
                     QStringLiteral("Modify the Input State"), 4);
    wireBut_ = tool(QStringLiteral("LOOP"), QStringLiteral("WireBut"),
                    QStringLiteral("Connect Gates, Inputs, and Outputs"), 70);
    delBut_ =
        tool(QStringLiteral("DEL"), QStringLiteral("DelBut"), QStringLiteral("Deletes placed Gates"), 146);
    arrowBut_->setProperty("tag", 1);
    wireBut_->setProperty("tag", 2);
    arrowBut_->setCheckable(true);
    wireBut_->setCheckable(true);
    // SELECT and LOOP are auto-exclusive, so checking one unchecks the other; DEL is a plain
    // button.
    arrowBut_->setAutoExclusive(true);
    wireBut_->setAutoExclusive(true);
    arrowBut_->setChecked(true);
    connect(arrowBut_, &QToolButton::clicked, this, [this] {
        quiz_.setTool(QuizTool::Select);
        sync();
    });
    connect(wireBut_, &QToolButton::clicked, this, [this] {
        quiz_.setTool(QuizTool::Loop);
        sync();
    });
    connect(delBut_, &QToolButton::clicked, this, &TSolveMapWin::DelButClick);
    // The memo is read-only and shows the check's judgement. resizeEvent places it.
    memo_ = new QPlainTextEdit(area_);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setReadOnly(true);
    memo_->setFocusPolicy(Qt::NoFocus);
    QFont small = memo_->font();
    small.setPointSize(8);
    memo_->setFont(small);

    bottom_ = new QWidget(area_);
    bottom_->setObjectName(QStringLiteral("BottomBar"));
    auto* row = new QHBoxLayout(bottom_);
    row->setContentsMargins(6, 2, 6, 2);
    questionLabel_ = new QLabel(bottom_);
    questionLabel_->setObjectName(QStringLiteral("QuestionLabel"));
    scoreLabel_ = new QLabel(bottom_);
    scoreLabel_->setObjectName(QStringLiteral("ScoreLabel"));
    setLabel_ = new QLabel(bottom_);
    setLabel_->setObjectName(QStringLiteral("SetLabel"));
    QFont bold = questionLabel_->font();
    bold.setBold(true);
    questionLabel_->setFont(bold);
    scoreLabel_->setFont(bold);
    finishBtn_ = new QPushButton(QStringLiteral("Finish Questions"), bottom_);
    solveBtn_ = new QPushButton(QStringLiteral("Check Question"), bottom_);
    solveBtn_->setObjectName(QStringLiteral("SolveBtn"));
    newBtn_ = new QPushButton(QStringLiteral("Next Question"), bottom_);
    newBtn_->setObjectName(QStringLiteral("NewBtn"));
    for (QPushButton* b : {finishBtn_, solveBtn_, newBtn_}) b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(questionLabel_);
    row->addSpacing(16);
    row->addWidget(scoreLabel_);
    row->addSpacing(16);
    row->addWidget(setLabel_, 1);
    row->addWidget(finishBtn_);
    row->addWidget(solveBtn_);
    row->addWidget(newBtn_);
    // "Finish Questions" closes the window, which ends in closeEvent and the closed signal.
    connect(finishBtn_, &QPushButton::clicked, this, &QWidget::close);
    connect(solveBtn_, &QPushButton::clicked, this, &TSolveMapWin::SolveBtnClick);
    connect(newBtn_, &QPushButton::clicked, this, &TSolveMapWin::NewBtnClick);
}

void TSolveMapWin::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const int w = area_->width();
    // The memo starts at x 230 and stops 4 pixels short of the right edge, but is never narrower
    // than 120. An area 760 wide gives 526.
    memo_->setGeometry(230, 2, std::max(120, w - 234), kToolBarHeight - 4);
    bottom_->setGeometry(0, area_->height() - kBottomBarHeight, w, kBottomBarHeight);
}

void TSolveMapWin::sync() {
    delBut_->setEnabled(quiz_.deleteEnabled());
    solveBtn_->setEnabled(quiz_.checkEnabled());
    newBtn_->setEnabled(quiz_.nextQuestionEnabled());
    questionLabel_->setText(QString::fromStdString(quiz_.questionLabel()));
    scoreLabel_->setText(QString::fromStdString(quiz_.scoreLabel()));
    // The set label is touched only while a worksheet set is queued or has been started. setSize_
    // stays above zero after the queue empties.
    if (!set_.empty() || setSize_ > 0) {
        // With 6 exercises and seed 1, question 3 reads "Worksheet seed 1: exercise 3 of 6". From
        // question 7 on, the label is cleared.
        if (quiz_.question() <= setSize_)
            setLabel_->setText(QStringLiteral("Worksheet seed %1: exercise %2 of %3")
                                   .arg(setSeed_)
                                   .arg(quiz_.question())
                                   .arg(setSize_));
        else
            setLabel_->clear();
    }
    area_->update();
}

void TSolveMapWin::ShowHCaption() {
    // Without a hint window, the hint steps still change in the model but nothing is shown.
    if (!hint_) return;
    hint_->setText(QString::fromStdString(quizHintText(quiz_.hintStep())));
    // Hint steps run from 1 to kQuizHintSteps: "Next" is disabled on the last step and "Previous"
    // on the first.
    hint_->setNextEnabled(quiz_.hintStep() < kQuizHintSteps);
    hint_->setPreviousEnabled(quiz_.hintStep() > 1);
}

void TSolveMapWin::NextScreen() {
    quiz_.hintNext();
    ShowHCaption();
}

void TSolveMapWin::PrevScreen() {
    quiz_.hintPrevious();
    ShowHCaption();
}

void TSolveMapWin::areaPress(QPoint p) {
    // Focus moves to the area first, so a following Delete reaches the window.
    area_->setFocus();
    if (quiz_.tool() == QuizTool::Loop) {
        // With the loop tool, a press changes only the drawing, so a repaint is enough. A
        // selection can change whether DEL is enabled, so it needs sync.
        if (quiz_.press({p.x(), p.y()})) area_->update();
    } else if (quiz_.selectAt({p.x(), p.y()})) {
        sync();
    }
}

void TSolveMapWin::areaMove(QPoint p) {
    // Moves and releases are ignored unless the model reports a drag in progress.
    if (!quiz_.dragging()) return;
    quiz_.drag({p.x(), p.y()});
    area_->update();
}

void TSolveMapWin::areaRelease(QPoint p) {
    if (!quiz_.dragging()) return;
    quiz_.release({p.x(), p.y()});
    // Ending a drag can add a loop, so the buttons and labels are refreshed, not just the picture.
    sync();
}

void TSolveMapWin::DelButClick() {
    if (quiz_.deleteSelected()) sync();
}

void TSolveMapWin::SolveBtnClick() {
    // A click while checking is disabled, for example one that arrives without the button, is
    // ignored.
    if (!quiz_.checkEnabled()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    memo_->clear();
    quiz_.check();
    // The memo is cleared first, then gets one line per judgement line, and is scrolled back to
    // its top.
    for (const auto& line : quiz_.judgement().lines) memo_->appendPlainText(QString::fromStdString(line));
    memo_->moveCursor(QTextCursor::Start);
    QApplication::restoreOverrideCursor();
    sync();
}

TutorValues TSolveMapWin::nextValues() {
    // Queued worksheet questions come first, in order. Random questions follow only once the queue
    // is empty.
    if (!set_.empty()) {
        const TutorValues v = set_.front();
        set_.pop_front();
        return v;
    }
    return randomQuizValues(random_);
}

void TSolveMapWin::NewBtnClick() {
    if (!quiz_.nextQuestionEnabled()) return;
    quiz_.nextQuestion(nextValues());
    memo_->clear();
    sync();
}

void TSolveMapWin::startWorksheetSet(int count, quint64 seed) {
    const auto values = worksheetValues(count, seed);
    // An empty value list leaves the quiz and any earlier set as they were.
    if (values.empty()) return;
    // The first value starts the set at once and the rest are queued. A count of 6 queues 5, while
    // setSize_ records all 6. Any earlier queue is replaced.
    set_.assign(values.begin() + 1, values.end());
    setSize_ = static_cast<int>(values.size());
    setSeed_ = seed;
    quiz_.startSet(values.front());
    memo_->clear();
    sync();
}

void TSolveMapWin::mnWorksheetSetClick() {
    // The installed hook answers instead of the dialog when one is set; no answer means no set is
    // started.
    const auto choice = worksheetAsk() ? worksheetAsk()(this) : askWorksheet(this);
    if (choice) startWorksheetSet(choice->count, choice->seed);
}

void TSolveMapWin::updateActionMenu() {
    // Test mode is offered only while kTestModeFile exists and the current question has not been
    // checked.
    commands_.setEnabled(QuizCommand::TestMode,
                         QFile::exists(QString::fromLatin1(kTestModeFile)) && !quiz_.checked());
}

void TSolveMapWin::mnTestModeClick() {
    // The state is recomputed here because the action can be triggered without the menu having
    // opened first.
    updateActionMenu();
    if (!commands_[QuizCommand::TestMode]->isEnabled()) return;
    const auto answer = testModeAsk() ? testModeAsk()(this) : askTestModeText(this);
    // Cancelling the box applies its default text.
    const QString text = answer.value_or(QString::fromLatin1(kTestModeDefault));
    const TestModeEntry entry = testModeValues(text.toStdString());
    if (!entry.values) {
        // Codes that cannot be used show the message from testModeValues and leave the question
        // unchanged.
        corvessa::showError(this, entry.message);
        return;
    }
    quiz_.setValues(*entry.values);
    sync();
}

void TSolveMapWin::keyPressEvent(QKeyEvent* event) {
    // Delete acts like the DEL button; every other key goes to QMainWindow.
    if (event->key() == Qt::Key_Delete) {
        DelButClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TSolveMapWin::closeEvent(QCloseEvent* event) {
    // The close is always accepted; closed is emitted afterwards.
    event->accept();
    emit closed();
}

}  // namespace mirabex
