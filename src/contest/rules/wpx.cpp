/*
 * Scores a contest as all points times the number of different WPX prefixes, and writes its
 * listings, reports and windows. NoteContact puts a contact's prefix into prefixes_ and leaves in
 * new_prefix_ whether it was new; MarkMults then copies that to QthMult, so the two must run in
 * this order. The listing and the page sums take QthMult as the sign of a counted prefix. In the
 * multi-transmitter classes RecdExtra holds the station number, by which WriteStationListings
 * splits the log.
 */
#include "contest/rules/wpx.h"

#include <array>

#include <fmt/core.h>

#include "contest/base/editfields.h"
#include "contest/base/scoretable.h"
#include "contest/windows/prefixesworked.h"
#include "core/log/entryline.h"
#include "host/text.h"
#include "tui/dates.h"

namespace zebu {
namespace {

constexpr std::array<EntryField, 9> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {27, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {31, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {37, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {43, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {47, "X", QsoField::Dupe, EntryKind::YesNo},
}};

constexpr size_t kPagePoints = 0, kPagePrefixes = 1;

// The multi-transmitter classes, whose contacts carry the number of the station that logged them.
bool IsMultiTransmitter(const TSettingsFile& settings) {
  // The comparison below is exact apart from outer blanks, so a class name spelt otherwise is not
  // taken as multi-transmitter.
  const std::string entry_class = Trim(settings.GetString("Class", "Profile", "Single Op, All Band"));
  return entry_class == "Multi Op, Two Xmit" || entry_class == "Multi Op, Multi Xmit";
}

// StationNum goes first, and Station is read when that gives 0. A number outside 1 to 8 becomes 0,
// meaning none: StationNum 9 gives 0 without a look at Station.
int StationNumber(const TSettingsFile& settings) {
  int number = settings.GetInt("StationNum", "NetWork", 0);
  if (number == 0) number = settings.GetInt("Station", "NetWork", 0);
  return number >= 1 && number <= 8 ? number : 0;
}

constexpr EditRow kEditRows[] = {
    {"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}, {"Station ID", EditKind::StationId}};

}  // namespace

TWpxContest::TWpxContest(const ContestEnvironment& environment)
    : TContest(environment, Contest::Wpx), columns_(environment.settings) {
  Env().notices.PutString("\rWPX List allocated.");
}

void TWpxContest::FillLocalExchange(TQsoRecord& qso) const {
  if (IsMultiTransmitter(Env().settings)) qso.RecdExtra = StationNumber(Env().settings);
}

std::string TWpxContest::MissingFields(const TQsoRecord& qso) const {
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

// Another continent gives 3, another country on the own continent 2, the own country 1. A contact
// with another continent on 80 m thus gives 3 * 2 = 6. A maritime mobile on 40 m gives 2 * 2 = 4
// whatever its country, since that test overrides the earlier choice but comes before the
// doubling.
int TWpxContest::QsoPoints(const TQsoRecord& qso) const {
  int points = 1;
  if (Trim(ContactCountry().Continent) != Own().continent) {
    points = 3;
  } else if (Trim(qso.Country) != Own().prefix) {
    points = 2;
  }
  if (IsMaritimeMobile(qso.Call)) points = 2;
  return qso.Band == Band::M80 || qso.Band == Band::M40 ? points * 2 : points;
}

// Every contact with a known call counts for its prefix, a repeat too: the summary names the prefix worked
// most often.
void TWpxContest::NoteContact(const TQsoRecord& qso) {
  // The && keeps a contact without a country out of the list and also clears the flag left by the
  // contact before.
  new_prefix_ = !qso.Country.empty() && prefixes_.Add(WpxPrefix(qso.Call));
}

void TWpxContest::MarkMults(TQsoRecord& qso) {
  qso.QthMult = new_prefix_;
  // The country is still marked by band, though ScoreOf uses the prefixes alone.
  qso.CountryMult = Countries().MarkCountry(qso, qso.Band);
}

void TWpxContest::ClearMults() { prefixes_.Clear(); }

// There are no multipliers by band to count; the prefix total is read straight from prefixes_.
void TWpxContest::CountMults(TCounters& counters) const { SumBands({&counters.Dupes}); }

// 500 points and 120 prefixes give 60000; a prefix worked on three bands is one of the 120.
int64_t TWpxContest::ScoreOf(const TCounters& counters) const {
  return counters.Points.Total() * prefixes_.Count();
}

std::string TWpxContest::MultFlagText(const TQsoRecord& qso) const {
  return qso.QthMult ? Cut(WpxPrefix(qso.Call), 5) : "";
}

EntryLayout TWpxContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Ser# RS  Ser#  Mults Pts Dupe"};
}

void TWpxContest::AnnounceMults(const TQsoRecord& qso) {
  if (!WantsAnnouncements(qso)) return;
  const std::string prefix = WpxPrefix(qso.Call);
  // The prefix is looked up, not added: adding it here would keep the contact from counting as new
  // once it is logged.
  if (!prefix.empty() && !prefixes_.Find(prefix)) Announce("-WPX ");
}

std::vector<std::string> TWpxContest::SummaryBandTable() const {
  const TCounters& counts = Counts();
  std::vector<std::string> lines = {"Band    QSOs   Pts  Mults"};
  // The dash fills the Mults column because a prefix belongs to no single band.
  for (Band band : kBands)
    lines.push_back(CountRow(kBandNames[band], {&counts.Qsos, &counts.Points}, static_cast<size_t>(band)) +
                    "      -");
  lines.push_back("-----   ----  ----  ----");
  lines.push_back(
      fmt::format("Total {:>6}{:>6}{:>6}", counts.Qsos.Total(), counts.Points.Total(), prefixes_.Count()));
  lines.push_back("Prefixes counted only once (not once per band)");
  lines.push_back("");
  const auto [prefix, count] = prefixes_.MostWorked();
  lines.push_back(fmt::format("Most frequently worked prefix: {} - {} QSO's", prefix, count));
  return lines;
}

void TWpxContest::ShowScoreSummary() {
  const TCounters& counts = Counts();
  std::vector<std::string> lines = {"Band    QSOs   Pts  Mults"};
  for (Band band : kBands)
    lines.push_back(CountRow(kBandNames[band], {&counts.Qsos, &counts.Points}, static_cast<size_t>(band)) +
                    "      -");
  lines.push_back("-----   ----  ----  -----");
  // The last column is 7 wide here and 6 in SummaryBandTable, in step with the longer rule of
  // dashes above it.
  lines.push_back(
      fmt::format("Total {:>6}{:>6}{:>7}", counts.Qsos.Total(), counts.Points.Total(), prefixes_.Count()));
  lines.push_back(RatioLine(Score(), counts.Qsos.Total(), prefixes_.Count()));
  ShowScoreWindow("WPX Score Summary", lines);
}

// The prefixes take the place of the country sheet.
void TWpxContest::WriteReports() {
  // The base method is not called, so a report that is wanted has to be named here.
  PrintBandLogs();
  WriteSummary();
  WriteDupeSheet();
  WritePrefixSheet(Env().files, Env().notices, Log().LogFileName("WPX"), prefixes_);
  if (IsMultiTransmitter(Env().settings)) WriteStationListings();
}

void TWpxContest::WriteStationListings() {
  const std::string title = PageTitle(Env().settings, Name());
  const auto date_text = [this](DayNumber date) { return Env().clock.DateText(date); };
  for (int station = 1; station <= 8; ++station) {
    std::vector<TQsoRecord> logged_there;
    // A contact with station number 0 matches no pass and so appears in none of these listings.
    for (const StoredQso& stored : Contacts())
      if (stored.qso.RecdExtra == station) logged_there.push_back(stored.qso);
    const std::string name = Log().LogFileName("ST" + std::to_string(station));
    Env().notices.ShowMessage("Preparing: " + name);
    // A station without contacts gets its message but no file is written for it.
    if (logged_there.empty()) continue;
    const std::string text = ListingText(columns_, title, logged_there, std::nullopt, date_text);
    Env().notices.Attempt([&] { Env().files.Replace(name, text); });
  }
}

void TWpxContest::EditQsoFields(Form& form, TQsoRecord& qso) { AddEditRows(form, qso, kEditRows); }

std::string TWpxContest::EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const {
  return TContest::EntryFileLine(qso, own_call) + EntryRst(qso.SentRs) +
         fmt::format("{:04}   ", qso.SentSerial) + EntryColumn(qso.Call, 13) + " " + EntryRst(qso.RecdRs) +
         fmt::format("{:04}", qso.RecdSerial);
}

void TWpxContest::ShowMultSheet() {
  std::vector<std::string> worked;
  for (const auto& [prefix, count] : prefixes_.Prefixes()) worked.push_back(prefix);
  ShowPrefixesWorked(Env().ui, WaitForKeys(Env().ui), worked);
}

// --- The listing. ---

std::string TWpxColumns::FormatLogLine(const TQsoRecord& qso, std::string_view date_text) const {
  std::string line = fmt::format("{} {}{}", kBandNames[qso.Band], date_text, FormatTime(" hhmm ", qso.Time));
  line += PadRight(qso.Call, 12) + " ";
  line += fmt::format("{}9 {:04} {}9 {:04} ", qso.SentRs, qso.SentSerial, qso.RecdRs, qso.RecdSerial);
  // The prefix is shown where it was new; otherwise seven spaces keep the points in their column.
  line += qso.QthMult ? PadRight(WpxPrefix(qso.Call), 7) : std::string(7, ' ');
  line += std::to_string(qso.Points);
  line += qso.Dupe ? "-DUPE" : "     ";
  // The test is on the station number in the settings, while the number printed is the contact's.
  // LogHeader makes the same test, so that "Rig" and its column appear together.
  if (StationNumber(settings_) != 0) line += "  S#" + std::to_string(qso.RecdExtra);
  return line;
}

std::string_view TWpxColumns::LogHeader() const {
  return StationNumber(settings_) != 0 ? "Band Date Time Call         RST Ser# RST Ser# Prefix Pt      Rig"
                                       : "Band Date Time Call         RST Ser# RST Ser# Prefix Pt";
}

void TWpxColumns::CountOnPage(const TQsoRecord& qso, PageTotals& totals) const {
  // The points of a dupe stay out of the page sum; the prefix count below goes by QthMult alone.
  if (!qso.Dupe) totals[kPagePoints] += qso.Points;
  if (qso.QthMult) ++totals[kPagePrefixes];
}

std::vector<std::string> TWpxColumns::PageFooter(int page_number, const PageTotals& totals) const {
  return {fmt::format("Page {:<2}  SubTotal-Pts = {}  SubTotal-Wpx = {}", page_number, totals[kPagePoints],
                      totals[kPagePrefixes])};
}

std::span<const WordKind> TWpxContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, because the caller gets a span into this array, not a copy.
  static constexpr WordKind kKinds[] = {Call, Serial};
  return kKinds;
}

}  // namespace zebu
