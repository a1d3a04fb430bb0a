#include "common/model/document_state.h"

namespace corvessa {

std::string DocumentState::untitledName(std::string_view extension, std::optional<int> counter) {
    std::string name = "Noname";
    if (counter) name += std::to_string(*counter);
    name += extension;
    return name;
}

bool DocumentState::looksUntitled(std::string_view name) {
    constexpr std::string_view kStem = "NONAME";
    if (name.size() < kStem.size()) return false;
    for (std::size_t i = 0; i < kStem.size(); ++i) {
        const char c = name[i];
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != kStem[i]) return false;
    }
    return true;
}

void DocumentState::startUntitled(std::string name) {
    name_ = std::move(name);
    untitled_ = true;
    modified_ = false;
}

void DocumentState::setPath(std::string path) {
    name_ = std::move(path);
    untitled_ = false;
}

void DocumentState::clear() {
    name_.clear();
    untitled_ = true;
    modified_ = false;
}

std::string DocumentState::caption(std::string_view title, std::string_view separator) const {
    std::string c(title);
    if (!name_.empty()) (c += separator) += name_;
    return c;
}

}  // namespace corvessa
