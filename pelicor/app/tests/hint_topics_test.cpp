// The Evaluator's hint topics: every topic's picture and opening words, the topics that name a menu
// item on a line of their own, the wide pictures above the section openings, and the captions the
// texts quote.

#include "pelicor/app/model/hint_topics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pelicor {
namespace {

struct Opening {
    int topic;
    const char* picture;
    const char* words;
};

// Each topic's picture and the words its text opens with.
const Opening kOpenings[] = {
    {0, "HELPBMP", "Use the NEXT and PREVIOUS buttons to navigate to new help topics."},
    {1, "INITPIC", "This Boolean Program"},
    {2, "", "Open a saved CIRCUIT or EQUATION or  TRUTH  TABLE,"},
    {3, "DIGIN", "To input a Digital Circuit as shown, then:"},
    {4, "VARIES", "Use the VARIABLES menu item"},
    {5, "ANA1", "Select the desired"},
    {6, "ANA2", "The Gates can be repositioned"},
    {7, "ANA4", "Wire  links  are  placed  by  first"},
    {8, "ANA4A", "Wire Connections are initially"},
    {9, "ANA4B", "Wire  connections  are  then"},
    {10, "ANA4C", "Wire connections can then"},
    {11, "ANA4D", "Wire connections can also be"},
    {12, "ANA3", "Desired  Gates  and  Wires  can"},
    {13, "ANA5", "Undesired selected (high-lighted)"},
    {14, "TEXTIN", "The  TEXT  button  allows  the"},
    {15, "CPYPRT", "Note that the Digital Circuit"},
    {16, "SOLVEPIC", "Once the Digital Circuit"},
    {17, "SOLVE1", "The Display Circuit"},
    {18, "SOLVE2", "Selecting the menu item: "},
    {19, "SOLVE3", "Selecting the menu item: "},
    {20, "EQUIN", "\r\r\r\rA Boolean Equation is shown:"},
    {21, "", "Use the VARIABLES menu item"},
    {22, "EQUENT", "Enter the Equation"},
    {23, "EQUENT1", "As the equation text"},
    {24, "", "Once  the  Boolean  Equation"},
    {25, "EQUENT2", "After the Boolean Equation"},
    {26, "EQUENTB", "The Display Equation"},
    {27, "EQUENTA", "Selecting the menu item: "},
    {28, "SOLVE3", "Selecting the menu item: "},
    {29, "TRUEIN", "\r\r\r\rEnter a Truth Table as shown above:"},
    {30, "", "Use the VARIABLES menu item"},
    {31, "OUTVAL", "Enter in the Boolean variables of"},
    {32, "", "Once the Truth Table is input the table"},
    {33, "QMC2", "Selecting the Prime"},
    {34, "QMC3", "The Minimum Cover"},
    {35, "QMC4", "The Essential Primes"},
    {36, "QMC5", "The NAND Circuit"},
    {37, "QMC1", "The Truth Table button"},
    {38, "", "Each of the individual Quine-"},
    {39, "MUXIN", "\r\r\r\rEnter a MUX circuit as shown above:"},
    {40, "", "Use the VARIABLES menu item"},
    {41, "", "Wire  links  are  placed  by  first"},
    {42, "MUXW", "Wire Connections are started"},
    {43, "", "Individual  Wire  links  can  be"},
    {44, "", "Undesired selected (high-lighted)"},
    {45, "", "Note  that  the  MUX  Circuit"},
    {46, "", "Selecting the menu item solve: "},
    {47, "CIRCT", "\r\r\r\rTraces the logic operation of a circuit."},
    {48, "ICONBMP", "The Logic Tracer window will simulate"},
    {49, "INBUTS", "The logic level inputs can be"},
    {50, "SCROLT", "The logic level inputs can"},
    {51, "TABLET", "The buttons for TABLE"},
    {52, "CPYBTN", "At most stages during"},
};

// A menu caption as the user sees it: "&" marks the access key, "&&" is one "&".
std::string shown(const std::string& caption) {
    std::string out;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        if (caption[k] == '&') {
            if (k + 1 < caption.size() && caption[k + 1] == '&') out += '&', ++k;
            continue;
        }
        out += caption[k];
    }
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out(1);
    for (char ch : text) {
        if (ch == '\r')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

TEST(HintTopics, EveryTopicHasItsPictureAndOpeningWords) {
    const corvessa::HintTopicTable t = pelicorHintTopics();
    EXPECT_EQ(std::size(kOpenings), 53u);
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.topic);
        ASSERT_TRUE(t.topics.count(o.topic));
        const corvessa::HintTopic& topic = t.topics.at(o.topic);
        EXPECT_EQ(topic.picture, o.picture);
        EXPECT_EQ(topic.text.rfind(o.words, 0), 0u) << topic.text;
        // The words go on: every text says more than the words it opens with.
        EXPECT_GT(topic.text.size(), std::string(o.words).size() + 20);
    }
}

