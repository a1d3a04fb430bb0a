#include "common/model/recording_canvas.h"

namespace corvessa {

DrawOp RecordingCanvas::make(DrawOp::Kind kind) const {
    DrawOp op{kind, {}, {}, {}, pen_, brush_, font_, {}};
    return op;
}

void RecordingCanvas::line(Point from, Point to) {
    DrawOp op = make(DrawOp::Kind::Line);
    op.points = {from, to};
    ops_.push_back(std::move(op));
}

void RecordingCanvas::polyline(const std::vector<Point>& points) {
    DrawOp op = make(DrawOp::Kind::Polyline);
    op.points = points;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::polygon(const std::vector<Point>& points) {
    DrawOp op = make(DrawOp::Kind::Polygon);
    op.points = points;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::rectangle(const Rect& r) {
    DrawOp op = make(DrawOp::Kind::Rectangle);
    op.rect = r;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::fillRect(const Rect& r, Color color) {
    DrawOp op = make(DrawOp::Kind::FillRect);
    op.rect = r;
    op.fill = color;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::ellipse(const Rect& bounds) {
    DrawOp op = make(DrawOp::Kind::Ellipse);
    op.rect = bounds;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::arc(const Rect& bounds, Point start, Point end) {
    DrawOp op = make(DrawOp::Kind::Arc);
    op.rect = bounds;
    op.points = {start, end};
    ops_.push_back(std::move(op));
}

void RecordingCanvas::text(Point p, const std::string& bytes) {
    DrawOp op = make(DrawOp::Kind::Text);
    op.points = {p};
    op.text = bytes;
    ops_.push_back(std::move(op));
}

int RecordingCanvas::textWidth(const std::string& bytes) const {
    const int perChar = pixelsForPoints(font_.pointSize) / 2 + (font_.bold ? 1 : 0);
    return perChar * static_cast<int>(bytes.size());
}

int RecordingCanvas::textHeight(const std::string&) const {
    return pixelsForPoints(font_.pointSize);
}

void RecordingCanvas::setClip(const Rect& r) {
    DrawOp op = make(DrawOp::Kind::Clip);
    op.rect = r;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::clearClip() {
    ops_.push_back(make(DrawOp::Kind::ClearClip));
}

std::vector<DrawOp> RecordingCanvas::ofKind(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (const auto& op : ops_)
        if (op.kind == kind) out.push_back(op);
    return out;
}

const DrawOp* RecordingCanvas::findText(const std::string& t) const {
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Kind::Text && op.text == t) return &op;
    return nullptr;
}

bool RecordingCanvas::hasLine(Point a, Point b) const {
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Kind::Line &&
            ((op.points[0] == a && op.points[1] == b) || (op.points[0] == b && op.points[1] == a)))
            return true;
    return false;
}

}  // namespace corvessa
