#pragma once
// The first screen's own widgets ("UI/LoginPanel/FirstPanelUI"): the start, switch, age-rating,
// customer-service and filing buttons and the download bar. It starts with every start button
// and the bar hidden; the update-finished step shows the start buttons that fit the saved
// account. The web pages are the settings "url.kefu" and "url.beiAn", opened through UrlTool's
// http(s) check.

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class FirstPanelUI : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/LoginPanel/FirstPanelUI";
  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> btnFirstStart;
  Engine::Ref<Engine::GameObject> btnStart;
  Engine::Ref<Engine::GameObject> btnSwitch;
  Engine::Ref<Engine::GameObject> btnShiLingTiShi;
  Engine::Ref<Engine::GameObject> btnKeFu;
  Engine::Ref<Engine::GameObject> btnBeiAn;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress;
  bool updateOk = false;

  void Start() override;

  void OnHotfixUpdateProgress(int totalDownloadCount, int currentDownloadCount, int64_t totalDownloadBytes,
                              int64_t currentDownloadBytes);
  void OnHotfixUpdateFinish();
  void UpdateFinish();
  void BtnClick(Engine::GameObject* button);

 private:
  // The account entry of the login scene, shown and initialised.
  void ShowAccountEntry();
  void HideProgress();
  bool started_ = false;
};

}  // namespace Veyrun
