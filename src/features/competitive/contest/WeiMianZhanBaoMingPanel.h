#pragma once
// The contest sign-up (270): one of the three contest teams (formations 620, 621, 622) at a time,
// as registered or, once the player has saved a formation opened from here, as edited; the way to
// the formation screen in contest mode; and the registration or lineup change, sent only when
// every team holds 7 positions. While a request is out the buttons take no taps and the screen
// cannot be closed, until its answer, an error notice for it, a disconnect or 10 s.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class HeroIcon;
class SelectGroup;

class WeiMianZhanBaoMingPanel : public BasePanel {
 public:
  static constexpr int kCells = 20;
  static constexpr int kSkills = 3;
  static constexpr int kTeamSize = 7;
  static constexpr float kWaitSeconds = 10.0f;
  static constexpr const char* kMap = "Model/BattleMap/xuedi";

  Engine::Ref<Engine::GameObject> btnBuZhen, btnBaoMing, btnXiuGai, objPt;
  Engine::Ref<SelectGroup> selectGroup;
  std::vector<Engine::Ref<HeroIcon>> heroIconBuZhen1;
  std::vector<Engine::Ref<Ui::Texture>> imgSkills1;

  int32_t nowTeam = 1;
  bool clickable = true;
  bool clickBuZhen = false;
  bool change = false;

  static Prefab::Node Describe();
  // Team 1 → 620, team 2 → 621, anything else → 622.
  static int32_t FormationOf(int32_t team);

  void Start() override;
  void OnDestroy() override;
  void OnSelect(int32_t index);
  void ShowView(const Payload& unused = {});
  void OnBuZhen(const Payload& unused);
  void OnData(const Payload& unused);
  void BtnClick(Engine::GameObject* button);
  // The formation screen in contest mode on that team.
  void OpenBuZhen(int32_t team);
  // The dialog's confirm: the team is the payload.
  void OnGoBuZhen(const Payload& team);
  // An error notice for the request, a disconnect, or the wait's end: the lock goes.
  void OnNotice(const Payload& unused);
  void OnDisconnect(const Payload& unused);
  void OnWaitTimeout(const Payload& unused);
  void Unlock();

 private:
  void Listen(bool on);
  void ListenAnswer(bool on);
  bool listening_ = false;
  bool waiting_ = false;
  int32_t sentRequest_ = 0;
  CellAssets skillIcons_;
};

}  // namespace Veyrun
