/*
 * Exchanges blocks with the other stations over one or two links and turns what arrives into calls
 * on the logger, clock, notices and cluster terminal. On a chain a station passes blocks from one
 * link to the other; on a ring it has one link and passes them on through it. The Send methods end
 * in SendBlock. Idle takes in at most one block per link, and ReceiveStep decides between
 * dropping, forwarding and Handle; while SetReady has polling off, Idle does nothing.
 */
#include "station/network/network.h"

#include <chrono>

#include "host/text.h"
#include "station/cluster/clusterterminal.h"
#include "station/radio/radio.h"

namespace zebu {
namespace {

constexpr std::string_view kSection = "NetWork";
constexpr std::string_view kPass = "PASS >> ";

// What a frequency looks like in a pass: "14.085" holds "4.".
constexpr PerBand<std::string_view> kPassFragments = {"3.", "7.", "4.", "1.", "8."};

// 14 085 000 Hz as "14085.0", 3 580 000 Hz as " 3580.0".
std::string QrgTextOf(uint32_t hz) {
  std::string digits = PadLeft(std::to_string(hz / 100), 6);
  digits.insert(5, ".");
  return Cut(digits, 7);
}

}  // namespace

// Gives 0 when no station is set or the number is above 8. StationNum wins; Station is read only
// when that is missing or 0.
int TNetWork::OwnStation(const TSettingsFile& settings, const Trace& trace) {
  int station = settings.GetByte("StationNum", kSection, 0);
  if (station == 0) station = settings.GetByte("Station", kSection, 0);
  if (station > kMostStations) {
    trace.TraceLine("NetWork: No station " + std::to_string(station) + ", the stations are 1 to 8");
    return 0;
  }
  return station;
}

TNetWork::TNetWork(const StationEnvironment& environment, NetworkEvents& events, int station,
                   std::string message_log)
    : env_(environment),
      events_(events),
      station_(station),
      message_log_(std::move(message_log)),
      topology_(env_.settings.GetBool("Loop", kSection, false) ? Topology::Ring : Topology::Chain) {
  const bool loop = topology_ == Topology::Ring;
  // A port of 0 means no link. A port that cannot be opened is reported and also leaves the link
  // null, so the network runs on with the other one; hence the null tests where links are used.
  const auto open = [&](std::string_view key, std::string_view name) -> std::unique_ptr<NetNode> {
    const int port = env_.settings.GetByte(key, kSection, 0);
    if (port == 0) return nullptr;
    try {
      auto node = std::make_unique<NetNode>(env_, port, loop);
      env_.trace.TraceLine("NetWork: NetNode created on " + std::string(name) + "=" + std::to_string(port));
      return node;
    } catch (const IoError& error) {
      env_.trace.TraceLine("NETNODE: " + std::string(error.what()));
      env_.notices.MessageBox4("SEVERE ERROR", "Couldn't allocate the network", "comport.  Will not be used",
                               error.what());
      return nullptr;
    }
  };
  if (loop) env_.trace.TraceLine("NetWork: Loopback mode selected");
  link_a_ = open("ComportA", "ComPortA");
  if (!loop) link_b_ = open("ComPortB", "ComPortB");
  env_.trace.TraceLine("NetWork: Net created on StationNum=" + std::to_string(station_));
}

TNetWork::~TNetWork() = default;

// The ready line and polling change together: a neighbour on a chain sees this station as busy,
// and waits up to its time-out, while nothing is being read here.
void TNetWork::SetReady(bool ready) {
  for (NetNode* link : {link_a_.get(), link_b_.get()}) {
    if (link) link->SetDtr(ready);
  }
  polling_ = ready;
}

bool TNetWork::Idle() {
  if (!polling_) return false;
  bool came = ReceiveStep(link_a_.get());
  // ReceiveStep stands on the left of ||: the other way round, a block on link A would keep link B
  // from being read in this pass.
  if (topology_ == Topology::Chain) came = ReceiveStep(link_b_.get()) || came;
  AutoSync();
  return came;
}

bool TNetWork::ReceiveStep(NetNode* link) {
  if (!link) return false;
  const std::optional<ReceivedBlock> received = link->ReceiveBlock();
  if (!received) return false;
  const NetBlock& block = received->block;
  // The sender's number is the builder's, and forwarding leaves it as it is; without this test a
  // broadcast would circle the ring for good.
  if (block.from == station_) return true;  // back at its builder: it has gone round the ring
  if (block.to != kAllStations && block.to != station_) {
    Forward(*received, link);
    return true;
  }
  // A broadcast is passed on before it is handled, so the next station does not wait for the work
  // here, and an answer sent by Handle follows it on the line.
  if (block.to == kAllStations) Forward(*received, link);
  Handle(block);
  return true;
}

// Sends the bytes as they came, so the sender's number and the check digit still hold. On a chain
// the block leaves by the link it did not come in on; at the end of the chain there is none, and
// it stops there.
void TNetWork::Forward(const ReceivedBlock& received, const NetNode* arrived_on) {
  if (received.block.to == station_) return;
  if (topology_ == Topology::Ring) {
    if (link_a_) link_a_->TransmitBlock(received.bytes);
    return;
  }
  NetNode* other = arrived_on == link_a_.get() ? link_b_.get() : link_a_.get();
  if (other) other->TransmitBlock(received.bytes);
}

void TNetWork::SendBlock(const BlockBody& body, int to) {
  const std::string bytes =
      EncodeBlock({.from = static_cast<uint8_t>(station_), .to = static_cast<uint8_t>(to), .body = body});
  // Both directions, even for one addressee: the station does not know on which side of it the
  // other one sits.
  for (NetNode* link : {link_a_.get(), link_b_.get()}) {
    if (link) link->TransmitBlock(bytes);
  }
}

void TNetWork::SendPing(int to) { SendBlock(PingBody{}, to); }

void TNetWork::SendText(int to, std::string_view text) { SendBlock(TextBody{Fit(text, kTextLength)}, to); }

void TNetWork::SendTimeSync() {
  const DateTime now = env_.clock.Local();
  const std::chrono::year_month_day date = DateOf(now.date);
  const std::chrono::hh_mm_ss time{std::chrono::seconds(now.time.count() % 86400)};
  SendBlock(TimeBody{.year = static_cast<int>(date.year()),
                     .month = static_cast<int>(static_cast<unsigned>(date.month())),
                     .day = static_cast<int>(static_cast<unsigned>(date.day())),
                     .hour = static_cast<int>(time.hours().count()),
                     .minute = static_cast<int>(time.minutes().count()),
                     .second = static_cast<int>(time.seconds().count()),
                     .hours_from_utc = env_.clock.HoursFromUtc()},
            kAllStations);
}

void TNetWork::SendRecord(bool is_new, const TQsoRecord& qso, const QsoKey& key) {
  SendBlock(ContactBody{is_new, qso, key}, kAllStations);
}

void TNetWork::SendEdit(const TQsoRecord& before, const QsoKey& key_before, const TQsoRecord& after,
                        const QsoKey& key_after) {
  // The receiver finds its copy by the old key together with the changed contact. That works only
  // while the edit leaves the identity alone; otherwise the old contact is deleted and the changed
  // one sent as new, in that order.
  if (KeepsIdentity(before, after)) {
    SendRecord(false, after, key_before);
  } else {
    SendDelete(before);
    SendRecord(true, after, key_after);
  }
}

void TNetWork::SendDelete(const TQsoRecord& qso) { SendBlock(DeletionBody{qso}, kAllStations); }

void TNetWork::SendQrgRequest(int to) { SendBlock(FrequencyRequestBody{}, to); }

void TNetWork::SendQrg(int to) {
  const std::optional<Hertz> hz = radio_ ? radio_->GetFrequency() : std::nullopt;
  SendBlock(FrequencyBody{hz ? static_cast<uint32_t>(*hz) : 0}, to);
}

void TNetWork::SendSerials(Band band, uint16_t band_count, uint16_t total) {
  SendBlock(SerialsBody{band, band_count, total}, kAllStations);
}

void TNetWork::SendClusterCommand(std::string_view text) {
  SendBlock(ClusterCommandBody{std::string(text)}, 0);
}

void TNetWork::SendClusterLine(std::string_view text) { SendBlock(ClusterLineBody{std::string(text)}, 0); }

void TNetWork::PassStation(std::string_view call, std::string_view freq_time) {
  const std::string text = Trim(std::string(kPass) + std::string(call) + std::string(freq_time));
  // Nothing is sent when call and frequency are both blank. No blank is put between them, so
  // freq_time has to bring its own.
  if (Trim(std::string(call) + std::string(freq_time)).empty()) return;
  SendText(kAllStations, text);
}

void TNetWork::Notice(std::string_view text, bool show) {
  last_notice_ = Cut(text, kTextLength);
  LogMessage(last_notice_);
  if (show) env_.notices.ShowMessage(last_notice_);
}

void TNetWork::LogMessage(std::string_view text) {
  try {
    env_.files.Append(message_log_, env_.clock.LocalStamp() + std::string(text) + "\r\n",
                      "Date     Time  Message\r\n");
  } catch (const IoError&) {
    // The message log is a convenience: the notice has been shown.
  }
}

// Runs the branch for the body's type. A type without a branch, such as UnusedBody, is ignored
// silently, so a new kind needs its branch here; the compiler will not ask for it as it does in
// PutBody.
void TNetWork::Handle(const NetBlock& block) {
  const std::string from = std::to_string(block.from);
  std::visit(
      [&](const auto& body) {
        using Body = std::decay_t<decltype(body)>;
        if constexpr (std::is_same_v<Body, PingBody>) {
          SendBlock(PongBody{}, block.from);
          Notice("Ping from S# " + from);
        } else if constexpr (std::is_same_v<Body, PongBody>) {
          Notice("Propagation is good to S# " + from);
        } else if constexpr (std::is_same_v<Body, TextBody>) {
          const std::string notice = Cut("From # " + from + " : " + body.text, kTextLength);
          bool show = true;
          // A pass is shown only when it holds the fragment of the band being typed; it is logged
          // either way.
          if (body.text.starts_with(kPass)) show = Contains(notice, kPassFragments[events_.EntryBand()]);
          Notice(notice, show);
        } else if constexpr (std::is_same_v<Body, TimeBody>) {
          if (station_ < 2) return;  // station 1 keeps the time
          env_.clock.SetHoursFromUtc(body.hours_from_utc);
          const std::chrono::year_month_day date{std::chrono::year{body.year},
                                                 std::chrono::month{static_cast<unsigned>(body.month)},
                                                 std::chrono::day{static_cast<unsigned>(body.day)}};
          env_.clock.SetLocal(
              {DayNumberOf(date), TimeOfDay(body.hour * 3600 + body.minute * 60 + body.second)});
          Notice("Time synchronization message received & processed.");
        } else if constexpr (std::is_same_v<Body, ContactBody>) {
          if (body.is_new) {
            events_.QsoArrived(body.qso);
          } else {
            events_.QsoEdited(IdentityOf(body.qso, body.key), body.qso);
          }
          events_.Redraw();
        } else if constexpr (std::is_same_v<Body, FrequencyBody>) {
          // The texts are kept per station, so one answer shows the list of the frequencies known
          // so far; 0 Hz takes the station out of it.
          qrg_text_[block.from] = body.hz == 0 ? std::string() : QrgTextOf(body.hz);
          std::string line = "QRGS: ";
          for (int station = 1; station <= kMostStations; ++station) {
            if (!qrg_text_[station].empty()) line += Trim(qrg_text_[station]) + " ";
          }
          env_.notices.ShowMessage(Cut(line, 39));
        } else if constexpr (std::is_same_v<Body, FrequencyRequestBody>) {
          SendQrg(block.from);
        } else if constexpr (std::is_same_v<Body, DeletionBody>) {
          events_.QsoDeleted(IdentityOf(body.qso));
          events_.Redraw();
        } else if constexpr (std::is_same_v<Body, SerialRequestBody>) {
          events_.SerialsRequested();
        } else if constexpr (std::is_same_v<Body, SerialsBody>) {
          events_.SerialsArrived(body.band, body.band_count, body.total);
        } else if constexpr (std::is_same_v<Body, ClusterCommandBody>) {
          if (cluster_) cluster_->CommandFromNetwork(body.text);
        } else if constexpr (std::is_same_v<Body, ClusterLineBody>) {
          if (cluster_) cluster_->LineFromNetwork(body.text);
        } else if constexpr (std::is_same_v<Body, TestMessageBody>) {
          Notice("TestMsg from S# " + from + " " + body.text);
        }
      },
      block.body);
}

void TNetWork::AutoSync() {
  if (!env_.settings.GetBool("AutoSync", "Network", false)) return;
  const int seconds = env_.clock.LocalSeconds().count() % 86400;
  const int hour = seconds / 3600;
  if (hour == sync_hour_) return;
  // Sends once an hour, in the set minute. With Minute=30, 37800 seconds is hour 10, minute 30:
  // the sync goes out, and sync_hour_ = 10 stops further ones until 11:00. An hour in which no
  // call falls in that minute is skipped.
  if (env_.settings.GetByte("Minute", "Network", 0) == seconds / 60 % 60) {
    sync_hour_ = hour;
    SendTimeSync();
  }
}

}  // namespace zebu
