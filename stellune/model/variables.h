#pragma once
// The rules of the workspace's variables dialog ("Alter Variable Names"): the counts its spin
// buttons allow and the messages that keep it open while two of its twenty names share a letter.

#include "stellune/model/multi_table.h"

#include <array>
#include <string>
#include <vector>

namespace stellune {

inline constexpr const char* kVariablesCaption = "Alter Variable Names";
inline constexpr int kMinVariableInputs = 2;
inline constexpr int kMinVariableOutputs = 1;

// The twenty names in the dialog's order: inputs 1..12, then outputs 1..8 (variables 13..20).
std::vector<char> variableNames(const std::array<char, kMaxMultiInputs>& inputs,
                                const std::array<char, kMaxMultiOutputs>& outputs);

// For every pair i < j of equal names among all twenty: "Character [ " + letter + " ] is currently
// used by Variable " + i + " and Variable " + j, in the order i, then j.
std::vector<std::string> variableConflicts(const std::array<char, kMaxMultiInputs>& inputs,
                                           const std::array<char, kMaxMultiOutputs>& outputs);

// The box captions: "Input 1 Variable Name :" (with "(LSB)" for input 1 and "(MSB)" for input 12)
// and "Output k Variable Name :".
std::string inputNameCaption(int input);
std::string outputNameCaption(int output);

}  // namespace stellune
