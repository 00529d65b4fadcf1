/*
 * Wraps a game object for screen tests, moving from one object to another by path and passing
 * input and reads on to the toolkit. `Find` steps down the children one name at a time and returns
 * a new wrapper, so lookups can be chained. Input calls return what `Ui::Events` reports, and the
 * reads tolerate an empty wrapper by giving an empty string, false or 0.
 */
#include "support/screens/UiObject.h"

#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {

UiObject::UiObject(Engine::GameObject* object) : object_(object) {}

// An empty path skips the loop and returns this same object. A trailing slash is harmless too: for
// "a/" the rest after the slash is empty, so the walk ends at "a".
UiObject UiObject::Find(std::string_view path) const {
  Engine::GameObject* at = get();
  if (!at) {
    ADD_FAILURE() << "looked for \"" << path << "\" under nothing";
    return {};
  }
  std::string walked = at->name();
  std::string_view rest = path;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    Engine::GameObject* next = nullptr;
    // The loop doesn't stop at a match, so among siblings with the same name the last one wins.
    for (const auto& child : at->children())
      if (child->name() == name) next = child.get();
    if (!next) {
      std::string present;
      for (const auto& child : at->children()) present += (present.empty() ? "" : ", ") + child->name();
      ADD_FAILURE() << "no \"" << name << "\" under " << walked << " (looking for \"" << path
                    << "\"); its children: " << (present.empty() ? "none" : present);
      return {};
    }
    at = next;
    walked += "/" + next->name();
    // After the last name there is no slash, and `npos + 1` would wrap round to 0 and repeat that
    // name, so the rest is emptied explicitly.
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return UiObject(at);
}

bool UiObject::Click() const { return Ui::Events::Click(get()); }

bool UiObject::Press(bool pressed) const { return Ui::Events::Press(get(), pressed); }

bool UiObject::LongPress(float seconds) const {
  if (!Press(true)) return false;
  // Adding 0.5 before the cast rounds to the nearest frame: 0.51 s gives 30.6, then 31.1, so 31
  // frames.
  Engine::Player::RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0 / 60.0);
  Press(false);
  return true;
}

bool UiObject::Drag(Engine::Vector2 delta) const { return Ui::Events::Drag(get(), delta); }

bool UiObject::Scroll(float delta) const { return Ui::Events::Scroll(get(), delta); }

bool UiObject::Type(std::string_view text) const { return Ui::Events::Type(get(), text); }

std::string UiObject::Text() const {
  const Ui::Label* label = get() ? get()->GetComponent<Ui::Label>() : nullptr;
  return label ? label->text : std::string();
}

std::string UiObject::SpriteName() const {
  const Ui::Sprite* sprite = get() ? get()->GetComponent<Ui::Sprite>() : nullptr;
  return sprite ? sprite->spriteName : std::string();
}

std::string UiObject::Atlas() const {
  const Ui::Sprite* sprite = get() ? get()->GetComponent<Ui::Sprite>() : nullptr;
  return sprite ? sprite->atlas : std::string();
}

bool UiObject::Active() const { return get() && get()->activeInHierarchy(); }

bool UiObject::Visible() const {
  if (!Active()) return false;
  // Only this object's own widget is checked here; the panels are checked from this object up to
  // the root.
  if (const Ui::Widget* widget = get()->GetComponent<Ui::Widget>(); widget && widget->alpha() <= 0) return false;
  for (const Engine::GameObject* go = get(); go; go = go->parent())
    if (const Ui::Panel* panel = go->GetComponent<Ui::Panel>(); panel && panel->alpha <= 0) return false;
  return true;
}

int UiObject::Depth() const {
  if (!get()) return 0;
  if (const Ui::Widget* widget = get()->GetComponent<Ui::Widget>()) return widget->depth;
  if (const Ui::Panel* panel = get()->GetComponent<Ui::Panel>()) return panel->depth;
  return 0;
}

std::string UiObject::Dump() const { return Ui::UiDump::Tree(get()); }

}  // namespace Veyrun::Testing
