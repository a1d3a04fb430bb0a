#include "common/model/mini_circuit.h"

#include "common/model/gate_symbols.h"

#include <algorithm>
#include <cmath>

namespace corvessa {

namespace {

constexpr Color kTextColor = colors::Navy;
constexpr Color kWireColor = colors::Green;

// Pixel spacing of a gate's input wires by its number of literals.
int wireSpacing(int literals) {
    if (literals <= 2) return 12;
    if (literals == 3) return 8;
    if (literals == 4) return 6;
    return 4;
}

// The layout of one host: where the rails, gates and output stage lie, in units, and how units
// become pixels.
struct Layout {
    MiniHost host = MiniHost::Workspace;
    int n = 0;
    int unit = 10;      // horizontal unit in pixels (U, or w in the K-map host)
    int gateUnit = 10;  // vertical unit of the gate stage in pixels
    int scroll = 0;     // V in units
    double dx = 0;      // the truth-table and K-map hosts sit one unit further right
    double firstTop = 9;
    double pitch = 4;

    int x(double u) const { return static_cast<int>(std::lround(u * unit)); }
    // y of the gate stage (and, in the scrolling hosts, of everything else).
    int y(double u) const {
        if (host == MiniHost::KMap) return static_cast<int>(std::lround(u * gateUnit)) + 3;
        return static_cast<int>(std::lround((u - scroll) * unit));
    }

    double railTrue(int k) const { return 2 * k - 1 + dx; }
    double railComplement(int k) const { return 2 * k + dx; }
    double gateInput() const {
        switch (host) {
            case MiniHost::Workspace:
                return 2 * n + 5;
            case MiniHost::TruthTable:
                return 2 * n + 6;
            case MiniHost::KMap:
                return 2 * n + 6.4;
        }
        return 2 * n + 5;
    }
    double splitX() const { return 2 * n + 4 + dx; }
    double busX() const { return 2 * n + 10.5 + dx; }
    double outputGate() const { return host == MiniHost::KMap ? 2 * n + 15 : 2 * n + 12 + dx; }
    double stubLength() const { return host == MiniHost::KMap ? 3.5 : 1.5; }
    // The output line of a circuit without an output gate, and the start of the supply wiring.
    double outputLineStart() const { return 2 * n + 9.5 + dx; }
    double outputLineEnd() const { return 2 * n + 17.5 + dx; }
    double top(int j) const { return firstTop + pitch * j; }
    double middle(int j) const { return top(j) + 1; }
    double stackCentre(int m) const { return firstTop + 1 + pitch * (m - 1) / 2.0; }
    bool culls() const { return host != MiniHost::KMap; }
    GateFrame gateFrame(double a, int topPx) const { return {a, unit, topPx, gateUnit}; }

