// A whole contest weekend on the fake clock: 48 hours across two midnights, 9,000 contacts, a modem that
// hears calls, a radio that is retuned, cluster spots, a second station that logs too, and bursts of random
// keys and clicks on whatever screen is up. The logger must not fail, must not grow, and must give the same
// score after a restart. The run is the same each time; ZEBU_SOAK_SEED=<n> makes another, and a failure
// prints the seed that replays it.
#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "support/roundupon.h"
#include "support/wholestation.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;
using namespace typed;

constexpr int kContacts = 9000;
constexpr auto kContest = 48h;

const char* const kQths[] = {"CT", "MA", "ME", "NH", "RI", "VT", "NY", "NJ", "PA", "OH", "IL", "IN", "WI",
                             "MI", "TX", "CA", "OR", "WA", "CO", "FL", "GA", "ON", "QC", "BC", "AB"};

uint64_t Seed() {
  if (const char* given = std::getenv("ZEBU_SOAK_SEED")) return std::strtoull(given, nullptr, 10);
  return 20260103;
}

// The heap in use, less what the fake disk holds: the files grow as they should.
int64_t HeapBesidesDisk(WholeStation& station) {
  return static_cast<int64_t>(mallinfo2().uordblks) - static_cast<int64_t>(station.Disk().StoredBytes());
}

bool HeapIsMeasurable() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#endif
#endif
  return mallinfo2().uordblks > 0;
}

class Weekend {
 public:
  explicit Weekend(uint64_t seed) : random_(seed) {}

  std::string Call() {
    static const char* const kPrefixes[] = {"W", "K", "N", "AA", "KB", "WA", "VE", "VA"};
    std::string call = kPrefixes[Pick(std::size(kPrefixes))];
    call += static_cast<char>('0' + Pick(10));
    for (size_t letters = 1 + Pick(3); letters > 0; --letters) call += static_cast<char>('A' + Pick(26));
    return call;
  }
  std::string Qth() { return kQths[Pick(std::size(kQths))]; }

  // A burst of keys and clicks of any kind, as a tired operator or a cat on the keyboard gives them.
  std::string RandomKeys() {
    static const std::string kLetters = "ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789/ ";
    std::string keys;
    for (size_t count = 3 + Pick(20); count > 0; --count) {
      switch (Pick(10)) {
        case 0: keys += F(1 + static_cast<int>(Pick(10))); break;
        case 1: {
          // Every Alt key but those that end the program.
          char letter = 'q';
          while (letter == 'q' || letter == 'x') letter = static_cast<char>('a' + Pick(26));
          keys += Alt(letter);
          break;
        }
        case 2:
          keys += Click(1 + static_cast<int>(Pick(25)), 1 + static_cast<int>(Pick(80)), Pick(4) == 0);
          break;
        case 3: keys += std::vector{kUp, kDown, kPgUp, kPgDn, kTab, kEnd}[Pick(6)]; break;
        case 4: keys += kEnter; break;
        case 5: keys += kEsc; break;
        default: keys += kLetters[Pick(kLetters.size())]; break;
      }
    }
    return keys;
  }

  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }

 private:
  std::mt19937_64 random_;
};

// The score summary, Alt-S: contacts, points and multipliers of each band, and the score.
const std::string kSummary = Alt('s');

// The summary's figures: the contacts of each band, and apart from them the points, the multipliers and the
// score, which is what a contact whose call was blanked leaves alone. Such a contact is counted until the
// next start drops it, as it is meant to be.
struct Summary {
  std::vector<int64_t> contacts;
  std::vector<std::string> score;
  bool operator==(const Summary&) const = default;
};

Summary SummaryShown(const WholeStation& station) {
  Summary summary;
  for (int row = 2; row <= 12; ++row) {
    std::istringstream line(station.Terminal().TextAt({row, 29}, 36));
    std::string first;
    line >> first;
    if (first == "Tot:") {
      std::string score;
      line >> score;
      summary.score.push_back(score);
      continue;
    }
    if (first != "80" && first != "40" && first != "20" && first != "15" && first != "10" && first != "Total")
      continue;
    int64_t contacts = 0;
    std::string points, qths, dx;
    line >> contacts >> points >> qths >> dx;
    summary.contacts.push_back(contacts);
    summary.score.push_back(first + " " + points + " " + qths + " " + dx);
  }
  return summary;
}

// The log read back by the contest's rules outside the logger.
struct Reread {
  int64_t score = 0;
  int contacts = 0;
};

Reread ScoreFromFiles(WholeStation& station) {
  const RoundupOn roundup(station.WholeHost(), "RR");
  roundup.contest->LoadData();
  return {roundup.contest->Score(), roundup.contest->QsoCount()};
}

