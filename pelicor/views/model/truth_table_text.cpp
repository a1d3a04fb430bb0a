/*
 * Writes the table as tab-separated text, each line ending in CR LF. In each row the
 * highest-numbered input comes first, and input k's digit is bit k - 1 of the row number.
 */
#include "pelicor/views/model/truth_table_text.h"

namespace pelicor {

std::string truthTableText(const TTruthTable& table) {
    const int n = table.inputCount;
    std::string out = "\t\tINPUTS\tOUTPUTS\r\nDEC\tONES";
    for (int k = n; k >= 1; --k) (out += '\t') += table.name(k);
    (out += '\t') += table.outputName();
    out += "\r\n";
    for (int r = 0; r < (1 << n); ++r) {
        out += std::to_string(r) + '\t' + std::to_string(onesCount(r));
        for (int k = n; k >= 1; --k) (out += '\t') += ((r >> (k - 1)) & 1) ? '1' : '0';
        const std::uint8_t c = table.code(r);
        out += '\t';
        // Any code other than don't-care is written as the character '0' plus the code.
        out += c == kCodeDontCare ? 'X' : static_cast<char>('0' + c);
        out += "\r\n";
    }
    return out;
}

}  // namespace pelicor
