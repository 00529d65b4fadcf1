/*
 * Ties prefab keys to the functions that describe them, so that the loads FirstPanel makes find
 * nodes built in code. The registrations all go through the caller's scope, and InstallFirst has
 * to run before FirstPanel loads its UI or the quality test.
 */
#include "account/first/FirstInstall.h"

#include "account/first/CheckUpdatePanel.h"
#include "account/first/FirstPanel.h"
#include "account/first/FirstPanelUI.h"
#include "base/InstallScope.h"
#include "framework/effects/QualityTestComponent.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun::Account {

namespace {

// The device test's scene: its overlay camera, off until the test stacks it, and the content.
Prefab::Node QualityTestScene() {
  using namespace Prefab;
  return Node("QualityTest")
      .Add(Script<QualityTestComponent>())
      .Children({
          Node("OverlayCamera")
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                     camera.SetEnabled(false);
                   }),
                   &QualityTestComponent::overlayCamera),
          Node("testObj").Bind(&QualityTestComponent::testObj),
      });
}

}  // namespace

void InstallFirst(InstallScope& scope) {
  Prefab::Register(scope, FirstPanelUI::kPrefabPath, FirstPanelUI::Describe);
  Prefab::Register(scope, FirstPanel::kQualityTestPath, QualityTestScene);
  // Keyed by the catalogue's string for the screen id, because FirstPanel opens this prompt
  // through UIManager by PANEL_ID and holds no path for it.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CheckUpdatePanel), CheckUpdatePanel::Describe);
}

}  // namespace Veyrun::Account
