/*
 * Shows a banner with the first text of a task row, announces itself as open and closes after
 * deleteTime. Create fills in the text, while Start handles sound, event and timer without reading
 * the row. The timer leads to DestroyPanel, which closes by panel id, and OnDestroy clears any
 * entry left.
 */
#include "exploration/ui/dialog/TanSuoTaskStartPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/dialog/TanSuoPanelTimer.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {
namespace {

using P = TanSuoTaskStartPanel;
constexpr int32_t kSoundChannel = 1;

}  // namespace

// A null row or one with an empty desc is logged and gives an empty name; the banner still runs
// and closes as usual.
void TanSuoTaskStartPanel::Create(std::shared_ptr<const StaticTanSuoTaskVo> row) {
  VEYRUN_HOTFIX(&TanSuoTaskStartPanel::Create, this, row);
  // The parameter is moved from here, so the code below must read the member, not row.
  staticTanSuoTaskVo = std::move(row);
  std::string name;
  if (staticTanSuoTaskVo && !staticTanSuoTaskVo->desc.empty())
    name = staticTanSuoTaskVo->desc.front();
  else
    Engine::Debug::LogError("TanSuoTaskStartPanel: task " +
                            (staticTanSuoTaskVo ? std::to_string(staticTanSuoTaskVo->id) : std::string("(none)")) +
                            " has no target text");
  // Written even when the name is empty, so the label never keeps an earlier text.
  if (Ui::Label* label = txtTaskName.Get()) label->text = name;
}

void TanSuoTaskStartPanel::DestroyPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskStartPanel::DestroyPanel, this, obj);
  TanSuoPanelTimer::Close(PANEL_ID::TanSuoTaskStartPanel);
}

void TanSuoTaskStartPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoTaskStartPanel::Start, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, kSoundChannel);
  BasePanel::Start();
  // Sent after the base's Start has run, with the panel passed as a BasePanel reference, so
  // listeners must read it as that type.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  TanSuoPanelTimer::CloseAfter(*this, TimeLineCall::Make(this, &P::DestroyPanel), deleteTime, "TanSuoTaskStartPanel");
}

void TanSuoTaskStartPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskStartPanel::OnDestroy, this);
  // The base's release of the screen's handles too: the banner holds them like any screen.
  BasePanel::OnDestroy();
  // Cancels a close still waiting when the banner is destroyed early, as its callback is bound to
  // this object.
  TanSuoPanelTimer::Disarm(*this);
}

Prefab::Node TanSuoTaskStartPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskStartPanel::Describe);
  using namespace Prefab;
  return Node("TanSuoTaskStartPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoTaskStartPanel";
        panel.intPanelId = PANEL_ID::TanSuoTaskStartPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").At(0, 300).Add(Sprite().Size(520, 120)),
          Node("txtTaskName").At(0, 290).Add(Label().Size(460, 50), &P::txtTaskName),
      });
}

}  // namespace Veyrun
