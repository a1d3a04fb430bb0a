#pragma once
// Reading the suite's text documents: one cursor over a file's bytes that reads lines, characters
// and numbers the way the formats were written, one result shape for every reader, and the format
// error messages, made in one place.

#include <optional>
#include <string>
#include <string_view>

namespace corvessa {

// "File <path> has incorrect format.": a wrong header, a number that does not read or an early end.
std::string incorrectFormatMessage(const std::string& path);
// "File <path> Could not be Read.": the file exists but its bytes could not be had.
std::string couldNotBeReadMessage(const std::string& path);

// What a reader gives back: the document, or the exact text of the error box and what the format's
// rule leaves of the document after the failure. A note is an information box shown after a
// successful read (a file that holds more than the program takes, say).
template <class Document>
struct ReaderResult {
    Document document{};
    std::string message;  // "" when the read succeeded
    std::string note;

    bool ok() const { return message.empty(); }

    static ReaderResult success(Document doc, std::string note = {}) {
        return {std::move(doc), {}, std::move(note)};
    }
    // kept: what stays of the document after the failure.
    static ReaderResult failure(Document kept, std::string message) {
        return {std::move(kept), std::move(message), {}};
    }
};

// A decimal integer with an optional sign and blanks or tabs around it; nothing when the text is
// not exactly that (or does not fit).
std::optional<long long> parseDecimal(std::string_view text);

// A cursor over a text file's bytes that reads as the formats' writers laid them out: whole lines
// (ending at CR, LF or CR LF), single characters of a line, and integers separated by blanks or line
// ends. The bytes must outlive the reader.
class TextReader {
public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}

    // No byte is left.
    bool eof() const { return pos_ >= bytes_.size(); }
    // The 1-based number of the line the cursor is in.
    int lineNumber() const { return line_; }

    // The rest of the current line; the cursor moves past its line end.
    std::string readLine();
    void skipLine();
    // The next line is exactly keyword (the line is read whatever it holds).
    bool readKeyword(std::string_view keyword) { return readLine() == keyword; }
    // The first blank-separated word of the next line as a decimal number; the whole line is read.
    std::optional<long long> readLineNumber();

    // The next character of the current line. At a line end the CR or LF stands in and the cursor
    // stays; at the end of the file Ctrl+Z (26) stands in.
    char readChar();

    // An integer as a text-file reader takes one: blanks, tabs and line ends before it are passed
    // over; the word up to the next blank or line end must be a whole int ("+5" and "-5" read,
    // "+-5", "5x" and an empty word do not). On failure the cursor stays after the passed-over
    // blanks.
    std::optional<int> readInt();

private:
    void skipLineEnd();
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace corvessa
