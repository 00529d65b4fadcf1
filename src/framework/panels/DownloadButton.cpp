/*
 * Polls the downloader each frame and shows one of three states: running with a percentage,
 * paused, or finished with a reward waiting. Once the reward is claimed the button hides itself,
 * and a click before that opens the download screen. The owner hears of visibility changes through
 * onActiveChange.
 */
#include "framework/panels/DownloadButton.h"

#include <string>

#include "base/HotFix.h"
#include "core/services/IUIManager.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool active) {
  if (Engine::GameObject* go = ref.Get()) go->SetActive(active);
}

}  // namespace

void DownloadButton::Start() {
  VEYRUN_HOTFIX(&DownloadButton::Start, this);
  Engine::Ref<DownloadButton> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (DownloadButton* b = self.Get()) b->BtnClick(clicked);
  };
  if (onActiveChange) onActiveChange();
}

void DownloadButton::Update() {
  VEYRUN_HOTFIX(&DownloadButton::Update, this);
  PackageDownloader& d = *PackageDownloader::Instance();
  if (d.downloadFinish) {
    // Any nonzero value counts as claimed. The object is hidden before the callback runs, so the
    // owner already sees the new state, and nothing in this class shows it again.
    if (PlayerFactsSeam::Get().DownloadReward() != 0) {
      gameObject()->SetActive(false);
      if (onActiveChange) onActiveChange();
      return;
    }
    SetActive(objReward, true);
    SetActive(objAcive, true);
    SetActive(objPause, false);
    if (Ui::Label* label = txtProgress.Get()) label->text = "100%";
    return;
  }
  SetActive(objReward, false);
  if (d.pausing) {
    SetActive(objPause, true);
    SetActive(objAcive, false);
    return;
  }
  SetActive(objPause, false);
  SetActive(objAcive, true);
  if (Ui::Label* label = txtProgress.Get())
    label->text = std::to_string(static_cast<int32_t>(d.GetProgress() * 100)) + "%";
}

void DownloadButton::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DownloadButton::BtnClick, this, btn);
  if (btn == gameObject()) UIManagerSeam::Get().CreateAsync(PANEL_ID::CheckDownloadPanel);
}

}  // namespace Veyrun
