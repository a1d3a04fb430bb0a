#pragma once
// What a document window hands to the view windows it opens.

#include <string>

namespace pelicor {

// To the Karnaugh map window (modal) and to a multiplexer window in solution mode: the function of up
// to four inputs as the 16-character output string.
struct FunctionHandOver {
    std::string source;               // the document's file name: the views' captions name it
    std::string values;               // rows 0..15 as "0", "1" or "3"; input 1 is bit 0 of the row
    std::string inputNames = "ABCD";  // inputs 1..4
    char outputName = 'Z';
    int inputCount = 4;  // the K-map's variables, 2..4 (the multiplexer always takes 4)
};

// To the circuit diagram window (modal): the checked equation.
struct DiagramHandOver {
    std::string source;           // the equation's file name
    std::string postfix;          // the postfix form over "A".."D"
    std::string equationText;     // the text as typed (stored alphabet)
    std::string names = "ABCDZ";  // inputs 1..4, then the output
    int displayWidth = 0;         // the equation's display cells plus 2, as its window last drew it
};

}  // namespace pelicor
