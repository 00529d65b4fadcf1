#pragma once
// A UI object a screen test reached, found by path, read and sent events through the toolkit:
//
//   UiObject dialog = Shown(5009);
//   EXPECT_EQ(dialog.Find("lbTitle").Text(), "提示");
//   EXPECT_TRUE(dialog.Find("btnCancel").Click());
//
// A path that leads nowhere fails the test with the children present where it stopped; the
// empty object it returns reads as nothing and delivers nothing.

#include <string>
#include <string_view>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Testing {

class UiObject {
 public:
  UiObject() = default;
  explicit UiObject(Engine::GameObject* object);

  Engine::GameObject* get() const { return object_.Get(); }
  explicit operator bool() const { return object_.Alive(); }

  // The object at "a/b/c" below this one.
  UiObject Find(std::string_view path) const;

  // Events; each says whether it reached a handler.
  bool Click() const;
  bool Press(bool pressed) const;
  // Pressed for `seconds` of frames of 1/60 s, then released.
  bool LongPress(float seconds) const;
  bool Drag(Engine::Vector2 delta) const;
  bool Scroll(float delta) const;
  bool Type(std::string_view text) const;

  // The label's text ("" without a label), the sprite's name and atlas.
  std::string Text() const;
  std::string SpriteName() const;
  std::string Atlas() const;
  // Active in the hierarchy.
  bool Active() const;
  // Active, and neither its widget nor a panel above it is fully transparent.
  bool Visible() const;
  // The widget's depth, else the panel's current depth; 0 with neither.
  int Depth() const;
  // UiDump of the subtree.
  std::string Dump() const;

 private:
  Engine::Ref<Engine::GameObject> object_;
};

}  // namespace Veyrun::Testing
