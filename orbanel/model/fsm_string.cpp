#include "orbanel/model/fsm_string.h"

#include "common/model/line_file.h"

#include <algorithm>
#include <charconv>

namespace orbanel {

namespace {

constexpr int kShownEntries = 50;

std::string trimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

corvessa::Font gridFont() {
    corvessa::Font f;
    f.family = "Times New Roman";
    f.pointSize = 14;
    f.color = corvessa::colors::Navy;
    return f;
}

}  // namespace

void FsmString::openDialog() {
    cursor_ = 0;
    firstShown_ = 0;
    newEntry_ = true;
}

bool FsmString::typeChar(unsigned char c) {
    if (c < 14) return false;
    auto& entry = symbols_[static_cast<std::size_t>(cursor_)];
    if (newEntry_) {
        entry.text = std::string(1, static_cast<char>(c));
    } else if (entry.text.size() <= 2) {
        entry.text += static_cast<char>(c);
    }
    newEntry_ = false;
    lastIndex_ = std::max(lastIndex_, cursor_);
    return true;
}

void FsmString::moveCursor(int to) {
    cursor_ = std::clamp(to, 0, kStringEntries - 1);
    newEntry_ = true;
    if (cursor_ >= firstShown_ + kShownEntries) firstShown_ += 10;
    // A long step back (Delete can bring the cursor back many rows) drops the rows as often as
    // needed to keep the cursor in view.
    while (cursor_ < firstShown_ && firstShown_ >= 10) firstShown_ -= 10;
}

void FsmString::key(StringKey k) {
    auto& entry = symbols_[static_cast<std::size_t>(cursor_)];
    switch (k) {
        case StringKey::Enter:
        case StringKey::Right:
            if ((cursor_ < lastIndex_ || !entry.text.empty()) && cursor_ < kStringEntries - 1)
                moveCursor(cursor_ + 1);
            else
                newEntry_ = true;
            break;
        case StringKey::Left:
            moveCursor(std::max(cursor_ - 1, 0));
            break;
        case StringKey::Up:
            moveCursor(std::max(cursor_ - 10, 0));
            break;
        case StringKey::Down:
            moveCursor(std::max(cursor_, std::min(cursor_ + 10, lastIndex_)));
            break;
        case StringKey::Delete:
            entry = StringSymbol{};
            newEntry_ = true;
            if (cursor_ == lastIndex_ && lastIndex_ > 0) --lastIndex_;
            while (lastIndex_ > 0 && symbols_[static_cast<std::size_t>(lastIndex_)].text.empty())
                --lastIndex_;
            if (cursor_ > lastIndex_ + 1) moveCursor(lastIndex_ + 1);
            break;
        case StringKey::Backspace:
            if (!entry.text.empty()) entry.text.pop_back();
            break;
    }
}

bool FsmString::clickAt(int x, int y, const StringGridMetrics& m) {
    if (x < 0 || y < 0 || m.w <= 0 || m.h <= 0) return false;
    const int col = ((x - 5) / 5) / m.w;  // truncated: the frame's left and top edges count as cell 0
    const int row = ((y - 5) / 4) / m.h;
    if (col > 9 || row > 4) return false;
    const int index = firstShown_ + row * 10 + col;
    if (index > lastIndex_) return false;
    cursor_ = index;
    newEntry_ = true;
    return true;
}

void FsmString::setCursorSymbol(bool on) {
    symbols_[static_cast<std::size_t>(cursor_)].flag = on ? '1' : '0';
}

void FsmString::addPickedChar(int code, bool symbolBox) {
    if (code < 33 || code > 255) return;
    typeChar(static_cast<unsigned char>(code));
    if (symbolBox) setCursorSymbol(true);
}

void FsmString::clearAll() {
    symbols_.fill(StringSymbol{});
    lastIndex_ = -1;
    cursor_ = 0;
    firstShown_ = 0;
    newEntry_ = true;
    caption_ = kStringCaption;
}

void FsmString::setSymbols(const std::vector<StringSymbol>& symbols) {
    clearAll();
    const std::size_t n = std::min<std::size_t>(symbols.size(), kStringEntries);
    for (std::size_t i = 0; i < n; ++i) {
        symbols_[i] = symbols[i];
        symbols_[i].text = symbols_[i].text.substr(0, 5);
    }
    lastIndex_ = static_cast<int>(n) - 1;
}

std::string FsmString::fssText() const {
    if (lastIndex_ < 1) return {};
    std::vector<std::string> lines{kFssHeader, std::to_string(lastIndex_)};
    for (int i = 0; i <= lastIndex_; ++i) {
        lines.emplace_back(1, symbol(i).flag);
        lines.push_back(symbol(i).text);
    }
    return corvessa::joinCrlf(lines);
}

void FsmString::setChosenFile(const std::string& path) {
    fileName_ = path;
    caption_ = "FSM String: " + path;
}

std::string FsmString::saveFss(const std::string& path) {
    if (!canSaveFile()) return kFssTooShort;
    setChosenFile(path);
    if (!corvessa::writeFileAtomic(path, fssText()).empty()) return kFssError;
    return {};
}

bool FsmString::parseFss(const std::string& bytes) {
    const auto lines = corvessa::splitLines(bytes);
    bool ok = lines.size() >= 2 && lines[0] == kFssHeader;
    int last = 0;
    if (ok) {
        const std::string n = trimBlanks(lines[1]);
        const auto r = std::from_chars(n.data(), n.data() + n.size(), last);
        ok = !n.empty() && r.ec == std::errc() && r.ptr == n.data() + n.size() && last >= 1 &&
             last < kStringEntries;
    }
    std::vector<StringSymbol> read;
    for (int i = 0; ok && i <= last; ++i) {
        const std::size_t at = 2 + 2 * static_cast<std::size_t>(i);
        if (at + 1 >= lines.size() || lines[at].empty()) {
            ok = false;
            break;
        }
        read.push_back({lines[at + 1].substr(0, 5), lines[at][0]});
    }
    if (!ok) {
        clearAll();
        return false;
    }
    const std::string file = fileName_;
    const std::string caption = caption_;
    setSymbols(read);
    fileName_ = file;
    caption_ = caption;
    return true;
}

std::string FsmString::loadFss(const std::string& path) {
    setChosenFile(path);
    const auto file = corvessa::readFileBytes(path);
    const bool ok = file.ok && parseFss(file.bytes);
    if (!ok) clearAll();
    setChosenFile(path);
    return ok ? std::string() : std::string(kFssError);
}

StringGridMetrics measureStringGrid(corvessa::Canvas& canvas) {
    canvas.setFont(gridFont());
    return {canvas.textHeight("W") / 2, canvas.textHeight("H") / 2};
}

void drawStringGrid(corvessa::Canvas& canvas, const FsmString& string, const StringGridMetrics& m,
                    bool cursorVisible) {
    using corvessa::Point;
    const int w = m.w, h = m.h;
    canvas.setBrush({corvessa::colors::White, false});
    canvas.setPen({corvessa::colors::Black, 1});
    canvas.rectangle({4, 4, 50 * w + 6, 20 * h + 6});
    canvas.setPen({corvessa::colors::Gray, 1});
    for (int c = 1; c < 10; ++c) canvas.line({5 * w * c + 5, 5}, {5 * w * c + 5, 20 * h + 5});
    for (int r = 1; r < 5; ++r) canvas.line({5, 4 * h * r + 5}, {50 * w + 5, 4 * h * r + 5});
    corvessa::Font font = gridFont();
    for (int r = 0; r < 5; ++r) {
        canvas.setFont(font);
        canvas.text({51 * w, 4 * h * r + h + 5}, std::to_string(string.firstShown() / 10 + r));
        for (int c = 0; c < 10; ++c) {
            const int index = string.firstShown() + r * 10 + c;
            if (index > string.lastIndex()) continue;
            const auto& s = string.symbol(index);
            corvessa::Font f = font;
            f.symbol = s.symbol();
            if (f.symbol) f.family = "Symbol";
            canvas.setFont(f);
            canvas.text({5 * w * c + w + 5, 4 * h * r + h + 5 - (f.symbol ? 4 : 0)}, s.text);
        }
    }
    const int rel = string.cursor() - string.firstShown();
    if (cursorVisible && rel >= 0 && rel < kShownEntries) {
        const int c = rel % 10, r = rel / 10;
        canvas.setPen({corvessa::colors::Red, 2});
        canvas.setBrush({corvessa::colors::White, false});
        const int left = 5 * w * c + 5 + w / 2, top = 4 * h * r + 5 + h / 2;
        canvas.rectangle({left, top, left + 4 * w, top + 3 * h});
    }
}

}  // namespace orbanel
