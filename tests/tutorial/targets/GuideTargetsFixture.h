#pragma once
// Open screens for the guide target lookup: each is built from its own description (or, for a
// screen still to come, as a bare panel with objects named as its fields) under a switched-off
// holder, so nothing wakes, and listed as open in the main scene's panel manager.

#include <initializer_list>
#include <string>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/SceneManagers.h"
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
  // A bare panel open under `panelId`, with `closeButtons` close buttons.
  BasePanel* Bare(int32_t panelId, int closeButtons = 0);
  // Objects named along `names` below `from` ("#n": n + 2 built rows of an endless list on the
  // object, going on in row n); the last one.
  Engine::GameObject* Chain(Engine::GameObject* from, std::initializer_list<std::string> names);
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
  static Engine::GameObject* Add(Engine::GameObject* parent, const std::string& name);
  void Place(BasePanel* screen, int32_t panelId);

  MainSceneManager* manager = nullptr;
  Engine::GameObject* holder = nullptr;
  InstallScope scope;
};

}  // namespace Veyrun::Testing
