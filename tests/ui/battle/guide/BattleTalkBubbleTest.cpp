// The fighters' talk bubbles on the battle guide screen beside its map bubble layer, and the
// position marker that scripts open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/TalkBubble.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lua/LuaState.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/guide/BattleTalkBubble.h"
#include "ui/battle/guide/EnemyPosTipPanel.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun::Testing {
namespace {

// Exercises the talk bubbles of the battle guide screen and the marker that follows an object's
// position. Two layers on that screen hear the same AddTalkBubble event, and the type of the
// payload decides which one answers: a fighter's request or one hung on a transform. The bubble
// tests raise the event, run a frame and count the bubbles of each kind. The marker tests build
// their panel directly and move, hide or time out the object it stands on, once from C++ and once
// through Lua.
constexpr const char* kStyle = "fighterBubble";

class BattleTalkBubbleTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    using namespace Prefab;
    AddScreen(PANEL_ID::BattleGuidePanel, BattleGuidePanel::Describe());
    // The same style is registered under both layers' folders, so a layer that wrongly took the
    // other's request would find a prefab and show up as an extra bubble in the counts.
    AddPrefab(std::string(BattleTalkBubbleComponent::kBubbleFolder) + kStyle, BattleTalkBubble::Describe(kStyle));
    AddPrefab(std::string(TalkBubbleComponent::kBubbleFolder) + kStyle,
              Node(kStyle).Add(Script<TalkBubble>()).Children({Node("label").Add(Label(), &TalkBubble::uilabel)}));
    StartScreens(false);
    screen = Open(PANEL_ID::BattleGuidePanel);
    ASSERT_TRUE(screen);
    speaker = std::make_shared<BaseActive>();
    speaker->battleRoleVo = std::make_shared<BattleRoleVo>();
    speaker->battleRoleVo->templateId = kHeroTemplate;
    // Set apart from the table's name on purpose, so a bubble labelled from this field would fail
    // the comparison with the template's name.
    speaker->battleRoleVo->heroName = "not the template's name";
  }

  std::vector<BattleTalkBubble*> FighterBubbles() const {
    return screen.get()->GetComponentsInChildren<BattleTalkBubble>(true);
  }
  std::vector<TalkBubble*> MapBubbles() const { return screen.get()->GetComponentsInChildren<TalkBubble>(true); }

  void AskForFighter(TalkBubbleType type, std::vector<BattleTalkBubble*>* answers) {
    BattleTalkBubbleArgs args;
    args.speaker = speaker;
    args.style = kStyle;
    args.type = type;
    // A null bubble is recorded too, so the size counts answers and the pointer has to be checked
    // separately. The vector must outlive the request.
    args.callback = [answers](BattleTalkBubble* bubble) { answers->push_back(bubble); };
    EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(std::move(args)));
    RunFrames(1);
  }

  UiObject screen;
  std::shared_ptr<BaseActive> speaker;
};

TEST_F(BattleTalkBubbleTest, AFightersRequestGetsOneBubbleNamedAfterItsTemplateAndATransformsOneNone) {
  const StaticHeroVo* hero = StaticDataPool::instance->staticHeroPool->GetStaticDataVo(kHeroTemplate);
  ASSERT_NE(hero, nullptr);
  Engine::LogRecorder log;
  std::vector<BattleTalkBubble*> answers;
  AskForFighter(TalkBubbleType::Battle, &answers);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(answers[0], nullptr);
  EXPECT_EQ(FighterBubbles().size(), 1u);
  EXPECT_TRUE(MapBubbles().empty()) << "the map layer leaves a fighter's request alone";
  EXPECT_EQ(answers[0]->txtName->text, hero->name);
  // The bubble holds its fighter weakly; here the fixture's `speaker` keeps it alive.
  EXPECT_EQ(answers[0]->baseActive.lock(), speaker);
  BattleTalkBubbleComponent* layer = screen.get()->GetComponentInChildren<BattleTalkBubbleComponent>();
  EXPECT_EQ(answers[0]->transform()->parent(), layer->tsBubble.Get());
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);

  // Another screen's type: nothing here.
  AskForFighter(TalkBubbleType::TanSuo, &answers);
  EXPECT_EQ(answers.size(), 1u);

  // A request hung on a transform is the map layer's only.
  AddTalkBubbleArgs mapArgs;
  mapArgs.anchor = Engine::Ref<Engine::Transform>(screen.get()->transform());
  mapArgs.bubblePath = kStyle;
  // The type is the same as in the fighter's request, which leaves the form of the payload as the
  // only thing that separates the layers.
  mapArgs.type = TalkBubbleType::Battle;
  EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(std::move(mapArgs)));
  RunFrames(1);
  EXPECT_EQ(FighterBubbles().size(), 1u);
  EXPECT_EQ(MapBubbles().size(), 1u);
  // Checked before the next request, which is meant to leave a line in the log.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);

  // A payload of neither form is logged.
  EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(int64_t{7}));
  EXPECT_TRUE(log.Contains("BattleTalkBubbleComponent: an AddTalkBubble payload of neither bubble form"));
}

