// Measures logging a contact in the built logger running the WAE contest, once with empty QTC files and once
// with 300 groups sent, each of ten contacts of the log. The QTC traffic must cost a logged contact nothing.
// What the disk alone takes to store a contact is measured between the samples and taken off.
//
//   build/bin/zebuqtcbench [groups]      (by default 300)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "contest/qtc/qtcrecords.h"
#include "core/isam/fileblock.h"
#include "core/log/logfile.h"
#include "diskyardstick.h"
#include "figures.h"
#include "host/linux/linuxfilesystem.h"
#include "host/linux/linuxtimer.h"
#include "ptyprogram.h"
#include "unsynceddisk.h"

namespace zebu::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kContacts = 4000;
constexpr int kSamples = 60;
constexpr auto kQuiet = 30ms;

class SilentNotices : public Notices {
 public:
  void PutString(std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  std::string Prompt(std::string_view) override { return {}; }
  BoxAnswer MessageBox4(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return BoxAnswer::Other;
  }
  void IoFailed(const IoError& error) override { throw error; }
};

std::string Call(int i, char first) {
  std::string call = std::string(1, first) + "A" + std::to_string(i % 10);
  for (int n = i / 10, k = 0; k < 3; ++k, n /= 26) call += static_cast<char>('A' + n % 26);
  return call;
}

// A WAE log of European contacts, the first ten of each group sent in it, and the QTC send file.
void MakeStation(const std::string& folder, int groups) {
  std::ofstream(folder + "/ZEBU.INI") << "[CURRENT]\r\nContest=WAEDC RTTY Contest\r\n"
                                      << "[PROFILE]\r\nMaxQsos=10000\r\nCall=W9XYZ\r\nAdvice=False\r\n";
  const std::string here = std::filesystem::current_path().string();
  std::filesystem::current_path(folder);
  UnsyncedDisk disk;
  Files files(disk);
  TSettingsFile settings(files, "ZEBU.INI");
  LinuxTimer timer({});
  TUtcClock clock(timer, settings);
  Trace trace(files, clock, settings);
  SilentNotices notices;
  std::vector<RecordNumber> numbers;
  std::vector<TQsoRecord> contacts;
  {
    TLogFile log(files, clock, trace, notices, "BENCH", TLogFile::Opening::OpenOrCreate);
    const DateTime start = clock.GetUtc();
    for (int i = 0; i < kContacts; ++i) {
      TQsoRecord qso;
      qso.Contest = Contest::Wae;
      qso.Call = Call(i, "DGFI"[i % 4]);
      qso.RecdSerial = static_cast<uint16_t>(i % 1000 + 1);
      qso.SentSerial = static_cast<uint16_t>(i + 1);
      qso.Band = static_cast<Band>(i % 5);
      if (i < groups * kQtcLines) qso.RecdQth = ThreeDigits(i / kQtcLines + 1);
      const DateTime when = Normalised({start.date, start.time - TimeOfDay(172800 - i * 172800 / kContacts)});
      qso.Date = when.date;
      qso.Time = when.time;
      const StoredQso stored = log.AddQso(qso);
      numbers.push_back(stored.number);
      contacts.push_back(stored.qso);
    }
  }
  const std::string name = QtcStem("BENCH") + "S";
  TFileBlock block(files);
  if (!block.Create(name, kSendRecLength, kQtcKeys) || !block.Open(name))
    throw std::runtime_error("no QTC send file");
  for (int g = 0; g < groups; ++g) {
    TQtcSendRec group;
    group.Group = ThreeDigits(g + 1);
    group.Count = "10";
    group.Call = Call(g, 'U');
    group.Band = static_cast<uint8_t>(g % 5);
    group.Date = static_cast<uint16_t>(clock.GetUtc().date);
    group.Time = static_cast<int32_t>(clock.GetUtc().time.count());
    for (int k = 0; k < kQtcLines; ++k) {
      const auto i = static_cast<size_t>(g * kQtcLines + k);
      group.Lines[static_cast<size_t>(k)] = {static_cast<int32_t>(contacts[i].Time.count()), contacts[i].Call,
                                             contacts[i].RecdSerial, static_cast<int32_t>(numbers[i])};
    }
    block.BeginChange();
    const std::optional<int32_t> ref = block.AddRecord(EncodeSendRec(group));
    if (!ref || !block.AddKey(1, *ref, group.Group) || !block.AddKey(2, *ref, group.Call) ||
        !block.CommitChange())
      throw std::runtime_error("the QTC send file refused a group");
  }
  block.Close();
  std::filesystem::current_path(here);
}

long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  long ticks = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i >= 14) ticks += std::stol(field);
  }
  return ticks;
}

