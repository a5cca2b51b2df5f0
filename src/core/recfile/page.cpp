/*
 * Turns an index page into a fixed-length record and back. DecodePage has to read the fields in
 * the same order and widths as EncodePage puts them.
 */
#include "core/recfile/page.h"

#include "host/bytes.h"

namespace zebu {

std::string EncodePage(const TPage& page, size_t key_length) {
  ByteWriter out;
  out.Put(static_cast<uint8_t>(page.Items.size()));
  out.Put(page.Left);
  for (const TPageItem& item : page.Items) {
    out.Put(item.DataRef);
    out.Put(item.Right);
    out.PutString(item.Key, key_length);
  }
  // A page with few items still fills a whole record: with keys of 8 that is 96 * 17 + 5 = 1637
  // bytes.
  out.FillTo(PageRecordSize(key_length));
  return out.Bytes();
}

std::optional<TPage> DecodePage(std::string_view bytes, size_t key_length) {
  if (bytes.size() < PageRecordSize(key_length)) return std::nullopt;
  ByteReader in(bytes);
  const int count = in.Get<uint8_t>();
  if (count > kPageItems) return std::nullopt;
  TPage page;
  page.Left = in.Get<int32_t>();
  page.Items.resize(static_cast<size_t>(count));
  for (TPageItem& item : page.Items) {
    item.DataRef = in.Get<int32_t>();
    item.Right = in.Get<int32_t>();
    item.Key = in.GetString(key_length);
  }
  if (!in.Ok()) return std::nullopt;
  return page;
}

}  // namespace zebu
