#pragma once
// Reading text files as lines and writing them back atomically with CR LF line ends.

#include <string>
#include <vector>

namespace corvessa {

// Splits bytes into lines at CR, LF and CR LF; the line ends are dropped, every other byte kept.
// A final line end does not start another (empty) line.
std::vector<std::string> splitLines(const std::string& bytes);

struct FileBytes {
    bool ok = false;
    std::string error;  // why the file could not be read, for the user
    std::string bytes;
};

// The whole file as bytes.
FileBytes readFileBytes(const std::string& path);

struct FileLines {
    bool ok = false;
    std::string error;
    std::vector<std::string> lines;
};

FileLines readLines(const std::string& path);

// Writes bytes to path through a temporary file beside it and a rename, so the old file stays
// whole until the new one is complete. Returns an empty string on success, else the error.
std::string writeFileAtomic(const std::string& path, const std::string& bytes);

// Joins the lines with CR LF after each one and writes them atomically.
std::string writeLinesCrlf(const std::string& path, const std::vector<std::string>& lines);

// The text of lines as a CR LF file holds them.
std::string joinCrlf(const std::vector<std::string>& lines);

}  // namespace corvessa
