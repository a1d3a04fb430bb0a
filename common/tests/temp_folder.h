#pragma once
// A scratch folder of one test, removed when the test ends. Its name carries the process id and a
// counter, so tests that run side by side (ctest -j) never share one.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvessa::testing {

class TempFolder {
public:
    explicit TempFolder(const std::string& stem = "corvessa_test") {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                (stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes bytes to a file of the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

private:
    std::filesystem::path path_;
};

}  // namespace corvessa::testing
