#pragma once
// One chat message as a block of text labels and emoji in lines of a fixed width: measured
// without creating anything, or created and laid out inside a message bubble.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChatVo;

class ChatDescSorter : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/ChatDesc";
  static Prefab::Node Describe();

  // Keeps the message and splits its display text into text runs and emoji tags.
  void AddLabels(const ChatVo& chatVo);
  // Drops the locked emoji (not free, id not in `unlocked`) and joins what is left.
  std::string Except(const std::vector<int32_t>& unlocked);
  // Measures the current entries: (widest line, total height).
  Engine::Vector2 GetSize();
  // Creates and lays out the labels and emoji of the current entries.
  void Initialize();

  // Right for the player's own messages, aligned to the right edge.
  Ui::Pivot pivot = Ui::Pivot::Left;
  // The last measured or laid-out block: (widest line, total height).
  Engine::Vector2 size;
  // Once the widgets are laid out (after every emoji has loaded).
  std::function<void()> onLaidOut;
};

}  // namespace Veyrun