    // The rail area and the equation line: fixed pixels in the K-map host.
    bool fixedRails() const { return host == MiniHost::KMap; }
    int railNameY() const { return fixedRails() ? 30 : y(4.5); }
    int trueRailTop() const { return fixedRails() ? 45 : y(5.6); }
    int branchY() const { return fixedRails() ? 50 : y(6); }
    int inverterY() const { return fixedRails() ? 55 : y(6.5); }
    int inverterHeight() const { return fixedRails() ? 16 : unit; }
    int complementRailTop() const { return fixedRails() ? 79 : y(8); }
    int equationY() const { return fixedRails() ? 10 : y(3); }
};

Layout makeLayout(MiniHost host, int n, int m, const MiniView& view) {
    Layout l;
    l.host = host;
    l.n = n;
    l.unit = std::max(1, view.unit);
    l.gateUnit = host == MiniHost::KMap ? std::max(1, view.unit - 1) : l.unit;
    l.scroll = host == MiniHost::KMap ? 0 : view.scroll;
    l.dx = host == MiniHost::Workspace ? 0 : 1;
    if (host == MiniHost::KMap) {
        l.pitch = m < 6 ? 4 : 3;
        l.firstTop = m == 8 ? 5 : 6;
    }
    return l;
}

struct DrawnTerm {
    std::vector<int> literals;  // per rail: 0, 1, or -1 absent
    int count = 0;
};

std::vector<DrawnTerm> drawnTerms(const MiniCircuit& c) {
    std::vector<DrawnTerm> out;
    for (const auto& t : c.terms) {
        if (c.output >= 0) {
            const auto o = static_cast<std::size_t>(c.output);
            if (o >= t.outputs.size() || t.outputs[o] != 1) continue;
        }
        DrawnTerm d;
        for (int k = 0; k < c.n; ++k) {
            const int v =
                k < static_cast<int>(t.literals.size()) ? t.literals[static_cast<std::size_t>(k)] : 2;
            d.literals.push_back(v == 0 || v == 1 ? v : -1);
            if (v == 0 || v == 1) ++d.count;
        }
        out.push_back(std::move(d));
    }
    return out;
}

char railName(const MiniCircuit& c, int k) {
    const int variable = c.n - k;
    return variable >= 0 && variable < static_cast<int>(c.names.size())
               ? c.names[static_cast<std::size_t>(variable)]
               : '?';
}

// The width of text in a font, leaving the canvas's font as it was.
int widthIn(Canvas& canvas, const Font& font, const std::string& text) {
    const Font saved = canvas.font();
    canvas.setFont(font);
    const int w = canvas.textWidth(text);
    canvas.setFont(saved);
    return w;
}

const Font kEquationFont{"Times New Roman", 10, false, false, false, kTextColor};

// Everything a drawing measures before it paints: its terms, layout, letter positions and extent.
struct Measures {
    std::vector<DrawnTerm> terms;
    bool zero = false;
    bool one = false;
    Layout layout;
    int q = 0;                      // letter pitch in pixels
    std::vector<int> firstLetters;  // letter position of each drawn term's first letter
    MiniCircuitResult result;
};

Measures measure(Canvas& metrics, MiniHost host, const MiniCircuit& c, const MiniView& view) {
    Measures s;
    s.terms = drawnTerms(c);
    s.zero = s.terms.empty();
    s.one = s.terms.size() == 1 && s.terms[0].count == 0;
    if (host == MiniHost::KMap && c.constant != MiniConstant::FromTerms) {
        s.zero = c.constant == MiniConstant::Zero;
        s.one = c.constant == MiniConstant::One;
    }
    const bool constant = s.zero || s.one;
    const int m = s.zero ? 0 : s.one ? 1 : static_cast<int>(s.terms.size());
    MiniCircuitResult& r = s.result;
    r.terms = m;
    r.constantZero = s.zero;
    r.constantOne = s.one;

    s.layout = makeLayout(host, c.n, m, view);
    const Layout& l = s.layout;
    s.q = widthIn(metrics, kEquationFont, "B") + 2;
    r.letterPitch = s.q;

    // Letter positions of the equation line: each term's letters, then two positions for the
    // operator between terms.
    int t = 3;
    if (!constant) {
        for (const auto& term : s.terms) {
            s.firstLetters.push_back(t);
            t += term.count;
            r.literalCounts.push_back(term.count);
            r.termLastLetter.push_back(term.count > 0 ? t - 1 : 0);
            t += 2;
        }
    }
    if (s.one) r.literalCounts.push_back(0);
    r.equationLength = t;
    r.equationScrollRange = std::max(0, t - 57);

    // Extent: the equation's end or the circuit's width, and the stack's height (at least down to
    // the last gate band, so that a copy never cuts a gate).
    const double widthUnits = 2 * c.n + 20 + l.dx + (host == MiniHost::KMap ? 3 : 0);
    r.width = std::max(t * s.q + 2, l.x(widthUnits));
    if (host == MiniHost::KMap) {
        const double bottom = s.zero ? l.middle(0) + 6 : s.one ? l.middle(0) + 2 : l.top(m - 1) + 3;
        r.height = l.y(bottom);
    } else {
        const int units = s.zero ? 16 : s.one ? 11 : 4 * m + 8;
        r.height = units * l.unit;
    }
    return s;
}

// Paints a measured drawing, one stage at a time.
struct Painter {
    Canvas& canvas;
    MiniHost host;
    bool nand;
    const MiniCircuit& c;
    const MiniView& view;
    const Measures& s;
    const Layout& l = s.layout;
    int bottomPx = 0;  // where the rails end and below which gates are culled

