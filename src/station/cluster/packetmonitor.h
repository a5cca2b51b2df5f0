// The packet monitor: takes cluster lines, parses DX spots and spot listings by their columns, keeps the
// spots that are still of use and shows them on the message line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/band.h"
#include "station/environment.h"

namespace zebu {

class Radio;
class TNetWork;

// What the monitor asks of the logger. The console implements it.
class ClusterEvents {
 public:
  virtual ~ClusterEvents() = default;
  // Whether a spot of this call on this band is still of use: not yet worked there.
  virtual bool SpotNeeded(std::string_view call, Band band) = 0;
  // The band of the contact being typed.
  virtual Band EntryBand() const = 0;
  virtual void Beep(int /*hz*/, int /*ms*/) {}
  virtual void TripleBeep() {}
};

struct Spot {
  std::string time;       // hhmm
  std::string frequency;  // kHz with one decimal, right-aligned to 8
  std::string call;
  bool operator==(const Spot&) const = default;
};

enum class ClusterLineKind {
  Other = 0,
  DxSpot = 1,
  Disconnect = 3,
  ToAll = 4,
  Wwv = 5,
  Listing = 6,
  Mail = 7
};

class TPacketMonitor {
 public:
  static constexpr size_t kMostSpots = 20;

  TPacketMonitor(const StationEnvironment& environment, ClusterEvents& events);

  void SetNetwork(TNetWork* network) { network_ = network; }
  void SetRadio(Radio* radio) { radio_ = radio; }

  // A character from a serial cluster: CR ends the line.
  void FeedChar(char ch);
  // A whole line.
  void FeedText(std::string_view text);
  // Handles a complete line; `forward` also hands it to the station network.
  void ProcessLine(bool forward);
  // The notice waiting for the message line, emptied.
  std::string TakeMessage() { return std::exchange(message_, {}); }

  static ClusterLineKind ClassifyLine(std::string_view line);
  // A logged contact: its call's spots on its band are of no more use.
  void RemoveSpots(std::string_view call, Band band);

  size_t NumSpots() const { return num_spots_; }
  const std::array<Spot, kMostSpots>& Spots() const { return spots_; }
  // The items of the pick list "Packet": time, frequency and call of each entry.
  std::vector<std::string> SpotItems() const;
  // The operator picked entry `index` (from 0): tunes the radio to it, and gives the call for the entry line.
  std::string PickSpot(size_t index);
  // "DX call frequency RTTY" for the announcement dialog; `band` is the band of the line that has the call.
  std::string DxAnnouncementText(std::string_view call, Band band) const;

 private:
  void ParseDxSpot(std::string& line);
  void ParseListing(std::string& line);
  bool SpotAllowed(std::string_view comment, std::string_view frequency) const;
  void OfferSpot(const std::string& band_text, const std::string& frequency, const std::string& call,
                 const std::string& comment, const std::string& time);
  void InsertSpot(const Spot& spot, Band band);
  void SaveLine(std::string_view line);

  StationEnvironment env_;
  ClusterEvents& events_;
  TNetWork* network_ = nullptr;
  Radio* radio_ = nullptr;
  std::string message_ = "Packet monitor initialized";
  std::string line_;
  bool complete_ = false;
  std::string file_name_;
  std::array<Spot, kMostSpots> spots_{};
  size_t num_spots_ = 10;
  int tty_offset_ = 0;
};

}  // namespace zebu
