// Which contact another station meant.
//
// Every station stores a contact under a key of its own: when two contacts of one second meet, the later
// one is moved on by a few seconds, and which one that is differs from station to station. So a key alone
// names no contact across stations. A change or deletion names the contact by its call, its band and the
// time that the sending station had for it, and each station finds its own copy by these: the same call
// and band, at the nearest time within a few minutes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/log/logfile.h"
#include "core/log/qsorecord.h"

namespace zebu {

struct QsoIdentity {
  DayNumber date{};
  TimeOfDay time{};
  std::string call;
  zebu::Band band = Band::M20;
  bool operator==(const QsoIdentity&) const = default;
};

// How far apart two stations' times of one contact can be.
constexpr TimeOfDay kSameQsoWindow{180};

// The date and time that a key was made of.
DateTime KeyDateTime(const QsoKey& key);

// A contact as the sender has it.
QsoIdentity IdentityOf(const TQsoRecord& qso);
// A changed contact: the date and time from the key that it had before the change.
QsoIdentity IdentityOf(const TQsoRecord& edited, const QsoKey& key_before);

// Whether a change can travel as a change: one that keeps the call and the band. Any other is sent as the
// deletion of the contact as it was and a new contact as it is.
bool KeepsIdentity(const TQsoRecord& before, const TQsoRecord& after);

// The stored contact that `meant` names; nothing when none does.
std::optional<size_t> FindMeantQso(const std::vector<StoredQso>& log, const QsoIdentity& meant);
std::optional<size_t> FindMeantQso(const std::vector<TQsoRecord>& log, const QsoIdentity& meant);

}  // namespace zebu
