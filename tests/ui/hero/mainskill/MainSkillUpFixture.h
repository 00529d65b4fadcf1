#pragma once
// The main-skill upgrade screens over the hero screens' fixture: the real upgrade screen (76),
// breakthrough confirm (84) and tier result (75), a small main-skill table, main-character rank
// rows, the real skill model, a role with gold, the sounds played, the guide-fail events and a
// recording attribute popup (1007) that keeps its text.
//
// Skill 60001, cost rows (gold 100 per step): 1 青铜+1, 2 青铜+2, 3 青铜+3, 4 白银+1 (the
// breakthrough), 5 白银+2 (its step needs rank 20), 6 白银+3 (the top). Level L grants physical
// defence 5L, attack 10L and crit L (in that order). Skill 60002 has table rows but no cost rows.
// Rank row L is named "位阶L"; the role stands at rank 10.

#include <memory>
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
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/SkillMainModel.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/TableReport.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/mainskill/MainSkillUpConfirmPanel.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"
#include "ui/hero/mainskill/MainSkillUpResultPanel.h"

namespace Veyrun::Testing {

// The attribute popup of these tests: keeps the rises and the text it was given.
class FixtureAllHeroesShuXingUp final : public BasePanel, public IHeroShuXingUpTarget {
 public:
  static std::vector<std::pair<std::vector<AttributeVo>, std::string>>& Calls() {
    static std::vector<std::pair<std::vector<AttributeVo>, std::string>> calls;
    return calls;
  }
  void Create(const std::vector<AttributeVo>& rises, const std::string& desc) override {
    Calls().emplace_back(rises, desc);
  }
};

class MainSkillUpTest : public HeroScreensTest {
 protected:
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  static constexpr int32_t kSkill = 60001;
  static constexpr int32_t kNoCostSkill = 60002;
  static constexpr int32_t kGatedLevel = 5;
  static constexpr int32_t kGate = 20;

  void SetUp() override {
    HeroScreensTest::SetUp();
    FixtureAllHeroesShuXingUp::Calls().clear();
    failGuides = 0;
    for (int32_t id : {PANEL_ID::MainSkillUpPanel, PANEL_ID::MainSkillUpConfirmPanel, PANEL_ID::MainSkillUpResultPanel})
      UsePrefab(PathOf(id));
    Prefab::Register(overrides, PathOf(PANEL_ID::HeroShuXingUpPanel),
                     ScreenDescription<FixtureAllHeroesShuXingUp>(
                         {.name = "HeroShuXingUpPanel", .intPanelId = PANEL_ID::HeroShuXingUpPanel}, {}));
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder({.name = "ItemGetMethodPanel",
                                                           .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                           .useDestroyTween = false}));
    AddPrefab(MainSkillUpResultPanel::kSmallEffect, Prefab::Node("Fx_weijieUpXiao"));
    AddPrefab(MainSkillUpResultPanel::kBigEffect, Prefab::Node("Fx_weijieUp"));
    AddAsset("PicRes/skillIcon/zj1.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    MakeSkillTables();
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    failGuide = CallBackFunctionWithObject::Named(nullptr, "count", [this](const Payload&) { ++failGuides; });
    EventCenter::instance().AddListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    role = ModelOf(&ModelSet::roleVo);
    role->level = 10;
    role->jinbi = 1000;
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    RunFrames(1);
    overrides.End();
    HeroScreensTest::TearDown();
  }

  static std::string MainSkillLine(int32_t id, int32_t level) {
    const std::string l = std::to_string(level);
    return std::to_string(id) + "," + l + ",14|" + std::to_string(5 * level) + "#12|" + std::to_string(10 * level) +
           "#20|" + l + ",0|0,天雷,造成#点伤害,zj1,1,0,300,60,5,5,0,0,7,,null,0,ani,1,0|0|" +
           std::to_string(100 * level) + ",3,next\r\n";
  }
  static DropVo Gold(int64_t n) { return DropVo(ResourceType::DROP_JINBI, 0, n); }

  void MakeSkillTables() {
    auto skills = std::make_shared<StaticMainSkillPool>();
    std::string lines = "h\r\n";
    for (int32_t level = 1; level <= 6; ++level) lines += MainSkillLine(kSkill, level);
    lines += MainSkillLine(kNoCostSkill, 1);
    Tables::TableReport report("Config/SkillMain");
    skills->AddData(StaticDataPool::LoadData(lines, &report));
    ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
    tables->staticMainSkillPool = skills;
    auto costs = std::make_shared<StaticMainSkillCostPool>();
    const int32_t steps[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    for (int32_t level = 1; level <= 6; ++level) {
      StaticMainSkillCostVo row;
      row.id = kSkill, row.level = level, row.lLevel = steps[level - 1][0], row.sLevel = steps[level - 1][1];
      row.desc = "第" + std::to_string(level) + "步#伤害+" + std::to_string(level);
      row.upgradeLevel = level == kGatedLevel ? kGate : 1;
      if (level < 6) row.needResources = {Gold(100)};
      costs->datapool.push_back(row);
    }
    tables->staticMainSkillCostPool = costs;
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    for (int32_t level = 1; level <= 30; ++level) {
      StaticZhuJueWeiJieVo row;
      row.level = level, row.weiJieName = "位阶" + std::to_string(level);
      ranks->datapool.push_back(row);
    }
    tables->staticZhuJueWeiJiePool = ranks;
  }

  // The model's record of the skill at that level.
  std::shared_ptr<SkillMainLevelVo> Learn(int32_t skillId, int32_t level) {
    SkillMainModel& model = *models->skillMainModel;
    SkillMainModel::Skill skill = model.GetSkillVo(skillId);
    if (!skill) {
      skill = std::make_shared<SkillMainLevelVo>();
      skill->templateId = skillId;
      skill->open = true;
      model.skills.push_back(skill);
    }
    skill->level = level;
    return skill;
  }
  // The upgrade screen opened as its openers do: by id, configured in the completion callback.
  MainSkillUpPanel* OpenUp(int32_t level, int32_t skillId = kSkill) {
    auto skill = Learn(skillId, level);
    up = Open(PANEL_ID::MainSkillUpPanel);
    auto* panel = up ? up.get()->GetComponent<MainSkillUpPanel>() : nullptr;
    if (panel) panel->Create(*skill);
    return panel;
  }
  // Reply 1208 with the skill at that level, as the server sends it, through the real model.
  void Reply(int32_t level, int32_t skillId = kSkill) {
    Respond(R"({"pd":1208,"a":[{"a":)" + std::to_string(skillId) + R"(,"b":)" + std::to_string(level) + "}]}");
    RunFrames(1);
  }
  // The skill ids of the main-skill requests sent.
  std::vector<int32_t> SkillRequests() const {
    std::vector<int32_t> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 49) out.push_back(packet.value("skillId", 0));
    }
    return out;
  }
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }
  static bool Greyed(const Engine::Ref<Engine::GameObject>& button) {
    const Ui::Sprite* sprite = button.Get() ? button.Get()->GetComponent<Ui::Sprite>() : nullptr;
    return sprite && sprite->color == Engine::Color{0, 0, 0, 1};
  }
  static bool On(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }
  static UiObject Of(const Engine::Ref<Engine::GameObject>& object) { return UiObject(object.Get()); }

  InstallScope overrides;
  RoleVo* role = nullptr;
  UiObject up;
  std::vector<std::string> sounds;
  CallBackFunctionWithObject failGuide;
  int failGuides = 0;
};

}  // namespace Veyrun::Testing
