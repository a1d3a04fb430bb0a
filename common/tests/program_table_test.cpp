#include "common/model/program_table.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(ProgramTable, NamesEveryProgramAsTheProtocolNeeds) {
    ASSERT_EQ(programTable().size(), 6u);
    EXPECT_EQ(programInfo(ProgramId::Orbanel).mutexName, "Orbanel83");
    EXPECT_EQ(programInfo(ProgramId::Orbanel).appTitle, "State Machines");
    EXPECT_EQ(programInfo(ProgramId::Vantrel).appTitle, "Digital Simulator");
    EXPECT_EQ(programInfo(ProgramId::Stellune).helpFile, "STELLUNE.HLP");
    EXPECT_TRUE(programInfo(ProgramId::Pelicor).splash);
    EXPECT_FALSE(programInfo(ProgramId::Lintrove).splash);
    EXPECT_EQ(programInfo(ProgramId::Lintrove).forms.front(), "TMainWin");
}

TEST(ProgramTable, AnimationPlayerFailuresHaveTheirMessages) {
    EXPECT_EQ(animationPlayerMessage(AnimationFailure::Corrupted),
              "Animation Player \"Flickon.exe\" is corrupted.");
    EXPECT_EQ(animationPlayerMessage(AnimationFailure::NotFound),
              "Animation Player \"Flickon.exe\" NOT found.");
    EXPECT_EQ(animationPlayerMessage(AnimationFailure::NotLoaded),
              "Animation Player \"Flickon.exe\" could NOT be loaded.");
    EXPECT_EQ(animationPlayerMessage(AnimationFailure::Other), "Animation Player \"Flickon.exe\" has error.");
}
