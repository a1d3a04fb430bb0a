#pragma once
// A Canvas that records every call, for tests that check where a drawing puts things.
// Its text metrics are fixed and simple, so expected coordinates can be worked out by hand:
// with p = pixelsForPoints(size), every character is p/2 pixels wide (bold adds 1) and a line is p
// pixels high.

#include "common/model/canvas.h"

#include <string>
#include <vector>

namespace corvessa {

struct DrawOp {
    enum class Kind { Line, Polyline, Polygon, Rectangle, FillRect, Ellipse, Arc, Text, Clip, ClearClip };
    Kind kind;
    std::vector<Point> points;  // Line: 2; Polyline/Polygon: all; Arc: start, end; Text: top-left
    Rect rect{};                // Rectangle, FillRect, Ellipse, Arc, Clip
    std::string text;           // Text
    Pen pen;
    Brush brush;
    Font font;
    Color fill{};  // FillRect
};

class RecordingCanvas : public Canvas {
public:
    void setPen(const Pen& p) override { pen_ = p; }
    void setBrush(const Brush& b) override { brush_ = b; }
    void setFont(const Font& f) override { font_ = f; }
    Pen pen() const override { return pen_; }
    Brush brush() const override { return brush_; }
    Font font() const override { return font_; }

    void line(Point from, Point to) override;
    void polyline(const std::vector<Point>& points) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(const Rect& r) override;
    void fillRect(const Rect& r, Color color) override;
    void ellipse(const Rect& bounds) override;
    void arc(const Rect& bounds, Point start, Point end) override;
    void text(Point p, const std::string& bytes) override;
    int textWidth(const std::string& bytes) const override;
    int textHeight(const std::string& bytes) const override;
    void setClip(const Rect& r) override;
    void clearClip() override;

    const std::vector<DrawOp>& ops() const { return ops_; }
    void clear() { ops_.clear(); }

    // Conveniences for tests.
    std::vector<DrawOp> ofKind(DrawOp::Kind kind) const;
    const DrawOp* findText(const std::string& text) const;  // first text op with exactly this text
    bool hasLine(Point a, Point b) const;                   // either direction

private:
    DrawOp make(DrawOp::Kind kind) const;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::vector<DrawOp> ops_;
};

}  // namespace corvessa
