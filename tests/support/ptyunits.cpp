/*
 * Imitates modems on a pseudo-terminal. A worker thread passes what the program writes to a
 * UnitBehaviour and writes back its answer, while the test's thread feeds in received text through
 * Receive and polls the state through the Wait methods. Both threads reach the behaviour and
 * heard_, so PtyUnit holds mutex_ while it uses them. The behaviours keep their state from byte to
 * byte, because one read may end in the middle of a command or hold several.
 */
#include "support/ptyunits.h"

#include <poll.h>
#include <unistd.h>

#include <utility>

#include "support/simhal.h"

namespace zebu {
namespace {

using namespace std::chrono_literals;

constexpr char kCtrlC = 3;
constexpr char kSoh = 1;
constexpr char kDle = 16;
constexpr char kEtb = 23;

class Silent final : public UnitBehaviour {
 public:
  std::string Hear(std::string_view /*bytes*/) override { return {}; }
  std::string Received(std::string_view /*text*/) override { return {}; }
};

class Kam final : public UnitBehaviour {
 public:
  // line_ gathers the bytes since the last recognised sequence, and matching its end finds a
  // sequence even when it is split between reads. While keyed, other bytes count as sent; ^C is
  // left out, and the E that completes ^C E is caught by the earlier branch, so neither reaches
  // on_air_.
  std::string Hear(std::string_view bytes) override {
    std::string answer;
    for (char ch : bytes) {
      line_ += ch;
      if (line_.ends_with("\xc0\x51\xc0")) {
        line_.clear();
        answer += "\r\ncmd:";
      } else if (line_.ends_with(std::string{kCtrlC, 'T'})) {
        line_.clear();
        keyed_ = true;
      } else if (line_.ends_with(std::string{kCtrlC, 'E'})) {
        line_.clear();
        keyed_ = false;
      } else if (keyed_ && ch != kCtrlC) {
        on_air_ += ch;
      }
    }
    return answer;
  }
  std::string OnAir() const override { return on_air_; }
  bool Keyed() const override { return keyed_; }

 private:
  std::string line_;
  std::string on_air_;
  bool keyed_ = false;
};

class Pk232 final : public UnitBehaviour {
 public:
  std::string Hear(std::string_view bytes) override {
    std::string answer;
    // The mode is looked up for each byte, since HOST Y, its CR and the first frame can arrive in
    // one read.
    for (char ch : bytes) answer += host_mode_ ? HostByte(ch) : CommandByte(ch);
    return answer;
  }
  std::string Received(std::string_view text) override {
    if (!host_mode_) return std::string(text);
    std::string frame{kSoh, '?'};
    // Framing bytes inside the text get a DLE before them: A followed by 23 goes out as 1 ? A 16
    // 23 23, where only the last 23 ends the frame.
    for (char ch : text) {
      if (ch == kSoh || ch == kEtb || ch == kDle) frame += kDle;
      frame += ch;
    }
    return frame + kEtb;
  }
  std::string OnAir() const override { return on_air_; }
  bool Keyed() const override { return keyed_; }

 private:
  std::string CommandByte(char ch) {
    if (ch != '\r') {
      line_ += ch;
      return {};
    }
    const std::string command = std::exchange(line_, {});
    // "HOST Y" from the PK-232 and PK-900, "HOST ON" from the DSP-232.
    if (command.ends_with("HOST Y") || command.ends_with("HOST ON")) {
      host_mode_ = true;
      return {};
    }
    return "\r\ncmd:";
  }

  // Collects a frame from SOH to ETB and acts on it at the ETB; its first byte is the type, the
  // rest the body. Bytes outside a frame are ignored. For example, 1 O X M 23 keys the transmitter
  // and returns 1 O X M 0 23.
  std::string HostByte(char ch) {
    // Tested first, so that a byte after DLE is taken as it stands, even an ETB or another DLE.
    if (escaped_) {
      escaped_ = false;
      frame_ += ch;
      return {};
    }
    if (ch == kDle && in_frame_) {
      escaped_ = true;
      return {};
    }
    if (ch == kSoh && !in_frame_) {
      in_frame_ = true;
      frame_.clear();
      return {};
    }
    if (ch != kEtb || !in_frame_) {
      if (in_frame_) frame_ += ch;
      return {};
    }
    in_frame_ = false;
    if (frame_.empty()) return {};
    const std::string body = frame_.substr(1);
    if (frame_[0] == ' ') {
      for (char sent : body) {
        // Text after the 4 in the same frame is not counted as sent, since keyed_ is already
        // false.
        if (sent == 4)
          keyed_ = false;
        else if (keyed_)
          on_air_ += sent;
      }
    } else if (frame_[0] == 'O') {
      if (body == "XM") keyed_ = true;
      if (body == "RC") keyed_ = false;
      // Leaving host mode sends no acknowledgement; the next byte is read as command text.
      if (body == "HON") {
        host_mode_ = false;
        return {};
      }
      // Each host command is acknowledged in a frame of its own, with its first two letters and a 0.
      return std::string{kSoh, 'O'} + body.substr(0, 2) + '\0' + kEtb;
    }
    return {};
  }

