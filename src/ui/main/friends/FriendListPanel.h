#pragma once
// The friend list page: the count against the limit, friends online first then by name, and the
// friendly duel, which a row asks for with FRIEND_QieCuo. A duel request is sent at most once
// every 10 s of real time and only while no other waits for its answer.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/main/friends/FriendPage.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class FriendModel;
class PVPRoleVo;

class FriendListPanel : public FriendPage {
 public:
  static constexpr float kQieCuoInterval = 10.0f;
  static constexpr const char* kQieCuoWait = "秒后可以再次切磋";

  // Authored.
  Engine::Ref<Ui::Label> txtNum;

  // A duel request awaits its answer; a refused one keeps it set until the window opens anew.
  bool qiecuoRequest = false;
  // Real time of the last duel request.
  float startQieCuoTime = 0;
  // The friends listed, one a row, in list order: the places of their records among the
  // model's roles (which keeps every role it meets, never removing one).
  std::vector<uint32_t> shown;

  // The page's objects, nested in the friends window.
  static Prefab::Node Describe();

  void Init() override;
  // Also lets the friends listed go.
  void Clear() override;
  void OnDestroy() override;

  // RESPONSE_FRIEND_IFNO and RESPONSE_FRIEND_FIND_INFO, while the page shows.
  void ShowView(const Payload& obj);
  // FRIEND_QieCuo: the friend's role id.
  void StartQieCuo(const Payload& obj);
  // RESPONSE_FRIEND_QIECUO_START, or an opponent already held: the duel starts. An answer to a
  // request whose opponent could not be read (the model kept the one it held) starts nothing.
  void OnQieCuo(const Payload& obj);

 private:
  bool listening_ = false;
  // The opponent the model held when the request went out.
  std::shared_ptr<PVPRoleVo> heldAtRequest_;
  // The model `shown` was listed from; rows show nothing from another.
  const FriendModel* listedFrom_ = nullptr;
};

}  // namespace Veyrun
