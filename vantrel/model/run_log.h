#pragma once
// The run's log: the file beside the circuit that holds the trace header and one record line per
// tick, its reader for the log viewer, and a Value Change Dump of the same traces for waveform
// viewers.

#include "common/model/text_reader.h"

#include <fstream>
#include <string>
#include <vector>

namespace vantrel {

// The circuit's file name with its extension replaced by ".log".
std::string logFileName(const std::string& circuitPath);

// The log's first line: the trace header as it is (names each ended by a CR), then CR LF.
std::string logHeaderLine(const std::string& header);
// One record line with its CR LF.
std::string logRecordLine(const std::string& record);

// The log file a run writes while "&Log Output Data to File" is checked.
class LogFile {
public:
    // Creates (or overwrites) the file and writes the header line; "" or the reason it failed.
    std::string open(const std::string& path, const std::string& header);
    void write(const std::string& record);
    void close();
    bool isOpen() const { return out_.is_open(); }

private:
    std::ofstream out_;
};

// A log as the viewer reads it: the trace names (the lines before the first empty line) and the
// record lines (the lines after it).
struct LogData {
    std::vector<std::string> names;
    std::vector<std::string> records;
    friend bool operator==(const LogData&, const LogData&) = default;
};

LogData readLogText(const std::string& bytes);
// The file at path; one that cannot be read gives "File <path> Could not be Read." and no data.
corvessa::ReaderResult<LogData> readLogFile(const std::string& path);

// Character of trace value i (0-based) in a record line, or 0 when the line is too short. The
// values stand at characters 2, 4, 6, ... counting from 1.
char recordValue(const std::string& record, std::size_t i);

// A Value Change Dump of a run: the hex display as a 4-bit vector and every output as a wire, one
// time unit per tick, tick t at time t. names are the outputs' names in list order.
class VcdWriter {
public:
    VcdWriter(bool hexDisplay, std::vector<std::string> names, const std::string& title);
    // Adds the record line of the next tick.
    void add(const std::string& record);
    // The whole dump, closed at the time after the last tick.
    std::string text() const;

private:
    bool hex_;
    std::vector<std::string> names_;
    std::vector<std::string> codes_;
    std::vector<std::string> last_;
    std::string body_;
    std::string head_;
    int tick_ = 0;
};

}  // namespace vantrel
