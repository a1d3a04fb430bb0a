#include "orbanel/ui/diag_win.h"

#include "common/ui/editor_events.h"
#include "common/ui/qpainter_canvas.h"
#include "orbanel/ui/link_input_dlg.h"
#include "orbanel/ui/pictures.h"
#include "orbanel/ui/state_input_dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace orbanel {

namespace {

QToolButton* makeButton(QWidget* parent, const QString& picture, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setIcon(resourcePicture(picture));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(40, 40);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

TDiagWin::TDiagWin(FsmDocument& doc, TStateInputDlg* stateDlg, TLinkInputDlg* linkDlg, QWidget* parent)
    : QWidget(parent), doc_(doc), editor_(doc), stateDlg_(stateDlg), linkDlg_(linkDlg) {
    setWindowTitle("State Diagram");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(200, 150);

    butPanel_ = new QWidget(this);
    butPanel_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(butPanel_);
    row->setContentsMargins(6, 7, 6, 8);
    row->setSpacing(3);
    auto* group = new QButtonGroup(this);
    const char* pictures[4] = {"TOOLSELECT", "TOOLSTATE", "TOOLLINK", "TOOLMOVE"};
    const char* hints[4] = {"Select States or Links", "Place a new State", "Add a Link to States",
                            "Move States"};
    for (int i = 0; i < 4; ++i) {
        tools_[i] = makeButton(butPanel_, pictures[i], hints[i]);
        tools_[i]->setCheckable(true);
        group->addButton(tools_[i], i + 1);
        row->addWidget(tools_[i]);
    }
    tools_[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { chooseTool(static_cast<Tool>(id)); });
    row->addSpacing(12);
    delete_ = makeButton(butPanel_, "TOOLDELETE", "Delete States or Links");
    undo_ = makeButton(butPanel_, "TOOLUNDO", "Undo Last Delete");
    connect(delete_, &QToolButton::clicked, this, &TDiagWin::deleteSelection);
    connect(undo_, &QToolButton::clicked, this, &TDiagWin::undo);
    row->addWidget(delete_);
    row->addWidget(undo_);
    row->addSpacing(12);
    auto* zoomIn = makeButton(butPanel_, "TOOLZOOMIN", "Zoom In");
    auto* zoomOut = makeButton(butPanel_, "TOOLZOOMOUT", "Zoom Out");
    connect(zoomIn, &QToolButton::clicked, this, &TDiagWin::zoomIn);
    connect(zoomOut, &QToolButton::clicked, this, &TDiagWin::zoomOut);
    row->addWidget(zoomIn);
    row->addWidget(zoomOut);
    row->addStretch();

    hbar_ = new QScrollBar(Qt::Horizontal, this);
    vbar_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {hbar_, vbar_}) {
        bar->setRange(0, 50);
        bar->setPageStep(10);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
        editor_.view().scrollX = v;
        update();
    });
    connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
        editor_.view().scrollY = v;
        update();
    });
    setCursor(toolCursor(1));
    measureUnit();
    syncButtons();
}

void TDiagWin::measureUnit() {
    corvessa::MeasuringCanvas probe;
    editor_.view().unit = measureGridUnit(probe.canvas(), editor_.view().fontSize);
}

void TDiagWin::setFontSize(int size) {
    editor_.view().fontSize = size;
    measureUnit();
    update();
}

QToolButton* TDiagWin::toolButton(Tool tool) const {
    return tools_[static_cast<int>(tool) - 1];
}

void TDiagWin::chooseTool(Tool tool) {
    toolButton(tool)->setChecked(true);
    setCursor(toolCursor(static_cast<int>(tool)));
    handle(editor_.setTool(tool));
}

void TDiagWin::deleteSelection() {
    if (editor_.canDelete()) handle(editor_.deleteSelection());
}

void TDiagWin::undo() {
    if (editor_.canUndo()) handle(editor_.undo());
}

void TDiagWin::resetLinkTextPositions() {
    handle(editor_.resetLinkTextPositions());
}

void TDiagWin::syncButtons() {
    delete_->setEnabled(editor_.canDelete());
    undo_->setEnabled(editor_.canUndo());
}

void TDiagWin::handle(EditOutcome outcome) {
    for (;;) {
        corvessa::signalOutcome(outcome);
        if (outcome.changed) emit machineChanged();
        if (outcome.repaint || outcome.changed) update();
        syncButtons();
        if (!outcome.request) return;
        const DiagramDialog ask = *outcome.request;
        if (ask.dialog == DialogRequest::StateValues) {
            stateDlg_->setValues(ask.stateValues, ask.showOutput);
            outcome = stateDlg_->exec() == QDialog::Accepted ? editor_.acceptState(stateDlg_->values())
                                                             : editor_.cancelDialog();
        } else if (ask.dialog == DialogRequest::LinkConditions) {
            linkDlg_->setValues(ask.linkValues, ask.showOutput);
            outcome = linkDlg_->exec() == QDialog::Accepted ? editor_.acceptLink(linkDlg_->values())
                                                            : editor_.cancelDialog();
        } else {
            return;
        }
    }
}

QImage TDiagWin::windowPicture() const {
    corvessa::ImageCanvas picture(qMax(1, width()), qMax(1, height()));
    drawDiagramWindow(picture.canvas(), doc_, editor_.overlay(), width(), height());
    return picture.finish();
}

QImage TDiagWin::copyPicture() const {
    const PictureSize size = diagramPictureSize(doc_.machine(), editor_.view().unit);
    corvessa::ImageCanvas picture(qMax(1, size.width), qMax(1, size.height));
    drawDiagramPicture(picture.canvas(), doc_.machine(), editor_.view().fontSize);
    return picture.finish();
}

void TDiagWin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, windowPicture());
}

void TDiagWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    butPanel_->setGeometry(0, 0, width(), kToolBarHeight);
    vbar_->setGeometry(width() - bar, kToolBarHeight, bar, height() - kToolBarHeight - bar);
    hbar_->setGeometry(0, height() - bar, width() - bar, bar);
}

void TDiagWin::mousePressEvent(QMouseEvent* event) {
    setFocus();
    handle(editor_.press(corvessa::toMouseEvent(event)));
}

void TDiagWin::mouseMoveEvent(QMouseEvent* event) {
    handle(editor_.move(corvessa::toMouseEvent(event)));
}

void TDiagWin::mouseReleaseEvent(QMouseEvent* event) {
    handle(editor_.release(corvessa::toMouseEvent(event)));
}

void TDiagWin::mouseDoubleClickEvent(QMouseEvent* event) {
    handle(editor_.press(corvessa::toMouseEvent(event, true)));
}

void TDiagWin::keyPressEvent(QKeyEvent* event) {
    const corvessa::KeyEvent key = corvessa::toKeyEvent(event);
    if (key.key == corvessa::Key::Delete) {
        handle(editor_.key(key));
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orbanel
