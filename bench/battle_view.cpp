// The battle view's cost. A shown battle against the same battle headless: the 7 against 7
// flight battle from seed 1 with every fighter presented by the view centre (fixture models),
// the centre's logic-frame step after every logic frame and two rendered-frame steps per logic
// frame (60 rendered frames a second); the headless one runs the logic frames only. Counter
// "view/headless" is the ratio of their times.
//
// A speed change over N live registered effects (linear in N).
//
// The hit-explosion queue in dense battles: 20 against 20 with real skills, one after another on
// one centre for 3 minutes of logic frames, every execution hit queuing one explosion on its
// target as the skill views do, one released per logic frame; counter "longest backlog".
//
// A dense shown battle: 20 against 20 with every execution code (DevBattle's code rows, effects
// spawning from assets that carry their flight and link components), 200 live projectiles and 50
// links among its fighters, against the same battle headless. Per logic frame: the logic frame
// with the view centre's step, shown against headless ("logic view/headless"); per rendered frame
// (60 a second, the battle's own host idle): the engine's frame over every shown effect, as a
// ratio to a headless logic frame ("rendered/headless logic"); the effects the views spawned per
// logic frame and those registered with the view centre on average.
//
// Line redraws: N links among the dense battle's fighters redrawn once each (linear in N).
//
// 40 shown fighters turning in their wind-up: the view part of one logic frame for all of them
// (one rotation blend each; the logic fighter's own frame is stubbed out) and of one rendered
// frame (one position blend each), with the engine's journal off. Counter "allocs" is the heap allocations per call, 0
// on both paths.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkillServices.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/BattleScreenSeams.h"
#include "battle/view/NormalActive.h"
#include "battle/view/ViewServices.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/FlightEffects.h"
#include "battle/view/effects/LineEffects.h"
#include "core/defines/BattleDefine.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/pools/ActivePool.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/LineRenderer.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/BattleFixtures.h"
#include "support/CountingNew.h"
#include "support/ShownModels.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {
namespace {

constexpr int32_t kDenseProjectiles = 200;
constexpr int32_t kDenseLinks = 50;

// An effect asset for a start position: the flight or link component it configures.
Engine::GameObject* EffectAsset(Engine::Transform* parent, int32_t position) {
  Engine::GameObject* obj = Engine::GameObject::Create("Fx", parent);
  obj->AddComponent<DeleteEft>();
  const auto lines = [obj](int n) {
    LineRenderers l;
    for (int i = 0; i < n; ++i)
      l.emplace_back(Engine::GameObject::Create("Line", obj->transform())->AddComponent<Engine::LineRenderer>());
    return l;
  };
  switch (position) {
    case 13: obj->AddComponent<BulletSkill>(); break;
    case 14: obj->AddComponent<ZhiFeiSkill>(); break;
    case 16: obj->AddComponent<PingPangSkill>(); break;
    case 22: obj->AddComponent<PaiJiPaoSkill>(); break;
    case 15: obj->AddComponent<LineEffect>()->lines = lines(3); break;
    case 23: obj->AddComponent<LineTunShiEffect>()->lines = lines(1); break;
    case 24: obj->AddComponent<LineShaShaEffect>()->lines = lines(20); break;
    default: break;
  }
  return obj;
}

// Pooled effect loads finish inside the call with the code rows' assets; others find nothing.
// A pool stands while it lives, since spawning asks for one.
class EffectLoads {
 public:
  EffectLoads() {
    if (!ActivePool::instance) pool_ = std::make_unique<ActivePool>();
    VEYRUN_HOTFIX_SLOT_(&ActivePool::GetResAsync)
        .Fill([](ActivePool*, const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                 Engine::Vector3 scale, const Payload& param, const CallBackGameObject& callback, bool) {
          int32_t position = -1;
          if (url == DevBattle::kCodeHitEffect) position = 7;
          for (int32_t code = 1; code <= BattleSkiUnitCenter::kLastExecutionCode && position < 0; ++code)
            if (url == DevBattle::CodeStartEffect(code)) position = DevBattle::CodeStartPosition(code);
          if (position < 0 || !parent) return;
          ++built;
          Engine::GameObject* obj = EffectAsset(parent, position);
          obj->transform()->SetLocalPosition(pos);
          obj->transform()->SetLocalScale(scale);
          if (callback) callback(obj, param);
        });
  }
  ~EffectLoads() { VEYRUN_HOTFIX_SLOT_(&ActivePool::GetResAsync).Clear(); }
  // Assets built so far, over every instance.
  static inline int64_t built = 0;

