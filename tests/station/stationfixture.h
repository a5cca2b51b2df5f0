// One station for tests: its own files, settings, clock and notices, on serial ports shared with others.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/notices.h"
#include "core/settingsfile.h"
#include "core/trace.h"
#include "memoryfiles.h"
#include "station/comports.h"
#include "station/environment.h"
#include "support/fakeserial.h"
#include "support/faketimer.h"

namespace zebu {

class RigNotices : public Notices {
 public:
  std::vector<std::string> messages;
  std::string received;
  std::vector<std::string> boxes;

  void PutString(std::string_view text) override { received += text; }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  std::string Prompt(std::string_view) override { return {}; }
  BoxAnswer MessageBox4(std::string_view title, std::string_view line1, std::string_view line2,
                        std::string_view line3) override {
    boxes.push_back(std::string(title) + "|" + std::string(line1) + "|" + std::string(line2) + "|" +
                    std::string(line3));
    return BoxAnswer::Enter;
  }
  void IoFailed(const IoError& error) override { throw error; }
  std::string LastMessage() const { return messages.empty() ? std::string() : messages.back(); }
};

struct StationRig {
  StationRig(FakeTimer& timer, FakeSerialPorts& ports, const std::string& ini)
      : files(system), timer_(timer) {
    system.Put("ZEBU.INI", ini);
    settings = std::make_unique<TSettingsFile>(files, "ZEBU.INI");
    clock = std::make_unique<TUtcClock>(timer, *settings);
    trace = std::make_unique<Trace>(files, *clock, *settings);
    com_ports = std::make_unique<ComPorts>(ports, *settings);
  }
  StationEnvironment Environment() {
    return {*settings, files, *clock, *trace, notices, timer_, *com_ports, [this] { return key_waiting; }};
  }
  std::string Traced() const { return system.Get("ZEBU.DBG"); }

  MemoryFileSystem system;
  Files files;
  FakeTimer& timer_;
  std::unique_ptr<TSettingsFile> settings;
  std::unique_ptr<TUtcClock> clock;
  std::unique_ptr<Trace> trace;
  std::unique_ptr<ComPorts> com_ports;
  RigNotices notices;
  bool key_waiting = false;
};

}  // namespace zebu
