#include "ui/main/friends/FriendFindSteps.h"

#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun::FriendFindSteps {

void Send(int32_t operate, const std::string& roleId) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("FriendFindSteps: no entry object to send friends operate " + std::to_string(operate));
    return;
  }
  FriendPacket packet;
  packet.operate = operate;
  packet.roleId = roleId;
  main->Send(packet);
}

bool RefuseWhenFull() {
  const FriendModel* friends = ModelOf(&ModelSet::friendModel);
  if (!friends || static_cast<int64_t>(friends->friends.size()) < friends->maxFriend) return false;
  Tip(kFullTip);
  return true;
}

void Tip(std::string_view text) { UIManagerSeam::Get().CreateTipsPanel(text); }

}  // namespace Veyrun::FriendFindSteps
