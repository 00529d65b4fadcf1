#pragma once
// The defeat panel (screen 2013) of the PVE battles without a result screen of their own: the
// defeat MVP show on the result 3D scene, buttons to the ways of getting stronger, and the
// defeat coaching (screen 5008) for the early battle types. It cannot be closed until its close
// backgrounds appear, `showCloseTime` after the show let the interface appear.
// Children: "objUI" with the nine buttons and "heroIconMVP", and the close backgrounds.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroIcon;

class BattleFailPanel : public BattleResultPanelBase {
 public:
  static constexpr float kCoachDelay = 1.1f;
  static constexpr int32_t kMainLevelCoach = 8;
  static Prefab::Node Describe();
  // Whether a lost battle of the type opens the defeat coaching.
  static bool OpensCoaching(int32_t battleType);

  void Awake() override;
  // A panel nobody set up can still be left: its close backgrounds come on its first frame.
  void Start() override;
  // `dropStr` shows nothing.
  void Create(const std::string& dropStr, int32_t battleType, int32_t battleId,
              std::shared_ptr<BattleModel> batModel) override;
  void BtnClick(Engine::GameObject* goObj);
  void OnDestroy() override;

  Engine::Ref<Engine::GameObject> objUI;
  float showCloseTime = 2.1f;
  Engine::Ref<Engine::GameObject> btnHeroList;
  Engine::Ref<Engine::GameObject> btnChenLiePin;
  Engine::Ref<Engine::GameObject> btnMainSkill;
  Engine::Ref<Engine::GameObject> btnBuZhen;
  Engine::Ref<Engine::GameObject> btnZhaoMu;
  Engine::Ref<Engine::GameObject> btnTuJian;
  Engine::Ref<Engine::GameObject> btnMainLevel;
  Engine::Ref<Engine::GameObject> btnShowSetting;
  Engine::Ref<Engine::GameObject> btnLog;
  Engine::Ref<HeroIcon> heroIconMVP;
  int32_t battleId = 0;
  int32_t battleType = 0;
  std::shared_ptr<BattleModel> battleModel;
  // Whether the close backgrounds are shown (the panel may be closed).
  bool closeShown = false;

 private:
  void ShowMvp();
  void OnSceneLoaded(Engine::GameObject* root);
  // The show let the interface appear.
  void ShowUI();
  void CheckCoaching(const Payload& unused);
  void ShowCloseBgs(const Payload& unused);
  void MainLevel();
  bool sceneOpened_ = false;
  bool created_ = false;
};

}  // namespace Veyrun
