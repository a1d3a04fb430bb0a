/*
 * Builds the introductory form, where radio buttons pick the Karnaugh map, Quine-McCluskey or the
 * quiz, and random or typed data, and then opens one window for that choice. ContinueClick creates
 * the window, passes it the shared hint window, keeps it in active_ and hides this form. While
 * that window is open, the hint window's Next, Previous and close buttons are forwarded to it.
 * When it closes, windowClosed gives the hint window back to this form and shows the form again,
 * unless ExitClick or the destructor has set exiting_.
 */
#include "mirabex/ui/startup_dlg.h"

#include "common/ui/help_win.h"
#include "mirabex/model/kmap_tutor.h"
#include "mirabex/ui/about_box.h"
#include "mirabex/ui/kmap_win.h"
#include "mirabex/ui/qc_win.h"
#include "mirabex/ui/solve_map_win.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace mirabex {

namespace {

// A function-local static holding the override set by setValuesSource; while it is empty,
// ContinueClick draws from generator_ instead.
std::function<TutorValues(bool quiz)>& valuesSource() {
    static std::function<TutorValues(bool quiz)> source;
    return source;
}

QLabel* label(const QString& text, QWidget* parent, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

// The source is used by every later ContinueClick; passing an empty function goes back to random
// drawing.
void TStartUpDlg::setValuesSource(std::function<std::array<std::uint8_t, 16>(bool quiz)> source) {
    valuesSource() = std::move(source);
}

TStartUpDlg::TStartUpDlg(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TStartUpDlg"));
    setWindowTitle(QStringLiteral("Introductory Selection"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Karnaugh Map and\nQuine-McCluskey Tutor"), this);
    QFont big = title->font();
    big.setPointSize(20);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: navy"));
    layout->addWidget(title);
    layout->addWidget(
        label(QStringLiteral("This program demonstrates the simplification of a Boolean Truth Table, "
                             "by the use of a Karnaugh Map or the Quine-McCluskey Algorithm."),
              this));

    auto* panels = new QHBoxLayout;
    auto* left = new QGroupBox(this);
    left->setObjectName(QStringLiteral("ProcessPanel"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(label(QStringLiteral("Demonstrate the following process:"), left, true));
    kmap_ = new QRadioButton(QStringLiteral(" Karnaugh Map"), left);
    qm_ = new QRadioButton(QStringLiteral(" Quine-McCluskey"), left);
    leftLayout->addWidget(kmap_);
    leftLayout->addWidget(qm_);
    leftLayout->addWidget(label(QStringLiteral("Test the Student's abillity to:"), left, true));
    solve_ = new QRadioButton(QStringLiteral(" Solve Karnaugh Maps"), left);
    leftLayout->addWidget(solve_);
    // All three process buttons share the group box, so Qt keeps them mutually exclusive; the
    // Karnaugh map is the default.
    kmap_->setChecked(true);
    panels->addWidget(left);

    dataPanel_ = new QGroupBox(this);
    dataPanel_->setObjectName(QStringLiteral("DataPanel"));
    auto* rightLayout = new QVBoxLayout(dataPanel_);
    rightLayout->addWidget(
        label(QStringLiteral("Data for the Truth Table is obtained from:"), dataPanel_, true));
    random_ = new QRadioButton(QStringLiteral(" Random Values"), dataPanel_);
    user_ = new QRadioButton(QStringLiteral(" User Entered Values"), dataPanel_);
    rightLayout->addWidget(random_);
    rightLayout->addWidget(user_);
    rightLayout->addStretch();
    random_->setChecked(true);
    panels->addWidget(dataPanel_);
    layout->addLayout(panels);

    auto* buttons = new QHBoxLayout;
    continue_ = new QPushButton(QStringLiteral("Continue Program"), this);
    exit_ = new QPushButton(QStringLiteral("Exit Program"), this);
    continue_->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(continue_);
    buttons->addWidget(exit_);
    layout->addLayout(buttons);
    connect(continue_, &QPushButton::clicked, this, &TStartUpDlg::ContinueClick);
    connect(exit_, &QPushButton::clicked, this, &TStartUpDlg::ExitClick);
    // Choosing the quiz hides the data panel, because ContinueClick always draws quiz values at
    // random, whatever the data buttons say.
    for (QRadioButton* r : {kmap_, qm_, solve_})
        connect(r, &QRadioButton::toggled, this, &TStartUpDlg::choiceChanged);

    // The hint window is the program's second form: it lives as long as this one.
    help_ = new corvessa::THelpWin;
    help_->setText(QString::fromLatin1(kFirstHintText));
    // The hint window is moved only on a primary screen at least 900 pixels wide; on smaller
    // screens it keeps its default position.
    if (QScreen* s = QGuiApplication::primaryScreen(); s && s->geometry().width() >= 900)
        help_->move(600, 400);
    connect(help_, &corvessa::THelpWin::nextClicked, this, &TStartUpDlg::hintNext);
    connect(help_, &corvessa::THelpWin::previousClicked, this, &TStartUpDlg::hintPrevious);
    connect(help_, &corvessa::THelpWin::closed, this, &TStartUpDlg::hintClose);

    // This runs hintNormalAndHidden a second time, 80 ms after the form is shown or activated, so
    // the hint window ends up hidden and not on top.
    hideTimer_ = new QTimer(this);
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(80);
    connect(hideTimer_, &QTimer::timeout, this, &TStartUpDlg::hintNormalAndHidden);

    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// exiting_ is set first so that windowClosed, if it is reached during teardown, does not show the
// form again. The hint window has no parent, so it is deleted explicitly.
TStartUpDlg::~TStartUpDlg() {
    exiting_ = true;
    if (active_) delete active_.data();
    delete help_;
}

void TStartUpDlg::choiceChanged() {
    dataPanel_->setVisible(!solve_->isChecked());
}

// Each new window starts the hint window with Previous off and Next on.
void TStartUpDlg::ContinueClick() {
    help_->setPreviousEnabled(false);
    help_->setNextEnabled(true);
    const bool quiz = solve_->isChecked();
    const bool random = random_->isChecked();
    // Typed tables start from zeros; the others are drawn at random.
    TutorValues values{};
    if (quiz || random) {
        if (valuesSource())
            values = valuesSource()(quiz);
        else
            values = quiz ? randomQuizValues(generator_) : randomTutorValues(generator_);
    }

    QWidget* w = nullptr;
    if (quiz) {
        auto* s = new TSolveMapWin(values, help_);
        connect(s, &TSolveMapWin::closed, this, &TStartUpDlg::windowClosed);
        connect(s, &TSolveMapWin::exitRequested, this, &TStartUpDlg::ExitClick);
        connect(s, &TSolveMapWin::aboutRequested, this, &TStartUpDlg::showAbout);
        connect(s, &TSolveMapWin::hintToggled, this, [this](bool on) {
            if (on)
                hintOnTop();
            else
                help_->hide();
        });
        w = s;
    } else {
        TutorWin* t = nullptr;
        if (kmap_->isChecked())
            t = new TKMapWin(values, random, !random, help_);
        else
            t = new TQCWin(values, random, !random, help_);
        connect(t, &TutorWin::closed, this, &TStartUpDlg::windowClosed);
        connect(t, &TutorWin::exitRequested, this, &TStartUpDlg::ExitClick);
        connect(t, &TutorWin::aboutRequested, this, &TStartUpDlg::showAbout);
        w = t;
    }
    // The window deletes itself when closed; active_ is a QPointer, so it can never be left
    // dangling.
    w->setAttribute(Qt::WA_DeleteOnClose);
    active_ = w;
    help_->setMainWindow(w);
    w->show();
    hintOnTop();
    // setVisible(false) goes straight to QWidget, so the redirect in setVisible does not block
    // hiding.
    hide();
}

// Also reached from each window's exitRequested. Closing active_ emits closed, and with exiting_
// set, windowClosed does not show this form again.
void TStartUpDlg::ExitClick() {
    exiting_ = true;
    if (active_) active_->close();
    help_->hide();
    close();
}

void TStartUpDlg::windowClosed() {
    // The window emits closed from inside its closeEvent, before deletion, so the QPointer is
    // still set. It is cleared here so that show() is not forwarded back to the closing window.
    active_ = nullptr;
    help_->setMainWindow(this);
    hintNormalAndHidden();
    if (!exiting_) show();
}

void TStartUpDlg::hintNext() {
    // With this form showing, no window is driven, and Next simply hides the hint window.
    if (isVisible()) {
        help_->hide();
        return;
    }
    // Both window kinds are tried; a null active_ matches neither.
    if (auto* t = qobject_cast<TutorWin*>(active_.data())) t->NextScreen();
    if (auto* s = qobject_cast<TSolveMapWin*>(active_.data())) s->NextScreen();
}

void TStartUpDlg::hintPrevious() {
    if (isVisible()) {
        help_->hide();
        return;
    }
    if (auto* t = qobject_cast<TutorWin*>(active_.data())) t->PrevScreen();
    if (auto* s = qobject_cast<TSolveMapWin*>(active_.data())) s->PrevScreen();
}

void TStartUpDlg::hintClose() {
    if (!isVisible()) {
        // Closing the hint window closes a tutor window entirely, but for the quiz it only
        // unchecks "&Show Hint Window".
        if (auto* t = qobject_cast<TutorWin*>(active_.data())) t->close();
        if (auto* s = qobject_cast<TSolveMapWin*>(active_.data()))
            s->command(QuizCommand::ShowHint)->setChecked(false);
    }
    help_->hide();
}

void TStartUpDlg::hintNormalAndHidden() {
    // Changing window flags re-creates the window, so the flag is touched only when it is actually
    // set.
    if (help_->windowFlags() & Qt::WindowStaysOnTopHint)
        help_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    help_->hide();
}

void TStartUpDlg::hintOnTop() {
    // The flag change hides the window, so show and raise always follow it.
    if (!(help_->windowFlags() & Qt::WindowStaysOnTopHint))
        help_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    help_->show();
    help_->raise();
}

void TStartUpDlg::showAbout() {
    // The About box is modal and parented to the open window, or to this form when none is open.
    TAboutBox box(active_ ? active_.data() : this);
    box.exec();
}

void TStartUpDlg::setVisible(bool visible) {
    // A second start of the program asks this form forward; while a tutor is open that is the
    // tutor's window.
    if (visible && active_) {
        active_->show();
        active_->raise();
        active_->activateWindow();
        return;
    }
    QWidget::setVisible(visible);
}

void TStartUpDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    hintNormalAndHidden();
    hideTimer_->start();
}

void TStartUpDlg::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only activation of this form counts, not loss of activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        hintNormalAndHidden();
        hideTimer_->start();
    }
}

}  // namespace mirabex
