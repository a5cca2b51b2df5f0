/*
 * Gathers fed text into a line, sorts it by its wording and turns it into a spot or a message for
 * the operator. FeedChar and FeedText fill line_ and set complete_; ProcessLine then forwards,
 * classifies, parses and saves the line and clears both. Both spot formats are cut up by fixed
 * columns and meet in OfferSpot, which filters them and passes them to InsertSpot. The spot list
 * is kept newest first in the first num_spots_ places of spots_, and its indexes are shared by
 * SpotItems and PickSpot.
 */
#include "station/cluster/packetmonitor.h"

#include <algorithm>

#include "core/helpers.h"
#include "host/text.h"
#include "station/network/network.h"
#include "station/radio/radio.h"

namespace zebu {
namespace {

constexpr std::string_view kSection = "CLUSTER";
constexpr size_t kMostLine = 255;
constexpr size_t kMostFedLine = 254;

// `count` characters from column `column` (from 1); what the line does not have is not there.
std::string Mid(std::string_view line, size_t column, size_t count) {
  // substr throws when it starts beyond the end, and column 0 would wrap around. Short lines
  // therefore give empty fields.
  if (column == 0 || column > line.size()) return {};
  return std::string(line.substr(column - 1, count));
}

bool FoundNear(std::string_view line, std::string_view word, size_t last_column) {
  const size_t at = line.find(word);
  // The word must start in one of the first last_column columns; with 3, index 2 passes and index
  // 3 does not.
  return at != std::string_view::npos && at < last_column;
}

std::string WithoutControls(std::string text) {
  std::erase_if(text, [](char ch) { return IsControl(ch); });
  return text;
}

// Takes the whole megahertz as text, so " 7" is 40 metres. Other bands give nothing, and OfferSpot
// then drops the spot.
std::optional<Band> SpotBand(std::string_view band_text) {
  const std::string text = Trim(band_text);
  if (text == "3") return Band::M80;
  if (text == "7") return Band::M40;
  if (text == "14") return Band::M20;
  if (text == "21") return Band::M15;
  if (text == "28") return Band::M10;
  return std::nullopt;
}

}  // namespace

TPacketMonitor::TPacketMonitor(const StationEnvironment& environment, ClusterEvents& events)
    : env_(environment), events_(events) {
  file_name_ = Cut(env_.settings.GetString("FileName", kSection, "Cluster.txt"), 79);
  const int spots = env_.settings.GetByte("NumSpots", kSection, 10);
  // A setting of 0 means 5 places, and a large one is held to kMostSpots.
  num_spots_ = spots == 0 ? 5 : std::min<size_t>(spots, kMostSpots);
  // The narrowing lets an unsigned setting carry a negative offset: 64536 becomes -1000.
  tty_offset_ = static_cast<int16_t>(env_.settings.GetWord("TTYOffset", kSection, 0));
}

void TPacketMonitor::FeedChar(char ch) {
  if (ch == '\n') return;
  if (ch == '\r') {
    // The carriage return only marks the line as complete. Characters past the limit are dropped,
    // but the line still ends normally.
    complete_ = true;
  } else if (line_.size() < kMostFedLine) {
    line_ += ch == '\t' ? ' ' : ch;
  }
}

void TPacketMonitor::FeedText(std::string_view text) {
  // Joins the text to anything FeedChar has left in line_, and completes the line at once without
  // needing a line end.
  line_ = Cut(line_ + std::string(text), kMostLine);
  complete_ = true;
}

// Later tests override earlier ones, so a line that matches several gets the last kind that fits.
// The tests look at upper and lower case as received, so they must run before the parsers change
// the line.
ClusterLineKind TPacketMonitor::ClassifyLine(std::string_view line) {
  ClusterLineKind kind = ClusterLineKind::Other;
  const auto at = [&](size_t column) { return column <= line.size() ? line[column - 1] : '\0'; };
  // Checks the shape of a listing with the frequency in columns 2 to 8, such as " 14085.0 " or "
  // 7040.0 ". Column 3 holds the 4 of 14 or the lone 7, which is why it allows just those digits.
  if (line.size() >= 9 && at(1) == ' ' && (at(2) == ' ' || at(2) == '1' || at(2) == '2') &&
      std::string_view("13478").find(at(3)) != std::string_view::npos && IsDigit(at(4)) && IsDigit(at(5)) &&
      at(7) == '.' && IsDigit(at(8)) && at(9) == ' ')
    kind = ClusterLineKind::Listing;
  if (FoundNear(line, "DX ", 3)) kind = ClusterLineKind::DxSpot;
  if (FoundNear(line, "To ALL", 3)) kind = ClusterLineKind::ToAll;
  if (FoundNear(line, "WWV ", 3)) kind = ClusterLineKind::Wwv;
  if (Contains(line, "*** DISCONNECT")) kind = ClusterLineKind::Disconnect;
  if (Contains(line, "You have new mail")) kind = ClusterLineKind::Mail;
  return kind;
}

void TPacketMonitor::ProcessLine(bool forward) {
  if (!complete_) return;
  // Must come before parsing: the spot parsers turn line_ itself into upper case, and other
  // stations should get it as it came.
  if (forward && network_) network_->SendClusterLine(line_);
  const auto from_before_colon = [&](size_t back) {
    const size_t colon = line_.find(':');
    // Starts `back` characters before the first colon, to keep the sender's name or time in front
    // of it. With 8 and a colon at index 10 the text starts at index 2; with no colon, or one too
    // near the start, it begins at 0.
    const size_t start = colon == std::string::npos ? 0 : (colon >= back ? colon - back : 0);
    return Trim(Cut(line_.substr(start), kTextLength));
  };
  const ClusterLineKind kind = ClassifyLine(line_);
  switch (kind) {
    case ClusterLineKind::DxSpot: ParseDxSpot(line_); break;
    case ClusterLineKind::Listing: ParseListing(line_); break;
    case ClusterLineKind::ToAll: message_ = from_before_colon(8); break;
    case ClusterLineKind::Wwv: message_ = from_before_colon(5); break;
    case ClusterLineKind::Mail: message_ = Trim(Cut(line_, 50)); break;
    case ClusterLineKind::Disconnect: message_ = "Disconnected from packet"; break;
    case ClusterLineKind::Other: break;
  }
  // Spots are left out because OfferSpot shows its own notice, and only for those that pass its
  // filters.
  if (kind == ClusterLineKind::ToAll || kind == ClusterLineKind::Wwv || kind == ClusterLineKind::Mail ||
      kind == ClusterLineKind::Disconnect) {
    env_.notices.ShowMessage(message_);
    events_.TripleBeep();
  }
  SaveLine(line_);
  // Clears the line and the flag together; otherwise the next call would handle the same line
  // again.
  line_.clear();
  complete_ = false;
}

void TPacketMonitor::ParseDxSpot(std::string& line) {
  line = Upper(line);
  const std::string frequency = Cut(Mid(line, 17, 9), 8);
  // The frequency ends in column 24, so 14085.0 begins in column 18 and gives band text "14",
  // while 7040.0 begins in column 19 and gives " 7".
  OfferSpot(Mid(line, 18, 2), frequency, Mid(line, 27, 12), Mid(line, 40, 30), Mid(line, 71, 4));
}

void TPacketMonitor::ParseListing(std::string& line) {
  line = Upper(line);
  OfferSpot(Mid(line, 2, 2), Mid(line, 2, 7), Mid(line, 11, 12), Mid(line, 42, 25), Mid(line, 35, 4));
}

bool TPacketMonitor::SpotAllowed(std::string_view comment, std::string_view frequency) const {
  if (env_.settings.GetBool("AllowAnySpot", kSection, true)) return true;
  // Both parsers have made the line upper case, so "rtty" in a comment matches as well.
  if (Contains(comment, "TTY") || Contains(comment, "TEST") || Contains(comment, "FSK")) return true;
  if (!env_.settings.GetBool("Loose", kSection, true)) return false;
  const std::string text = Cut(Trim(frequency), 5);
  constexpr std::pair<std::string_view, std::string_view> kRanges[] = {
      {"7025", "7095"}, {"14070", "14105"}, {"21070", "21105"}, {"28070", "28105"}};
  // Compares text, not numbers, which works because the limits have as many digits as the
  // frequencies they are meant for: "14085.0" is cut to "14085" and lies between "14070" and
  // "14105". There is no range for 80 metres, so such a spot needs a matching comment.
  return std::ranges::any_of(kRanges,
                             [&](const auto& range) { return text > range.first && text < range.second; });
}

void TPacketMonitor::OfferSpot(const std::string& band_text, const std::string& frequency,
                               const std::string& raw_call, const std::string& comment,
                               const std::string& time) {
  if (!SpotAllowed(comment, frequency)) return;
  // A message buffer would hand a control character in a call to the modem as a command.
  const std::string call = Trim(WithoutControls(raw_call));
  const std::optional<Band> band = SpotBand(band_text);
  if (!band || call.empty()) return;
  if (!events_.SpotNeeded(call, *band)) return;
  const bool current = env_.settings.GetBool("CurrentBand", kSection, true);
  const bool other = env_.settings.GetBool("OtherBands", kSection, true);
  if (!((current && *band == events_.EntryBand()) || other)) return;
  // The notice keeps the call's 12 columns of the line, blanks and all.
  message_ = Cut(time + " " + frequency + " " + raw_call + " " + comment, kTextLength);
  // The list keeps the cleaned call, and the frequency set to the right in 8 places: "14085.0"
  // gets one blank in front.
  InsertSpot({time, PadLeft(Trim(frequency), 8), call}, *band);
  if (env_.settings.GetBool("Beep-OK", kSection, true)) {
    events_.Beep(static_cast<int16_t>(env_.settings.GetWord("Beep-Frequency", kSection, 1000)),
                 static_cast<int16_t>(env_.settings.GetWord("Beep-Duration", kSection, 250)));
  }
  env_.notices.ShowMessage(message_);
}

void TPacketMonitor::InsertSpot(const Spot& spot, Band band) {
  const bool current = env_.settings.GetBool("CurrentBand", kSection, true);
  const bool other = env_.settings.GetBool("OtherBands", kSection, true);
  const bool on_entry_band = band == events_.EntryBand();
  // CurrentBand decides for the entry band and OtherBands for the rest, each on its own.
  if (!((current && on_entry_band) || (other && !on_entry_band))) return;
  // Moves only the places in use; when they are full, the oldest spot falls out.
  std::shift_right(spots_.begin(), spots_.begin() + num_spots_, 1);
  spots_[0] = spot;
}

void TPacketMonitor::RemoveSpots(std::string_view call, Band band) {
  const std::string wanted = Trim(call);
  // Removes one match per pass and searches again from the start, so repeated spots of a station
  // on this band all go. Empty places are passed over, so an empty call removes nothing.
  for (size_t pass = 0; pass < kMostSpots; ++pass) {
    const auto found = std::find_if(spots_.begin(), spots_.begin() + num_spots_, [&](const Spot& spot) {
      return !spot.call.empty() && Trim(spot.call) == wanted && BandIndexOfText(spot.frequency) == band;
    });
    if (found == spots_.begin() + num_spots_) return;
    std::shift_left(found, spots_.end(), 1);
    spots_.back() = {};
  }
}

std::vector<std::string> TPacketMonitor::SpotItems() const {
  std::vector<std::string> items;
  for (size_t i = 0; i < num_spots_; ++i) {
    const Spot& spot = spots_[i];
    // An empty place still gives a row, so that a row's number is also the index for PickSpot. Its
    // 26 blanks are 4 for the time, 8 for the frequency, 12 for the call and 2 between them.
    items.push_back(spot.call.empty() ? std::string(26, ' ')
                                      : Fit(spot.time, 4) + " " + Fit(spot.frequency, 8) + " " + spot.call);
  }
  return items;
}

std::string TPacketMonitor::PickSpot(size_t index) {
  if (index >= num_spots_) return {};
  const Spot& spot = spots_[index];
  std::string hz = Trim(spot.frequency);
  // "14085.0" becomes "140850" and then, with two zeros, "14085000".
  std::erase(hz, '.');
  hz = Trim(hz) + "00";  // kHz with one decimal becomes Hz
  if (radio_) TuneToSpot(*radio_, hz, tty_offset_);
  return spot.call;
}

std::string TPacketMonitor::DxAnnouncementText(std::string_view call, Band band) const {
  constexpr PerBand<std::string_view> kBandKhz = {"3500", "7000", "14000", "21000", "28000"};
  std::string frequency(kBandKhz[band]);
  if (radio_) {
    if (const std::optional<Hertz> hz = radio_->GetFrequency()) {
      // Dividing by 100 leaves tenths of a kilohertz, and the point goes before the last digit:
      // 14085000 Hz with offset 0 gives "140850", then "14085.0". Anything below 100 Hz is cut
      // off, not rounded. Without a radio, or without an answer from it, the band's fixed text
      // stays.
      std::string digits = std::to_string((static_cast<int32_t>(*hz) + tty_offset_) / 100);
      if (digits.size() > 1) digits.insert(digits.size() - 1, ".");
      frequency = digits;
    }
  }
  return "DX " + std::string(call) + " " + frequency + " " +
         env_.settings.GetString("TTYMsg", kSection, "RTTY");
}

void TPacketMonitor::SaveLine(std::string_view line) {
  // Off unless the setting asks for it. Spot lines are saved in upper case, as the parsers left
  // them.
  if (!env_.settings.GetBool("SaveToDisk", kSection, false)) return;
  env_.notices.Attempt([&] { env_.files.Append(file_name_, std::string(line) + "\r\n"); });
}

}  // namespace zebu