struct Timing {
  double logged_us = -1;  // median, from the End key to the last byte on the screen
  double cpu_us = -1;     // the logger's processor time for typing and logging one contact
  double beyond_us = -1;  // the median logged beyond what the disk alone takes to store a contact
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double AnswerTime(PtyProgram& program, const std::string& key) {
  program.Drain(kQuiet);
  const Clock::time_point sent = Clock::now();
  program.Write(key);
  return Micros(program.LastByteOfBurst(sent, kQuiet) - sent).count();
}

Timing LoggedTime(int groups) {
  const std::string folder = (std::filesystem::temp_directory_path() /
                              ("zebuqtcbench-" + std::to_string(getpid()) + "-" + std::to_string(groups)))
                                 .string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  MakeStation(folder, groups);
  const std::string zebu = (std::filesystem::canonical("/proc/self/exe").parent_path() / "zebu").string();
  Timing result;
  {
    PtyProgram program(folder, {zebu, "-NOW", "BENCH"}, false);
    // The station form that a WAE start shows first.
    if (program.WaitFor("Set My Information", 20s)) program.Write("\x1b");
    if (program.WaitFor("Ready", 20s)) {
      program.Drain(300ms);
      std::vector<double> logged, stores;
      DiskYardstick disk(folder);
      const long before = CpuTicks(program.Pid());
      for (int i = 0; i < kSamples; ++i) {
        for (char ch : Call(i + kContacts, 'O')) AnswerTime(program, std::string(1, ch));
        AnswerTime(program, "\t");
        AnswerTime(program, "5");
        logged.push_back(AnswerTime(program, "\x1b[F"));  // End
        stores.push_back(disk.StoreOnce());
      }
      result.logged_us = Median(logged);
      result.beyond_us = Median(logged) - Median(stores);
      result.cpu_us =
          static_cast<double>(CpuTicks(program.Pid()) - before) / sysconf(_SC_CLK_TCK) * 1e6 / kSamples;
    } else {
      std::printf("the logger did not get ready\n");
    }
  }
  // What the logger said of its QTC files, to show that the groups were there.
  std::ifstream trace(folder + "/ZEBU.DBG");
  for (std::string line; std::getline(trace, line);)
    if (line.find("Qtc Send File") != std::string::npos)
      std::printf("  %d groups: %s\n", groups, line.c_str());
  std::filesystem::remove_all(folder);
  return result;
}

}  // namespace
}  // namespace zebu::bench

int main(int argc, char** argv) {
  const int groups = argc > 1 ? std::atoi(argv[1]) : 300;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  // Taken in turns, and the best of the rounds, so that other work on the machine weighs on both alike.
  zebu::bench::Timing without{1e12, 1e12, 1e12}, with{1e12, 1e12, 1e12};
  for (int round = 0; round < rounds; ++round) {
    for (const int n : {0, groups}) {
      const zebu::bench::Timing timing = zebu::bench::LoggedTime(n);
      zebu::bench::Timing& best = n == 0 ? without : with;
      best.logged_us = std::min(best.logged_us, timing.logged_us);
      best.cpu_us = std::min(best.cpu_us, timing.cpu_us);
      best.beyond_us = std::min(best.beyond_us, timing.beyond_us);
    }
  }
  std::printf("WAE, %d contacts in the log, %d contacts typed and logged, best of %d rounds\n",
              zebu::bench::kContacts, zebu::bench::kSamples, rounds);
  std::printf(
      "                             logged (median)   beyond the disk   processor time per contact\n");
  std::printf("  no QTC groups on file     %10.1f us     %10.1f us     %10.1f us\n", without.logged_us,
              without.beyond_us, without.cpu_us);
  std::printf("  %3d QTC groups on file    %10.1f us     %10.1f us     %10.1f us\n", groups, with.logged_us,
              with.beyond_us, with.cpu_us);
  // No slower: within a tenth of a millisecond, about what these wall-clock figures are good to.
  const double slower = with.beyond_us - without.beyond_us;
  const bool good = zebu::bench::NoteFigure(
      "WAE: a contact logged with " + std::to_string(groups) + " QTC groups on file, beyond none", 100,
      slower, "us");
  std::printf("%s\n", good ? "no slower" : "SLOWER");
  return good ? 0 : 1;
}
