// The serial ports on pseudo-terminal pairs: the test holds the master side, the port opens the other.
#include "host/linux/linuxserial.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "host/ioerror.h"
#include "host/linux/linuxtimer.h"

namespace zebu {
namespace {

// Holds the master side without blocking, so that reads and writes can sit inside a condition that
// is asked again and again.
class PseudoTerminal {
 public:
  PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK)) {
    grantpt(master_);
    unlockpt(master_);
    // The name is copied into a string because ptsname may return a static buffer, which the next
    // call overwrites. One test has two pseudo-terminals at once.
    device_ = ptsname(master_);
  }
  ~PseudoTerminal() { Close(); }

  const std::string& Device() const { return device_; }
  // As much as the pseudo-terminal takes now.
  size_t SendSome(std::string_view bytes) {
    const ssize_t count = write(master_, bytes.data(), bytes.size());
    return count > 0 ? static_cast<size_t>(count) : 0;
  }
  void Send(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  // An empty string means that nothing has come yet, or that the read failed; a caller can't tell
  // which. What is returned has been consumed, so callers add the pieces up.
  std::string Received() {
    char bytes[65536];
    const ssize_t count = read(master_, bytes, sizeof bytes);
    return count > 0 ? std::string(bytes, static_cast<size_t>(count)) : "";
  }
  void Close() {
    if (master_ >= 0) close(master_);
    // The -1 keeps the destructor from closing the number again after a test has closed the far
    // end itself.
    master_ = -1;
  }

 private:
  int master_;
  std::string device_;
};

// The timer is given a pointer to the ports, so the ports are declared first: they are built
// before it and destroyed after it.
class SerialOnPseudoTerminal : public testing::Test {
 protected:
  LinuxSerialPorts ports_;
  LinuxTimer timer_{{&ports_}};
  PseudoTerminal far_end_;
};

TEST_F(SerialOnPseudoTerminal, BytesGoBothWays) {
  const auto port = ports_.Open(far_end_.Device(), {.baud = 45}, ModemLines::Low);
  port->Write("RYRY");
  std::string received;
  // The output may arrive in several pieces. Each check of the condition takes what is there and
  // compares the sum so far.
  EXPECT_TRUE(timer_.WaitUntil(2s, [&] { return (received += far_end_.Received()) == "RYRY"; }));
  far_end_.Send("CQ TEST");
  EXPECT_TRUE(timer_.WaitUntil(2s, [&] { return port->Waiting() == "CQ TEST"; }));
  EXPECT_EQ(port->Take(3), "CQ ");
  EXPECT_EQ(port->Waiting(), "TEST");
  port->DiscardInput();
  EXPECT_EQ(port->Waiting(), "");
}

// The far end is served between short waits, since a pseudo-terminal is slow to tell of room or data.
bool Pump(Timer& timer, Duration limit, const std::function<bool()>& done) {
  const Instant deadline = timer.Now() + limit;
  // The condition is asked before the clock, so work that is already done succeeds even with no
  // time left. Each wait lasts at most 5 ms, after which the condition serves the far end again.
  while (!done()) {
    if (timer.Now() >= deadline) return false;
    timer.WaitForNews(timer.Now() + 5ms);
  }
  return true;
}

TEST_F(SerialOnPseudoTerminal, ALongOutputIsQueuedAndFedWhileTheProgramWaits) {
  const auto port = ports_.Open(far_end_.Device(), {}, ModemLines::Low);
  std::string text;
  // Running numbers rather than one repeated letter, so that a lost, doubled or swapped piece
  // changes the text.
  for (int i = 0; text.size() < 200'000; ++i) text += std::to_string(i) + " ";
  port->Write(text);
  EXPECT_GT(port->Unsent(), 0u);
  std::string received;
  EXPECT_TRUE(Pump(timer_, 10s, [&] {
    received += far_end_.Received();
    return received.size() >= text.size();
  }));
  // Compared inside EXPECT_TRUE, which keeps a failure from printing both texts of 200,000
  // characters.
  EXPECT_TRUE(received == text);
  EXPECT_EQ(port->Unsent(), 0u);
}

// With a smaller limit than the real 1 MB, which a pseudo-terminal is too slow to fill in a test.
TEST_F(SerialOnPseudoTerminal, TheReceiveBufferGrowsToItsLimitAndLosesNothingBeyond) {
  // The limit is an argument of the constructor, so this test needs its own ports and timer in
  // place of the fixture's. The text of 40,000 bytes is well over twice the limit of 16,384.
  LinuxSerialPorts ports(16 * 1024);
  LinuxTimer timer({&ports});
  const auto port = ports.Open(far_end_.Device(), {}, ModemLines::Low);
  std::string text;
  for (int i = 0; text.size() < 40'000; ++i) text += std::to_string(i) + " ";
  size_t sent = 0;
  Pump(timer, 2s, [&] {
    sent += far_end_.SendSome(std::string_view(text).substr(sent));
    return port->Waiting().size() == 16 * 1024;
  });
  // The far end may still hold bytes at this point. Another 100 ms gives the port the chance to
  // read past its limit, and the size must not move.
  timer.WaitForNews(timer.Now() + 100ms);
  EXPECT_EQ(port->Waiting().size(), 16u * 1024);
  std::string received;
  EXPECT_TRUE(Pump(timer, 10s, [&] {
    // Taking the input makes room again, so the rest of the text can follow. The count in "sent"
    // goes on from the first phase, which keeps the two from overlapping or leaving a gap.
    sent += far_end_.SendSome(std::string_view(text).substr(sent));
    received += port->Take(1 << 20);
    return received.size() >= text.size();
  }));
  EXPECT_TRUE(received == text);
}

TEST_F(SerialOnPseudoTerminal, APseudoTerminalHasNoModemLinesAndCountsAsReady) {
  const auto port = ports_.Open(far_end_.Device(), {}, ModemLines::High);
  // Setting lines that the device lacks must not throw, and the two lines read below must count as
  // on, or a program waiting for them would never send.
  port->SetDtr(false);
  port->SetRts(false);
  EXPECT_TRUE(port->Dsr());
  EXPECT_TRUE(port->Cts());
  EXPECT_FALSE(port->Gone());
}

TEST_F(SerialOnPseudoTerminal, FiveDataBitsAndParityAreTakenAsTheyCome) {
  const auto port =
      ports_.Open(far_end_.Device(), {.baud = 50, .data_bits = 5, .parity = Parity::Even, .stop_bits = 2},
                  ModemLines::Low);
  // A speed outside the usual list, together with a parity and a flow control that were not set at
  // opening. The byte below must still get through.
  port->SetLine({.baud = 123457, .parity = Parity::Mark, .flow = FlowControl::RtsCts});
  port->Write("x");
  std::string received;
  EXPECT_TRUE(timer_.WaitUntil(2s, [&] { return (received += far_end_.Received()) == "x"; }));
}

TEST_F(SerialOnPseudoTerminal, AnOpenThatFailsNamesTheDevice) {
  try {
    ports_.Open("/dev/zebu-no-such-port", {}, ModemLines::Low);
    // Reached only if the open didn't throw; without it the test would pass with no error at all.
    FAIL();
  } catch (const IoError& error) {
    EXPECT_EQ(error.Path(), "/dev/zebu-no-such-port");
    EXPECT_EQ(error.Status(), IoStatus::FileNotFound);
  }
  // Ports are counted from 1 and the devices from 0, so port 8 is ttyS7.
  EXPECT_EQ(ports_.DefaultDevice(1), "/dev/ttyS0");
  EXPECT_EQ(ports_.DefaultDevice(8), "/dev/ttyS7");
}

// The port is opened through a link, which is then pointed at a new pseudo-terminal, as a USB adapter that
// is unplugged and comes back.
TEST_F(SerialOnPseudoTerminal, AVanishedDeviceIsGoneAndOpenedAgainWhenItComesBack) {
  namespace fs = std::filesystem;
  // The random number keeps test runs at the same time from taking each other's link.
  const fs::path link = fs::temp_directory_path() / ("zebu-port-" + std::to_string(std::random_device()()));
  fs::create_symlink(far_end_.Device(), link);
  const auto port = ports_.Open(link.string(), {}, ModemLines::Low);

  far_end_.Close();
  EXPECT_TRUE(timer_.WaitUntil(2s, [&] { return port->Gone(); }));
  // Writing to a port that is gone must not throw. The program carries on until the device is
  // back.
  port->Write("lost");

  PseudoTerminal replacement;
  // create_symlink fails if the name exists, so the old link has to go first. The port was opened
  // by the link's name, and it can reach the new device only by following that name again.
  fs::remove(link);
  fs::create_symlink(replacement.Device(), link);
  EXPECT_TRUE(timer_.WaitUntil(3s, [&] { return !port->Gone(); }));
  replacement.Send("back");
  EXPECT_TRUE(timer_.WaitUntil(2s, [&] { return port->Waiting() == "back"; }));
  fs::remove(link);
}

TEST_F(SerialOnPseudoTerminal, AWaitWithoutNewsSleepsUntilItsDeadline) {
  const auto port = ports_.Open(far_end_.Device(), {}, ModemLines::Low);
  const Instant start = timer_.Now();
  timer_.WaitForNews(start + 100ms);
  EXPECT_GE(timer_.Now() - start, 100ms);
  far_end_.Send("z");
  timer_.WaitForNews(timer_.Now() + 5s);
  // The second wait could last 5 s. Staying under 2 s, with the first 100 ms included, shows that
  // it ended early.
  EXPECT_LT(timer_.Now() - start, 2s);  // the byte woke it
  EXPECT_EQ(port->Waiting(), "z");
}

}  // namespace
}  // namespace zebu
