// A WAE contest with QTC traffic in the built logger: contacts, a group sent, a group received by right
// clicks on the text that the modem delivers, a restart, and the score and reports worked out by hand.
#include <thread>

#include <gtest/gtest.h>

#include "support/buildpaths.h"
#include "support/ptys.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

// The screen row that shows the text, counted from 1; 0 when none does.
int RowOf(const TmuxSession& session, const std::string& text) {
  const std::vector<std::string> rows = session.Screen();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
  return 0;
}

bool WaitGone(const TmuxSession& session, const std::string& text) {
  for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(100ms))
    if (RowOf(session, text) == 0) return true;
  return false;
}

// The score as the window right of the receive window shows it, at the end of row 15.
std::string ScoreShown(const TmuxSession& session) {
  const std::string row = session.Screen().at(14);
  const size_t end = row.find_last_not_of(' ');
  return end == std::string::npos
             ? ""
             : row.substr(row.find_last_of(' ', end) + 1, end - row.find_last_of(' ', end));
}

void RightClick(TmuxSession& session, int row, int column) {
  session.Type("\x1b[<2;" + std::to_string(column) + ";" + std::to_string(row) + "M");
  std::this_thread::sleep_for(150ms);
}

void LogContact(TmuxSession& session, const std::string& call, const std::string& serial) {
  session.Type(call);
  session.Send({"Tab"});
  session.Type(serial);
  session.Send({"End"});
  ASSERT_TRUE(session.WaitFor(call + " ")) << call;
}

// Leaves the logger with Alt-Q and Y; true when it ended with exit code 0.
bool Leave(TmuxSession& session) {
  session.Send({"M-q"});
  if (!session.WaitFor("Exit to DOS (Y/N) ?")) return false;
  session.Send({"y"});
  return session.WaitForExit() == 0;
}

// Past Set My Information, as far as the start's line of the contacts loaded.
bool Started(TmuxSession& session, const std::string& loaded) {
  if (!session.WaitFor("Set My Information")) return false;
  session.Send({"Escape"});
  return session.WaitFor(loaded);
}

TEST(WaeQtc, SendReceiveRestartAndReport) {
  PtyRing modem(2);
  const StationFolder folder(
      "waeqtc", {"[CURRENT]", "Contest=WAEDC RTTY Contest", "Band=2", "[PROFILE]", "Call=W9XYZ", "[TNC1]",
                 "Type=USER-DEF", "ComPort=1", "[COM1]", "Device=" + modem.Device(1)});
  const std::string zebu = BinFolder() + "/zebu -NOW WAE";
  {
    TmuxSession station(folder.Path(), zebu);
    ASSERT_TRUE(station.WaitFor("Set My Information"));
    station.Send({"Escape"});
    ASSERT_TRUE(station.WaitFor("Ready"));
    LogContact(station, "DL1ABC", "1");
    LogContact(station, "G3XYZ", "2");
    LogContact(station, "OH2BH", "3");

    // A group of the three to DK0XX; F1 repeats its first line.
    station.Type("DK0XX");
    station.Send({"C-s"});
    ASSERT_TRUE(station.WaitFor("Send QTC Data"));
    EXPECT_TRUE(station.WaitFor("QTC 001/03 DK0XX"));
    EXPECT_GT(RowOf(station, "/DL1ABC "), 0);
    EXPECT_EQ(ScoreShown(station), "18");  // DL, G and OH weighed 2, three points
    station.Send({"F1"});
    station.Send({"C-j"});
    ASSERT_TRUE(station.WaitFor("QTC sent data saved to disk."));
    EXPECT_EQ(ScoreShown(station), "36") << "three lines sent";

    // A group from OK1XX, clicked line by line while the modem goes on printing.
    station.Send({"M-w"});
    station.Type("OK1XX");
    station.Send({"C-r"});
    ASSERT_TRUE(station.WaitFor("Receive QTC Data"));
    modem.InjectInto(1, "\rQTC 7/2\r1201-UA3AAA-0123\r1202 JA1XX/P 045\r");
    ASSERT_TRUE(station.WaitFor("1202 JA1XX/P 045"));
    const int header = RowOf(station, "QTC 7/2");
    ASSERT_GT(header, 0);
    RightClick(station, header, 3);
    modem.InjectInto(1, "RYRY");
    RightClick(station, header + 1, 3);
    RightClick(station, header + 2, 3);
    EXPECT_TRUE(station.WaitFor("1202/JA1XX/P "));
    EXPECT_TRUE(station.WaitFor("1201/UA3AAA "));
    station.Send({"C-j"});
    ASSERT_TRUE(station.WaitFor("QTC received data saved to disk."));
    EXPECT_EQ(ScoreShown(station), "48") << "two lines received";

    // One more contact: only it is offered to the next station.
    station.Send({"M-w"});
    LogContact(station, "F5AAA", "4");
    station.Type("DJ0YY");
    station.Send({"C-s"});
    ASSERT_TRUE(station.WaitFor("QTC 002/01 DJ0YY"));
    EXPECT_GT(RowOf(station, "/F5AAA "), 0);
    EXPECT_EQ(RowOf(station, "/DL1ABC "), 0);
    station.Send({"C-j"});
    ASSERT_TRUE(station.WaitFor("QTC sent data saved to disk."));
    station.Send({"M-w"});
    ASSERT_TRUE(Leave(station));
  }

  TmuxSession again(folder.Path(), zebu);
  ASSERT_TRUE(Started(again, "4 QSOs loaded."));
  // Nothing is left to send after the restart.
  again.Type("SM0ZZ");
  again.Send({"C-s"});
  EXPECT_TRUE(again.WaitFor("No QTC's available for sending!"));
  EXPECT_FALSE(again.WaitFor("Send QTC Data", 300ms));
  again.Send({"M-w"});
  // The sent groups in their edit screen, stepped through with F8.
  again.Type("EDIT SQTC");
  again.Send({"Tab"});
  ASSERT_TRUE(again.WaitFor("Edit QTC Log Data"));
  EXPECT_TRUE(again.WaitFor("QTC 001/03 DK0XX"));
  again.Send({"F8"});
  EXPECT_TRUE(again.WaitFor("QTC 002/01 DJ0YY"));
  again.Send({"C-j"});
  EXPECT_TRUE(WaitGone(again, "Edit QTC Log Data"));
  again.Type("WRITELOG");
  again.Send({"Tab"});
  ASSERT_TRUE(again.WaitFor("Report Preparation Complete", 10s)) << [&] {
    std::string text;
    for (const std::string& row : again.Screen()) text += row + "\n";
    return text;
  }();

  // DL, G, OH and F on 20 m, weighed 2: 8; 4 points and 4 lines sent and 2 received: 8 x 10.
  EXPECT_NE(folder.Read("WAE.SUM").find("Claimed Score: 80"), std::string::npos) << folder.Read("WAE.SUM");
  const std::string sent = folder.Read("WAE____S.SUM");
  EXPECT_NE(sent.find("20Mtrs    DK0XX        001/03"), std::string::npos) << sent;
  EXPECT_NE(sent.find("20Mtrs    DJ0YY        002/01"), std::string::npos) << sent;
  EXPECT_NE(sent.find("Total QTC's Sent = 4"), std::string::npos) << sent;
  const std::string received = folder.Read("WAE____R.RPT");
  EXPECT_NE(received.find("Mtrs from OK1XX\r\n\r\n      1201/UA3AAA/123\r\n      1202/JA1XX/P/045\r\n"),
            std::string::npos)
      << received;
  EXPECT_NE(folder.Read("WAE____R.SUM").find("Total QTC's Received = 2"), std::string::npos);
  EXPECT_NE(folder.Read("WAE____S.RPT").find("/DL1ABC/001"), std::string::npos);
}

