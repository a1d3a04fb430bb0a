#include "torvex/pla.h"

#include "common/model/line_file.h"
#include "torvex/cover_algebra.h"
#include "torvex/points.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace torvex {

namespace {

constexpr int kMaxInputs = 4096;
constexpr int kMaxOutputs = 4096;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool parseCount(const std::string& text, int low, int high, int& value) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    value = v;
    return true;
}

// One term as read: its input part already in cube form, its output part as characters.
struct RawTerm {
    std::vector<Word> inputs;
    std::string outputs;
};

struct Reader {
    PlaReadResult result;
    int n = -1;
    int m = -1;
    std::string type = "fd";
    std::vector<RawTerm> terms;
    std::string pending;  // characters of a term whose output part is on the next line
    int pendingLine = 0;
    std::size_t pendingFirstCount = 0;

    bool fail(int line, const std::string& why) {
        result.ok = false;
        result.error = "line " + std::to_string(line) + ": " + why;
        return false;
    }

    bool keyword(int line, const std::string& text) {
        std::vector<std::string> w = words(text);
        const std::string& key = w[0];
        if (!pending.empty()) return fail(pendingLine, "the term is incomplete (its output part is missing)");
        auto argument = [&](std::string& out) {
            if (w.size() != 2) return false;
            out = w[1];
            return true;
        };
        std::string arg;
        if (key == ".i" || key == ".o") {
            if (!terms.empty()) return fail(line, key + " must come before the terms");
            int v = 0;
            bool inputs = key == ".i";
            if (!argument(arg) || !parseCount(arg, 1, inputs ? kMaxInputs : kMaxOutputs, v))
                return fail(line,
                            inputs ? ".i needs a number of inputs from 1 to " + std::to_string(kMaxInputs)
                                   : ".o needs a number of outputs from 1 to " + std::to_string(kMaxOutputs));
            (inputs ? n : m) = v;
            return true;
        }
        if (key == ".p") {
            int v = 0;
            if (!argument(arg) || !parseCount(arg, 0, 100000000, v))
                return fail(line, ".p needs a number of terms");
            return true;  // the terms are counted as they come
        }
        if (key == ".type") {
            if (!argument(arg) || (arg != "f" && arg != "fd" && arg != "fr" && arg != "fdr"))
                return fail(line, ".type must be f, fd, fr or fdr");
            type = arg;
            return true;
        }
        if (key == ".ilb") {
            result.pla.inputNames.assign(w.begin() + 1, w.end());
            return true;
        }
        if (key == ".ob") {
            result.pla.outputNames.assign(w.begin() + 1, w.end());
            return true;
        }
        if (key == ".mv" || key == ".kiss" || key == ".symbolic" || key == ".symbolic-output" ||
            key == ".phase" || key == ".pair" || key == ".label")
            return fail(line, "the keyword " + key + " is not supported");
        return true;  // other keywords carry nothing this program needs
    }

    bool term(int line, const std::string& text) {
        std::string chars = pending;
        for (char c : text)
            if (!std::isspace(static_cast<unsigned char>(c)) && c != '|') chars.push_back(c);
        bool continued = !pending.empty();
        int firstLine = continued ? pendingLine : line;
        pending.clear();
        auto want = static_cast<std::size_t>(n + m);
        if (chars.size() < want) {
            // The rest of the term (its output part, or more of it) follows on the next line.
            pending = chars;
            pendingLine = firstLine;
            if (!continued) pendingFirstCount = chars.size();
            return true;
        }
        if (chars.size() != want)
            return fail(firstLine, "the term has " +
                                       std::to_string(continued ? pendingFirstCount : chars.size()) +
                                       " characters, expected " + std::to_string(n) + " inputs and " +
                                       std::to_string(m) + " outputs");
        RawTerm t;
        t.inputs.assign(static_cast<std::size_t>(result.pla.space.words()), 0);
        for (int i = 0; i < n; ++i) {
            char c = chars[static_cast<std::size_t>(i)];
            unsigned bits = 0;
            if (c == '0')
                bits = 1;
            else if (c == '1')
                bits = 2;
            else if (c == '-' || c == '2' || c == '~')
                bits = 3;
            else
                return fail(firstLine, std::string("'") + c + "' is not an input value (0, 1 or -)");
            Space::setInputBits(t.inputs.data(), i, bits);
        }
        t.outputs = chars.substr(static_cast<std::size_t>(n));
        for (char c : t.outputs)
            if (std::string("01-~234").find(c) == std::string::npos)
                return fail(firstLine, std::string("'") + c + "' is not an output value (1, 0, - or ~)");
        terms.push_back(std::move(t));
        return true;
    }

