#pragma once
// The end of a daily dungeon level played on the walkable map (417): claims the level, waits
// for the server's reward notice of request 243, shows the items, then the main character's
// experience bar, with the rank-up screen between the old rank and the new one when the gain
// crossed a rank; leave closes the dungeon, replay enters the level again.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class TweenController;

class EverydayFuBenResultPanel : public BasePanel, public IEverydayFuBenResultPanel {
 public:
  static constexpr int32_t kCells = 8;
  static constexpr float kCellSpacing = 120;
  static constexpr int32_t kLeftAlignedFrom = 5;

  float startDelay = 0.9f;
  float progressStopTime = 0.5f;
  int64_t nowExp = 0, targetExp = 0, fullExp = 0, deltaExp = 0, addExp = 0;
  float stopTargetTime = 0;
  bool blPlayFinish = false;

  Engine::Ref<TweenController> tweenExp, tweenItem;
  Engine::Ref<Engine::GameObject> btnLeave, btnRestart, groupItem, groupExp;
  Engine::Ref<Ui::Label> txtExp, txtExpProgress, txtWeiJie, txtWeiJieLevel;
  Engine::Ref<Ui::Sprite> imgExpProgress, imgWeiJie;
  Engine::Ref<Ui::Widget> widgetItem;
  std::vector<Engine::Ref<DropItem>> dropItems;

  int32_t nowType = 0;
  int32_t nowId = 0;
  bool entering = false;
  std::vector<DropVo> dropVos;
  bool levelUp = false;
  bool showed = false;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The common removal, then every reward cell flies to the top bar.
  void RemovePanel() override;

  void Create(int32_t nowType, int32_t nowId) override;
  void SuccessTip(const Payload& obj);
  void OnEverydayFuben(const Payload& obj);
  void BtnClick(Engine::GameObject* button);
  void ShowView();
  void PlayItemTween();
  void PlayAnim(float delay);
  void OnProgressFrame();
  void OnPnClose(const Payload& obj);
  void OnPnClosePlayChenLiePin(const Payload& obj);
  void ShowCloseBgs(bool shown);

 private:
  void ListenSuccess(bool on);
  void ListenClose(void (EverydayFuBenResultPanel::*handler)(const Payload&), bool on);
  void OnItemTweenEnd();
  void AfterExhibit();
  void ShowRank(int32_t level);
  void ShowBar(int64_t value);
  // After a rank-up: the unlock icon of the first system the role's level opens, if any.
  void ShowSystemUnlock();
  bool listeningSuccess_ = false;
  bool listeningFuBen_ = false;
  bool itemTweenHooked_ = false;
  bool itemTweenEnded_ = false;
  bool barHooked_ = false;
};

}  // namespace Veyrun
