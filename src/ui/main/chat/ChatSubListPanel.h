#pragma once
// The chat context menu (screen 3005) for a message's sender: block, view the card, add as
// friend, private chat, and for the privileged mute and unmute. A player of another server can
// only be blocked; that block lives on this device only, in the chat black list.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/main/chat/ChatBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class ChatVo;

class ChatSubListPanel : public BasePanel, public IChatSubListTarget {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/ChatSubListPanel";
  // The title whose holders may mute, beside the game masters.
  static constexpr int32_t kJingYanTitle = 100045;
  static constexpr int32_t kCardLayer = 4;

  // Authored.
  Engine::Ref<Engine::GameObject> group;
  Engine::Ref<Engine::GameObject> btnPingBi;
  Engine::Ref<Engine::GameObject> btnChaKan;
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnChat;
  Engine::Ref<Engine::GameObject> btnJingYan;
  Engine::Ref<Engine::GameObject> btnJieJin;

  std::shared_ptr<ChatVo> chatVo;
  Engine::Vector3 pos;

  // Runs in the opening callback, before the menu starts.
  void Create(std::shared_ptr<ChatVo> vo, Engine::Vector3 worldPosition) override;
  void Start() override;
  void BtnClick(Engine::GameObject* btn);
  // The block question's OK.
  void PingBiOK(const Payload& obj);

  // Whether the player may mute: title 100045 in use, or a game master.
  static bool CanJingYan();

  static Prefab::Node Describe();

 private:
  void PlaceGroup();
  void OpenCard();
  void SendFriend(int32_t operate);
  void SendJingYan(int32_t operate, const char* done);
  // The whole chat black list, every entry followed by "|".
  void SaveBlackList();
};

}  // namespace Veyrun
