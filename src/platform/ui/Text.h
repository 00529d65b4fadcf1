#pragma once
// Fonts and line wrapping of the headless toolkit. Nothing is rasterised: a font is a record of
// per-character advances, enough to measure and wrap text as the screens would show it.
//
// The text form of a font asset, one entry a line ("#" starts a comment):
//   veyrun-font 1        first line, required
//   size 20              the font size the advances are given for
//   advance 20           the advance of every character not listed
//   char 0020 6          the advance of one character, its code point in hex
// Without a font, characters below U+2000 take half the font size and the others all of it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Veyrun::Ui {

struct Font {
  std::string name;
  int size = 20;
  int defaultAdvance = 20;
  std::map<char32_t, int> advances;

  // The advance of `c` at `fontSize`.
  float Advance(char32_t c, int fontSize) const;
  // Null when the text is not a font record; `error` then says why.
  static std::shared_ptr<const Font> Parse(std::string_view text, std::string name, std::string* error = nullptr);
};

// Stored and received text may hold bytes that are no UTF-8; a label shows such a sequence as
// one U+FFFD, never letting it swallow the bytes after it (a "[" that starts markup).
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

struct Utf8Char {
  char32_t code = 0;  // kReplacementCharacter for an ill-formed sequence
  size_t length = 0;  // bytes taken; 0 only at the end of the text
  bool wellFormed = true;
};

// The character at `at`. An ill-formed sequence (a stray continuation byte, a lead byte that
// starts none, a lead byte without all its continuation bytes, an overlong form, a surrogate,
// a value past U+10FFFF) is one U+FFFD over its longest start that could still have become a
// character, at least one byte: the byte that breaks it starts the next character.
Utf8Char DecodeUtf8(std::string_view text, size_t at);

// Bytes of the UTF-8 character at `at`, as DecodeUtf8 takes them; 0 at the end.
size_t Utf8Length(std::string_view text, size_t at);

// `text` with each ill-formed sequence replaced by U+FFFD, as a label shows it.
std::string ShownUtf8(std::string_view text);

// The advance of `c` with `font`, or the built-in rule without one.
float CharAdvance(const Font* font, char32_t c, int fontSize);

struct WrapOptions {
  // Line width in virtual pixels; 0 or less: lines are broken only at line breaks.
  int width = 0;
  // 0: as many lines as needed.
  int maxLines = 0;
  bool keepCharCount = false;
  // Close the open colours at each line end and open them again on the next line.
  bool wrapLineColors = false;
  // A text cut off ends its last line with "…".
  bool useEllipsis = false;
  // Markup symbols take no width and never break.
  bool encoding = true;
  // Closing punctuation is kept off the start of a line (and one space is appended).
  bool chinese = false;
};

// Width of the widest line of `text` ("\n" separates lines).
float TextWidth(std::string_view text, const Font* font, int fontSize, bool encoding);

// Wraps `text` into `out` (lines joined by "\n"); false when not all of it fit.
bool WrapText(std::string_view text, std::string& out, const Font* font, int fontSize, const WrapOptions& options);

// Closing punctuation: ！ ， ？ 。 、 …
bool IsFuHao(char32_t c);
// The closing double quotation mark ”.
bool IsYinHao(char32_t c);
// The ellipsis character ….
bool IsShengLveHao(char32_t c);

}  // namespace Veyrun::Ui
