/*
 * Finds the link under a point by replaying a label's text layout. A screen position is first
 * converted into the label's own space; one walk over the text then tracks line, pen x and current
 * address until a character covers the point. Nothing is cached, so every call measures the label
 * as it is then.
 */
#include "account/notice/LabelLink.h"

#include "base/HotFix.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

constexpr std::string_view kOpen = "[url=";
constexpr std::string_view kClose = "[/url]";

}  // namespace

// `at` must not exceed the text's length, or substr throws. For "[url=ab]" at 0 the bracket is at
// 7, giving 8; an opening without "]" gives 0 and is laid out as plain characters.
size_t LabelLink::TagLength(std::string_view text, size_t at) {
  VEYRUN_HOTFIX(&LabelLink::TagLength, text, at);
  if (text.substr(at, kClose.size()) == kClose) return kClose.size();
  if (text.substr(at, kOpen.size()) != kOpen) return 0;
  const size_t end = text.find(']', at);
  return end == std::string_view::npos ? 0 : end - at + 1;
}

std::string LabelLink::At(Ui::Label& label, Engine::Vector2 local) {
  VEYRUN_HOTFIX(&LabelLink::At, label, local);
  const std::string_view text = label.text;
  const Engine::Rect rect = label.localRect();
  const float lineHeight = static_cast<float>(label.fontSize + label.spacingY);
  if (!(lineHeight > 0)) return {};
  const float top = rect.y + rect.height;
  if (local.y > top || local.x < rect.x) return {};
  const auto hitLine = static_cast<size_t>((top - local.y) / lineHeight);
  const Ui::Font* font = label.activeFont();
  std::string_view link;
  size_t line = 0;
  float x = rect.x;
  for (size_t i = 0; i < text.size();) {
    if (size_t tag = TagLength(text, i)) {
      // "[url=ab]" yields 8 - 5 - 1 = 2 characters. A line feed does not end the address, so a
      // link may span lines.
      link = text[i + 1] == '/' ? std::string_view() : text.substr(i + kOpen.size(), tag - kOpen.size() - 1);
      i += tag;
      continue;
    }
    if (size_t symbol = label.supportEncoding ? Ui::Label::SymbolLength(text, i) : 0) {
      i += symbol;
      continue;
    }
    if (text[i] == '\n') {
      if (line == hitLine) return {};
      ++line;
      x = rect.x;
      ++i;
      continue;
    }
    const Ui::Utf8Char c = Ui::DecodeUtf8(text, i);
    const float advance = Ui::CharAdvance(font, c.code, label.fontSize);
    if (line == hitLine && local.x >= x && local.x < x + advance) return std::string(link);
    x += advance;
    i += c.length;
  }
  return {};
}

std::string LabelLink::AtLastTouch(Ui::Label& label) {
  VEYRUN_HOTFIX(&LabelLink::AtLastTouch, label);
  const Engine::Vector3 pointer = Ui::UICamera::lastEventPosition();
  const UIManager* ui = UIManager::Instance();
  const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
  // Moves the origin to the screen's centre, then undoes the UI scale: x 960 on a 1280 wide screen
  // at scale 2 becomes 160.
  const Engine::Vector3 world{(pointer.x - static_cast<float>(Engine::Screen::width()) * 0.5f) / scale,
                              (pointer.y - static_cast<float>(Engine::Screen::height()) * 0.5f) / scale, 0};
  const Engine::Vector3 local = label.transform()->InverseTransformPoint(world);
  return At(label, {local.x, local.y});
}

}  // namespace Veyrun