    bool kmap() const { return host == MiniHost::KMap; }
    int m() const { return s.result.terms; }
    void pen(Color color, int width = 1) { canvas.setPen({color, width, PenStyle::Solid}); }
    void hollow() { canvas.setBrush({colors::White, false}); }

    void terminal(double left, int yOut) {
        pen(kTextColor);
        hollow();
        canvas.ellipse({l.x(left), yOut - 3, l.x(left) + 7, yOut + 4});
    }

    void rails() {
        for (int k = 1; k <= c.n; ++k) {
            const char name = railName(c, k);
            const int trueX = l.x(l.railTrue(k));
            const int compX = l.x(l.railComplement(k));
            canvas.setFont(kEquationFont);
            canvas.text({trueX - (name == 'I' ? 1 : 3), l.railNameY()}, std::string(1, name));
            pen(kTextColor);
            canvas.line({trueX, l.trueRailTop()}, {trueX, bottomPx});
            pen(colors::Red);
            canvas.polyline({{trueX, l.branchY()}, {compX, l.branchY()}, {compX, l.inverterY()}});
            hollow();
            drawRailInverter(canvas, {l.railComplement(k), l.unit, l.inverterY(), l.inverterHeight()});
            canvas.line({compX, l.complementRailTop()}, {compX, bottomPx});
        }
    }

    void equation() {
        const int q = s.q;
        const int shift = view.equationScroll * q;
        const int eqY = l.equationY();
        const Color barColor = kmap() ? colors::Maroon : colors::Red;
        const std::string equals = host == MiniHost::Workspace ? " =" : "  =";
        canvas.setFont(kEquationFont);
        if (kmap() && (s.zero || s.one)) {
            canvas.text({8 - shift, eqY}, std::string(1, c.outputName) + (s.zero ? "  =  0" : "  =  1"));
            return;
        }
        canvas.text({8 - shift, eqY}, std::string(1, c.outputName) + equals);
        if (s.zero) {
            canvas.text({3 * q + 2 - shift, eqY}, " \"0\"");
            return;
        }
        if (s.one) {
            if (host == MiniHost::TruthTable)
                canvas.text({3 * q - shift, eqY}, "1");
            else
                canvas.text({3 * q + 2 - shift, eqY}, " \"1\"");
            return;
        }
        for (std::size_t j = 0; j < s.terms.size(); ++j) {
            const DrawnTerm& term = s.terms[j];
            int pos = s.firstLetters[j];
            int firstX = 0;
            int lastX = 0;
            bool any = false;
            for (int k = 1; k <= c.n; ++k) {
                const int literal = term.literals[static_cast<std::size_t>(k - 1)];
                if (literal < 0) continue;
                const char name = railName(c, k);
                const int x = pos * q - shift + (name == 'I' ? 2 : 0);
                canvas.setFont(kEquationFont);
                canvas.text({x, eqY}, std::string(1, name));
                if (literal == 0) {
                    pen(barColor, 2);
                    canvas.line({x, eqY}, {x + 7, eqY});
                }
                if (!any) firstX = x;
                any = true;
                lastX = x;
                ++pos;
            }
            const bool last = j + 1 == s.terms.size();
            canvas.setFont(kEquationFont);
            if (!nand) {
                if (!last) canvas.text({pos * q + 2 - shift, eqY}, " +");
            } else {
                if (any) {
                    pen(barColor, 2);
                    canvas.line({firstX, eqY - 3}, {lastX + 7, eqY - 3});
                }
                if (!last) canvas.text({pos * q + 6 - shift, eqY}, "\x95");
            }
        }
        if (nand) {
            pen(barColor, 2);
            canvas.line({3 * q - shift, eqY - 6}, {(s.result.equationLength - 3) * q + 7 - shift, eqY - 6});
        }
    }

