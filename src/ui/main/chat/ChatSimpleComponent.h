#pragma once
// The small chat strip that screens outside the chat window carry: the newest world messages as
// one-line summaries, newest at the bottom, opening the chat window when tapped. It is hidden
// while chat is locked and while the player has hidden the strips from the chat window.
// Player-written names and texts are shown with their markup escaped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChatVo;

class ChatSimpleBar : public Engine::Behaviour {
 public:
  int32_t limitCharactor = 10;

  // Authored.
  Engine::Ref<Ui::Widget> parentWidget;
  Engine::Ref<Ui::Widget> fitContainer;
  std::vector<Engine::Ref<Ui::Widget>> widgetList;
  Engine::Ref<Ui::Label> txtChannel;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;

  std::shared_ptr<const ChatVo> chatVo;

  void Create(std::shared_ptr<const ChatVo> vo);
  void ShowView();
  // The first `limit` characters and "..." for a longer text; a shorter one whole. Characters
  // are UTF-8 sequences; a byte that starts none counts as one.
  static std::string LimitString(std::string_view str, int32_t limit);

  // One line, for Repeat under the strip's container.
  static Prefab::Node Describe();
};

class ChatSimpleComponent : public Engine::Behaviour {
 public:
  static constexpr int32_t kWorldChannel = 1;

  int32_t maxChatCount = 3;

  // Authored.
  std::vector<Engine::Ref<ChatSimpleBar>> chatSimpleBars;  // top to bottom
  Engine::Ref<Ui::Widget> fitContainer;
  Engine::Ref<Engine::GameObject> btnChat;
  Engine::Ref<Engine::GameObject> objChat;

  std::vector<Engine::Ref<Ui::Widget>> fitList;
  bool show = true;

  void Start() override;
  void OnDestroy() override;
  // RESPONSE_CHAT; the argument is ignored.
  void ShowView(const Payload& obj = {});
  // RESPONSE_ROLE_INFO and RESPONSE_MAINTASK.
  void CheckOpen(const Payload& obj = {});
  // UpdateChatSimpleComponent: re-reads the stored flag.
  void OnShowSimpleChat(const Payload& obj = {});
  void BtnClick(Engine::GameObject* btn);

  // Whether the strip listens (between its first frame and its destruction).
  bool listening() const { return listening_; }

  // A description screens nest; its root is named "ChatSimpleComponent".
  static Prefab::Node Describe();

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
