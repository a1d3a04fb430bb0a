#include "common/model/ini_file.h"
#include "common/model/line_file.h"
#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvessa;
namespace fs = std::filesystem;

TEST(IniFile, ReadsValuesIgnoringCaseAndBooleansAsIntegers) {
    IniFile ini;
    ini.parse(
        "[Options]\r\nShowHelp=0\r\ndrawgrid = 1\r\nMaxWindows=yes\r\n; note\r\n[Other]\r\nKey=Value\r\n");
    EXPECT_FALSE(ini.readBool("Options", "ShowHelp", true));
    EXPECT_TRUE(ini.readBool("OPTIONS", "DrawGrid", false));
    EXPECT_TRUE(ini.readBool("Options", "MaxWindows", true)) << "not a number: the default";
    EXPECT_FALSE(ini.readBool("Options", "MaxWindows", false));
    EXPECT_TRUE(ini.readBool("Options", "Missing", true));
    EXPECT_EQ(ini.readString("other", "key", ""), "Value");
    EXPECT_EQ(ini.readInt("Options", "ShowHelp", 7), 0);
}

TEST(IniFile, SavingKeepsEveryOtherSectionAndKeyIncludingLaterWrites) {
    const corvessa::testing::TempFolder dir("corvessa_ini");
    const auto path = dir.file("Quillon.ini");
    ASSERT_EQ(writeFileAtomic(path, "[Options]\r\nShowHelp=1\r\nGrid=5\r\n[Vantrel]\r\nSpeed=3\r\n"), "");

    IniFile mine(path);
    ASSERT_TRUE(mine.load());
    // Another program writes its key after we read the file.
    IniFile other(path);
    ASSERT_TRUE(other.load());
    other.writeString("Lintrove", "Scale", "2");
    ASSERT_EQ(other.save(), "");

    mine.writeBool("Options", "ShowHelp", false);
    mine.writeBool("Options", "MaxWindows", true);
    mine.writeBool("Orbanel", "DrawGrid", true);
    ASSERT_EQ(mine.save(), "");

    EXPECT_EQ(readFileBytes(path).bytes,
              "[Options]\r\nShowHelp=0\r\nGrid=5\r\nMaxWindows=1\r\n[Vantrel]\r\nSpeed=3\r\n\r\n"
              "[Lintrove]\r\nScale=2\r\n\r\n[Orbanel]\r\nDrawGrid=1\r\n");
}

TEST(IniFile, MissingFileGivesDefaultsAndIsCreatedOnSave) {
    const corvessa::testing::TempFolder dir("corvessa_ini");
    IniFile ini(dir.file("Quillon.ini"));
    ASSERT_TRUE(ini.load());
    EXPECT_TRUE(ini.readBool("Options", "ShowHelp", true));
    ini.writeBool("Options", "ShowHelp", true);
    ASSERT_EQ(ini.save(), "");
    EXPECT_EQ(readFileBytes(dir.file("Quillon.ini")).bytes, "[Options]\r\nShowHelp=1\r\n");
}
