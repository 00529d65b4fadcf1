#include "tables/reader/TableText.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <simdjson.h>

#include "platform/engine/Debug.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Tables {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at `i`, 0 when invalid.
size_t SequenceLength(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

void Report(TableReport* report, int32_t line, int32_t column, std::string reason) {
  if (report) {
    report->Add(line, column, std::move(reason));
  } else {
    TableReport single;
    single.Add(line, column, std::move(reason));
    single.Log();
  }
}

}  // namespace

// The library's vector check: a table is mostly ASCII and three-byte characters, which it takes
// a register at a time; it accepts exactly what SequenceLength accepts.
bool IsValidUtf8(std::string_view text) { return simdjson::validate_utf8(text.data(), text.size()); }

std::string RepairUtf8(std::string_view text, size_t* replaced, int32_t* firstLine) {
  std::string out;
  out.reserve(text.size() + 16);
  size_t count = 0;
  int32_t line = 1;
  int32_t first = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = SequenceLength(text, i);
    if (n == 0) {
      out += kReplacement;
      if (count++ == 0) first = line;
      ++i;
      continue;
    }
    if (text[i] == '\n') ++line;
    out.append(text.data() + i, n);
    i += n;
  }
  if (replaced) *replaced = count;
  if (firstLine) *firstLine = first;
  return out;
}

size_t CountCharacters(std::string_view utf8) {
  size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

TableLines SplitTableText(std::string_view text, TableReport* report) {
  TableLines lines;
  lines.report_ = report;
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  if (!IsValidUtf8(text)) {
    size_t replaced = 0;
    int32_t firstLine = 0;
    lines.cleaned_ = std::make_unique<std::string>(RepairUtf8(text, &replaced, &firstLine));
    text = *lines.cleaned_;
    // Line numbers here count LF, the only break a person sees in a broken file.
    Report(report, firstLine, -1,
           "invalid UTF-8 replaced (" + std::to_string(replaced) + " sequence" + (replaced == 1 ? ")" : "s)"));
  }
  if (text.size() > UINT32_MAX) {
    Report(report, 0, -1, "text too large");
    return lines;
  }
  lines.text_ = text;
  size_t start = 0;
  while (true) {
    size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.spans_.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(text.size() - start));
      break;
    }
    lines.spans_.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(end - start));
    start = end + 2;
  }
  if (lines.spans_.size() == 1 && text.find('\n') != std::string_view::npos)
    Report(report, 0, -1, "lines end with LF alone, not CR LF: the table has no rows");
  return lines;
}

bool RowCells::Split(std::string_view line, int32_t fileLine, TableReport* report) {
  fileLine_ = fileLine;
  report_ = report;
  // One pass over the row; a row with a CR in it (rare) is copied without its CRs first.
  Cut result = CutCells(line);
  if (result == Cut::HasCr) {
    scratch_.clear();
    for (char c : line)
      if (c != '\r') scratch_ += c;
    result = CutCells(scratch_);
  }
  if (result == Cut::TooMany) {
    Error(-1, "more than " + std::to_string(kMaxCells) + " cells");
    return false;
  }
  return true;
}

RowCells::Cut RowCells::CutCells(std::string_view line) {
  const char* const text = line.data();
  const size_t n = line.size();
  // A row has at most one cell more than bytes; the cells are written without a check each.
  count_ = 0;
  if (const size_t most = std::min(n + 1, kMaxCells); cells_.size() < most) cells_.resize(most);
  std::string_view* const out = cells_.data();
  size_t count = 0;
  size_t start = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time, the commas in them taken from one mask; a CR anywhere sends the
  // row to the slow path at once, and only a block near the cap counts its cells.
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i cr = _mm_set1_epi8('\r');
  const auto block = [&](size_t at, unsigned keepFrom) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    const unsigned keep = ~((1u << keepFrom) - 1);
    if (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr))) & keep) return Cut::HasCr;
    auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma))) & keep;
    const bool nearCap = count + 16 > kMaxCells;
    for (; hits; hits &= hits - 1) {
      if (nearCap && count == kMaxCells) return Cut::TooMany;
      const size_t end = at + static_cast<size_t>(std::countr_zero(hits));
      out[count++] = std::string_view(text + start, end - start);
      start = end + 1;
    }
    return Cut::Done;
  };
  for (; i + 16 <= n; i += 16)
    if (Cut cut = block(i, 0); cut != Cut::Done) return cut;
  // The rest in one block that ends with the line, the bytes already seen masked off.
  if (i < n && n >= 16) {
    if (Cut cut = block(n - 16, static_cast<unsigned>(i - (n - 16))); cut != Cut::Done) return cut;
    i = n;
  }
#endif
  for (; i < n; ++i) {
    if (text[i] == '\r') return Cut::HasCr;
    if (text[i] != ',') continue;
    if (count == kMaxCells) return Cut::TooMany;
    out[count++] = std::string_view(text + start, i - start);
    start = i + 1;
  }
  if (count == kMaxCells) return Cut::TooMany;
  out[count++] = std::string_view(text + start, n - start);
  count_ = count;
  return Cut::Done;
}

bool RowCells::Missing(int32_t column) const {
  Error(column, "missing: the row has " + std::to_string(count_) + " cells");
  return false;
}

void RowCells::Error(int32_t column, std::string reason) const {
  Report(report_, fileLine_, column, std::move(reason));
}

}  // namespace Veyrun::Tables
