// The bubble layer of the screens: a request is answered by the screen of its type only, the
// bubble hangs under that screen's component bound to the anchor through the screen's camera,
// a new exploration map or a skipped story clears the bubbles, and the battle tutorial screen
// takes the battle scene's camera once that scene opens.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/TalkBubble.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun::Testing {
namespace {

// Two screens showing maps: the first answers exploration bubbles, the second walkable-map ones.
constexpr int32_t kExplorationScreen = PANEL_ID::ItemInfoPanel;
constexpr int32_t kWalkableScreen = PANEL_ID::EverydayFuBenPanel;
constexpr const char* kStyle = "talkBubble";

// Describes a screen with one bubble component of the given type and a camera next to it. The two
// are not linked here: a test that needs the camera passes it in through InitCamera.
Prefab::Node BubbleScreen(const std::string& name, int32_t id, TalkBubbleType type) {
  using namespace Prefab;
  return Node(name)
      .Add(Panel(0))
      .Add(Script<BasePanel>([id](BasePanel& p) {
        p.intPanelId = id;
        // Without the closing tween a destroyed screen goes away without an animation to wait for.
        p.useDestroyTween = false;
      }))
      .Children({
          Node("talkBubbleComponent").Add(Script<TalkBubbleComponent>([type](TalkBubbleComponent& c) {
            // The type is set while the node is being built, so the component has it before the
            // first request can arrive.
            c.bubbleType = type;
          })),
          Node("camera").Add(Script<Engine::Camera>()),
      });
}

class TalkBubbleComponentTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The models go in before the data pool is initialised, and the scope is kept so that TearDown
    // can end it last.
    modelLayer = Models::Install();
    DataPool::instance->Init();
    AddScreen(kExplorationScreen, BubbleScreen("ExplorationScreen", kExplorationScreen, TalkBubbleType::TanSuo));
    AddScreen(kWalkableScreen, BubbleScreen("WalkableScreen", kWalkableScreen, TalkBubbleType::Normal));
    AddScreen(PANEL_ID::BattleGuidePanel, BattleGuidePanel::Describe());
    using namespace Prefab;
    // Templates are registered under the bubble folder plus the style name, while a request
    // carries the style name alone; the component has to join the two.
    AddPrefab(std::string(TalkBubbleComponent::kBubbleFolder) + kStyle,
              Node(kStyle).Add(Script<TalkBubble>()).Children({Node("label").Add(Label(), &TalkBubble::uilabel)}));
    // This template loads like the other one but carries no TalkBubble, which gives the case of a
    // prefab that exists and still yields no bubble.
    AddPrefab(std::string(TalkBubbleComponent::kBubbleFolder) + "plain", Node("plain").Add(Widget()));
    AddPrefab(SceneIds::GetSceneString(Scenes::BattleScene), [](Engine::Transform* parent) {
      Engine::GameObject* root = Engine::GameObject::Create("BattleScene", parent);
      // The scene is built inactive and switched on at the end, so its component wakes with the
      // scene id and the overlay camera already set.
      root->SetActive(false);
      auto* scene = root->AddComponent<Base3DScene>();
      scene->sceneIdString = "BattleScene";
      scene->overlayCamera = Engine::GameObject::Create("overlay", root->transform())->AddComponent<Engine::Camera>();
      root->SetActive(true);
      return root;
    });
    StartAssets();
    CreateManager();
    scenes = CreateSceneManager();
    anchor = Engine::GameObject::Create("anchor")->transform();
  }
  void TearDown() override {
    // The factory is unset first and the model installation is ended last, so the screens are torn
    // down while the models are still installed.
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  static TalkBubbleComponent* Bubbles(const UiObject& screen) {
    return screen.get()->GetComponentInChildren<TalkBubbleComponent>();
  }
  // The component's node is described without children and bubbles are placed directly under it,
  // so its child count is the number of live bubbles.
  static size_t BubbleCount(const UiObject& screen) { return Bubbles(screen)->gameObject()->children().size(); }

  // Counting the calls separates a request nobody answered (0 calls) from one answered without a
  // bubble (1 call and an empty reference).
  struct Answer {
    int calls = 0;
    Engine::Ref<TalkBubble> bubble;
  };
  // Raises a request and runs frames until its callback ran (or a second has passed).
  std::shared_ptr<Answer> Request(TalkBubbleType type, const std::string& style = kStyle, Engine::Vector3 offset = {}) {
    // The answer is shared with the callback because the request may still be pending when the
    // wait runs out; a late call then writes to memory that is still alive.
    auto answer = std::make_shared<Answer>();
    AddTalkBubbleArgs args;
    args.anchor = anchor;
    args.bubblePath = style;
    args.onGetTalkBubble = [answer](TalkBubble* bubble) {
      ++answer->calls;
      answer->bubble = bubble;
    };
    args.offset = offset;
    args.type = type;
    EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(std::move(args)));
    // If no open screen has the type, the wait uses up all 60 frames and the answer comes back
    // with `calls` at 0.
    RunUntil([&] { return answer->calls > 0; }, 60);
    return answer;
  }

  // Feeds in a server reply with `id` both in its only map entry and in the outer field `b`; the
  // entry's other lists are empty. The two frames give the reply time to reach the open screens.
  void RespondMap(int32_t id) {
    Json maps = Json::array({{{"a", id}}});
    for (const char* key : {"b", "c", "d", "e", "f", "g", "h"}) maps[0][key] = Json::array();
    Respond(Json({{"pd", 1201}, {"a", maps}, {"b", id}, {"c", 0}, {"d", 0}, {"e", 0}}).dump());
    RunFrames(2);
  }

  InstallScope modelLayer;
  _3DSceneManager* scenes = nullptr;
  Engine::Transform* anchor = nullptr;
};

