/*
 * Prepares the limited recruitment screens for tests and turns what they do into values that can
 * be compared. SetUp layers event tables, prefabs and an audio hook over DrawsTest; a test can
 * then grant tickets or heroes, open the screen with OpenEvent and read panels, scene and voices.
 * Requests come out through EventSends as number triples, and State and DrawAnswer write packet
 * texts for the other direction. The event panel's static members outlive a test, so SetUp resets
 * them.
 */
#pragma once
// The limited recruitment screens over the recruitment draws' test: the event tables of both
// events (featured hero 301, candidates 302 and 201, ticket item 10050), hero models with a
// show-up clip of 1 s for the event's hero scene, a recording item-source screen (88), and the
// voices asked of the audio manager.

#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "features/recruit/DrawsFixture.h"
#include "features/recruit/XianDingZhaoMuPanel.h"
#include "features/recruit/XianDingZhaoMuResultPanel.h"
#include "features/recruit/XianDingZhaoMuScene.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/audio/AudioManager.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {

class XianDingZhaoMuTest : public DrawsTest {
 protected:
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  static constexpr int32_t kTicket = 10050;
  static constexpr int32_t kColor5Hero = 501;

  void SetUp() override {
    DrawsTest::SetUp();
    XianDingZhaoMuPanel::nowModel.Reset();
    XianDingZhaoMuPanel::getHero = false;
    UsePrefab(PathOf(PANEL_ID::XianDingZhaoMuPanel));
    UsePrefab(PathOf(PANEL_ID::XianDingZhaoMuResultPanel));
    UsePrefab(SceneIds::GetSceneString(Scenes::XianDingZhaoMuScene));
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder<BasePanel>({.name = "ItemGetMethodPanel",
                                                                      .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                                      .useDestroyTween = false}));
    for (int32_t id : {kHero, kOtherHero, kLowHero, kColor5Hero})
      AddPrefab(std::string(XianDingZhaoMuScene::kModelPrefix) + "h" + std::to_string(id),
                Model("h" + std::to_string(id)));
    AddPrefab(std::string(XianDingZhaoMuScene::kShowUpEffectPrefix) + "h301", Effect("showUp301"));
    AddPrefab(XianDingZhaoMuRewardCell::GetEffect(4), Prefab::Node("FxRed"));
    // Voice lines: 301 has two, the others none; the show-up needs 22 fragments of each.
    StaticHeroVo five;
    five.id = kColor5Hero, five.color = 5, five.icon = "h501", five.name = "英雄501", five.suipianId = 9501;
    five.suipianNum = 10;
    // Added before the loop below, so that 501 also gets its suipianNeed of 22. Rows that a
    // derived test adds after this SetUp don't get it.
    tables->staticHeroPool->datapool.push_back(five);
    for (StaticHeroVo& row : tables->staticHeroPool->datapool) {
      row.suipianNeed = 22;
      if (row.id == kHero) row.showUpAudio = {"v1", "v2"};
    }
    StaticItemVo ticket;
    ticket.recordId = kTicket, ticket.name = "限定招募券", ticket.color = 3, ticket.icon = "t10050";
    tables->staticItemPool->datapool.push_back(ticket);
    // Both events use one row type, so a loop over member pointers fills the two fields. Each gets
    // its own pool, so a test can edit one event's row without touching the other.
    for (auto field : {&StaticDataPool::staticXianDingZhaoMuPool, &StaticDataPool::staticXianDingZhaoMu2Pool}) {
      auto pool = std::make_shared<StaticXianDingZhaoMuPool>();
      StaticXianDingZhaoMuVo row;
      row.id = 1, row.heroId = kHero, row.lishiId = {kOtherHero, 0, kLowHero}, row.zhaomuquanId = kTicket;
      pool->datapool.push_back(row);
      (*tables).*field = pool;
    }
    // The cast picks the overload taking a name and a channel. The hook notes the call, so v1 on
    // channel 2 becomes v1@2, and returns null, so there is no AudioSource to use. It captures
    // this, so TearDown has to clear the slot before the fixture goes.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          voices.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  }
  // The scene is destroyed and given a frame while its manager still stands, then the slot is
  // cleared and nowModel let go, and only then does the base teardown run.
  void TearDown() override {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::XianDingZhaoMuScene);
    RunFrames(1);
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    XianDingZhaoMuPanel::nowModel.Reset();
    DrawsTest::TearDown();
  }

  // Starts in the idle state; show-up lasts 1 s and idle 2 s, so a wait for the show-up clip has a
  // known length. Each call builds a new controller, so animators don't share one.
  static std::shared_ptr<Engine::RuntimeAnimatorController> ShowController() {
    auto c = std::make_shared<Engine::RuntimeAnimatorController>();
    c->name = "ShowController";
    c->defaultState = XianDingZhaoMuScene::kIdleState;
    c->animationClips = {{XianDingZhaoMuScene::kShowUpState, 1.0f}, {XianDingZhaoMuScene::kIdleState, 2.0f}};
    return c;
  }
  // The member pointer after the Animator script links it to HeroAnimator's animator field, as a
  // reference set in a prefab would be.
  static Prefab::Node Model(const std::string& name) {
    using namespace Prefab;
    return Node(name)
        .Add(Script<HeroAnimator>())
        .Add(Script<Engine::Animator>([](Engine::Animator& a) { a.runtimeAnimatorController = ShowController(); }),
             &HeroAnimator::animator)
        .Children({Node("mesh")});
  }
  static Prefab::Node Effect(const std::string& name) {
    using namespace Prefab;
    return Node(name).Add(
        Script<Engine::Animator>([](Engine::Animator& a) { a.runtimeAnimatorController = ShowController(); }));
  }

  XianDingZhaoMuModel& Event(int32_t modelId = 1) {
    return modelId == 1 ? *models->xianDingZhaoMuModel : *models->xianDingZhaoMu2Model;
  }
  // Call once per test: index is fixed at 2, and another call would append a second entry with the
  // same index.
  void EventTickets(int32_t n) {
    auto entry = std::make_shared<PackageVo>();
    entry->index = 2, entry->recordId = kTicket, entry->num = n;
    models->packageModel->items.push_back(entry);
  }
  // Relies on Own appending its record, so that back() is the hero just added.
  void OwnWithFragments(int32_t templateId, int32_t fragments) {
    Own(templateId);
    models->heroModel->heros.back()->getsuipianNum = fragments;
  }
  // Opens screen 110 for the event, configured in its open callback as the hub does.
  UiObject OpenEvent(int32_t modelId = 1) {
    ui->CreateAsync(PANEL_ID::XianDingZhaoMuPanel, [modelId](Engine::GameObject* go) {
      if (auto* target = go ? go->GetComponent<IXianDingZhaoMuTarget>() : nullptr) target->Create(modelId);
    });
    UiObject screen = Shown(PANEL_ID::XianDingZhaoMuPanel);
    RunFrames(3);
    return screen;
  }
  XianDingZhaoMuPanel* EventPanel() const {
    return ui->GetPanelComponentById<XianDingZhaoMuPanel>(PANEL_ID::XianDingZhaoMuPanel);
  }
  XianDingZhaoMuResultPanel* ResultPanel() const {
    return ui->GetPanelComponentById<XianDingZhaoMuResultPanel>(PANEL_ID::XianDingZhaoMuResultPanel);
  }
  // Null when the manager is absent, the scene isn't there or it is of another type.
  XianDingZhaoMuScene* HeroScene() const {
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    Base3DScene* scene = scenes ? scenes->Get3DScene(Scenes::XianDingZhaoMuScene) : nullptr;
    return scene ? dynamic_cast<XianDingZhaoMuScene*>(scene) : nullptr;
  }
  // The limited recruitment requests sent, as (pktId, operate, id), in order.
  std::vector<std::vector<int32_t>> EventSends() const {
    std::vector<std::vector<int32_t>> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions turns malformed text into a non-object, which gets id 0 and is
      // passed over. A missing operate or id shows as -1. A packet with pktId 61, operate 2 and id
      // 607 becomes {61, 2, 607}.
      Json packet = Json::parse(text, nullptr, false);
      const int32_t id = packet.is_object() ? packet.value("pktId", 0) : 0;
      if (id == 61 || id == 62) out.push_back({id, packet.value("operate", -1), packet.value("id", -1)});
    }
    return out;
  }
  // State(1, 302, 5, 9) gives {"pd":1,"b":302,"c":5,"f":9}.
  static std::string State(int32_t code, int32_t heroId, int32_t rate, int64_t end = 1893456000000) {
    return R"({"pd":)" + std::to_string(code) + R"(,"b":)" + std::to_string(heroId) + R"(,"c":)" +
           std::to_string(rate) + R"(,"f":)" + std::to_string(end) + "}";
  }
  // The reward goes inside a JSON string as it stands, so a quote in it must already be escaped.
  // With reward x and the defaults the text ends in "b":1,"c":"x","d":1219}.
  static std::string DrawAnswer(const std::string& reward, int32_t requestId = 1219, int32_t param1 = 1) {
    return R"({"pd":1004,"a":1,"b":)" + std::to_string(param1) + R"(,"c":")" + reward + R"(","d":)" +
           std::to_string(requestId) + "}";
  }

  // Filled by the audio hook in call order; it starts empty because GoogleTest makes a new fixture
  // object for each test.
  std::vector<std::string> voices;
};

}  // namespace Veyrun::Testing
