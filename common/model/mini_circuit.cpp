#include "common/model/mini_circuit.h"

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
    int h(double u) const { return static_cast<int>(std::lround(u * gateUnit)); }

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
    double top(int j) const { return firstTop + pitch * j; }
    double middle(int j) const { return top(j) + 1; }
    double stackCentre(int m) const { return firstTop + 1 + pitch * (m - 1) / 2.0; }
    bool culls() const { return host != MiniHost::KMap; }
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

struct Painter {
    Canvas& canvas;
    const Layout& l;

    void pen(Color color, int width = 1) { canvas.setPen({color, width, PenStyle::Solid}); }
    void hollow() { canvas.setBrush({colors::White, false}); }

    void andBody(double a, int b) {
        const int bottom = b + l.h(2);
        canvas.line({l.x(a), b}, {l.x(a), bottom});
        canvas.line({l.x(a), b}, {l.x(a + 1.6), b});
        canvas.line({l.x(a), bottom}, {l.x(a + 1.6), bottom});
        canvas.arc({l.x(a + 0.6), b, l.x(a + 2.6), bottom}, {l.x(a + 1.6), bottom}, {l.x(a + 1.6), b});
    }

    void nandBubble(double a, int b) {
        canvas.ellipse({l.x(a + 2.6), b + l.h(0.58), l.x(a + 3.45), b + l.h(1.42)});
    }

    // A quadratic curve from p0 to p2 pulled towards p1, as a polyline.
    void curve(double x0, double y0, double x1, double y1, double x2, double y2) {
        std::vector<Point> pts;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            const double u = 1 - t;
            pts.push_back({static_cast<int>(std::lround(u * u * x0 + 2 * u * t * x1 + t * t * x2)),
                           static_cast<int>(std::lround(u * u * y0 + 2 * u * t * y1 + t * t * y2))});
        }
        canvas.polyline(pts);
    }

    void orBody(double a, int b) {
        const int bottom = b + l.h(2);
        const int mid = b + l.h(1);
        canvas.arc({l.x(a - 0.4), b, l.x(a + 0.4), bottom}, {l.x(a), bottom}, {l.x(a), b});
        canvas.line({l.x(a), b}, {l.x(a + 1), b});
        canvas.line({l.x(a), bottom}, {l.x(a + 1), bottom});
        curve(l.x(a + 1), b, l.x(a + 2.1), b, l.x(a + 2.7), mid);
        curve(l.x(a + 1), bottom, l.x(a + 2.1), bottom, l.x(a + 2.7), mid);
    }

    void inverter(double x, int y, int vertical) {
        pen(colors::Red);
        hollow();
        canvas.polygon({{l.x(x - 0.4), y}, {l.x(x + 0.4), y}, {l.x(x), y + vertical}, {l.x(x - 0.4), y}});
        canvas.ellipse({l.x(x - 0.24), y + vertical, l.x(x + 0.26), y + vertical * 3 / 2});
    }

    void terminal(double a, int yOut) {
        pen(kTextColor);
        hollow();
        canvas.ellipse({l.x(a + 5.5), yOut - 3, l.x(a + 5.5) + 7, yOut + 4});
    }
};

}  // namespace

int miniUnit(Canvas& canvas) {
    const Font saved = canvas.font();
    canvas.setFont({"Times New Roman", 14, true, false, false, kTextColor});
    const int w = canvas.textWidth("H");
    canvas.setFont(saved);
    return w;
}

int kmapUnit(Canvas& canvas) {
    const Font saved = canvas.font();
    canvas.setFont({"Times New Roman", 16, true, false, false, kTextColor});
    const int w = canvas.textWidth("H");
    canvas.setFont(saved);
    return w;
}