TEST_F(TalkBubbleComponentTest, ARequestIsAnsweredOnlyByTheScreenOfItsType) {
  UiObject exploration = Open(kExplorationScreen);
  UiObject walkable = Open(kWalkableScreen);
  Bubbles(exploration)->InitCamera(exploration.Find("camera").get()->GetComponent<Engine::Camera>());
  struct Case {
    const char* name;
    TalkBubbleType type;
    size_t onExploration, onWalkable;
  };
  // The counts add up because no bubble is removed between rows: the first request leaves 0 and 1,
  // the second 1 and 1, and the third changes nothing. The order of the rows therefore matters.
  const std::vector<Case> cases = {
      {"walkable map", TalkBubbleType::Normal, 0, 1},
      {"exploration", TalkBubbleType::TanSuo, 1, 1},
      {"battle tutorial, not open", TalkBubbleType::Battle, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Answer> answer = Request(c.type);
    EXPECT_EQ(BubbleCount(exploration), c.onExploration);
    EXPECT_EQ(BubbleCount(walkable), c.onWalkable);
    EXPECT_EQ(answer->calls, c.type == TalkBubbleType::Battle ? 0 : 1) << "no screen of the type: never called";
  }
}

TEST_F(TalkBubbleComponentTest, TheBubbleHangsUnderTheScreenAndFollowsTheAnchorThroughItsCamera) {
  UiObject exploration = Open(kExplorationScreen);
  Engine::Camera* camera = exploration.Find("camera").get()->GetComponent<Engine::Camera>();
  Bubbles(exploration)->InitCamera(camera);
  // The offset differs from the default of zero, so the check below proves that it was carried
  // over from the request.
  std::shared_ptr<Answer> answer = Request(TalkBubbleType::TanSuo, kStyle, {3, 4, 0});
  TalkBubble* bubble = answer->bubble.Get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->transform()->parent(), Bubbles(exploration)->transform());
  EXPECT_EQ(bubble->followedTrans.Get(), anchor);
  EXPECT_EQ(bubble->followedCamera.Get(), camera);
  EXPECT_EQ(bubble->offset, (Engine::Vector3{3, 4, 0}));
  // One template was loaded, so the component holds one asset handle, which it has to release
  // later.
  EXPECT_EQ(Bubbles(exploration)->assetHandles.size(), 1u);
}

TEST_F(TalkBubbleComponentTest, ATemplateThatIsMissingOrHasNoBubbleCallsBackWithNone) {
  UiObject exploration = Open(kExplorationScreen);
  // "absent" was never registered, so loading fails; "plain" loads but has no bubble on it. Both
  // must still run the callback once, so the requester is not left waiting.
  for (const char* style : {"absent", "plain"}) {
    SCOPED_TRACE(style);
    log->Clear();
    std::shared_ptr<Answer> answer = Request(TalkBubbleType::TanSuo, style);
    EXPECT_EQ(answer->calls, 1);
    EXPECT_FALSE(answer->bubble);
    // An instance that turns out to be useless is only gone from the hierarchy at the end of the
    // frame, so the count is read one frame later.
    RunFrames(1);
    EXPECT_EQ(BubbleCount(exploration), 0u) << "nothing is left under the screen";
    EXPECT_TRUE(log->Contains(style)) << "the template is named in the log";
  }
}

