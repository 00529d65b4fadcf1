/*
 * Sends clicks, presses, drags and scrolls to game objects through Events and checks which
 * handlers run, in what order, and whether the call reports delivery. Handlers append to one log
 * owned by the fixture, so a single comparison covers both the order and the absence of extra
 * calls. Delivery depends on the target being active through its parents, on an enabled button or
 * a set delegate, and on a blocker shared by the whole class of calls. The last test covers how
 * UICamera finds its camera and picks the last pointer position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/UICamera.h"
#include "support/EngineFixture.h"

namespace Veyrun::Ui {
namespace {

class EventsTest : public Testing::EngineTest {
 protected:
  void TearDown() override {
    // The blocker is static and outlives the test, while the one set below refers to a local
    // variable of the test body. It has to be cleared before anything else can ask it.
    Events::SetBlocker(nullptr);
    EngineTest::TearDown();
  }
  std::vector<std::string> log;
};

TEST_F(EventsTest, SetOnClickReplacesAddOnClickAppends) {
  auto* go = Engine::GameObject::Create("btn");
  auto* button = go->AddComponent<Button>();
  button->AddOnClick([this](Engine::GameObject*) { log.push_back("old"); });
  // Drops the handler added before it, so "old" must not appear in the log; the one added
  // afterwards is kept, which gives a count of 2.
  button->SetOnClick([this](Engine::GameObject* g) { log.push_back("set:" + g->name()); });
  button->AddOnClick([this](Engine::GameObject*) { log.push_back("added"); });
  EXPECT_EQ(button->handlerCount(), 2u);
  ASSERT_TRUE(Events::Click(go));
  EXPECT_EQ(log, (std::vector<std::string>{"set:btn", "added"}));
  // A disabled button keeps its handlers but runs none, and the click reports false.
  button->isEnabled = false;
  log.clear();
  EXPECT_FALSE(Events::Click(go));
  EXPECT_TRUE(log.empty());
}

TEST_F(EventsTest, ClickReachesListenerAndButtonsOnlyWhenReachable) {
  auto* root = Engine::GameObject::Create("Screen");
  auto* mid = Engine::GameObject::Create("Body", root->transform());
  auto* target = Engine::GameObject::Create("Ok", mid->transform());
  EventListener::Get(target)->onClick = [this](Engine::GameObject*) { log.push_back("listener"); };
  // Get adds the listener on first use and returns the same one afterwards, so delegates set
  // earlier are not lost.
  EXPECT_EQ(EventListener::Get(target), target->GetComponent<EventListener>());
  target->AddComponent<Button>()->SetOnClick([this](Engine::GameObject*) { log.push_back("button"); });
  bool blocked = false;
  // Reads the flag at each event, so the cases can switch blocking on and off without installing a
  // new blocker.
  Events::SetBlocker([&blocked] { return blocked; });

  // Paths are relative to root and leave out its own name. In the inactive case only the parent is
  // switched off, which is enough to stop the click.
  struct Case {
    const char* what;
    bool block;
    bool midActive;
    const char* path;
    bool delivered;
  } cases[] = {
      {"reachable", false, true, "Body/Ok", true},
      {"blocked", true, true, "Body/Ok", false},
      {"parent inactive", false, false, "Body/Ok", false},
      {"no such path", false, true, "Body/Cancel", false},
  };
  for (const auto& c : cases) {
    log.clear();
    blocked = c.block;
    mid->SetActive(c.midActive);
    EXPECT_EQ(Events::ClickPath(root, c.path), c.delivered) << c.what;
    // A delivered click runs both the listener and the button, a refused one neither.
    EXPECT_EQ(log.size(), c.delivered ? 2u : 0u) << c.what;
    if (c.delivered) {
      EXPECT_EQ(log, (std::vector<std::string>{"listener", "button"})) << c.what;
    }
  }
}

TEST_F(EventsTest, ListenerDelegatesGetTheirArguments) {
  auto* go = Engine::GameObject::Create("drag");
  auto* l = EventListener::Get(go);
  l->onDragStart = [this](Engine::GameObject*) { log.push_back("start"); };
  l->onDrag = [this](Engine::GameObject*, Engine::Vector2 d) { log.push_back("drag " + std::to_string(int(d.x))); };
  l->onDragEnd = [this](Engine::GameObject*) { log.push_back("end"); };
  l->onPress = [this](Engine::GameObject*, bool p) { log.push_back(p ? "down" : "up"); };
  l->onScroll = [this](Engine::GameObject*, float d) { log.push_back("scroll " + std::to_string(int(d))); };
  EXPECT_TRUE(Events::Press(go, true));
  // A single Drag call after the press yields both "start" and "drag 7".
  EXPECT_TRUE(Events::Drag(go, {7, 0}));
  // Releasing ends the drag first, so "end" comes before "up".
  EXPECT_TRUE(Events::Press(go, false));
  EXPECT_TRUE(Events::Scroll(go, 3));
  EXPECT_FALSE(Events::Hover(go, true));  // no delegate
  EXPECT_EQ(log, (std::vector<std::string>{"down", "start", "drag 7", "end", "up", "scroll 3"}));
}

TEST_F(EventsTest, UICameraFindsItsCameraAndLastPointer) {
  auto* go = Engine::GameObject::Create("uiCam");
  auto* camera = go->AddComponent<Engine::Camera>();
  auto* ui = go->AddComponent<UICamera>();
  EXPECT_EQ(ui->camera(), camera);
  Engine::Input::SetMousePosition({10, 20, 0});
  EXPECT_EQ(UICamera::lastEventPosition(), Engine::Vector3(10, 20, 0));
  Engine::Touch touch;
  touch.position = {30, 40};
  // The mouse position is still set, so this shows that a touch takes precedence over it; its two
  // coordinates are returned with a z of 0.
  Engine::Input::SetTouches({touch});
  EXPECT_EQ(UICamera::lastEventPosition(), Engine::Vector3(30, 40, 0));
}

}  // namespace
}  // namespace Veyrun::Ui
