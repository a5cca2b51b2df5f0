// Contacts, changes and deletions from other stations, applied to a whole contest.
#include "console/stationlink.h"

#include <gtest/gtest.h>

#include "support/teststation.h"

namespace zebu {
namespace {

// The members build on each other in declaration order: clock and trace take files and the
// station's settings, and link stands last because its constructor takes the rules, serials and
// trace. Moving link above them would hand it objects that do not exist yet.
class FromAnotherStation : public ::testing::Test {
 protected:
  FromAnotherStation()
      : link(station.Rules(), serials, trace, {.rows_changed = [this] { ++rows_changed; }}) {}

  // The contact as another station logged it, `seconds` away from ours.
  static TQsoRecord AsSent(const StoredQso& ours, int seconds) {
    TQsoRecord qso = ours.qso;
    // A negative `seconds` puts the sender's time before ours, as -5 does in the deletion test.
    qso.Time += TimeOfDay(seconds);
    return qso;
  }
  std::string Traced() { return station.Disk().FileBytes("ZEBU.DBG").value_or(""); }
  // The live score must be the score after a restart.
  void ExpectScoreAfterRestart(int64_t score) {
    EXPECT_EQ(station.Score(), score);
    // link was built on the rules as they stood before the restart, so the tests call this as
    // their last step and leave link alone afterwards.
    station.Restart();
    EXPECT_EQ(station.Score(), score);
  }

  TestStation station{Contest::ArrlRoundup};
  Files files{station.Disk()};
  TUtcClock clock{station.Timer(), station.Settings()};
  Trace trace{files, clock, station.Settings()};
  TSerialNumbers serials;
  int rows_changed = 0;
  TStationLink link;
};

TEST_F(FromAnotherStation, AContactIsScoredAndStoredAsItCame) {
  station.Log({"K1ZZ", "CT", Band::M40});
  // The copy comes from K1ZZ, which was first to count CT, so the multiplier flag it brings along
  // must be worked out anew here instead of being kept.
  TQsoRecord qso = AsSent(station.Contact("K1ZZ"), 60);
  qso.Call = "W1AW";
  qso.Band = Band::M20;
  qso.RecdSerial = 17;
  link.QsoArrived(qso);
  const TQsoRecord stored = station.Contact("W1AW").qso;
  EXPECT_EQ(stored.Time, qso.Time);
  EXPECT_EQ(stored.RecdSerial, 17);
  EXPECT_FALSE(stored.QthMult);  // CT was worked first here
  EXPECT_FALSE(link.FromNetwork());
  ExpectScoreAfterRestart(2);
}

TEST_F(FromAnotherStation, AChangeReachesTheContactThatWasMeantAndNoOther) {
  // Two contacts of one minute, which the sender has under each other's keys.
  const StoredQso w1aw = station.Log({"W1AW", "CT"});
  TQsoRecord k1zz_sent = AsSent(w1aw, 0);
  k1zz_sent.Call = "K1ZZ";
  link.QsoArrived(k1zz_sent);
  const StoredQso k1zz = station.Contact("K1ZZ");
  // If both had one key, the checks below could not tell which contact the edit reached.
  ASSERT_NE(k1zz.key, w1aw.key);

  TQsoRecord edited = k1zz_sent;
  edited.RecdQth = "MA";
  // This identity comes from a record with exactly W1AW's time, so the time alone cannot pick out
  // the contact.
  link.QsoEdited(IdentityOf(k1zz_sent), edited);
  EXPECT_EQ(station.Contact("K1ZZ").qso.RecdQth, "MA");
  EXPECT_EQ(station.Contact("W1AW").qso.RecdQth, "CT");
  EXPECT_TRUE(station.Contact("K1ZZ").qso.QthMult);  // MA is a new state
  EXPECT_EQ(rows_changed, 1);
  // Two contacts of one point each times two states, CT and MA, give 4.
  ExpectScoreAfterRestart(4);
}

TEST_F(FromAnotherStation, AChangedTimeReachesTheContactToo) {
  const StoredQso ours = station.Log({"W1AW", "CT"});
  const TQsoRecord sent = AsSent(ours, 2);
  TQsoRecord edited = sent;
  edited.Time = sent.Time - TimeOfDay(600);
  // The edit changes the time itself, so the identity carries the key of the record as it was
  // before. The sender's clock is also 2 seconds off ours, which must not prevent the match.
  link.QsoEdited(IdentityOf(edited, KeyOf(sent)), edited);
  EXPECT_EQ(station.Contact("W1AW").qso.Time, edited.Time);
  // A count of 1 shows that the contact was changed in place and not added a second time.
  EXPECT_EQ(station.Rules().QsoCount(), 1);
}

TEST_F(FromAnotherStation, ADeletionHandsTheMultiplierOnAndKeepsTheScore) {
  const StoredQso w1aw = station.Log({"W1AW", "CT"});
  station.Log({"K1ZZ", "CT"});
  link.QsoDeleted(IdentityOf(AsSent(w1aw, -5)));
  EXPECT_EQ(station.Rules().QsoCount(), 1);
  EXPECT_TRUE(station.Contact("K1ZZ").qso.QthMult);
  // The score falls from 2 points x 1 state to 1 x 1: a contact goes, but CT still counts.
  ExpectScoreAfterRestart(1);
}

TEST_F(FromAnotherStation, OneThatMatchesNoContactChangesNothingAndIsTraced) {
  const StoredQso ours = station.Log({"W1AW", "CT"});
  TQsoRecord other_band = ours.qso;
  other_band.Band = Band::M40;
  TQsoRecord too_late = AsSent(ours, 3600);
  // Each record differs from ours in one respect only, the band or an hour of time, so either
  // difference alone must prevent a match.
  for (const TQsoRecord& meant : {other_band, too_late}) {
    TQsoRecord edited = meant;
    edited.RecdQth = "MA";
    link.QsoEdited(IdentityOf(meant), edited);
    link.QsoDeleted(IdentityOf(meant));
  }
  EXPECT_EQ(station.Contact("W1AW").qso, ours.qso);
  EXPECT_EQ(rows_changed, 0);
  EXPECT_NE(Traced().find("NetWork: No contact here is the one changed by another station: W1AW on 40 m"),
            std::string::npos)
      << Traced();
  EXPECT_NE(Traced().find("NetWork: No contact here is the one deleted"), std::string::npos);
  ExpectScoreAfterRestart(1);
}

TEST_F(FromAnotherStation, SerialCountersOnlyRise) {
  serials.RaiseTo(Band::M20, 10);
  link.SerialsArrived(Band::M20, 7, 12);
  EXPECT_EQ(serials.BandCount(Band::M20), 10);
  EXPECT_EQ(serials.Total(), 12);
  // Read as a signed 16-bit number, 65535 would be -1 and could never raise a counter.
  link.SerialsArrived(Band::M40, 65535, 65535);  // compared unsigned
  EXPECT_EQ(serials.BandCount(Band::M40), 65535);
}

TEST_F(FromAnotherStation, ASpotIsOfUseUntilItsCallIsWorkedOnItsBand) {
  station.Log({"W1AW", "CT", Band::M20});
  EXPECT_FALSE(link.SpotNeeded("W1AW", Band::M20));
  EXPECT_TRUE(link.SpotNeeded("W1AW", Band::M40));
  EXPECT_TRUE(link.SpotNeeded("K1ZZ", Band::M20));
}

}  // namespace
}  // namespace zebu
