/*
 * Drives the operator's terminal in three modes: whole lines, single keys, and a full screen
 * painted through curses. SetMode moves between them and keeps the crash action in step, so that a
 * crash also puts the terminal back. Keys and signals enter through AddWatches and Serve, gather
 * in input_ and leave by TakeInput; ReadLine runs a wait of its own and fills line_input_ instead.
 * Show compares a frame with the last one and gives curses the cells that changed.
 */
#include "host/linux/linuxterminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <utility>

#include <fmt/core.h>

#include "host/cp437.h"
#include "host/ioerror.h"
#include "host/linux/linuxhost.h"

// Functions only: the macros of curses would take names such as clear() and erase() from the standard
// library.
#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace zebu {
namespace {

// Alt sends Esc; modified keys are told apart; kitty's key reports; clicks, in the SGR form.
constexpr std::string_view kModesOn = "\x1b[?1036h\x1b[>4;1m\x1b[>5u\x1b[?1000h\x1b[?1006h";
// Undoes kModesOn in reverse order. The key reports are pushed there and popped here, so the two
// must stay paired.
constexpr std::string_view kModesOff = "\x1b[?1006l\x1b[?1000l\x1b[<u\x1b[>4m\x1b[?1036l";
constexpr Size kLeast{80, 25};

// The PC's colour numbers, in the order of curses.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// PC 12, bright red, has low bits 4, which is COLOR_RED (1); adding 8 gives 9.
short CursesColour(int pc_colour) {
  return static_cast<short>(kCursesColour[pc_colour & 7] + (pc_colour >= 8 ? 8 : 0));
}

// Pair 0 is the terminal's own white on black, so light grey on black takes it and black on black takes
// that pair's place.
int PairIndex(int background, int foreground, int colours) {
  // With 16 colours, yellow (14) on blue (1) is 1 * 16 + 14 = 30. Swapping 0 and 7 keeps the
  // numbering one to one.
  const int index = background * colours + foreground;
  return index == 7 ? 0 : index == 0 ? 7 : index;
}

// terminfo reports an absent string as null and a name that is no string as -1; both become empty
// here, so results can be joined unchecked. The terminal's entry must be loaded first, which
// newterm does.
std::string Capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

}  // namespace

// Only the character type is forced to UTF-8; the other categories keep what the environment asks
// for. Curses encodes wide characters by this locale, so it must be set before newterm.
LinuxHost::Utf8Locale::Utf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

LinuxTerminal::LinuxTerminal(Signals& signals, int in_fd, int out_fd, int error_fd)
    : signals_(signals),
      in_fd_(in_fd),
      out_fd_(out_fd),
      error_fd_(error_fd),
      interactive_(isatty(in_fd) == 1 && isatty(out_fd) == 1) {
  if (interactive_) {
    termios settings{};
    // If the settings cannot be read, original_ stays empty and SetMode then leaves the terminal
    // alone.
    if (tcgetattr(in_fd_, &settings) == 0) original_ = settings;
    ReadSize();
  }
}

LinuxTerminal::~LinuxTerminal() {
  // Leaving full screen needs the curses screen, and the screen needs its streams, hence this
  // order.
  SetMode(TerminalMode::Lines);
  if (screen_ != nullptr) delscreen(screen_);
  if (curses_out_ != nullptr) fclose(curses_out_);
  if (curses_in_ != nullptr) fclose(curses_in_);
}

