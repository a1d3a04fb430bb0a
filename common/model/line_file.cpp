#include "common/model/line_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace corvessa {

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;  // a line has started (bytes seen since the last line end)
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(std::move(current));
    return lines;
}

FileBytes readFileBytes(const std::string& path) {
    FileBytes r;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        r.error = std::strerror(errno);
        return r;
    }
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.bytes.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        r.error = "read error";
        return r;
    }
    r.ok = true;
    return r;
}

FileLines readLines(const std::string& path) {
    FileLines r;
    FileBytes bytes = readFileBytes(path);
    if (!bytes.ok) {
        r.error = bytes.error;
        return r;
    }
    r.ok = true;
    r.lines = splitLines(bytes.bytes);
    return r;
}

std::string joinCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string writeFileAtomic(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::random_device rd;
    const fs::path temp = dir / ("." + target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));

    std::FILE* f = std::fopen(temp.string().c_str(), "wb");
    if (!f) return std::string("cannot create ") + temp.string() + ": " + std::strerror(errno);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
#if defined(__unix__) || defined(__APPLE__)
    ok = (::fsync(fileno(f)) == 0) && ok;
#endif
    const int savedErrno = errno;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        return std::string("cannot write ") + path + ": " + std::strerror(savedErrno);
    }
    // Keep the permissions of the file being replaced.
    if (fs::exists(target, ec)) fs::permissions(temp, fs::status(target, ec).permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return std::string("cannot replace ") + path + ": " + ec.message();
    }
    return {};
}

std::string writeLinesCrlf(const std::string& path, const std::vector<std::string>& lines) {
    return writeFileAtomic(path, joinCrlf(lines));
}

}  // namespace corvessa
