#include "common/model/window_layout.h"

#include <algorithm>

namespace corvessa {

std::vector<WindowRect> tiling(int count, int clientWidth, int clientHeight, bool horizontally) {
    std::vector<WindowRect> out;
    for (int i = 0; i < count; ++i) {
        if (horizontally) {
            const int top = i * clientHeight / count;
            out.push_back({0, top, clientWidth, (i + 1) * clientHeight / count - top});
        } else {
            const int left = i * clientWidth / count;
            out.push_back({left, 0, (i + 1) * clientWidth / count - left, clientHeight});
        }
    }
    return out;
}

std::vector<WindowRect> cascade(int count, int clientWidth, int clientHeight, int step) {
    std::vector<WindowRect> out;
    if (count <= 0) return out;
    step = std::max(1, step);
    // How many offsets fit while a window keeps two thirds of the client area.
    const int room = std::min(clientWidth, clientHeight) / 3;
    const int positions = std::clamp(room / step + 1, 1, count);
    const int width = std::max(1, clientWidth - (positions - 1) * step);
    const int height = std::max(1, clientHeight - (positions - 1) * step);
    for (int i = 0; i < count; ++i) {
        const int k = i % positions;
        out.push_back({k * step, k * step, width, height});
    }
    return out;
}

std::vector<WindowRect> iconRow(const std::vector<WindowRect>& sizes, int clientHeight) {
    std::vector<WindowRect> out;
    int x = 0;
    for (const WindowRect& s : sizes) {
        out.push_back({x, clientHeight - s.height, s.width, s.height});
        x += s.width;
    }
    return out;
}

std::string dialogNameFilters(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = filter.find('|', from);
        parts.push_back(filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    std::string out;
    // Names and patterns alternate; a name without its pattern is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!out.empty()) out += ";;";
        out += parts[i];
    }
    return out;
}

std::string withDefaultExtension(const std::string& path, const std::string& ext, bool exists) {
    if (path.empty() || exists) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot + 1 < name.size()) return path;
    if (dot != std::string::npos) return path + ext;  // "name." takes the extension after its dot
    return path + "." + ext;
}

}  // namespace corvessa
