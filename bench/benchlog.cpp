/*
 * Builds the folder through the logger's own settings, clock, trace and log classes instead of
 * writing log bytes itself. MakeStation writes the settings file, moves into the folder, sets up
 * the services and adds the contacts one by one, then returns to the former directory.
 * SilentNotices stands in for the user meanwhile.
 */
#include "benchlog.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include "core/log/logfile.h"
#include "host/linux/linuxtimer.h"
#include "unsynceddisk.h"

namespace zebu::bench {
namespace {

class SilentNotices : public Notices {
 public:
  void PutString(std::string_view) override {}
  void ShowMessage(std::string_view) override {}
  std::string Prompt(std::string_view) override { return {}; }
  BoxAnswer MessageBox4(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return BoxAnswer::Other;
  }
  // Throws so that a reported failure ends MakeStation instead of passing unnoticed.
  void IoFailed(const IoError& error) override { throw error; }
};

// Prefix, digit and three letters, such as W4QZB or KH60ABC; the same call can come up twice.
std::string RandomCall(std::mt19937& random) {
  static const char* const kPrefixes[] = {"W", "K", "N", "AA", "VE", "DL", "G", "JA", "F", "I", "EA", "KH6"};
  std::string call = kPrefixes[random() % std::size(kPrefixes)];
  call += static_cast<char>('0' + random() % 10);
  for (int i = 0; i < 3; ++i) call += static_cast<char>('A' + random() % 26);
  return call;
}

}  // namespace

void MakeStation(const std::string& folder, int contacts, Contest contest) {
  {
    std::ofstream ini(folder + "/ZEBU.INI");
    ini << "[PROFILE]\r\nMaxQsos=10000\r\nCall=W9XYZ\r\nQth=IL\r\nAge=44\r\nAdvice=False\r\n";
  }
  const std::string here = get_current_dir_name();
  // The names ZEBU.INI and BENCH below are relative, so the process must be in the folder first.
  if (chdir(folder.c_str()) != 0) throw std::runtime_error("no folder " + folder);
  UnsyncedDisk disk;
  Files files(disk);
  TSettingsFile settings(files, "ZEBU.INI");
  LinuxTimer timer({});
  TUtcClock clock(timer, settings);
  Trace trace(files, clock, settings);
  SilentNotices notices;
  {
    // The inner scope destroys the log while the folder is still the current directory.
    TLogFile log(files, clock, trace, notices, "BENCH", TLogFile::Opening::OpenOrCreate);
    static const char* const kStates[] = {"CT", "MA", "NY", "CA", "TX", "IL", "ON", "BC", ""};
    // The fixed seed gives the same calls, states and serials on each run; only dates and times
    // follow the clock.
    std::mt19937 random(4000);
    const DateTime start = clock.GetUtc();
    for (int i = 0; i < contacts; ++i) {
      TQsoRecord qso;
      qso.Contest = contest;
      qso.Call = RandomCall(random);
      qso.RecdQth = kStates[random() % std::size(kStates)];
      qso.RecdSerial = static_cast<uint16_t>(random() % 1000);
      qso.Band = static_cast<Band>(random() % 5);
      qso.SentSerial = static_cast<uint16_t>(i + 1);
      // Spread over the two days before now.
      const DateTime when = Normalised({start.date, start.time - TimeOfDay(172800 - i * 172800 / contacts)});
      qso.Date = when.date;
      qso.Time = when.time;
      log.AddQso(qso);
    }
  }
  if (chdir(here.c_str()) != 0) throw std::runtime_error("lost the folder " + here);
}

}  // namespace zebu::bench