TEST_F(BattleTalkBubbleTest, APlayedBubbleClosesBackAndIsDestroyedOnlyWhenAskedTo) {
  std::vector<BattleTalkBubble*> answers;
  AskForFighter(TalkBubbleType::Battle, &answers);
  // A second request by the same speaker adds a bubble and does not replace the first.
  AskForFighter(TalkBubbleType::Battle, &answers);
  ASSERT_EQ(answers.size(), 2u);
  int played = 0;
  for (BattleTalkBubble* bubble : answers) bubble->Play("冲啊！", [&played] { ++played; });
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_EQ(answers[0]->uilabel->text, "冲啊！");
  EXPECT_EQ(answers[0]->transform()->localScale(), Engine::Vector3::one());
  EXPECT_EQ(played, 0) << "the callback is kept, not called";
  // Refs are taken before `Stop`, because the raw pointer in `answers` no longer tells whether the
  // bubble is alive.
  Engine::Ref<BattleTalkBubble> destroyed(answers[0]);
  Engine::Ref<BattleTalkBubble> kept(answers[1]);
  destroyed->Stop(true);
  kept->Stop(false);
  ASSERT_TRUE(RunUntilTweensEnd());
  RunFrames(1);
  EXPECT_EQ(destroyed.Get(), nullptr);
  ASSERT_NE(kept.Get(), nullptr);
  // The bubble that was kept has shrunk to nothing, but its object still exists.
  EXPECT_EQ(kept->transform()->localScale(), Engine::Vector3::zero());
}

// Builds the panel from its own description with no parent, and leaves `Create` to each test, so
// that both the C++ and the Lua call can be tried on a panel that has not been set up.
class EnemyPosTipPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    follow = Engine::GameObject::Create("wolf");
    follow->transform()->SetPosition({3, 0, 4});
    Engine::GameObject* go = Prefab::Build::Tree(EnemyPosTipPanel::kPrefabPath, EnemyPosTipPanel::Describe(), nullptr);
    ASSERT_NE(go, nullptr);
    panel = go->GetComponent<EnemyPosTipPanel>();
  }
  Engine::Ref<Engine::GameObject> follow;
  Engine::Ref<EnemyPosTipPanel> panel;
};

TEST_F(EnemyPosTipPanelTest, TheMarkerShowsWhileTheObjectStaysAndThePanelClosesWhenItGoes) {
  panel->Create(follow.Get(), 0);
  RunFrames(1);
  EXPECT_EQ(panel->obj->transform()->position(), Engine::Vector3(3, 0, 4));
  EXPECT_TRUE(panel->obj->activeSelf());
  // A move of a thousandth is enough to hide the marker.
  follow->transform()->SetPosition({3, 0, 4.001f});
  RunFrames(1);
  EXPECT_FALSE(panel->obj->activeSelf());
  // The position is compared with the one at `Create`, not with the last frame's: coming back to
  // (3, 0, 4) is also a move, yet it shows the marker again.
  follow->transform()->SetPosition({3, 0, 4});
  RunFrames(1);
  EXPECT_TRUE(panel->obj->activeSelf());
  // Being switched off counts as going away; the object need not be destroyed for the panel to
  // close.
  follow->SetActive(false);
  RunFrames(2);
  EXPECT_EQ(panel.Get(), nullptr);
}

TEST_F(EnemyPosTipPanelTest, AScriptCreatesItThroughTheBridgeAndItsTimeClosesIt) {
  Lua::State& lua = XluaCallCsTool::getLuaEnv();
  // The class has to be known to Lua before a script can call `panel:Create`. The Lua state is
  // shared, so the class is taken out again at the end.
  XluaCallCsTool::AddScriptClasses(&EnemyPosTipPanel::RegisterScripts);
  ASSERT_TRUE(lua.DoString("function mark(panel, target, seconds) panel:Create(target, seconds) end", "mark"));
  const std::vector<Lua::Value> bad{Lua::ObjectValue::Of(panel.Get()), std::string("Model/wolf"), 0.5};
  // The refused call must leave the panel as it was, since the valid call below uses the same one.
  const Lua::CallResult refused = lua.Call(lua.GetFunction(lua.Globals(), "mark"), bad);
  EXPECT_FALSE(refused.status) << "a path is no object";
  const std::vector<Lua::Value> args{Lua::ObjectValue::Of(panel.Get()), Lua::ObjectValue::Of(follow.Get()), 0.5};
  ASSERT_TRUE(lua.Call(lua.GetFunction(lua.Globals(), "mark"), args).status);
  RunFrames(1);
  EXPECT_TRUE(panel->obj->activeSelf());
  // The half second falls between the two checks: the panel is still there after 21 frames in all
  // and gone after 41.
  RunFrames(20);
  EXPECT_NE(panel.Get(), nullptr);
  RunFrames(20);
  EXPECT_EQ(panel.Get(), nullptr) << "closed after half a second";
  XluaCallCsTool::RemoveScriptClasses(&EnemyPosTipPanel::RegisterScripts);
}

}  // namespace
}  // namespace Veyrun::Testing
