// The contest's reports and printer echo, drawn from what the contest type says of its columns.
#include "contest/base/contest.h"
#include "contest/mults/countrysheet.h"
#include "host/text.h"
#include "tui/window.h"

namespace zebu {

std::string TContest::FormatLogLine(const TQsoRecord& qso) const {
  return Columns().FormatLogLine(qso, env_.clock.DateText(qso.When().date));
}

std::string TContest::SummaryLocation() const {
  return "Location:  " + env_.settings.GetString("Qth", "Profile");
}

// Copies the kept contacts out in the order of contacts_, which has to be time order, as
// ListingText expects. The whole log goes along even for a single band; ListingText does the
// choosing.
void TContest::PrintListing(std::string_view extension, std::optional<Band> band) {
  std::vector<TQsoRecord> contacts;
  contacts.reserve(contacts_.size());
  for (const auto& [key, kept] : contacts_) contacts.push_back(QsoOf(kept));
  const std::string name = log_->LogFileName(extension);
  env_.notices.ShowMessage("Preparing: " + name);
  const auto date_text = [this](DayNumber date) { return env_.clock.DateText(date); };
  const std::string text =
      ListingText(Columns(), PageTitle(env_.settings, Name()), contacts, band, date_text);
  // The text is complete before the file is touched, and the writing runs inside Attempt, as in
  // WriteSummary.
  env_.notices.Attempt([&] { env_.files.Replace(name, text); });
}

void TContest::PrintBandLogs() {
  // The band's name serves as the file extension, so each band gets a listing of its own before
  // the one of all contacts.
  for (Band band : kBands) PrintListing(kBandNames[band], band);
  PrintAllListing();
}

void TContest::PrintAllListing() { PrintListing("ALL", std::nullopt); }

void TContest::WriteSummary() {
  const std::string name = log_->LogFileName("SUM");
  env_.notices.ShowMessage("Preparing: " + name);
  // Comes before the sheet is filled, because score_ and the band table are read right after it.
  Recount();
  const SummarySheet sheet = {
      .contest_name = std::string(Name()),
      .location_line = SummaryLocation(),
      .band_table = SummaryBandTable(),
      .claimed_score = ClaimsScore() ? std::optional<int64_t>(score_) : std::nullopt,
  };
  const std::string text = SummaryText(env_.settings, sheet);
  env_.notices.Attempt([&] { env_.files.Replace(name, text); });
}

void TContest::WriteDupeSheet() {
  if (HasDupeSheet()) dupes_.PrintDupes(env_.files, env_.notices, log_->LogFileName("DUP"));
}

void TContest::WriteCountrySheet() {
  if (!HasCountrySheet()) return;
  // The zebu:: is needed: inside this method the plain name would find the method itself, not the
  // function of the namespace. country_ is dereferenced here, so a contest that answers true to
  // HasCountrySheet must have set it.
  zebu::WriteCountrySheet(env_.files, env_.notices, *country_, env_.log_base_name,
                          {.OwnCall = Trim(env_.settings.GetString("Call", "Profile")),
                           .IntercontinentalNote = CountrySheetNotesIntercontinent()});
}

// `beside` is handed on to the list's own PrintSheet as it is, null included.
void TContest::PrintListSheet(const TMultList& list, std::string_view extension, const TMultList* beside) {
  list.PrintSheet(env_.files, env_.notices, log_->LogFileName(extension),
                  env_.settings.GetString("Call", "Profile"), beside);
}

void TContest::PrintDistrictReport(const DistrictSheets& sheets) {
  PrintDistricts(env_.files, env_.notices, log_->LogFileName("DIS"), number_, sheets,
                 env_.settings.GetString("Call", "Profile"));
}

void TContest::WriteReports() {
  PrintBandLogs();
  WriteSummary();
  WriteDupeSheet();
  WriteCountrySheet();
}

void TContest::ShowScoreWindow(std::string_view title, const std::vector<std::string>& lines) {
  Ui& ui = env_.ui;
  // Over the receive window, whose right column is W - 12 and top row 1.
  Window window(ui,
                [](Size screen) {
                  // Counted from the right edge: a screen of 80 columns gives columns 28 to 66.
                  return Rect{screen.columns - 52, 2, screen.columns - 14, 12};
                },
                {.title = std::string(title)});
  for (size_t i = 0; i < lines.size(); ++i) window.Write(static_cast<int>(i) + 1, 1, lines[i]);
  // WriteAt takes places on the screen, hence the added left edge; row 12 is the window's bottom
  // row.
  window.WriteAt({12, window.Bounds().left + 14}, "Press Any Key to continue");
  ui.WaitKey();
}

// Without a printer the answer is false and the operator is not asked. Otherwise a printer that is
// not ready brings one prompt and one second look, whose result is final.
bool TContest::PrinterCheck() {
  if (env_.printer == nullptr) return false;
  // "LPT1" is the section that holds the Device entry, not a fallback for it.
  const std::string device = env_.settings.GetString("Device", "LPT1");
  if (env_.printer->Ready(device)) return true;
  env_.notices.Prompt("Printer Error! Press <enter> ");
  return env_.printer->Ready(device);
}

void TContest::PrintQso(const TQsoRecord& qso) {
  // The order matters: PrinterCheck also rules out a null printer, and Print is reached only when
  // it returned true. A failed check and a failed print end in the same message.
  if (!PrinterCheck() ||
      !env_.printer->Print(env_.settings.GetString("Device", "LPT1"), FormatLogLine(qso) + "\r\n"))
    env_.notices.ShowMessage("Printer error, unable to print QSO");
}

}  // namespace zebu
