/*
 * Shows a list of text lines in a dialog with one Close button, in a read-only, unwrapped text box
 * using a fixed font. setLines replaces the whole content and text reads it back.
 */
#include "vantrel/ui/info_win.h"

#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vantrel {

TInfoWin::TInfoWin(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Information:");
    auto* layout = new QVBoxLayout(this);
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(corvessa::toQFont({"Courier New", 10, false}));
    layout->addWidget(view_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(620, 480);
}

void TInfoWin::setLines(const std::vector<std::string>& lines) {
    QStringList text;
    // Each model string goes through the shared text conversion and the lines are joined with
    // single newlines, so an empty vector leaves the box empty and no trailing newline is added.
    for (const std::string& l : lines) text << corvessa::fromModelText(l);
    view_->setPlainText(text.join('\n'));
}

QString TInfoWin::text() const {
    return view_->toPlainText();
}

}  // namespace vantrel
