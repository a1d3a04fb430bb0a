#include "pelicor/app/model/hint_topics.h"

namespace pelicor {

corvessa::HintTopicTable pelicorHintTopics() {
    corvessa::HintTopicTable t;
    t.topics[0] = {"HELPBMP", "Use the NEXT and PREVIOUS buttons to navigate to new help topics.",
                   std::nullopt};
    t.topics[1] = {"INITPIC", "This Boolean Program", std::nullopt};
    t.topics[2] = {"", "Open a saved CIRCUIT or EQUATION or  TRUTH  TABLE,", std::nullopt};
    t.topics[3] = {"DIGIN", "To input a Digital Circuit as shown, then:", std::nullopt};
    t.topics[4] = {"VARIES", "Use the VARIABLES menu item", std::nullopt};
    t.topics[5] = {"ANA1", "Select the desired", std::nullopt};
    t.topics[6] = {"ANA2", "The Gates can be repositioned", std::nullopt};
    t.topics[7] = {"ANA4", "Wire  links  are  placed  by  first", std::nullopt};
    t.topics[8] = {"ANA4A", "Wire Connections are initially", std::nullopt};
    t.topics[9] = {"ANA4B", "Wire  connections  are  then", std::nullopt};
    t.topics[10] = {"ANA4C", "Wire connections can then", std::nullopt};
    t.topics[11] = {"ANA4D", "Wire connections can also be", std::nullopt};
    t.topics[12] = {"ANA3", "Desired  Gates  and  Wires  can", std::nullopt};
    t.topics[13] = {"ANA5", "Undesired selected (high-lighted)", std::nullopt};
    t.topics[14] = {"TEXTIN", "The  TEXT  button  allows  the", std::nullopt};
    t.topics[15] = {"CPYPRT", "Note that the Digital Circuit", std::nullopt};
    t.topics[16] = {"SOLVEPIC", "Once the Digital Circuit", std::nullopt};
    t.topics[17] = {"SOLVE1", "The Display Circuit", std::nullopt};
    t.topics[18] = {"SOLVE2", "Selecting the menu item: ", std::nullopt};
    t.topics[19] = {"SOLVE3", "Selecting the menu item: ", std::nullopt};
    t.topics[20] = {"EQUIN", "\r\r\r\rA Boolean Equation is shown:", std::nullopt};
    t.topics[21] = {"", "Use the VARIABLES menu item", std::nullopt};
    t.topics[22] = {"EQUENT", "Enter the Equation", std::nullopt};
    t.topics[23] = {"EQUENT1", "As the equation text", std::nullopt};
    t.topics[24] = {"", "Once  the  Boolean  Equation", std::nullopt};
    t.topics[25] = {"EQUENT2", "After the Boolean Equation", std::nullopt};
    t.topics[26] = {"EQUENTB", "The Display Equation", std::nullopt};
    t.topics[27] = {"EQUENTA", "Selecting the menu item: ", std::nullopt};
    t.topics[28] = {"SOLVE3", "Selecting the menu item: ", std::nullopt};
    t.topics[29] = {"TRUEIN", "\r\r\r\rEnter a Truth Table as shown above:", std::nullopt};
    t.topics[30] = {"", "Use the VARIABLES menu item", std::nullopt};
    t.topics[31] = {"OUTVAL", "Enter in the Boolean variables of", std::nullopt};
    t.topics[32] = {"", "Once the Truth Table is input the table", std::nullopt};
    t.topics[33] = {"QMC2", "Selecting the Prime", std::nullopt};
    t.topics[34] = {"QMC3", "The Minimum Cover", std::nullopt};
    t.topics[35] = {"QMC4", "The Essential Primes", std::nullopt};
    t.topics[36] = {"QMC5", "The NAND Circuit", std::nullopt};
    t.topics[37] = {"QMC1", "The Truth Table button", std::nullopt};
    t.topics[38] = {"", "Each of the individual Quine-", std::nullopt};
    t.topics[39] = {"MUXIN", "\r\r\r\rEnter a MUX circuit as shown above:", std::nullopt};
    t.topics[40] = {"", "Use the VARIABLES menu item", std::nullopt};
    t.topics[41] = {"", "Wire  links  are  placed  by  first", std::nullopt};
    t.topics[42] = {"MUXW", "Wire Connections are started", std::nullopt};
    t.topics[43] = {"", "Individual  Wire  links  can  be", std::nullopt};
    t.topics[44] = {"", "Undesired selected (high-lighted)", std::nullopt};
    t.topics[45] = {"", "Note  that  the  MUX  Circuit", std::nullopt};
    t.topics[46] = {"", "Selecting the menu item solve: ", std::nullopt};
    t.topics[47] = {"CIRCT", "\r\r\r\rTraces the logic operation of a circuit.", std::nullopt};
    t.topics[48] = {"ICONBMP", "The Logic Tracer window will simulate", std::nullopt};
    t.topics[49] = {"INBUTS", "The logic level inputs can be", std::nullopt};
    t.topics[50] = {"SCROLT", "The logic level inputs can", std::nullopt};
    t.topics[51] = {"TABLET", "The buttons for TABLE", std::nullopt};
    t.topics[52] = {"CPYBTN", "At most stages during", std::nullopt};
    t.sectionEnds = {19, 28, 38, 46, 52};
    t.lastTopic = 53;
    t.selectionPage = 99;
    t.sectionButtons = {{"Select Circuit Input Help", 3},
                        {"Select Equation Input Help", 20},
                        {"Select Table Input Help", 29},
                        {"Select MUX Input Help", 39}};
    return t;
}

}  // namespace pelicor
