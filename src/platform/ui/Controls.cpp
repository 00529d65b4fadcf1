#include "platform/ui/Controls.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"

namespace Veyrun::Ui {

void Toggle::Set(bool on) {
  if (on && group != 0) {
    if (Engine::Transform* parent = transform()->parent()) {
      for (int i = 0; i < parent->childCount(); ++i) {
        Toggle* other = parent->GetChild(i)->gameObject()->GetComponent<Toggle>();
        if (other && other != this && other->group == group && other->value_) other->Set(false);
      }
    }
  }
  if (value_ == on) return;
  value_ = on;
  auto handlers = onChange;  // a handler may change the list
  for (const auto& handler : handlers)
    if (handler) handler(on);
}

void Input::Set(std::string text) {
  if (characterLimit > 0) {
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
      if (++characters > characterLimit) {
        text.resize(i);
        break;
      }
    }
  }
  if (text == value_) return;
  value_ = std::move(text);
  auto handlers = onChange;
  for (const auto& handler : handlers)
    if (handler) handler(value_);
}

void ScrollView::MoveBy(Engine::Vector2 delta) {
  if (movement != Movement::Vertical) offset.x += delta.x;
  if (movement != Movement::Horizontal) offset.y += delta.y;
}

void ScrollView::MoveRelative(Engine::Vector3 delta) {
  Engine::Transform* t = transform();
  t->SetLocalPosition(t->localPosition() + delta);
  if (Panel* panel = gameObject()->GetComponent<Panel>()) {
    Engine::Vector2 clip = panel->clipOffset();
    panel->SetClipOffset({clip.x - delta.x, clip.y - delta.y});
  }
}

void ScrollView::UpdatePosition() {
  if (auto callback = onPositionUpdate) callback();
}

void Grid::Reposition() {
  int index = 0;
  Engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Engine::Transform* child = t->GetChild(i);
    if (hideInactive && !child->gameObject()->activeSelf()) continue;
    int along = maxPerLine > 0 ? index % maxPerLine : index;
    int line = maxPerLine > 0 ? index / maxPerLine : 0;
    int column = arrangement == Arrangement::Horizontal ? along : line;
    int row = arrangement == Arrangement::Horizontal ? line : along;
    Engine::Vector3 p = child->localPosition();
    child->SetLocalPosition({cellWidth * static_cast<float>(column), -cellHeight * static_cast<float>(row), p.z});
    ++index;
  }
}

}  // namespace Veyrun::Ui