void LinuxTerminal::ReadSize() {
  winsize window{};
  // A failed call or a zero dimension keeps the last known size.
  if (ioctl(out_fd_, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0) {
    size_ = {window.ws_col, window.ws_row};
  }
}

void LinuxTerminal::SetMode(TerminalMode mode) {
  if (mode == mode_) return;
  // Without a terminal the mode is still recorded, since it decides whether AddWatches watches the
  // input.
  if (!interactive_ || !original_) {
    mode_ = mode;
    return;
  }
  // endwin puts back settings of its own, so it must run before the new mode's settings are
  // applied.
  if (mode_ == TerminalMode::FullScreen) LeaveFullScreen();
  mode_ = mode;
  switch (mode) {
    case TerminalMode::Lines:
      tcsetattr(in_fd_, TCSANOW, &*original_);
      crash_restore_.Clear();
      break;
    case TerminalMode::Keys:
      SetKeysTermios();
      crash_restore_.RestoreTerminal(out_fd_, *original_, "");
      break;
    case TerminalMode::FullScreen: EnterFullScreen(); break;
  }
}

// Bytes come one by one and unchanged, Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z among them; output still has its
// line ends made for the terminal.
void LinuxTerminal::SetKeysTermios() {
  // Starting from the original settings, not the current ones, keeps one mode's changes from
  // leaking into the next.
  termios settings = *original_;
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  // A read returns as soon as one byte is there, with no timer.
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  tcsetattr(in_fd_, TCSANOW, &settings);
}

void LinuxTerminal::EnterFullScreen() {
  if (screen_ == nullptr) {
    // Curses gets duplicates, so that closing its streams leaves the caller's descriptors open.
    curses_out_ = fdopen(dup(out_fd_), "w");
    curses_in_ = fdopen(dup(in_fd_), "r");
    screen_ = curses_out_ && curses_in_ ? newterm(nullptr, curses_out_, curses_in_) : nullptr;
    if (screen_ == nullptr) {
      const char* name = std::getenv("TERM");
      throw IoError(IoStatus::AccessDenied, "terminal",
                    fmt::format("cannot drive a terminal of type \"{}\"", name ? name : ""));
    }
    set_term(screen_);
    colours_ = 0;
    if (has_colors()) {
      start_color();
      // Eight backgrounds times 16 foregrounds need 128 pairs, and times 8 need 64. A terminal
      // with 16 colours but fewer than 128 pairs falls back to 8.
      if (COLORS >= 16 && COLOR_PAIRS >= 128) {
        colours_ = 16;
      } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
        colours_ = 8;
      }
      for (int background = 0; background < 8 && colours_ > 0; ++background) {
        for (int foreground = 0; foreground < colours_; ++foreground) {
          const int index = PairIndex(background, foreground, colours_);
          if (index != 0) {
            init_pair(static_cast<short>(index), CursesColour(foreground), CursesColour(background));
          }
        }
      }
    }
  } else {
    // On a later entry the screen is reused, but other output may have covered it, so the next
    // Show repaints everything.
    set_term(screen_);
    reset_prog_mode();
    redraw_all_ = true;
  }
  // These calls set curses' own idea of the terminal; SetKeysTermios then has the last word on the
  // real settings, and def_prog_mode saves them for the next reset_prog_mode. Keypad decoding is
  // off because ReadKeys takes the raw bytes.
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  SetKeysTermios();
  def_prog_mode();

  ReadSize();
  resizeterm(size_.rows, size_.columns);
  // Sends out what curses has buffered, since Write goes straight to the descriptor and would
  // otherwise overtake it.
  refresh();
  Write(out_fd_, kModesOn);
  // Asks for more room without shrinking either side: 100 columns by 24 rows asks for 25 rows and
  // 100 columns. If the terminal complies, SIGWINCH brings the new size; if not, Show clips the
  // frame.
  if (size_.columns < kLeast.columns || size_.rows < kLeast.rows) {
    Write(out_fd_, fmt::format("\x1b[8;{};{}t", std::max(size_.rows, kLeast.rows),
                               std::max(size_.columns, kLeast.columns)));
  }
  // Built now because a signal handler cannot safely call curses or allocate memory.
  const std::string restore = std::string(kModesOff) + Capability("rmcup") + "\x1b[0m" + Capability("cnorm");
  crash_restore_.RestoreTerminal(out_fd_, *original_, restore);
}

void LinuxTerminal::LeaveFullScreen() {
  // Kitty keeps separate key report stacks for the main and alternate screens, so the pop must go
  // out before endwin switches back.
  Write(out_fd_, kModesOff);
  endwin();
}

