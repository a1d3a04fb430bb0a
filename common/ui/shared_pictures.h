#pragma once
// The pictures every program of the suite shows, drawn once here at run time: the tool-bar icons
// (print, copy, help, zoom, delete, undo, the select pointer), the hint window's help picture, the
// background tile WATER of the multi-document frames; and the small drawing helpers programs use for
// pictures of their own.

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <functional>

namespace corvessa {

// The shared picture of a resource name ("TOOLPRINT", "TOOLCOPY", "TOOLHELP", "TOOLZOOMIN",
// "TOOLZOOMOUT", "TOOLDELETE", "TOOLUNDO", "TOOLSELECT", "HELPBMP", "CPYPRT", "UNDOBMP", "WATER");
// a null pixmap for any other name.
QPixmap sharedPicture(const QString& name);

// A 43 by 43 hint-window picture on its pale paper with a grey frame.
QPixmap hintPicture(const std::function<void(QPainter&)>& draw);
// A 24 by 24 tool-button picture on a transparent ground.
QPixmap toolPicture(const std::function<void(QPainter&)>& draw);
// A 32 by 32 cursor: the arrow pointer with a tool's mark drawn beside it, hot spot at the tip.
QCursor markedPointer(const std::function<void(QPainter&)>& mark);

// Drawing helpers for such pictures.
void drawArrowHead(QPainter& p, QPointF tip, QPointF from, double size);
// The move tool's mark: a navy cross of arms `r` long around c, stroked `width` wide, an arrow
// head at each end.
void drawFourWayArrows(QPainter& p, QPointF c, double r, double width);
void drawPointer(QPainter& p, QPointF at, double scale);
void drawCross(QPainter& p, QRectF r);
void drawUndoArrow(QPainter& p, QRectF r);
void drawPrinter(QPainter& p, QRectF r);
void drawClipboard(QPainter& p, QRectF r);
void drawMagnifier(QPainter& p, bool plus);

}  // namespace corvessa
