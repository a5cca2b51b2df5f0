/*
 * Scores a contest whose states, provinces and countries count once over all bands, for both the
 * Roundup and the class derived from it. Entering a call and its exchange fills RecdQth and brings
 * it to the lists' spelling. MarkMults turns that text into flags on the contact and marks in the
 * state, province and country lists. CountMults reads the marks into the counters, and ScoreOf
 * multiplies those. The notices and the multiplier view read the same lists, so what they show
 * depends on the contacts marked so far.
 */
#include "contest/rules/arrl.h"

#include <array>

#include "contest/base/editfields.h"
#include "contest/windows/checksheets.h"
#include "core/log/entryline.h"
#include "host/text.h"

namespace zebu {
namespace {

// One blank separates neighbouring fields: the call fills columns 9 to 20, so the QTH starts at
// 22. The heading in EntryLines is spaced to these columns, so a field that moves or changes width
// needs the heading changed too. Times are seconds of the day, up to 86399 for 23:59:59.
constexpr std::array<EntryField, 10> kEntryFields = {{
    {1, "XX", QsoField::Band, EntryKind::Choice},
    {4, "hhmm", QsoField::Time, EntryKind::Time, 0, 86399},
    {9, "!!!!!!!!!!!!", QsoField::Call},
    {22, "!!!", QsoField::RecdQth},
    {26, "9999", QsoField::RecdSerial, EntryKind::ZeroPadded, 0, 9999},
    {31, "99", QsoField::RecdRs, EntryKind::Number, 0, 59},
    {34, "9999", QsoField::SentSerial, EntryKind::ZeroPadded, 0, 9999},
    {39, "!!!!!", QsoField::MultFlags, EntryKind::Protected},
    {45, "999", QsoField::Points, EntryKind::Number, 0, 255},
    {49, "X", QsoField::Dupe, EntryKind::YesNo},
}};

}  // namespace

// The province list is chosen from the number passed in, because a virtual call made here would
// not reach an override in the derived class.
TArrlRoundupContest::TArrlRoundupContest(const ContestEnvironment& environment, Contest number)
    : TContest(environment, number),
      provinces_(number == Contest::TaraSprint ? "TARA" : "ARRL"),
      w_districts_(CCountry::ReduceCall) {}

void TArrlRoundupContest::CallEntered(std::string_view call, TQsoRecord& qso) {
  TContest::CallEntered(call, qso);
  // The province is looked up from qso.Call, not from the argument, so this line works on what the
  // base call above left there. It replaces any QTH already in the contact.
  if (IsCanada(qso)) qso.RecdQth = Cut(provinces_.ProvinceOfCall(qso.Call, {.w = &w_districts_}), kQthLength);
}

// MarkMults, AnnounceMults and DescribeMultiplier look RecdQth up in the lists, so the typed text
// is brought to the lists' form here. A QTH from any other country stays as typed.
void TArrlRoundupContest::ExchangeEntered(TQsoRecord& qso) {
  if (IsUsa(qso)) qso.RecdQth = Cut(TUsStateList::FixSpelling(qso.RecdQth), kQthLength);
  if (IsCanada(qso)) qso.RecdQth = Cut(provinces_.FixText(qso.RecdQth), kQthLength);
}

// A QTH that is already present wins; the last exchange logged for the call only fills an empty
// one.
void TArrlRoundupContest::CompleteExchange(TQsoRecord& qso) const {
  if (qso.RecdQth.empty()) qso.RecdQth = Cut(Dupes().LastExchange(Trim(qso.Call)), kQthLength);
}

// A US or Canadian station needs a QTH and is not asked for a serial number; for the others a
// serial of 0 means none was received. An empty result means that nothing is missing.
std::string TArrlRoundupContest::MissingFields(const TQsoRecord& qso) const {
  if (IsUsa(qso) || IsCanada(qso)) return qso.RecdQth.empty() ? "QTH" : "";
  return qso.RecdSerial == 0 ? "Serial #" : "";
}

void TArrlRoundupContest::MarkMults(TQsoRecord& qso) {
  if (IsUsa(qso) || IsCanada(qso)) {
    // The US and Canada count through their states and provinces, so they are neither flagged nor
    // marked as countries.
    qso.CountryMult = false;
  } else {
    // Newness is judged over all bands. The second call then records the contact's own band for
    // the band rows, using the index that MarkCountry left behind, so the two must stay in this
    // order.
    qso.CountryMult = Countries().MarkCountry(qso, kAnyBand);
    Countries().SetCountry(Countries().Index(), qso.Band);
  }
  if (IsUsa(qso)) {
    const int state = TUsStateList::StateIndex(qso.RecdQth);
    // The test has to come before the mark, or the contact would find its own state already
    // worked. Index 0 means that the text is not in the list, which gives no multiplier.
    qso.QthMult = state != 0 && !states_.IsWorked(state, BandSlot::Any());
    states_.Mark(TUsStateList::StateIndex(TUsStateList::FixSpelling(qso.RecdQth)), qso.Band);
  } else if (IsCanada(qso)) {
    const int province = provinces_.IndexOf(provinces_.FixText(qso.RecdQth));
    qso.QthMult = province != 0 && !provinces_.IsWorked(province, BandSlot::Any());
    provinces_.Mark(province, qso.Band);
  }
}

void TArrlRoundupContest::ClearMults() {
  states_.Clear();
  provinces_.Clear();
}

// The totals come from the any-band slot, not from adding the bands: a state worked on two bands
// appears in two band rows but adds 1 to the total.
void TArrlRoundupContest::CountMults(TCounters& counters) const {
  for (Band band : kBands) {
    counters.Qths[band] = states_.Count(band) + provinces_.Count(band);
    counters.Countries[band] = Countries().CountOnBand(band);
  }
  counters.Qths.Total() = states_.Count(BandSlot::Any()) + provinces_.Count(BandSlot::Any());
  counters.Countries.Total() = Countries().CountOnBand(kAnyBand);
}

// With 30 states and provinces, 20 countries and 200 points the score is (30 + 20) * 200 = 10,000.
int64_t TArrlRoundupContest::ScoreOf(const TCounters& counters) const {
  return (counters.Qths.Total() + counters.Countries.Total()) * counters.Points.Total();
}

// A blank stands for a missing flag, so each letter keeps its place: a new state alone gives " Q".
std::string TArrlRoundupContest::MultFlagText(const TQsoRecord& qso) const {
  return std::string(qso.CountryMult ? "C" : " ") + (qso.QthMult ? "Q" : " ");
}

EntryLayout TArrlRoundupContest::EntryLines() const {
  return {kEntryFields, "Mt Time Callsign     Qth Ser# RS Ser# Mults Pts Dupe", true};
}

void TArrlRoundupContest::AnnounceMults(const TQsoRecord& qso) {
  if (!Env().settings.GetBool("PutMsgs", "Profile", true) || qso.Dupe || IsMaritimeMobile(qso.Call)) return;
  // Lookup also makes the country found the current one, which is why Current() can be read just
  // below.
  const int16_t index = Countries().Lookup(qso);
  if (index == kUnknownCountry) return;
  const std::string prefix = Countries().Current().MainPrefix;
  // The branches exclude each other, so a contact gets one notice at most, and a W or VE call is
  // not announced as DX.
  if (prefix == "W") {
    const int state = TUsStateList::StateIndex(qso.RecdQth);
    if (state != 0 && !states_.IsWorked(state, BandSlot::Any())) Env().notices.PutString("-US ");
  } else if (prefix == "VE") {
    const int province = provinces_.IndexOf(qso.RecdQth);
    if (province != 0 && !provinces_.IsWorked(province, BandSlot::Any())) Env().notices.PutString("-VE ");
  } else if (!Countries().WorkedAnyBand(index)) {
    Env().notices.PutString("-DX ");
  }
}

MultiplierView TArrlRoundupContest::DescribeMultiplier(const TQsoRecord& qso) {
  MultiplierView view;
  const int16_t index = Countries().Lookup(qso);
  const std::string prefix = index == kUnknownCountry ? "" : Countries().Current().MainPrefix;
  // A multiplier counts once whatever the band, so every band shows the same answer.
  const auto all_bands = [&view](bool worked) {
    for (Band band : kBands) view.worked[band] = worked;
  };
  // A state is tried first, then a province, then the country. A W call with an unknown state
  // therefore falls through to the country and is shown as "W", while a known state OH gets the
  // bearing key "W-OH". With no known country the view stays as constructed.
  if (prefix == "W" && TUsStateList::StateIndex(qso.RecdQth) != 0) {
    view.label = qso.RecdQth;
    view.bearing_key = "W-" + qso.RecdQth;
    all_bands(states_.IsWorked(TUsStateList::StateIndex(qso.RecdQth), BandSlot::Any()));
  } else if (const int province = provinces_.IndexOf(qso.RecdQth); prefix == "VE" && province != 0) {
    view.label = provinces_.Code(province);
    view.bearing_key = "VE-" + view.label;
    all_bands(provinces_.IsWorked(province, BandSlot::Any()));
  } else if (index != kUnknownCountry) {
    view.label = view.bearing_key = prefix;
    all_bands(Countries().WorkedAnyBand(index));
  }
  return view;
}

void TArrlRoundupContest::WriteReports() {
  TContest::WriteReports();
  PrintListSheet(states_, "USA", &provinces_);
}

void TArrlRoundupContest::ShowScoreSummary() {
  ShowScoreWindow(ScoreSummaryTitle(), RoundupScoreLines(Counts(), Score()));
}

void TArrlRoundupContest::ShowMultSheet() { ShowUsVeSheet(Env().ui, Number(), states_, &provinces_); }

// Each side's exchange is its QTH, or for a station outside the US and Canada its serial number.
std::string TArrlRoundupContest::EntryFileLine(const TQsoRecord& qso, std::string_view own_call) const {
  // A QTH of nothing but blanks counts as empty, and the serial number that replaces it has no
  // leading zeros: 37 is written as "37".
  auto exchange = [](std::string_view qth, uint16_t serial) {
    return EntryColumn(Trim(qth).empty() ? std::to_string(serial) : std::string(qth), 7);
  };
  return TContest::EntryFileLine(qso, own_call) + EntryRst(qso.SentRs) +
         exchange(qso.SentQth, qso.SentSerial) + EntryColumn(qso.Call, 13) + " " + EntryRst(qso.RecdRs) +
         exchange(qso.RecdQth, qso.RecdSerial);
}

void TArrlRoundupContest::EditQsoFields(Form& form, TQsoRecord& qso) {
  static constexpr EditRow kRows[] = {
      {"State/Prov", EditKind::Code}, {"Rec'd Ser#", EditKind::Serial}, {"Comments", EditKind::Comments}};
  AddEditRows(form, qso, kRows);
}

std::span<const WordKind> TArrlRoundupContest::ClickedWordKinds() const {
  using enum WordKind;
  // Static, because the returned span points into this array after the function has ended.
  static constexpr WordKind kKinds[] = {Call, State, Province, Serial};
  return kKinds;
}

const TMultList* TArrlRoundupContest::ClickedWordList(WordKind kind) const {
  return kind == WordKind::Province ? &provinces_ : nullptr;
}

}  // namespace zebu
