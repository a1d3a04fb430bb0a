#include "common/model/name_rules.h"

#include <algorithm>

namespace corvessa {

namespace {

bool isUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
bool isLower(char32_t c) {
    return c >= U'a' && c <= U'z';
}

std::string usedBy(char letter) {
    return std::string("Character [ ") + letter + " ] is currently used by ";
}

}  // namespace

char nameBoxKey(char32_t key) {
    if (isLower(key)) return static_cast<char>(key - U'a' + U'A');
    if (isUpper(key)) return static_cast<char>(key);
    return 0;
}

char settleNameBox(const std::u32string& text, EmptyNamePolicy policy, char previous) {
    if (text.size() == 1) {
        const char letter = nameBoxKey(text[0]);
        if (letter != 0) return letter;
    }
    return policy == EmptyNamePolicy::SubstituteA ? 'A' : previous;
}

std::vector<bool> duplicateNames(const std::vector<char>& names) {
    std::vector<bool> red(names.size(), false);
    for (const auto& [i, j] : equalNamePairs(names)) {
        red[static_cast<std::size_t>(i)] = true;
        red[static_cast<std::size_t>(j)] = true;
    }
    return red;
}

std::vector<std::pair<int, int>> equalNamePairs(const std::vector<char>& names) {
    std::vector<std::pair<int, int>> pairs;
    const int n = static_cast<int>(names.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (names[static_cast<std::size_t>(i)] != 0 &&
                names[static_cast<std::size_t>(i)] == names[static_cast<std::size_t>(j)])
                pairs.emplace_back(i, j);
    return pairs;
}

std::vector<std::string> altVarNConflicts(const std::array<char, 4>& inputs, char output) {
    // The output takes position 4, so the pairs of each input end with "the Output Variable".
    const std::vector<char> names{inputs[0], inputs[1], inputs[2], inputs[3], output};
    std::vector<std::string> messages;
    for (const auto& [i, j] : equalNamePairs(names)) {
        const std::string second =
            j == 4 ? std::string("the Output Variable") : "Variable " + std::to_string(j + 1);
        messages.push_back(usedBy(names[static_cast<std::size_t>(i)]) + "\r" + "Variable " +
                           std::to_string(i + 1) + " and " + second);
    }
    return messages;
}

std::vector<std::string> altVarQConflicts(const std::array<char, 8>& inputs, char output) {
    std::vector<std::string> messages;
    for (int i = 0; i < 8; ++i) {
        const char a = inputs[static_cast<std::size_t>(i)];
        if (a == 0) continue;
        for (int j = i + 1; j < 8; ++j)
            if (a == inputs[static_cast<std::size_t>(j)])
                messages.push_back(usedBy(a) + "Variable " + std::to_string(i + 1) + " and Variable " +
                                   std::to_string(j + 1));
        if (a == output)
            messages.push_back(usedBy(a) + "Variable " + std::to_string(i + 1) + " and the Output Variable");
    }
    return messages;
}

int stepInputCount(int count, int step) {
    return std::clamp(count + step, kMinInputCount, kMaxInputCount);
}

std::vector<std::string> infoBoxLines() {
    return {"Quine-McCluskey Algorithm Solver",
            "Instructions:",
            "Space = Invert boolean state.  High to Low, or Low to High",
            "X = Set a Don't Care state",
            " 1  = Set a logic High",
            " 0  = Set a logic Low"};
}

}  // namespace corvessa
