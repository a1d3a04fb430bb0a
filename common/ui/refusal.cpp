/*
 * Shows refusals and ordinary status texts in one shared widget by setting its WindowText palette
 * colour before the text. A refusal paints red and beeps; an ordinary text restores the normal
 * colour.
 */
#include "common/ui/refusal.h"

#include "common/ui/beep.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStatusBar>

namespace corvessa {

namespace {

void setTextColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

QColor normalTextColor(const QWidget* w) {
    // The parent's colour is used, not the widget's own, because a refusal may have left the
    // widget red; a top-level widget falls back to the application palette.
    return w->parentWidget() ? w->parentWidget()->palette().color(QPalette::WindowText)
                             : QApplication::palette(w).color(QPalette::WindowText);
}

}  // namespace

void showRefusal(QStatusBar* bar, const QString& text) {
    setTextColor(bar, Qt::red);
    bar->showMessage(text);
    beep();
}

void showRefusal(QLabel* label, const QString& text) {
    setTextColor(label, Qt::red);
    label->setText(text);
    beep();
}

void showStatusText(QStatusBar* bar, const QString& text) {
    setTextColor(bar, normalTextColor(bar));
    bar->showMessage(text);
}

void showStatusText(QLabel* label, const QString& text) {
    setTextColor(label, normalTextColor(label));
    label->setText(text);
}

}  // namespace corvessa
