// The packet-cluster terminal: on a serial port, fed by another station through the network, or reading a
// file that another program writes. Each keeps the last 20 lines for the packet window.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "station/cluster/packetmonitor.h"
#include "station/environment.h"

namespace zebu {

class TClusterTerminal {
 public:
  static constexpr size_t kScreenLines = 20;
  static constexpr size_t kLineWidth = 78;

  TClusterTerminal(const StationEnvironment& environment, ClusterEvents& events);
  virtual ~TClusterTerminal() = default;
  TClusterTerminal(const TClusterTerminal&) = delete;
  TClusterTerminal& operator=(const TClusterTerminal&) = delete;

  // Called on every idle turn.
  virtual void Idle() = 0;
  // A command typed in the packet window, or a DX announcement.
  virtual void SendLine(std::string_view text) = 0;
  // A cluster command from another station: only a terminal with its own cluster port sends it on.
  virtual void CommandFromNetwork(std::string_view /*text*/) {}
  // A cluster line from the station that has the cluster: only the network terminal takes it.
  virtual void LineFromNetwork(std::string_view /*text*/) {}

  TPacketMonitor& Monitor() { return monitor_; }
  void SetNetwork(TNetWork* network) {
    network_ = network;
    monitor_.SetNetwork(network);
  }
  // Line 0 is the oldest.
  const std::array<std::string, kScreenLines>& ScreenLines() const { return lines_; }
  // Whether a line changed since the packet window last drew them; clears the flag.
  bool TakeRedraw() { return std::exchange(redraw_, false); }

 protected:
  void ScrollUp(std::string_view line);

  StationEnvironment env_;
  TPacketMonitor monitor_;
  TNetWork* network_ = nullptr;
  std::array<std::string, kScreenLines> lines_{};
  std::string input_line_;
  bool redraw_ = false;
};

class ComCluster : public TClusterTerminal {
 public:
  // Throws IoError when the port cannot be opened.
  ComCluster(const StationEnvironment& environment, ClusterEvents& events, int port_number);
  void Idle() override;
  void SendLine(std::string_view text) override;
  void CommandFromNetwork(std::string_view text) override { SendLine(text); }

 private:
  std::unique_ptr<SerialPort> port_;
  bool gone_traced_ = false;
};

class TNetClusterTerminal : public TClusterTerminal {
 public:
  using TClusterTerminal::TClusterTerminal;
  void Idle() override { monitor_.ProcessLine(false); }
  void SendLine(std::string_view text) override;
  void LineFromNetwork(std::string_view text) override;
};

class TFileClusterTerminal : public TClusterTerminal {
 public:
  TFileClusterTerminal(const StationEnvironment& environment, ClusterEvents& events);
  void Idle() override;
  void SendLine(std::string_view text) override;
  const std::string& InputFile() const { return input_file_; }

 private:
  std::string input_file_;
  std::string command_file_;
  Duration period_;
  Instant next_read_;
};

// The terminal of [CLUSTER] ComPort: "1" to "8", "NET" or "FILE"; nothing for anything else or a port that
// cannot be opened (traced).
std::unique_ptr<TClusterTerminal> CreateCluster(const StationEnvironment& environment, ClusterEvents& events);

}  // namespace zebu
