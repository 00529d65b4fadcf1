#pragma once
// Open screens for the guide target lookup: each is built from its own description, or as the
// player's layers register it at its panel's path, under a switched-off holder, so nothing
// wakes, and listed as open in the main scene's panel manager. Bare panels stand for popups whose
// content the lookup does not read.

#include <string>
#include <type_traits>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/SceneManagers.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {

class GuideTargetsTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The screen of `description`, open under `panelId`; null (test failed) when it did not build.
  template <class T>
  T* Real(int32_t panelId, const Prefab::Node& description) {
    Engine::GameObject* go = Prefab::Build::Tree("GuideTargetsTest", description, holder->transform());
    T* screen = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(screen, nullptr) << "the description of panel " << panelId << " did not build";
    if constexpr (std::is_base_of_v<BasePanel, T>) {
      if (screen) Place(screen, panelId);
    }
    return screen;
  }
  // The screens the player's layers register (user interface, main screen, exploration, scenes,
  // features) until the scope ends.
  static InstallScope InstallScreens();
  // The screen registered at the path of `panelId` (InstallScreens), open under it; null (test
  // failed) when nothing is registered there or it is no T.
  template <class T>
  T* Installed(int32_t panelId) {
    Engine::GameObject* go = Assets::PrefabRegistry::Instantiate(PathOf(panelId), holder->transform());
    T* screen = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(screen, nullptr) << "the screen registered for panel " << panelId;
    if constexpr (std::is_base_of_v<BasePanel, T>) {
      if (screen) Place(screen, panelId);
    }
    return screen;
  }
  // A bare panel open under `panelId`, with `closeButtons` close buttons.
  BasePanel* Bare(int32_t panelId, int closeButtons = 0);
  // A row of type B added to `list`'s built rows, made from `description` when given.
  template <class B = EndlessScrollBar>
  B* AddBar(EndlessScrollView* list, const Prefab::Node* description = nullptr) {
    Engine::GameObject* go =
        description ? Prefab::Build::Tree("GuideTargetsTest", *description, list->gameObject()->transform())
                    : Engine::GameObject::Create("bar", list->gameObject()->transform());
    B* bar = go ? go->GetComponent<B>() : nullptr;
    if (!bar && go && !description) bar = go->AddComponent<B>();
    if (bar) list->bars.emplace_back(bar);
    return bar;
  }
  // Two rows of type B, made from its description, added to `list`'s built rows; the first.
  template <class B>
  B* FirstOfTwoRows(EndlessScrollView* list) {
    const Prefab::Node row = B::Describe();
    B* first = AddBar<B>(list, &row);
    AddBar<B>(list, &row);
    return first;
  }
  static Engine::GameObject* Add(Engine::GameObject* parent, const std::string& name);
  void Place(BasePanel* screen, int32_t panelId);

  MainSceneManager* manager = nullptr;
  Engine::GameObject* holder = nullptr;
  InstallScope scope;
};

}  // namespace Veyrun::Testing