void LinuxTerminal::Show(const Frame& frame) {
  if (mode_ != TerminalMode::FullScreen || screen_ == nullptr) return;
  // Only the cells that differ from the last frame are handed to curses, which keeps a key's echo short.
  const bool whole = redraw_all_ || shown_.size != frame.size || shown_.cells.size() != frame.cells.size() ||
                     shown_lines_ != LINES || shown_columns_ != COLS;
  // What the terminal shows may no longer match curses' record, so the next refresh clears it and
  // paints it all.
  if (redraw_all_) {
    clearok(curscr, TRUE);
    redraw_all_ = false;
  }
  // Blanks whatever lies outside a frame that is smaller than the last.
  if (whole) werase(stdscr);
  const int rows = std::min(frame.size.rows, LINES);
  const int columns = std::min(frame.size.columns, COLS);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The step is the frame's own width, not the clipped one: in an 80-column frame on a
      // 60-column terminal, row 1 starts at cell 80.
      const size_t index = static_cast<size_t>(row * frame.size.columns + column);
      const Cell& cell = frame.cells[index];
      if (!whole && shown_.cells[index] == cell) continue;
      // Attribute 0x1E splits into foreground 14 and background 1; the top bit is no part of the
      // background.
      int foreground = cell.attr & 0x0F;
      const int background = cell.attr >> 4 & 0x07;
      attr_t look = (cell.attr & kBlink) != 0 ? A_BLINK : A_NORMAL;
      int pair = 0;
      // Without colour, black on a coloured ground is reversed, blue is underlined and bright is
      // bold: 0x70 reverses, 0x09 is underlined and bold.
      if (colours_ == 0) {
        if (background != 0 && (foreground & 7) == 0) {
          look |= A_REVERSE;
        } else if ((foreground & 7) == 1) {
          look |= A_UNDERLINE;
        }
        if (foreground >= 8) look |= A_BOLD;
      } else {
        // Bright colours have no number of their own here, so 14 becomes a bold 6.
        if (colours_ == 8 && foreground >= 8) {
          look |= A_BOLD;
          foreground &= 7;
        }
        pair = PairIndex(background, foreground, colours_);
      }
      const wchar_t glyph[2] = {static_cast<wchar_t>(GlyphOf(cell.ch)), 0};
      cchar_t drawn;
      setcchar(&drawn, glyph, look, static_cast<short>(pair), nullptr);
      mvwadd_wch(stdscr, row, column, &drawn);
    }
  }
  // The frame counts the cursor from 1 and curses from 0. A cursor beyond the clipped area is
  // hidden.
  if (frame.cursor && frame.cursor->row <= rows && frame.cursor->column <= columns) {
    curs_set(1);
    wmove(stdscr, frame.cursor->row - 1, frame.cursor->column - 1);
  } else {
    curs_set(0);
  }
  wrefresh(stdscr);
  shown_ = frame;
  shown_lines_ = LINES;
  shown_columns_ = COLS;
}

std::string LinuxTerminal::TakeInput() { return std::exchange(input_, {}); }

void LinuxTerminal::Bell() {
  if (interactive_) Write(out_fd_, "\a");
}

void LinuxTerminal::Print(std::string_view text) { Write(out_fd_, Cp437ToUtf8(text)); }

void LinuxTerminal::PrintError(std::string_view text) { Write(error_fd_, Cp437ToUtf8(text)); }

void LinuxTerminal::PrintColoured(std::string_view text, Attr attr) {
  // Output to a file or pipe gets no colour sequences.
  if (!interactive_) return Print(text);
  // The PC's colour numbers in the order of the terminal's: black, red, green, yellow, blue, ...
  constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int foreground = attr & 0x0F, background = (attr >> 4) & 0x07;
  // Attribute 0x4E gives 90 + 3 and 40 + 1, so "\x1b[93;41m".
  const std::string colour = "\x1b[" + std::to_string((foreground >= 8 ? 90 : 30) + kAnsi[foreground & 7]) +
                             ";" + std::to_string(40 + kAnsi[background]) + "m";
  // Each line's colour ends before its line end, so that a line that scrolls up is not filled with it.
  std::string out;
  for (size_t start = 0; start < text.size();) {
    // A last line without a line end stops at the end of the text.
    const size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) out += colour + Cp437ToUtf8(text.substr(start, end - start)) + "\x1b[0m";
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  Write(out_fd_, out);
}

