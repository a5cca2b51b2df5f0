// Built loggers on pseudo-terminals: three stations in a ring, and a station with a radio and a cluster.
#include <iostream>
#include <memory>

#include <gtest/gtest.h>

#include "station/network/block.h"
#include "support/buildpaths.h"
#include "support/ptys.h"
#include "support/stationfolder.h"
#include "support/tmuxsession.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 15s;

StationFolder Station(const std::string& name, const std::string& ini) {
  StationFolder folder(name);
  folder.Put("ZEBU.INI", "[Profile]\r\nCall=W9XYZ\r\nQth=IL\r\nAge=44\r\n" + ini);
  return folder;
}

bool Shows(const TmuxSession& session, const std::string& text) {
  for (const std::string& row : session.Screen()) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

class Ring : public ::testing::Test {
 protected:
  Ring() : ring(3) {
    for (int station = 1; station <= 3; ++station) {
      const std::string ini = "[NetWork]\r\nStationNum=" + std::to_string(station) +
                              "\r\nLoop=1\r\nComportA=1\r\n[COM1]\r\nDevice=" + ring.Device(station) +
                              "\r\nBaudRate=9600\r\n";
      folders.push_back(Station("ring" + std::to_string(station), ini));
      loggers.push_back(
          std::make_unique<TmuxSession>(folders.back().Path(), BinFolder() + "/zebu -NOW RING"));
    }
  }
  TmuxSession& operator[](int station) { return *loggers[static_cast<size_t>(station - 1)]; }
  // Waits until every station but `except` shows the text.
  bool AllOthersShow(int except, const std::string& text) {
    for (int station = 1; station <= 3; ++station) {
      if (station == except || (*this)[station].WaitFor(text, kLimit)) continue;
      for (const std::string& row : (*this)[station].Screen()) std::cerr << row << "\n";
      return false;
    }
    return true;
  }

  PtyRing ring;
  std::vector<StationFolder> folders;
  std::vector<std::unique_ptr<TmuxSession>> loggers;
};

TEST_F(Ring, AContactAChangeADeletionANoteAndAPingGoRound) {
  for (int station = 1; station <= 3; ++station) ASSERT_TRUE((*this)[station].WaitFor("Ready", kLimit));

  (*this)[1].Type("W1AW");
  (*this)[1].Send({"Tab"});
  (*this)[1].Type("CT");
  (*this)[1].Send({"End"});
  EXPECT_TRUE(AllOthersShow(1, "W1AW         CT  0000 59 0001  Q    1   N"));

  // Station 1 corrects the state in place; leaving the row commits it and sends the change.
  (*this)[1].Send({"Down", "Tab", "C-y"});
  (*this)[1].Type("MA");
  (*this)[1].Send({"Escape"});
  EXPECT_TRUE(AllOthersShow(1, "W1AW         MA  0000 59 0001  Q    1   N"));

  // Station 2 corrects the call: the contact as it was is deleted everywhere, the new one logged.
  (*this)[2].Send({"Down", "C-y"});
  (*this)[2].Type("K1ZZ");
  (*this)[2].Send({"Escape"});
  EXPECT_TRUE(AllOthersShow(2, "K1ZZ         MA  0000 59 0001  Q    1   N"));
  for (int station : {1, 3}) {
    EXPECT_FALSE(Shows((*this)[station], "W1AW         MA")) << "station " << station;
  }

  // A note from station 3 to all.
  (*this)[3].Send({"M-g"});
  ASSERT_TRUE((*this)[3].WaitFor("Send Note", kLimit));
  (*this)[3].Send({"Tab"});
  (*this)[3].Type("QRV ON 40");
  (*this)[3].Send({"Enter"});
  EXPECT_TRUE(AllOthersShow(3, "From # 3 : QRV ON 40"));

  // A ping from station 3 to station 1, put on the line into station 1: the pong goes on through station 2.
  ring.InjectInto(1, EncodeBlock({.from = 3, .to = 1, .body = PingBody{}}));
  EXPECT_TRUE((*this)[1].WaitFor("Ping from S# 3", kLimit));
  EXPECT_TRUE((*this)[3].WaitFor("Propagation is good to S# 1", kLimit));

  for (int station = 1; station <= 3; ++station) {
    (*this)[station].Send({"M-q"});
    ASSERT_TRUE((*this)[station].WaitFor("Exit to DOS (Y/N) ?", kLimit));
    (*this)[station].Send({"y"});
    EXPECT_EQ((*this)[station].WaitForExit(), 0);
  }
}

// A DX spot line with its fields in their columns.
std::string SpotLine(const std::string& khz, const std::string& call, const std::string& comment) {
  std::string line = "DX de K1TTT:";
  line.resize(16, ' ');
  line += std::string(8 - khz.size(), ' ') + khz;
  line.resize(26, ' ');
  line += call;
  line.resize(39, ' ');
  line += comment;
  line.resize(70, ' ');
  return line + "1234Z";
}

TEST(RadioStation, TheBandFollowsTheRadioAndAPickedSpotTunesIt) {
  PtyKenwood radio(14'080'000);
  const StationFolder folder = Station(
      "radio", "[RADIO]\r\nType=KENWOOD\r\nComPort=2\r\nPoll=200\r\n[COM2]\r\nDevice=" + radio.Device() +
                   "\r\nBaudRate=4800\r\n[CLUSTER]\r\nComPort=FILE\r\nBeep-OK=0\r\n");
  TmuxSession zebu(folder.Path(), BinFolder() + "/zebu -NOW RADIO");
  ASSERT_TRUE(zebu.WaitFor("Ready", kLimit));
  EXPECT_TRUE(zebu.WaitFor("╡Que╞╡20╞", kLimit));
  radio.Tune(7'040'000);
  EXPECT_TRUE(zebu.WaitFor("╡Que╞╡40╞", kLimit));

  folder.Put("SPOTS.TXT", SpotLine("21085.0", "DL1ABC", "RTTY CONTEST") + "\r\n");
  // The spot on the message line, its call in the 12 columns that it has in the line.
  ASSERT_TRUE(zebu.WaitFor("DL1ABC       RTTY CONTEST", kLimit));
  EXPECT_FALSE(folder.Exists("SPOTS.TXT"));
  zebu.Send({"M-a"});
  ASSERT_TRUE(zebu.WaitFor("Packet", kLimit));
  zebu.Send({"Enter"});
  EXPECT_TRUE(zebu.WaitFor("╡Que╞╡15╞", kLimit));
  EXPECT_EQ(radio.Hz(), 21'085'000);
  EXPECT_TRUE(zebu.WaitFor("DL1ABC", kLimit));

  // The band keys tune the radio to the band's own frequency.
  zebu.Send({"M-F2"});
  EXPECT_TRUE(zebu.WaitFor("╡Que╞╡10╞", kLimit));
  EXPECT_EQ(radio.Hz(), 28'080'000);

  zebu.Send({"M-q"});
  ASSERT_TRUE(zebu.WaitFor("Exit to DOS (Y/N) ?", kLimit));
  zebu.Send({"y"});
  EXPECT_EQ(zebu.WaitForExit(), 0);
}

}  // namespace
}  // namespace zebu
