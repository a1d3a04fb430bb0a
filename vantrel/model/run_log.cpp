/*
 * Writes a run's log as CR LF lines, reads one back for the viewer, and turns record lines into a
 * Value Change Dump. LogFile writes the header once on open, then one line per write while the
 * file is open. readLogText splits the same text into names and records at the first empty line.
 * VcdWriter builds its header in the constructor, with one identifier per signal. Each add then
 * compares a record's fields with the previous ones and appends only the changes, and text joins
 * header and body with a closing timestamp.
 */
#include "vantrel/model/run_log.h"

#include "common/model/line_file.h"

#include <filesystem>

namespace vantrel {

std::string logFileName(const std::string& circuitPath) {
    std::filesystem::path p(circuitPath);
    // replace_extension removes any existing extension and then appends the new one: "a/b.sim"
    // gives "a/b.log", and "a/b" gives "a/b.log".
    p.replace_extension(".log");
    return p.string();
}

std::string logHeaderLine(const std::string& header) {
    return header + "\r\n";
}

std::string logRecordLine(const std::string& record) {
    return record + "\r\n";
}

std::string LogFile::open(const std::string& path, const std::string& header) {
    close();
    // Binary mode keeps the CR LF from the line helpers byte for byte, and trunc overwrites a log
    // left by an earlier run.
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) return "Cannot create file " + path + ".";
    out_ << logHeaderLine(header);
    return {};
}

void LogFile::write(const std::string& record) {
    // A record written while no file is open is dropped and is not an error.
    if (out_.is_open()) out_ << logRecordLine(record);
}

void LogFile::close() {
    if (out_.is_open()) out_.close();
}

LogData readLogText(const std::string& bytes) {
    LogData d;
    const auto lines = corvessa::splitLines(bytes);
    // After the first empty line every later line is a record, empty ones included; a text with no
    // empty line gives names only.
    bool records = false;
    for (const std::string& line : lines) {
        if (records) {
            d.records.push_back(line);
        } else if (line.empty()) {
            records = true;
        } else {
            d.names.push_back(line);
        }
    }
    return d;
}

corvessa::ReaderResult<LogData> readLogFile(const std::string& path) {
    const auto file = corvessa::readFileBytes(path);
    if (!file.ok) return corvessa::ReaderResult<LogData>::failure({}, corvessa::couldNotBeReadMessage(path));
    return corvessa::ReaderResult<LogData>::success(readLogText(file.bytes));
}

char recordValue(const std::string& record, std::size_t i) {
    // Value i sits at index 1 + 2i, so i = 2 reads index 5, the sixth character; an index past the
    // end gives 0.
    const std::size_t at = 1 + 2 * i;
    return at < record.size() ? record[at] : 0;
}

namespace {

// Identifier codes of printable characters '!'..'~', more than one for large dumps.
std::string vcdCode(std::size_t n) {
    std::string code;
    // The do loop emits at least one digit, so 0 gives "!". Digits come least significant first
    // and are offset from '!', so 95 gives two characters, each '!' + 1.
    do {
        code += static_cast<char>('!' + n % 94);
        n /= 94;
    } while (n > 0);
    return code;
}

std::string vcdName(const std::string& name, std::size_t index) {
    std::string s;
    // Spaces, control characters and bytes from 127 up become '_', so a name stays one token in
    // its $var line; an empty name becomes "output" with its 1-based position.
    for (unsigned char c : name) s += (c <= ' ' || c >= 127) ? '_' : static_cast<char>(c);
    return s.empty() ? "output" + std::to_string(index + 1) : s;
}

// The values of one record: the hex digit's four bits, then each output's level.
std::vector<std::string> recordFields(const std::string& record, bool hex, std::size_t outputs) {
    std::vector<std::string> fields;
    if (hex) {
        // The first character is the hex digit: 'A' gives v = 10 and the field "b1010 ". A
        // lowercase letter, any other character or an empty record gives "bxxxx ".
        const char c = record.empty() ? 'X' : record[0];
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        std::string bits = "b";
        for (int b = 3; b >= 0; --b) bits += v < 0 ? 'x' : static_cast<char>('0' + ((v >> b) & 1));
        fields.push_back(bits + " ");
    }
    // Output values follow the first character, separated by commas. For "A1,0" with three outputs
    // the fields are "1", "0" and "x": a value past the end or other than "0" or "1" becomes "x".
    std::size_t at = record.empty() ? 0 : 1;
    for (std::size_t i = 0; i < outputs; ++i) {
        const std::size_t comma = record.find(',', at);
        const std::string value =
            record.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        at = comma == std::string::npos ? record.size() : comma + 1;
        fields.push_back(value == "0" ? "0" : value == "1" ? "1" : "x");
    }
    return fields;
}

}  // namespace

VcdWriter::VcdWriter(bool hexDisplay, std::vector<std::string> names, const std::string& title)
    : hex_(hexDisplay), names_(std::move(names)) {
    head_ = "$comment\n  " + title + "\n  one time unit is one tick (one gate delay)\n$end\n";
    head_ += "$timescale 1 ns $end\n$scope module circuit $end\n";
    // Codes are handed out in order, the hex vector first when it is shown, so codes_ lines up
    // index for index with the fields recordFields returns.
    std::size_t n = 0;
    if (hex_) {
        codes_.push_back(vcdCode(n++));
        head_ += "$var wire 4 " + codes_.back() + " HexDisp $end\n";
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        codes_.push_back(vcdCode(n++));
        head_ += "$var wire 1 " + codes_.back() + " " + vcdName(names_[i], i) + " $end\n";
    }
    head_ += "$upscope $end\n$enddefinitions $end\n";
}

void VcdWriter::add(const std::string& record) {
    // Ticks count from 1, so the first record is dumped at time #1.
    ++tick_;
    const auto fields = recordFields(record, hex_, names_.size());
    std::string changes;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field equal to the previous tick's is left out. On the first record last_ is empty, so
        // every field is written.
        if (!last_.empty() && last_[i] == fields[i]) continue;
        changes += fields[i] + codes_[i] + "\n";
    }
    // The first record's values go in a $dumpvars block; a later tick with no change adds no
    // timestamp.
    if (last_.empty()) {
        body_ += "#" + std::to_string(tick_) + "\n$dumpvars\n" + changes + "$end\n";
    } else if (!changes.empty()) {
        body_ += "#" + std::to_string(tick_) + "\n" + changes;
    }
    last_ = fields;
}

std::string VcdWriter::text() const {
    // The closing timestamp one past the last tick gives the last values a width of one unit; with
    // no records it is #1 right after the header.
    return head_ + body_ + "#" + std::to_string(tick_ + 1) + "\n";
}

}  // namespace vantrel