  bool host_mode_ = false;
  bool in_frame_ = false;
  bool escaped_ = false;
  bool keyed_ = false;
  std::string line_;
  std::string frame_;
  std::string on_air_;
};

class Dxp38 final : public UnitBehaviour {
 public:
  std::string Hear(std::string_view bytes) override { return serial_(bytes); }
  std::string OnAir() const override { return serial_.Text(); }
  bool Keyed() const override { return unit_.Keyed(); }

 private:
  SimulatedHalUnit unit_;
  SerialHalUnit serial_{unit_};
};

template <class Condition>
bool WaitUntil(std::chrono::milliseconds limit, Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so it is tried once even with a zero limit, and
  // again after the last sleep.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

}  // namespace

std::unique_ptr<UnitBehaviour> SilentBehaviour() { return std::make_unique<Silent>(); }
std::unique_ptr<UnitBehaviour> KamBehaviour() { return std::make_unique<Kam>(); }
std::unique_ptr<UnitBehaviour> Pk232Behaviour() { return std::make_unique<Pk232>(); }
std::unique_ptr<UnitBehaviour> Dxp38Behaviour() { return std::make_unique<Dxp38>(); }

PtyUnit::PtyUnit(std::unique_ptr<UnitBehaviour> behaviour) : behaviour_(std::move(behaviour)) {
  worker_ = std::thread([this] {
    pollfd fd{pty_.Master(), POLLIN, 0};
    char buffer[4096];
    while (!stop_) {
      if (poll(&fd, 1, 20) <= 0) continue;
      const ssize_t got = read(pty_.Master(), buffer, sizeof buffer);
      if (got <= 0) continue;
      std::string answer;
      {
        // heard_ and the behaviour change under one lock, so a test that sees the bytes in Heard
        // also sees their effect in Keyed and OnAir. The answer is written after the lock is
        // released, so a blocked write does not hold up those calls.
        std::lock_guard lock(mutex_);
        heard_.append(buffer, static_cast<size_t>(got));
        answer = behaviour_->Hear(std::string_view(buffer, static_cast<size_t>(got)));
      }
      Write(answer);
    }
  });
}

PtyUnit::~PtyUnit() {
  stop_ = true;
  worker_.join();
}

void PtyUnit::Write(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(pty_.Master(), bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

void PtyUnit::Receive(std::string_view text) {
  std::string framed;
  {
    std::lock_guard lock(mutex_);
    framed = behaviour_->Received(text);
  }
  Write(framed);
}

void PtyUnit::Inject(std::string_view bytes) { Write(bytes); }

std::string PtyUnit::Heard() const {
  std::lock_guard lock(mutex_);
  return heard_;
}

std::string PtyUnit::OnAir() const {
  std::lock_guard lock(mutex_);
  return behaviour_->OnAir();
}

bool PtyUnit::Keyed() const {
  std::lock_guard lock(mutex_);
  return behaviour_->Keyed();
}

bool PtyUnit::WaitHeard(std::string_view bytes, std::chrono::milliseconds limit) const {
  // Searches everything heard since the start, so an earlier occurrence satisfies it at once.
  return WaitUntil(limit, [&] { return Heard().find(bytes) != std::string::npos; });
}

bool PtyUnit::WaitOnAir(std::string_view text, std::chrono::milliseconds limit) const {
  return WaitUntil(limit, [&] { return OnAir().find(text) != std::string::npos; });
}

bool PtyUnit::WaitKeyed(bool keyed, std::chrono::milliseconds limit) const {
  return WaitUntil(limit, [&] { return Keyed() == keyed; });
}

}  // namespace zebu
