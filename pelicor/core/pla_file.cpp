/*
 * Applies the PLA line rules the readers share; PlaTermLines keeps a reference to the caller's
 * lines, which must outlive it.
 */
#include "pelicor/core/pla_file.h"

#include <limits>

namespace pelicor {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

PlaKeyword plaKeyword(const std::vector<std::string>& lines, std::string_view key) {
    PlaKeyword k;
    for (const auto& line : lines) {
        // The length test makes line[key.size() + 1] readable: key "i" needs at least three
        // characters, as in ".i 4".
        if (line.size() < key.size() + 2 || line[0] != '.') continue;
        if (std::string_view(line).substr(1, key.size()) != key || !isBlank(line[key.size() + 1])) continue;
        k.found = true;
        k.value = corvessa::parseDecimal(std::string_view(line).substr(key.size() + 1));
        return k;
    }
    return k;
}

bool plaSkippedLine(const std::string& line) {
    for (char c : line) {
        if (c == '#') return true;
        if (!isBlank(c)) return false;
    }
    return true;
}

// Starts at index 1 so the file's first line is never a term line; the skip test runs first, so a
// line that reaches [0] is not empty.
PlaTermLines::PlaTermLines(const std::vector<std::string>& lines) : lines_(lines), index_(1) {
    while (index_ < lines_.size() && (plaSkippedLine(lines_[index_]) || lines_[index_][0] == '.')) ++index_;
}

const std::string* PlaTermLines::next() {
    while (index_ < lines_.size() && plaSkippedLine(lines_[index_])) ++index_;
    if (index_ >= lines_.size()) return nullptr;
    return &lines_[index_++];
}

std::size_t plaOutputStart(const std::string& line, int n) {
    // Example: "01  1" with n = 2 starts at 3, passes the blank there and stops at 4; the start +
    // 1 bound never passes the last character, even a blank one.
    std::size_t start = static_cast<std::size_t>(n) + 1;
    while (start + 1 < line.size() && isBlank(line[start])) ++start;
    return start;
}

}  // namespace pelicor
