#include <cctype>

#include "platform/ui/Widget.h"

namespace Veyrun::Ui {
namespace {

bool IsColorTag(std::string_view text, size_t at) {
  if (at + 8 > text.size() || text[at] != '[' || text[at + 7] != ']') return false;
  for (size_t i = at + 1; i < at + 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

std::string Label::StripColorTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '[') {
      if (IsColorTag(text, i)) {
        i += 8;
        continue;
      }
      if (text.substr(i, 3) == "[-]") {
        i += 3;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

std::string Label::printedText() const { return supportEncoding ? StripColorTags(text) : text; }

}  // namespace Veyrun::Ui
