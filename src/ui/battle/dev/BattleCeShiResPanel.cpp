/*
 * Shows the end of a test battle and leads back to the bench. Awake pauses the talk bubbles, Start
 * wires the log button and announces the panel, and Create keeps the battle whose statistics that
 * button opens. RemovePanel clears away the battle screens and reopens the bench, while OnDestroy
 * lifts the pause.
 */
#include "ui/battle/dev/BattleCeShiResPanel.h"

#if VEYRUN_DEV_TOOLS

#include <utility>

#include "base/HotFix.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/SelfTalkPause.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node BattleCeShiResPanel::Describe() {
  VEYRUN_HOTFIX(&BattleCeShiResPanel::Describe);
  using namespace Prefab;
  using P = BattleCeShiResPanel;
  auto button = [](const char* name, const char* text, float x, float y) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(180, 70)).Add(Button()).Children({
        Node("Label").Add(Label(text)),
    }));
  };
  return Node("BattleCeShiResPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleCeShiResPanel";
        panel.intPanelId = PANEL_ID::BattleCeShiResPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(1280, 720)),
          Node("txtTitle").At(0, 200).Add(Label("测试战斗结束")),
          std::move(button("btnLog", "战斗统计", 0, 0).Bind(&P::btnLog)),
          std::move(button("btnClose", "关闭", 0, -200).Bind(&P::btnCloseBgs)),
      });
}

void BattleCeShiResPanel::Awake() {
  VEYRUN_HOTFIX(&BattleCeShiResPanel::Awake, this);
  BasePanel::Awake();
  SelfTalkPause::pause = true;
  // Records that this panel set the shared pause, so OnDestroy leaves the flag alone if Awake
  // never ran.
  pausedTalk_ = true;
}

void BattleCeShiResPanel::Start() {
  VEYRUN_HOTFIX(&BattleCeShiResPanel::Start, this);
  BasePanel::Start();
  BindClick(btnLog.Get(), [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  // Announced last, when the base start and the button binding are done.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void BattleCeShiResPanel::Create(const std::string& dropStr, int32_t type, int32_t id,
                                 std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&BattleCeShiResPanel::Create, this, dropStr, type, id, batModel);
  battleType = type;
  battleId = id;
  // Shared ownership keeps the battle's data available to the log button while this panel holds
  // it.
  battleModel = std::move(batModel);
}

void BattleCeShiResPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BattleCeShiResPanel::BtnClick, this, button);
  // The null test matters when btnLog is unset: a null click would otherwise equal its null
  // reference and open the log.
  if (!button || button != btnLog.Get()) return;
  // The callback carries its own reference to the model, so filling the statistics panel does not
  // depend on this one still being there.
  BattleResultParts::Open(PANEL_ID::BattleCeShiLogPanel, [model = battleModel](Engine::GameObject& panel) {
    if (auto* stats = panel.GetComponent<BattleModelResultPanelBase>()) stats->Create(model);
  });
}

void BattleCeShiResPanel::RemovePanel() {
  VEYRUN_HOTFIX(&BattleCeShiResPanel::RemovePanel, this);
  if (bl3dPanel)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  // Fetched once into a local, so the step after BasePanel::RemovePanel reads no member of this
  // panel. The battle panel goes first, then this view, and the bench is requested last.
  UIManager* ui = UIManager::Instance();
  if (ui) ui->Destroy(PANEL_ID::BattlePanel);
  BasePanel::RemovePanel();
  // Every test battle and replay returns to the bench.
  if (ui) ui->CreateAsync(PANEL_ID::CeShiPVPPanel);
}

void BattleCeShiResPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattleCeShiResPanel::OnDestroy, this);
  // Nothing else resumes the talk bubbles after a test battle.
  if (pausedTalk_) {
    SelfTalkPause::pause = false;
  }
  // Cleared so that a repeated call cannot lift a pause set by someone else in the meantime.
  pausedTalk_ = false;
  BasePanel::OnDestroy();
}

}  // namespace Veyrun

#endif
