// A console on the fake terminal with what the call catcher, the queue and the message buffers work with:
// settings on a disk in memory, a modem that records what it sends, and a contest with a real dupe table.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/contestlink.h"
#include "console/rxwin.h"
#include "core/clock.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "host/files.h"
#include "station/comports.h"
#include "station/tnc/tnc.h"
#include "support/faketerminal.h"
#include "support/faketimer.h"

namespace zebu {

// Files that live in memory; nothing fails.
class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::shared_ptr<std::string>> files;

  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override;
  std::optional<FileInfo> Info(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;
  void Remove(const std::string& path) override { files.erase(path); }
  void Rename(const std::string& from, const std::string& to) override;
  void MakeFolder(const std::string& /*path*/) override {}
  void SyncFolder(const std::string& /*folder*/) override {}
  int64_t FreeSpace(const std::string& /*folder*/) override { return int64_t{1} << 30; }
  std::string ShippedFolder() const override { return "shipped"; }
};

class FixtureSerialPorts : public SerialPorts {
 public:
  std::string DefaultDevice(int number) const override { return "ttyS" + std::to_string(number - 1); }
  std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings&, ModemLines) override {
    throw IoError(IoStatus::FileNotFound, device, "no such device");
  }
};

class FixtureIoPorts : public IoPorts {
 public:
  std::optional<std::string> Claim(uint16_t, int) override { return "none here"; }
  uint8_t In8(uint16_t) override { return 0xFF; }
  uint16_t In16(uint16_t) override { return 0xFFFF; }
  void Out8(uint16_t, uint8_t) override {}
  void Out16(uint16_t, uint16_t) override {}
  void SetCrashWrites(const std::vector<PortWrite>&) override {}
};

class FixtureNotices : public Notices {
 public:
  void PutString(std::string_view text) override { text_ += text; }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  std::string Prompt(std::string_view) override { return {}; }
  BoxAnswer MessageBox4(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return BoxAnswer::Enter;
  }
  void IoFailed(const IoError& error) override { throw error; }
  std::vector<std::string> messages;

 private:
  std::string text_;
};

// What went on the air: "[" keys the transmitter and "]" unkeys it.
class RecordingTnc : public TTnc {
 public:
  using TTnc::TTnc;
  void SendChar(char ch) override { sent += ch; }
  void SendString(std::string_view text) override { sent += text; }
  std::optional<char> GetChar() override { return std::nullopt; }
  void SetKeyboardTransmit(bool on) { transmitting_ = on; }
  std::string sent;

 protected:
  void Key(bool on) override { sent += on ? '[' : ']'; }
};

// A contest that knows only its dupe table: a call may be worked when it is no dupe on the band.
class FakeContest : public ContestLink {
 public:
  std::string id = "ARRL";
  TDupeTable dupes{100};
  std::vector<std::string> entered;  // the calls of CallEntered
  std::vector<std::string> logged;
  std::vector<std::string> announced;
  int countries_cleared = 0;

  void Work(const std::string& call, Band band = Band::M20, const std::string& exchange = "CT") {
    TQsoRecord qso;
    qso.Call = call;
    qso.Band = band;
    qso.Time = TimeOfDay(3600);
    dupes.AddQso(qso, exchange, 1);
  }

  std::string_view ContestId() const override { return id; }
  bool CallAllowed(const TQsoRecord& qso) const override { return !dupes.WorkedOnBand(qso.Call, qso.Band); }
  void AnnounceMults(const TQsoRecord& qso) override { announced.push_back(qso.Call); }
  void CallEntered(std::string_view call, TQsoRecord& qso) override {
    qso.Call = std::string(call);
    entered.push_back(qso.Call);
  }
  bool LogQso(TQsoRecord& qso) override {
    logged.push_back(qso.Call);
    return true;
  }
  void LookupCountry(TQsoRecord& qso) override { qso.Country = "W"; }
  void ClearCountry() override { ++countries_cleared; }
  const TDupeTable& Dupes() const override { return dupes; }
};

struct StationFixture {
  MemoryFileSystem disk;
  Files files{disk};
  TSettingsFile settings{files, "ZEBU.INI"};
  FakeTerminal terminal;
  FakeTimer timer;
  Ui ui{terminal, timer};
  TUtcClock clock{timer, settings};
  Trace trace{files, clock, settings};
  FixtureNotices notices;
  FixtureSerialPorts serial_ports;
  FixtureIoPorts io_ports;
  ComPorts com_ports{serial_ports, settings};
  RecordingTnc tnc{{.settings = settings,
                    .files = files,
                    .clock = clock,
                    .trace = trace,
                    .notices = notices,
                    .ui = ui,
                    .timer = timer,
                    .com_ports = com_ports,
                    .io_ports = io_ports}};
  TZebuWin rx_win{ui, files, settings, "TEST.AIR"};
  FakeContest contest;
  TQsoRecord row0;

  void Set(std::string_view section, std::string_view key, std::string_view value) {
    settings.SetString(key, section, value);
  }
  // The whole text of the receive window as the terminal shows it.
  std::string RxText() {
    ui.GetScreen().Present();
    std::string text;
    for (int row = 1; row <= rx_win.InnerRows(); ++row) text += rx_win.RowText(row) + "\n";
    return text;
  }
};

}  // namespace zebu
