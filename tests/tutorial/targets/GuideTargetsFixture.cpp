/*
 * Gives each lookup test a main scene manager, whose goList says which panels are open, and an
 * inactive holder that owns the screens built for it. The lookup is installed last and bound to
 * `scope`, which therefore has to end first, before the screens and the base fixture go.
 */
#include "tutorial/targets/GuideTargetsFixture.h"

#include "exploration/ExplorationInstall.h"
#include "features/FeaturesInstall.h"
#include "scenes/ScenesInstall.h"
#include "tutorial/targets/GuideTargets.h"
#include "ui/UiInstall.h"
#include "ui/main/UiMainInstall.h"

namespace Veyrun::Testing {

void GuideTargetsTest::SetUp() {
  ScreenTest::SetUp();
  AddPublicPanels();
  StartAssets();
  manager = CreateManager<MainSceneManager>("MainUIRoot");
  holder = Engine::GameObject::Create("closed");
  holder->SetActive(false);
  GuideTargets::Install(scope);
}

void GuideTargetsTest::TearDown() {
  scope.End();
  // Takes all screens under the holder with it; the pointer is still null if SetUp stopped before
  // creating it.
  if (holder) Engine::Object::DestroyImmediate(holder);
  ScreenTest::TearDown();
}

// The caller must keep the returned scope, since the registrations end with it.
InstallScope GuideTargetsTest::InstallScreens() {
  InstallScope layers;
  for (auto* install :
       {&UiLayer::Install, &UiMain::Install, &Exploration::Install, &Scenes::Install, &Features::Install})
    layers.Adopt(install());
  return layers;
}

void GuideTargetsTest::Place(BasePanel* screen, int32_t panelId) {
  screen->intPanelId = panelId;
  manager->goList.emplace_back(screen->gameObject());
}

BasePanel* GuideTargetsTest::Bare(int32_t panelId, int closeButtons) {
  Engine::GameObject* go = Add(holder, "Panel" + std::to_string(panelId));
  auto* screen = go->AddComponent<BasePanel>();
  for (int i = 0; i < closeButtons; ++i) screen->btnCloseBgs.emplace_back(Add(go, "BtnClose" + std::to_string(i)));
  Place(screen, panelId);
  return screen;
}

Engine::GameObject* GuideTargetsTest::Add(Engine::GameObject* parent, const std::string& name) {
  return Engine::GameObject::Create(name, parent->transform());
}

}  // namespace Veyrun::Testing
