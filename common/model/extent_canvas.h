#pragma once
// A Canvas that draws nothing and keeps the bounding box of everything drawn: the copy and print
// area of a picture. Text is measured by a Canvas the caller supplies (the real one, so the box
// matches what the screen shows); white background fills are not counted.

#include "common/model/canvas.h"

#include <optional>

namespace corvessa {

class ExtentCanvas : public Canvas {
public:
    // metrics answers textWidth/textHeight and follows setFont; it is never drawn on.
    explicit ExtentCanvas(Canvas& metrics) : metrics_(metrics) {}

    void setPen(const Pen& p) override { pen_ = p; }
    void setBrush(const Brush& b) override { brush_ = b; }
    void setFont(const Font& f) override {
        font_ = f;
        metrics_.setFont(f);
    }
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
    void setClip(const Rect&) override {}
    void clearClip() override {}

    // The bounding box (right and bottom exclusive), or nothing when nothing was drawn.
    std::optional<Rect> extent() const { return box_; }

private:
    void add(const Rect& r);
    void addPoints(const std::vector<Point>& points);
    Canvas& metrics_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::optional<Rect> box_;
};

}  // namespace corvessa
