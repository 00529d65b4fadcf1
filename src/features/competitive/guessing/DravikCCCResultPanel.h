#pragma once
// After the watched battle: whether the guess was right, what it paid and both teams. The
// screen in use waits for the server's reward message (or a winner already known) and draws the
// result once. The variant first plays the best hero's victory show and pays by a fixed rule;
// nothing opens it by id.

#include <cstdint>

#include "base/Payload.h"
#include "features/competitive/guessing/DravikCCCParts.h"

namespace Veyrun {

class BattleResultScene;
class DropItem;

class DravikCCCResultPanel2 : public DravikCCCSidesPanel {
 public:
  Engine::Ref<Engine::GameObject> groupWait, group, objWin, objFail, objYa1, objYa2, objCamp1Win, objCamp2Win;
  Engine::Ref<DropItem> dropItem;
  bool showed = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void OnFrame();
  void ShowResult();

 private:
  bool hooked_ = false;
};

class DravikCCCResultPanel : public BasePanel {
 public:
  // Happy coins per guessing coin staked, right and wrong.
  static constexpr int64_t kWinRate = 10;
  static constexpr int64_t kFailRate = 5;
  static constexpr int32_t DROP_HUANLEBI = 16;

  Engine::Ref<Engine::GameObject> btnSkip, objUI, objWin, objFail;
  Engine::Ref<DropItem> dropItem, dropItemFail;
  bool playEnd = false;
  Engine::Ref<BattleResultScene> battleResultScene;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowMvp();
  void OnSceneLoaded(Engine::GameObject* root);
  void ShowUI();
  void ShowReward();
  void BtnClick(Engine::GameObject* clicked);

 private:
  void ShowCloseBgs(bool shown);
  bool sceneOpened_ = false;
};

}  // namespace Veyrun