 private:
  std::unique_ptr<ActivePool> pool_;
  EffectLoads(const EffectLoads&) = delete;
  EffectLoads& operator=(const EffectLoads&) = delete;
};

BattleFxCenter& View() {
  static BattleFxCenter* view = [] {
    Engine::GameObject* scene = Engine::GameObject::Create("BattleFxCenter");
    auto* v = scene->AddComponent<BattleFxCenter>();
    v->mainFxTrs = Engine::GameObject::Create("MainFx", scene->transform())->transform();
    v->tsShipParent = Engine::GameObject::Create("ShipParent", scene->transform())->transform();
    return v;
  }();
  return *view;
}

// What a shown battle leaves on the view centre goes: models, spawned effects, the presented
// fighters and the head bars, which the battle screen would take with it.
void ClearShownBattle(BattleFxCenter& view) {
  for (Engine::Transform* root : {view.mainFxTrs.Get(), view.tsShipParent.Get(), BattlePanelSeam::Get().DamageLayer()})
    while (root && root->childCount() > 0) Engine::Object::DestroyImmediate(root->GetChild(0)->gameObject());
  view.allSkillFx.clear();
  view.waitAddFx.clear();
  view.allNormalActive.clear();
}

// One flight battle to its end; with `view` shown by it. Seconds taken.
double RunFlightBattle(BattleFxCenter* view) {
  static std::vector<Assets::AssetHandlePtr> handles;
  static std::vector<Engine::GameObject*> controls;
  // A fresh controller each battle, as the battle map is loaded anew.
  Engine::GameObject* host = Engine::GameObject::Create("BattleMap");
  BattleControl& control = *host->AddComponent<BattleControl>();
  control.trace().SetMode(BattleTraceMode::Off);
  DevBattle::Spec spec;
  spec.realSkills = true;
  spec.flights = true;
  if (view) {
    view->InitBattleFxCenter(&handles, &control, Engine::GameObject::Create("Map"));
    spec.fxCenter = view->Handle();
  }
  DevBattle::Build(control, spec);
  control.StartZhanDou(1);
  BattleCenter& centre = *control.battleCenter;
  const auto start = std::chrono::steady_clock::now();
  for (int guard = 0; guard < 100000 && centre.IFWorking(); ++guard) {
    centre.UpdateOnFrame();
    if (view) {
      view->UpdateTheLogFrame(centre.nowFrame);
      view->Update();
      view->Update();
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Everything the battle made goes now, outside the timing.
  if (view) {
    ClearShownBattle(*view);
    handles.clear();
  }
  Engine::Object::DestroyImmediate(host);
  return seconds;
}

void BM_ShownAgainstHeadless(benchmark::State& state) {
  Bench::UseFlightBattle();
  Bench::LoadModelsAtOnce();
  BattleFxCenter& view = View();
  double shown = 0, headless = 0;
  for (auto _ : state) {
    headless += RunFlightBattle(nullptr);
    shown += RunFlightBattle(&view);
  }
  state.counters["view/headless"] = headless > 0 ? shown / headless : 0;
  state.counters["shown ms/battle"] = shown * 1000 / static_cast<double>(state.iterations());
  state.counters["headless ms/battle"] = headless * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShownAgainstHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpeedChangeOverLiveEffects(benchmark::State& state) {
  BattleFxCenter& view = View();
  view.ifUseModel = true;
  view.allSkillFx.clear();
  const auto n = static_cast<int>(state.range(0));
  Engine::GameObject* holder = Engine::GameObject::Create("Effects", view.mainFxTrs.Get());
  for (int i = 0; i < n; ++i) {
    Engine::GameObject* fx = Engine::GameObject::Create("Fx", holder->transform());
    fx->AddComponent<DeleteEft>();
    view.RegisterSpeedFx(fx);
  }
  float speed = 1;
  for (auto _ : state) {
    speed = speed == 1 ? 2.0f : 1.0f;
    view.ChangeShowAniAndFxSpeed(speed);
  }
  state.SetComplexityN(n);
  view.allSkillFx.clear();
  Engine::Object::DestroyImmediate(holder);
}
BENCHMARK(BM_SpeedChangeOverLiveEffects)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// Every execution hit queues an explosion on the centre, as the skill views do.
class QueuingCentre final : public BattleSkiUnitCenter {
 public:
  const std::vector<BaseActive*>& MakeTakeOnlySkiEffect(BaseSkillExecute* skub, const PasSkiEftVo* fdVo,
                                                        const std::vector<PasSkiEftVo>& eftVos, bool flag) override {
    const std::vector<BaseActive*>& hit = BattleSkiUnitCenter::MakeTakeOnlySkiEffect(skub, fdVo, eftVos, flag);
    if (BattleFxCenter* view = BattleFxCenter::instance)
      for (BaseActive* target : hit) view->GetFxObjSkillBaoDianBySkillUrl("Effects/Hit", 7, target, false);
    return hit;
  }
};

class QueuingSkills final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return std::make_shared<QueuingCentre>(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    auto judge = std::make_shared<BaseJudgerSkillCast>();
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

void BM_ExplosionBacklog(benchmark::State& state) {
  Bench::UseFixtureToughness();
  Bench::LoadModelsAtOnce();
  BattleFxCenter& view = View();
  static QueuingSkills skills;
  constexpr int64_t kThreeMinutes = 3 * 60 * 30;
  size_t longest = 0;
  int64_t frames = 0;
  int battles = 0;
  std::vector<Assets::AssetHandlePtr> handles;
  for (auto _ : state) {
    view.waitAddFx.clear();
    // Battles one after another on one centre until 3 minutes of logic frames: the queue is
    // never cleared, so what one battle leaves waits into the next.
    for (int64_t played = 0; played < kThreeMinutes; ++battles) {
      Engine::GameObject* host = Engine::GameObject::Create("BattleMap");
      BattleControl& control = *host->AddComponent<BattleControl>();
      view.InitBattleFxCenter(&handles, &control, Engine::GameObject::Create("Map"));
      DevBattle::Spec spec;
      spec.perSide = 20;
      spec.realSkills = true;
      spec.skillServices = &skills;
      spec.fxCenter = view.Handle();
      DevBattle::Build(control, spec);
      control.StartZhanDou(1 + battles);
      BattleCenter& centre = *control.battleCenter;
      // No pool: released entries find nothing to spawn, as with an asset that is missing.
      for (int guard = 0; guard < 100000 && centre.IFWorking() && played < kThreeMinutes; ++guard, ++played) {
        centre.UpdateOnFrame();
        view.UpdateTheLogFrame(centre.nowFrame);
        longest = std::max(longest, view.waitAddFx.size());
      }
      frames += centre.nowFrame;
      for (const auto& f : centre.GetAllActiveList())
        if (Engine::GameObject* model = f->modelObject.Get()) Engine::Object::DestroyImmediate(model);
      handles.clear();
      Engine::Object::DestroyImmediate(host);
    }
  }
  state.counters["longest backlog"] = static_cast<double>(longest);
  state.counters["frames/battle"] = static_cast<double>(frames) / battles;
  state.counters["battles"] = static_cast<double>(battles) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExplosionBacklog)->Unit(benchmark::kMillisecond)->Iterations(1);

// The dense battle of every code, headless or shown, with its extra projectiles and links when
// shown; rebuilt by Renew when it has ended.
class DenseBattle {
 public:
  explicit DenseBattle(BattleFxCenter* view) : view_(view) { Build(); }
  ~DenseBattle() { Clear(); }
  DenseBattle(const DenseBattle&) = delete;
  DenseBattle& operator=(const DenseBattle&) = delete;

  BattleCenter& centre() { return *control_->battleCenter; }
  void Renew() {
    if (centre().IFWorking()) return;
    Clear();
    Build();
  }
  // One logic frame, with the view centre's step when shown.
  void LogicFrame() {
    centre().UpdateOnFrame();
    if (view_) view_->UpdateTheLogFrame(centre().nowFrame);
  }
  // The execution codes live now, added to `seen`.
  void CodesLive(std::bitset<BattleSkiUnitCenter::kLastExecutionCode + 1>& seen) {
    for (const auto& e : control_->battleSkiUnitCenter->GetAllSkillExecuteUnit())
      if (e && e->ownActive) seen.set(static_cast<size_t>(e->GetSkiEftType()));
  }
  std::vector<LineEffect*> Links(int32_t n) {
    std::vector<LineEffect*> made;
    const auto& fighters = centre().GetAllActiveList();
    for (int32_t i = 0; i < n && fighters.size() > 1; ++i) {
      const auto& from = fighters[static_cast<size_t>(i) % fighters.size()];
      const auto& to = fighters[static_cast<size_t>(i * 7 + 3) % fighters.size()];
      auto* link = EffectAsset(view_->mainFxTrs.Get(), 15)->GetComponent<LineEffect>();
      link->Create(from, to);
      made.push_back(link);
    }
    return made;
  }

 private:
  void Build() {
    host_ = Engine::GameObject::Create("BattleMap");
    control_ = host_->AddComponent<BattleControl>();
    control_->trace().SetMode(BattleTraceMode::Off);
    DevBattle::Spec spec;
    spec.perSide = 20;
    spec.realSkills = true;
    spec.executionCode = -1;
    if (view_) {
      map_ = Engine::GameObject::Create("Map");
      view_->InitBattleFxCenter(&handles_, control_, map_);
      spec.fxCenter = view_->Handle();
    }
    DevBattle::Build(*control_, spec);
    control_->StartZhanDou(1 + battles_++);
    // The frames are stepped here, not by the battle's own host.
    host_->SetActive(false);
    if (!view_) return;
    const auto& fighters = centre().GetAllActiveList();
    for (int32_t i = 0; i < kDenseProjectiles; ++i) {
      const BattleV2& from = *fighters[static_cast<size_t>(i) % fighters.size()]->stateVo->nowPosV2;
      const BattleV2& to = *fighters[static_cast<size_t>(i * 3 + 1) % fighters.size()]->stateVo->nowPosV2;
      Engine::GameObject* shot = EffectAsset(view_->mainFxTrs.Get(), 14);
      // Far too slow to arrive while measured.
      shot->GetComponent<ZhiFeiSkill>()->Create({from.x, 1, from.y}, {to.x, 1, to.y}, 1000000);
      view_->RegisterSpeedFx(shot);
      extras_.push_back(shot);
    }
    for (LineEffect* link : Links(kDenseLinks)) extras_.push_back(link->gameObject());
  }
  void Clear() {
    for (const auto& extra : extras_)
      if (Engine::GameObject* obj = extra.Get()) Engine::Object::DestroyImmediate(obj);
    extras_.clear();
    if (view_) ClearShownBattle(*view_);
    handles_.clear();
    Engine::Object::DestroyImmediate(host_);
    if (map_) Engine::Object::DestroyImmediate(map_);
    map_ = nullptr;
  }

  BattleFxCenter* view_;
  Engine::GameObject* host_ = nullptr;
  Engine::GameObject* map_ = nullptr;
  BattleControl* control_ = nullptr;
  int32_t battles_ = 0;
  std::vector<Engine::Ref<Engine::GameObject>> extras_;
  std::vector<Assets::AssetHandlePtr> handles_;
};

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DenseShownBattleFrames(benchmark::State& state) {
  InstallScope viewLayer = BattleView::Install();
  Bench::UseFixtureToughness();
  Bench::LoadModelsAtOnce();
  EffectLoads effects;
  BattleFxCenter& view = View();
  view.ifUseModel = true;
  // The engine's journal off, as on a phone.
  Engine::Journal::SetEnabled(false);
  DenseBattle headless(nullptr);
  DenseBattle shown(&view);
  double logicHeadless = 0, logicShown = 0, rendered = 0;
  std::bitset<BattleSkiUnitCenter::kLastExecutionCode + 1> codes;
  size_t liveEffects = 0;
  const int64_t builtBefore = EffectLoads::built;
  for (auto _ : state) {
    state.PauseTiming();
    headless.Renew();
    shown.Renew();
    shown.CodesLive(codes);
    liveEffects += view.allSkillFx.size();
    state.ResumeTiming();
    logicHeadless += SecondsOf([&] { headless.LogicFrame(); });
    logicShown += SecondsOf([&] { shown.LogicFrame(); });
    rendered += SecondsOf([] {
                  Engine::Player::Step(1.0 / 60);
                  Engine::Player::Step(1.0 / 60);
                }) /
                2;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["logic view/headless"] = logicHeadless > 0 ? logicShown / logicHeadless : 0;
  state.counters["rendered/headless logic"] = logicHeadless > 0 ? rendered / logicHeadless : 0;
  state.counters["headless logic us"] = logicHeadless * 1e6 / n;
  state.counters["shown logic us"] = logicShown * 1e6 / n;
  state.counters["rendered us"] = rendered * 1e6 / n;
  state.counters["registered effects"] = static_cast<double>(liveEffects) / n;
  state.counters["spawns/logic frame"] = static_cast<double>(EffectLoads::built - builtBefore) / n;
  state.counters["codes run"] = static_cast<double>(codes.count());
  Engine::Journal::SetEnabled(true);
}
BENCHMARK(BM_DenseShownBattleFrames)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LineRedraws(benchmark::State& state) {
  InstallScope viewLayer = BattleView::Install();
  Bench::UseFixtureToughness();
  Bench::LoadModelsAtOnce();
  BattleFxCenter& view = View();
  view.ifUseModel = true;
  DenseBattle shown(&view);
  std::vector<LineEffect*> links = shown.Links(static_cast<int32_t>(state.range(0)));
  for (auto _ : state)
    for (LineEffect* link : links) link->Update();
  state.SetComplexityN(state.range(0));
  for (LineEffect* link : links) Engine::Object::DestroyImmediate(link->gameObject());
}
BENCHMARK(BM_LineRedraws)->Arg(10)->Arg(50)->Arg(200)->Arg(800)->Complexity(benchmark::oN);

// 40 presented fighters of a 20 against 20 battle, all in their wind-up towards a new facing.
class ShownFighters {
 public:
  ShownFighters() {
    Bench::UseFixtureToughness();
    Bench::LoadModelsAtOnce();
    BattleFxCenter& view = View();
    host_ = Engine::GameObject::Create("BattleMap");
    BattleControl& control = *host_->AddComponent<BattleControl>();
    control.trace().SetMode(BattleTraceMode::Off);
    view.InitBattleFxCenter(&handles_, &control, Engine::GameObject::Create("Map"));
    DevBattle::Spec spec;
    spec.perSide = 20;
    spec.withMainPlayers = false;
    spec.fxCenter = view.Handle();
    DevBattle::Build(control, spec);
    for (const auto& f : view.allNormalActive) {
      f->stateVo->state = StateDefine::USESKILL_START;
      f->stateVo->qianYaoStartFrame = 0;
      f->stateVo->nowForward = BattleV2::New(1, 0);
      fighters.push_back(f.get());
    }
    // Only the view part is measured, with the engine's journal off.
    VEYRUN_HOTFIX_SLOT_(&BaseActive::UpdateFrameLogic).Fill([](BaseActive*, int64_t) {});
    Engine::Journal::SetEnabled(false);
  }
  ~ShownFighters() {
    VEYRUN_HOTFIX_SLOT_(&BaseActive::UpdateFrameLogic).Clear();
    Engine::Journal::SetEnabled(true);
    for (NormalActive* f : fighters)
      if (Engine::GameObject* model = f->modelObject.Get()) Engine::Object::DestroyImmediate(model);
    View().allNormalActive.clear();
    handles_.clear();
    Engine::Object::DestroyImmediate(host_);
  }
  ShownFighters(const ShownFighters&) = delete;
  ShownFighters& operator=(const ShownFighters&) = delete;

  std::vector<NormalActive*> fighters;

 private:
  Engine::GameObject* host_ = nullptr;
  std::vector<Assets::AssetHandlePtr> handles_;
};

void BM_FortyFightersLogicFrame(benchmark::State& state) {
  ShownFighters shown;
  int64_t frame = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    // The turn restarts every 15 frames, so each frame blends.
    frame = frame % 14 + 1;
    const uint64_t before = Bench::AllocationCount();
    for (NormalActive* f : shown.fighters) f->UpdateFrameLogic(frame);
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["fighters"] = static_cast<double>(shown.fighters.size());
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FortyFightersLogicFrame);

void BM_FortyFightersRenderedFrame(benchmark::State& state) {
  ShownFighters shown;
  uint64_t allocations = 0;
  float far = 1;
  for (auto _ : state) {
    // A new target now and then, so the blend never settles.
    far = -far;
    for (NormalActive* f : shown.fighters) f->tempShiJiPos.x = far;
    const uint64_t before = Bench::AllocationCount();
    for (NormalActive* f : shown.fighters) f->NormalActiveUpdate();
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["fighters"] = static_cast<double>(shown.fighters.size());
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FortyFightersRenderedFrame);

}  // namespace
}  // namespace Veyrun
