// The terminal as plain lines, as the line-oriented programs use it in a pipe.
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/linux/linuxterminal.h"

namespace zebu {
namespace {

// Owns both ends of a pipe. An end that is closed early is marked -1, so the destructor doesn't
// close the same number twice, which might by then belong to another file.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(pipe(fds_), 0); }
  ~Pipe() {
    CloseWriting();
    close(fds_[0]);
  }
  int ReadEnd() const { return fds_[0]; }
  int WriteEnd() const { return fds_[1]; }
  void Put(std::string_view bytes) {
    ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  // Reads once, at most 256 bytes. With the pipe empty and its writing end still open this blocks,
  // so call it only after something was printed.
  std::string Get() {
    char bytes[256];
    const ssize_t count = read(fds_[0], bytes, sizeof bytes);
    return count > 0 ? std::string(bytes, static_cast<size_t>(count)) : "";
  }
  void CloseWriting() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(TerminalInAPipe, PrintsCodePage437AsUtf8WithEveryControlByteAsItsGlyph) {
  Signals signals;
  Pipe in, out, error;
  LinuxTerminal terminal(signals, in.ReadEnd(), out.WriteEnd(), error.WriteEnd());
  EXPECT_FALSE(terminal.IsInteractive());
  // The escape byte must come out as the arrow glyph, so that "[2J" stays plain text and can't
  // clear a screen. Only the line feed keeps its meaning.
  terminal.Print("CQ \x01\x1b[2J\x82\n");
  EXPECT_EQ(out.Get(), "CQ ☺←[2Jé\n");
  terminal.PrintError("\xb0\n");
  EXPECT_EQ(error.Get(), "░\n");
}

TEST(TerminalInAPipe, ReadsLinesWithEitherLineEndUntilTheInputEnds) {
  Signals signals;
  Pipe in, out;
  LinuxTerminal terminal(signals, in.ReadEnd(), out.WriteEnd(), out.WriteEnd());
  in.Put("W1AW\r\nCAF\xc3\xa9\n");
  in.Put("last");
  // With the writing end closed, "last" is a line although no line end follows it, and the read
  // after it finds the end.
  in.CloseWriting();
  EXPECT_EQ(terminal.ReadLine(), "W1AW");
  EXPECT_EQ(terminal.ReadLine(), "CAF\x82");
  EXPECT_EQ(terminal.ReadLine(), "last");
  EXPECT_EQ(terminal.ReadLine(), std::nullopt);
}

TEST(TerminalInAPipe, KeysComeAsBytesAndTheirEndIsAnEndRequest) {
  Signals signals;
  Pipe in, out;
  LinuxTerminal terminal(signals, in.ReadEnd(), out.WriteEnd(), out.WriteEnd());
  terminal.SetMode(TerminalMode::Keys);
  in.Put("y");
  std::vector<pollfd> fds;
  terminal.AddWatches(fds);
  ASSERT_EQ(fds.size(), 2u);
  ASSERT_EQ(poll(fds.data(), fds.size(), 1000), 1);
  EXPECT_TRUE(terminal.Serve(fds));
  EXPECT_EQ(terminal.TakeInput(), "y");
  in.CloseWriting();
  // Cleared first, so that the vector holds just the watches of this round. The closed pipe alone
  // makes poll report one of them.
  fds.clear();
  terminal.AddWatches(fds);
  ASSERT_EQ(poll(fds.data(), fds.size(), 1000), 1);
  terminal.Serve(fds);
  EXPECT_TRUE(terminal.EndRequested());
}

}  // namespace
}  // namespace zebu
