#include "common/model/ini_file.h"

#include "common/model/line_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace corvessa {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool IniFile::load() {
    lines_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return true;
    FileBytes r = readFileBytes(path_);
    if (!r.ok) return false;
    parse(r.bytes);
    return true;
}

void IniFile::parse(const std::string& bytes) {
    lines_.clear();
    std::string section;
    for (auto& raw : splitLines(bytes)) {
        Line line;
        const std::string t = trim(raw);
        if (!t.empty() && t.front() == '[') {
            const auto close = t.find(']');
            section = lower(trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            line.header = true;
        } else if (!t.empty() && t.front() != ';') {
            const auto eq = t.find('=');
            if (eq != std::string::npos) line.key = lower(trim(t.substr(0, eq)));
        }
        line.section = section;
        line.raw = std::move(raw);
        lines_.push_back(std::move(line));
    }
}

int IniFile::findKey(const std::string& section, const std::string& key) const {
    const std::string s = lower(section), k = lower(key);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].header && lines_[i].section == s && lines_[i].key == k) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> IniFile::value(const std::string& section, const std::string& key) const {
    const int i = findKey(section, key);
    if (i < 0) return std::nullopt;
    const std::string& raw = lines_[static_cast<std::size_t>(i)].raw;
    return trim(raw.substr(raw.find('=') + 1));
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    return value(section, key).value_or(def);
}

int IniFile::readInt(const std::string& section, const std::string& key, int def) const {
    const auto v = value(section, key);
    if (!v || v->empty()) return def;
    int out = 0;
    const char* first = v->data();
    const char* last = v->data() + v->size();
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    if (ec != std::errc() || ptr != last) return def;
    return out;
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool def) const {
    return readInt(section, key, def ? 1 : 0) != 0;
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
    const int i = findKey(section, key);
    if (i >= 0) {
        lines_[static_cast<std::size_t>(i)].raw = key + "=" + value;
        return;
    }
    const std::string s = lower(section);
    // Append after the last line of the section, or start the section at the end of the file.
    int lastOfSection = -1;
    for (std::size_t j = 0; j < lines_.size(); ++j)
        if (lines_[j].section == s && (lines_[j].header || !trim(lines_[j].raw).empty()))
            lastOfSection = static_cast<int>(j);
    Line line{key + "=" + value, s, lower(key), false};
    if (lastOfSection < 0) {
        if (!lines_.empty() && !trim(lines_.back().raw).empty())
            lines_.push_back({"", lines_.back().section, "", false});
        lines_.push_back({"[" + section + "]", s, "", true});
        lines_.push_back(std::move(line));
    } else {
        lines_.insert(lines_.begin() + lastOfSection + 1, std::move(line));
    }
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    set(section, key, value);
    writes_.push_back({{section, key}, value});
}

void IniFile::writeInt(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

std::string IniFile::text() const {
    std::vector<std::string> raw;
    raw.reserve(lines_.size());
    for (const auto& l : lines_) raw.push_back(l.raw);
    return joinCrlf(raw);
}

std::string IniFile::save() {
    // Start again from the file on disk so keys written by other programs since we read it stay.
    auto writes = writes_;
    if (!load()) return "cannot read " + path_;
    for (const auto& [where, v] : writes) set(where.first, where.second, v);
    return writeFileAtomic(path_, text());
}

}  // namespace corvessa
