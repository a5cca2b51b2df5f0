/*
 * Passes the console's questions and actions on to the TContest it holds, adding a step of its own
 * only in LookupCountry, which writes the country's main prefix into the record.
 */
#include "console/contestlink.h"

#include "contest/base/contest.h"

namespace zebu {

std::string_view TContestLink::ContestId() const { return contest_.ContestId(); }

bool TContestLink::CallAllowed(const TQsoRecord& qso) const { return contest_.CallAllowed(qso); }

void TContestLink::AnnounceMults(const TQsoRecord& qso) { contest_.AnnounceMults(qso); }

void TContestLink::CallEntered(std::string_view call, TQsoRecord& qso) { contest_.CallEntered(call, qso); }

bool TContestLink::LogQso(TQsoRecord& qso) { return contest_.LogQso(qso); }

void TContestLink::LookupCountry(TQsoRecord& qso) {
  CCountry& countries = contest_.Countries();
  // Current() is read only after a successful lookup; an unknown country empties the field, so no
  // earlier prefix remains.
  qso.Country = countries.Lookup(qso) == kUnknownCountry ? "" : countries.Current().MainPrefix;
}

void TContestLink::ClearCountry() { contest_.Countries().ClearCurrent(); }

const TDupeTable& TContestLink::Dupes() const { return contest_.Dupes(); }

}  // namespace zebu
