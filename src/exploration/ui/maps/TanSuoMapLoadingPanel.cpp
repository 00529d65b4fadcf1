/*
 * Shows the name of the map being entered and, when the panel goes away, starts what had to wait
 * for the map. The name comes either from a row handed to Create or, when nobody has called it by
 * then, from the model's current map in Start; both end in Create, which marks the panel as
 * filled. OnDestroy then works through the follow-ups in a fixed order, with the tutorial first
 * and the two task checks last.
 */
#include "exploration/ui/maps/TanSuoMapLoadingPanel.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "ui/main/MainPanel.h"
#include "ui/main/prompts/StartJuQingPanel.h"

namespace Veyrun {

Prefab::Node TanSuoMapLoadingPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoMapLoadingPanel::Describe);
  using namespace Prefab;
  using P = TanSuoMapLoadingPanel;
  return Node("TanSuoMapLoadingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoMapLoadingPanel";
        panel.intPanelId = PANEL_ID::TanSuoMapLoadingPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("txtMapName").At(0, -500).Add(Label().Size(400, 50).FontSize(32), &P::txtMapName),
      });
}

void TanSuoMapLoadingPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoMapLoadingPanel::Start, this);
  BasePanel::Start();
  // A row given through Create before the first frame wins; without this check the current map's
  // name would overwrite it.
  if (created_) return;
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  const StaticTanSuoMapVo* row = pool && model ? pool->GetStaticDataVo(model->nowMapId) : nullptr;
  // Missing tables, a missing model and an unknown map id all end here, with the label left as it
  // was.
  if (!row) {
    Engine::Debug::LogWarning("TanSuoMapLoadingPanel: the current map has no row; no name is shown");
    return;
  }
  // Hold turns the plain row pointer into the shared one the panel keeps.
  Create(pool->Hold(row));
}

void TanSuoMapLoadingPanel::Create(std::shared_ptr<const StaticTanSuoMapVo> row) {
  VEYRUN_HOTFIX(&TanSuoMapLoadingPanel::Create, this, row);
  created_ = true;
  staticTanSuoMapVo = std::move(row);
  if (Ui::Label* label = txtMapName.Get()) label->text = staticTanSuoMapVo ? staticTanSuoMapVo->mapName : "";
}

void TanSuoMapLoadingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoMapLoadingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  GuideCommonManagerBase& guide = GuideSeam::Get();
  guide.Init();
  guide.StartGuide();
  MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  if (auto* mainPanel = scene ? dynamic_cast<MainPanel*>(scene->mainPanel.Get()) : nullptr)
    mainPanel->CheckStartTip();
  else
    Engine::Debug::LogWarning("TanSuoMapLoadingPanel: no main panel open; the login-time prompts are not started");
  TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (!model) return;
  if (model->showChuanSongEft) {
    // Cleared before the event goes out, so one teleport gives one effect even if a handler looks
    // at the flag.
    model->showChuanSongEft = false;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ShowChuanSongEffect);
  }
  // True for a task that is in the model's list and not among the finished ids. Both lists are
  // read anew on every call, so the second check below sees what FinishTask may have changed.
  const auto due = [model](int32_t task) {
    const auto& finished = model->finishedTaskIds;
    return std::find(finished.begin(), finished.end(), task) == finished.end() &&
           std::any_of(model->tasks.begin(), model->tasks.end(), [task](const auto& t) { return t && t->id == task; });
  };
  if (due(kArrivalTaskId)) model->FinishTask(kArrivalTaskId, -1, nullptr, nullptr, -1);
  // A new role's opening story, told once the map is there: the tutorial just started waits for
  // its closing.
  if (due(StartJuQingPanel::kTaskId)) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::StartJuQingPanel);
  }
}

}  // namespace Veyrun
