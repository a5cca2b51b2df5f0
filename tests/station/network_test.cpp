/*
 * Runs two, three or eight loggers in one process over fake serial cables, as a ring or a chain,
 * and checks what each of them ends up holding. A contact takes one path throughout: it goes into
 * the sender's ContactStore first, then out through its network, and every receiving network hands
 * it to its own store through the NetworkEvents callbacks. Nothing is received until somebody
 * polls, so the tests call Settle after sending and before they compare stations. The stations
 * share one timer and one set of ports but nothing else.
 */
#include "station/network/network.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "host/text.h"
#include "stationfixture.h"

namespace zebu {
namespace {

// The log of one station, as the contest would keep it: a contact whose second is taken moves on by 3 s.
class ContactStore : public NetworkEvents {
 public:
  // Kept in order of arrival, so an edited contact moves to the end. No two entries have the same
  // KeyOf, because both new and edited contacts come in through Add.
  std::vector<TQsoRecord> qsos;
  int missed = 0;
  Band entry_band = Band::M20;

  // The test runs again after each step because the next second may be taken too: with 43200 and
  // 43203 in the log, a third contact at 43200 ends at 43206. The reference points into the vector
  // and holds only until the next Add or erase.
  TQsoRecord& Add(TQsoRecord qso) {
    while (std::ranges::any_of(qsos, [&](const TQsoRecord& q) { return KeyOf(q) == KeyOf(qso); })) {
      qso.Time += TimeOfDay(3);
    }
    return qsos.emplace_back(std::move(qso));
  }
  void QsoArrived(const TQsoRecord& qso) override { Add(qso); }
  // The contact is looked up by what the sender meant, since this station may hold it under
  // another second. An edit that finds nothing adds nothing and is only counted.
  void QsoEdited(const QsoIdentity& meant, const TQsoRecord& edited) override {
    const std::optional<size_t> found = FindMeantQso(qsos, meant);
    if (!found) {
      ++missed;
      return;
    }
    // The old copy goes before Add runs. If it were still there, an edit that keeps the time would
    // collide with itself and move the contact on by 3 s.
    qsos.erase(qsos.begin() + *found);
    Add(edited);
  }
  void QsoDeleted(const QsoIdentity& meant) override {
    const std::optional<size_t> found = FindMeantQso(qsos, meant);
    if (!found) {
      ++missed;
      return;
    }
    qsos.erase(qsos.begin() + *found);
  }
  void SerialsArrived(Band, uint16_t, uint16_t) override {}
  void SerialsRequested() override {}
  // The network asks for this while it runs, so a test can change entry_band at any point to
  // decide how a pass is shown.
  Band EntryBand() const override { return entry_band; }

  // What every station must agree on: all but the second under which each copy is stored.
  std::vector<std::string> Contents() const {
    std::vector<std::string> contents;
    for (TQsoRecord qso : qsos) {
      qso.Time = {};
      contents.push_back(qso.Call + "/" + std::string(kBandNames[qso.Band]) + "/" +
                         std::to_string(qso.RecdSerial));
    }
    // Stations receive the same contacts in different orders, so unsorted lists would differ even
    // when the logs agree.
    std::ranges::sort(contents);
    return contents;
  }
};

// The network calls back into store and works with station, so both are declared before it: they
// are built first and destroyed last. A Logger must also stay where it was built, because the key
// callback in the environment holds the address of its station.
struct Logger {
  Logger(FakeTimer& timer, FakeSerialPorts& ports, int number, const std::string& ini)
      : station(timer, ports, ini), network(station.Environment(), store, number, "TEST.MSG") {}
  StationRig station;
  ContactStore store;
  TNetWork network;
};

// A ring station uses a single port, while a chain station has a second one for its other
// neighbour. Ini(2, false) names the devices s2a and s2b, and these names must match the ones Net
// puts on the cables.
std::string Ini(int number, bool ring) {
  std::string ini = "[NETWORK]\r\nStationNum=" + std::to_string(number) + "\r\nLoop=" + (ring ? "1" : "0") +
                    "\r\nComportA=1\r\n";
  if (!ring) ini += "ComPortB=2\r\n";
  ini += "[COM1]\r\nDevice=s" + std::to_string(number) + "a\r\n";
  ini += "[COM2]\r\nDevice=s" + std::to_string(number) + "b\r\n";
  return ini;
}

// The loggers hold on to the timer and the ports, so they are declared after both and destroyed
// before them.
class Net {
 public:
  // Stations 1..count as a ring (each sends on to the next) or a chain (1 - 2 - ... - count).
  Net(int count, bool ring, FakeSerialPorts::Noise noise = {}) {
    // The cables are laid before any logger exists, because a logger opens its ports as it is
    // constructed.
    for (int i = 1; i <= count; ++i) {
      const std::string me = "s" + std::to_string(i);
      // The modulo closes the ring: of 8 stations, 7 leads to 8 and 8 leads back to 1. In a chain
      // the last station gets a name here too, but no cable.
      const std::string next = "s" + std::to_string(i % count + 1);
      if (ring) {
        ports.ConnectOneWay(me + "a", next + "a", noise);
      } else if (i < count) {
        ports.Connect(me + "b", next + "a", noise);
      }
    }
    for (int i = 1; i <= count; ++i)
      loggers.push_back(std::make_unique<Logger>(timer, ports, i, Ini(i, ring)));
  }
  // Station numbers start at 1. A number outside 1..count makes at() throw instead of reading past
  // the loggers.
  Logger& operator[](int number) { return *loggers.at(number - 1); }

