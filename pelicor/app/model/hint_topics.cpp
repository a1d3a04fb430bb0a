/*
 * Builds pelicor's hint topic table. Three intro topics come first, then five runs of topics:
 * circuit input, equation input, truth-table input, multiplexer input and the logic tracer. Each
 * entry pairs a picture name with a text. topic() makes entries without a picture place, and
 * wideTopic() makes the four with kHintWidePicturePlace. After filling indices 0 to 52, the
 * function records where each run ends, the topic count, a selection page, and four labelled
 * buttons, each holding the first index of one run.
 */
#include "pelicor/app/model/hint_topics.h"

namespace pelicor {

namespace {

// The topics' texts. A CR breaks a line; the window wraps the rest at its width, beside the picture
// where there is one. Each text fits the window above its buttons.
corvessa::HintTopic topic(const char* picture, const char* text) {
    // The third field is std::nullopt, so the entry carries no picture place of its own.
    return {picture, text, std::nullopt};
}

// Same as topic() but with kHintWidePicturePlace as the third field. It is used only for the first
// topic of the equation, truth-table, MUX and tracer runs (20, 29, 39, 47).
corvessa::HintTopic wideTopic(const char* picture, const char* text) {
    return {picture, text, kHintWidePicturePlace};
}

// The texts of the three topics that name a menu item on a line of its own after their first line.
constexpr const char* kCircuitTruthTableText =
    "Selecting the menu item: \r"
    "Truth Table & K-Map\r"
    "generates the Truth Table of the input digital circuit beside its Karnaugh Map; \"Solve!\" "
    "minimises the map.";

}  // namespace

// A fresh table is built on each call and returned by value. Slots are assigned by explicit index,
// so moving or inserting a topic means renumbering every later index and also the sectionEnds,
// lastTopic and sectionButtons values at the end.
corvessa::HintTopicTable pelicorHintTopics() {
    corvessa::HintTopicTable t;
    // Indices 0 to 2 come before 3, the lowest index any section button holds.
    t.topics[0] = topic("HELPBMP",
                        "Use the NEXT and PREVIOUS buttons to navigate to new help topics.\r"
                        "CLOSE hides this window; \"Show Hint\" of the Help menu shows it again.");
    t.topics[1] = topic("INITPIC",
                        "This Boolean Program\r"
                        "holds a function as a Digital Circuit, a Boolean Equation or a Truth Table, "
                        "turns each into the others and minimises it.");
    // Topic 2 is built with an empty picture name, as are topics 21, 24, 30, 32, 38, 40, 41 and 43
    // to 46.
    t.topics[2] = topic("",
                        "Open a saved CIRCUIT or EQUATION or  TRUTH  TABLE,\r"
                        "by \"Open...\" of the File menu (a PLA file becomes a Truth Table), or start "
                        "a new one from its \"New\" menu.");

    // Circuit input.
    t.topics[3] = topic("DIGIN",
                        "To input a Digital Circuit as shown, then:\r"
                        "choose \"New Circuit\", place Gates right of the input rails and wire them to "
                        "the rails, to each other and to the output.");
    // Topics 3 to 19 form the circuit-input run; its last index, 19, is the first value in
    // sectionEnds.
    t.topics[4] = topic("VARIES",
                        "Use the VARIABLES menu item\r"
                        "\"Variable Names ...\" to name the four inputs and the output. \"Swap Display "
                        "Order of Variables (MSB to LSB)\" swaps names, not wires.");
    t.topics[5] = topic("ANA1",
                        "Select the desired\r"
                        "Gate button (NOT, AND, OR, XOR, NAND, NOR or XNOR), then click on the grid "
                        "right of the input rails to place the Gate there.");
    t.topics[6] = topic("ANA2",
                        "The Gates can be repositioned\r"
                        "with the MOVE button: press on a Gate, drag it and let go; its wires follow. "
                        "The output and texts move the same way.");
    // The doubled spaces in this first line are part of the string and reach the window unchanged
    // from this table. Topics 7 to 11 follow one wire from start to abandonment, in that order.
    t.topics[7] = topic("ANA4",
                        "Wire  links  are  placed  by  first\r"
                        "selecting the CONNECT button, then clicking on an input rail or on the output "
                        "of a Gate, where the wire is to start.");
    t.topics[8] = topic("ANA4A",
                        "Wire Connections are initially\r"
                        "drawn by clicking where the wire is to turn: it runs across, then down, in "
                        "turns, with at most nine corners.");
    t.topics[9] = topic("ANA4B",
                        "Wire  connections  are  then\r"
                        "ended by clicking on the input of a Gate, or on the output. The wire takes the "
                        "first free input of the Gate.");
    t.topics[10] = topic("ANA4C",
                         "Wire connections can then\r"
                         "branch off: with CONNECT, click on a wire to start a new wire there. The "
                         "branch carries the same signal.");
    t.topics[11] = topic("ANA4D",
                         "Wire connections can also be\r"
                         "abandoned while drawn: press Esc, or choose \"End Connector - Esc\" from "
                         "the menu of the right mouse button.");
    t.topics[12] = topic("ANA3",
                         "Desired  Gates  and  Wires  can\r"
                         "be selected with the SELECT button: click on one to high-light it. Click "
                         "again where wires overlap for the next.");
    t.topics[13] = topic("ANA5",
                         "Undesired selected (high-lighted)\r"
                         "Gates, wires or texts are removed by DELETE or the Delete key. \"Undo last "
                         "change\" of the Edit menu brings them back.");
    t.topics[14] = topic("TEXTIN",
                         "The  TEXT  button  allows  the\r"
                         "placing of labels: click where the text goes and type it in the character "
                         "window. Double-click a selected text to edit it.");
    t.topics[15] = topic("CPYPRT",
                         "Note that the Digital Circuit\r"
                         "can be printed (\"Print\" of File) or copied (\"Copy Circuit as Bitmap\" or "
                         "\"Copy Circuit as Metafile\" of Edit).");
    // Topic 16 begins the Solve-menu topics of the circuit run, which go on to 19.
    t.topics[16] = topic("SOLVEPIC",
                         "Once the Digital Circuit\r"
                         "is drawn, use the Solve menu. \"Display Gate Names\" numbers the Gates; "
                         "\"Display in ANSI Gates\" draws them as boxes.");
    // This text has no CR, so no line break is forced and the window wraps all of it. Topics 26,
    // 33 and 48 are built the same way.
    t.topics[17] = topic("SOLVE1",
                         "The Display Circuit Errors item of the Solve menu marks each wrong Gate: "
                         "\"No Inputs\", \"Invalid Inputs\", \"Feedback Detected\" or \"Error Previous "
                         "Gate\".");
    // The text is written inline with the same layout as kCircuitTruthTableText: a trailing space
    // before the CR, then the menu item on a line of its own.
    t.topics[18] = topic("SOLVE2",
                         "Selecting the menu item: \r"
                         "Boolean Function\r"
                         "will provide the Boolean Function of the input digital circuit; \"Circuit "
                         "Functions\" gives that of each Gate.");
    // Topic 19 reuses kCircuitTruthTableText with picture "SOLVE3", the same pair as topic 28.
    // Editing that constant therefore changes the last topic of both the circuit run and the
    // equation run.
    t.topics[19] = topic("SOLVE3", kCircuitTruthTableText);

    // Equation input.
    t.topics[20] = wideTopic("EQUIN",
                             "\r\r\r\rA Boolean Equation is shown:\r"
                             "type it after \"New Equation\".");
    // Topics 20 to 28 form the equation run. 20 is its wide-place entry and the index paired with
    // "Select Equation Input Help".
    t.topics[21] = topic("",
                         "Use the VARIABLES menu item\r"
                         "\"Variable Names ...\" to name the four inputs allowed in the equation, and "
                         "its output. New names clear the equation.");
    t.topics[22] = topic("EQUENT",
                         "Enter the Equation\r"
                         "with the keys or the buttons: names, + (OR), * (AND), @ (EXOR). A minus (-) "
                         "starts an inverted part, a period (.) ends it.");
    t.topics[23] = topic("EQUENT1",
                         "As the equation text\r"
                         "is typed it is drawn in textbook form: a raised dot for AND, a circled plus "
                         "for EXOR, a bar over each inverted part.");
    t.topics[24] = topic("",
                         "Once  the  Boolean  Equation\r"
                         "is typed, the Edit menu can \"Undo\", \"Cut\", \"Copy\" or \"Paste\" it and "
                         "\"Copy Equation Picture\"; the Scale menu sizes it.");
    t.topics[25] = topic("EQUENT2",
                         "After the Boolean Equation\r"
                         "is free of errors, \"Implement by a  MUX\" of the Solve menu builds it with "
                         "an 8 to 1 multiplexer.");
    // Like topic 17, this text has no CR and wraps as a whole.
    t.topics[26] = topic("EQUENTB",
                         "The Display Equation Errors item of the Solve menu checks each change and "
                         "marks the first error by a red ^ and its message.");
    t.topics[27] = topic("EQUENTA",
                         "Selecting the menu item: \r"
                         "Circuit Diagram\r"
                         "will provide the Circuit Diagram of the equation, its Gates drawn from the "
                         "input rails.");
    // Closes the equation run at 28, the second sectionEnds value. Its picture and text are the
    // same as topic 19's.
    t.topics[28] = topic("SOLVE3", kCircuitTruthTableText);

    // Truth table input.
    t.topics[29] = wideTopic("TRUEIN",
                             "\r\r\r\rEnter a Truth Table as shown above:\r"
                             "\"New Truth Table\" opens one.");
    // Topics 29 to 38 form the truth-table run, opened by the wide entry at 29 and closed by the
    // sectionEnds value 38.
    t.topics[30] = topic("",
                         "Use the VARIABLES menu item\r"
                         "\"Variable Number ...\" to set 2 to 8 inputs, and \"Variable Names ...\" to "
                         "name the inputs and the output.");
    t.topics[31] = topic("OUTVAL",
                         "Enter in the Boolean variables of\r"
                         "the OUTPUT column: type 1, 0 or X (don't care) at the red frame. Up and Down "
                         "move the frame.");
    t.topics[32] = topic("",
                         "Once the Truth Table is input the table\r"
                         "can be saved (\"Save\"). The menu of the right mouse button fills it "
                         "(\"Fill Zero's\", \"Fill Random\" ...); \"Undo\" takes a fill back.");
    // Topics 33 to 36 use pictures QMC2 to QMC5 in turn, while topic 37 uses QMC1.
    t.topics[33] = topic("QMC2",
                         "Selecting the Prime Implicants button combines the rows in lists by the "
                         "Quine-McCluskey method; a red tick marks each combined term.");
    t.topics[34] = topic("QMC3",
                         "The Minimum Cover\r"
                         "is found by the \"Minimal Cover\" button: a chart of the primes against the "
                         "Min-Terms, X where a prime covers one.");
    t.topics[35] = topic("QMC4",
                         "The Essential Primes\r"
                         "are circled in red, other chosen primes in maroon. \"AND Circuit\" draws the "
                         "cover as AND Gates into an OR Gate.");
    t.topics[36] = topic("QMC5",
                         "The NAND Circuit\r"
                         "button draws the same cover as a NAND/NAND circuit, built of NAND Gates "
                         "only.");
    t.topics[37] = topic("QMC1",
                         "The Truth Table button\r"
                         "goes back to the table. \"Solve by K-Map\" (up to 4 inputs) and \"Solve by "
                         "MUX\" (4 inputs) open their windows.");
    // Last topic of the truth-table run, index 38.
    t.topics[38] = topic("",
                         "Each of the individual Quine-\r"
                         "McCluskey views can be printed (\"Print...\") or copied (\"Copy Screen "
                         "Picture\"); \"Copy Truth table as text\" copies the table.");

    // Multiplexer input.
    t.topics[39] = wideTopic("MUXIN",
                             "\r\r\r\rEnter a MUX circuit as shown above:\r"
                             "\"New Multiplexer\" opens an 8 to 1 MUX.");
    // Topics 39 to 46 form the multiplexer run, starting at the wide entry 39, the highest index
    // any section button holds.
    t.topics[40] = topic("",
                         "Use the VARIABLES menu item\r"
                         "\"Variable Names ...\" to name the four MUX inputs: A, B and C select a data "
                         "input, D is wired to the data inputs.");
    t.topics[41] = topic("",
                         "Wire  links  are  placed  by  first\r"
                         "selecting the wire button, then pressing on a rail (D, inverted D, +5V or "
                         "0V) and dragging to a data input D0 to D7.");
    t.topics[42] = topic("MUXW",
                         "Wire Connections are started\r"
                         "on a rail and end at a data input on the MUX; a new wire replaces the old "
                         "one. The table shows the result.");
    t.topics[43] = topic("",
                         "Individual  Wire  links  can  be\r"
                         "selected with the arrow button: click on the row of a data input, left of "
                         "the MUX, and its wire turns red.");
    t.topics[44] = topic("",
                         "Undesired selected (high-lighted)\r"
                         "wire links are removed by the delete button or the Delete key; the data "
                         "input is then unconnected (X).");
    t.topics[45] = topic("",
                         "Note  that  the  MUX  Circuit\r"
                         "can be printed (\"Print\") or copied (\"Copy to Bitmap\"). \"Solve by MUX\" "
                         "of a truth table shows its MUX the same way.");
    // Closes the MUX run at 46, the fourth sectionEnds value. The text has two CRs, so its first
    // two lines are fixed and only the remainder wraps.
    t.topics[46] = topic("",
                         "Selecting the menu item solve: \r"
                         "Convert to Truth Table & K-Map\r"
                         "generates the Truth Table of the input MUX circuit; an unwired input gives "
                         "X (don't care).");

    // Logic tracer.
    t.topics[47] = wideTopic("CIRCT",
                             "\r\r\r\rTraces the logic operation of a circuit.\r"
                             "\"Trace Circuit\" of Solve starts it.");
    // Topics 47 to 52 form the logic-tracer run. No section button holds 47, so the four buttons
    // cover only the first four runs. This text has no CR.
    t.topics[48] = topic("ICONBMP",
                         "The Logic Tracer window will simulate "
                         "the circuit: a light on each Gate and on the output shows its level, red for "
                         "0 and green for 1.");
    t.topics[49] = topic("INBUTS",
                         "The logic level inputs can be\r"
                         "set by clicking the switches above the input rails; each change shows the "
                         "new levels at once.");
    // The 16 rows named in topics 50 and 51 are 2 to the 4th, one row for each combination of four
    // inputs.
    t.topics[50] = topic("SCROLT",
                         "The logic level inputs can\r"
                         "also be stepped through all 16 rows by the four step buttons: first, "
                         "previous, next and last.");
    t.topics[51] = topic("TABLET",
                         "The buttons for TABLE\r"
                         "and TIMING show all 16 rows at once: \"Table\" as a table of lights, "
                         "\"Timing\" as waveforms.");
    // Final topic, index 52, which is also the last sectionEnds value.
    t.topics[52] = topic("CPYBTN",
                         "At most stages during\r"
                         "the trace, \"Copy\" puts the picture on the clipboard and \"Print\" prints "
                         "it; the table and timing have their own.");
    // Each value is the last index of a run, in order: circuit 19, equation 28, table 38, MUX 46,
    // tracer 52. Each following run starts one higher (20, 29, 39, 47).
    t.sectionEnds = {19, 28, 38, 46, 52};
    // One more than 52, the highest index filled, so 53 equals the count of topics 0 to 52.
    t.lastTopic = 53;
    t.selectionPage = 99;
    // Each label is paired with the first index of its run, which is one past the previous run's
    // sectionEnds value (20 = 19 + 1, 29 = 28 + 1, 39 = 38 + 1). The circuit run starts at 3,
    // right after the intro topics 0 to 2.
    t.sectionButtons = {{"Select Circuit Input Help", 3},
                        {"Select Equation Input Help", 20},
                        {"Select Table Input Help", 29},
                        {"Select MUX Input Help", 39}};
    return t;
}

}  // namespace pelicor
