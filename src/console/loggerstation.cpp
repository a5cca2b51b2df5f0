// The logger's side of the radio, the station network and the packet cluster: what it creates at start-up,
// polls while the operator types, does for the station's commands and tells the other stations.
#include "console/logger.h"
#include "console/stationdialogs.h"
#include "core/beep.h"

namespace zebu {

// Needs CurrentContest, which is dereferenced at once; RecentQsos is used only when a hook runs.
// The link comes first because the network and the cluster are built on it, and the radio before
// both because they are given its plain pointer. The members are declared in the same order, so
// destruction removes the users before what they point at.
void Logger::CreateStation() {
  station_link_ = std::make_unique<TStationLink>(
      *CurrentContest, SerialNumbers, runtime_.trace,
      StationLinkHooks{.entry_band = [this] { return RecentQsos->Row0().Band; },
                       .rows_changed = [this] { RecentQsos->ReloadKeepingCorrections(); },
                       .redraw = [this] { RecentQsos->Redraw(); },
                       .beep =
                           [this](int hz, int ms) {
                             // The pitch and the length only decide whether the bell rings at all:
                             // a zero in either means silence.
                             if (hz > 0 && ms > 0) ui_.Bell();
                           },
                       .triple_beep = [this] { TripleBeep(ui_, Settings); }});
  const StationEnvironment environment{.settings = Settings,
                                       .files = runtime_.files,
                                       .clock = UtcClock,
                                       .trace = runtime_.trace,
                                       .notices = notices_,
                                       .timer = runtime_.host.timer,
                                       .com_ports = com_ports_,
                                       .key_waiting = [this] { return ui_.KeyWaiting(); }};
  RadioDevice = CreateRadio(environment);
  // Station 0 means no network: StationNet stays null, and its users here test for that. With the
  // log base name LOG the messages go to LOG.MSG.
  if (const int station = TNetWork::OwnStation(Settings, runtime_.trace); station != 0) {
    StationNet = std::make_unique<TNetWork>(environment, *station_link_, station,
                                            command_line_.log_base_name + ".MSG");
    StationNet->SetRadio(RadioDevice.get());
    station_link_->SetNetwork(StationNet.get());
  }
  ClusterTerminal = CreateCluster(environment, *station_link_);
  if (ClusterTerminal) {
    // Either pointer may be null, as the cluster can exist without a network or a radio. The
    // network learns of the cluster only now, since both must exist first.
    ClusterTerminal->SetNetwork(StationNet.get());
    ClusterTerminal->Monitor().SetRadio(RadioDevice.get());
    if (StationNet) StationNet->SetCluster(ClusterTerminal.get());
  }
  CurrentContest->Countries().ClearCurrent();
}

bool Logger::PollStation() {
  // Only the network decides whether more is waiting. The cluster gets its turn on every call, and
  // at most one of its messages is shown per poll.
  const bool more = StationNet && StationNet->Idle();
  if (ClusterTerminal) {
    ClusterTerminal->Idle();
    if (const std::string message = ClusterTerminal->Monitor().TakeMessage(); !message.empty())
      MsgWin.Show(message);
  }
  return more;
}

// Logging is bracketed by busy and ready: the neighbours hold their blocks back meanwhile.
void Logger::LogBusy(bool confirm) {
  if (StationNet) StationNet->SetReady(false);
  // Code 48 is F3. It is sent inside the bracket, so the neighbours hold back during the sending
  // as well as the logging.
  if (confirm) SendBuffer(48);
  LogRow0();
  if (StationNet) StationNet->SetReady(true);
}

// A command whose device is absent is dropped without a message.
void Logger::StationCommand(Command command) {
  TQsoRecord& row0 = RecentQsos->Row0();
  switch (command) {
    case Command::QrgRequests:
      if (StationNet) {
        for (int station = 1; station <= kMostStations; ++station) StationNet->SendQrgRequest(station);
      }
      break;
    case Command::PickSpot:
      if (ClusterTerminal) {
        PickSpot(ui_, ClusterTerminal->Monitor(), row0);
        RecentQsos->Redraw();
      }
      break;
    case Command::SendNote:
      if (StationNet) SendNoteDialog(ui_, *StationNet);
      break;
    case Command::PacketWindow:
      if (ClusterTerminal) PacketWindow(ui_, *ClusterTerminal, StationNet.get());
      break;
    case Command::PassStation:
      if (StationNet) PassStationDialog(ui_, *StationNet, row0.Call);
      break;
    case Command::ClearRit:
      if (RadioDevice) RadioDevice->ClearRit();
      break;
    case Command::DxAnnouncement:
      if (ClusterTerminal) DxAnnouncementDialog(ui_, *ClusterTerminal, row0, RecentQsos->Row(1));
      break;
    case Command::ViewMessages:
      if (StationNet) ViewMessages(ui_, runtime_.files, *StationNet);
      break;
    default: break;
  }
}

std::optional<Band> Logger::RadioBand() {
  if (!RadioDevice) return std::nullopt;
  return RadioDevice->GetBand();
}

// Spots are removed for contacts from any station, but only contacts made here are sent out;
// otherwise a received one would go back to the network.
void Logger::StationStored(const StoredQso& stored, bool from_network) {
  if (ClusterTerminal) ClusterTerminal->Monitor().RemoveSpots(stored.qso.Call, stored.qso.Band);
  if (StationNet && !from_network) StationNet->SendRecord(true, stored.qso, stored.key);
}

// This event does not say where the change came from, so the link is asked instead. Deleted and
// SerialTaken do the same.
void Logger::Changed(const StoredQso& before, const StoredQso& after) {
  if (StationNet && !station_link_->FromNetwork())
    StationNet->SendEdit(before.qso, before.key, after.qso, after.key);
}

void Logger::Deleted(const StoredQso& stored) {
  if (StationNet && !station_link_->FromNetwork()) StationNet->SendDelete(stored.qso);
}

// The other stations get the counters, for the band and in total, and not the number just taken.
void Logger::SerialTaken(Band band, int /*serial*/) {
  if (StationNet && !station_link_->FromNetwork())
    StationNet->SendSerials(band, SerialNumbers.BandCount(band), SerialNumbers.Total());
}

}  // namespace zebu
