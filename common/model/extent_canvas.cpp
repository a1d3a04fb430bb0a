#include "common/model/extent_canvas.h"

#include <algorithm>

namespace corvessa {

void ExtentCanvas::add(const Rect& r) {
    if (!box_) {
        box_ = r;
        return;
    }
    box_->left = std::min(box_->left, r.left);
    box_->top = std::min(box_->top, r.top);
    box_->right = std::max(box_->right, r.right);
    box_->bottom = std::max(box_->bottom, r.bottom);
}

void ExtentCanvas::addPoints(const std::vector<Point>& points) {
    if (points.empty()) return;
    const int half = pen_.width / 2;
    Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const auto& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    add({r.left - half, r.top - half, r.right + half + 1, r.bottom + half + 1});
}

void ExtentCanvas::line(Point from, Point to) {
    addPoints({from, to});
}
void ExtentCanvas::polyline(const std::vector<Point>& points) {
    addPoints(points);
}
void ExtentCanvas::polygon(const std::vector<Point>& points) {
    addPoints(points);
}
void ExtentCanvas::rectangle(const Rect& r) {
    add(r);
}
void ExtentCanvas::fillRect(const Rect& r, Color color) {
    if (!(color == colors::White)) add(r);
}
void ExtentCanvas::ellipse(const Rect& bounds) {
    add(bounds);
}
void ExtentCanvas::arc(const Rect& bounds, Point, Point) {
    add(bounds);
}
void ExtentCanvas::text(Point p, const std::string& bytes) {
    add({p.x, p.y, p.x + textWidth(bytes), p.y + textHeight(bytes)});
}

int ExtentCanvas::textWidth(const std::string& bytes) const {
    return metrics_.textWidth(bytes);
}
int ExtentCanvas::textHeight(const std::string& bytes) const {
    return metrics_.textHeight(bytes);
}

}  // namespace corvessa
