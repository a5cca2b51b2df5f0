// Measures received text through the built logger: a KAM on a pseudo-terminal hands it characters, as it
// does in its plain mode, and the logger's own terminal is watched. A bare echo (cat) on a pseudo-terminal
// is the yardstick of the latency: both cross one pseudo-terminal in and one out. The stream runs at
// 115,200 baud and is checked against the received-text capture, once with the logger at its entry line and
// once with the work sheet open for the length of the stream. The full MASTER.CAL is loaded as shipped.
//
//   build/bin/zebumodembench [stream seconds] [form seconds]      (by default 10 and 60)
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "benchlog.h"
#include "figures.h"
#include "ptyprogram.h"

namespace zebu::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kQuiet = 30ms;
constexpr int kSamples = 60;
constexpr int kBaud = 115200;
constexpr int kCharsPerSecond = kBaud / 10;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::string Program(const std::string& name) {
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string();
}

// The KAM's end of the cable: "cmd:" to its wake-up, and everything else the logger sends is taken away so
// that the line never fills.
class KamLine {
 public:
  KamLine() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pty");
    device_ = ptsname(master_);
    slave_ = open(device_.c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    listener_ = std::thread([this] {
      pollfd fd{master_, POLLIN, 0};
      std::string heard;
      char buffer[4096];
      while (!stop_) {
        if (poll(&fd, 1, 20) <= 0) continue;
        const ssize_t got = read(master_, buffer, sizeof buffer);
        if (got <= 0) continue;
        heard.append(buffer, static_cast<size_t>(got));
        if (heard.find("\xc0\x51\xc0") != std::string::npos) {
          Write("\r\ncmd:");
          heard.clear();
        }
        if (heard.size() > 4096) heard.erase(0, 2048);
      }
    });
  }
  ~KamLine() {
    stop_ = true;
    listener_.join();
    close(slave_);
    close(master_);
  }
  const std::string& Device() const { return device_; }
  void Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = write(master_, bytes.data() + done, bytes.size() - done);
      if (wrote <= 0) throw std::runtime_error("the line to the logger is blocked");
      done += static_cast<size_t>(wrote);
    }
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string device_;
  std::atomic<bool> stop_ = false;
  std::thread listener_;
};

// From writing the bytes to the last byte that the program writes back.
double AnswerTime(PtyProgram& program, const std::function<void()>& write) {
  program.Drain(kQuiet);
  const Clock::time_point sent = Clock::now();
  write();
  return Micros(program.LastByteOfBurst(sent, kQuiet) - sent).count();
}

double EchoTime(const std::string& folder) {
  PtyProgram cat(folder, {"/bin/cat"}, true);
  std::this_thread::sleep_for(100ms);
  std::vector<double> times;
  for (int i = 0; i < kSamples; ++i) times.push_back(AnswerTime(cat, [&] { cat.Write("x"); }));
  return Median(times);
}

// Contest traffic, as a busy band gives it: CQs and exchanges with calls that the catcher looks at.
std::string Traffic(size_t length) {
  static const char* const kCalls[] = {"W1AW", "K1ZZ", "DL1ABC", "N5KO", "VE3EJ", "JA1XYZ", "G3ABC", "K9XYZ"};
  std::string text;
  for (int i = 0; text.size() < length; ++i) {
    const std::string call = kCalls[i % std::size(kCalls)];
    text += (i % 3 == 0) ? "CQ TEST DE " + call + " " + call + " K\r"
                         : call + " 599 " + std::to_string(i) + " TU\r";
  }
  text.resize(length);
  return text;
}

// Puts the text on the line at the speed of the baud rate, in 10 ms portions.
void Stream(KamLine& line, const std::string& text) {
  constexpr size_t kPortion = kCharsPerSecond / 100;
  const Clock::time_point start = Clock::now();
  for (size_t done = 0; done < text.size(); done += kPortion) {
    line.Write(text.substr(done, kPortion));
    std::this_thread::sleep_until(start + (done / kPortion + 1) * 10ms);
  }
}

struct StreamResult {
  bool whole = false;
  double catch_up_ms = 0;  // from the last character sent until the terminal is quiet
};

// Streams while the terminal is read, then ends the logger and looks for the text in its capture.
StreamResult StreamThrough(PtyProgram& zebu, KamLine& line, const std::string& text,
                           const std::function<void()>& after, const std::string& capture) {
  std::atomic<bool> sent = false;
  Clock::time_point sent_at;
  std::thread streamer([&] {
    Stream(line, text);
    sent_at = Clock::now();
    sent = true;
  });
  while (!sent) zebu.Drain(5ms);
  streamer.join();
  after();
  // A backlog is worked off between screen updates, so the terminal can be quiet while the logger is busy:
  // wait until the capture stops growing as well.
  Clock::time_point quiet = zebu.LastByteOfBurst(Clock::now(), 300ms);
  for (std::error_code error;;) {
    const auto before = std::filesystem::file_size(capture, error);
    quiet = std::max(quiet, zebu.LastByteOfBurst(Clock::now(), 300ms));
    if (std::filesystem::file_size(capture, error) == before) break;
  }
  return {.whole = false, .catch_up_ms = std::chrono::duration<double, std::milli>(quiet - sent_at).count()};
}

