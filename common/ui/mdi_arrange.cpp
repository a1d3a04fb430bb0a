#include "common/ui/mdi_arrange.h"

#include "common/model/window_layout.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace corvessa {

namespace {

QList<QMdiSubWindow*> windows(QMdiArea* area, bool minimised) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (sub->isMinimized() == minimised && sub->isVisible()) out << sub;
    return out;
}

void place(QMdiSubWindow* sub, const WindowRect& r) {
    sub->showNormal();
    sub->setGeometry(r.x, r.y, r.width, r.height);
}

}  // namespace

void tileSubWindows(QMdiArea* area, bool horizontally) {
    const QList<QMdiSubWindow*> subs = windows(area, false);
    const std::vector<WindowRect> places = tiling(static_cast<int>(subs.size()), area->viewport()->width(),
                                                  area->viewport()->height(), horizontally);
    for (int i = 0; i < subs.size(); ++i) place(subs[i], places[static_cast<std::size_t>(i)]);
}

void cascadeSubWindows(QMdiArea* area) {
    const QList<QMdiSubWindow*> subs = windows(area, false);
    if (subs.isEmpty()) return;
    const int titleBar = subs.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, subs.first());
    const std::vector<WindowRect> places = cascade(static_cast<int>(subs.size()), area->viewport()->width(),
                                                   area->viewport()->height(), titleBar + 4);
    for (int i = 0; i < subs.size(); ++i) {
        place(subs[i], places[static_cast<std::size_t>(i)]);
        subs[i]->raise();
    }
}

void arrangeIcons(QMdiArea* area) {
    const QList<QMdiSubWindow*> subs = windows(area, true);
    std::vector<WindowRect> sizes;
    for (QMdiSubWindow* sub : subs) sizes.push_back({0, 0, sub->width(), sub->height()});
    const std::vector<WindowRect> row = iconRow(sizes, area->viewport()->height());
    for (int i = 0; i < subs.size(); ++i) {
        const WindowRect& r = row[static_cast<std::size_t>(i)];
        subs[i]->move(r.x, r.y);
    }
}

}  // namespace corvessa
