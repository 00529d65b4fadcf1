#pragma once
// The artifact screens over the hero screens' fixture: the real artifact page at page 3, the
// real artifact scene 15 (the other pages stay fixture pages), a small artifact level table, one
// artifact record, its skill rows, artifact models, a role with gold, and the sounds played.
//
// Level table (gold 100 per step): 0 青铜+0 (unopened), 1–3 青铜+1..+3, 4 白银+0, 5 白银+1 (its
// step needs hero rank 60), 6 白银+2 (the top). Level L's attributes: HP 100L, attack 10L,
// physical defence 5L, magic defence 2L; the template multiplies them by 10, 2, 3 and 1.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/media/Rendering.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/artifact/HeroShenQiGetScene.h"
#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"
#include "ui/hero/artifact/HeroShenQiScene.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun::Testing {

class ShenQiTest : public HeroScreensTest {
 protected:
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  static constexpr int32_t kTemplate = 131;
  static constexpr int32_t kSkill = 9001;
  // The hero rank asked for by the step at artifact level 5. Artifact makes heroes of rank 50 by
  // default, so a test must pass 60 or more to get past it.
  static constexpr int32_t kGoldLevelGate = 60;

  void SetUp() override {
    HeroScreensTest::SetUp();
    failGuides = 0;
    // The real scene 15 over the fixture's recording one.
    Prefab::Register(overrides, SceneIds::GetSceneString(Scenes::HeroShenQiScene), HeroShenQiScene::Describe());
    UsePrefab(SceneIds::GetSceneString(Scenes::HeroShenQiGetScene));
    UsePrefab(PathOf(PANEL_ID::HeroShenQiJinJieConfirmPanel));
    UsePrefab(PathOf(PANEL_ID::ShenQiZhuanJiPanel));
    UsePrefab(HeroShengXingConfirmShuXingBar::kPrefabPath);
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder({.name = "ItemGetMethodPanel",
                                                           .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                           .useDestroyTween = false}));
    std::set<std::string> icons;
    for (const StaticHeroVo& row : tables->staticHeroPool->datapool) {
      // Several hero rows may share an icon. The insert reports false for one already seen, so
      // each icon's two models are registered once.
      if (!icons.insert(row.icon).second) continue;
      // The two name prefixes let a test tell which model a scene loaded: sq_h131 belongs to the
      // artifact scene and get_h131 to the showcase.
      AddPrefab(std::string(HeroShenQiScene::kModelPrefix) + row.icon, Model("sq_" + row.icon));
      AddPrefab(std::string(HeroShenQiGetScene::kModelPrefix) + row.icon, Model("get_" + row.icon));
    }
    for (const char* picture : {"PicRes/shenqi/sq131.tex", "PicRes/skillIcon/sk1.tex", "PicRes/ShenQiName/h131.tex"})
      AddAsset(picture, Assets::AssetKind::Texture, "4 2\nPIXELS");
    MakeArtifactTables();
    // Sounds are recorded instead of played, as "name@channel". The cast to Play picks the
    // overload with a name and a channel. The hook captures this fixture, so TearDown has to clear
    // it before the fixture goes away.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    // Kept in a member because TearDown needs the same callback to remove the listener, which also
    // captures this fixture.
    failGuide = CallBackFunctionWithObject::Named(nullptr, "count", [this](const Payload&) { ++failGuides; });
    EventCenter::instance().AddListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    role = ModelOf(&ModelSet::roleVo);
    role->level = 30;
    // Enough for ten steps at 100 gold each.
    role->jinbi = 1000;
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    // The showcase scene must go while its prefab is still registered, and the frame after it lets
    // the destruction finish. The manager may already be gone, hence the check.
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::HeroShenQiGetScene);
    RunFrames(1);
    // Back to the fixture's prefabs, which the base then removes.
    overrides.End();
    HeroScreensTest::TearDown();
  }
  void AddPages() override {
    HeroScreensTest::AddPages();
    // Page 3 is the real one.
    Prefab::Register(overrides, HeroPanel::kPagePaths[HeroPanel::kShenQiPage], HeroShenQiComponent::Describe());
  }

  // Builds a named root with one mesh child whose renderer has a material. Tests compare the
  // root's name with that of the loaded model.
  static Prefab::Node Model(const std::string& name) {
    using namespace Prefab;
    return Node(name).Children({Node("mesh").Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& r) {
      r.sharedMaterial = std::make_shared<Engine::Material>(nullptr);
    }))});
  }
  static DropVo Gold(int64_t n) { return DropVo(ResourceType::DROP_JINBI, 0, n); }

  void MakeArtifactTables() {
    auto levels = std::make_shared<StaticHeroShenQiUpPool>();
    // One pair for each artifact level, tier first and then the step within the tier: index 4
    // holds {2, 0}, which is 白银+0. The loop below runs from 0 to 6 and reads one pair each time,
    // so a new level needs both a pair and a new bound.
    const int32_t steps[][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}};
    for (int32_t level = 0; level <= 6; ++level) {
      StaticHeroShenQiUpVo row;
      row.level = level, row.lLevel = steps[level][0], row.sLevel = steps[level][1];
      const double l = level;
      // The keys are HP, attack, physical defence and magic defence, and the same keys appear in
      // shenQiUp below. At level 3 the row gives HP 300 and attack 30, and the hero's factors of
      // 10 and 2 make them 3000 and 60.
      row.atts = {{10, 100 * l}, {12, 10 * l}, {14, 5 * l}, {18, 2 * l}};
      // The top level has no next step and so no cost.
      if (level < 6) row.needResources = {Gold(100)};
      row.openLevel = level == 5 ? kGoldLevelGate : 0;
      levels->datapool.push_back(row);
    }
    tables->staticHeroShenQiUpPool = levels;
    auto artifacts = std::make_shared<StaticShenQiPool>();
    StaticShenQiVo artifact;
    // The task ids point into the quest task table, which this function does not fill; a test that
    // shows tasks has to supply it.
    artifact.templateId = kTemplate, artifact.skillId = kSkill, artifact.taskIds = {1, 2, 3};
    artifact.name = "圣剑", artifact.desc = "短述", artifact.icon = "sq131", artifact.desc2 = "很久以前";
    artifacts->datapool.push_back(artifact);
    tables->staticShenQiPool = artifacts;
    auto skills = std::make_shared<StaticSkillPool>();
    for (int32_t level = 1; level <= 3; ++level) {
      StaticSkillVo skill;
      skill.id = kSkill, skill.level = level, skill.name = "圣光" + std::to_string(level);
      skill.desc = "造成#点伤害", skill.descParam = "0|0|" + std::to_string(100 * level);
      skill.nextDesc = "伤害提升至[]" + std::to_string(100 * level) + "[-]", skill.icon = "sk" + std::to_string(level);
      // Level 3 opens at 7, one above the top artifact level. It can never unlock here, and no
      // level row exists to name the step it needs.
      skill.openLevel = level == 1 ? 1 : (level == 2 ? 4 : 7);
      skills->datapool.push_back(skill);
    }
    tables->staticSkillPool = skills;
    // Changes the base fixture's hero rows in place, and all of them, so every hero has the same
    // factors and the same artifact skill.
    for (StaticHeroVo& row : tables->staticHeroPool->datapool) {
      row.shenQiUp = {{10, 10}, {12, 2}, {14, 3}, {18, 1}};
      row.skillIdShenQi = kSkill;
    }
  }

  // An owned artifact hero: rank 50, star value 25, the given artifact level.
  std::shared_ptr<HeroVo> Artifact(int32_t index, int32_t shenqi, int32_t level = 50, int32_t xing = 25) {
    auto hero = Own(index, kTemplate, 100, level, xing);
    hero->shenqi = shenqi;
    // These values do not depend on the artifact level passed in, so heroes of different levels
    // start with equal stats.
    hero->atts = {{10, 5000}, {12, 800}, {13, 5}, {14, 300}, {18, 200}};
    return hero;
  }

  // The detail screen on page 3 with the hero, its page built and its scene ready.
  HeroShenQiComponent* ShowPage(const std::shared_ptr<HeroVo>& hero) {
    // The screen is opened on the first call only. Later calls in the same test put another hero
    // into it.
    if (!detail) {
      screen = Open(PANEL_ID::HeroPanel);
      detail = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
      if (!detail) return nullptr;
    }
    // The hero's own scene has to be ready before the page changes. The page and the artifact
    // scene then load separately, so the second wait asks for both.
    detail->Create(hero.get());
    EXPECT_TRUE(RunUntil([this] { return detail->heroScene.Get() != nullptr; }));
    detail->ChangePage(HeroPanel::kShenQiPage);
    EXPECT_TRUE(RunUntil([this] {
      return detail->pages[HeroPanel::kShenQiPage].Get() != nullptr && detail->heroShenQiSceneObj.Get() != nullptr;
    }));
    RunFrames(2);
    Engine::GameObject* page = detail->pages[HeroPanel::kShenQiPage].Get();
    return page ? page->GetComponent<HeroShenQiComponent>() : nullptr;
  }
  // Null until ShowPage has opened the detail screen and its artifact scene has loaded.
  HeroShenQiScene* PageScene() const {
    Engine::GameObject* scene = detail ? detail->heroShenQiSceneObj.Get() : nullptr;
    return scene ? scene->GetComponent<HeroShenQiScene>() : nullptr;
  }
  // The artifact requests sent, as (targetIndex, upTime).
  std::vector<std::pair<int32_t, int32_t>> ArtifactRequests() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions turns broken text into a value that is not an object, so such a
      // packet is skipped and does not end the test.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 104)
        out.emplace_back(packet.value("targetIndex", 0), packet.value("upTime", 0));
    }
    return out;
  }
  // The server raised the hero's artifact level and spent the gold.
  void Reply(HeroVo& hero, int32_t rise = 1) {
    // The record and the gold change before the event is raised, because listeners read them when
    // it arrives. A rise of 2 costs 200 gold.
    hero.shenqi += rise;
    role->jinbi -= 100 * rise;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  }
  // False as long as there is no UIManager, so it may be asked before Start.
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }
  // Opaque black on the button's sprite is the mark of a greyed button. A missing button or sprite
  // also gives false, so check On as well where the button has to be there.
  static bool Greyed(const Engine::Ref<Engine::GameObject>& button) {
    const Ui::Sprite* sprite = button.Get() ? button.Get()->GetComponent<Ui::Sprite>() : nullptr;
    return sprite && sprite->color == Engine::Color{0, 0, 0, 1};
  }
  // Reads the object's own flag and not its parents', and gives false for an empty reference.
  static bool On(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

  // Holds the registrations laid over the base's. It is ended by hand in TearDown, before the base
  // cleans up.
  InstallScope overrides;
  RoleVo* role = nullptr;
  UiObject screen;
  // Set by the first ShowPage and null before that. The screen owns the component.
  HeroPanel* detail = nullptr;
  std::vector<std::string> sounds;
  CallBackFunctionWithObject failGuide;
  int failGuides = 0;
};

}  // namespace Veyrun::Testing
