/*
 * Parses the region database into a sorted array of address ranges and answers lookups by binary
 * search. Creation checks every record's order against the one before it, and the search depends
 * on that, because it looks at a single candidate range. Region texts are pooled in one string,
 * with ranges holding offset and length. After creation only the atomic count of malformed queries
 * changes, which lets lookups run concurrently without a lock.
 */
#include "tables/login/IpRegionSearcher.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/LogText.h"
#include "platform/engine/Debug.h"
#include "tables/reader/TableText.h"

namespace Veyrun::Tables {
namespace {

constexpr std::string_view kHeader = "VEYRUN-IPREGIONS 1";

std::string LineError(size_t line, std::string_view reason) {
  return "line " + std::to_string(line) + ": " + std::string(reason);
}

// The next line at `pos` without its "\n" and tolerated "\r"; advances `pos` past the break.
std::string_view NextLine(std::string_view bytes, size_t* pos) {
  // Without a final "\n" the line runs to the end of the bytes and `pos` lands one past the size,
  // which still ends the caller's `pos < size` loop.
  size_t end = bytes.find('\n', *pos);
  if (end == std::string_view::npos) end = bytes.size();
  std::string_view line = bytes.substr(*pos, end - *pos);
  *pos = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

bool IpRegionSearcher::ParseAddress(std::string_view text, uint32_t* address) {
  uint32_t value = 0;
  size_t i = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (i >= text.size() || text[i] != '.') return false;
      ++i;
    }
    uint32_t number = 0;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // Stopping at three digits also keeps `number` at 999 or less, so it cannot overflow before
      // the range check.
      if (++digits > 3) return false;
      number = number * 10 + static_cast<uint32_t>(text[i] - '0');
      ++i;
    }
    if (digits == 0 || number > 255) return false;
    value = (value << 8) | number;
  }
  // Leftover text, such as a fifth part or a trailing space, makes the address malformed.
  if (i != text.size()) return false;
  *address = value;
  return true;
}

std::unique_ptr<IpRegionSearcher> IpRegionSearcher::Create(std::string_view bytes, std::string* error) {
  // Every rejection goes through here. The text is logged before it is moved into `error`, and a
  // partly filled searcher is freed by its unique_ptr.
  const auto fail = [&](size_t line, std::string_view reason) -> std::unique_ptr<IpRegionSearcher> {
    std::string text = LineError(line, reason);
    Engine::Debug::LogError("IP region database rejected: " + text);
    if (error) *error = std::move(text);
    return nullptr;
  };
  // Region offsets are 32-bit.
  if (bytes.size() > std::numeric_limits<uint32_t>::max()) return fail(1, "database too large");

  size_t pos = 0;
  size_t lineNumber = 1;
  if (bytes.empty()) return fail(1, "empty database, expected header \"VEYRUN-IPREGIONS 1\"");
  if (NextLine(bytes, &pos) != kHeader) return fail(1, "header is not \"VEYRUN-IPREGIONS 1\"");

  // The constructor is private, so std::make_unique could not call it.
  auto searcher = std::unique_ptr<IpRegionSearcher>(new IpRegionSearcher());
  // The keys must not view regions_, whose buffer can move as texts are appended; `bytes` stays
  // put for the whole call.
  std::unordered_map<std::string_view, uint32_t> regionOffsets;  // views into `bytes`
  while (pos < bytes.size()) {
    ++lineNumber;
    std::string_view line = NextLine(bytes, &pos);
    if (line.empty() || line.front() == '#') continue;

    size_t tab1 = line.find('\t');
    // A missing first tab is carried over as npos; searching from npos + 1 would wrap round to
    // position 0.
    size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) return fail(lineNumber, "record needs three tab-separated fields");
    std::string_view region = line.substr(tab2 + 1);
    if (region.find('\t') != std::string_view::npos) return fail(lineNumber, "region text contains a tab");

    std::string_view firstText = line.substr(0, tab1);
    std::string_view lastText = line.substr(tab1 + 1, tab2 - tab1 - 1);
    Range range{};
    if (!ParseAddress(firstText, &range.first))
      return fail(lineNumber, "bad first address \"" + std::string(firstText) + "\"");
    if (!ParseAddress(lastText, &range.last))
      return fail(lineNumber, "bad last address \"" + std::string(lastText) + "\"");
    if (range.first > range.last) return fail(lineNumber, "first address is after last address");
    if (!searcher->ranges_.empty()) {
      const Range& previous = searcher->ranges_.back();
      if (range.first < previous.first) return fail(lineNumber, "range is out of order, before the previous record");
      if (range.first <= previous.last) return fail(lineNumber, "range overlaps the previous record");
    }
    if (region.empty()) return fail(lineNumber, "empty region text");
    if (!IsValidUtf8(region)) return fail(lineNumber, "region text is not valid UTF-8");

    // The current size of regions_ is the offset a new text will get once appended. A repeated
    // text keeps its first offset, and nothing is appended.
    auto [it, added] = regionOffsets.try_emplace(region, static_cast<uint32_t>(searcher->regions_.size()));
    if (added) searcher->regions_.append(region);
    range.regionOffset = it->second;
    range.regionLength = static_cast<uint32_t>(region.size());
    searcher->ranges_.push_back(range);
  }
  searcher->ranges_.shrink_to_fit();
  searcher->regions_.shrink_to_fit();
  return searcher;
}

std::string IpRegionSearcher::Search(std::string_view ip) const {
  uint32_t address = 0;
  if (!ParseAddress(ip, &address)) {
    // Callers ask for every player shown; one bad source would otherwise fill the log.
    if (malformed_.fetch_add(1, std::memory_order_relaxed) == 0)
      Engine::Debug::LogError("IP region search: malformed address \"" + EscapeForLog(ip) +
                              "\"; later ones are counted, not logged");
    return {};
  }
  // The first range starting after the address; the one before it is the only candidate.
  auto it = std::upper_bound(ranges_.begin(), ranges_.end(), address,
                             [](uint32_t value, const Range& range) { return value < range.first; });
  // No range starts at or before the address, or the table is empty; stepping back from begin()
  // would be undefined.
  if (it == ranges_.begin()) return {};
  --it;
  if (address > it->last) return {};
  return regions_.substr(it->regionOffset, it->regionLength);
}

size_t IpRegionSearcher::RangeCount() const { return ranges_.size(); }

IpRegionSearcher::~IpRegionSearcher() {
  // Relaxed order is enough because the counter guards no other data.
  const uint64_t malformed = malformed_.load(std::memory_order_relaxed);
  if (malformed > 1)
    Engine::Debug::LogError("IP region search: " + std::to_string(malformed) + " malformed addresses in all");
}

}  // namespace Veyrun::Tables
