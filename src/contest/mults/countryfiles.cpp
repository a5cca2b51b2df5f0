/*
 * Converts between table rows and the bytes of a paged array file. Reading goes in two steps:
 * DecodeArrayFile checks the header and cuts the pages into raw elements, and the row decoders
 * turn one element into a record. Writing runs the other way, with the table filled up to its
 * capacity before the pages are laid out. Row encoders and decoders must name the same fields in
 * the same order and widths, since nothing in the file describes them.
 */
#include "contest/mults/countryfiles.h"

#include <algorithm>
#include <optional>

#include "host/bytes.h"

namespace zebu {
namespace {

constexpr size_t kHeaderSize = 21;
constexpr size_t kLargestPage = 65519;
constexpr std::string_view kSignature = "RARRAY";

template <class Row, class Encode>
std::string EncodeTable(const std::vector<Row>& rows, size_t capacity, size_t element_size, Encode encode) {
  std::vector<std::string> elements;
  for (const Row& row : rows) elements.push_back(encode(row));
  // An element of zero bytes has length bytes of 0, so it decodes to a row with an empty name or
  // prefix, which ends the table. More rows than the capacity are all written.
  elements.resize(std::max(capacity, elements.size()), std::string(element_size, '\0'));
  return EncodeArrayFile(elements, element_size);
}

}  // namespace

// Gives the reason as it appears in the trace; a value outside the enumeration gives an empty
// text.
std::string_view ArrayStatusText(ArrayStatus status) {
  switch (status) {
    case ArrayStatus::ZeroElementSize: return "Element size is zero";
    case ArrayStatus::ZeroDimension: return "Zero rows or columns";
    case ArrayStatus::PageTooLarge: return "Page too large";
    case ArrayStatus::TooManyPages: return "Too many pages";
    case ArrayStatus::OutOfMemory: return "Not enough memory for the array";
    case ArrayStatus::CloseFailed: return "File close error";
    case ArrayStatus::FileMissing: return "File not found";
    case ArrayStatus::ReadFailed: return "File read error";
    case ArrayStatus::BadFormat: return "Invalid file format";
  }
  return {};
}

std::variant<std::vector<std::string>, ArrayStatus> DecodeArrayFile(std::string_view bytes) {
  if (bytes.size() < kHeaderSize) return ArrayStatus::ReadFailed;
  ByteReader header(bytes.substr(0, kHeaderSize));
  const size_t rows_per_page = header.Get<uint16_t>();
  const size_t columns_per_page = header.Get<uint16_t>();
  const size_t pages_down = header.Get<uint16_t>();
  const size_t pages_across = header.Get<uint16_t>();
  const size_t element_size = header.Get<uint16_t>();
  const size_t page_size = header.Get<uint16_t>();
  const size_t page_count = header.Get<uint16_t>();
  // Seven 2-byte numbers, the length byte 6 and the six letters make up the 21 bytes. This test
  // comes before those of the numbers, so a file of another kind is reported as a bad format and
  // not by whatever its numbers happen to be.
  if (header.GetBytes(1) != "\x06" || header.GetBytes(kSignature.size()) != kSignature) {
    return ArrayStatus::BadFormat;
  }
  if (element_size == 0) return ArrayStatus::ZeroElementSize;
  if (rows_per_page == 0 || columns_per_page == 0 || pages_down == 0 || pages_across == 0) {
    return ArrayStatus::ZeroDimension;
  }
  if (rows_per_page * columns_per_page * element_size > kLargestPage) return ArrayStatus::PageTooLarge;
  // A header that disagrees with itself would send the reader outside its pages.
  if (page_size != rows_per_page * columns_per_page * element_size ||
      page_count != pages_down * pages_across) {
    return ArrayStatus::BadFormat;
  }
  // The subtraction cannot wrap, since the first check made sure of a whole header. Bytes behind
  // the last page are ignored.
  if (bytes.size() - kHeaderSize < page_count * page_size) return ArrayStatus::ReadFailed;

  // Column 0 of every page down, in row order.
  std::vector<std::string> rows;
  rows.reserve(rows_per_page * pages_down);
  for (size_t page = 0; page < pages_down; ++page) {
    // The pages of column 0 come first in the file, and within a page its elements lie one after
    // another from the start, so further columns and pages across are never touched.
    const std::string_view page_bytes = bytes.substr(kHeaderSize + page * page_size, page_size);
    for (size_t row = 0; row < rows_per_page; ++row) {
      rows.emplace_back(page_bytes.substr(row * element_size, element_size));
    }
  }
  return rows;
}

std::string EncodeArrayFile(const std::vector<std::string>& rows, size_t element_size) {
  // The element size must be from 1 to kLargestPage: 0 would divide by zero and more would turn
  // the clamp's limits round. For 1500 rows of 44 bytes, 65519 / 44 gives 1489 rows per page, and
  // the division rounded up gives 2 pages.
  const size_t rows_per_page = std::clamp<size_t>(rows.size(), 1, kLargestPage / element_size);
  const size_t pages_down = std::max<size_t>(1, (rows.size() + rows_per_page - 1) / rows_per_page);
  ByteWriter writer;
  writer.Put(static_cast<uint16_t>(rows_per_page));
  writer.Put(uint16_t{1});
  writer.Put(static_cast<uint16_t>(pages_down));
  writer.Put(uint16_t{1});
  writer.Put(static_cast<uint16_t>(element_size));
  writer.Put(static_cast<uint16_t>(rows_per_page * element_size));
  writer.Put(static_cast<uint16_t>(pages_down));
  writer.PutString(kSignature, kSignature.size());
  for (const std::string& row : rows) {
    std::string element = row.substr(0, element_size);
    // Each element must have its exact size, or all rows after it would be read from the wrong
    // place.
    element.resize(element_size, '\0');
    writer.PutBytes(element);
  }
  // Fills the rest of the last page, which the reader expects whole: 1478 empty rows in the
  // example of 1500.
  writer.FillTo(kHeaderSize + pages_down * rows_per_page * element_size);
  return writer.Bytes();
}

std::string EncodeCountryRow(const TCountryRec& row) {
  ByteWriter writer;
  // Each text takes its width and a length byte: 21 + 6 + 1 + 3 + 11 + 2 makes the 44 bytes of
  // kCountryRowSize. EncodeArrayFile would cut a longer row without notice, so both must change
  // together.
  writer.PutString(row.Name, 20);
  writer.PutString(row.MainPrefix, 5);
  writer.Put(row.CqZone);
  writer.PutString(row.Continent, 2);
  writer.PutString(row.Note, 10);
  writer.Put(row.Spare);
  return writer.Bytes();
}

std::string EncodePrefixRow(const TPrefixRec& row) {
  ByteWriter writer;
  // 9 bytes of text and 2 of number make the 11 of kPrefixRowSize.
  writer.PutString(row.Prefix, 8);
  writer.Put(row.Country);
  return writer.Bytes();
}

std::optional<TCountryRec> DecodeCountryRow(std::string_view bytes) {
  ByteReader reader(bytes);
  TCountryRec row;
  row.Name = reader.GetString(20);
  row.MainPrefix = reader.GetString(5);
  row.CqZone = reader.Get<uint8_t>();
  row.Continent = reader.GetString(2);
  row.Note = reader.GetString(10);
  row.Spare = reader.Get<int16_t>();
  // One test after all the reads is enough, as the row is handed out only if it passes.
  if (!reader.Ok()) return std::nullopt;
  return row;
}

std::optional<TPrefixRec> DecodePrefixRow(std::string_view bytes) {
  ByteReader reader(bytes);
  TPrefixRec row;
  row.Prefix = reader.GetString(8);
  row.Country = reader.Get<int16_t>();
  if (!reader.Ok()) return std::nullopt;
  return row;
}

std::string EncodeCountryFile(const std::vector<TCountryRec>& rows) {
  return EncodeTable(rows, kCountryCapacity, kCountryRowSize, EncodeCountryRow);
}

std::string EncodePrefixFile(const std::vector<TPrefixRec>& rows) {
  return EncodeTable(rows, kPrefixCapacity, kPrefixRowSize, EncodePrefixRow);
}

}  // namespace zebu
