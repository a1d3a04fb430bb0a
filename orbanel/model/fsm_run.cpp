#include "orbanel/model/fsm_run.h"

#include <algorithm>

namespace orbanel {

namespace {

corvessa::Font runFont() {
    corvessa::Font f;
    f.family = "Times New Roman";
    f.pointSize = 12;
    f.bold = true;
    f.color = corvessa::colors::Navy;
    return f;
}

std::string padded(const std::string& text) {
    return text.size() >= 4 ? text : std::string(4 - text.size(), ' ') + text;
}

// The rows' cleared areas start here; the labels "INPUT:" and "OUTPUT:" stand to their left.
constexpr int kRowLeft = 65;

void cellText(corvessa::Canvas& canvas, corvessa::Point p, const std::string& text, bool symbol) {
    corvessa::Font f = runFont();
    if (symbol) {
        f.family = "Symbol";
        f.symbol = true;
    }
    canvas.setFont(f);
    const std::string shown = padded(text);
    // Padding with blanks right-aligns only roughly in a proportional font: a wide text in the first
    // cell ("Err") would start on the label. It starts in the row instead.
    const std::size_t lead = shown.find_first_not_of(' ');
    const int glyphs = p.x + (lead == std::string::npos ? 0 : canvas.textWidth(shown.substr(0, lead)));
    if (glyphs < kRowLeft + 2) p.x += kRowLeft + 2 - glyphs;
    canvas.text(p, shown);
}

}  // namespace

int findLink(const Machine& m, int state, const std::string& text) {
    if (!m.hasState(state)) return -1;
    const auto& links = m.states[static_cast<std::size_t>(state)].links;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].input == text) return static_cast<int>(i);
    return -1;
}

void FsmRun::addCell(OutputCell cell) {
    all_.push_back(cell);
    cells_.push_back(std::move(cell));
}

FsmRun::StartResult FsmRun::start(const Machine& machine, const FsmString& string) {
    StartResult r;
    stop();
    r.check = checkMachine(machine);
    if (!r.check.ok) {
        r.messages = r.check.messages;
        return r;
    }
    if (string.lastIndex() < 1) {
        r.messages.push_back({Message::Kind::Error, kNoInputString});
        return r;
    }
    input_.assign(string.symbols().begin(), string.symbols().begin() + string.lastIndex() + 1);
    currentState_ = startStateIndex(machine);
    shown_ = true;
    r.shown = true;
    // What showing the dialog does.
    finished_ = false;
    column_ = scroll_ = 0;
    cells_.clear();
    all_.clear();
    const int link = findLink(machine, currentState_, input_[0].text);
    if (link < 0) {
        finished_ = true;
        addCell({"Err", false});
        currentState_ = -1;
        r.messages.push_back({Message::Kind::Error, kNoFirstMatch});
        return r;
    }
    currentLink_ = {currentState_, link};
    const State& s = machine.states[static_cast<std::size_t>(currentState_)];
    const Link& l = machine.link(currentLink_);
    addCell(machine.moore ? OutputCell{s.output, s.outputSymbol} : OutputCell{l.output, l.outputSymbol});
    return r;
}

std::optional<Message> FsmRun::step(const Machine& machine) {
    if (!shown_ || finished_ || !machine.hasState(currentState_) || !machine.hasLink(currentLink_)) return {};
    const int lastIndex = static_cast<int>(input_.size()) - 1;
    if (currentIndex() >= lastIndex) {
        currentState_ = machine.link(currentLink_).target;
        const State& s = machine.states[static_cast<std::size_t>(currentState_)];
        if (machine.moore) addCell({s.output, s.outputSymbol});
        finished_ = true;
        if (s.kind != kFinalState) return Message{Message::Kind::Error, kEndOfInput};
        return {};
    }
    if (column_ + 1 > kRunColumns - 1)
        ++scroll_;
    else
        ++column_;
    if (static_cast<int>(cells_.size()) + 1 > kRunColumns) cells_.erase(cells_.begin());
    currentState_ = machine.link(currentLink_).target;
    const int link = findLink(machine, currentState_, input_[static_cast<std::size_t>(currentIndex())].text);
    if (link < 0) {
        finished_ = true;
        addCell({"Err", false});
        currentState_ = -1;
        currentLink_ = {};
        return Message{Message::Kind::Error, kNoMatch};
    }
    currentLink_ = {currentState_, link};
    const State& s = machine.states[static_cast<std::size_t>(currentState_)];
    const Link& l = machine.link(currentLink_);
    addCell(machine.moore ? OutputCell{s.output, s.outputSymbol} : OutputCell{l.output, l.outputSymbol});
    return {};
}

void FsmRun::stop() {
    shown_ = false;
    finished_ = false;
    column_ = scroll_ = 0;
    cells_.clear();
    currentState_ = -1;
    currentLink_ = {};
}

int measureRunUnit(corvessa::Canvas& canvas) {
    canvas.setFont(runFont());
    return canvas.textHeight("W") / 2;
}

void drawRunRows(corvessa::Canvas& canvas, const FsmRun& run, int w) {
    canvas.fillRect({65, 7, 495, 30}, corvessa::colors::White);
    canvas.fillRect({65, 42, 495, 63}, corvessa::colors::White);
    const auto& input = run.input();
    const int last = static_cast<int>(input.size()) - 1;
    // The row shows symbols scroll .. scroll + 11: one beyond the marker's last column.
    for (int k = 0; k <= kRunColumns && run.scroll() + k <= last; ++k) {
        const auto& s = input[static_cast<std::size_t>(run.scroll() + k)];
        cellText(canvas, {(4 * k + 7) * w, 9}, s.text, s.symbol());
    }
    const auto& cells = run.cells();
    for (std::size_t k = 0; k < cells.size(); ++k)
        cellText(canvas, {(4 * static_cast<int>(k) + 7) * w, 42}, cells[k].text, cells[k].symbol);
    if (!run.shown()) return;
    canvas.setPen({corvessa::colors::Red, 2});
    canvas.setBrush({corvessa::colors::White, false});
    const int x = 62 + 4 * w * run.column();
    canvas.rectangle({x, 8, x + 35, 8 + 21});
}

}  // namespace orbanel