namespace {

MiniCircuitResult paintOrMeasure(Canvas& canvas, MiniHost host, MiniForm form, const MiniCircuit& c,
                                 const MiniView& view, bool draw) {
    const std::vector<DrawnTerm> terms = drawnTerms(c);
    MiniCircuitResult r;

    bool zero = terms.empty();
    bool one = terms.size() == 1 && terms[0].count == 0;
    if (host == MiniHost::KMap && c.constant != MiniConstant::FromTerms) {
        zero = c.constant == MiniConstant::Zero;
        one = c.constant == MiniConstant::One;
    }
    const int m = zero ? 0 : one ? 1 : static_cast<int>(terms.size());
    r.terms = m;
    r.constantZero = zero;
    r.constantOne = one;

    const Layout l = makeLayout(host, c.n, m, view);
    const bool nand = form == MiniForm::NandNand;
    const int n = c.n;

    const Font eqFont{"Times New Roman", 10, false, false, false, kTextColor};
    const Font savedFont = canvas.font();
    canvas.setFont(eqFont);
    const int q = canvas.textWidth("B") + 2;
    r.letterPitch = q;

    // Measures: letter positions of the equation line, literal counts.
    int t = 3;
    for (const auto& term : terms) {
        if (zero || one) break;
        t += term.count;
        r.literalCounts.push_back(term.count);
        r.termLastLetter.push_back(term.count > 0 ? t - 1 : 0);
        t += 2;
    }
    if (one) r.literalCounts.push_back(0);
    r.equationLength = t;
    r.equationScrollRange = std::max(0, t - 57);

    // Extent: the equation's end or the circuit's width, and the stack's height (at least down to
    // the last gate band, so that a copy never cuts a gate).
    const double widthUnits = 2 * n + 20 + l.dx + (host == MiniHost::KMap ? 3 : 0);
    r.width = std::max(t * q + 2, l.x(widthUnits));
    if (host == MiniHost::KMap) {
        const double bottom = zero ? l.middle(0) + 6 : one ? l.middle(0) + 2 : l.top(m - 1) + 3;
        r.height = l.y(bottom);
    } else {
        const int units = zero ? 16 : one ? 11 : 4 * m + 8;
        r.height = units * l.unit;
    }
    if (!draw) {
        canvas.setFont(savedFont);
        return r;
    }

    Painter p{canvas, l};
    const Rect area = view.area.empty() ? Rect{0, 0, r.width, r.height} : view.area;
    canvas.fillRect(area, host == MiniHost::KMap ? colors::Silver : colors::White);
    if (host == MiniHost::TruthTable && zero) {
        canvas.setFont(savedFont);
        return r;
    }
    const int bottomPx = view.visibleHeight > 0 ? view.visibleHeight : area.bottom;
    const bool kmap = host == MiniHost::KMap;

    // Input rails.
    for (int k = 1; k <= n; ++k) {
        const char name = railName(c, k);
        const double trueX = l.railTrue(k);
        const double compX = l.railComplement(k);
        const int nameY = kmap ? 30 : l.y(4.5);
        const int trueTop = kmap ? 45 : l.y(5.6);
        const int branchY = kmap ? 50 : l.y(6);
        const int invY = kmap ? 55 : l.y(6.5);
        const int compTop = kmap ? 79 : l.y(8);
        canvas.setFont(eqFont);
        canvas.text({l.x(trueX) - (name == 'I' ? 1 : 3), nameY}, std::string(1, name));
        p.pen(kTextColor);
        canvas.line({l.x(trueX), trueTop}, {l.x(trueX), bottomPx});
        p.pen(colors::Red);
        canvas.polyline({{l.x(trueX), branchY}, {l.x(compX), branchY}, {l.x(compX), invY}});
        p.inverter(compX, invY, kmap ? 16 : l.unit);
        p.pen(colors::Red);
        canvas.line({l.x(compX), compTop}, {l.x(compX), bottomPx});
    }

    // Equation line.
    const int shift = view.equationScroll * q;
    const int eqY = kmap ? 10 : l.y(3);
    const Color barColor = kmap ? colors::Maroon : colors::Red;
    const std::string equals = host == MiniHost::Workspace ? " =" : "  =";
    canvas.setFont(eqFont);
    if (kmap && (zero || one)) {
        canvas.text({8 - shift, eqY}, std::string(1, c.outputName) + (zero ? "  =  0" : "  =  1"));
    } else {
        canvas.text({8 - shift, eqY}, std::string(1, c.outputName) + equals);
        if (zero) {
            canvas.text({3 * q + 2 - shift, eqY}, " \"0\"");
        } else if (one) {
            if (host == MiniHost::TruthTable)
                canvas.text({3 * q - shift, eqY}, "1");
            else
                canvas.text({3 * q + 2 - shift, eqY}, " \"1\"");
        } else {
            int pos = 3;
            for (std::size_t j = 0; j < terms.size(); ++j) {
                const DrawnTerm& term = terms[j];
                int firstX = 0;
                int lastX = 0;
                bool any = false;
                for (int k = 1; k <= n; ++k) {
                    const int literal = term.literals[static_cast<std::size_t>(k - 1)];
                    if (literal < 0) continue;
                    const char name = railName(c, k);
                    const int x = pos * q - shift + (name == 'I' ? 2 : 0);
                    canvas.setFont(eqFont);
                    canvas.text({x, eqY}, std::string(1, name));
                    if (literal == 0) {
                        p.pen(barColor, 2);
                        canvas.line({x, eqY}, {x + 7, eqY});
                    }
                    if (!any) firstX = x;
                    any = true;
                    lastX = x;
                    ++pos;
                }
                const bool last = j + 1 == terms.size();
                canvas.setFont(eqFont);
                if (!nand) {
                    if (!last) canvas.text({pos * q + 2 - shift, eqY}, " +");
                } else {
                    if (any) {
                        p.pen(barColor, 2);
                        canvas.line({firstX, eqY - 3}, {lastX + 7, eqY - 3});
                    }
                    if (!last) canvas.text({pos * q + 6 - shift, eqY}, "\x95");
                }
                pos += 2;
            }
            if (nand) {
                p.pen(barColor, 2);
                canvas.line({3 * q - shift, eqY - 6}, {(pos - 3) * q + 7 - shift, eqY - 6});
            }
        }
    }

    // Gate stage.
    const auto visible = [&](int topPx) { return !l.culls() || (topPx >= 0 && topPx <= bottomPx); };
    const double a = l.gateInput();
    const int shown = view.shownTerms < 0 ? m : std::min(view.shownTerms, m);
    if (!zero && !one) {
        for (int j = 0; j < shown; ++j) {
            const DrawnTerm& term = terms[static_cast<std::size_t>(j)];
            const int topPx = l.y(l.top(j));
            const int midPx = l.y(l.middle(j));
            const int count = term.count;
            const int spacing = wireSpacing(count);
            int i = 0;
            for (int k = 1; k <= n; ++k) {
                const int literal = term.literals[static_cast<std::size_t>(k - 1)];
                if (literal < 0) continue;
                const int railX = l.x(literal == 1 ? l.railTrue(k) : l.railComplement(k));
                const int wy = count >= 2
                                   ? midPx + static_cast<int>(std::lround((i - (count - 1) / 2.0) * spacing))
                                   : midPx;
                p.pen(kWireColor);
                canvas.setBrush({kWireColor, true});
                canvas.rectangle({railX - 1, wy - 1, railX + 2, wy + 2});
                if (count >= 2) {
                    canvas.line({railX, wy}, {l.x(a), wy});
                    p.pen(kTextColor);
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
                if (visible(topPx)) {
                    p.pen(kTextColor);
                    p.hollow();
                    p.andBody(a, topPx);
                    if (nand) p.nandBubble(a, topPx);
                }
                p.pen(kWireColor);
                canvas.line({l.x(a + (nand ? 3.45 : 2.6)), midPx}, {l.x(l.busX()), midPx});
            }
        }
    }

    // Output stage.
    if (view.showOutputStage) {
        const int mid0 = l.y(l.middle(0));
        const double lineStart = 2 * n + 9.5 + l.dx;
        const double lineEnd = 2 * n + 17.5 + l.dx;
        const auto plainOutput = [&]() {
            p.pen(kWireColor);
            canvas.line({l.x(lineStart), mid0}, {l.x(lineEnd), mid0});
            p.terminal(lineEnd - 5.5, mid0);
            canvas.setFont(eqFont);
            canvas.text({l.x(lineEnd + 1), l.y(l.middle(0) - 0.5)}, std::string(1, c.outputName));
        };
        const double supplyX = 2 * n + 9.5 + l.dx;
        const Color barColour = kmap ? colors::Navy : kWireColor;
        if (zero) {
            plainOutput();
            const int y = l.y(l.middle(0) + 4);
            p.pen(kWireColor);
            canvas.line({l.x(supplyX), mid0}, {l.x(supplyX), y});
            p.pen(barColour, 2);
            canvas.line({l.x(supplyX - 1), y}, {l.x(supplyX + 1), y});
            canvas.setFont(eqFont);
            canvas.text({l.x(2 * n + 9 + l.dx), y + 2}, "0V");
        } else if (one) {
            plainOutput();
            const int y = l.y(l.middle(0) - 4);
            p.pen(kWireColor);
            canvas.line({l.x(supplyX), mid0}, {l.x(supplyX), y});
            p.pen(barColour, 2);
            canvas.line({l.x(supplyX - 1), y}, {l.x(supplyX + 1), y});
            canvas.setFont(eqFont);
            canvas.text({l.x(2 * n + 9 + l.dx), l.y(l.middle(0) - 5) - 2}, kmap ? "+5V" : "5V");
        } else if (m == 1 && !nand) {
            plainOutput();
        } else {
            const double centre = l.stackCentre(m);
            const double o = l.outputGate();
            const int topPx = l.y(centre - 1);
            const int upper = l.y(centre - 0.5);
            const int lower = l.y(centre + 0.5);
            const int bus = l.x(l.busX());
            p.pen(kWireColor);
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
            if (m >= 2 && m % 2 == 1)
                canvas.line({l.x(2 * n + 9.5 + l.dx), l.y(centre)}, {l.x(o + 0.5), l.y(centre)});
            if (visible(topPx)) {
                p.pen(kTextColor);
                p.hollow();
                if (nand) {
                    p.andBody(o, topPx);
                    p.nandBubble(o, topPx);
                } else {
                    p.orBody(o, topPx);
                }
            }
            const int outY = l.y(centre);
            p.pen(kWireColor);
            canvas.line({l.x(o + (nand ? 3.45 : 2.6)), outY}, {l.x(o + 5.5), outY});
            p.terminal(o, outY);
            canvas.setFont(eqFont);
            canvas.text({l.x(o + 6.5), l.y(centre - 0.5)}, std::string(1, c.outputName));
        }
    }
    canvas.setFont(savedFont);
    return r;
}

}  // namespace

MiniCircuitResult paintMiniCircuit(Canvas& canvas, MiniHost host, MiniForm form, const MiniCircuit& circuit,
                                   const MiniView& view) {
    return paintOrMeasure(canvas, host, form, circuit, view, true);
}

MiniCircuitResult measureMiniCircuit(Canvas& metrics, MiniHost host, const MiniCircuit& circuit,
                                     const MiniView& view) {
    return paintOrMeasure(metrics, host, MiniForm::AndOr, circuit, view, false);
}

}  // namespace corvessa