TEST_F(TalkBubbleComponentTest, APayloadThatIsNoRequestIsLoggedAndMakesNoBubble) {
  UiObject exploration = Open(kExplorationScreen);
  // The three payloads are empty, a number, and a string that happens to be a valid style name.
  // Even the last is refused, because the payload's type decides and not its content.
  for (const Payload& bad : {Payload(), Payload::Of(int64_t{7}), Payload::Of(std::string("talkBubble"))}) {
    log->Clear();
    EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, bad);
    RunFrames(2);
    EXPECT_TRUE(log->Contains("no bubble request"));
    EXPECT_EQ(BubbleCount(exploration), 0u);
  }
  EXPECT_EQ(Request(TalkBubbleType::TanSuo)->calls, 1) << "and the next request is answered";
}

TEST_F(TalkBubbleComponentTest, ANewMapClearsEveryBubbleAndTheSameMapNone) {
  // The map is known before the screen opens, so the component starts from 101 and does not take
  // the next reply with 101 for a change of map.
  RespondMap(101);
  UiObject exploration = Open(kExplorationScreen);
  EXPECT_EQ(Bubbles(exploration)->lastMapId, 101);
  Request(TalkBubbleType::TanSuo);
  Request(TalkBubbleType::TanSuo);
  // Repeating 101 keeps both bubbles; only a different id, 102, clears them and becomes the new
  // `lastMapId`.
  RespondMap(101);
  EXPECT_EQ(BubbleCount(exploration), 2u);
  RespondMap(102);
  EXPECT_EQ(BubbleCount(exploration), 0u);
  EXPECT_EQ(Bubbles(exploration)->lastMapId, 102);
}

TEST_F(TalkBubbleComponentTest, ASkippedStoryClearsEveryBubble) {
  UiObject exploration = Open(kExplorationScreen);
  UiObject walkable = Open(kWalkableScreen);
  // One bubble is placed on each screen, since the skip event is not tied to a type and must clear
  // both.
  Request(TalkBubbleType::TanSuo);
  Request(TalkBubbleType::Normal);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSkipEvent, Payload());
  RunFrames(1);
  EXPECT_EQ(BubbleCount(exploration), 0u);
  EXPECT_EQ(BubbleCount(walkable), 0u);
}

TEST_F(TalkBubbleComponentTest, AClosedScreenAnswersNoMoreAndReleasesItsTemplates) {
  UiObject exploration = Open(kExplorationScreen);
  Request(TalkBubbleType::TanSuo);
  // The handles are copied because the component's own list dies with the screen, and their state
  // is examined after that.
  auto handles = Bubbles(exploration)->assetHandles;
  ASSERT_EQ(handles.size(), 1u);
  ui->DestroyInt(kExplorationScreen);
  RunUntil([&] { return !exploration; });
  ASSERT_FALSE(exploration);
  EXPECT_FALSE(handles[0]->IsValid()) << "released with the component";
  // The handle is still held by the copy, so an invalid state shows that the component released it
  // and not merely that it dropped its list.
  EXPECT_EQ(Request(TalkBubbleType::TanSuo)->calls, 0);
}

TEST_F(TalkBubbleComponentTest, TheBattleTutorialTakesTheBattleScenesCameraOnceThatSceneOpens) {
  UiObject guide = Open(PANEL_ID::BattleGuidePanel);
  TalkBubbleComponent* bubbles = guide.get()->GetComponent<BattleGuidePanel>()->talkBubbleComponent.Get();
  ASSERT_NE(bubbles, nullptr);
  EXPECT_EQ(bubbles->bubbleType, TalkBubbleType::Battle);
  EXPECT_EQ(bubbles->sceneID, Scenes::BattleScene);
  // The request made before the scene exists is answered all the same, but its bubble has no
  // camera of its own.
  std::shared_ptr<Answer> early = Request(TalkBubbleType::Battle);
  ASSERT_TRUE(early->bubble);
  EXPECT_FALSE(early->bubble->followedCamera) << "before the scene: the 3D stack's main camera";
  EXPECT_EQ(Request(TalkBubbleType::TanSuo)->calls, 0) << "an exploration request is not the tutorial's";

  bool opened = false;
  // The callback refers to a local flag, so the wait below has to succeed before the test goes on.
  scenes->CreateAsync(Scenes::BattleScene, [&](Engine::GameObject*) { opened = true; });
  ASSERT_TRUE(RunUntil([&] { return opened; }));
  // The component gets one more frame after the scene has opened to pick up its overlay camera.
  RunFrames(1);
  Base3DScene* battle = scenes->Get3DScene(Scenes::BattleScene);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(bubbles->nowCamera.Get(), battle->overlayCamera.Get());
  std::shared_ptr<Answer> late = Request(TalkBubbleType::Battle);
  ASSERT_TRUE(late->bubble);
  EXPECT_EQ(late->bubble->followedCamera.Get(), battle->overlayCamera.Get());
}

}  // namespace
}  // namespace Veyrun::Testing
