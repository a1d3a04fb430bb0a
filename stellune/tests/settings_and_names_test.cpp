/*
 * Checks StelluneSettings read from and written to an IniFile, including its defaults, the first
 * window rectangle, parseTimeOut, the reports of variable-name clashes, the name captions and the
 * ten help topics with their navigator.
 */
#include "stellune/model/hint_topics.h"
#include "stellune/model/stellune_settings.h"
#include "stellune/model/variables.h"

#include <gtest/gtest.h>

using namespace stellune;

TEST(StelluneSettings, DefaultsAndRoundTrip) {
    corvessa::IniFile empty;
    // An empty file gives -1 for the window values, a 90-second time-out and help shown.
    const StelluneSettings d = StelluneSettings::read(empty);
    EXPECT_EQ(d.left, -1);
    EXPECT_EQ(d.height, -1);
    EXPECT_EQ(d.timeOut, 90);
    EXPECT_TRUE(d.showHelp);

    corvessa::IniFile ini;
    ini.parse("[Options]\r\nDrawGrid=1\r\n");
    // The fields are, in order, left, top, width, height, timeOut and showHelp, matching the keys
    // written below.
    StelluneSettings s{10, 20, 700, 500, 30, false};
    s.write(ini);
    // ShowHelp joins the existing [Options] section after DrawGrid. The window values and the
    // time-out go to a new [Espresso] section.
    EXPECT_EQ(ini.text(),
              "[Options]\r\nDrawGrid=1\r\nShowHelp=0\r\n\r\n[Espresso]\r\nLeft=10\r\nTop=20\r\nWidth=700\r\n"
              "Height=500\r\nTimeOut=30\r\n");
    const StelluneSettings back = StelluneSettings::read(ini);
    EXPECT_EQ(back.width, 700);
    EXPECT_EQ(back.timeOut, 30);
    EXPECT_FALSE(back.showHelp);
}

TEST(StelluneSettings, FirstWindowPlace) {
    const corvessa::Rect big{0, 0, 1280, 1024};
    const corvessa::Rect small{0, 0, 790, 600};
    const StelluneSettings none;
    // With no saved place, an 800x600 window is centred: (1280 - 800) / 2 = 240 and (1024 - 600) /
    // 2 = 212. On a 790x600 screen the window becomes 640x480 at (75, 60).
    EXPECT_EQ(initialWindowRect(big, none), (corvessa::Rect{240, 212, 1040, 812}));
    EXPECT_EQ(initialWindowRect(small, none), (corvessa::Rect{75, 60, 715, 540}));
    StelluneSettings kept{5, 6, 900, 700, 90, true};
    EXPECT_EQ(initialWindowRect(big, kept), (corvessa::Rect{5, 6, 905, 706}));
    // Values beyond the screen, or below the smallest size, are not taken.
    StelluneSettings beyond{2000, 6, 1400, 300, 90, true};
    // Each value is judged on its own. Left 2000 is off screen, so x is centred to 240. Width 1400
    // is too wide and falls back to 800. Height 300 is too small and falls back to 600. Top 6 is
    // kept.
    EXPECT_EQ(initialWindowRect(big, beyond), (corvessa::Rect{240, 6, 1040, 606}));
}

TEST(StelluneSettings, TimeOutAnswer) {
    // Surrounding spaces are allowed and 0 is accepted. Trailing letters, empty text and a number
    // too large all give the default of 90.
    EXPECT_EQ(parseTimeOut("30"), 30);
    EXPECT_EQ(parseTimeOut(" 0 "), 0);
    EXPECT_EQ(parseTimeOut("12s"), 90);
    EXPECT_EQ(parseTimeOut(""), 90);
    EXPECT_EQ(parseTimeOut("99999999999"), 90);
}

// Inputs are numbered as variables 1..12 and outputs as 13..20. Every pair sharing a letter is
// reported, ordered by the first variable and then the second, so A held by variables 1, 12 and 20
// gives three lines.
TEST(Variables, EveryPairOfTheTwentyNamesIsReported) {
    std::array<char, 12> in{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
    std::array<char, 8> out{'Z', 'Y', 'X', 'W', 'V', 'U', 'T', 'S'};
    EXPECT_TRUE(variableConflicts(in, out).empty());
    in[11] = 'A';
    out[7] = 'A';
    out[1] = 'C';
    EXPECT_EQ(variableConflicts(in, out),
              (std::vector<std::string>{"Character [ A ] is currently used by Variable 1 and Variable 12",
                                        "Character [ A ] is currently used by Variable 1 and Variable 20",
                                        "Character [ C ] is currently used by Variable 3 and Variable 14",
                                        "Character [ A ] is currently used by Variable 12 and Variable 20"}));
    // Input 1 is captioned as the least significant and input 12 as the most significant.
    EXPECT_EQ(inputNameCaption(1), "Input 1 Variable Name : (LSB)");
    EXPECT_EQ(inputNameCaption(12), "Input 12 Variable Name : (MSB)");
    EXPECT_EQ(outputNameCaption(8), "Output 8 Variable Name :");
}

TEST(HintTopics, TenTopicsWithTheirOpeningWords) {
    // The second topic has no picture, and each topic's text is checked only by its opening words.
    const corvessa::HintTopicTable t = stelluneHintTopics();
    const std::vector<std::pair<std::string, std::string>> expected{
        {"HELPBMP", "Use the NEXT and PREVIOUS buttons to navigate to new help topics. "},
        {"", "Open a saved Truth Table by selecting the FILE - OPEN menu item."},
        {"VARMENU", "Use the VARIABLES "},
        {"OUTVAL", "Enter in Boolean variables of "},
        {"SAVEBMP", "Once all the desired Boolean "},
        {"MINBUT", "Since the truth table has been "},
        {"CNGEOUT", "Once minimisation is complete, the "},
        {"MOVEEQU", "If the Circuit Equation is "},
        {"ALTBUT", "The cicuit can be shown in the "},
        {"PRTCPY", "Once the final minimised "}};
    ASSERT_EQ(t.topics.size(), expected.size());
    for (int i = 0; i < 10; ++i) {
        const corvessa::HintTopic& topic = t.topics.at(i);
        EXPECT_EQ(topic.picture, expected[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(topic.text.rfind(expected[static_cast<std::size_t>(i)].second, 0), 0u) << i;
    }
    corvessa::HelpNavigator nav(t);
    // Asking for topic 11 gives the no-topic text with the number 10.
    nav.setTopic(11);
    EXPECT_EQ(nav.view().text, "No Help Topic for number - 10");
}