bool Ends(PtyProgram& zebu) {
  zebu.Write("\x1bq");
  if (!zebu.WaitFor("Exit to DOS", 5s)) return false;
  zebu.Write("y");
  zebu.Drain(500ms);
  return true;
}

std::string ReadFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteIni(const std::string& folder, const KamLine& line) {
  std::ofstream(folder + "/ZEBU.INI")
      << "[PROFILE]\r\nMaxQsos=10000\r\nCall=W9XYZ\r\nQth=IL\r\nAge=44\r\n"
      << "Advice=False\r\nRecordData=Yes\r\n[TNC1]\r\nType=KAM\r\nComPort=1\r\n"
      << "[COM1]\r\nDevice=" << line.Device() << "\r\nBaudRate=" << kBaud << "\r\n";
}

int Run(int stream_seconds, int form_seconds) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("zebumodembench-" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  MakeStation(folder, 2000);
  const double echo = EchoTime(folder);
  bool good = true;

  std::vector<double> received;
  StreamResult plain, form;
  std::string plain_text, form_text;
  {
    KamLine line;
    WriteIni(folder, line);
    PtyProgram zebu(folder, {Program("zebu"), "-NOW", "BENCH"}, false);
    if (!zebu.WaitFor("Ready", 15s)) {
      std::printf("the logger did not get ready\n");
      return 1;
    }
    zebu.Drain(300ms);
    for (int i = 0; i < kSamples; ++i) {
      const std::string ch(1, static_cast<char>('A' + i % 26));
      received.push_back(AnswerTime(zebu, [&] { line.Write(ch); }));
    }
    plain_text = "\r" + Traffic(static_cast<size_t>(stream_seconds) * kCharsPerSecond);
    const std::string capture = folder + "/BENCH.AIR";
    plain = StreamThrough(
        zebu, line, plain_text, [] {}, capture);

    zebu.Write("\x1bi");  // Alt-I: the work sheet, a form that takes only keys while it is open
    if (!zebu.WaitFor("Work", 5s)) {
      std::printf("the work sheet did not open\n");
      return 1;
    }
    form_text = "\r" + Traffic(static_cast<size_t>(form_seconds) * kCharsPerSecond);
    std::reverse(form_text.begin() + 1, form_text.end());  // not the same text twice
    form = StreamThrough(
        zebu, line, form_text, [&] { zebu.Write("\x1b"); }, capture);
    line.Write(std::string(80, '.') + "\r");  // pushes the capture's last part out
    zebu.Drain(500ms);
    good = Ends(zebu) && good;
  }
  const std::string capture = ReadFile(folder + "/BENCH.AIR");
  plain.whole = capture.find(plain_text) != std::string::npos;
  form.whole = capture.find(form_text) != std::string::npos;
  if (getenv("ZEBU_BENCH_KEEP"))
    std::printf("kept %s\n", folder.c_str());
  else
    std::filesystem::remove_all(folder);

  const double beyond = Median(received) - echo;
  std::printf("received text through the built logger, a KAM at %d baud, the full MASTER.CAL\n", kBaud);
  std::printf("  bare echo (cat) on a pseudo-terminal        %8.1f us\n", echo);
  std::printf(
      "  received character shown, median of %d      %8.1f us    beyond the echo %+.1f us (at most 1000)\n",
      kSamples, Median(received), beyond);
  std::printf("  %3d s stream at the entry line: %s, quiet %.0f ms after the last character\n",
              stream_seconds, plain.whole ? "all there" : "TEXT LOST", plain.catch_up_ms);
  std::printf("  %3d s stream under the work sheet: %s, shown %.0f ms after the last character and Esc\n",
              form_seconds, form.whole ? "all there" : "TEXT LOST", form.catch_up_ms);
  good = NoteFigure("a received character shown, beyond a bare echo", 1000, beyond, "us") && good;
  good =
      NoteFigure("115,200 baud for " + std::to_string(stream_seconds) + " s at the entry line: streams lost",
                 0, plain.whole ? 0 : 1, "") &&
      good;
  good = NoteFigure("115,200 baud for " + std::to_string(form_seconds) + " s under a form: streams lost", 0,
                    form.whole ? 0 : 1, "") &&
         good;
  std::printf("%s\n", good ? "within the limits" : "OUTSIDE THE LIMITS");
  return good ? 0 : 1;
}

}  // namespace
}  // namespace zebu::bench

int main(int argc, char** argv) {
  return zebu::bench::Run(argc > 1 ? std::atoi(argv[1]) : 10, argc > 2 ? std::atoi(argv[2]) : 60);
}
