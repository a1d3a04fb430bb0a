#include "common/ui/char_win.h"

#include "common/model/char_table.h"
#include "common/ui/qpainter_canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace corvessa {

namespace {

const QColor kLightYellow(255, 255, 225);
constexpr int kWidth = kCharTableWidth + 2;
constexpr int kTextHeight = 402;
constexpr int kSingleHeight = 362;

QString displayOf(const std::string& bytes, bool symbol) {
    return QString::fromStdU32String(bytesToDisplay(bytes, symbol));
}

QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace

// The table of characters 32..255: tracks the cell under the mouse and reports clicks.
class CharTableView : public QWidget {
public:
    explicit CharTableView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("CharTable"));
        setFixedSize(kCharTableWidth, kCharTableHeight);
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        QFont f = toQFont(Font{"Times New Roman", 16, true});
        f.setPixelSize(22);
        font_ = f;
    }

    std::function<void(int)> hovered;
    std::function<void(int)> clicked;

    void setSymbol(bool on) {
        symbol_ = on;
        update();
    }

    // Where and in what size a cell's glyph is drawn: in the table's font, centred as a line of
    // text, unless its ink would leave the cell. Ink that only reaches a little past the cell (a
    // descender, an accent) is moved in just that far; ink taller or wider than the cell (the Symbol
    // font's bracket and integral pieces, made to join from line to line) is made smaller to fit
    // and centred. The ink keeps a pixel of ground from the grid lines.
    struct Placement {
        QFont font;
        QPointF origin;  // of the baseline, relative to the cell's corner
    };
    static Placement place(const QString& glyph, const QFont& font) {
        // Room for the ink: the cell without its grid line, less the ground kept clear and half a
        // pixel for rounding the origin to whole pixels (as text is drawn).
        const double margin = kInkGap + 0.5;
        const QRectF room =
            QRectF(1, 1, kCharCellWidth - 1, kCharCellHeight - 1).adjusted(margin, margin, -margin, -margin);
        const QFontMetricsF metrics(font);
        const QPointF lineOrigin((kCharCellWidth - metrics.horizontalAdvance(glyph)) / 2,
                                 (kCharCellHeight - metrics.height()) / 2 + metrics.ascent());
        QRectF ink = inkOf(glyph, font);
        if (ink.isEmpty()) return {font, roundedPoint(lineOrigin)};
        if (ink.width() <= room.width() && ink.height() <= room.height()) {
            const QRectF at = ink.translated(lineOrigin);
            const QPointF shift(
                std::max(0.0, room.left() - at.left()) + std::min(0.0, room.right() - at.right()),
                std::max(0.0, room.top() - at.top()) + std::min(0.0, room.bottom() - at.bottom()));
            return {font, roundedPoint(lineOrigin + shift)};
        }
        QFont fitted = font;
        while ((ink.width() > room.width() || ink.height() > room.height()) &&
               fitted.pixelSize() > kSmallestPixels) {
            fitted.setPixelSize(fitted.pixelSize() - 1);
            ink = inkOf(glyph, fitted);
        }
        return {fitted, roundedPoint(room.center() - ink.center())};
    }
    int hot() const { return hot_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kLightYellow);
        p.setPen(QColor(192, 192, 192));
        for (int c = 1; c < kCharTableColumns; ++c)
            p.drawLine(c * kCharCellWidth, 0, c * kCharCellWidth, height());
        for (int r = 1; r < kCharTableRows; ++r)
            p.drawLine(0, r * kCharCellHeight, width(), r * kCharCellHeight);
        p.setPen(Qt::black);
        const auto& placements = placementsFor(symbol_);
        for (int code = kFirstTableCode; code <= kLastTableCode; ++code) {
            const QRect cell = toQRect(charCellRect(*charCellOfCode(code)));
            const QString glyph = displayOf(std::string(1, static_cast<char>(code)), symbol_);
            // The five bytes Windows-1252 leaves unassigned show an empty cell.
            if (glyph.front().category() == QChar::Other_Control) continue;
            const Placement& at = placements[static_cast<std::size_t>(code - kFirstTableCode)];
            // The grid lines are each cell's first column and row; nothing is drawn over them.
            p.setClipRect(cell.adjusted(1, 1, 0, 0));
            p.setFont(at.font);
            p.drawText(QPointF(cell.topLeft()) + at.origin, glyph);
        }
        p.setClipping(false);
        if (const auto cell = charCellOfCode(hot_)) {
            p.setPen(QPen(Qt::red, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(toQRect(charCellRect(*cell)).adjusted(1, 1, -1, -1));
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override { setHot(codeAt(e)); }
    void leaveEvent(QEvent*) override { setHot(0); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
        const int code = codeAt(e);
        setHot(code);
        if (clicked) clicked(code);
    }

private:
    static constexpr double kInkGap = 1.0;
    static constexpr int kSmallestPixels = 6;

    static QPointF roundedPoint(const QPointF& p) { return QPointF(std::round(p.x()), std::round(p.y())); }

    static QRectF inkOf(const QString& glyph, const QFont& font) {
        QPainterPath path;
        path.addText(0, 0, font, glyph);
        return path.boundingRect();
    }

    const std::vector<Placement>& placementsFor(bool symbol) {
        std::vector<Placement>& list = symbol ? symbolPlacements_ : textPlacements_;
        if (list.empty()) {
            for (int code = kFirstTableCode; code <= kLastTableCode; ++code)
                list.push_back(place(displayOf(std::string(1, static_cast<char>(code)), symbol), font_));
        }
        return list;
    }

    static int codeAt(QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        return charCodeAt({p.x(), p.y()});
    }
    void setHot(int code) {
        if (code == hot_) return;
        hot_ = code;
        update();
        if (hovered) hovered(code);
    }

    QFont font_;
    bool symbol_ = false;
    int hot_ = 0;
    std::vector<Placement> textPlacements_, symbolPlacements_;
};

TCharWin::TCharWin(Form form, QWidget* parent) : QDialog(parent), form_(form) {
    setModal(true);
    table_ = new CharTableView(this);
    table_->hovered = [this](int code) { hover(code); };
    table_->clicked = [this](int code) { click(code); };
    symbol_ = new QCheckBox(QStringLiteral("Symbol Font"), this);
    symbol_->setObjectName(QStringLiteral("SymbolFont"));
    connect(symbol_, &QCheckBox::toggled, this, &TCharWin::symbolToggled);

    if (form == Form::TextPicker) {
        setWindowTitle(QStringLiteral("Input Text String"));
        setFixedSize(kWidth, kTextHeight);
        edit_ = new QLineEdit(this);
        edit_->setObjectName(QStringLiteral("TextEdit"));
        edit_->setGeometry(6, 4, kWidth - 12, 26);
        edit_->setFont(toQFont(Font{"Times New Roman", 12, false}));
        connect(edit_, &QLineEdit::textEdited, this, &TCharWin::normaliseEdit);
        table_->move(1, 34);

        const int y = 34 + kCharTableHeight + 4;
        symbol_->setGeometry(8, y, 110, 24);
        auto* sizeLabel = new QLabel(QStringLiteral("Size"), this);
        sizeLabel->setGeometry(140, y, 34, 24);
        size_ = new QComboBox(this);
        size_->setObjectName(QStringLiteral("SizeList"));
        for (int k = 0; k < kTextSizeCount; ++k) size_->addItem(QString::number(textSizePoints(k)));
        size_->setGeometry(176, y, 64, 24);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("CancelBut"));
        cancel->setGeometry(kWidth - 180, y, 84, 24);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OkBut"));
        ok->setGeometry(kWidth - 90, y, 84, 24);
        ok->setDefault(true);
        connect(cancel, &QPushButton::clicked, this, &TCharWin::reject);
        connect(ok, &QPushButton::clicked, this, &TCharWin::accept);
        setSizeIndex(2);
    } else {
        setWindowTitle(QStringLiteral("Select Character Window"));
        setFixedSize(kWidth, kSingleHeight);
        auto* caption = new QLabel(QStringLiteral("Mouse Position:"), this);
        caption->setGeometry(8, 1, 100, 24);
        mousePos_ = new QLabel(QStringLiteral("XXXX"), this);
        mousePos_->setObjectName(QStringLiteral("MousePos"));
        mousePos_->setGeometry(110, 1, 60, 24);
        symbol_->setGeometry(200, 1, 110, 24);
        auto* cancel = new QPushButton(QStringLiteral("Cancel!"), this);
        cancel->setObjectName(QStringLiteral("CancelBut"));
        cancel->setGeometry(kWidth - 110, 1, 104, 23);
        connect(cancel, &QPushButton::clicked, this, &TCharWin::reject);
        table_->move(1, kSingleHeight - kCharTableHeight);
    }
}

QWidget* TCharWin::table() const {
    return table_;
}

void TCharWin::setText(const std::string& bytes) {
    if (edit_) edit_->setText(displayOf(bytes, symbolShown_));
}

std::string TCharWin::text() const {
    return edit_ ? displayToBytes(edit_->text().toStdU32String(), symbolShown_) : std::string();
}

void TCharWin::setSizeIndex(int index) {
    if (size_) size_->setCurrentIndex(std::clamp(index, 0, kTextSizeCount - 1));
}

int TCharWin::sizeIndex() const {
    return size_ ? size_->currentIndex() : 0;
}

void TCharWin::setMaxLength(int length) {
    if (edit_) edit_->setMaxLength(length);
}

void TCharWin::setSymbolFont(bool on) {
    symbol_->setChecked(on);
    symbolToggled(on);  // also when the box already held that state
}

bool TCharWin::symbolFont() const {
    return symbol_->isChecked();
}

void TCharWin::symbolToggled(bool on) {
    table_->setSymbol(on);
    if (!edit_) return;
    // The text keeps its codes and is shown in the other font, the caret behind it.
    const std::string bytes = text();
    symbolShown_ = on;
    edit_->setText(displayOf(bytes, on));
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->end(false);
}

void TCharWin::normaliseEdit() {
    // A character typed while the Symbol font is on is shown as that font's glyph for its code.
    const QString shown = displayOf(text(), symbolShown_);
    if (shown == edit_->text()) return;
    const int caret = edit_->cursorPosition();
    edit_->setText(shown);
    edit_->setCursorPosition(caret);
}

void TCharWin::hover(int code) {
    current_ = code;
    if (mousePos_) mousePos_->setText(code == 0 ? QStringLiteral("XXXX") : QString::number(code));
}

void TCharWin::click(int code) {
    current_ = code;
    if (form_ == Form::SingleCharacter) {
        if (!singlePickClickEnds(code, needsCharacter_)) return;
        code_ = code;
        accept();
        return;
    }
    if (code < kFirstTableCode) return;
    edit_->insert(displayOf(std::string(1, static_cast<char>(code)), symbolShown_));
    edit_->setFocus(Qt::OtherFocusReason);
}

void TCharWin::reject() {
    current_ = 0;
    code_ = 0;
    QDialog::reject();
}

void TCharWin::showEvent(QShowEvent* event) {
    current_ = 0;
    if (form_ == Form::SingleCharacter) {
        code_ = 0;
        mousePos_->setText(QStringLiteral("XXXX"));
    }
    table_->setSymbol(symbol_->isChecked());
    QDialog::showEvent(event);
    if (edit_) {
        // The caret waits behind the text; a text selected as the window gains the focus would
        // be replaced by the first character clicked.
        edit_->setFocus(Qt::OtherFocusReason);
        edit_->end(false);
        QTimer::singleShot(0, edit_, [e = edit_] { e->end(false); });
    }
}

}  // namespace corvessa