TEST(LongContest, FortyEightHoursOfEverythingNeitherFailNorGrowAndTheScoreSurvivesARestart) {
  const uint64_t seed = Seed();
  std::cout << "ZEBU_SOAK_SEED=" << seed << std::endl;
  RecordProperty("seed", std::to_string(seed));
  SCOPED_TRACE("ZEBU_SOAK_SEED=" + std::to_string(seed));
  Weekend weekend(seed);
  // 20:00 UTC on a Saturday: the contest runs through two midnights.
  WholeStation station(std::chrono::sys_days{std::chrono::year{2026} / 1 / 3} + 20h);

  station.TypeAt(1s, kEsc);  // Set My Information
  const Duration step = std::chrono::duration_cast<Duration>(kContest) / (kContacts + 1);
  int from_second = 0, measured_contacts = 0;
  for (int contact = 1; contact <= kContacts; ++contact) {
    const Duration at = step * contact;
    if (at > 2h && at < kContest - 1h) ++measured_contacts;
    if (weekend.Pick(20) == 0) {
      ++from_second;
      station.At(at, [&station, call = weekend.Call(), qth = weekend.Qth()] {
        TQsoRecord qso;
        const auto utc = station.Utc();
        const auto day = std::chrono::floor<std::chrono::days>(utc);
        qso.Date = DayNumberOf(std::chrono::year_month_day{day});
        qso.Time = TimeOfDay(static_cast<int>((utc - day).count()));
        qso.Call = call;
        qso.RecdQth = qth;
        qso.Band = Band::M40;
        qso.RecdRs = 59;
        station.Second().network.SendRecord(true, qso, KeyOf(qso));
      });
    } else {
      station.TypeFromEntry(at, weekend.Call() + kTab + weekend.Qth() + kEnd);
    }
    const Duration between = at + step / 2;
    switch (weekend.Pick(8)) {
      case 0: station.TypeAt(between, weekend.RandomKeys()); break;
      case 1:
        station.At(between, [&station, text = "CQ TEST DE " + weekend.Call() + " " + weekend.Call() +
                                              " K\r"] { station.Cables().Send("modem", text); });
        break;
      case 2:
        if (contact % 40 == 0) {
          station.At(between, [&station, call = weekend.Call()] {
            std::string line = "DX de K1TTT:     21085.0  " + call;
            line.resize(39, ' ');
            line += "RTTY CONTEST";
            line.resize(70, ' ');
            station.Disk().SetFile("SPOTS.TXT", line + "1234Z\r\n");
          });
        }
        break;
      case 3:
        if (contact % 200 == 0) {
          station.At(between,
                     [&station, khz = std::vector{3580, 7040, 14080, 21080, 28080}[weekend.Pick(5)]] {
                       station.Radio().hz = int64_t{khz} * 1000;
                     });
        }
        break;
      default: break;
    }
  }

  // The heap after two hours, when every window and list has been made, and near the end.
  int64_t early_heap = 0, late_heap = 0;
  station.At(2h + 1ms, [&] { early_heap = HeapBesidesDisk(station); });
  station.At(kContest - 1h, [&] { late_heap = HeapBesidesDisk(station); });
  Summary score_before;
  station.TypeFromEntry(kContest + 1min, kSummary);
  station.At(kContest + 2min, [&] { score_before = SummaryShown(station); });
  station.TypeFromEntry(kContest + 3min, Alt('q') + "y");

  // Random keys can end the program as an operator can; the operator starts it again.
  int starts = 0;
  do {
    ++starts;
    ASSERT_EQ(station.Run(), 0) << station.Terminal().PrintedErrors() << station.ScreenText();
    ASSERT_FALSE(station.HungUp()) << station.ScreenText();
  } while (station.Pending() > 0);
  std::cout << "contacts from the second station: " << from_second << ", starts of the logger: " << starts
            << "\n";
  if (HeapIsMeasurable()) {
    std::cout << "heap besides the disk: " << early_heap << " bytes after 2 h, " << late_heap
              << " bytes after 47 h\n";
    // What the log keeps of each contact in memory is about 200 bytes; a leak at each wait, key, screen or
    // received character would be far more.
    EXPECT_LT(late_heap - early_heap, 512 * measured_contacts) << measured_contacts << " contacts between";
  }

  // The next start reads the log back: the same score on the screen, and the same counts from the files.
  station.TypeFromEntry(kContest + 10min, kSummary);
  Summary score_after;
  station.At(kContest + 11min, [&] { score_after = SummaryShown(station); });
  station.TypeFromEntry(kContest + 12min, Alt('q') + "y");
  ASSERT_EQ(station.Run(), 0) << station.Terminal().PrintedErrors() << station.ScreenText();
  ASSERT_FALSE(station.HungUp()) << station.ScreenText();
  EXPECT_EQ(station.Pending(), 0u);
  ASSERT_EQ(score_before.score.size(), 7u);
  EXPECT_EQ(score_after.score, score_before.score);
  ASSERT_EQ(score_after.contacts.size(), score_before.contacts.size());
  for (size_t band = 0; band < score_before.contacts.size(); ++band) {
    EXPECT_GE(score_before.contacts[band], score_after.contacts[band]) << "band row " << band;
  }
  for (const std::string& line : score_before.score) std::cout << line << "\n";
  const Reread reread = ScoreFromFiles(station);
  EXPECT_EQ(score_after.score.back(), std::to_string(reread.score));
  EXPECT_EQ(score_after.contacts.back(), reread.contacts);
}

}  // namespace
}  // namespace zebu
