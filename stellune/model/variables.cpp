/*
 * Builds the variables dialog's flat list of names (inputs first, then outputs), turns each equal
 * pair reported by equalNamePairs into a message naming the shared letter and both variable
 * numbers, and forms the captions of the dialog's name boxes.
 */
#include "stellune/model/variables.h"

#include "common/model/name_rules.h"

namespace stellune {

std::vector<char> variableNames(const std::array<char, kMaxMultiInputs>& inputs,
                                const std::array<char, kMaxMultiOutputs>& outputs) {
    std::vector<char> names(inputs.begin(), inputs.end());
    names.insert(names.end(), outputs.begin(), outputs.end());
    return names;
}

std::vector<std::string> variableConflicts(const std::array<char, kMaxMultiInputs>& inputs,
                                           const std::array<char, kMaxMultiOutputs>& outputs) {
    const std::vector<char> names = variableNames(inputs, outputs);
    std::vector<std::string> messages;
    // Each pair holds 0-based positions in names; adding one gives the dialog's variable numbers,
    // so with twelve input slots a clash between input 1 and output 1 reads "Variable 1 and
    // Variable 13".
    for (const auto& [i, j] : corvessa::equalNamePairs(names))
        messages.push_back("Character [ " + std::string(1, names[static_cast<std::size_t>(i)]) +
                           " ] is currently used by Variable " + std::to_string(i + 1) + " and Variable " +
                           std::to_string(j + 1));
    return messages;
}

std::string inputNameCaption(int input) {
    std::string caption = "Input " + std::to_string(input) + " Variable Name :";
    // The two marks are checked separately, so only input 1 gets "(LSB)" and only the last input
    // slot gets "(MSB)".
    if (input == 1) caption += " (LSB)";
    if (input == kMaxMultiInputs) caption += " (MSB)";
    return caption;
}

std::string outputNameCaption(int output) {
    return "Output " + std::to_string(output) + " Variable Name :";
}

}  // namespace stellune
