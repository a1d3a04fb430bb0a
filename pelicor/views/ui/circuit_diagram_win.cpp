/*
 * Shows one equation's circuit in a modal window. ShowCircuit stores the equation, switches all
 * four checks and their menu ticks on, then FormShow measures and draws the diagram into an image
 * that a label shows inside a scroll area. Each checkable popup item flips one flag in checks_
 * through toggle, which redraws right away. Copy and print use only drawing_.copyArea() of the
 * picture. showCircuitDiagram makes the window, fills it and runs it modally; the window deletes
 * itself once closed.
 */
#include "pelicor/views/ui/circuit_diagram_win.h"

#include "common/ui/messages.h"
#include "common/ui/picture_helpers.h"
#include "common/ui/qpainter_canvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace pelicor {

TBoolCirc::TBoolCirc(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Circuit Diagram");
    setModal(true);

    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Base);
    view_ = new QLabel;
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(false);
    // The smallest picture fits without scroll bars.
    const int frame = 2 * scroll_->frameWidth();
    // The frame width is doubled because the frame lies on both sides of the scroll area.
    scroll_->setMinimumSize(kDiagramMinWidth + frame, kDiagramMinHeight + frame);

    popup_ = new QMenu(this);
    // Each entry ties a Check to its caption and slot; items_ is indexed by the enum's value, so
    // Duplicates to Inverted fill slots 0 to 3.
    const struct {
        Check which;
        const char* caption;
        void (TBoolCirc::*slot)();
    } items[] = {{Check::Duplicates, "Perform &Duplicate Equal Gates Check", &TBoolCirc::mnDoDupsClick},
                 {Check::Nands, "Perform &Convert AND to NAND Check", &TBoolCirc::mnDoNandsClick},
                 {Check::MultiInputs, "Perform &Multiple Inputs to Gate Check", &TBoolCirc::mnDoMultiClick},
                 {Check::Inverted, "Perform &Inverted Variable Inputs Check", &TBoolCirc::mnDoNotsClick}};
    for (const auto& item : items) {
        QAction* a = popup_->addAction(item.caption);
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, item.slot);
        items_[static_cast<std::size_t>(item.which)] = a;
    }

    auto* row = new QHBoxLayout;
    const char* captions[3] = {"Copy to Clipboard", "Print Circuit", "Close Window"};
    // Tags 1 to 3 equal the Button values, so buttons_[tag - 1] is the slot that button() reads
    // back by subtracting 1. Only tag 3 closes; tags 1 and 2 go to CopyBtnClick.
    for (int tag = 1; tag <= 3; ++tag) {
        auto* b = new QPushButton(captions[tag - 1], this);
        // Without auto-default, focusing a button does not make it the dialog's default for Enter.
        b->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(tag - 1)] = b;
        row->addWidget(b);
        if (tag == 3)
            connect(b, &QPushButton::clicked, this, &QDialog::close);
        else
            connect(b, &QPushButton::clicked, this, [this, tag] { CopyBtnClick(tag); });
    }
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addLayout(row);
}

QPushButton* TBoolCirc::button(Button which) const {
    return buttons_[static_cast<std::size_t>(which) - 1];
}

void TBoolCirc::ShowCircuit(const DiagramHandOver& equation) {
    equation_ = equation;
    setWindowTitle(QString("Circuit Diagram: ") + corvessa::fromModelText(equation.source));
    // Resetting here means a window shown a second time starts again with every check on.
    checks_ = DiagramChecks{};
    for (QAction* a : items_) a->setChecked(true);
    FormShow();
}

void TBoolCirc::FormShow() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    corvessa::MeasuringCanvas metrics;
    // Two passes: the measuring pass only gives the picture's size, then the real drawing goes
    // onto an image of exactly that size, and its result is kept in drawing_ for copyArea.
    const CircuitDiagramDrawing size = measureCircuitDiagram(metrics.canvas(), equation_, checks_);
    corvessa::ImageCanvas image(size.picture.width, size.picture.height);
    drawing_ = drawCircuitDiagram(image.canvas(), equation_, checks_);
    picture_ = image.finish();
    view_->setPixmap(QPixmap::fromImage(picture_));
    // The scroll area does not resize its widget, so the label takes the picture's size; scroll
    // bars appear once it is larger than the view.
    view_->resize(picture_.size());
    QApplication::restoreOverrideCursor();
}

void TBoolCirc::toggle(Check which) {
    // Any value other than the first three falls through to checks_.inverted.
    bool& flag = which == Check::Duplicates    ? checks_.duplicates
                 : which == Check::Nands       ? checks_.nands
                 : which == Check::MultiInputs ? checks_.multiInputs
                                               : checks_.inverted;
    flag = !flag;
    // Sets the menu tick from the flag itself, so tick and flag stay equal whatever state the
    // triggered action was left in.
    checkItem(which)->setChecked(flag);
    FormShow();
}

QImage TBoolCirc::diagramImage() const {
    const corvessa::Rect area = drawing_.copyArea();
    // An empty copy area yields a null image, which makes CopyBtnClick do nothing.
    if (area.empty()) return {};
    return picture_.copy(area.left, area.top, area.width(), area.height());
}

void TBoolCirc::CopyBtnClick(int tag) {
    const QImage image = diagramImage();
    if (image.isNull()) return;
    // A tag other than 1 or 2 does nothing.
    if (tag == 1)
        corvessa::StoreBMPClip(image);
    else if (tag == 2)
        corvessa::PrintBmp(this, image, windowTitle());
}

void TBoolCirc::contextMenuEvent(QContextMenuEvent* event) {
    popup_->exec(event->globalPos());
}

void showCircuitDiagram(QWidget* parent, const DiagramHandOver& equation) {
    auto* window = new TBoolCirc(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowCircuit(equation);
    window->exec();
}

}  // namespace pelicor
