/*
 * Turns the minimiser's result text into PlaTerm values. readTerms checks the file's .i and .o
 * against the table's counts and reads the .p term lines. parseOutput adds the file's error text
 * to that, and readOutput puts the disk steps in front of it. noHighResult gives the fixed term
 * for a table without highs, and toMiniTerms gives a term list in the form the drawing takes.
 */
#include "stellune/model/read_output.h"

#include "common/model/line_file.h"
#include "pelicor/core/pla_file.h"

#include <algorithm>
#include <filesystem>

namespace stellune {

using pelicor::plaKeyword;
using pelicor::plaOutputStart;
using pelicor::PlaTermLines;
using pelicor::plaValue;

namespace {

std::string readTerms(const std::vector<std::string>& lines, int n, int m, std::vector<PlaTerm>& terms) {
    if (lines.empty()) return "File is Empty.";
    const auto inputs = plaKeyword(lines, "i");
    // A result for another number of inputs or outputs is refused even when well formed, since its
    // literal positions would not match the table.
    if (!inputs.value || *inputs.value < 0 || *inputs.value > 12 || *inputs.value != n)
        return "Error in read of number of inputs.";
    const auto outputs = plaKeyword(lines, "o");
    if (!outputs.value || *outputs.value < 0 || *outputs.value > 8 || *outputs.value != m)
        return "Error in read of number of outputs.";
    const auto count = plaKeyword(lines, "p");
    // One term per row always covers a table, so a result never needs more than 4096 terms; the
    // older limit of 4095 refused valid results such as odd and even parity side by side.
    if (!count.value || *count.value < 0 || *count.value > 4096) return "Error in read of number of terms.";

    PlaTermLines termLines(lines);
    // Each term's literals are the line's first n characters. Its flags start where plaOutputStart
    // places them for n inputs.
    for (long long t = 0; t < *count.value; ++t) {
        const std::string* line = termLines.next();
        const std::size_t at = line ? plaOutputStart(*line, n) : 0;
        // Both length checks keep every character index used below inside the line.
        if (!line || line->size() < static_cast<std::size_t>(n + m + 1) ||
            line->size() < at + static_cast<std::size_t>(m))
            return "Error in read of input number: " + std::to_string(t + 1);
        PlaTerm term;
        for (int i = 0; i < n; ++i)
            term.literals[static_cast<std::size_t>(i)] = plaValue((*line)[static_cast<std::size_t>(i)]);
        for (int k = 0; k < m; ++k)
            term.outputs[static_cast<std::size_t>(k)] = plaValue((*line)[at + static_cast<std::size_t>(k)]);
        terms.push_back(term);
    }
    return {};
}

}  // namespace

ReadOutputResult parseOutput(const std::string& path, const std::string& bytes, int n, int m) {
    std::vector<PlaTerm> terms;
    const std::string reason = readTerms(corvessa::splitLines(bytes), n, m, terms);
    if (!reason.empty())
        return ReadOutputResult::failure({}, corvessa::incorrectFormatMessage(path) + "\r" + reason);
    return ReadOutputResult::success(std::move(terms));
}

ReadOutputResult readOutput(const std::string& path, int n, int m) {
    std::error_code ec;
    // A missing file gets its own message naming the path, apart from a file that exists but
    // cannot be read.
    if (!std::filesystem::exists(path, ec))
        return ReadOutputResult::failure({}, "Unable to locate output file: \r" + path);
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) return ReadOutputResult::failure({}, corvessa::couldNotBeReadMessage(path));
    return parseOutput(path, file.bytes, n, m);
}

std::vector<PlaTerm> noHighResult() {
    PlaTerm t;
    t.literals.fill(0);
    return {t};
}

std::vector<corvessa::MiniTerm> toMiniTerms(const std::vector<PlaTerm>& terms, int n, int m) {
    // A term holds at most 12 literals and 8 flags, whatever counts the caller hands in.
    n = std::clamp(n, 0, 12);
    m = std::clamp(m, 0, 8);
    std::vector<corvessa::MiniTerm> out;
    for (const auto& t : terms) {
        corvessa::MiniTerm mt;
        // Only the first n literals and m flags are copied: with n = 4, a term keeps
        // literals[0..3].
        mt.literals.assign(t.literals.begin(), t.literals.begin() + n);
        mt.outputs.assign(t.outputs.begin(), t.outputs.begin() + m);
        out.push_back(std::move(mt));
    }
    return out;
}

}  // namespace stellune
