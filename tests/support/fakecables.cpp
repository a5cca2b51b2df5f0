/*
 * Serial ports without hardware: the state of each device lives in one map, and an open port holds
 * only the device's name and looks the state up at each call. What a port writes goes through
 * Send, which passes it to the joined device, to the attached unit, or into a store that the test
 * empties. Arrive is the one way into a device's receive buffer. The FakeCables object must
 * outlive the ports that it opened, as they refer back to it.
 */
#include "support/fakecables.h"

#include <stdexcept>

namespace zebu {

// The search covers all that was heard since the last match, so a text may come split over several
// writes, and other bytes before it are skipped. One call can answer several steps: with the
// script A→1, B→2, hearing "xAB" gives "12".
std::string ScriptedUnit::Hear(std::string_view bytes) {
  heard_ += bytes;
  std::string reply;
  while (next_ < script_.size()) {
    const size_t found = heard_.find(script_[next_].first, matched_up_to_);
    if (found == std::string::npos) break;
    matched_up_to_ = found + script_[next_].first.size();
    reply += script_[next_].second;
    ++next_;
  }
  return reply;
}

class FakeCablePort : public SerialPort {
 public:
  FakeCablePort(FakeCables& ports, std::string device) : ports_(ports), device_(std::move(device)) {}
  ~FakeCablePort() override {
    // Closing drops both modem lines, which a joined device sees as its DSR and CTS going off.
    // What was sent and the count of openings stay for the test to read. Entries never leave the
    // map, so the lookup cannot throw here.
    FakeCables::Device& device = Own();
    device.open = false;
    device.dtr = device.rts = false;
    device.crash_bytes.clear();
  }

  void SetLine(const LineSettings& line) override { Own().line = line; }
  void Write(std::string_view bytes) override {
    // Bytes written while the device is unplugged are dropped without an error.
    if (!Gone()) ports_.Send(device_, bytes);
  }
  size_t Unsent() const override { return 0; }
  void DiscardOutput() override {}
  // The view points into the device's own buffer, so it must not be used after a Take or after
  // more bytes arrive.
  std::string_view Waiting() const override { return Own().waiting; }
  std::string Take(size_t count) override {
    std::string& waiting = Own().waiting;
    std::string taken = waiting.substr(0, count);
    waiting.erase(0, taken.size());
    return taken;
  }
  void DiscardInput() override { Own().waiting.clear(); }
  void SetDtr(bool on) override { Own().dtr = on; }
  void SetRts(bool on) override { Own().rts = on; }
  bool Dsr() const override {
    const FakeCables::Device& device = Own();
    if (!device.present) return false;
    // Once the device is joined, the value given to SetDsr no longer counts; only the peer's DTR
    // does.
    return device.peer.empty() ? device.dsr : ports_.At(device.peer).dtr;
  }
  bool Cts() const override {
    const FakeCables::Device& device = Own();
    if (!device.present) return false;
    return device.peer.empty() ? device.cts : ports_.At(device.peer).rts;
  }
  bool Gone() const override { return !Own().present; }
  void SetCrashBytes(std::string_view bytes) override { Own().crash_bytes = bytes; }

 private:
  FakeCables::Device& Own() { return ports_.At(device_); }
  const FakeCables::Device& Own() const { return ports_.At(device_); }

  FakeCables& ports_;
  std::string device_;
};

FakeCables::Device& FakeCables::At(const std::string& device) {
  const auto found = devices_.find(device);
  // Only Plug makes devices, so a misspelt name in a test fails here instead of quietly creating
  // another device.
  if (found == devices_.end()) throw std::logic_error("no fake serial device " + device);
  return found->second;
}

const FakeCables::Device& FakeCables::At(const std::string& device) const {
  const auto found = devices_.find(device);
  if (found == devices_.end()) throw std::logic_error("no fake serial device " + device);
  return found->second;
}

void FakeCables::Plug(const std::string& device) {
  // An existing device keeps its peer, unit and buffers, which lets Join and Attach call this on a
  // device that is already plugged in.
  const auto [place, made] = devices_.try_emplace(device);
  if (!made && !place->second.present) {
    place->second.present = true;
    if (place->second.open) ++place->second.opens;  // opened again, as the real host does
  }
}

void FakeCables::Join(const std::string& a, const std::string& b) {
  Plug(a);
  Plug(b);
  At(a).peer = b;
  At(b).peer = a;
}

void FakeCables::Attach(const std::string& device, FakeUnit& unit) {
  Plug(device);
  // Only the address is kept: the unit must live as long as anything is sent on the device.
  At(device).unit = &unit;
}

void FakeCables::Unplug(const std::string& device) {
  Device& unplugged = At(device);
  // The open flag stays set, so the same port object works again after the next Plug.
  unplugged.present = false;
  unplugged.waiting.clear();
}

void FakeCables::RefuseOpen(const std::string& device, const std::string& reason) {
  // The device has to be present, or Open would report a missing file before it looked at the
  // refusal.
  Plug(device);
  At(device).refusal = reason;
}

std::string FakeCables::TakeSent(const std::string& device) { return std::exchange(At(device).sent, {}); }

void FakeCables::Arrive(const std::string& device, std::string_view bytes) {
  Device& arrived = At(device);
  // Bytes for a closed or unplugged device are lost, not kept for the next opening.
  if (arrived.present && arrived.open) arrived.waiting += bytes;
}

void FakeCables::SetDsr(const std::string& device, bool on) { At(device).dsr = on; }
void FakeCables::SetCts(const std::string& device, bool on) { At(device).cts = on; }

bool FakeCables::IsOpen(const std::string& device) const { return At(device).open; }
int FakeCables::Opens(const std::string& device) const { return At(device).opens; }
bool FakeCables::Dtr(const std::string& device) const { return At(device).dtr; }
bool FakeCables::Rts(const std::string& device) const { return At(device).rts; }
LineSettings FakeCables::Line(const std::string& device) const { return At(device).line; }
std::string FakeCables::CrashBytes(const std::string& device) const { return At(device).crash_bytes; }

std::string FakeCables::DefaultDevice(int number) const { return "COM" + std::to_string(number); }

std::unique_ptr<SerialPort> FakeCables::Open(const std::string& device, const LineSettings& line,
                                             ModemLines lines) {
  // Looked up without At, because a missing device is an error that the program must be able to
  // handle, not a mistake in the test.
  const auto found = devices_.find(device);
  if (found == devices_.end() || !found->second.present) {
    throw IoError(IoStatus::FileNotFound, device, "No such file or directory");
  }
  Device& opened = found->second;
  if (opened.refusal) throw IoError(IoStatus::AccessDenied, device, *opened.refusal);
  // One port at a time: the earlier one must be destroyed before the device can be opened again.
  if (opened.open) throw IoError(IoStatus::AccessDenied, device, "Device or resource busy");
  opened.open = true;
  ++opened.opens;
  opened.line = line;
  opened.dtr = opened.rts = lines == ModemLines::High;
  opened.waiting.clear();
  return std::make_unique<FakeCablePort>(*this, device);
}

void FakeCables::Send(const std::string& device, std::string_view bytes) {
  Device& sender = At(device);
  // A peer takes precedence over an attached unit. The unit's answer comes back to the device that
  // sent the bytes.
  if (!sender.peer.empty()) {
    Arrive(sender.peer, bytes);
  } else if (sender.unit != nullptr) {
    const std::string reply = sender.unit->Hear(bytes);
    if (!reply.empty()) Arrive(device, reply);
  } else {
    sender.sent += bytes;
  }
}

}  // namespace zebu
