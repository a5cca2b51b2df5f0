// The files of a station folder as the built programs meet them: a log with records that cannot be read,
// a data file of another record size, a damaged country file, and companions asked to write their output
// over a file that the programs read.
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/recfile/recfile.h"
#include "host/text.h"
#include "support/buildpaths.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"
#include "tools/toolfixture.h"

namespace zebu {
namespace {

StationFolder Station(const std::string& name) {
  return StationFolder(name, {"[PROFILE]", "Call=W9XYZ", "Qth=IL", "Age=44", "Advice=False"});
}

// A Roundup log of two contacts, made as the logger makes it.
void PutLog(const StationFolder& folder, const std::string& base) {
  ToolFixture tools;
  tools.MakeRoundupLog(base, {{"W1AW", "CT"}, {"K1ZZ", "MA"}});
  for (const char* extension : {"BIN", "NDX"})
    folder.Put(WithExtension(base, extension), tools.File(WithExtension(base, extension)));
}

// The program in a pipe in the folder, without input; its exit code.
int RunIn(const StationFolder& folder, const std::string& command) {
  const int status = std::system(
      fmt::format("cd '{}' && {}/{} </dev/null >>output.txt 2>&1", folder.Path(), BinFolder(), command)
          .c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StationFiles, NoCompanionWritesOverAFileThatTheProgramsReadAndTheLoggerThenStarts) {
  const StationFolder folder = Station("readfiles");
  PutLog(folder, "TEST");
  const std::string settings = folder.Read("ZEBU.INI");
  const std::string data = folder.Read("TEST.BIN");
  const std::string index = folder.Read("TEST.NDX");
  // ENTRYGEN is not among them: it names its output after the call, with the extension LOG.
  for (const std::string name :
       {"ARRL.CTY",   "arrl.pfx", "CQWW.CTY", "cqww.Pfx",     "BEARINGS.DAT", "MASTER.CAL",  "DEFAULT.INI",
        "friend.ini", "ZEBU.INI", "zebu.ini", "USERHELP.TXT", "INI.TXT",      "colors.txt",  "TEST.BIN",
        "test.ndx",   "TEST.BI2", "TEST.BAK", "TEST___S.DAT", "test___r.ix",  "TEST___S.DIA"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RunIn(folder, "logxport TEST " + name), 1);
    EXPECT_EQ(RunIn(folder, "natdump ARRL " + name), 1);
  }
  EXPECT_EQ(RunIn(folder, "mstrgen MASTER"), 1);
  EXPECT_EQ(RunIn(folder, "mstrgen master"), 1);
  EXPECT_TRUE(Contains(folder.Read("output.txt"), "NATDUMP: ARRL.CTY is a country file, which ZEBU reads"));
  EXPECT_TRUE(Contains(folder.Read("output.txt"), "MSTRGEN: master.CAL is the master call list"));
  for (const char* absent : {"ARRL.CTY", "ARRL.PFX", "CQWW.CTY", "CQWW.PFX", "BEARINGS.DAT", "MASTER.CAL",
                             "DEFAULT.INI", "FRIEND.INI", "USERHELP.TXT", "INI.TXT", "COLORS.TXT", "TEST.BI2",
                             "TEST.BAK", "TEST___S.DAT", "TEST___R.IX", "TEST___S.DIA"}) {
    EXPECT_FALSE(folder.Exists(absent) || folder.Exists(Lower(absent))) << absent;
  }
  EXPECT_EQ(folder.Read("ZEBU.INI"), settings);
  EXPECT_EQ(folder.Read("TEST.BIN"), data);
  EXPECT_EQ(folder.Read("TEST.NDX"), index);

  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW TEST");
  EXPECT_TRUE(zebu.WaitFor("2 QSOs loaded."));
  EXPECT_TRUE(zebu.WaitFor("Ready"));
}

// The name is written in capitals, as it always was, but the folders as they are spelled on disk.
TEST(StationFiles, LogxportShowsTheOutputPathAsItWasWritten) {
  const StationFolder folder = Station("outputpath");
  PutLog(folder, "TEST");
  std::filesystem::create_directories(folder.Path() + "/Exports/rr2026");
  ASSERT_EQ(RunIn(folder, "logxport TEST exports/RR2026/rr.adi"), 0) << folder.Read("output.txt");
  EXPECT_TRUE(folder.Exists("Exports/rr2026/RR.ADI"));
  EXPECT_TRUE(Contains(folder.Read("output.txt"), "Outputfile....Exports/rr2026/RR.ADI\n"));
}

TEST(StationFiles, TheLoggerNamesTheRecordsThatItCouldNotReadAndKeepsThem) {
  const StationFolder folder = Station("unreadable");
  PutLog(folder, "TEST");
  std::string data = folder.Read("TEST.BIN");
  data[1 * kQsoRecordSize + 12] = 40;           // the first contact's call runs beyond its field
  data += data.substr(2 * kQsoRecordSize, 30);  // and the file ends inside a third one
  folder.Put("TEST.BIN", data);

  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW TEST");
  ASSERT_TRUE(zebu.WaitFor("1 QSOs loaded."));
  EXPECT_TRUE(zebu.WaitFor("2 records could not be read and are left out: 1, 3"));
  zebu.Send({"M-q"});
  zebu.Send({"y"});
  EXPECT_EQ(zebu.WaitForExit(), 0);
  const std::string kept = folder.Read("TEST.BIN");
  ASSERT_EQ(kept.size(), data.size());
  EXPECT_EQ(kept.substr(kQsoRecordSize, kQsoRecordSize), data.substr(kQsoRecordSize, kQsoRecordSize));
  EXPECT_EQ(kept.substr(3 * kQsoRecordSize), data.substr(3 * kQsoRecordSize));
  EXPECT_TRUE(Contains(folder.Read("ZEBU.DBG"), "records of TEST.BIN that could not be read: 1, 3"));
}

// Met before the log is opened, in the logger's first look at the log's contest.
TEST(StationFiles, ADataFileOfAnotherRecordSizeWritesTheErrorFileAndShowsTheBox) {
  const StationFolder folder = Station("othersize");
  folder.Put("TEST.BIN", EncodeHeader({.ItemSize = 50}, 50) + std::string(200, 'x'));
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW TEST");
  ASSERT_TRUE(zebu.WaitFor("ZEBU I/O Error"));
  EXPECT_TRUE(zebu.WaitFor("1003 Data File created with different record size"));
  EXPECT_TRUE(zebu.WaitFor("See ZEBU.ERR for more information"));
  zebu.Send({"Enter"});
  EXPECT_EQ(zebu.WaitForExit(), 1);
  EXPECT_TRUE(
      Contains(folder.Read("ZEBU.ERR"), "Error 1003 Data File created with different record size\r\n"));
  EXPECT_TRUE(Contains(folder.Read("ZEBU.DBG"), "ZEBU I/O Error 1003 Data File created"));
  EXPECT_FALSE(Contains(folder.Read("ZEBU.DBG"), "Error Error"));
}

TEST(StationFiles, ADamagedCountryFileIsNamed) {
  const StationFolder folder = Station("damagedcty");
  folder.Put("ARRL.CTY", "Germany:                  14:  DL:    DA,DL;(EU)\r\n");
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW TEST");
  EXPECT_TRUE(zebu.WaitFor("ARRL.CTY: Invalid file format"));
  EXPECT_EQ(zebu.WaitForExit(), 1);
}

}  // namespace
}  // namespace zebu
