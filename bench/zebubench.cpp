// Measures the built logger through a pseudo-terminal, with a bare echo (cat) and the disk's syncs measured
// in the same run as the yardsticks: the start, a typed key, a logged contact, idling and memory.
//
//   build/bin/zebubench [contest id] [contacts ...]      (by default ARRL, 4000 and 9900 contacts)
#include <fcntl.h>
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
#include "ptyprogram.h"

namespace zebu::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kQuiet = 30ms;
constexpr int kSamples = 60;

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

double EchoTime(const std::string& folder) {
  PtyProgram cat(folder, {"/bin/cat"}, true);
  std::this_thread::sleep_for(100ms);
  std::vector<double> times;
  for (int i = 0; i < kSamples; ++i) times.push_back(AnswerTime(cat, "x"));
  return Median(times);
}

double SyncTime(const std::string& folder) {
  std::vector<double> times;
  const std::string name = folder + "/sync.$$$";
  const int file = open(name.c_str(), O_CREAT | O_WRONLY, 0644);
  for (int i = 0; i < kSamples; ++i) {
    const Clock::time_point start = Clock::now();
    if (write(file, "87 bytes of a contact", 21) != 21 || fsync(file) != 0) return -1;
    times.push_back(Micros(Clock::now() - start).count());
  }
  close(file);
  std::filesystem::remove(name);
  return Median(times);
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

void Measure(int contacts, Contest contest) {
  const std::string folder = (std::filesystem::temp_directory_path() /
                              ("zebubench-" + std::to_string(getpid()) + "-" + std::to_string(contacts)))
                                 .string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::printf("Making a log of %d contacts ...\n", contacts);
  MakeStation(folder, contacts, contest);

  const double echo = EchoTime(folder);
  const double sync = SyncTime(folder);

  // The log was written here without what the logger derives; its first start stores that in every contact,
  // as no log that the logger kept would need. The start measured is the next one.
  {
    PtyProgram first(folder, {Program("zebu"), "-NOW", "BENCH"}, false);
    if (!first.WaitFor("Ready", 30s)) {
      std::printf("the logger did not get ready\n");
      return;
    }
  }
  const Clock::time_point started = Clock::now();
  PtyProgram zebu(folder, {Program("zebu"), "-NOW", "BENCH"}, false);
  if (!zebu.WaitFor("Ready", 10s)) {
    std::printf("the logger did not get ready\n");
    return;
  }
  const double ready_ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  zebu.Drain(200ms);

  std::vector<double> keys;
  for (int i = 0; i < kSamples; ++i) {
    keys.push_back(AnswerTime(zebu, "Q"));
    AnswerTime(zebu, "\x7f");  // Backspace takes it away again
  }
  std::vector<double> logged;
  for (int i = 0; i < kSamples; ++i) {
    for (char ch : Call(i + contacts)) AnswerTime(zebu, std::string(1, ch));
    logged.push_back(AnswerTime(zebu, "\x1b[F"));  // End
  }
  const long before = CpuTicks(zebu.Pid());
  std::this_thread::sleep_for(10s);
  const double idle_percent =
      static_cast<double>(CpuTicks(zebu.Pid()) - before) / sysconf(_SC_CLK_TCK) / 10 * 100;
  const long resident = ResidentKb(zebu.Pid());

  std::printf("\n%d contacts in the log                      median of %d\n", contacts, kSamples);
  std::printf("  ready after start                         %8.1f ms    (at most 100 ms)\n", ready_ms);
  std::printf("  bare echo (cat) on a pseudo-terminal      %8.1f us\n", echo);
  std::printf("  one sync of the disk                      %8.1f us\n", sync);
  std::printf(
      "  typed key shown                           %8.1f us    beyond the echo %+.1f us (at most 400)\n",
      Median(keys), Median(keys) - echo);
  std::printf(
      "  contact logged, synced and shown          %8.1f us    beyond echo and two syncs %+.1f us "
      "(at most 1000)\n",
      Median(logged), Median(logged) - echo - 2 * sync);
  std::printf("  idle, 10 s                                %8.2f %% of a core (at most 0.1)\n", idle_percent);
  std::printf("  resident                                  %8.1f MB    (at most 12)\n", resident / 1024.0);
  if (getenv("ZEBU_BENCH_KEEP"))
    std::printf("kept %s\n", folder.c_str());
  else
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zebu::bench

int main(int argc, char** argv) {
  std::vector<int> sizes;
  zebu::Contest contest = zebu::Contest::ArrlRoundup;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    bool named = false;
    for (const zebu::ContestInfo& info : zebu::AllContests()) {
      if (info.id == word) {
        contest = info.number;
        named = true;
      }
    }
    if (!named) sizes.push_back(std::atoi(argv[i]));
  }
  if (sizes.empty()) sizes = {4000, 9900};
  for (int contacts : sizes) zebu::bench::Measure(contacts, contest);
}
