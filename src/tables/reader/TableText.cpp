#include "tables/reader/TableText.h"

#include <cstring>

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

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // Eight ASCII bytes at a time: most of a table is digits and separators.
    if (i + 8 <= text.size()) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      if ((word & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t n = SequenceLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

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
  cells_.clear();
  if (line.find('\r') != std::string_view::npos) {
    scratch_.clear();
    for (char c : line)
      if (c != '\r') scratch_ += c;
    line = scratch_;
  }
  size_t start = 0;
  while (true) {
    if (cells_.size() == kMaxCells) {
      Error(-1, "more than " + std::to_string(kMaxCells) + " cells");
      return false;
    }
    size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      cells_.push_back(line.substr(start));
      return true;
    }
    cells_.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

bool RowCells::Need(int32_t column) const {
  if (column >= 0 && static_cast<size_t>(column) < cells_.size()) return true;
  Error(column, "missing: the row has " + std::to_string(cells_.size()) + " cells");
  return false;
}

void RowCells::Error(int32_t column, std::string reason) const {
  Report(report_, fileLine_, column, std::move(reason));
}

}  // namespace Veyrun::Tables
