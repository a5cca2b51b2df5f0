// A console on the fake terminal with what the call catcher, the queue and the message buffers work with:
// settings on a disk in memory, a modem that records what it sends, and a contest with a real dupe table.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/contestlink.h"
#include "console/rxwin.h"
#include "station/comports.h"
#include "station/tnc/tnc.h"
#include "support/nodevices.h"
#include "support/testbench.h"

namespace zebu {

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

struct StationFixture : TestBench {
  NoSerialPorts serial_ports;
  NoIoPorts io_ports;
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

  // The modem as the console's senders reach it: through its owner, at each use.
  std::function<TTnc&()> Device() {
    return [this]() -> TTnc& { return tnc; };
  }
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
