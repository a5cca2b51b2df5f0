// WAE scoring and QTC traffic through the front door, with the expectations worked out by hand.
#include "contest/rules/wae.h"

#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {
namespace {

TWaeContest& Wae(TestStation& station) { return dynamic_cast<TWaeContest&>(station.Rules()); }

// Accepts the group as picked, after `change` has had its way with it.
QtcSendScreen Accept(std::function<void(TQtcSendRec&)> change = {}) {
  return [change](TQtcSendRec& group, std::string_view) {
    if (change) change(group);
    return true;
  };
}

TEST(Wae, BandWeightsTimesPointsAndQtcLines) {
  TestStation station(Contest::Wae);
  station.Log({.call = "DL1ABC", .band = Band::M80, .serial = 1});
  station.Log({.call = "G3XYZ", .band = Band::M80, .serial = 2});
  station.Log({.call = "DL2ZZ", .band = Band::M40, .serial = 3});
  station.Log({.call = "DL2ZZ", .band = Band::M40, .serial = 3});  // a dupe: no point
  station.Log({.call = "K2AA/MM", .band = Band::M20, .serial = 4});
  // 80 m: DL, G; 40 m: DL; 20 m: the /MM country counts, without a flag. (8 + 3 + 2) x 4 points.
  EXPECT_EQ(station.Score(), 13 * 4);
  EXPECT_FALSE(station.Contact("K2AA/MM").qso.CountryMult);
  EXPECT_EQ(station.Contact("K2AA/MM").qso.Points, 1);
  EXPECT_TRUE(station.Contact("DL2ZZ").qso.Dupe);
}

TEST(Wae, AGroupSentMarksExactlyItsLinesAndTheMarkSurvivesEditsAndRestarts) {
  TestStation station(Contest::Wae);
  for (const char* call : {"DL1ABC", "G3XYZ", "OH2BH", "F5AA", "I2XX"})
    station.Log({.call = call, .band = Band::M20, .serial = 7});
  TQtcSFile& sent = *Wae(station).QtcSendFile();
  // The operator empties line 2 before sending.
  sent.SendQtc("W1AW", Band::M20, false, Wae(station).QtcRecvFile(),
               Accept([](TQtcSendRec& group) { group.Lines[1].Call.clear(); }));
  EXPECT_EQ(sent.Current.Group, "001");
  EXPECT_EQ(sent.Current.Count, "04");
  EXPECT_EQ(station.Contact("DL1ABC").qso.RecdQth, "001");
  EXPECT_EQ(station.Contact("G3XYZ").qso.RecdQth, "");
  EXPECT_EQ(station.Contact("I2XX").qso.RecdQth, "001");

  // An edit that would empty the mark leaves it: the group still names the contact.
  station.Edit(station.Rules().ContactAt(RecordNumber{1}).value(),
               {.call = "DL1ABC", .band = Band::M20, .serial = 8});
  EXPECT_EQ(station.Contact("DL1ABC").qso.RecdQth, "001");
  // Five countries on 20 m x (5 points + 4 lines).
  EXPECT_EQ(station.Score(), 10 * 9);
  station.Restart();
  EXPECT_EQ(station.Contact("DL1ABC").qso.RecdQth, "001");
  EXPECT_EQ(station.Score(), 10 * 9);
  // Only G3XYZ is left to send, and W1AW can take 6 more lines.
  TQtcSFile& again = *Wae(station).QtcSendFile();
  again.SendQtc("W1AW", Band::M20, false, Wae(station).QtcRecvFile(), Accept());
  EXPECT_EQ(again.Current.Count, "01");
  EXPECT_EQ(again.Current.Lines[0].Call, "G3XYZ");
  EXPECT_EQ(again.LinesSentTo("W1AW"), 5);
}

// EDIT SQTC without a terminal: `edit` does what the operator would.
struct EditingScreens : QtcScreens {
  std::function<void(TQtcSendBrowser&)> edit;
  bool SendScreen(TQtcSendRec&, std::string_view) override { return false; }
  bool ReceiveScreen(TQtcRecvRec&) override { return false; }
  void EditSentScreen(TQtcSendBrowser& browser) override { edit(browser); }
  void EditReceivedScreen(TQtcRecvBrowser&) override {}
};

TEST(Wae, TheMarksFollowTheStoredGroupsWhateverHappensToTheContactsOrTheGroups) {
  TestStation station(Contest::Wae);
  for (const char* call : {"DL1ABC", "G3XYZ", "OH2BH"}) station.Log({.call = call, .serial = 7});
  const auto marks = [&] {
    std::vector<std::string> all;
    for (const StoredQso& stored : station.Rules().Contacts())
      all.push_back(stored.qso.Call + "=" + stored.qso.RecdQth);
    return all;
  };
  using Marks = std::vector<std::string>;
  Wae(station).QtcSendFile()->SendQtc("JA1AA", Band::M20, false, nullptr, Accept());

  // A sent contact is deleted, and the next contact logged takes its slot: it is in no group.
  const StoredQso deleted = station.Contact("G3XYZ");
  station.Delete(deleted);
  EXPECT_EQ(station.Log({.call = "F5AA", .serial = 8}).number, deleted.number);
  EXPECT_EQ(marks(), (Marks{"DL1ABC=001", "OH2BH=001", "F5AA="}));
  station.Restart();
  EXPECT_EQ(marks(), (Marks{"DL1ABC=001", "OH2BH=001", "F5AA="}));
  TQtcSFile& sent = *Wae(station).QtcSendFile();
  sent.SendQtc("JA2BB", Band::M20, false, nullptr, Accept());
  EXPECT_EQ(sent.Current.Lines[0].Call, "F5AA");
  EXPECT_EQ(marks(), (Marks{"DL1ABC=001", "OH2BH=001", "F5AA=002"}));

  // EDIT SQTC: OH2BH's line is emptied in group 001, and group 002 becomes 005.
  EditingScreens screens;
  screens.edit = [&](TQtcSendBrowser& browser) {
    browser.Current.Lines[2].Call.clear();
    ASSERT_TRUE(browser.Step(+1));
    // Each change is followed as it is stored, while the screen is still open.
    EXPECT_EQ(marks(), (Marks{"DL1ABC=001", "OH2BH=", "F5AA=002"}));
    browser.Current.Group = "005";
    ASSERT_TRUE(browser.Store());
  };
  Wae(station).EditSentQtcs(screens);
  EXPECT_EQ(marks(), (Marks{"DL1ABC=001", "OH2BH=", "F5AA=005"}));
  station.Restart();
  EXPECT_EQ(marks(), (Marks{"DL1ABC=001", "OH2BH=", "F5AA=005"}));
  // OH2BH can be sent again; an edit of the contact's call takes it out of its group.
  Wae(station).QtcSendFile()->Current = {};
  Wae(station).QtcSendFile()->PickLines(10);
  EXPECT_EQ(Wae(station).QtcSendFile()->Current.Lines[0].Call, "OH2BH");
  station.Edit(station.Contact("DL1ABC"), {.call = "DL1ABD", .qth = "001", .serial = 7});
  EXPECT_EQ(marks(), (Marks{"DL1ABD=", "OH2BH=", "F5AA=005"}));
}

TEST(Wae, ATakenGroupNumberGoesBackToTheScreenWithItsLines) {
  TestStation station(Contest::Wae);
  station.Log({.call = "DL1ABC", .serial = 1});
  station.Log({.call = "G3XYZ", .serial = 2});
  TQtcSFile& sent = *Wae(station).QtcSendFile();
  sent.SendQtc("W1AW", Band::M20, false, nullptr,
               Accept([](TQtcSendRec& group) { group.Lines[1].Call.clear(); }));
  std::vector<std::string> refusals;
  sent.SendQtc("K1ZZ", Band::M20, false, nullptr, [&](TQtcSendRec& group, std::string_view refusal) {
    // The operator types a number that is taken, then one out of range, then one that is free.
    refusals.emplace_back(refusal);
    group.Group = std::array{"001", "1000", "005"}.at(refusals.size() - 1);
    EXPECT_EQ(group.Lines[0].Call, "G3XYZ");
    return true;
  });
  EXPECT_EQ(refusals, (std::vector<std::string>{"", "QTC group 001 is stored already.",
                                                "Group numbers go from 001 to 999."}));
  EXPECT_EQ(sent.Current.Group, "005");
}

TEST(Wae, WithoutACallOrUnsentContactsNoGroupIsUsedUp) {
  TestStation station(Contest::Wae);
  TQtcSFile& sent = *Wae(station).QtcSendFile();
  sent.SendQtc("", Band::M20, false, nullptr, Accept());
  sent.SendQtc("W1AW", Band::M20, false, nullptr, Accept());
  // No contacts: nothing to send, and no group number used up.
  EXPECT_EQ(sent.UsedRecs(), 0);
}

TEST(Wae, RightClickedLinesFillTheReceivedGroup) {
  TQtcRecvRec group;
  EXPECT_EQ(TakeClickedLine("QTC 12/10", 0, group), 3);
  EXPECT_EQ(group.Group, "12");
  EXPECT_EQ(group.Count, "10");
  EXPECT_EQ(TakeClickedLine("1234-DL1ABC-5678", 3, group), 6);
  EXPECT_EQ(group.Lines[0].Time, 12 * 3600 + 34 * 60);
  EXPECT_EQ(group.Lines[0].Call, "DL1ABC");
  EXPECT_EQ(group.Lines[0].Serial, 5678);  // all four digits
  EXPECT_EQ(TakeClickedLine("1235 DL1ABC/P 567", 6, group), 9);
  EXPECT_EQ(group.Lines[1].Call, "DL1ABC/P");
  EXPECT_EQ(group.Lines[1].Serial, 567);
  EXPECT_EQ(TakeClickedLine("1236 OH2BH 001", 30, group), 3);  // after line 10, line 1 again
  EXPECT_EQ(TakeClickedWord("12", 0, group), 0);
  EXPECT_EQ(TakeClickedWord("012", 0, group), 1);
  EXPECT_FALSE(IsCallWord("1234Z"));
  EXPECT_FALSE(IsSerialWord("1234Z"));
  EXPECT_FALSE(IsTimeWord("0960"));
}

TEST(Wae, ReceivedGroupsCountAndAreReportedAlsoWithoutAGroupOne) {
  TestStation station(Contest::Wae);
  station.Log({.call = "DL1ABC", .band = Band::M40, .serial = 1});
  TQtcRObj& received = *Wae(station).QtcRecvFile();
  received.ReceiveQtc("DL1ABC", Band::M40, false, Wae(station).QtcSendFile(), [](TQtcRecvRec& group) {
    TakeClickedLine("QTC 7/2", 0, group);
    TakeClickedLine("1200-OH2BH-012", 3, group);
    TakeClickedLine("1201-F5AA-013", 6, group);
    return true;
  });
  station.Restart();
  EXPECT_EQ(station.Score(), 3 * (1 + 2));
  Wae(station).QtcRecvFile()->WriteSummary();
  const std::string summary = *station.Disk().FileBytes("TEST___R.SUM");
  EXPECT_NE(summary.find("Total QTC's Received = 2"), std::string::npos) << summary;
}

TEST(Wae, TheListingsCountEachGroupOnOneContactSoThatTheyAddUpToTheLinesExchanged) {
  TestStation station(Contest::Wae);
  for (const char* call : {"G3XYZ", "OH2BH", "F5AA", "I2XX"}) station.Log({.call = call, .serial = 1});
  // DL1ABC on 20 m and a minute later on 40 m: both are within 5 minutes of the groups.
  station.Log({.call = "DL1ABC", .band = Band::M20, .serial = 5});
  station.Log({.call = "DL1ABC", .band = Band::M40, .serial = 6});
  Wae(station).QtcSendFile()->SendQtc("DL1ABC", Band::M20, false, nullptr, Accept());
  Wae(station).QtcRecvFile()->ReceiveQtc("DL1ABC", Band::M40, false, nullptr, [](TQtcRecvRec& group) {
    TakeClickedLine("QTC 3/2", 0, group);
    TakeClickedLine("1200-OK1XX-012", 3, group);
    TakeClickedLine("1201-SP9ZZ-013", 6, group);
    return true;
  });
  ASSERT_EQ(Wae(station).QtcSendFile()->Current.Count, "04");
  station.Rules().PrintBandLogs();
  const auto listing = [&](std::string_view extension) {
    return *station.Disk().FileBytes("TEST." + std::string(extension));
  };
  const auto count = [](const std::string& text, std::string_view what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  // Each group on the contact of its own band; every footer adds up to what was sent and received.
  EXPECT_EQ(count(listing("ALL"), "  4S"), 1);
  EXPECT_EQ(count(listing("ALL"), "  2R"), 1);
  EXPECT_NE(listing("ALL").find("QTC's(tx)=4   QTC's(rx)=2"), std::string::npos) << listing("ALL");
  EXPECT_NE(listing("20").find("0005 DL1ABC       599 0005 599 0005 DL     C 1  4S\r\n"), std::string::npos)
      << listing("20");
  EXPECT_NE(listing("20").find("QTC's(tx)=4   QTC's(rx)=0"), std::string::npos);
  EXPECT_NE(listing("40").find("0006 DL1ABC       599 0006 599 0006 DL     C 1  2R\r\n"), std::string::npos)
      << listing("40");
  EXPECT_NE(listing("40").find("QTC's(tx)=0   QTC's(rx)=2"), std::string::npos);
}

// A contact stored on the day before with a time past 86,400 s was made on the group's own day.
TEST(Wae, AGroupCountsOnAContactStoredPastMidnight) {
  TestStation station(Contest::Wae);
  for (const char* call : {"G3XYZ", "OH2BH"}) station.Log({.call = call, .serial = 1});
  const StoredQso logged = station.Log({.call = "DL1ABC", .serial = 5});
  Wae(station).QtcSendFile()->SendQtc("DL1ABC", Band::M20, false, nullptr, Accept());
  ASSERT_EQ(Wae(station).QtcSendFile()->Current.Count, "02");
  TQsoRecord moved = logged.qso;
  moved.Date = DayNumber(static_cast<uint16_t>(logged.qso.Date) - 1);
  moved.Time = logged.qso.Time + TimeOfDay{86400};
  ASSERT_EQ(station.Rules().EditQso(logged, moved).qso.Time, moved.Time);
  station.Rules().PrintBandLogs();
  const std::string all = *station.Disk().FileBytes("TEST.ALL");
  EXPECT_NE(all.find("DL1ABC       599 0003 599 0005 DL     C 1  2S\r\n"), std::string::npos) << all;
  EXPECT_NE(all.find("QTC's(tx)=2"), std::string::npos) << all;
}

TEST(Wae, AMissingIndexIsRebuiltAtTheNextStart) {
  TestStation station(Contest::Wae);
  station.Log({.call = "DL1ABC", .serial = 1});
  Wae(station).QtcSendFile()->SendQtc("W1AW", Band::M20, false, nullptr, Accept());
  station.Restart();
  station.Disk().Remove("TEST___S.IX");
  station.Restart();
  ASSERT_NE(Wae(station).QtcSendFile(), nullptr);
  EXPECT_EQ(Wae(station).QtcSendFile()->LinesSentTo("W1AW"), 1);
}

TEST(Wae, AThousandthGroupIsToldBeforeTheScreenOpens) {
  TestStation station(Contest::Wae);
  station.Log({.call = "DL1ABC", .serial = 1});
  TQtcSFile& sent = *Wae(station).QtcSendFile();
  TQtcRObj& received = *Wae(station).QtcRecvFile();
  for (int i = 1; i <= kMostGroups; ++i) {
    TQtcSendRec out;
    out.Group = ThreeDigits(i);
    out.Call = "S" + std::to_string(i);
    ASSERT_TRUE(sent.AddRecord(EncodeSendRec(out)));
    TQtcRecvRec in;
    in.Sequence = static_cast<uint16_t>(i);
    in.Call = "R" + std::to_string(i);
    ASSERT_TRUE(received.AddRecord(EncodeRecvRec(in)));
  }
  bool opened = false;
  station.Told().received.clear();
  sent.SendQtc("W1AW", Band::M20, false, &received,
               [&](TQtcSendRec&, std::string_view) { return opened = true; });
  received.ReceiveQtc("W1AW", Band::M20, false, &sent, [&](TQtcRecvRec&) { return opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_EQ(sent.UsedRecs(), kMostGroups);
  EXPECT_EQ(received.UsedRecs(), kMostGroups);
  // Whole, in the receive window with the other refusals of Ctrl-S and Ctrl-R.
  EXPECT_EQ(station.Told().received,
            "\r\aThe QTC send file holds 999 groups: no more can be stored.\r"
            "\r\aThe QTC receive file holds 999 groups: no more can be stored.\r");
}

}  // namespace
}  // namespace zebu
