// What the call catcher, the call queue and the message buffers ask of the contest, so that each can be
// tried on its own. TContestLink gives them the running contest.
#pragma once

#include <string_view>

#include "contest/mults/dupetable.h"
#include "core/log/qsorecord.h"

namespace zebu {

class TContest;

class ContestLink {
 public:
  virtual ~ContestLink() = default;

  virtual std::string_view ContestId() const = 0;
  // Whether a contact with this call may be made now.
  virtual bool CallAllowed(const TQsoRecord& qso) const = 0;
  // Running notes for a caught call that would be a new multiplier.
  virtual void AnnounceMults(const TQsoRecord& qso) = 0;
  // A call has been put into the entry line: fill in what the log already knows.
  virtual void CallEntered(std::string_view call, TQsoRecord& qso) = 0;
  // Logs the contact being typed; false when nothing was stored.
  virtual bool LogQso(TQsoRecord& qso) = 0;
  // Looks the call up in the country files and fills in its main prefix; the country stays current for
  // the windows until ClearCountry.
  virtual void LookupCountry(TQsoRecord& qso) = 0;
  virtual void ClearCountry() = 0;
  virtual const TDupeTable& Dupes() const = 0;
};

// The running contest. LogQso goes straight to the contest: an owner whose logging does more (the station
// network's busy and ready signals, clearing the entry) overrides it.
class TContestLink : public ContestLink {
 public:
  explicit TContestLink(TContest& contest) : contest_(contest) {}

  std::string_view ContestId() const override;
  bool CallAllowed(const TQsoRecord& qso) const override;
  void AnnounceMults(const TQsoRecord& qso) override;
  void CallEntered(std::string_view call, TQsoRecord& qso) override;
  bool LogQso(TQsoRecord& qso) override;
  void LookupCountry(TQsoRecord& qso) override;
  void ClearCountry() override;
  const TDupeTable& Dupes() const override;

 private:
  TContest& contest_;
};

}  // namespace zebu
