/*
 * Turns settings into command words and the unit's reports into a tuning display, for any
 * transport that supplies SendWord and ReadReply. A Set method stores its value through TTnc and
 * then sends it where the unit needs to know; SendStoredSettings and Configure both go through
 * these methods, so the stored and the sent values change together. In the other direction
 * ShowState takes a receive code, reads the words that belong to it and updates the levels, offset
 * and bars that the Draw methods show later. The transport's own constructor and destructor must
 * start and end the traffic, because this class cannot send by itself.
 */
#include "station/tnc/haltnc.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/text.h"
#include "station/tnc/setupmenus.h"

namespace zebu {
namespace {

// The cut is made before the separator is added, so the finished path can have 40 characters.
constexpr size_t kPathLength = 39;
// The largest int16_t; Count stops there, so a counter never wraps to a negative number.
constexpr int16_t kMostCount = 32767;

// Only the low byte of the value travels: 300 would go out as 0x802C, that is 44.
uint16_t Parameter(int value) { return static_cast<uint16_t>(hal::kParameter + (value & 0xFF)); }

// The unit's speed numbers, by the teleprinter speed in baud.
int SpeedIndex(int baud) {
  // 45 baud has no case of its own and gets index 0 from the default, as does any speed that is
  // not listed.
  switch (baud) {
    case 50: return 1;
    case 57: return 2;
    case 74: return 3;
    case 100: return 4;
    default: return 0;
  }
}

std::vector<std::string> Names(std::initializer_list<const char*> names) {
  return {names.begin(), names.end()};
}

}  // namespace

// Only reads settings and sends nothing, as the transport is not yet constructed. The model is
// kept by reference and has to outlive the object.
THalTnc::THalTnc(const TncEnvironment& environment, const HalModel& model)
    : TTnc(environment, model.kind),
      model_(model),
      collect_numbers_(Flag("CollectNumbers", false)),
      zero_tune_rev_(Flag("ZeroTuneRev", false)),
      scale_offset_(GetDisplayScale()) {
  // "C:\DXP38" becomes "C:\DXP38\", so that file names can be appended directly. A path ending in
  // a colon, such as "C:", stays relative to that drive, and an empty one stays empty.
  std::string path = env_.settings.GetString("Path", "TNC1", model.default_path).substr(0, kPathLength);
  // A path that already ends in a separator of either kind gets no second one.
  if (!path.empty() && !path.ends_with(':') && !path.ends_with('\\') && !path.ends_with('/')) path += '\\';
  firmware_path_ = std::move(path);
}

std::string THalTnc::PathForText() const { return Trim(firmware_path_); }

void THalTnc::SetUsos(bool on) {
  TTnc::SetUsos(on);
  SendWord(on ? hal::kUsosOn : hal::kUsosOff);
}

void THalTnc::SetDiddles(bool on) {
  TTnc::SetDiddles(on);
  SendWord(on ? hal::kDiddlesOn : hal::kDiddlesOff);
}

// With the squelch off the unit is sent level 0, while the stored level stays n. The enabled flag
// therefore has to be set before this call.
void THalTnc::SetSquelchLevel(int n) {
  TTnc::SetSquelchLevel(n);
  SendWord(hal::kSquelch);
  SendWord(GetSquelchEnabled() ? Parameter(n) : hal::kParameter);
}

void THalTnc::SetFskPolarity(bool on) {
  TTnc::SetFskPolarity(on);
  SendWord(on ? hal::kFskNormal : hal::kFskReversed);
}

void THalTnc::SetFilterWidth(int n) {
  TTnc::SetFilterWidth(n);
  SendWord(hal::kFilterWidth);
  SendWord(Parameter(n));
}

void THalTnc::SetDisplay(int n) {
  TTnc::SetDisplay(n);
  if (model_.display_setting) ReportsOn(n != 0);
}

// Nothing is sent: the scale is an offset that ReadLevels subtracts on this side. Only its low
// byte counts.
void THalTnc::SetDisplayScale(int n) {
  TTnc::SetDisplayScale(n);
  scale_offset_ = n & 0xFF;
}

void THalTnc::SetNormal(bool on) {
  TTnc::SetNormal(on);
  SendWord(on ? hal::kNormal : hal::kReversed);
}

// The unit takes both tones in one command, so a change of either sends the pair, the other one
// with its stored value.
void THalTnc::SetMarkFreq(int hz) {
  TTnc::SetMarkFreq(hz);
  SendTones();
}

void THalTnc::SetSpaceFreq(int hz) {
  TTnc::SetSpaceFreq(hz);
  SendTones();
}

void THalTnc::SetBaudRate(int baud) {
  TTnc::SetBaudRate(baud);
  SendWord(hal::kSpeed);
  SendWord(Parameter(SpeedIndex(baud)));
}

// Sends five words: the command, then each tone as high and low byte. 2125 Hz is 0x084D and goes
// as 0x8008, 0x804D; 2295 Hz is 0x08F7 and goes as 0x8008, 0x80F7.
void THalTnc::SendTones() {
  const int mark = GetMarkFreq() & 0xFFFF, space = GetSpaceFreq() & 0xFFFF;
  SendWord(hal::kTones);
  for (int hz : {mark, space}) {
    SendWord(Parameter(hz >> 8));
    SendWord(Parameter(hz));
  }
}

void THalTnc::ReportsOn(bool on) {
  if (on) {
    SendWord(0x805D);
    SendWord(0x8051);
  } else {
    SendWord(0x804D);
    SendWord(0x8041);
  }
}

void THalTnc::SendStoredSettings() {
  SetMarkFreq(GetMarkFreq());
  SetSpaceFreq(GetSpaceFreq());
  SetNormal(GetNormal());
  SetUsos(GetUsos());
  SetDiddles(GetDiddles());
  SetEndOfLine(GetEndOfLine());
  SetBaudRate(GetBaudRate());
  SetSquelchEnabled(GetSquelchEnabled());
  // Has to follow the line above, since it reads the enabled flag to choose between the stored
  // level and 0.
  SetSquelchLevel(GetSquelchLevel());
  SetFskPolarity(GetFskPolarity());
  SetFilterWidth(GetFilterWidth());
  SetDisplay(GetDisplay());
  SetDisplayScale(GetDisplayScale());
}

void THalTnc::Count(std::array<int16_t, 256>& table, int value) {
  // The tables hold the values 1..255; a 0 is counted nowhere.
  if (value < 1 || value > 255) return;
  if (table[value] < kMostCount) {
    ++table[value];
  } else {
    // Every report that finds its counter full says so. The speaker would hold the program up for a second;
    // the bell does not.
    env_.ui.Bell();
    if (!model_.beeps_three_times) env_.ui.Bell();
  }
}

// Anything outside the four tables or the 256 values gives 0, and so does value 0, which is not
// counted.
int THalTnc::Count(int table, int value) const {
  if (table < 0 || table > 3 || value < 0 || value > 255) return 0;
  return counts_[table][value];
}

// A level report is eight words: mark low, mark, space and space high, each followed by a second
// word. That word is read and dropped, or the next level would be taken from the wrong place. A
// reply that times out counts as 0.
void THalTnc::ReadLevels() {
  int raw[4];
  for (int& value : raw) {
    value = ReadReply() & 0xFF;
    ReadReply();
  }
  // The raw values are counted, before the scale is taken off, so the report does not depend on
  // the display setting.
  if (collect_numbers_)
    for (int table = 0; table < 4; ++table) Count(counts_[table], raw[table]);
  // With an offset of 20, a raw 50 shows as 30, while 20 and 15 both show as 0.
  const auto scaled = [this](int value) { return value > scale_offset_ ? value - scale_offset_ : 0; };
  levels_ = {scaled(raw[0]), scaled(raw[1]), scaled(raw[2]), scaled(raw[3])};
  DrawBars();
}

void THalTnc::ReadOffset() {
  tune_offset_ = OffsetOfReport(ReadReply(), zero_tune_rev_);
  tune_attr_ = OffsetAttr(tune_offset_);
}

// Transmit and receive changes go into the receive window as colour codes. Two codes stand for
// each state, and a state report tells the same through its following word. Unknown codes are
// ignored, and no word is read for them.
void THalTnc::ShowState(int code) {
  switch (code) {
    case hal::kTransmitting:
    case hal::kTransmittingOld: Note(std::string(1, inband::kHighlight)); break;
    case hal::kReceiving:
    case hal::kReceivingOld: Note(std::string(1, inband::kNormal)); break;
    case hal::kLevelReport: ReadLevels(); break;
    case hal::kOffsetReport: ReadOffset(); break;
    case hal::kStateReport: {
      const uint16_t state = ReadReply();
      if (state == 0x8006) Note(std::string(1, inband::kHighlight));
      if (state == 0x8007) Note(std::string(1, inband::kNormal));
      break;
    }
    default: break;
  }
}

void THalTnc::DrawBars() {
  const std::optional<HalBars> bars =
      BuildHalBars(GetDisplay(), levels_, tune_offset_, model_.outer_level_divisor);
  // Without new bars the previous ones stay in place.
  if (!bars) return;
  const Attr prompt = env_.ui.Colours().prompt;
  tune_attr_ = OffsetAttr(tune_offset_);
  // The offset's colour is used for the first bar only when the offset is drawn inside it;
  // otherwise both bars have the prompt colour.
  bar1_ = {bars->bar1, bars->offset_in_bar1 ? tune_attr_ : prompt};
  bar2_ = {bars->bar2, prompt};
}

bool THalTnc::HasTuningDisplay() const { return !env_.settings.GetBool("NoDisplay", TypeName(), false); }

// The display's places are the screen's, counted from its bottom right corner, frame included.
void THalTnc::DrawDisplayLabels(Window& area) {
  const Rect bounds = area.Bounds();
  // The label's 16 characters fill columns right-21 to right-6, which ends just before the offset
  // at right-5.
  area.WriteAt({bounds.bottom - 2, bounds.right - 21}, "Tuning Indicator", env_.ui.Colours().frame);
}

void THalTnc::DrawTuningDisplay(Window& area) {
  const Rect bounds = area.Bounds();
  const int w = bounds.right, h = bounds.bottom;
  // The fixed width of 4 overwrites a longer old number: 12 is written with two leading blanks.
  area.WriteAt({h - 2, w - 5}, fmt::format("{:>4}", tune_offset_), tune_attr_);
  area.WriteAt({h - 1, w - 21}, bar1_.text, bar1_.attr);
  area.WriteAt({h, w - 21}, bar2_.text, bar2_.attr);
}

// Writes a heading and 255 tab-separated rows, one for each value that can be counted, in the
// order of the four tables. The file is replaced as a whole.
void THalTnc::WriteCountReport() {
  std::string text = "Value\tMark Lo Ct\tMark Ct\tSpace Ct\tSpace Hi Ct\r\n";
  for (int value = 1; value <= 255; ++value)
    text += fmt::format("{}\t{}\t{}\t{}\t{}\r\n", value, counts_[0][value], counts_[1][value],
                        counts_[2][value], counts_[3][value]);
  env_.files.Replace(model_.report_file, text);
}

// Transmission ends before anything else. An IoError is caught here because this runs inside a
// destructor, where an escaping exception would end the program at once.
void THalTnc::ShutDown() {
  UnkeyForExit();
  ReportsOn(false);
  Pause(500ms);
  if (!collect_numbers_) return;
  try {
    WriteCountReport();
  } catch (const IoError& error) {
    // The program is ending: the trace is the one place left to say so.
    env_.trace.TraceLine(fmt::format("{} count report not written: {}", model_.name, error.what()));
  }
}

std::string THalTnc::VersionLine(std::string_view label, const std::string& version) const {
  // The label is padded to 20 columns so that the versions line up: "DXP38.LOD Version" has 17
  // characters and gets three blanks.
  return fmt::format("\r{:<20}{}", label, version);
}

// The menu works on local copies, and the unit hears of the changes only after it has been
// accepted. Leaving it otherwise returns with all settings as they were.
void THalTnc::Configure() {
  int normal = GetNormal(), usos = GetUsos(), diddles = GetDiddles(), end_of_line = GetEndOfLine();
  int speed = GetBaudRate(), squelch = GetSquelchEnabled(), level = GetSquelchLevel();
  int fsk = GetFskPolarity(), filter = GetFilterWidth(), display = GetDisplay(), scale = GetDisplayScale();
  // These three are indexes into the lists of names below, so a stored value outside a list is
  // brought back to its nearest end.
  end_of_line = std::clamp(end_of_line, 0, 3);
  display = std::clamp(display, 0, 4);
  filter = std::clamp(filter, 0, 1);
  {
    // The inner block destroys the menu before the first setting is sent, and also on the early
    // return.
    SetupMenu menu(env_, {2, 2, 40, 18}, std::string(model_.menu_title));
    menu.AddChoice(3, "Polarity", normal, Names({"Reverse", "Normal"}));
    menu.AddChoice(4, "UnShift On Space", usos, Names({"Off", "On "}));
    menu.AddChoice(5, "Sync Idle", diddles, Names({"Off", "On "}));
    menu.AddChoice(6, "End of line", end_of_line, Names({"CR LF LTRS", "CR", "CR CR LF", "CR LF"}));
    menu.AddNumber(7, "Speed", speed, 45, 100);
    menu.AddChoice(8, "Print Squelch", squelch, Names({"Off", "On "}));
    menu.AddNumber(9, "        Level", level, 0, 127);
    menu.AddChoice(10, "FSK Polarity", fsk, Names({"Reverse", "Normal"}));
    menu.AddChoice(11, "Filter Width", filter, Names({"Narrow", "Medium"}));
    menu.AddChoice(12, "Tuning Display", display,
                   Names({"No Display", "Zero Center", "One Bar", "Two Bars", "Two Touch Bars"}));
    menu.AddNumber(13, "Display Scale", scale, 1, 200);
    if (!menu.Run()) return;
  }
  SetNormal(normal != 0);
  SetUsos(usos != 0);
  SetDiddles(diddles != 0);
  SetEndOfLine(end_of_line);
  SetBaudRate(speed);
  // The flag comes before the level, for the reason that applies in SendStoredSettings.
  SetSquelchEnabled(squelch != 0);
  SetSquelchLevel(level);
  SetFskPolarity(fsk != 0);
  SetFilterWidth(filter);
  SetDisplay(display);
  SetDisplayScale(scale);
  // Comes last, so a transport can set its reports by the chosen display after all other words
  // have gone out.
  AfterMenu(display);
}

}  // namespace zebu
