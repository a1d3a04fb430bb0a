#include "common/model/text_reader.h"

#include <charconv>
#include <limits>

namespace corvessa {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

std::string incorrectFormatMessage(const std::string& path) {
    return "File " + path + " has incorrect format.";
}

std::string couldNotBeReadMessage(const std::string& path) {
    return "File " + path + " Could not be Read.";
}

std::optional<long long> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (value > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;
    return negative ? -value : value;
}

void TextReader::skipLineEnd() {
    const std::size_t before = pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    if (pos_ != before) ++line_;
}

std::string TextReader::readLine() {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && !isLineEnd(bytes_[pos_])) ++pos_;
    std::string line(bytes_.substr(start, pos_ - start));
    skipLineEnd();
    return line;
}

void TextReader::skipLine() {
    while (pos_ < bytes_.size() && !isLineEnd(bytes_[pos_])) ++pos_;
    skipLineEnd();
}

std::optional<long long> TextReader::readLineNumber() {
    const std::string line = readLine();
    std::size_t b = 0;
    while (b < line.size() && isBlank(line[b])) ++b;
    std::size_t e = b;
    while (e < line.size() && !isBlank(line[e])) ++e;
    return parseDecimal(std::string_view(line).substr(b, e - b));
}

char TextReader::readChar() {
    if (pos_ >= bytes_.size()) return '\x1a';
    const char c = bytes_[pos_];
    if (isLineEnd(c)) return c;
    ++pos_;
    return c;
}

std::optional<int> TextReader::readInt() {
    while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) {
        if (bytes_[pos_] == '\n' ||
            (bytes_[pos_] == '\r' && (pos_ + 1 >= bytes_.size() || bytes_[pos_ + 1] != '\n')))
            ++line_;
        ++pos_;
    }
    std::size_t end = pos_;
    while (end < bytes_.size() && !isBlank(bytes_[end]) && !isLineEnd(bytes_[end])) ++end;
    if (end == pos_) return std::nullopt;
    const char* first = bytes_.data() + pos_;
    const char* last = bytes_.data() + end;
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-') return std::nullopt;
    }
    int v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
    pos_ = end;
    return v;
}

}  // namespace corvessa
