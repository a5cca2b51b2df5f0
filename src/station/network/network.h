// The station network: up to eight stations of one multi-operator set-up, as a one-way ring or a chain.
//
// Nothing runs in the background: Idle receives, passes on and handles the blocks. No block is
// acknowledged or sent again, so a station that is off or unplugged misses what is logged meanwhile.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "station/environment.h"
#include "station/network/block.h"
#include "station/network/netnode.h"
#include "station/network/networkevents.h"

namespace zebu {

class Radio;
class TClusterTerminal;

enum class Topology {
  Chain,  // two links, A and B, with the ready handshake; a block goes on through the other link
  Ring,   // one link, A, without handshake; a block goes round until it is back at its builder
};

class TNetWork {
 public:
  // The station number of ZEBU.INI: [NetWork] StationNum, or Station when that is 0; 0 is no network, and
  // so is a number beyond the eighth station (traced).
  static int OwnStation(const TSettingsFile& settings, const Trace& trace);

  // Opens the links of [NetWork] ComportA and ComPortB; one that cannot be opened is left out after a box.
  TNetWork(const StationEnvironment& environment, NetworkEvents& events, int station,
           std::string message_log);
  ~TNetWork();
  TNetWork(const TNetWork&) = delete;
  TNetWork& operator=(const TNetWork&) = delete;

  int Station() const { return station_; }
  bool HasLinkA() const { return link_a_ != nullptr; }
  void SetRadio(Radio* radio) { radio_ = radio; }
  void SetCluster(TClusterTerminal* cluster) { cluster_ = cluster; }

  // One block from each link, then the hourly time sync. Does nothing while busy. True when a block came:
  // more may be waiting, which is no news to a sleep, so the caller polls again before it sleeps.
  bool Idle();
  // Busy while a contact is logged here: neighbours see it on the ready line and blocks wait in the port.
  void SetReady(bool ready);
  bool Ready() const { return polling_; }

  void SendPing(int to);
  void SendText(int to, std::string_view text);
  void SendTimeSync();
  // A contact stored here (is_new) under `key`. For a change, `key` is the key it had before the change.
  void SendRecord(bool is_new, const TQsoRecord& qso, const QsoKey& key);
  // A change of a contact: as a change when it keeps its call and band, else as the deletion of the old one
  // and a new contact.
  void SendEdit(const TQsoRecord& before, const QsoKey& key_before, const TQsoRecord& after,
                const QsoKey& key_after);
  void SendDelete(const TQsoRecord& qso);
  void SendQrgRequest(int to);
  void SendQrg(int to);
  void SendSerials(Band band, uint16_t band_count, uint16_t total);
  void SendClusterCommand(std::string_view text);
  void SendClusterLine(std::string_view text);
  // "PASS >> " with the call and the frequency or time, to all.
  void PassStation(std::string_view call, std::string_view freq_time);

  // Appends a line to the message log; a log that cannot be opened loses the line.
  void LogMessage(std::string_view text);
  const std::string& MessageLogName() const { return message_log_; }

  const std::string& LastNotice() const { return last_notice_; }

 private:
  void SendBlock(const BlockBody& body, int to);
  void Transmit(std::string_view bytes, const NetNode* except);
  bool ReceiveStep(NetNode* link);
  void Forward(const ReceivedBlock& received, const NetNode* arrived_on);
  void Handle(const NetBlock& block);
  void Notice(std::string_view text, bool show = true);
  void AutoSync();

  StationEnvironment env_;
  NetworkEvents& events_;
  int station_;
  std::string message_log_;
  Topology topology_;
  std::unique_ptr<NetNode> link_a_;
  std::unique_ptr<NetNode> link_b_;
  std::string last_notice_;
  int sync_hour_ = 0;
  bool polling_ = true;
  std::array<std::string, kMostStations + 1> qrg_text_;
  Radio* radio_ = nullptr;
  TClusterTerminal* cluster_ = nullptr;
};

}  // namespace zebu