TEST(HintTopics, MenuItemTopicsNameTheItemOnTheNextLine) {
    struct Case {
        int topic;
        const char* caption;
        const char* goesOn;
    };
    const Case cases[] = {
        {18, "&Boolean Function", "will provide the Boolean Function of the"},
        {19, "&Truth Table && K-Map", "generates the Truth Table of the input digital circuit."},
        {27, "Circuit &Diagram", "will provide the Circuit Diagram of the"},
        {28, "&Truth Table && K-Map", "generates the Truth Table of the input digital circuit."},
        {46, "Convert to &Truth Table && K-Map", "generates the Truth Table of the input MUX circuit."},
    };
    const corvessa::HintTopicTable t = pelicorHintTopics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        const std::vector<std::string> l = lines(t.topics.at(c.topic).text);
        ASSERT_GE(l.size(), 3u);
        EXPECT_EQ(l[1], shown(c.caption));
        // The sentence may end here or go on; its words are the given ones up to their last word.
        std::string goesOn = c.goesOn;
        if (goesOn.back() == '.') goesOn.pop_back();
        EXPECT_EQ(l[2].rfind(goesOn, 0), 0u) << l[2];
    }
    EXPECT_EQ(t.topics.at(28).text, t.topics.at(19).text);
    EXPECT_EQ(t.topics.at(28).picture, t.topics.at(19).picture);
}

TEST(HintTopics, SectionOpeningsShowAWidePictureAboveTheirText) {
    const corvessa::HintTopicTable t = pelicorHintTopics();
    const std::set<int> wide = {20, 29, 39, 47};
    for (const auto& [number, topic] : t.topics) {
        SCOPED_TRACE(number);
        if (wide.contains(number)) {
            ASSERT_TRUE(topic.picturePlace.has_value());
            EXPECT_EQ(*topic.picturePlace, kHintWidePicturePlace);
        } else {
            EXPECT_FALSE(topic.picturePlace.has_value());
        }
    }
    // Across the top of the window, inside it, and above the buttons' row.
    EXPECT_EQ(kHintWidePicturePlace.left, 4);
    EXPECT_EQ(kHintWidePicturePlace.right, corvessa::kHintWidth - 4);
    EXPECT_LT(kHintWidePicturePlace.bottom, corvessa::kHintHeight - 25);
}

// The window turns a text into its display as bytes it treats as UTF-8, so the texts keep to
// printable ASCII, and their line breaks are CR alone.
TEST(HintTopics, TextsArePrintableAsciiWithCrLineBreaks) {
    for (const auto& [number, topic] : pelicorHintTopics().topics) {
        SCOPED_TRACE(number);
        for (unsigned char ch : topic.text) EXPECT_TRUE(ch == '\r' || (ch >= 0x20 && ch < 0x7F)) << int(ch);
    }
}

// Every command a text quotes is one of the windows' real captions, as the user sees it.
TEST(HintTopics, QuotedCommandsAreRealCaptions) {
    const char* captions[] = {
        // Main window and the document windows' "&File" menus.
        "&Show Hint", "&Open...", "&New", "New &Circuit", "New &Equation", "New &Truth Table",
        "New &Multiplexer", "&Save", "&Print", "&Print...",
        // Circuit window.
        "&Variable Names ...", "&Swap Display Order of Variables (MSB to LSB)", "End Connector - Esc",
        "&Undo last change", "&Copy Circuit as Bitmap", "Copy Circuit as &Metafile", "Display Gate &Names",
        "Display in ANSI &Gates", "Circuit &Functions", "Tr&ace Circuit",
        // The check's labels and the K-map window's button.
        "No Inputs", "Invalid Inputs", "Feedback Detected", "Error Previous Gate", "Solve!",
        // Equation window.
        "&Undo", "Cu&t", "&Copy", "&Paste", "Copy Equation &Picture", "Implement by a  &MUX",
        // Truth-table window.
        "Variable N&umber ...", "Fill &Zero's", "Fill &Random", "Minimal Cover", "AND Circuit",
        "Solve by &K-Map", "Solve by &MUX", "Copy Screen &Picture", "Copy &Truth table as text",
        // Multiplexer window and logic tracer (its buttons " Table" and " Timing").
        "&Copy to Bitmap", "Table", "Timing"};
    std::set<std::string> known;
    for (const char* c : captions) known.insert(shown(c));
    for (const auto& [number, topic] : pelicorHintTopics().topics) {
        SCOPED_TRACE(number);
        const std::string& s = topic.text;
        for (std::size_t open = s.find('"'); open != std::string::npos; open = s.find('"', open + 1)) {
            const std::size_t close = s.find('"', open + 1);
            ASSERT_NE(close, std::string::npos) << "unbalanced quotes";
            EXPECT_TRUE(known.contains(s.substr(open + 1, close - open - 1)))
                << s.substr(open, close - open + 1);
            open = close;
        }
    }
}

}  // namespace
}  // namespace pelicor
