/*
 * Opens the hero-obtained screen and the 3D hero show for callers that need not know the panel or
 * scene managers. Opening is asynchronous, so each request captures its data and hands it over
 * once the object exists. When the screen cannot open, its close callback runs straight away, so a
 * caller waiting for the screen to close still goes on. The single-hero path leaves the show to
 * the caller, through CreateRewardScene and DestroyRewardScene, while CreateItem leaves it to the
 * panel.
 */
#include "features/recruit/HeroGetScreens.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/recruit/HeroGetPanel.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

bool HeroGetScreens::IsPanelOpen(int32_t panelId) {
  VEYRUN_HOTFIX(&HeroGetScreens::IsPanelOpen, this, panelId);
  UIManager* ui = UIManager::Instance();
  return ui && ui->HadOpenPanel(panelId);
}

// destroyCallBack runs on failure as well as on close; created runs only on success, after the
// panel has been filled.
void HeroGetScreens::OpenHeroGetPanel(std::shared_ptr<const StaticHeroVo> staticHeroVo,
                                      std::function<void()> destroyCallBack, bool showHuoDe, bool showSuiPian,
                                      std::function<void()> created) {
  VEYRUN_HOTFIX(&HeroGetScreens::OpenHeroGetPanel, this, staticHeroVo, destroyCallBack, showHuoDe, showSuiPian,
                created);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("HeroGetScreens: no panel manager to open the hero-obtained screen with");
    if (destroyCallBack) destroyCallBack();
    return;
  }
  // The shared pointer keeps the hero row alive until the panel opens. The panel then makes its
  // own copy, and a null hero gives a blank screen.
  ui->CreateAsync(PANEL_ID::HeroGetPanel, [staticHeroVo = std::move(staticHeroVo), destroyCallBack, showHuoDe,
                                           showSuiPian, created](Engine::GameObject* go) {
    HeroGetPanel* panel = go ? go->GetComponent<HeroGetPanel>() : nullptr;
    if (!panel) {
      Engine::Debug::LogError("HeroGetScreens: the hero-obtained screen did not open");
      if (destroyCallBack) destroyCallBack();
      return;
    }
    panel->Create(staticHeroVo.get(), destroyCallBack, showHuoDe, showSuiPian);
    if (created) created();
  });
}

// Failure is only logged, as there is no callback to tell the caller. A null hero still opens the
// show, just without a hero in it.
void HeroGetScreens::CreateRewardScene(std::shared_ptr<const StaticHeroVo> staticHeroVo) {
  VEYRUN_HOTFIX(&HeroGetScreens::CreateRewardScene, this, staticHeroVo);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Engine::Debug::LogError("HeroGetScreens: no 3D scene manager for the hero show");
    return;
  }
  scenes->CreateAsync(Scenes::ZhaoMuRewardScene, [staticHeroVo = std::move(staticHeroVo)](Engine::GameObject* go) {
    ZhaoMuRewardSceneBase* scene = go ? go->GetComponentInChildren<ZhaoMuRewardSceneBase>(true) : nullptr;
    if (!scene) {
      Engine::Debug::LogError("HeroGetScreens: scene 102 did not open as a hero show");
      return;
    }
    if (staticHeroVo) scene->Create(*staticHeroVo);
    // Activated last, after the hero has been put in.
    go->SetActive(true);
  });
}

void HeroGetScreens::DestroyRewardScene() {
  VEYRUN_HOTFIX(&HeroGetScreens::DestroyRewardScene, this);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuRewardScene);
}

// The panel requests and destroys the 3D show for this queue itself, so CreateRewardScene is not
// needed with it.
void HeroGetScreens::CreateItem(std::vector<DropVo> dropHeros, std::function<void()> destroyCallBack, int32_t layer) {
  VEYRUN_HOTFIX(&HeroGetScreens::CreateItem, this, dropHeros, destroyCallBack, layer);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("HeroGetScreens: no panel manager to show " + std::to_string(dropHeros.size()) +
                            " obtained heroes with");
    if (destroyCallBack) destroyCallBack();
    return;
  }
  ui->CreateAsync(
      PANEL_ID::HeroGetPanel,
      [dropHeros = std::move(dropHeros), destroyCallBack](Engine::GameObject* go) {
        HeroGetPanel* panel = go ? go->GetComponent<HeroGetPanel>() : nullptr;
        if (!panel) {
          Engine::Debug::LogError("HeroGetScreens: the hero-obtained screen did not open");
          if (destroyCallBack) destroyCallBack();
          return;
        }
        panel->CreateItem(dropHeros, destroyCallBack);
      },
      false, layer);
}

}  // namespace Veyrun
