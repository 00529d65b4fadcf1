/*
 * Finds, strips and measures bracketed colour symbols in label text, and wraps that text to the
 * label's size. processedText picks the wrapping rules; both wrapping methods then go through one
 * Wrap helper, which turns the label's fields into WrapOptions for the free WrapText. printedWidth
 * measures that wrapped result with the same font and size. Fonts are resolved by name through one
 * loader shared by all labels.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Ui {
namespace {

bool HexRun(std::string_view text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

bool IsColorTag(std::string_view text, size_t at) {
  // The size test comes first, so every index after it is in range; "[ff0000]" is the 8-byte form.
  return at + 8 <= text.size() && text[at] == '[' && text[at + 7] == ']' && HexRun(text, at + 1, 6);
}

bool IsAlphaTag(std::string_view text, size_t at) {
  return at + 4 <= text.size() && text[at] == '[' && text[at + 3] == ']' && HexRun(text, at + 1, 2);
}

Label::FontLoader& Loader() {
  static Label::FontLoader loader;
  return loader;
}

}  // namespace

// Returns the symbol's length in bytes, or 0 when the text here is ordinary: "[zz]" gives 0 and is
// printed as it stands.
size_t Label::SymbolLength(std::string_view text, size_t at) {
  if (at >= text.size() || text[at] != '[') return 0;
  if (IsColorTag(text, at)) return 8;
  if (IsAlphaTag(text, at)) return 4;
  if (text.substr(at, 3) == "[-]") return 3;
  return 0;
}

std::string Label::EncodeAlpha(float alpha) {
  // Clamping keeps the value in 0..255, so both digit lookups stay inside the table; 0.5 becomes
  // 127.5, rounds to 128 and gives "80".
  int value = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
  static constexpr char kHex[] = "0123456789abcdef";
  return {kHex[value >> 4], kHex[value & 15]};
}

// One pass only: a symbol formed by a removal stays, so "[[-]-]" becomes "[-]".
std::string Label::StripColorTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (size_t n = SymbolLength(text, i)) {
      i += n;
      continue;
    }
    out += text[i++];
  }
  return out;
}

std::string Label::printedText() const { return ShownUtf8(supportEncoding ? StripColorTags(text) : text); }

// Hands back the previous loader, so a caller can restore it later.
Label::FontLoader Label::SetFontLoader(FontLoader loader) { return std::exchange(Loader(), std::move(loader)); }
const Label::FontLoader& Label::fontLoader() { return Loader(); }

void Label::SetFontName(std::string name) {
  fontName_ = std::move(name);
  SetFontString(fontName_);
}

std::shared_ptr<const Font> Label::SetFontString(const std::string& name) {
  // An empty name leaves the current fonts alone; any other name replaces both, even when the
  // loader finds nothing.
  if (name.empty()) return nullptr;
  std::shared_ptr<const Font> font = Loader() ? Loader()(name) : nullptr;
  trueTypeFont = font;
  bitmapFont = nullptr;
  return font;
}

const Font* Label::activeFont() {
  // Retries a name set before the loader was, on each call until it resolves. A failed lookup also
  // clears bitmapFont, so a named label does not fall back to it.
  if (!trueTypeFont && !fontName_.empty()) SetFontString(fontName_);
  if (trueTypeFont) return trueTypeFont.get();
  return bitmapFont.get();
}

void Label::Awake() {
  if (!fontName_.empty()) SetFontString(fontName_);
}

namespace {

// The label's limits: its width unless it resizes freely, its lines when it clamps.
bool Wrap(Label& label, std::string_view source, std::string& finalText, bool keepCharCount, bool wrapLineColors,
          bool useEllipsis, bool chinese) {
  using Overflow = Label::Overflow;
  WrapOptions o;
  o.width = label.overflowMethod == Overflow::ResizeFreely ? 0 : label.width;
  o.maxLines = label.maxLineCount;
  if (label.overflowMethod == Overflow::ClampContent || label.overflowMethod == Overflow::ShrinkContent) {
    // At least 1, since a negative spacing could otherwise make the divisor zero.
    int lineHeight = std::max(1, label.fontSize + label.spacingY);
    // Height 50 with font size 20 and spacing 4 gives 50 / 24 = 2 lines; a label too low for one
    // line still gets one.
    int fitting = std::max(1, label.height / lineHeight);
    o.maxLines = o.maxLines > 0 ? std::min(o.maxLines, fitting) : fitting;
  }
  o.keepCharCount = keepCharCount;
  o.wrapLineColors = wrapLineColors;
  o.useEllipsis = useEllipsis;
  o.encoding = label.supportEncoding;
  o.chinese = chinese;
  return Ui::WrapText(source, finalText, label.activeFont(), label.fontSize, o);
}

}  // namespace

bool Label::WrapText(std::string_view source, std::string& finalText, bool keepCharCount, bool wrapLineColors,
                     bool useEllipsis) {
  return Wrap(*this, source, finalText, keepCharCount, wrapLineColors, useEllipsis, false);
}

bool Label::WrapTextChinese(std::string_view source, std::string& finalText, bool keepCharCount, bool wrapLineColors,
                            bool useEllipsis) {
  return Wrap(*this, source, finalText, keepCharCount, wrapLineColors, useEllipsis, true);
}

std::string Label::processedText() {
  std::string out;
  bool ellipsis = overflowMethod == Overflow::ClampContent && overflowEllipsis;
  if (checkChinese) {
    WrapTextChinese(text, out, false, false, ellipsis);
  } else {
    WrapText(text, out, false, false, ellipsis);
  }
  return out;
}

int Label::printedWidth() {
  std::string shown = processedText();
  return static_cast<int>(std::ceil(TextWidth(shown, activeFont(), fontSize, supportEncoding)));
}

}  // namespace Veyrun::Ui
