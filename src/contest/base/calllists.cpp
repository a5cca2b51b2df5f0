/*
 * Keeps two look-ups by trimmed call; both classes read through Entry, which gives an empty string
 * for an unknown call.
 */
#include "contest/base/calllists.h"

#include "host/text.h"

namespace zebu {
namespace {

std::string Entry(const std::map<std::string, std::string, std::less<>>& entries, std::string_view call) {
  const auto found = entries.find(Trim(call));
  return found == entries.end() ? std::string() : found->second;
}

}  // namespace

std::string TPrecedenceList::PrecedenceOf(std::string_view call) const { return Entry(entries_, call); }

void TPrecedenceList::SetPrecedence(std::string_view call, std::string_view precedence) {
  // Assignment overwrites, so the newest precedence wins.
  entries_[Trim(call)] = Trim(Cut(precedence, 3));
}

std::string TNameList::NameOf(std::string_view call) const { return Entry(entries_, call); }

void TNameList::Remember(std::string_view call, std::string_view name) {
  // try_emplace leaves an existing entry alone, so a later, different name is ignored.
  entries_.try_emplace(Trim(call), Trim(Cut(name, 10)));
}

}  // namespace zebu
