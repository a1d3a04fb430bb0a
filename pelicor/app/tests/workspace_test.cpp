// The main window's rules: captions of new documents, opening by extension, settings, videos.

#include "pelicor/app/model/workspace.h"
#include "common/model/ini_file.h"
#include "pelicor/app/model/hint_topics.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

// The counter shows in the name only from 0 to 99. From 100 on, for example 100 or 250, the name
// is plain "Noname" with the kind's extension.
TEST(Workspace, NewDocumentsCountAndDropTheNumberFromHundredOn) {
    EXPECT_EQ(newDocumentCaption(DocumentKind::Circuit, 0), "Circuit: Noname0.CIR");
    EXPECT_EQ(newDocumentCaption(DocumentKind::Equation, 7), "Equation: Noname7.EQU");
    EXPECT_EQ(newDocumentCaption(DocumentKind::TruthTable, 99), "Truth Table: Noname99.TRT");
    EXPECT_EQ(newDocumentCaption(DocumentKind::Multiplexer, 100), "Multiplexer: Noname.MUX");
    EXPECT_EQ(newDocumentCaption(DocumentKind::Circuit, 250), "Circuit: Noname.CIR");
}

// One path, the action planOpen must choose for it and the caption it must give, which is empty
// when the file type is unknown.
struct OpenCase {
    const char* path;
    OpenPlan::Action action;
    const char* caption;
};

class OpenCases : public ::testing::TestWithParam<OpenCase> {};

// The extension is compared in upper case, so ".equ" and ".Trt" are accepted. The caption keeps
// the path exactly as given. Only an unknown type sets an error, which names the path. Only a PLA
// import carries a note.
TEST_P(OpenCases, TheExtensionInUpperCaseDecides) {
    const OpenPlan plan = planOpen(GetParam().path);
    EXPECT_EQ(plan.action, GetParam().action);
    EXPECT_EQ(plan.caption, GetParam().caption);
    if (plan.action == OpenPlan::Action::Unknown)
        EXPECT_EQ(plan.error, std::string("Unknown file type: ") + GetParam().path);
    else
        EXPECT_EQ(plan.error, "");
    EXPECT_EQ(plan.note.empty(), plan.action != OpenPlan::Action::ImportPla);
}

// ".MUX" cannot be opened from here, and a dot in a folder name ("/d.CIR/noext") does not count as
// the file's extension.
INSTANTIATE_TEST_SUITE_P(
    Paths, OpenCases,
    ::testing::Values(OpenCase{"/d/a.CIR", OpenPlan::Action::Circuit, "Circuit: /d/a.CIR"},
                      OpenCase{"/d/a.equ", OpenPlan::Action::Equation, "Equation: /d/a.equ"},
                      OpenCase{"/d/a.Trt", OpenPlan::Action::TruthTable, "Truth Table: /d/a.Trt"},
                      OpenCase{"/d/a.pla", OpenPlan::Action::ImportPla, "Truth Table: /d/a.pla"},
                      OpenCase{"/d/a.MUX", OpenPlan::Action::Unknown, ""},
                      OpenCase{"/d.CIR/noext", OpenPlan::Action::Unknown, ""}));

// The note breaks its line with a bare \r, followed by spaces for indentation.
TEST(Workspace, ThePlaNoteIsShownFirst) {
    EXPECT_EQ(
        planOpen("x.PLA").note,
        "Note: PLA file will be loaded and converted to a Corvessa TruthTable.\r      File will need to be "
        "saved to a new *.TRT name");
}

// An empty ini gives the defaults: help and grid on, maximised windows off. Writing gives one
// [Options] section with keys in a fixed order, 0 or 1 values and \r\n line ends, and reading it
// back returns the changed values.
TEST(Workspace, SettingsDefaultsAndRoundTrip) {
    corvessa::IniFile ini;
    PelicorSettings s = PelicorSettings::read(ini);
    EXPECT_TRUE(s.showHelp);
    EXPECT_TRUE(s.drawGrid);
    EXPECT_FALSE(s.maxWindows);
    s.showHelp = false;
    s.maxWindows = true;
    s.write(ini);
    EXPECT_EQ(ini.text(), "[Options]\r\nShowHelp=0\r\nDrawGrid=1\r\nMaxWindows=1\r\n");
    const PelicorSettings back = PelicorSettings::read(ini);
    EXPECT_FALSE(back.showHelp);
    EXPECT_TRUE(back.maxWindows);
}

// Tags 1 to 4 map to the four animation videos. Any other tag, such as 5, gives an empty name.
TEST(Workspace, AnimationVideosByTag) {
    EXPECT_EQ(animationVideo(1), "Circuit.avi");
    EXPECT_EQ(animationVideo(2), "Equation.avi");
    EXPECT_EQ(animationVideo(3), "TruthTable.avi");
    EXPECT_EQ(animationVideo(4), "DigiTrace.avi");
    EXPECT_EQ(animationVideo(5), "");
}

// Topics 0 to 52 all exist and five of them end a section. Page 99 is the selection page with four
// section buttons. The third button leads to topic 29, the topic right after the section that ends
// at 28.
TEST(HintTopics, SectionsAndTheSelectionPage) {
    const corvessa::HintTopicTable t = pelicorHintTopics();
    for (int k = 0; k <= 52; ++k) EXPECT_TRUE(t.topics.count(k)) << k;
    EXPECT_EQ(t.sectionEnds, (std::set<int>{19, 28, 38, 46, 52}));
    EXPECT_EQ(t.selectionPage, 99);
    ASSERT_EQ(t.sectionButtons.size(), 4u);
    EXPECT_EQ(t.sectionButtons[2].caption, "Select Table Input Help");
    EXPECT_EQ(t.sectionButtons[2].tag, 29);
    EXPECT_EQ(
        t.topics.at(0).text.rfind("Use the NEXT and PREVIOUS buttons to navigate to new help topics.", 0),
        0u);
    EXPECT_EQ(t.topics.at(33).picture, "QMC2");
}

}  // namespace
}  // namespace pelicor
