// What the station network and the packet monitor bring to the logger. A contact, a change or a deletion
// from another station goes through the contest's one road (LogQso, EditQso, DeleteQso), which re-derives the
// dupes, points and marks, so the live score stays the score after a restart. The contact being typed and the
// corrections waiting in the other entry rows are never touched.
#pragma once

#include <functional>

#include "contest/base/contest.h"
#include "core/trace.h"
#include "station/cluster/packetmonitor.h"
#include "station/network/networkevents.h"

namespace zebu {

class TNetWork;

struct StationLinkHooks {
  // The band of the contact being typed.
  std::function<Band()> entry_band = [] { return Band::M20; };
  // The log under rows 1 to 4 has changed: show it, keeping the corrections that wait there.
  std::function<void()> rows_changed = [] {};
  // Whatever a block has changed on the screen.
  std::function<void()> redraw = [] {};
  std::function<void(int hz, int ms)> beep = [](int, int) {};
  std::function<void()> triple_beep = [] {};
};

class TStationLink : public NetworkEvents, public ClusterEvents {
 public:
  TStationLink(TContest& contest, TSerialNumbers& serials, const Trace& trace, StationLinkHooks hooks)
      : contest_(contest), serials_(serials), trace_(trace), hooks_(std::move(hooks)) {}

  void SetNetwork(TNetWork* network) { network_ = network; }
  // True while a contact from another station is being applied: what the contest then tells the console is
  // not to be sent on.
  bool FromNetwork() const { return from_network_; }

  // NetworkEvents
  void QsoArrived(const TQsoRecord& qso) override;
  void QsoEdited(const QsoIdentity& meant, const TQsoRecord& edited) override;
  void QsoDeleted(const QsoIdentity& meant) override;
  void SerialsArrived(Band band, uint16_t band_count, uint16_t total) override;
  void SerialsRequested() override;
  Band EntryBand() const override { return hooks_.entry_band(); }
  void Redraw() override { hooks_.redraw(); }

  // ClusterEvents
  bool SpotNeeded(std::string_view call, Band band) override;
  void Beep(int hz, int ms) override { hooks_.beep(hz, ms); }
  void TripleBeep() override { hooks_.triple_beep(); }

 private:
  std::optional<StoredQso> Meant(const QsoIdentity& meant, std::string_view what) const;

  TContest& contest_;
  TSerialNumbers& serials_;
  const Trace& trace_;
  StationLinkHooks hooks_;
  TNetWork* network_ = nullptr;
  bool from_network_ = false;
};

}  // namespace zebu
