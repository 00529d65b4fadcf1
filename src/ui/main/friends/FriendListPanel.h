#pragma once
// The friend list page: the count against the limit, friends online first then by name, and the
// friendly duel, which a row asks for with FRIEND_QieCuo. A duel request is sent at most once
// every 10 s of real time and only while no other waits for its answer.

#include <cstdint>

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

  // The page's objects, nested in the friends window.
  static Prefab::Node Describe();

  void Init() override;
  void OnDestroy() override;

  // RESPONSE_FRIEND_IFNO and RESPONSE_FRIEND_FIND_INFO, while the page shows.
  void ShowView(const Payload& obj);
  // FRIEND_QieCuo: the friend's role id.
  void StartQieCuo(const Payload& obj);
  // RESPONSE_FRIEND_QIECUO_START, or an opponent already held: the duel starts.
  void OnQieCuo(const Payload& obj);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
