/*
 * Turns UTF-8 label text into measured and wrapped lines. Decode splits a string into units, each
 * a character or a colour symbol without width, and TextWidth and WrapText work on those units.
 * Widths come from CharAdvance, which uses a simple rule when there is no font; Font::Parse builds
 * fonts from a line-based text record. Units hold byte offsets rather than text, so they are only
 * usable with the string they were decoded from.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/ui/Widget.h"

namespace Veyrun::Ui {
namespace {

struct Unit {
  // Zero for a symbol, but also for a real NUL character, so test `symbol` and not this.
  char32_t c = 0;
  size_t begin = 0;
  size_t length = 0;
  bool symbol = false;
  bool wellFormed = true;
};

// An ill-formed sequence is one U+FFFD, so nothing is lost and nothing after it is swallowed.
std::vector<Unit> Decode(std::string_view text, bool encoding) {
  std::vector<Unit> units;
  units.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (encoding) {
      if (size_t n = Label::SymbolLength(text, i)) {
        units.push_back({0, i, n, true});
        i += n;
        continue;
      }
    }
    const Utf8Char c = DecodeUtf8(text, i);
    units.push_back({c.code, i, c.length, false, c.wellFormed});
    i += c.length;
  }
  return units;
}

// Decides two things: the fallback width of a character, and whether a line may break right before
// it instead of at the last space.
bool Wide(char32_t c) { return c >= 0x2000; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ParseInt(std::string_view s, int& value, int base = 10) {
  // Checking the end rejects trailing characters, so "12px" fails, as do an empty string and a
  // number too large for int.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  return ec == std::errc() && end == s.data() + s.size();
}

// Only the 8-byte form counts as open; the 4-byte alpha symbol is never reopened or closed on
// wrapped lines.
bool IsColorOpen(std::string_view symbol) { return symbol.size() == 8; }

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, size_t at) {
  if (at >= text.size()) return {};
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  size_t continuations = 0;
  char32_t code = 0;
  // The range of the first continuation byte rules out overlong forms, surrogates and values
  // past U+10FFFF; the others are 80..BF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Stray continuation bytes, C0, C1 and F5 to FF cannot start a character; each is replaced on
    // its own.
    return {kReplacementCharacter, 1, false};
  }
  size_t length = 1;
  for (; length <= continuations; ++length) {
    if (at + length >= text.size()) return {kReplacementCharacter, length, false};
    const unsigned char next = byte(at + length);
    // Only the bytes accepted so far are consumed, so decoding resumes at the offending one: E4 BD
    // 41 gives one replacement of length 2, then 'A'.
    if (next < low || next > high) return {kReplacementCharacter, length, false};
    code = (code << 6) | (next & 0x3F);
    // The narrowed range applies to the first continuation byte only.
    low = 0x80;
    high = 0xBF;
  }
  return {code, length, true};
}

size_t Utf8Length(std::string_view text, size_t at) { return DecodeUtf8(text, at).length; }

std::string ShownUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8(text, i);
    if (c.wellFormed)
      out.append(text.substr(i, c.length));
    else
      out.append(kReplacementUtf8);
    i += c.length;
  }
  return out;
}

float Font::Advance(char32_t c, int fontSize) const {
  auto at = advances.find(c);
  int advance = at != advances.end() ? at->second : defaultAdvance;
  // Advances are recorded at `size` and scaled: 10 at size 20 becomes 15 at font size 30. A font
  // without a size gives 0 instead of dividing by zero.
  return size > 0 ? static_cast<float>(advance) * static_cast<float>(fontSize) / static_cast<float>(size) : 0.0f;
}

// The header must be the first line that is neither blank nor a comment. One bad entry rejects the
// whole record, and `error` is written only on failure.
std::shared_ptr<const Font> Font::Parse(std::string_view text, std::string name, std::string* error) {
  auto fail = [error](std::string why) -> std::shared_ptr<const Font> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  auto font = std::make_shared<Font>();
  font->name = std::move(name);
  bool header = false;
  int lineNo = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    if (!header) {
      if (line != "veyrun-font 1") return fail("not a font record (line " + std::to_string(lineNo) + ")");
      header = true;
      continue;
    }
    size_t sp = line.find(' ');
    std::string_view key = line.substr(0, sp);
    std::string_view rest = sp == std::string_view::npos ? std::string_view() : Trim(line.substr(sp + 1));
    int value = 0;
    // A known key with a bad value, such as "size 0", matches no branch and ends in the final
    // error.
    if (key == "size" && ParseInt(rest, value) && value > 0) {
      font->size = value;
    } else if (key == "advance" && ParseInt(rest, value) && value >= 0) {
      font->defaultAdvance = value;
    } else if (key == "char") {
      size_t sp2 = rest.find(' ');
      int code = 0;
      // The code is hexadecimal and the advance decimal: "char 4e00 20" gives U+4E00 an advance of
      // 20. A repeated code replaces the earlier entry.
      if (sp2 == std::string_view::npos || !ParseInt(rest.substr(0, sp2), code, 16) || code < 0 ||
          !ParseInt(Trim(rest.substr(sp2 + 1)), value) || value < 0)
        return fail("bad char entry on line " + std::to_string(lineNo));
      font->advances[static_cast<char32_t>(code)] = value;
    } else {
      return fail("bad entry on line " + std::to_string(lineNo));
    }
  }
  if (!header) return fail("empty font record");
  return font;
}

float CharAdvance(const Font* font, char32_t c, int fontSize) {
  if (font) return font->Advance(c, fontSize);
  return Wide(c) ? static_cast<float>(fontSize) : static_cast<float>(fontSize) * 0.5f;
}

// Measures each line apart and returns the widest, not the sum.
float TextWidth(std::string_view text, const Font* font, int fontSize, bool encoding) {
  float widest = 0;
  float w = 0;
  for (const Unit& u : Decode(text, encoding)) {
    if (u.symbol) continue;
    if (u.c == '\n') {
      w = 0;
      continue;
    }
    w += CharAdvance(font, u.c, fontSize);
    widest = std::max(widest, w);
  }
  return widest;
}

bool IsFuHao(char32_t c) { return c == U'！' || c == U'，' || c == U'？' || c == U'。' || c == U'、' || c == U'…'; }
bool IsYinHao(char32_t c) { return c == U'”'; }
bool IsShengLveHao(char32_t c) { return c == U'…'; }

// Fills lines greedily and returns false when text is left over once the line limit is reached;
// `out` then holds only the lines that were allowed.
bool WrapText(std::string_view source, std::string& out, const Font* font, int fontSize, const WrapOptions& o) {
  std::string extended;
  if (o.chinese) {
    extended.reserve(source.size() + 2);
    extended.append(source);
    // The added space gives the last real character a unit after it, so the punctuation rule
    // below, which needs i + 1 < n, covers it too.
    extended += source.empty() ? "  " : " ";
    source = extended;
  }
  const std::vector<Unit> units = Decode(source, o.encoding);
  const size_t n = units.size();
  const float width = o.width > 0 ? static_cast<float>(o.width) : 0.0f;
  auto advance = [&](size_t i) { return units[i].symbol ? 0.0f : CharAdvance(font, units[i].c, fontSize); };

  // `source` is still read after this, so it must not be a view of `out`.
  out.clear();
  out.reserve(source.size() + 8);
  // Views into `source`, not `out`, whose buffer may move as it grows.
  std::vector<std::string_view> openColors;  // for wrapLineColors
  int lines = 0;
  size_t lineStart = 0;
  size_t lastLineBegin = 0;  // where the last line starts in `out`
  bool fit = true;

  // Appends units [from, to) as one line; false when no further line is allowed.
  auto emitLine = [&](size_t from, size_t to, bool more) {
    if (lines > 0) out += '\n';
    lastLineBegin = out.size();
    // Each line reopens the colours still in force and closes them at its end if more follows:
    // "[ff0000]ab" broken after a becomes "[ff0000]a[-]", then "[ff0000]b".
    if (o.wrapLineColors)
      for (std::string_view c : openColors) out.append(c);
    for (size_t k = from; k < to; ++k) {
      std::string_view piece = source.substr(units[k].begin, units[k].length);
      out.append(units[k].wellFormed ? piece : kReplacementUtf8);
      if (o.wrapLineColors && units[k].symbol) {
        if (IsColorOpen(piece))
          openColors.push_back(piece);
        else if (piece == "[-]" && !openColors.empty())
          openColors.pop_back();
      }
    }
    if (o.wrapLineColors && more)
      for (size_t k = 0; k < openColors.size(); ++k) out += "[-]";
    ++lines;
    return o.maxLines <= 0 || lines < o.maxLines;
  };
  auto ellipsize = [&]() {
    if (!o.useEllipsis) return;
    float w = 0;
    // Decoded afresh from `out`, since reopened colours and replacement characters make its
    // offsets differ from those of `source`.
    std::vector<Unit> line = Decode(std::string_view(out).substr(lastLineBegin), o.encoding);
    for (const Unit& u : line)
      if (!u.symbol) w += CharAdvance(font, u.c, fontSize);
    const float dots = CharAdvance(font, U'…', fontSize);
    size_t keep = line.size();
    // Drops units from the end until the dots fit: in width 50, two characters of 20 plus dots of
    // 20 make 60, so one goes and 40 remains.
    while (keep > 0 && width > 0 && w + dots > width) {
      --keep;
      if (!line[keep].symbol) w -= CharAdvance(font, line[keep].c, fontSize);
    }
    out.resize(lastLineBegin + (keep < line.size() ? line[keep].begin : out.size() - lastLineBegin));
    out += "…";
  };

  float lineWidth = 0;
  size_t lastSpace = SIZE_MAX;
  for (size_t i = 0; i < n;) {
    const Unit& u = units[i];
    if (u.symbol) {
      ++i;
      continue;
    }
    if (u.c == '\n') {
      // A newline that ends the text needs no further line, so it cannot make the text overflow.
      bool more = i + 1 < n;
      if (!emitLine(lineStart, i, more) && more) {
        fit = false;
        break;
      }
      lineStart = i + 1;
      lineWidth = 0;
      lastSpace = SIZE_MAX;
      i = lineStart;
      continue;
    }
    float w = advance(i);
    // The first character of a line is accepted even when wider than the limit; otherwise the loop
    // would emit empty lines without advancing.
    if (width <= 0 || lineWidth == 0 || lineWidth + w <= width) {
      lineWidth += w;
      if (u.c == ' ') lastSpace = i;
      ++i;
      continue;
    }
    // `u` does not fit: end the line before it, at the last space of a word, or at a cut.
    size_t end = i;
    // `end` closes this line and `next` opens the following one; they differ when a space is
    // swallowed by the break.
    size_t next = i;
    if (u.c == ' ') {
      next = i + 1;  // the space becomes the break
    } else if (!Wide(u.c) && lastSpace != SIZE_MAX && lastSpace > lineStart && !o.useEllipsis) {
      end = lastSpace;
      next = lastSpace + 1;
    } else if (o.chinese && !o.useEllipsis && i + 1 < n) {
      size_t cut = i;
      // Keeps punctuation from starting a line by moving the character before it down too: with
      // room for two, "你好，" becomes "你" and "好，".
      if (IsFuHao(u.c)) {
        // The second half of a double ellipsis goes back two, so both halves and the character
        // before them stay together.
        cut = (IsShengLveHao(u.c) && i >= 2 && IsShengLveHao(units[i - 1].c)) ? i - 2 : i - 1;
      } else if (IsYinHao(u.c)) {
        // A closing quote after punctuation likewise takes along both the mark and the character
        // before it.
        cut = (i >= 2 && IsFuHao(units[i - 1].c)) ? i - 2 : i - 1;
      }
      // At least one character of the line stays before the cut.
      if (cut <= lineStart) cut = i;
      end = next = cut;
    }
    bool more = next < n;
    if (!emitLine(lineStart, end, more) && more) {
      fit = false;
      break;
    }
    lineStart = next;
    lineWidth = 0;
    lastSpace = SIZE_MAX;
    // Goes back to the break, so units moved to the new line are measured again there.
    i = next;
  }
  // Empty text still yields one empty line, while a trailing newline adds none.
  if (fit && (lineStart < n || lines == 0)) emitLine(lineStart, n, false);
  if (!fit) ellipsize();
  return fit;
}

}  // namespace Veyrun::Ui
