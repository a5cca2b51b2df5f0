// Measures one hop of the station network through the built logger: a block goes into its port and out
// again. On a pseudo-terminal the line itself costs nothing, so what is measured is what the logger adds to
// the line's own time, which is printed beside it. What the disk alone takes to store a contact is measured
// between the samples as the yardstick of a stored contact.
//
//   build/bin/zebunethop [samples]      (by default 100)
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "diskyardstick.h"
#include "figures.h"
#include "host/text.h"
#include "ptyprogram.h"
#include "station/network/block.h"

namespace zebu::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kBaud = 9600;
constexpr int kOwnStation = 2;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double Highest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The station's COM port: the logger has the slave side, the bench the master side.
class Line {
 public:
  Line() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pty");
    device_ = ptsname(master_);
    slave_ = open(device_.c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
  }
  ~Line() {
    close(slave_);
    close(master_);
  }
  const std::string& Device() const { return device_; }
  void Write(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("short write");
  }
  // The next whole block that the logger sends, or an empty text after the limit.
  std::string ReadBlock(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
      if (!pending_.empty() && pending_.size() >= static_cast<unsigned char>(pending_[0])) {
        const size_t length = static_cast<unsigned char>(pending_[0]);
        std::string block = pending_.substr(0, length);
        pending_.erase(0, length);
        return block;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return {};
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[512];
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got > 0) pending_.append(buffer, static_cast<size_t>(got));
    }
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string device_;
  std::string pending_;
};

// What a line of that speed takes for the bytes: ten bits each.
double LineMicros(size_t bytes) { return static_cast<double>(bytes) * 10 * 1e6 / kBaud; }

TQsoRecord Contact(int i) {
  TQsoRecord qso;
  qso.Date = static_cast<DayNumber>(46000);
  qso.Time = TimeOfDay(36000 + 60 * i);
  qso.Call = "K" + std::to_string(i % 10) + "AB";
  qso.RecdQth = "CT";
  qso.Band = Band::M20;
  qso.RecdRs = qso.SentRs = 59;
  qso.SentSerial = static_cast<uint16_t>(i + 1);
  return qso;
}

// From the block's last byte into the port to the last byte of what comes out.
double Hop(Line& line, const std::string& in, std::string& out) {
  const Clock::time_point sent = Clock::now();
  line.Write(in);
  out = line.ReadBlock(2000ms);
  return Micros(Clock::now() - sent).count();
}

int Run(int samples) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("zebunethop-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  Line line;
  std::ofstream(folder + "/ZEBU.INI")
      << "[Profile]\r\nCall=W9XYZ\r\nQth=IL\r\nAge=44\r\n[NetWork]\r\nStationNum=" << kOwnStation
      << "\r\nLoop=1\r\nComportA=1\r\n[COM1]\r\nDevice=" << line.Device() << "\r\nBaudRate=" << kBaud
      << "\r\n";
  const std::string zebu = (std::filesystem::canonical("/proc/self/exe").parent_path() / "zebu").string();
  std::vector<double> forwards, pings, contacts, stores;
  DiskYardstick disk(folder);
  {
    PtyProgram program(folder, {zebu, "-NOW", "HOP"}, true);
    if (!program.WaitFor("Ready", 10s)) {
      std::fprintf(stderr, "zebunethop: the logger did not start\n");
      return 1;
    }
    program.Drain(200ms);
    std::string out;
    for (int i = 0; i < samples; ++i) {
      // A block for another station: received and passed on, nothing else.
      const std::string text = EncodeBlock({.from = 1, .to = 3, .body = TextBody{Fit("HOP", kTextLength)}});
      forwards.push_back(Hop(line, text, out));
      if (out != text) std::fprintf(stderr, "zebunethop: the block came back changed\n");

      // A ping to this station, answered with a pong: one block in, handled, one block out.
      const std::string ping = EncodeBlock({.from = 1, .to = kOwnStation, .body = PingBody{}});
      pings.push_back(Hop(line, ping, out));

      // A contact to all: passed on first, then stored; the ping behind it waits for both.
      const std::string contact = EncodeBlock(
          {.from = 1, .to = kAllStations, .body = ContactBody{true, Contact(i), KeyOf(Contact(i))}});
      const Clock::time_point sent = Clock::now();
      line.Write(contact + ping);
      const std::string forwarded = line.ReadBlock(2000ms);
      const std::string pong = line.ReadBlock(2000ms);
      contacts.push_back(Micros(Clock::now() - sent).count());
      if (forwarded != contact || pong.empty()) std::fprintf(stderr, "zebunethop: the contact was lost\n");
      program.Drain(5ms);
      stores.push_back(disk.StoreOnce());
    }
    program.Write("\x1bq");
    program.WaitFor("Exit to DOS", 2s);
    program.Write("y");
    program.Drain(300ms);
  }
  const double sync = Median(stores);
  std::filesystem::remove_all(folder);
  const double contact_cost = Median(contacts) - Median(pings);
  std::printf("one hop of the station network through the built logger, %d samples, medians (highest)\n",
              samples);
  std::printf("  a block passed on:            %8.0f us (%8.0f)\n", Median(forwards), Highest(forwards));
  std::printf("  a ping answered:              %8.0f us (%8.0f)\n", Median(pings), Highest(pings));
  std::printf("  a contact stored, beyond that: %7.0f us, of which the disk's two syncs %.0f us\n",
              contact_cost, sync);
  std::printf("  the contact beyond the sync:  %8.0f us\n", contact_cost - sync);
  std::printf("  (a %d baud line itself takes %.0f us for a text block and %.0f us for a contact)\n", kBaud,
              LineMicros(66), LineMicros(103));
  bool within = NoteFigure("a network hop: a block passed on", 2000, Median(forwards), "us");
  within = NoteFigure("a network hop: a contact stored, beyond the disk's two syncs", 2000,
                      contact_cost - sync, "us") &&
           within;
  std::printf("%s\n", within ? "within 2 ms a hop" : "MORE THAN 2 ms a hop");
  return within ? 0 : 1;
}

}  // namespace
}  // namespace zebu::bench

int main(int argc, char** argv) { return zebu::bench::Run(argc > 1 ? std::atoi(argv[1]) : 100); }
