/*
 * Checks three set-up programs: one lists a country file pair as text, one maps one key to
 * another, and one picks screen colours. The listing is compared with files built here. The two
 * interactive programs get their keys and answers queued in advance, and their effect is read back
 * from ZEBU.INI or through a new Runtime. The same setup also covers missing input, refused output
 * and a disk that cannot save.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "contest/mults/countryfiles.h"
#include "core/colours.h"
#include "host/text.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

struct Setup : ToolFixture {
  // A country file pair: a country with many prefixes, one with none, an empty row and a blank prefix.
  void MakeCountryFiles() {
    // Prefix rows refer to a country by its place in this list, counted from 0, so all the
    // prefixes below belong to Germany. The row without a main prefix must not appear in the
    // listing.
    const std::vector<TCountryRec> countries = {
        {.Name = "Germany", .MainPrefix = "DL", .CqZone = 14, .Continent = "EU"},
        {.Name = "Nowhere", .MainPrefix = "", .CqZone = 1, .Continent = "NA"},
        {.Name = "Lonely Isle", .MainPrefix = "ZZ9", .CqZone = 40, .Continent = "OC"},
    };
    // The blanks around DA are dropped and the blank prefix is skipped.
    std::vector<TPrefixRec> prefixes = {{" DA ", 0}, {"   ", 0}};
    // Fourteen more prefixes, DL0 to DL13, are enough to run over one line.
    for (int i = 0; i < 14; ++i) prefixes.push_back({fmt::format("DL{}", i), 0});
    std::vector<std::string> cty, pfx;
    for (const TCountryRec& row : countries) cty.push_back(EncodeCountryRow(row));
    for (const TPrefixRec& row : prefixes) pfx.push_back(EncodePrefixRow(row));
    disk.SetFile("MINE.CTY", EncodeArrayFile(cty, kCountryRowSize));
    disk.SetFile("MINE.PFX", EncodeArrayFile(pfx, kPrefixRowSize));
  }
};

TEST_F(Setup, NatDumpListsEachCountryWithItsPrefixesWrapped) {
  MakeCountryFiles();
  // The extension given is replaced, so mine.xyz leads to MINE.CTY and MINE.PFX.
  ASSERT_EQ(RunNatDump(host, {"mine.xyz", "list.txt"}), kExitOk) << terminal.PrintedErrors();
  // The prefixes start after 38 columns. Before DL7 the line has 69, and 69 + 3 = 72 still fits.
  // With DL7 and its comma it has 73, so DL8 starts the next line.
  EXPECT_EQ(File("list.txt"),
            // A prefix goes on the line while its length and the line's come to 73 at most.
            "Germany:                  14:  DL:    DA,DL0,DL1,DL2,DL3,DL4,DL5,DL6,DL7,\r\n"
            "&                                     DL8,DL9,DL10,DL11,DL12,DL13;(EU)\r\n"
            "Lonely Isle:              40:  ZZ9:   ;(OC)\r\n"
            "\x1A");
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "MINE.XYZ Country file listed to list.txt\n"));
}

TEST_F(Setup, NatDumpSaysWhatIsMissing) {
  EXPECT_EQ(RunNatDump(host, {"mine"}), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "\n\nUsage: NATDUMP InputFile OutputFile\n\n\n\n"));
  EXPECT_EQ(RunNatDump(host, {"nope", "list.txt"}), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "there is no country file nope.CTY"));
  EXPECT_FALSE(disk.Exists("list.txt"));
  MakeCountryFiles();
  // The output name differs from the input file only in letter case and must still be recognised,
  // or the listing would replace the prefix file.
  EXPECT_EQ(RunNatDump(host, {"mine", "mine.pfx"}), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "NATDUMP: mine.pfx is a country file, which ZEBU reads"));
}

// Function keys as a terminal sends them.
std::string FKey(int n, bool shift = false) {
  // The codes skip 16 and 22, so they are looked up and not calculated. Entry 0 is a filler
  // because keys count from 1. Shift adds ;2, so Shift+F11 is sent as ESC [23;2~.
  constexpr std::string_view kCodes[] = {"",   "11", "12", "13", "14", "15",
                                         "17", "18", "19", "20", "21", "23"};
  return fmt::format("\x1b[{}{}~", kCodes[n], shift ? ";2" : "");
}

TEST_F(Setup, KbBindWritesTheEntryAndChangesItTheNextTime) {
  terminal.SetInteractive(true);
  // The first pair maps F1 to F2 and y asks for another. The second maps F1 to F3, which must
  // replace the first entry, and n ends the program.
  terminal.Type(FKey(1) + FKey(2));
  terminal.AddInputLine("y");
  terminal.Type(FKey(1) + FKey(3));
  terminal.AddInputLine("n");
  ASSERT_EQ(RunKbBind(host, {}), kExitOk);
  const std::string ini = File("ZEBU.INI");
  EXPECT_TRUE(Contains(ini, "[KEYMAP]\r\n$3B00=$3D00\r\n")) << ini;
  EXPECT_FALSE(Contains(ini, "$3C00"));
  EXPECT_TRUE(Contains(terminal.Printed(), "Entry made to ZEBU.INI file"));
  // A new Runtime reads the saved file, so this shows that the entry works and not only that it
  // was written.
  EXPECT_EQ(Runtime(host).ui.Remapped(keys::F(1)), keys::F(3));
}

TEST_F(Setup, KbBindSaysWhenItCannotWork) {
  EXPECT_EQ(RunKbBind(host, {}), kExitFailure);
  EXPECT_TRUE(Contains(terminal.PrintedErrors(), "keys can only be read on a terminal"));
  terminal.SetInteractive(true);
  terminal.Type(FKey(1) + FKey(2));
  // Saving needs a renaming, so this makes it fail, and the message of success must then not
  // appear.
  disk.FailEvery(FsOp::Rename);
  EXPECT_EQ(RunKbBind(host, {}), kExitFailure);
  EXPECT_FALSE(Contains(terminal.Printed(), "Entry made"));
}

struct HuePick : Setup {
  int Run(const std::string& keys) {
    terminal.SetInteractive(true);
    terminal.Type(keys);
    return RunHuePick(host, {});
  }
  // Reads through a new Runtime, so it sees what was saved and not what the program had on screen.
  std::string Colour(std::string_view key) { return Runtime(host).settings.GetString(key, "COLORS"); }
};

TEST_F(HuePick, AKeySteppedRoundComesBackAndAltSSavesWhatChanged) {
  std::string keys;
  // A colour has 128 values, so 128 steps bring the window colour back to 2, where it began.
  for (int i = 0; i < 128; ++i) keys += FKey(1);
  // One step each for the frame and, with Shift+F11, the message colour. ESC followed by s is
  // Alt+S, which saves and ends.
  keys += FKey(2) + FKey(11, true) + "\x1bs";
  ASSERT_EQ(Run(keys), kExitOk);
  EXPECT_EQ(Colour("WindowAttr"), AttrName(2));
  EXPECT_EQ(Colour("FrameAttr"), AttrName(5));
  EXPECT_EQ(Colour("Message"), AttrName(55));
}

TEST_F(HuePick, TheSamplesShowTheEditedColours) {
  ASSERT_EQ(Run(FKey(8) + "\x1b"), kExitOk);
  // Run shows the frame before each key; the last one shown had Good Call one step on.
  EXPECT_EQ(terminal.TextAt({11, 1}, 13), "CQ CQ DE QZ9Y");
  // The sample shows 8, the edited value, while 7 is still the stored one.
  EXPECT_EQ(terminal.CellAt({11, 10}).attr, 8);
  EXPECT_EQ(terminal.TextAt({15, 1}, 10), "F1  Window");
  EXPECT_EQ(Colour("CatchGood"), AttrName(7));  // Esc saved nothing
}

TEST_F(HuePick, AltDResetsTheFirstSevenOnly) {
  // F1 and F5 step colours within the first seven and F9 one beyond them, so only CatchDupe keeps
  // its step. The d stands in a string of its own because C++ would otherwise read it as a third
  // hex digit of the escape.
  ASSERT_EQ(Run(FKey(1) + FKey(5) + FKey(9) +
                "\x1b"
                "d"
                "\x1bs"),
            kExitOk);
  EXPECT_EQ(Colour("WindowAttr"), AttrName(2));
  EXPECT_EQ(Colour("StringAttr"), AttrName(56));
  EXPECT_EQ(Colour("CatchDupe"), AttrName(5));
}

}  // namespace
}  // namespace zebu
