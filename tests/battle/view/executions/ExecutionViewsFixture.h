#pragma once
// A shown battle with the real skills library and the execution views installed: four presented
// fighters, effect assets whose copies the spawn journal names, skill sounds that come back as
// playing sources, and a record of the effects asked to fade out.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "battle/SkillTestSupport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/skills/SkillLibrary.h"
#include "battle/skills/SkillTakeEffect.h"
#include "battle/space/BattleV2.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/executions/ExecutionView.h"
#include "battle/view/executions/ExecutionViews.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::Testing {

// The one lock of the execution tests, reachable from a view fixture.
struct ExecutionLocks : SkillTest {
  using SkillTest::Lock;
};

class ExecutionViewTest : public ViewTest {
 protected:
  using S = SkillDefine;
  static constexpr const char* kStart = "Effects/Skill/Start";
  static constexpr const char* kHit = "Effects/Skill/Hit";
  static constexpr const char* kSound = "whoosh";

  void SetUp() override {
    ViewTest::SetUp();
    Skills::Install(skillLibrary);
    Show();
    BattleView::InstallExecutionViews(views);
    centre()->seed = {1};
    caster = Presented(1, 1, 1, 1);
    ally = Presented(1, 3, 2, 1);
    target = Presented(2, 2, 3, 6);
    other = Presented(2, 4, 2, 6);
    // Clearing the journal also forgets the templates: it is cleared once, before they are made.
    Engine::Journal::Clear();
    for (const char* url : {kStart, kHit}) Asset(url);
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t);
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao))
        .Fill([this](AudioManager*, const std::string&, const std::string& name, int32_t) {
          auto* source = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
          source->SetClip(std::make_shared<Engine::AudioClip>(Engine::AudioClip{name, 5}));
          source->Play();
          sounds.push_back(source);
          return source;
        });
    VEYRUN_HOTFIX_FILL(&DeleteEft::StopAndDestoryThisFx,
                       [this](DeleteEft* eft) { faded.push_back(eft->gameObject()); });
  }

  void TearDown() override {
    using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t);
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao)).Clear();
    VEYRUN_HOTFIX_FILL(&DeleteEft::StopAndDestoryThisFx, nullptr);
    VEYRUN_HOTFIX_FILL(&SkillTakeEffect::MakeGetEftTargets, nullptr);
    views.End();
    skillLibrary.End();
    ViewTest::TearDown();
  }

  // A pooled effect asset: each load is a copy of a template named `url`, so the journal names
  // it; `extra` adds the asset's components.
  void Asset(const std::string& url, const std::function<void(Engine::GameObject&)>& extra = nullptr) {
    Engine::GameObject* original = Engine::GameObject::Create(url);
    original->SetActive(false);
    Engine::MarkTemplate(original, [url, extra](Engine::Transform* p) {
      Engine::GameObject* copy = Engine::GameObject::Create(url + " copy", p);
      copy->AddComponent<DeleteEft>();
      if (extra) extra(*copy);
      return copy;
    });
    loads->Prefab(url, [original](Engine::Transform* p) { return Engine::Instantiate(original, p, {}); });
  }

  // An effect row of execution `code`: start effect at position code 12, hit explosion at the
  // target's bottom, the test sound; locked by the lock it is given.
  StaticEffectVo& Row(int32_t code, int32_t yanChi = 0, int32_t shuaXin = 0, int32_t allTime = 0) {
    StaticEffectVo& row = rows.emplace_back();
    row.id = 700 + static_cast<int32_t>(rows.size());
    row.eftType = code;
    row.targetType = S::JudgeTarget_MoRen;
    row.findTargetDis = 400;
    row.yanChiTime = yanChi;
    row.shuaXinTime = shuaXin;
    row.eftAllTime = allTime;
    row.flySpeed = 30;
    row.eftFxUrl = kStart;
    row.eftFxPos = S::SkiFxStay_SkillNowPos;
    row.soundEffect = kSound;
    row.baoDianFxUrl = kHit;
    row.baoDianFxStay = S::SkiFxStay_TargetButtom;
    return row;
  }
  // A skill of judge level `level`.
  static std::shared_ptr<BattleSkillVo> Skill(int32_t level) {
    auto row = std::make_shared<StaticSkillVo>();
    row->id = level * 10000 + 2;
    row->skillType = 1;
    return std::make_shared<BattleSkillVo>(row);
  }
  // Cast by the caster at the current frame of the battle (created and stepped once).
  std::shared_ptr<BaseSkillExecute> Cast(const StaticEffectVo& row, std::shared_ptr<BattleSkillVo> skill,
                                         std::shared_ptr<SkiLockTargetData> lock, BaseActive* by = nullptr) {
    skills().CreateSkillByExcEffectVo(by ? by : caster.get(), std::move(lock), skill, skill, {&row});
    return skills().GetAllSkillExecuteUnit().back();
  }
  std::shared_ptr<SkiLockTargetData> LockOn(BaseActive* actor) const { return ExecutionLocks::Lock(actor); }
  void Step(int64_t frame) {
    centre()->nowFrame = frame;
    skills().UpdateFrameScene(frame);
    view->UpdateTheLogFrame(frame);
  }
  // Every hit finds these actors.
  void HitsFind(std::vector<BaseActive*> actors) {
    VEYRUN_HOTFIX_FILL(&SkillTakeEffect::MakeGetEftTargets,
                       [actors](SkillTakeEffect* take) { take->allTargets = actors; });
  }
  void ReleaseQueuedExplosions() {
    while (!view->waitAddFx.empty()) view->AddWaitBaoDianList();
  }
  // Later spawns are read from here on.
  void Mark() { spawnMark = Engine::Journal::Spawns().size(); }
  std::vector<Engine::SpawnRecord> Spawned() const {
    const auto& all = Engine::Journal::Spawns();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(spawnMark, all.size())), all.end()};
  }
  std::vector<Engine::SpawnRecord> SpawnsOf(const std::string& url) const {
    std::vector<Engine::SpawnRecord> found;
    for (const auto& s : Spawned())
      if (s.templateName == url) found.push_back(s);
    return found;
  }
  static ExecutionViewState& Shown(BaseSkillExecute& unit) {
    auto* state = dynamic_cast<ExecutionViewState*>(&unit);
    EXPECT_NE(state, nullptr) << "not a view";
    static ExecutionViewState none;
    return state ? *state : none;
  }
  static size_t Playing(const std::vector<Engine::AudioSource*>& list) {
    size_t n = 0;
    for (const auto* s : list) n += s->isPlaying() ? 1 : 0;
    return n;
  }
  BattleSkiUnitCenter& skills() const { return *control->battleSkiUnitCenter; }

  std::shared_ptr<NormalActive> caster, ally, target, other;
  std::deque<StaticEffectVo> rows;
  std::vector<Engine::AudioSource*> sounds;
  std::vector<Engine::GameObject*> faded;
  size_t spawnMark = 0;
  InstallScope skillLibrary;
  InstallScope views;
};

}  // namespace Veyrun::Testing
