#pragma once
// The end of a smithing game (159): won or lost, the score against the target and the smithing
// coins earned, rolled up from 0 on the real-time clock; after a bonus round the bonus coins roll
// up after a pause. It stays open until the numbers have rolled and the server has counted the
// game (`gameTime` reached `sendGameTime`), also while the end report waits offline. Its PnClose
// returns the smithing screen and scene to their start state.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "features/recruit/smithing/DaTieTargets.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DaTieResultPanel : public BasePanel, public IDaTieResultTarget {
 public:
  static constexpr int32_t kCoinType = 25;  // smithing coins
  static constexpr int kDigitSprites = 8;   // "x" and up to seven digits

  Engine::Ref<Engine::Transform> tsMain, ts1, ts2;
  float numRollTime = 1;
  float happyTimeShowDelay = 1;
  Engine::Ref<Engine::GameObject> btnSkip, groupWin, groupFail, groupHappyTime, btnItemInfo1, btnItemInfo2;
  Engine::Ref<Ui::Widget> fitWidget1, fitWidget2;
  Engine::Ref<Ui::Label> txtNowPoint, txtTargetPoint;
  std::vector<Engine::Ref<Ui::Sprite>> txtNum, txtNumHappyTime;

  bool mWin = false;
  int32_t mPoint = 0;
  int32_t happyPoint = 0;
  int32_t score = 0;
  int32_t targetPoint = 0;
  bool active = false;
  float startRollTime = 0;
  float startHappyTimeRollTime = 0;
  std::vector<Ui::Sprite*> widgetNums1, widgetNums2;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Create(bool win, int32_t point, int32_t happyPoint, int32_t score, int32_t targetPoint) override;
  void BtnClick(Engine::GameObject* btn);
  void OnSkip();
  void RollUpdate();
  void HappyTimeRollUpdate();
  void ShowHappyTime(const Payload& unused = {});
  // The item "25|0|" + amount in the item detail panel.
  void ShowItemInfo(int32_t amount);

 private:
  void Roll(int32_t value, const std::vector<Engine::Ref<Ui::Sprite>>& sprites, std::vector<Ui::Sprite*>& used,
            const Engine::Ref<Ui::Widget>& container);
  void Hook(void (DaTieResultPanel::*step)(), bool on);
  void ShowCloseControls(bool shown);
};

}  // namespace Veyrun
