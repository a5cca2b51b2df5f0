// The bytes of the country files: the .CTY table of countries and the .PFX table of prefixes, each a paged
// array of fixed-size rows behind a 21-byte header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zebu {

constexpr size_t kCountryCapacity = 350;
constexpr size_t kPrefixCapacity = 2000;
constexpr size_t kCountryRowSize = 44;
constexpr size_t kPrefixRowSize = 11;
constexpr int16_t kUnknownCountry = 999;

struct TCountryRec {
  std::string Name;        // an empty name ends the table
  std::string MainPrefix;  // as written into a contact's Country
  uint8_t CqZone = 0;
  std::string Continent;
  std::string Note;  // shown in the country check
  int16_t Spare = 0;

  bool operator==(const TCountryRec&) const = default;
};

struct TPrefixRec {
  std::string Prefix;  // an empty prefix ends the table
  int16_t Country = kUnknownCountry;

  bool operator==(const TPrefixRec&) const = default;
};

// Why an array file was refused. The numbers are those that the trace shows.
enum class ArrayStatus : uint8_t {
  ZeroElementSize = 3,
  ZeroDimension = 4,
  PageTooLarge = 5,
  TooManyPages = 6,
  OutOfMemory = 7,
  CloseFailed = 10,
  FileMissing = 11,
  ReadFailed = 12,
  BadFormat = 17,
};

std::string_view ArrayStatusText(ArrayStatus status);

// The rows of a one-column array file, in row order, each as its element's bytes.
std::variant<std::vector<std::string>, ArrayStatus> DecodeArrayFile(std::string_view bytes);
// One column of rows, as few pages as fit, every page full: missing rows are zero bytes.
std::string EncodeArrayFile(const std::vector<std::string>& rows, size_t element_size);

std::string EncodeCountryRow(const TCountryRec& row);
std::string EncodePrefixRow(const TPrefixRec& row);
// Nothing for a row whose length bytes run past their fields.
std::optional<TCountryRec> DecodeCountryRow(std::string_view bytes);
std::optional<TPrefixRec> DecodePrefixRow(std::string_view bytes);

// Whole files, each padded with empty rows to its capacity.
std::string EncodeCountryFile(const std::vector<TCountryRec>& rows);
std::string EncodePrefixFile(const std::vector<TPrefixRec>& rows);

}  // namespace zebu
