// What a station sends in every contact and an entry can fill in when its call comes back: the Field Day
// precedence of a call, and the operator's name of a call. Kept in memory only, filled as contacts are
// counted.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zebu {

class TPrecedenceList {
 public:
  // The call's precedence, empty for a call never logged.
  std::string PrecedenceOf(std::string_view call) const;
  // The latest precedence of a call stays (three characters).
  void SetPrecedence(std::string_view call, std::string_view precedence);
  void Clear() { entries_.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

class TNameList {
 public:
  std::string NameOf(std::string_view call) const;
  // The first name given for a call stays (ten characters).
  void Remember(std::string_view call, std::string_view name);
  void Clear() { entries_.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace zebu
