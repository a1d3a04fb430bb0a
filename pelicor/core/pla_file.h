#pragma once
// The PLA subset the suite reads and writes (".i", ".o", ".p", term lines, ".type fr", ".e"): the
// line rules every PLA reader shares. Lines the subset does not use are passed over, so files from
// other tools (".ilb", ".ob", ".type fd", comments, blank lines) read as their subset.

#include "common/model/text_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelicor {

// The value of the first keyword line ".<key> n" (key "i", "o" or "p"; the key is followed by a blank
// or a tab); nullopt when there is no such line or its number does not read.
struct PlaKeyword {
    bool found = false;
    std::optional<long long> value;
};
PlaKeyword plaKeyword(const std::vector<std::string>& lines, std::string_view key);

// A line that carries nothing: empty, only blanks and tabs, or a "#" comment.
bool plaSkippedLine(const std::string& line);

// The term lines in order: the first is the first line, other than the file's first line, whose first
// character is not "."; skipped lines do not count.
class PlaTermLines {
public:
    explicit PlaTermLines(const std::vector<std::string>& lines);
    // The next term line, or nullptr at the end of the file.
    const std::string* next();

private:
    const std::vector<std::string>& lines_;
    std::size_t index_;
};

// Where the output characters of a term line with n inputs start (0-based): after the n input
// characters and one separator. Further blanks or tabs after the separator, as some tools align
// their columns, are passed over while an output character follows.
std::size_t plaOutputStart(const std::string& line, int n);

// A term-line character as a value: "0" 0, "1" 1, anything else 3.
inline std::uint8_t plaValue(char c) {
    return c == '0' ? 0 : c == '1' ? 1 : 3;
}

}  // namespace pelicor
