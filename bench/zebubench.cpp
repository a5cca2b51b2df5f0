// Measures the built logger through a pseudo-terminal, with a bare echo (cat) and the disk's syncs measured
// in the same run as the yardsticks: the start (the median of several), a typed key, a logged contact, idling
// and memory.
//
//   build/bin/zebubench [contest id] [contacts ...]      (by default ARRL, 4000 and 9900 contacts)
//
// The station folder is made in the temporary folder, or in $ZEBU_BENCH_FOLDER.
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "benchlog.h"
#include "contest/base/contestinfo.h"
#include "diskyardstick.h"
#include "figures.h"
#include "ptyprogram.h"

namespace zebu::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kQuiet = 30ms;
constexpr int kSamples = 60;
constexpr int kStarts = 9;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::string Program(const std::string& name) {
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string();
}

// From writing the key to the last byte that the program writes back.
double AnswerTime(PtyProgram& program, const std::string& key) {
  program.Drain(kQuiet);
  const Clock::time_point sent = Clock::now();
  program.Write(key);
  return Micros(program.LastByteOfBurst(sent, kQuiet) - sent).count();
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

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

std::string Call(int i) {
  std::string call = "K" + std::to_string(i % 10);
  for (int n = i / 10, k = 0; k < 3; ++k, n /= 26) call += static_cast<char>('A' + n % 26);
  return call;
}

std::string Grouped(int number) {
  std::string text = std::to_string(number);
  for (auto at = static_cast<ptrdiff_t>(text.size()) - 3; at > 0; at -= 3)
    text.insert(static_cast<size_t>(at), ",");
  return text;
}

// The folder for the station: in $ZEBU_BENCH_FOLDER, else in the temporary folder.
std::filesystem::path Parent() {
  const char* chosen = getenv("ZEBU_BENCH_FOLDER");
  return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                              : std::filesystem::temp_directory_path();
}

// A folder in memory has syncs that cost nothing: there the figures are the logger's own work alone.
bool InMemory(const std::string& folder) {
  struct statfs facts {};
  return statfs(folder.c_str(), &facts) == 0 && facts.f_type == TMPFS_MAGIC;
}

bool Measure(int contacts, const ContestInfo& contest) {
  const std::string folder =
      (Parent() / ("zebubench-" + std::to_string(getpid()) + "-" + std::to_string(contacts))).string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::printf("Making a %s log of %d contacts ...\n", std::string(contest.id).c_str(), contacts);
  MakeStation(folder, contacts, contest.number);

  // The log was written here without what the logger derives; its first start stores that in every contact,
  // as no log that the logger kept would need. The starts measured are the next ones.
  const std::vector<std::string> command = {Program("zebu"), "-NOW", "BENCH"};
  {
    PtyProgram first(folder, command, false);
    if (!first.WaitFor("Ready", 30s)) {
      std::printf("the logger did not get ready\n");
      return false;
    }
  }
  std::vector<double> starts;
  for (int i = 0; i < kStarts; ++i) {
    const Clock::time_point started = Clock::now();
    PtyProgram zebu(folder, command, false);
    if (!zebu.WaitFor("Ready", 10s)) {
      std::printf("the logger did not get ready\n");
      return false;
    }
    starts.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
  }

  // The yardsticks are taken between the logger's own samples, so that a busy machine weighs on both alike.
  PtyProgram cat(folder, {"/bin/cat"}, true);
  DiskYardstick disk(folder);
  PtyProgram zebu(folder, command, false);
  if (!zebu.WaitFor("Ready", 10s)) {
    std::printf("the logger did not get ready\n");
    return false;
  }
  zebu.Drain(200ms);

  std::vector<double> echoes, stores, keys, logged;
  for (int i = 0; i < kSamples; ++i) {
    echoes.push_back(AnswerTime(cat, "x"));
    keys.push_back(AnswerTime(zebu, "Q"));
    AnswerTime(zebu, "\x7f");  // Backspace takes it away again
  }
  for (int i = 0; i < kSamples; ++i) {
    for (char ch : Call(i + contacts)) AnswerTime(zebu, std::string(1, ch));
    echoes.push_back(AnswerTime(cat, "x"));
    stores.push_back(disk.StoreOnce());
    logged.push_back(AnswerTime(zebu, "\x1b[F"));  // End
  }
  const long before = CpuTicks(zebu.Pid());
  std::this_thread::sleep_for(10s);
  const double idle_percent =
      static_cast<double>(CpuTicks(zebu.Pid()) - before) / sysconf(_SC_CLK_TCK) / 10 * 100;
  const double resident_mb = static_cast<double>(ResidentKb(zebu.Pid())) / 1024;

  const double echo = Median(echoes);
  const double store = Median(stores);
  const double ready_ms = Median(starts);
  const double key_beyond = Median(keys) - echo;
  const double logged_beyond = Median(logged) - echo - store;
  const std::string name =
      std::string(contest.id) + " " + Grouped(contacts) + (InMemory(folder) ? ", log in memory: " : ": ");
  bool good = NoteFigure(name + "ready after the start", 100, ready_ms, "ms");
  good = NoteFigure(name + "a typed key, beyond a bare echo", 400, key_beyond, "us") && good;
  good = NoteFigure(name + "a contact logged, beyond the echo and the disk's two syncs", 1000, logged_beyond,
                    "us") &&
         good;
  good = NoteFigure(name + "idle, 10 s", 0.1, idle_percent, "% of a core") && good;
  good = NoteFigure(name + "resident", 12, resident_mb, "MB") && good;

  std::printf("\n%s, %d contacts in the log          medians of %d (starts: of %d)\n",
              std::string(contest.id).c_str(), contacts, kSamples, kStarts);
  std::printf("  ready after start                         %8.1f ms    (at most 100 ms)\n", ready_ms);
  std::printf("  bare echo (cat) on a pseudo-terminal      %8.1f us\n", echo);
  std::printf("  the disk alone storing a contact, 2 syncs %8.1f us\n", store);
  std::printf(
      "  typed key shown                           %8.1f us    beyond the echo %+.1f us (at most 400)\n",
      Median(keys), key_beyond);
  std::printf(
      "  contact logged, synced and shown          %8.1f us    beyond the echo and the disk %+.1f us "
      "(at most 1000)\n",
      Median(logged), logged_beyond);
  std::printf("  idle, 10 s                                %8.2f %% of a core (at most 0.1)\n", idle_percent);
  std::printf("  resident                                  %8.1f MB    (at most 12)\n", resident_mb);
  if (getenv("ZEBU_BENCH_KEEP"))
    std::printf("kept %s\n", folder.c_str());
  else
    std::filesystem::remove_all(folder);
  return good;
}

}  // namespace
}  // namespace zebu::bench

int main(int argc, char** argv) {
  std::vector<int> sizes;
  zebu::ContestInfo contest = *zebu::InfoOf(zebu::Contest::ArrlRoundup);
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    bool named = false;
    for (const zebu::ContestInfo& info : zebu::AllContests()) {
      if (info.id == word) {
        contest = info;
        named = true;
      }
    }
    if (!named) sizes.push_back(std::atoi(argv[i]));
  }
  if (sizes.empty()) sizes = {4000, 9900};
  bool good = true;
  for (int contacts : sizes) good = zebu::bench::Measure(contacts, contest) && good;
  std::printf("%s\n", good ? "within the limits" : "OUTSIDE THE LIMITS");
  return good ? 0 : 1;
}
