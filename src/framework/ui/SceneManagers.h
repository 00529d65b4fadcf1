#pragma once
// The panel managers of the main scene and the two battle scenes: each names itself through a
// static handle and shows the server's notices (response 1004) while its scene is shown.

#include <cstdint>

#include "framework/ui/UIManager.h"

namespace Veyrun {

class MainPanelBase;

class MainSceneManager : public UIManager {
 public:
  static Engine::Ref<MainSceneManager> mainSceneInstance;

  // Authored.
  Engine::Ref<MainPanelBase> mainPanel;
  Engine::Ref<Engine::Transform> homecityChangeTrans;

  // 3D screens open now; the main screen's widget group stays hidden while above 0.
  int32_t _3dCount = 0;

  void Awake() override;
  void Start() override;
  // Replaces the base manager's destruction steps.
  void OnDestroy() override;
  void Init3DPanel(BasePanel* panel) override;
  void Destroy3DPanel(BasePanel* panel) override;
};

// Its creation, first frame and destruction replace those of the base manager.
class BattleSceneManager : public UIManager {
 public:
  static Engine::Ref<BattleSceneManager> nowInstance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

class BattleUIManager : public UIManager {
 public:
  static Engine::Ref<BattleUIManager> battleInstance;

  // Authored values the manager itself does not read.
  Engine::Ref<Engine::Transform> tsDamage;
  bool open = true;
  bool skillRight = true;
  float startTime = 0;
  int32_t nowLayer = 10;
  float startPressTime = 0;

  void StartUIManager() override;
  void Start() override;
  void OnDestroyManager() override;
  // The built-in win or lose effect under `center`.
  void ShowResult(bool win);
  // "btnDelete" leaves the battle for the main scene; other clicks do nothing.
  void BtnClick(Engine::GameObject* goObj);
};

}  // namespace Veyrun
