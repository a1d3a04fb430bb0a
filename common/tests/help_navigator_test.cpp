#include "common/model/help_navigator.h"

#include "common/tests/evaluator_hint_fixture.h"

#include <gtest/gtest.h>

using namespace corvessa;
using corvessa::testing::evaluatorLikeHintTable;

TEST(HelpNavigator, StartsOnTopicZeroWithPreviousDisabled) {
    HelpNavigator nav(evaluatorLikeHintTable());
    EXPECT_EQ(nav.topic(), 0);
    EXPECT_TRUE(nav.nextEnabled());
    EXPECT_FALSE(nav.previousEnabled());
    EXPECT_EQ(nav.view().picture, "HELPBMP");
    EXPECT_EQ(nav.view().picturePlace, kHintPictureSquare);
}

TEST(HelpNavigator, WindowsAskForTheTopicAfterTheirOwn) {
    // The circuit window passes 4 and shows 3; the logic tracer passes 48 and shows 47.
    for (auto [passed, shown] : {std::pair{4, 3}, {21, 20}, {30, 29}, {40, 39}, {48, 47}}) {
        HelpNavigator nav(evaluatorLikeHintTable());
        nav.setTopic(passed);
        EXPECT_EQ(nav.topic(), shown);
        EXPECT_TRUE(nav.nextEnabled());
        EXPECT_TRUE(nav.previousEnabled());
    }
}

TEST(HelpNavigator, SectionEndLeadsToTheSelectionPage) {
    for (int end : {19, 28, 38, 46, 52}) {
        HelpNavigator nav(evaluatorLikeHintTable());
        nav.setTopic(end + 1);
        nav.next();
        EXPECT_EQ(nav.topic(), 99) << end;
        EXPECT_FALSE(nav.nextEnabled());
        EXPECT_FALSE(nav.previousEnabled());
        const HintView v = nav.view();
        EXPECT_TRUE(v.selectionPage);
        EXPECT_EQ(v.text, "");
        EXPECT_EQ(v.picture, "");
    }
}

TEST(HelpNavigator, SectionButtonGoesToItsTopic) {
    HelpNavigator nav(evaluatorLikeHintTable());
    nav.setTopic(20);
    nav.next();
    nav.section(29);  // "Select Table Input Help"
    EXPECT_EQ(nav.topic(), 29);
    EXPECT_TRUE(nav.nextEnabled());
    EXPECT_TRUE(nav.previousEnabled());
    EXPECT_FALSE(nav.view().selectionPage);
    nav.next();
    EXPECT_EQ(nav.topic(), 30);
}

TEST(HelpNavigator, PreviousStopsAtZero) {
    HelpNavigator nav(evaluatorLikeHintTable());
    nav.setTopic(3);  // shows 2
    nav.previous();
    EXPECT_EQ(nav.topic(), 1);
    EXPECT_TRUE(nav.previousEnabled());
    nav.previous();
    EXPECT_EQ(nav.topic(), 0);
    EXPECT_FALSE(nav.previousEnabled());
    EXPECT_TRUE(nav.nextEnabled());
    nav.previous();  // the disabled button does nothing
    EXPECT_EQ(nav.topic(), 0);
}

TEST(HelpNavigator, NextWalksTheSectionAndStopsAtTheLastTopic) {
    HelpNavigator nav(evaluatorLikeHintTable());
    for (int k = 1; k <= 19; ++k) {
        nav.next();
        EXPECT_EQ(nav.topic(), k);
        EXPECT_TRUE(nav.previousEnabled());
    }
    // A table without a selection page (the wiring editor's twenty topics) disables "Next" at the end.
    HintTopicTable plain;
    for (int k = 0; k < 20; ++k) plain.topics[k] = {"", "t", std::nullopt};
    plain.lastTopic = 19;
    HelpNavigator last(plain);
    last.setTopic(19);
    EXPECT_EQ(last.topic(), 18);
    last.next();
    EXPECT_EQ(last.topic(), 19);
    EXPECT_FALSE(last.nextEnabled());
    last.next();
    EXPECT_EQ(last.topic(), 19);
}

TEST(HelpNavigator, MissingTopicsSayTheirNumber) {
    HelpNavigator nav(evaluatorLikeHintTable());
    nav.setTopic(61);
    EXPECT_EQ(nav.topic(), 60);
    EXPECT_EQ(nav.view().text, "No Help Topic for number - 60");
    EXPECT_EQ(nav.view().picture, "");
    nav.setTopic(0);  // the legacy floor is -1
    EXPECT_EQ(nav.topic(), -1);
    EXPECT_EQ(nav.view().text, "No Help Topic for number - -1");
}

TEST(HelpNavigator, TopicTextsBreakAtCrAndKeepTheirPicturePlace) {
    HelpNavigator nav(evaluatorLikeHintTable());
    nav.next();
    EXPECT_EQ(nav.view().text, "This Boolean Program\nworks with circuits,\nequations and tables.");
    nav.setTopic(21);
    EXPECT_EQ(nav.view().picturePlace, (Rect{4, 4, 140, 80}));
    EXPECT_EQ(nav.view().text.substr(0, 5), "\n\n\n\nA");
}

TEST(HintWindowPlacement, BottomRightWithMarginsOrFlush) {
    const Rect wide{0, 0, 1024, 768};
    EXPECT_EQ(hintWindowOrigin(wide, 295, 139, false), (Point{1024 - 295 - 20, 768 - 139 - 25}));
    EXPECT_EQ(hintWindowOrigin(wide, 295, 139, true), (Point{1024 - 295, 768 - 139}));
    const Rect narrow{0, 0, 640, 480};
    EXPECT_EQ(hintWindowOrigin(narrow, 295, 139, false), (Point{640 - 295, 480 - 139}));
    const Rect second{1024, 100, 1024 + 1280, 100 + 1000};  // a screen to the right of another
    EXPECT_EQ(hintWindowOrigin(second, 295, 139, false), (Point{2304 - 315, 1100 - 164}));
}