    bool visible(int topPx) const { return !l.culls() || (topPx >= 0 && topPx <= bottomPx); }

    // The AND/NAND gate (or the OR gate) whose input side is at a and top at topPx, unless culled;
    // returns the x of its output point.
    int gate(GateKind kind, double a, int topPx) {
        const GateFrame frame = l.gateFrame(a, topPx);
        if (visible(topPx)) {
            pen(kTextColor);
            hollow();
            drawGate(canvas, kind, frame);
        }
        return frame.x(outputOffset(kind));
    }

    void gateStage() {
        if (s.zero || s.one) return;
        const double a = l.gateInput();
        const int shown = view.shownTerms < 0 ? m() : std::min(view.shownTerms, m());
        for (int j = 0; j < shown; ++j) {
            const DrawnTerm& term = s.terms[static_cast<std::size_t>(j)];
            const int topPx = l.y(l.top(j));
            const int midPx = l.y(l.middle(j));
            const int count = term.count;
            const int spacing = wireSpacing(count);
            int i = 0;
            for (int k = 1; k <= c.n; ++k) {
                const int literal = term.literals[static_cast<std::size_t>(k - 1)];
                if (literal < 0) continue;
                const int railX = l.x(literal == 1 ? l.railTrue(k) : l.railComplement(k));
                const int wy = count >= 2
                                   ? midPx + static_cast<int>(std::lround((i - (count - 1) / 2.0) * spacing))
                                   : midPx;
                pen(kWireColor);
                canvas.setBrush({kWireColor, true});
                canvas.rectangle({railX - 1, wy - 1, railX + 2, wy + 2});
                if (count >= 2) {
                    canvas.line({railX, wy}, {l.x(a), wy});
                    pen(kTextColor);
                    canvas.line({l.x(a), wy}, {l.x(a), topPx});
                } else if (!nand) {
                    canvas.line({railX, midPx}, {l.x(l.busX()), midPx});
                } else {
                    const int split = l.x(l.splitX());
                    const int up = l.y(l.middle(j) - 0.5);
                    const int down = l.y(l.middle(j) + 0.5);
                    canvas.line({railX, midPx}, {split, midPx});
                    canvas.line({split, up}, {split, down});
                    canvas.line({split, up}, {l.x(a), up});
                    canvas.line({split, down}, {l.x(a), down});
                }
                ++i;
            }
            if (count >= 2 || (count == 1 && nand)) {
                const int outX = gate(nand ? GateKind::Nand : GateKind::And, a, topPx);
                pen(kWireColor);
                canvas.line({outX, midPx}, {l.x(l.busX()), midPx});
            }
        }
    }

