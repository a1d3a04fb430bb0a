/*
 * Fills stellune's table of help hints: ten topics at indices 0 to 9, each a short tag, a text and
 * an empty optional field, with lastTopic marking the highest index filled.
 */
#include "stellune/model/hint_topics.h"

namespace stellune {

corvessa::HintTopicTable stelluneHintTopics() {
    corvessa::HintTopicTable t;
    // A single \r breaks a line in these texts; two in a row, as in topic 1, leave a blank line.
    t.topics[0] = {"HELPBMP",
                   "Use the NEXT and PREVIOUS buttons to navigate to new help topics. \rThe CLOSE button "
                   "hides this window.\rDrag it with the mouse to move it.",
                   std::nullopt};
    // Topic 1 is the only one here with an empty tag.
    t.topics[1] = {"",
                   "Open a saved Truth Table by selecting the FILE - OPEN menu item.\r\rOr start a new "
                   "table with FILE - NEW.",
                   std::nullopt};
    t.topics[2] = {
        "VARMENU",
        "Use the VARIABLES \rmenu item to set the \rnumber of inputs (2 to 12), \rof outputs (1 to "
        "8) and their names.",
        std::nullopt};
    t.topics[3] = {
        "OUTVAL",
        "Enter in Boolean variables of \rthe outputs with the keys \r0, 1 and X (don't care).\rSPACE "
        "inverts; arrows move.",
        std::nullopt};
    t.topics[4] = {
        "SAVEBMP",
        "Once all the desired Boolean \routputs are entered, save \rthe table as a PLA file \rwith "
        "the SAVE button.",
        std::nullopt};
    t.topics[5] = {"MINBUT",
                   "Since the truth table has been \rsaved, the MINIMISE button \rhands it to the Espresso "
                   "\rminimiser for all outputs.",
                   std::nullopt};
    t.topics[6] = {
        "CNGEOUT",
        "Once minimisation is complete, the \rtabs at the bottom choose \rthe output whose circuit "
        "\ris shown.",
        std::nullopt};
    t.topics[7] = {"MOVEEQU",
                   "If the Circuit Equation is \rwider than the window, its \rscroll bar on the tool bar "
                   "\rmoves it left and right.",
                   std::nullopt};
    t.topics[8] = {"ALTBUT",
                   "The cicuit can be shown in the \rAND-OR or NAND-NAND form \rwith these buttons, or the "
                   "\rtruth table again.",
                   std::nullopt};
    t.topics[9] = {"PRTCPY",
                   "Once the final minimised \rcircuit is shown, it can be \rprinted, or copied to the "
                   "\rclipboard for other programs.",
                   std::nullopt};
    // Matches the highest index filled above; no topic past it is set here.
    t.lastTopic = 9;
    return t;
}

}  // namespace stellune