  // Polls every station until nothing is waiting on any line.
  void Settle() {
    // The limit turns a block that circles the ring for ever into a failed test instead of a
    // hanging one.
    for (int turn = 0; turn < 10'000; ++turn) {
      // Every station is polled before the lines are looked at, because a station polled late can
      // pass bytes on to one that was polled early.
      for (auto& logger : loggers) logger->network.Idle();
      bool waiting = false;
      for (auto& logger : loggers) {
        for (const char* link : {"a", "b"}) {
          // Find gives null for a port that does not exist, such as link b in a ring, and that
          // counts as nothing waiting.
          const FakeSerialPort* port = ports.Find("s" + std::to_string(logger->network.Station()) + link);
          waiting = waiting || (port && !port->Waiting().empty());
        }
      }
      if (!waiting) return;
    }
    FAIL() << "the network never settled";
  }

  FakeTimer timer;
  FakeSerialPorts ports;
  std::vector<std::unique_ptr<Logger>> loggers;
};

// All contacts get the same date, so two with equal seconds compete for the same place in a log.
TQsoRecord Qso(std::string call, int seconds, Band band = Band::M20) {
  TQsoRecord qso;
  qso.Date = DayNumberOf(std::chrono::year{2026} / 1 / 3);
  qso.Time = TimeOfDay(seconds);
  qso.Call = std::move(call);
  qso.Band = band;
  return qso;
}

// What goes out is the stored copy and its key, not the argument, since Add may have moved the
// second. Sending the argument would tell the others a time that this station does not hold.
void LogAt(Logger& logger, const TQsoRecord& qso) {
  const TQsoRecord& stored = logger.store.Add(qso);
  logger.network.SendRecord(true, stored, KeyOf(stored));
}

// The fixed seed makes each run repeatable. If logged is given, it receives every version of every
// contact that a station entered or edited, with the time blanked.
void RunBusyContest(Net& net, int count, unsigned seed, std::vector<std::string>* logged = nullptr) {
  std::mt19937 random(seed);
  // Gives 0..n-1. The argument must not be 0, which is why an empty store is skipped before one of
  // its contacts is picked.
  const auto pick = [&](int n) { return static_cast<int>(random() % n); };
  const auto note = [&](const TQsoRecord& qso) {
    if (!logged) return;
    TQsoRecord copy = qso;
    // Each station may store the contact under a different second, so the time cannot be part of a
    // later comparison.
    copy.Time = {};
    logged->push_back(EncodeQso(copy));
  };
  for (int round = 0; round < 30; ++round) {
    // Every station logs in the same second, so keys collide everywhere.
    for (int i = 1; i <= count; ++i) {
      // The call names the station and the round, so no two new contacts are alike: station 3 logs
      // K3R7 in round 7 at 43200 + 420 = 43620.
      TQsoRecord qso =
          Qso("K" + std::to_string(i) + "R" + std::to_string(round), 12 * 3600 + round * 60, kBands[pick(5)]);
      qso.RecdSerial = static_cast<uint16_t>(round);
      note(qso);
      LogAt(net[i], qso);
    }
    // The new contacts must have reached everybody before one of them is edited or deleted, or a
    // station could be told to change a contact it does not have yet.
    net.Settle();
    // One station edits or deletes one of its contacts.
    Logger& editor = net[1 + pick(count)];
    if (editor.store.qsos.empty()) continue;
    const size_t index = pick(static_cast<int>(editor.store.qsos.size()));
    // This has to be a copy: the erase below removes the element, and the message still needs its
    // old contents.
    const TQsoRecord before = editor.store.qsos[index];
    switch (pick(4)) {
      case 0: {
        editor.store.qsos.erase(editor.store.qsos.begin() + index);
        editor.network.SendDelete(before);
        break;
      }
      default: {
        TQsoRecord after = before;
        // Logged serials run from 0 to 29, so a serial of 1000 or more shows that the edit
        // arrived.
        after.RecdSerial = static_cast<uint16_t>(1000 + round);
        if (pick(2) == 0) after.Time += TimeOfDay(60);  // a new time travels too
        if (pick(4) == 0) after.Call += "X";            // a new call as a deletion and a new contact
        note(after);
        editor.store.qsos.erase(editor.store.qsos.begin() + index);
        const TQsoRecord& stored = editor.store.Add(after);
        // The old version lets the receivers find their copy, and the new one replaces it. The new
        // key is taken after Add, which may have moved the contact again.
        editor.network.SendEdit(before, KeyOf(before), stored, KeyOf(stored));
      }
    }
    net.Settle();
  }
}

// Eight stations log 30 rounds, which makes 240 contacts, and each round deletes at most one. At
// least 210 must remain, so the check for more than 200 catches stations that agree only because
// they lost the same contacts.
TEST(StationNetwork, EightLoggersInARingAndInAChainEndWithTheSameContacts) {
  for (bool ring : {true, false}) {
    SCOPED_TRACE(ring ? "ring" : "chain");
    Net net(8, ring);
    RunBusyContest(net, 8, 8);
    const auto first = net[1].store.Contents();
    EXPECT_EQ(first.size() > 200, true);
    for (int i = 2; i <= 8; ++i) {
      EXPECT_EQ(Join(net[i].store.Contents(), " "), Join(first, " ")) << "station " << i;
      EXPECT_EQ(net[i].store.missed, 0) << net[i].station.Traced();
    }
  }
}

// Lost blocks are allowed here, so the stations are not compared with each other. Each stored
// contact must instead equal some version that was really logged.
TEST(StationNetwork, NoiseOnACableCostsBlocksButStoresNothingThatNobodyLogged) {
  for (bool ring : {true, false}) {
    SCOPED_TRACE(ring ? "ring" : "chain");
    // Declared before the net, whose cables call the noise function until they are gone. The seed
    // is set anew for the ring and for the chain.
    std::mt19937 noise_random(99);
    const auto noise = [&](std::string_view bytes) {
      std::string out;
      for (char ch : bytes) {
        switch (noise_random() % 200) {
          case 0: break;                                            // lost
          case 1: out += static_cast<char>(noise_random()); break;  // garbled
          case 2:
            out += ch;
            out += static_cast<char>(noise_random());
            break;  // one too many
          default: out += ch;
        }
      }
      return out;
    };
    Net net(8, ring, noise);
    std::vector<std::string> logged;
    RunBusyContest(net, 8, 3, &logged);
    // binary_search below works only on a sorted list.
    std::ranges::sort(logged);
    for (int i = 1; i <= 8; ++i) {
      for (TQsoRecord qso : net[i].store.qsos) {
        qso.Time = {};
        EXPECT_TRUE(std::ranges::binary_search(logged, EncodeQso(qso))) << "station " << i << " " << qso.Call;
      }
    }
    EXPECT_TRUE(Contains(net[2].station.Traced(), "NETNODE: "));
  }
}

// Station 1 ends with W1AW at 43200 and K1ZZ at 43203, and station 2 with the two seconds swapped.
// An edit or deletion that went by the second alone would hit the wrong contact.
TEST(StationNetwork, AnEditReachesTheContactThatTheSenderMeant) {
  // Two contacts of one second: each station stores the other's a few seconds later.
  Net net(2, true);
  LogAt(net[1], Qso("W1AW", 43200));
  LogAt(net[2], Qso("K1ZZ", 43200));
  net.Settle();
  // W1AW was sent first but waited on the line until Settle, so station 2 already had its own K1ZZ
  // at 43200 and moved W1AW to 43203.
  ASSERT_EQ(net[2].store.qsos[0].Call, "K1ZZ");
  ASSERT_EQ(net[2].store.qsos[1].Time, TimeOfDay(43203));

  const TQsoRecord before = net[1].store.qsos[0];
  TQsoRecord after = before;
  after.RecdQth = "CT";
  after.Time = TimeOfDay(43260);
  net[1].store.qsos[0] = after;
  net[1].network.SendEdit(before, KeyOf(before), after, KeyOf(after));
  net.Settle();
  EXPECT_EQ(net[2].store.qsos.size(), 2u);
  const auto w1aw = std::ranges::find(net[2].store.qsos, std::string("W1AW"), &TQsoRecord::Call);
  EXPECT_EQ(w1aw->RecdQth, "CT");
  EXPECT_EQ(w1aw->Time, TimeOfDay(43260));
  EXPECT_EQ(std::ranges::find(net[2].store.qsos, std::string("K1ZZ"), &TQsoRecord::Call)->RecdQth, "");

  // Station 2 holds K1ZZ at 43200, yet the deletion names 43203, the second used at station 1. It
  // must still find the contact.
  net[1].network.SendDelete(Qso("K1ZZ", 43203));
  net[1].network.SendDelete(Qso("N0ONE", 43203));  // matches nothing: changes nothing
  net.Settle();
  ASSERT_EQ(net[2].store.qsos.size(), 1u);
  EXPECT_EQ(net[2].store.qsos[0].Call, "W1AW");
  EXPECT_EQ(net[2].store.missed, 1);
}

// In a chain of three, whatever passes between stations 1 and 3 goes through station 2, so station
// 2 shows whether a message is handled only where it is meant to be.
TEST(StationNetwork, NotesPingsPassesAndFrequenciesGoWhereTheyAreSent) {
  Net net(3, false);
  net[1].network.SendPing(kAllStations);
  net.Settle();
  EXPECT_EQ(net[3].network.LastNotice(), "Ping from S# 1");
  EXPECT_EQ(net[2].network.LastNotice(), "Ping from S# 1");
  // Both other stations answer the ping, so the check stops before the station number.
  EXPECT_TRUE(Contains(net[1].network.LastNotice(), "Propagation is good to S# "));
  EXPECT_TRUE(Contains(net[1].station.system.Bytes("TEST.MSG"), "Date     Time  Message\r\n"));

  // The prefix "From # 3 : " has 11 characters, so 48 of the 70 x's are left in a notice of 59.
  net[3].network.SendText(1, std::string(70, 'x'));
  net.Settle();
  EXPECT_EQ(net[1].network.LastNotice(), Cut("From # 3 : " + std::string(59, 'x'), 59));
  EXPECT_EQ(net[2].network.LastNotice(), "Ping from S# 1");  // the note was not for station 2

  net[1].store.entry_band = Band::M20;
  net[2].store.entry_band = Band::M40;
  net[3].network.PassStation("W1AW", " 14.085");
  net.Settle();
  const std::string pass = Cut("From # 3 : " + Fit("PASS >> W1AW 14.085", 59), 59);
  EXPECT_EQ(net[1].station.notices.LastMessage(), pass);  // 20 m, and the pass holds "4."
  EXPECT_NE(net[2].station.notices.LastMessage(), pass);  // 40 m: only logged
  EXPECT_EQ(net[2].network.LastNotice(), pass);

  net[2].network.SendQrgRequest(1);
  net.Settle();
  EXPECT_EQ(net[2].station.notices.LastMessage(), "QRGS: ");  // station 1 has no radio
}

// Station 2 sends, so the block has to pass station 3, which takes the time, and reach station 1,
// which keeps its own.
TEST(StationNetwork, ATimeBlockMovesThePcClockOfEveryStationButTheFirst) {
  Net net(3, true);
  net[2].station.clock.SetLocal({DayNumberOf(std::chrono::year{2026} / 3 / 4), TimeOfDay(3600)});
  net[2].network.SendTimeSync();
  net.Settle();
  EXPECT_EQ(net[3].station.clock.LocalDate(), DayNumberOf(std::chrono::year{2026} / 3 / 4));
  EXPECT_NEAR(net[3].station.clock.LocalSeconds().count(), 3600, 2);
  EXPECT_NE(net[1].station.clock.LocalDate(), DayNumberOf(std::chrono::year{2026} / 3 / 4));
  EXPECT_FALSE(net[3].station.settings.GetString("Adjust", "CLOCK").empty());  // the host clock stays
}

TEST(StationNetwork, ABusyStationLeavesBlocksWaitingAndTheChainSeesItNotReady) {
  Net net(2, false);
  net[2].network.SetReady(false);
  LogAt(net[1], Qso("W1AW", 43200));  // waits out the time-out, then sends anyway
  EXPECT_TRUE(
      Contains(net[1].station.notices.messages.front(), "WARNING! Other station not ready, time left="));
  // Polling a station that is not ready must leave the block on the line. The last check shows
  // that it was kept and not dropped.
  net[2].network.Idle();
  EXPECT_TRUE(net[2].store.qsos.empty());
  net[2].network.SetReady(true);
  net.Settle();
  EXPECT_EQ(net[2].store.qsos.size(), 1u);
}

TEST(StationNetwork, ALinkThatCannotBeOpenedIsNamedWithItsDeviceAndTheReason) {
  FakeTimer timer;
  FakeSerialPorts ports;
  // The refusal must be set before the logger is built, since the constructor opens the port. A
  // failed link leaves a logger that still works but reports no link A.
  ports.Refuse("s1a");
  Logger logger(timer, ports, 1, Ini(1, true));
  EXPECT_FALSE(logger.network.HasLinkA());
  EXPECT_EQ(logger.station.notices.boxes,
            std::vector<std::string>{
                "SEVERE ERROR|Couldn't allocate the network|comport.  Will not be used|s1a: No such device"});
}

}  // namespace
}  // namespace zebu
