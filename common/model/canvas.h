#pragma once
// The drawing surface every picture of the suite is drawn onto. Windows implement it over
// QPainter (screen, off-screen image, SVG, printer); tests use RecordingCanvas; copy and print
// areas come from ExtentCanvas. Coordinates are integer pixels, x to the right, y downward.

#include <cstdint>
#include <string>
#include <vector>

namespace corvessa {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// The named colours the legacy drawings use (the classic 16-colour palette).
namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Maroon{128, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Olive{128, 128, 0};
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color Purple{128, 0, 128};
inline constexpr Color Teal{0, 128, 128};
inline constexpr Color Gray{128, 128, 128};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Lime{0, 255, 0};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Fuchsia{255, 0, 255};
inline constexpr Color Aqua{0, 255, 255};
inline constexpr Color White{255, 255, 255};
inline constexpr Color LightYellow{255, 255, 225};
}  // namespace colors

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom are exclusive, as in GDI
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, None };

struct Pen {
    Color color = colors::Black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Color color = colors::White;
    bool solid = true;  // false: hollow, shapes are outlined only
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string family = "Times New Roman";  // "Times New Roman", "Arial", "Courier New", "Symbol"
    int pointSize = 10;                      // points at 96 dots per inch
    bool bold = false;
    bool italic = false;
    bool symbol = false;  // characters are Symbol-font codes, shown through symbolToUnicode
    Color color = colors::Black;
    friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setPen(const Pen& pen) = 0;
    virtual void setBrush(const Brush& brush) = 0;
    virtual void setFont(const Font& font) = 0;
    virtual Pen pen() const = 0;
    virtual Brush brush() const = 0;
    virtual Font font() const = 0;

    virtual void line(Point from, Point to) = 0;
    virtual void polyline(const std::vector<Point>& points) = 0;
    virtual void polygon(
        const std::vector<Point>& points) = 0;              // filled with the brush, outlined with the pen
    virtual void rectangle(const Rect& r) = 0;              // filled with the brush, outlined with the pen
    virtual void fillRect(const Rect& r, Color color) = 0;  // no outline
    virtual void ellipse(const Rect& bounds) = 0;           // filled with the brush, outlined with the pen
    // An arc of the ellipse inside bounds, counter-clockwise from the ray through start to the ray
    // through end (the GDI convention the legacy drawings were laid out with).
    virtual void arc(const Rect& bounds, Point start, Point end) = 0;
    // Text in the current font, its top-left corner at p; bytes are Windows-1252 (or Symbol codes).
    virtual void text(Point p, const std::string& bytes) = 0;
    virtual int textWidth(const std::string& bytes) const = 0;
    virtual int textHeight(const std::string& bytes) const = 0;
    // Limits later drawing to r; an empty optional-like call clearClip() lifts it.
    virtual void setClip(const Rect& r) = 0;
    virtual void clearClip() = 0;

    void moveLine(int x1, int y1, int x2, int y2) { line({x1, y1}, {x2, y2}); }
};

// Pixel height of a font of the given point size at 96 dots per inch.
inline int pixelsForPoints(int pointSize) {
    return (pointSize * 96 + 36) / 72;
}

}  // namespace corvessa