// Lines already buffered are handed out before an end or hang-up is heeded; an unfinished last
// line is then returned once, and after it nothing.
std::optional<std::string> LinuxTerminal::ReadLine() {
  for (;;) {
    if (const size_t end = line_input_.find('\n'); end != std::string::npos) {
      std::string line = line_input_.substr(0, end);
      line_input_.erase(0, end + 1);
      if (line.ends_with('\r')) line.pop_back();
      return Utf8ToCp437(line);
    }
    if (hung_up_ || end_requested_) {
      if (line_input_.empty()) return std::nullopt;
      return Utf8ToCp437(std::exchange(line_input_, {}));
    }
    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {signals_.WakeFd(), POLLIN, 0}};
    // An interrupted poll leaves revents at zero, so the loop comes round and finds the wake pipe
    // readable.
    if (poll(fds, 2, -1) < 0 && errno != EINTR) return std::nullopt;
    if (fds[1].revents != 0) TakeSignals();
    if (fds[0].revents != 0) {
      char bytes[4096];
      const ssize_t count = read(in_fd_, bytes, sizeof bytes);
      if (count > 0) {
        line_input_.append(bytes, static_cast<size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        hung_up_ = true;
      }
    }
  }
}

void LinuxTerminal::ClearLines() {
  if (interactive_ && mode_ != TerminalMode::FullScreen) Write(out_fd_, "\x1b[H\x1b[2J");
}

// Serve relies on this order: the signal pipe first, then the input. In Lines mode typed text is
// left for ReadLine. A hung-up input would be ready at every poll and keep the wait spinning, so
// it is dropped.
Instant LinuxTerminal::AddWatches(std::vector<pollfd>& fds) {
  fds.push_back({signals_.WakeFd(), POLLIN, 0});
  if (mode_ != TerminalMode::Lines && !hung_up_) fds.push_back({in_fd_, POLLIN, 0});
  return kNever;
}

bool LinuxTerminal::Serve(std::span<const pollfd> fds) {
  bool news = false;
  if (!fds.empty() && fds[0].revents != 0) news = TakeSignals();
  // ReadKeys stands first so that earlier news cannot skip it.
  if (fds.size() > 1 && fds[1].revents != 0) news = ReadKeys() || news;
  return news;
}

bool LinuxTerminal::TakeSignals() {
  // Take clears the flags, so what is not acted on here is lost.
  const Signals::Noted noted = signals_.Take();
  if (noted.end) end_requested_ = true;
  // Ctrl-C is a key where keys are read; at a line prompt it asks the program to end.
  if (noted.interrupt && mode_ == TerminalMode::Lines) end_requested_ = true;
  // The keyboard's Ctrl-C arrives as a byte in these modes; a SIGINT sent from elsewhere is turned
  // into the same byte.
  if (noted.interrupt && mode_ != TerminalMode::Lines) input_ += '\x03';
  if (noted.resize && interactive_) {
    ReadSize();
    if (mode_ == TerminalMode::FullScreen && screen_ != nullptr) {
      resizeterm(size_.rows, size_.columns);
      redraw_all_ = true;
    }
  }
  return noted.end || noted.interrupt || noted.resize;
}

bool LinuxTerminal::ReadKeys() {
  char bytes[4096];
  const ssize_t count = read(in_fd_, bytes, sizeof bytes);
  if (count > 0) {
    input_.append(bytes, static_cast<size_t>(count));
    return true;
  }
  // Nothing was read, but the input is still good, so this is no news.
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  // The terminal has hung up, or the keys have run out.
  hung_up_ = true;
  // Input that runs out, such as a finished pipe, asks the program to end too.
  end_requested_ = true;
  return true;
}

// Partial writes continue where they stopped, and a full descriptor is waited for in steps of 100
// ms. Any other error drops the rest silently.
void LinuxTerminal::Write(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (written < 0 && errno == EAGAIN) {
      pollfd writable{fd, POLLOUT, 0};
      poll(&writable, 1, 100);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

}  // namespace zebu
