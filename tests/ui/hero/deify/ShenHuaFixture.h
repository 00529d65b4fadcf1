#pragma once
// The detail screen with the real deification page, confirm screen and show scene over the hero
// screens' fixture: a deification table of levels 0–30 in stages of three (the last stage 10),
// one currency for every step, recorded sounds, and deification models whose materials the
// scene's glow is read from.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/audio/AudioManager.h"
#include "models/role/RoleVo.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/deify/HeroShenHuaComponent.h"
#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"
#include "ui/hero/deify/HeroShenHuaScene.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun::Testing {

class ShenHuaTest : public HeroScreensTest {
 protected:
  using PlayFn = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  static constexpr int32_t kGold = ResourceType::DROP_JINBI;  // the one currency of the steps
  static constexpr int32_t kTemplate = 131;  // colour 3, icon "h131", name "英雄131"

  // The pages but the deification one are the fixture's.
  void AddPages() override {
    using namespace Prefab;
    AddPrefab(HeroPanel::kPagePaths[0], Node("HeroShuXingComponent").Add(Script<FixturePage<0>>()));
    AddPrefab(HeroPanel::kPagePaths[1], Node("HeroEquipComponent").Add(Script<FixturePage<1>>()));
    AddPrefab(HeroPanel::kPagePaths[2], Node("HeroXingJieComponent").Add(Script<FixturePage<2>>()));
    AddPrefab(HeroPanel::kPagePaths[3], Node("HeroShenQiComponent").Add(Script<FixturePage<3>>()));
    UsePrefab(HeroPanel::kPagePaths[4]);
    AddPrefab(HeroPanel::kPagePaths[5], Node("HeroShouHuXingComponent").Add(Script<FixturePage<5>>()));
    AddPrefab(HeroPanel::kPagePaths[6], Node("HeroBaoShiComponent").Add(Script<FixturePage<6>>()));
  }