// A sent contact deleted and a new one logged into its slot; a group renumbered to a number that is taken.
TEST(WaeQtc, TheMarksFollowTheGroupsAndTheEditScreenSaysWhyItStays) {
  const StationFolder folder(
      "waemarks", {"[CURRENT]", "Contest=WAEDC RTTY Contest", "Band=2", "[PROFILE]", "Call=W9XYZ"});
  const std::string zebu = BinFolder() + "/zebu -NOW WAE";
  {
    TmuxSession station(folder.Path(), zebu);
    ASSERT_TRUE(station.WaitFor("Set My Information"));
    station.Send({"Escape"});
    ASSERT_TRUE(station.WaitFor("Ready"));
    LogContact(station, "DL1ABC", "1");
    LogContact(station, "G3XYZ", "2");
    station.Type("DK0XX");
    station.Send({"C-s"});
    ASSERT_TRUE(station.WaitFor("QTC 001/02 DK0XX"));
    station.Send({"C-j"});
    ASSERT_TRUE(station.WaitFor("QTC sent data saved to disk."));
    station.Send({"M-w"});

    // G3XYZ is deleted; F5AAA takes its slot in the log and is the one contact left to send.
    station.Send({"M-e"});
    ASSERT_TRUE(station.WaitFor("Edit QSO Information"));
    station.Send({"F1"});
    station.Type("G3XYZ");
    station.Send({"Enter"});
    ASSERT_TRUE(station.WaitFor("Callsign    G3XYZ"));
    station.Send({"F10"});
    ASSERT_TRUE(station.WaitFor("Press Enter to delete this record"));
    station.Send({"Enter", "F4"});
    ASSERT_TRUE(WaitGone(station, "Edit QSO Information"));
    LogContact(station, "F5AAA", "3");
    station.Send({"C-a"});
    EXPECT_TRUE(station.WaitFor("QTC's available: 1 "));
    ASSERT_TRUE(Leave(station));
  }

  TmuxSession again(folder.Path(), zebu);
  ASSERT_TRUE(Started(again, "2 QSOs loaded."));
  again.Type("SM0ZZ");
  again.Send({"C-s"});
  ASSERT_TRUE(again.WaitFor("QTC 002/01 SM0ZZ"));
  EXPECT_GT(RowOf(again, "/F5AAA "), 0);
  again.Send({"C-j"});
  ASSERT_TRUE(again.WaitFor("QTC sent data saved to disk."));
  again.Send({"M-w"});
  // Group 001 renumbered to 002, which is taken: the screen stays and says why, whole.
  again.Type("EDIT SQTC");
  again.Send({"Tab"});
  ASSERT_TRUE(again.WaitFor("QTC 001/02 DK0XX"));
  again.Send({"C-y"});
  again.Type("002");
  again.Send({"C-j"});
  EXPECT_TRUE(again.WaitFor("QTC group 002 is stored already: the changes are not saved."));
  // Esc puts the group back as it is on file.
  again.Send({"Escape"});
  EXPECT_TRUE(again.WaitFor("QTC 001/02 DK0XX"));
  again.Send({"C-j"});
  EXPECT_TRUE(WaitGone(again, "Edit QTC Log Data"));
}

}  // namespace
}  // namespace zebu
