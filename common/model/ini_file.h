#pragma once
// The INI settings file shared by the suite (Quillon.ini). Reading follows the legacy rules
// (section and key names compare without regard to case; a boolean is an integer, non-zero true,
// written as "1" or "0"; a value that is not a number gives the default). Saving applies only the
// keys this program wrote onto the file as it is on disk at that moment, so every other section
// and key, including those another program wrote meanwhile, survives.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvessa {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    // Reads the file; a missing file is an empty one. Returns false only when it exists and
    // cannot be read.
    bool load();
    void parse(const std::string& bytes);

    const std::string& path() const { return path_; }

    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
    int readInt(const std::string& section, const std::string& key, int def) const;
    bool readBool(const std::string& section, const std::string& key, bool def) const;

    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInt(const std::string& section, const std::string& key, int value);
    void writeBool(const std::string& section, const std::string& key, bool value);

    // The file's text with this program's writes applied (CR LF line ends).
    std::string text() const;
    // Re-reads the file, applies this program's writes and saves it atomically.
    // Returns an empty string on success, else the error.
    std::string save();

private:
    struct Line {
        std::string raw;      // the line as read (or as written for a new key)
        std::string section;  // the section it belongs to (lower case), "" before the first
        std::string key;      // lower-case key, "" for section headers, comments and blank lines
        bool header = false;
    };
    void set(const std::string& section, const std::string& key, const std::string& value);
    int findKey(const std::string& section, const std::string& key) const;

    std::string path_;
    std::vector<Line> lines_;
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> writes_;  // in order
};

}  // namespace corvessa
