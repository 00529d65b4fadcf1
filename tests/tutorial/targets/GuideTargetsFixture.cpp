#include "tutorial/targets/GuideTargetsFixture.h"

#include "tutorial/targets/GuideTargets.h"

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
  if (holder) Engine::Object::DestroyImmediate(holder);
  ScreenTest::TearDown();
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

Engine::GameObject* GuideTargetsTest::Chain(Engine::GameObject* from, std::initializer_list<std::string> names) {
  Engine::GameObject* at = from;
  for (const std::string& name : names) {
    if (!name.empty() && name[0] == '#') {
      const int row = std::stoi(name.substr(1));
      auto* list = at->AddComponent<EndlessScrollView>();
      EndlessScrollBar* chosen = nullptr;
      for (int i = 0; i < row + 2; ++i) {
        EndlessScrollBar* bar = AddBar(list);
        if (i == row) chosen = bar;
      }
      at = chosen->gameObject();
    } else {
      at = Add(at, name);
    }
  }
  return at;
}

Engine::GameObject* GuideTargetsTest::Add(Engine::GameObject* parent, const std::string& name) {
  return Engine::GameObject::Create(name, parent->transform());
}

}  // namespace Veyrun::Testing
