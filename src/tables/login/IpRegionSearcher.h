#pragma once
// The region (a display text such as "广东省深圳市") of an IPv4 address, looked up in the
// region database shipped with the client. The caller reads the whole file and hands over its
// bytes once; lookups are a binary search over the ranges.
//
// Database format (UTF-8 text):
//
//   VEYRUN-IPREGIONS 1
//   <first IPv4>\t<last IPv4>\t<region text>
//   ...
//
// - Lines end with "\n"; one "\r" just before it is dropped. The last line may lack the "\n".
// - The first line is exactly "VEYRUN-IPREGIONS 1" (no byte-order mark, nothing before it).
// - After it, empty lines are ignored and lines starting with "#" are comments.
// - Every other line is a record of exactly three tab-separated fields: two addresses with
//   first <= last (both inclusive), then a non-empty region text that is valid UTF-8 (it
//   cannot hold a tab, since the tab ends the field count).
// - Records ascend and do not overlap: each first is greater than the previous record's last.
// - A header-only file is well formed and holds no ranges. Anything else rejects the whole file.
//
// An address, in the file and in Search, is a dotted quad: four parts of 1 to 3 decimal digits,
// each 0..255, split by single dots, with no sign, space or anything else around them. Leading
// zeros are accepted and read as decimal ("01.2.3.004" is 1.2.3.4), as up to 3 digits are.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Tables {

class IpRegionSearcher {
 public:
  // nullptr when the bytes are not a well-formed database; `error` (may be null) gets the
  // reason with the line number ("line 3: ..."), which is logged as well.
  static std::unique_ptr<IpRegionSearcher> Create(std::string_view bytes, std::string* error = nullptr);

  // Reports how many malformed addresses were asked for, when more than the one logged.
  ~IpRegionSearcher();
  IpRegionSearcher(const IpRegionSearcher&) = delete;
  IpRegionSearcher& operator=(const IpRegionSearcher&) = delete;

  // The region of a dotted-quad IPv4 address; "" when the address is malformed or in no range.
  // The first malformed address is logged; later ones are only counted. Safe from any thread.
  std::string Search(std::string_view ip) const;
  size_t RangeCount() const;

  // An address in host order; false when `text` is not a dotted quad as described above.
  static bool ParseAddress(std::string_view text, uint32_t* address);

 private:
  IpRegionSearcher() = default;

  struct Range {
    uint32_t first;
    uint32_t last;
    uint32_t regionOffset;  // into regions_
    uint32_t regionLength;
  };

  std::vector<Range> ranges_;
  // Every distinct region text once; many ranges share one.
  std::string regions_;
  mutable std::atomic<uint64_t> malformed_{0};
};

}  // namespace Veyrun::Tables