  void SetUp() override {
    HeroScreensTest::SetUp();
    // The real scene 4 over the fixture's (its package entry stays; the path is unregistered
    // when the test ends).
    ASSERT_TRUE(Prefab::Register(SceneIds::GetSceneString(Scenes::HeroShenHuaScene), HeroShenHuaScene::Describe()));
    UsePrefab(PathOf(PANEL_ID::HeroShenHuaJinJieConfirmPanel));
    UsePrefab(HeroShengXingConfirmShuXingBar::kPrefabPath);
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder({.name = "ItemGetMethodPanel",
                                                           .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                           .useDestroyTween = false}));
    AddPrefab(HeroShenHuaComponent::kSparkEffect, Prefab::Node("Fx_shenhuaSpark"));
    AddPrefab(HeroShenHuaScene::kZhanLiUpEffect, Prefab::Node("Fx_shenhuatisheng"));
    for (const char* icon : {"h131", "h132"}) AddPrefab(std::string(HeroShenHuaScene::kModelPrefix) + icon, Model(icon));
    Stock(100000);
    ItemGetMethodSeam::standIn().configured.clear();
    MakeShenHuaTable();
    models->roleVo->level = 30;
    HotFix::MethodSlot<static_cast<PlayFn>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    failGuide = CallBackFunctionWithObject::Named(nullptr, "count", [this](const Payload&) { ++fails; });
    EventCenter::instance().AddListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    HotFix::MethodSlot<static_cast<PlayFn>(&AudioManager::PlayYinXiao)>().Clear();
    ItemGetMethodSeam::standIn().configured.clear();
    HeroScreensTest::TearDown();
  }

  // A deification model: a HeroAnimator driving the root's animator, and one renderer.
  static Prefab::Node Model(const std::string& name) {
    using namespace Prefab;
    return Node(name)
        .Add(Script<HeroAnimator>())
        .Add(Script<Engine::Animator>([](Engine::Animator& a) {
               auto c = std::make_shared<Engine::RuntimeAnimatorController>();
               c->name = "ShenHua";
               c->defaultState = "Stand";
               c->animationClips = {{"Stand", 1.0f}, {HeroShenHuaScene::kIdleState, 2.0f}};
               a.runtimeAnimatorController = c;
             }),
             &HeroAnimator::animator)
        .Children({Node("mesh").Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& r) {
          r.sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("model"));
        }))});
  }

  // Levels 0–30: stage level / 3, step level % 3; level 20 needs rank 120, the others 101. Row
  // L adds {11: L, 12: 10L, 14: 10, 16: L}; the template doubles 12. Rank 110 gives the hero the
  // base {10: 10000, 12: 200}, so the bonus of row L is {10: 100L, 12: 20L, 14: 10, 16: L}.
  void MakeShenHuaTable() {
    auto pool = std::make_shared<StaticShenHuaPool>();
    for (int32_t level = 0; level <= 30; ++level) {
      StaticShenHuaVo row;
      row.level = level, row.lLevel = level / 3, row.sLevel = level % 3, row.weijie = level == 20 ? 120 : 101;
      row.atts = {{11, static_cast<double>(level)}, {12, 10.0 * level}, {14, 10}, {16, static_cast<double>(level)}};
      if (level < 30) row.needResources = {DropVo(kGold, 0, 100)};
      pool->datapool.push_back(row);
    }
    tables->staticShenHuaPool = pool;
    tables->staticHeroWeiJiePool->datapool[109].atts = {{10, 1000}, {12, 100}};
    for (StaticHeroVo& row : tables->staticHeroPool->datapool) {
      row.weiJieUp = {{10, 10}, {12, 2}};
      row.shenHuaUp = {{12, 2}};
    }
  }

  std::shared_ptr<HeroVo> Deifiable(int32_t index, int32_t shenhua, int32_t templateId = kTemplate) {
    auto hero = Own(index, templateId, 1000, 110);
    hero->shenhua = shenhua;
    hero->atts = {{10, 5000}, {12, 800.5}, {14, 300}, {18, 200}};
    return hero;
  }

  // Panel 3 showing page 4 with the hero; the page and scene 4 are ready.
  HeroShenHuaComponent* ShowPage(const std::shared_ptr<HeroVo>& hero) {
    if (!panel) {
      screen = Open(PANEL_ID::HeroPanel);
      panel = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
      EXPECT_NE(panel, nullptr);
      if (!panel) return nullptr;
    }
    panel->Create(hero.get());
    EXPECT_TRUE(RunUntil([this] { return panel->heroScene.Get() != nullptr; }));
    panel->ChangePage(HeroPanel::kShenHuaPage);
    EXPECT_TRUE(RunUntil([this] { return Page() != nullptr && Scene() != nullptr; }));
    RunFrames(2);
    return Page();
  }
  HeroShenHuaComponent* Page() const {
    Engine::GameObject* page = panel ? panel->pages[HeroPanel::kShenHuaPage].Get() : nullptr;
    return page ? page->GetComponent<HeroShenHuaComponent>() : nullptr;
  }
  HeroShenHuaScene* Scene() const {
    Engine::GameObject* scene = panel ? panel->heroShenHuaSceneObj.Get() : nullptr;
    return scene ? scene->GetComponent<HeroShenHuaScene>() : nullptr;
  }
  UiObject PageUi(const std::string& path) const { return UiObject(Page()->gameObject()).Find(path); }

  // The deification requests sent, as JSON.
  std::vector<Json> ShenHuaRequests() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 117) out.push_back(packet);
    }
    return out;
  }
  // The server's answer to a step: the hero's level moved and the currency was spent.
  void Reply(HeroVo& hero, int32_t newLevel, int32_t steps = 1) {
    hero.shenhua = newLevel;
    models->roleVo->jinbi -= 100 * steps;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  }
  // The role's gold, what every step costs.
  void Stock(int64_t gold) { models->roleVo->jinbi = gold; }
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }

  UiObject screen;
  HeroPanel* panel = nullptr;
  std::vector<std::string> sounds;
  CallBackFunctionWithObject failGuide;
  int fails = 0;
};

}  // namespace Veyrun::Testing