    bool read(const std::string& text) {
        std::vector<std::string> lines = corvessa::splitLines(text);
        int lineNo = 0;
        bool ended = false;
        for (std::string raw : lines) {
            ++lineNo;
            if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
            std::size_t a = raw.find_first_not_of(" \t\f\v");
            if (a == std::string::npos) continue;
            std::string line = raw.substr(a);
            if (line[0] == '.') {
                std::string key = words(line)[0];
                if (key == ".e" || key == ".end") {
                    if (!pending.empty())
                        return fail(pendingLine, "the term is incomplete (its output part is missing)");
                    ended = true;
                    break;
                }
                if (!keyword(lineNo, line)) return false;
                continue;
            }
            if (n < 0 || m < 0) {
                // A title line before the header (some files start with their name).
                if (line.find_first_not_of("01-~234| \t") != std::string::npos && terms.empty()) continue;
                return fail(lineNo, "a term comes before .i and .o");
            }
            if (result.pla.space.inputs() != n || result.pla.space.outputs() != m)
                result.pla.space = Space(n, m);
            if (!term(lineNo, line)) return false;
        }
        (void)ended;
        if (!pending.empty()) return fail(pendingLine, "the term is incomplete (its output part is missing)");
        if (n < 0) return fail(lineNo, "the file has no .i line");
        if (m < 0) return fail(lineNo, "the file has no .o line");
        build();
        result.ok = true;
        return true;
    }

    void build() {
        Pla& p = result.pla;
        p.inputs = n;
        p.outputs = m;
        p.space = Space(n, m);
        p.hasD = type == "fd" || type == "fdr";
        p.hasR = type == "fr" || type == "fdr";
        int w = p.space.words();
        p.on = Cover(w);
        p.dontCare = Cover(w);
        p.off = Cover(w);
        std::vector<Word> f(static_cast<std::size_t>(w)), d(f), r(f);
        for (const RawTerm& t : terms) {
            f = t.inputs;
            d = t.inputs;
            r = t.inputs;
            bool anyF = false, anyD = false, anyR = false;
            for (int j = 0; j < m; ++j) {
                char c = t.outputs[static_cast<std::size_t>(j)];
                if (c == '1' || c == '4') {
                    p.space.setOutput(f.data(), j, true);
                    anyF = true;
                } else if ((c == '-' || c == '2') && p.hasD) {
                    p.space.setOutput(d.data(), j, true);
                    anyD = true;
                } else if ((c == '0' || c == '3') && p.hasR) {
                    p.space.setOutput(r.data(), j, true);
                    anyR = true;
                }
            }
            if (anyF) p.on.push(f.data());
            if (anyD) p.dontCare.push(d.data());
            if (anyR) p.off.push(r.data());
        }
    }
};

}  // namespace

PlaReadResult parsePla(const std::string& text) {
    Reader r;
    r.read(text);
    return std::move(r.result);
}

PlaReadResult readPlaFile(const std::string& path) {
    corvessa::FileBytes bytes = corvessa::readFileBytes(path);
    if (!bytes.ok) {
        PlaReadResult r;
        r.error = bytes.error.empty() ? "cannot be read" : bytes.error;
        return r;
    }
    return parsePla(bytes.bytes);
}

std::string formatResult(const Space& s, const Cover& f) {
    std::vector<std::string> lines;
    lines.push_back(".i " + std::to_string(s.inputs()));
    lines.push_back(".o " + std::to_string(s.outputs()));
    lines.push_back(".p " + std::to_string(f.size()));
    for (std::size_t t = 0; t < f.size(); ++t) {
        std::string line;
        line.reserve(static_cast<std::size_t>(s.inputs() + s.outputs() + 1));
        for (int i = 0; i < s.inputs(); ++i) {
            unsigned b = Space::inputBits(f[t], i);
            line.push_back(b == 1 ? '0' : b == 2 ? '1' : '-');
        }
        line.push_back(' ');
        for (int j = 0; j < s.outputs(); ++j) line.push_back(s.hasOutput(f[t], j) ? '1' : '0');
        lines.push_back(std::move(line));
    }
    lines.push_back(".e");
    return corvessa::joinCrlf(lines);
}

Problem makeProblem(const Pla& pla, std::size_t offWork) {
    Problem p;
    p.space = pla.space;
    const Space& s = p.space;
    p.on = pla.on;
    if (smallEnoughForPoints(s)) {
        // Few enough points to list: the sets are worked out point by point.
        PointGrid grid(s);
        std::vector<Word> on = grid.rasterise(pla.on);
        std::vector<Word> dc = grid.emptySet();
        if (pla.hasR) {
            std::vector<Word> off = grid.rasterise(pla.off);
            for (std::size_t k = 0; k < off.size(); ++k) off[k] |= on[k];
            dc = grid.complement(off);
        }
        if (pla.hasD)
            for (std::size_t i = 0; i < pla.dontCare.size(); ++i) grid.add(dc, pla.dontCare[i]);
        p.dontCare = grid.toCover(dc);
        for (std::size_t k = 0; k < dc.size(); ++k) dc[k] |= on[k];
        p.off = grid.toCover(grid.complement(dc));
        return p;
    }
    if (pla.hasR) {
        // Whatever the file does not place in the ON- or OFF-set is free.
        Cover given = pla.on;
        given.append(pla.off);
        p.dontCare = complement(s, given);
        if (pla.hasD) p.dontCare.append(pla.dontCare);
    } else {
        p.dontCare = pla.hasD ? pla.dontCare : Cover(s.words());
    }
    removeContained(s, p.dontCare);
    Cover both = p.on;
    both.append(p.dontCare);
    p.offListed = complementWithin(s, both, offWork, p.off);
    return p;
}

}  // namespace torvex
