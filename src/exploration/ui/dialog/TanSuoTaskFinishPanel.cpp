/*
 * Shows a banner that plays a sound and closes itself. Start puts DestroyPanel on the timeline,
 * DestroyPanel asks the panel manager to close the banner by its id, and OnDestroy clears what is
 * still pending.
 */
#include "exploration/ui/dialog/TanSuoTaskFinishPanel.h"

#include "base/HotFix.h"
#include "exploration/ui/dialog/TanSuoPanelTimer.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using P = TanSuoTaskFinishPanel;
constexpr int32_t kSoundChannel = 1;

}  // namespace

void TanSuoTaskFinishPanel::DestroyPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskFinishPanel::DestroyPanel, this, obj);
  TanSuoPanelTimer::Close(PANEL_ID::TanSuoTaskFinishPanel);
}

void TanSuoTaskFinishPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoTaskFinishPanel::Start, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, kSoundChannel);
  // The delay is read here once, so a later change to deleteTime does not move a close that is
  // already pending.
  TanSuoPanelTimer::CloseAfter(*this, TimeLineCall::Make(this, &P::DestroyPanel), deleteTime, "TanSuoTaskFinishPanel");
}

void TanSuoTaskFinishPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskFinishPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // If the banner goes before its time is up, the pending entry would still be bound to this
  // object, so it is removed here.
  TanSuoPanelTimer::Disarm(*this);
}

Prefab::Node TanSuoTaskFinishPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskFinishPanel::Describe);
  using namespace Prefab;
  return Node("TanSuoTaskFinishPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoTaskFinishPanel";
        panel.intPanelId = PANEL_ID::TanSuoTaskFinishPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").At(0, 300).Add(Sprite().Size(520, 120)),
      });
}

}  // namespace Veyrun
