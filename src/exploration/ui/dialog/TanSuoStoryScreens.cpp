// The story panel, the task banners and the two panels the exploration model opens (3015, 437):
// their screens, and the model's seam answered by the real panels.

#include <functional>
#include <memory>
#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/dialog/TanSuoFinishFlyPanel.h"
#include "exploration/ui/dialog/TanSuoFinishPanel.h"
#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"
#include "exploration/ui/dialog/TanSuoTaskFinishPanel.h"
#include "exploration/ui/dialog/TanSuoTaskStartPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/services/ITanSuoScreens.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

namespace {

// Opens `panelId` on its own layer; `onOpened` gets its `Panel`, or null when it cannot open.
template <class Panel, class Face>
void Open(int32_t panelId, std::function<void(Face*)> onOpened) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("TanSuoFinishScreens: no panel manager; panel " + std::to_string(panelId) +
                            " does not open");
    if (onOpened) onOpened(nullptr);
    return;
  }
  ui->CreateAsync(
      panelId,
      [panelId, onOpened = std::move(onOpened)](Engine::GameObject* go) {
        Panel* panel = go ? go->GetComponent<Panel>() : nullptr;
        if (!panel) Engine::Debug::LogError("TanSuoFinishScreens: panel " + std::to_string(panelId) + " did not open");
        if (onOpened) onOpened(panel);
      },
      false, kLayerOfId);
}

}  // namespace

// Opens the real panels; `onOpened` gets null when the panel cannot open.
class TanSuoFinishScreens final : public ITanSuoScreens {
 public:
  // Replaces what answered before: the panels are the whole answer.
  explicit TanSuoFinishScreens(ITanSuoScreens*) {}

  void OpenFinishFlyPanel(std::function<void(ITanSuoFinishFlyPanel*)> onOpened) override {
    VEYRUN_HOTFIX(&TanSuoFinishScreens::OpenFinishFlyPanel, this, onOpened);
    Open<TanSuoFinishFlyPanel>(PANEL_ID::TanSuoFinishFlyPanel, std::move(onOpened));
  }
  void OpenFinishPanel(std::function<void(ITanSuoFinishPanel*)> onOpened) override {
    VEYRUN_HOTFIX(&TanSuoFinishScreens::OpenFinishPanel, this, onOpened);
    Open<TanSuoFinishPanel>(PANEL_ID::TanSuoFinishPanel, std::move(onOpened));
  }
};

void ExplorationScreens::InstallTanSuoStory(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoStory, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoFullStoryPanel),
                   TanSuoFullStoryPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoTaskStartPanel),
                   TanSuoTaskStartPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoTaskFinishPanel),
                   TanSuoTaskFinishPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoFinishFlyPanel),
                   TanSuoFinishFlyPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoFinishPanel), TanSuoFinishPanel::Describe);
  scope.Wrap<ModelServices::TanSuoScreensSeam, TanSuoFinishScreens>();
}

}  // namespace Veyrun
