#pragma once
// The minimiser's result file (a PLA cover in the suite's subset) read into the term list the
// workspace draws per output. Qt-free.

#include "common/model/mini_circuit.h"
#include "common/model/text_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stellune {

// One product term of the result: literals[0] is the most significant input (0 complemented,
// 1 true, 3 absent); outputs[k] is 1 when the term belongs to output k + 1 (0 or 3 otherwise).
struct PlaTerm {
    std::array<std::uint8_t, 12> literals{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    int literalCount = 0;  // filled in while drawing
    std::array<std::uint8_t, 8> outputs{};
    friend bool operator==(const PlaTerm&, const PlaTerm&) = default;
};

// The term list read, or the error box text; after a failure the list is empty (the error flag of
// the workspace is set).
using ReadOutputResult = corvessa::ReaderResult<std::vector<PlaTerm>>;

// ReadOutput from bytes: the file must announce exactly the table's n inputs and M outputs.
ReadOutputResult parseOutput(const std::string& path, const std::string& bytes, int n, int m);
// ReadOutput from disk. A missing file names the result file it looked for.
ReadOutputResult readOutput(const std::string& path, int n, int m);

// The "no logic highs" result: one term with all input literals 0 and all output flags 0.
std::vector<PlaTerm> noHighResult();

// The term list in the form the minimised-circuit drawing takes (n rails, M output flags).
std::vector<corvessa::MiniTerm> toMiniTerms(const std::vector<PlaTerm>& terms, int n, int m);

inline constexpr const char* kNoHighsMessage =
    "There are NO logic Highs in the Outputs.\rIn this case NO minimisation is required, \r"
    "and All Output circuits should be linked to Ground.";

}  // namespace stellune