    void outputStage() {
        const int mid0 = l.y(l.middle(0));
        const double lineStart = l.outputLineStart();
        const double lineEnd = l.outputLineEnd();
        const auto plainOutput = [&]() {
            pen(kWireColor);
            canvas.line({l.x(lineStart), mid0}, {l.x(lineEnd), mid0});
            terminal(lineEnd, mid0);
            canvas.setFont(kEquationFont);
            canvas.text({l.x(lineEnd + 1), l.y(l.middle(0) - 0.5)}, std::string(1, c.outputName));
        };
        // A constant: the output line taken down to 0 V or up to 5 V.
        const auto supply = [&](int barY, Point labelAt, const std::string& label) {
            plainOutput();
            pen(kWireColor);
            canvas.line({l.x(lineStart), mid0}, {l.x(lineStart), barY});
            pen(kmap() ? colors::Navy : kWireColor, 2);
            canvas.line({l.x(lineStart - 1), barY}, {l.x(lineStart + 1), barY});
            canvas.setFont(kEquationFont);
            canvas.text(labelAt, label);
        };
        const int labelX = l.x(lineStart - 0.5);
        if (s.zero) {
            const int y = l.y(l.middle(0) + 4);
            supply(y, {labelX, y + 2}, "0V");
        } else if (s.one) {
            supply(l.y(l.middle(0) - 4), {labelX, l.y(l.middle(0) - 5) - 2}, kmap() ? "+5V" : "5V");
        } else if (m() == 1 && !nand) {
            plainOutput();
        } else {
            const int m = this->m();
            const double centre = l.stackCentre(m);
            const double o = l.outputGate();
            const int upper = l.y(centre - 0.5);
            const int lower = l.y(centre + 0.5);
            const int bus = l.x(l.busX());
            pen(kWireColor);
            // The bus, a double line.
            for (int d = 0; d <= 1; ++d) {
                if (m >= 2) {
                    canvas.line({bus + d, mid0}, {bus + d, upper});
                    canvas.line({bus + d, lower}, {bus + d, l.y(l.middle(m - 1))});
                } else {
                    canvas.line({bus + d, upper}, {bus + d, lower});
                }
            }
            // The input stubs, each doubled.
            for (const int sy : {upper, lower}) {
                canvas.line({l.x(o - l.stubLength()), sy}, {l.x(o + 0.1), sy});
                canvas.line({l.x(o - l.stubLength()), sy + 1}, {l.x(o + 0.1), sy + 1});
            }
            if (m >= 2 && m % 2 == 1) canvas.line({l.x(lineStart), l.y(centre)}, {l.x(o + 0.5), l.y(centre)});
            const int outX = gate(nand ? GateKind::Nand : GateKind::Or, o, l.y(centre - 1));
            const int outY = l.y(centre);
            pen(kWireColor);
            canvas.line({outX, outY}, {l.x(o + 5.5), outY});
            terminal(o + 5.5, outY);
            canvas.setFont(kEquationFont);
            canvas.text({l.x(o + 6.5), l.y(centre - 0.5)}, std::string(1, c.outputName));
        }
    }
};

}  // namespace

int miniUnit(Canvas& canvas) {
    return widthIn(canvas, {"Times New Roman", 14, true, false, false, kTextColor}, "H");
}

int kmapUnit(Canvas& canvas) {
    return widthIn(canvas, {"Times New Roman", 16, true, false, false, kTextColor}, "H");
}

MiniCircuitResult paintMiniCircuit(Canvas& canvas, MiniHost host, MiniForm form, const MiniCircuit& circuit,
                                   const MiniView& view) {
    const Measures s = measure(canvas, host, circuit, view);
    const Font saved = canvas.font();
    canvas.setFont(kEquationFont);
    const Rect area = view.area.empty() ? Rect{0, 0, s.result.width, s.result.height} : view.area;
    canvas.fillRect(area, host == MiniHost::KMap ? colors::Silver : colors::White);
    if (!(host == MiniHost::TruthTable && s.zero)) {
        Painter p{canvas, host, form == MiniForm::NandNand, circuit, view, s};
        p.bottomPx = view.visibleHeight > 0 ? view.visibleHeight : area.bottom;
        p.rails();
        p.equation();
        p.gateStage();
        if (view.showOutputStage) p.outputStage();
    }
    canvas.setFont(saved);
    return s.result;
}

MiniCircuitResult measureMiniCircuit(Canvas& metrics, MiniHost host, const MiniCircuit& circuit,
                                     const MiniView& view) {
    return measure(metrics, host, circuit, view).result;
}

}  // namespace corvessa
