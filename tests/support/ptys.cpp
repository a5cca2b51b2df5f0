/*
 * Plays the far end of a serial line: a thread waits on the master sides of the pseudo-terminals
 * and forwards or answers what programs write to the slave sides. Each wait lasts at most 20 ms,
 * so the destructors can set stop_ and join the thread before the descriptors it uses are closed.
 */
#include "support/ptys.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace zebu {
namespace {

// write may take only part of the bytes, so the rest is offered again; on an error or a zero
// return what is left is dropped.
void WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

}  // namespace

Pty::Pty() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pty");
  device_ = ptsname(master_);
  slave_ = open(device_.c_str(), O_RDWR | O_NOCTTY);
  if (slave_ < 0) throw std::runtime_error("cannot open " + device_);
  // Raw mode turns off echo, line editing, CR/NL translation and signal characters, so a byte such
  // as 3 or 13 crosses unchanged.
  termios raw{};
  tcgetattr(slave_, &raw);
  cfmakeraw(&raw);
  tcsetattr(slave_, TCSANOW, &raw);
}

Pty::~Pty() {
  close(slave_);
  close(master_);
}

PtyRing::PtyRing(int stations) {
  for (int i = 0; i < stations; ++i) ptys_.push_back(std::make_unique<Pty>());
  relay_ = std::thread([this] {
    std::vector<pollfd> fds;
    for (const auto& pty : ptys_) fds.push_back({pty->Master(), POLLIN, 0});
    char buffer[4096];
    while (!stop_) {
      if (poll(fds.data(), fds.size(), 20) <= 0) continue;
      for (size_t i = 0; i < fds.size(); ++i) {
        if (!(fds[i].revents & POLLIN)) continue;
        const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
        // The remainder closes the ring: with three stations, index 2 writes to index 0.
        if (got > 0) WriteAll(fds[(i + 1) % fds.size()].fd, std::string(buffer, static_cast<size_t>(got)));
      }
    }
  });
}

PtyRing::~PtyRing() {
  stop_ = true;
  relay_.join();
}

void PtyRing::InjectInto(int station, const std::string& bytes) {
  WriteAll(ptys_[static_cast<size_t>(station - 1)]->Master(), bytes);
}

PtyKenwood::PtyKenwood(long hz) : hz_(hz) {
  worker_ = std::thread([this] {
    pollfd fd{pty_.Master(), POLLIN, 0};
    std::string command;
    char ch = 0;
    while (!stop_) {
      if (poll(&fd, 1, 20) <= 0 || read(pty_.Master(), &ch, 1) != 1) continue;
      command += ch;
      if (ch != ';') continue;
      Answer(command);
      command.clear();
    }
  });
}

PtyKenwood::~PtyKenwood() {
  stop_ = true;
  worker_.join();
}

void PtyKenwood::Answer(const std::string& command) {
  if (command == "ID;") {
    WriteAll(pty_.Master(), "ID019;");
  } else if (command == "IF;") {
    // Eleven digits with leading zeros: 14025000 becomes 00014025000.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%011ld", hz_.load());
    // 38 characters: the frequency in 3..13, the VFO in 31.
    WriteAll(pty_.Master(), "IF" + std::string(digits) + std::string(17, '0') + "0" + "000000;");
  } else if (command.starts_with("FA") && command.size() == 14) {
    // FA, eleven digits and the semicolon make 14 characters; FA00014025000; sets 14025000 and
    // gets no answer.
    hz_ = std::stol(command.substr(2, 11));
  }
}

}  // namespace zebu
