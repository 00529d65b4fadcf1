/*
 * Turns skill and hit events into effect objects. GetFxObjBySkillTypeAndPos looks up a position
 * code in a table and either queues an entry in waitAddFx or fills a record and spawns at once
 * through SpawnPooled, whose callback hands object and record to the loader. AddWaitBaoDianList
 * has to be called repeatedly to empty the queue, one entry a call. The direct methods copy a
 * ready template instead and enter the copy in the speed list. Pooled loads can finish later, so
 * records hold weak fighter pointers and callbacks run only while the centre exists.
 */
#include <array>
#include <cmath>
#include <optional>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/EffectLoadTool.h"
#include "battle/view/ViewAssetPaths.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/FighterModelComponents.h"
#include "battle/view/effects/FlightEffects.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/effects/SkillFxBase.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

// Skill effects by position code, the hit-explosion queue and the direct explosions.
namespace Veyrun {
namespace {

// How a position code resolves.
enum class Spawn {
  None,
  QueueCaster,  // a hit-explosion entry under the caster's anchor
  QueueTarget,  // the same under the target's anchor
  Scene,        // a scene record for SeceneSkillLoaded
  Fly,          // a flight record
  Link,         // a link record
};
// Where a loaded effect starts.
enum class At { Zero, CasterLogic, TargetLogic, CallPos, CallStart, CasterMuzzle, CasterWrist, SummonCell };
// The facing of a scene record.
enum class Facing { Zero, Caster, Call, Ones, CampZ, Target };

using Loader = void (*)(Engine::GameObject*, const Payload&);

// One row of the position table. Fields that a row's kind does not use hold neutral values, so
// build rows through Q, S, F and L, which fill them in.
struct PosCode {
  Spawn spawn;
  int32_t anchor;  // queue codes: the fighter's anchor type
  At at;
  Facing facing;
  // Null for queue rows, which return before a loader is called; the other kinds need one.
  Loader loader;
  bool withFighters;  // flight records: attacker and target
  bool withEnd;       // flight records: end = endV2
  bool withFrames;    // flight records: frames = allFlyTime
  bool linkTarget;    // link records: to = target
};

// Queue rows need only the anchor, because the entry waits in waitAddFx with no record or loader.
constexpr PosCode Q(Spawn s, int32_t anchor) {
  return {s, anchor, At::Zero, Facing::Zero, nullptr, false, false, false, false};
}
constexpr PosCode S(At at, Facing f) {
  return {Spawn::Scene, 0, at, f, &EffectLoadTool::SeceneSkillLoaded, false, false, false, false};
}
constexpr PosCode F(At at, Loader l, bool fighters, bool end, bool frames) {
  return {Spawn::Fly, 0, at, Facing::Zero, l, fighters, end, frames, false};
}
// Links start at zero because their ends come from the fighters in the record, not from a
// position.
constexpr PosCode L(Loader l, bool target) {
  return {Spawn::Link, 0, At::Zero, Facing::Zero, l, false, false, false, target};
}

// Codes 0 to 25; every other code (999 among them) spawns nothing.
constexpr std::array<PosCode, 26> kPosCodes = {{
    Q(Spawn::QueueCaster, 0),                                                     // 0 caster bottom
    Q(Spawn::QueueCaster, 1),                                                     // 1 caster body
    Q(Spawn::QueueCaster, 2),                                                     // 2 caster top: the body anchor
    Q(Spawn::QueueCaster, 4),                                                     // 3 caster wrist
    Q(Spawn::QueueCaster, 5),                                                     // 4 caster weapon
    S(At::CasterLogic, Facing::Caster),                                           // 5 at the caster
    Q(Spawn::QueueTarget, 0),                                                     // 6 target bottom
    Q(Spawn::QueueTarget, 1),                                                     // 7 target body
    Q(Spawn::QueueTarget, 2),                                                     // 8 target top: the body anchor
    Q(Spawn::QueueTarget, 4),                                                     // 9 target wrist
    Q(Spawn::QueueTarget, 5),                                                     // 10 target weapon
    S(At::TargetLogic, Facing::Call),                                             // 11 at the target
    S(At::CallPos, Facing::Call),                                                 // 12 at the call's position
    F(At::CasterMuzzle, &EffectLoadTool::BulletSkillLoaded, true, false, true),   // 13 tracking bullet
    F(At::CallStart, &EffectLoadTool::ZhiFeiSkillLoaded, false, true, true),      // 14 straight flight
    L(&EffectLoadTool::LineEffectLoaded, true),                                   // 15 link to the target
    F(At::CallStart, &EffectLoadTool::PingPangSkillLoaded, false, true, true),    // 16 out and back
    S(At::Zero, Facing::Ones),                                                    // 17
    S(At::Zero, Facing::Ones),                                                    // 18
    S(At::Zero, Facing::CampZ),                                                   // 19 by the caster's camp
    F(At::CasterLogic, &EffectLoadTool::NvYaoBulletLoaded, true, false, false),   // 20
    S(At::SummonCell, Facing::Target),                                            // 21 a free summon cell
    F(At::CasterWrist, &EffectLoadTool::PaiJiPaoSkillLoaded, false, true, true),  // 22 mortar shell
    L(&EffectLoadTool::LineEffectTunShiLoaded, true),                             // 23 devouring link
    L(&EffectLoadTool::LineShaShaEffectLoaded, false),                            // 24
    Q(Spawn::QueueCaster, 7),                                                     // 25 at the caster's feet
}};

// The literal text null counts as no effect, the same as an empty url.
bool NoEffect(const std::string& url) { return url.empty() || url == "null"; }

// Reads the position from the battle state rather than from the model's transform. A missing
// fighter, state or position gives the default vector, so callers need no null check.
Engine::Vector3 LogicOf(const BaseActive* fighter) {
  return fighter && fighter->stateVo && fighter->stateVo->nowPosV2 ? BatTool::GetV3ByV2(*fighter->stateVo->nowPosV2)
                                                                   : Engine::Vector3{};
}

Engine::Vector3 FacingOf(const BaseActive* fighter) {
  return fighter && fighter->stateVo && fighter->stateVo->nowForward ? BatTool::GetV3ByV2(*fighter->stateVo->nowForward)
                                                                     : Engine::Vector3{};
}

// Trades a raw fighter pointer for the battle centre's weak one, since a record can outlive the
// call that fills it. Without a battle centre the result is empty.
std::weak_ptr<BaseActive> Weak(BaseActive* fighter, const BattleFxCenter& centre) {
  if (!centre.battleControl || !centre.battleControl->battleCenter) return {};
  return centre.battleControl->battleCenter->HeldOf(fighter);
}

}  // namespace

// Asks the pool for an object and runs done when it arrives. If the pool or parent is missing, the
// path is refused, no object comes or the centre has gone, done never runs, so a caller must not
// count on it.
void BattleFxCenter::SpawnPooled(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                 Engine::Vector3 scale, const Payload& record,
                                 std::function<void(Engine::GameObject*, const Payload&)> done) {
  ActivePool* pools = ActivePool::instance;
  if (!pools || !parent || !ViewAssetPaths::Safe(url)) return;
  Engine::Ref<BattleFxCenter> self(this);
  pools->GetResAsync(
      url, parent, pos, scale, record,
      [self, url, done = std::move(done)](Engine::GameObject* obj, const Payload& param) {
        if (!obj) return;
        if (!self) {
          // The centre went meanwhile: the copy goes back to its pool, nothing else.
          if (ActivePool* p = ActivePool::instance) p->PutRes(url, obj, false);
          return;
        }
        // The centre is known to exist here, which is why the callbacks passed in may capture a
        // bare this.
        if (done) done(obj, param);
      },
      false);
}

void BattleFxCenter::GetFxObjBySkillTypeAndPos(const std::string& fxUrl, int32_t fxPosType, BaseActive* skiOwn,
                                               BaseActive* skiTarget, const BattleV2& startV2, const BattleV2& endV2,
                                               const BattleV2& nowPosV2, const BattleV2& skiFowV2, int32_t allFlyTime,
                                               bool ifMainSki, SpawnCallback cabObj) {
  VEYRUN_HOTFIX(&BattleFxCenter::GetFxObjBySkillTypeAndPos, this, fxUrl, fxPosType, skiOwn, skiTarget, startV2, endV2,
                nowPosV2, skiFowV2, allFlyTime, ifMainSki, cabObj);
  // Early returns that neither spawn nor queue anything drop cabObj without calling it.
  if (!ifUseModel || !mainFxTrs || NoEffect(fxUrl)) return;
  // Checked while still signed: a negative code cast to size_t would become a huge index. The
  // table ends at 25, so 26 and 999 both stop here.
  if (fxPosType < 0 || fxPosType >= static_cast<int32_t>(kPosCodes.size())) return;
  const PosCode& code = kPosCodes[static_cast<size_t>(fxPosType)];
  if (code.spawn == Spawn::QueueCaster || code.spawn == Spawn::QueueTarget) {
    BaseActive* on = code.spawn == Spawn::QueueCaster ? skiOwn : skiTarget;
    // Code 9, for example, finds the row with anchor 4 and asks the target for that anchor; a
    // missing fighter or anchor queues nothing.
    Engine::Transform* anchor = on ? on->GetFxTrsByPosType(code.anchor) : nullptr;
    if (!anchor) return;
    NormalFxWaitVo entry;
    entry.fxPosType = fxPosType;
    entry.bdfxUrl = fxUrl;
    entry.tempBdTrs = anchor;
    entry.ifMainSki = ifMainSki;
    entry.skiTarget = skiTarget;
    entry.cb = std::move(cabObj);
    waitAddFx.push_back(std::move(entry));
    return;
  }
  Engine::Vector3 at;
  switch (code.at) {
    case At::Zero: break;
    case At::CasterLogic: at = LogicOf(skiOwn); break;
    case At::TargetLogic: at = LogicOf(skiTarget); break;
    case At::CallPos: at = BatTool::GetV3ByV2(nowPosV2); break;
    case At::CallStart: at = BatTool::GetV3ByV2(startV2); break;
    case At::CasterMuzzle: at = skiOwn ? skiOwn->GetActivePosV3ByType(6) : Engine::Vector3{}; break;
    case At::CasterWrist: at = skiOwn ? skiOwn->GetActivePosV3ByType(4) : Engine::Vector3{}; break;
    // The cell is looked up from the target's present position and facing. No map, no cell or the
    // cell (-1, 0) ends the call, as there is no place to spawn.
    case At::SummonCell: {
      BattleMapModel* map = battleControl ? battleControl->battleMapModel.get() : nullptr;
      if (!map || !skiTarget || !skiTarget->stateVo->nowPos || !skiTarget->stateVo->nowForward) return;
      const std::shared_ptr<BattleV2> cell =
          map->GetZhaoHuanPosByActor(*skiTarget->stateVo->nowPos, *skiTarget->stateVo->nowForward);
      if (!cell || (cell->x == -1 && cell->y == 0)) return;
      at = BatTool::GetVector3ByV2Int(*cell);
      break;
    }
  }
  Payload record;
  if (code.spawn == Spawn::Scene) {
    auto vo = std::make_shared<SeceneSkillLoadedVo>();
    vo->posV3 = at;
    switch (code.facing) {
      case Facing::Zero: break;
      case Facing::Caster: vo->forwardV3 = FacingOf(skiOwn); break;
      case Facing::Call: vo->forwardV3 = BatTool::GetV3ByV2(skiFowV2); break;
      case Facing::Ones: vo->forwardV3 = {1, 1, 1}; break;
      case Facing::CampZ:
        // Camp 1 faces forward; any other camp, and a missing caster, faces back.
        vo->forwardV3 =
            skiOwn && skiOwn->battleRoleVo && skiOwn->battleRoleVo->now_camp == 1 ? BattleV2::forward : BattleV2::back;
        break;
      case Facing::Target: vo->forwardV3 = FacingOf(skiTarget); break;
    }
    vo->ifMainSkill = ifMainSki;
    vo->fromeCamp = skiOwn && skiOwn->battleRoleVo ? skiOwn->battleRoleVo->now_camp : 0;
    vo->cb = std::move(cabObj);
    record = Payload::Of(std::move(vo));
  } else if (code.spawn == Spawn::Fly) {
    auto vo = std::make_shared<FlySkillLoadedVo>();
    if (code.withFighters) {
      vo->attackActor = Weak(skiOwn, *this);
      vo->targetActor = Weak(skiTarget, *this);
    }
    // Code 20 is the one flight row that starts at CasterLogic with fighters, so its record gets a
    // default start although the object is still placed at the caster. Code 13 records the muzzle
    // position itself.
    vo->startV3 = code.at == At::CasterLogic && code.withFighters ? Engine::Vector3{} : at;
    if (code.withEnd) vo->endV3 = BatTool::GetV3ByV2(endV2);
    // Code 13 gets frames but no end, since it has a target fighter; code 14 gets both, with the
    // end from endV2.
    if (code.withFrames) vo->flyFrames = allFlyTime;
    vo->ifMainSkill = ifMainSki;
    vo->cb = std::move(cabObj);
    record = Payload::Of(std::move(vo));
  } else {
    auto vo = std::make_shared<EftToTargetVo>();
    vo->url = fxUrl;
    vo->eftShip = Weak(skiOwn, *this);
    // Codes 15 and 23 set the target; code 24 leaves it empty.
    if (code.linkTarget) vo->targetShip = Weak(skiTarget, *this);
    vo->ifMainSkill = ifMainSki;
    vo->cb = std::move(cabObj);
    record = Payload::Of(std::move(vo));
  }
  const Loader loader = code.loader;
  // The position goes out twice: here it places the object, and the loader can also read it from
  // scene records and from flight records other than code 20.
  SpawnPooled(fxUrl, mainFxTrs.Get(), at, Engine::Vector3::one(), record,
              [loader](Engine::GameObject* obj, const Payload& param) { loader(obj, param); });
}

void BattleFxCenter::GetFxObjSkillBaoDianBySkillUrl(const std::string& bdfxUrl, int32_t bdFxPosType,
                                                    BaseActive* skiTarget, bool ifMainSki) {
  VEYRUN_HOTFIX(&BattleFxCenter::GetFxObjSkillBaoDianBySkillUrl, this, bdfxUrl, bdFxPosType, skiTarget, ifMainSki);
  if (!ifUseModel || NoEffect(bdfxUrl) || !skiTarget) return;
  // Maps the code to an anchor the way the table does for 6, 7 and 8: 8 gives 2, 7 gives 1 and 6
  // gives 0. Every other code also falls to anchor 0.
  const int32_t anchorType = bdFxPosType == 8 ? 2 : bdFxPosType == 7 ? 1 : 0;
  Engine::Transform* anchor = skiTarget->GetFxTrsByPosType(anchorType);
  if (!anchor) return;
  NormalFxWaitVo entry;
  entry.fxPosType = bdFxPosType;
  entry.bdfxUrl = bdfxUrl;
  entry.tempBdTrs = anchor;
  // Half size for a boss; AddWaitBaoDianList applies it as the scale under the anchor.
  entry.baoDianSize = skiTarget->battleRoleVo && skiTarget->battleRoleVo->ifBoss ? 0.5f : 1.0f;
  entry.ifMainSki = ifMainSki;
  entry.skiTarget = skiTarget;
  waitAddFx.push_back(std::move(entry));
}

void BattleFxCenter::AddZhanShaSkiBaoDianBySkillUrl(const std::string& bdfxUrl, BaseActive* skiTarget) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddZhanShaSkiBaoDianBySkillUrl, this, bdfxUrl, skiTarget);
  if (!ifUseModel || !skiTarget || !tsShipParent) return;
  NormalFxWaitVo entry;
  entry.bdfxUrl = "Effects/Buff/ShouWangZhanSha";
  entry.tempBdTrs = tsShipParent;
  // The parent here is the shared tsShipParent, not an anchor of the target, so the entry must
  // carry a position. It is fixed now, and later moves of the target do not change it.
  entry.fxPos = LogicOf(skiTarget);
  entry.skiTarget = skiTarget;
  waitAddFx.push_back(std::move(entry));
}

// Takes the oldest entry and spawns it, so three waiting effects need three calls. The entry
// leaves the queue before the spawn and is not put back if that fails.
void BattleFxCenter::AddWaitBaoDianList() {
  VEYRUN_HOTFIX(&BattleFxCenter::AddWaitBaoDianList, this);
  if (waitAddFx.empty()) return;
  NormalFxWaitVo entry = std::move(waitAddFx.front());
  waitAddFx.pop_front();
  const float size = entry.baoDianSize;
  std::function<void(Engine::GameObject*, const Payload&)> done;
  if (!entry.ifMainSki) {
    // The effect is offered to the speed list before the caller's callback sees it. Entries queued
    // without a callback leave cb empty, hence the test.
    done = [this, cb = std::move(entry.cb)](Engine::GameObject* obj, const Payload&) {
      AddFxObjToSkillFxList(obj);
      if (cb) cb(obj);
    };
  }
  // A main-skill entry spawns its object only.
  SpawnPooled(entry.bdfxUrl, entry.tempBdTrs.Get(), entry.fxPos, Engine::Vector3{size, size, size}, Payload(),
              std::move(done));
}

void BattleFxCenter::AddPuGongBaoDianFx(BaseActive* attack, BaseActive* beAttack, int32_t needfm) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddPuGongBaoDianFx, this, attack, beAttack, needfm);
  if (!beAttack || !ifUseModel || !attack) return;
  Engine::GameObject* templ = attack->GetObjPfbByType(1);
  // A hidden model gets no explosion. AddBaoDianToFx does its own test for a null template.
  if (beAttack->modelObject && beAttack->modelObject->activeInHierarchy()) AddBaoDianToFx(beAttack, templ);
}

void BattleFxCenter::AddBaoDianToFx(BaseActive* beAttack, Engine::GameObject* bdFxPFb) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddBaoDianToFx, this, beAttack, bdFxPFb);
  if (!bdFxPFb || !beAttack || !mainFxTrs) return;
  const float size = beAttack->battleRoleVo && beAttack->battleRoleVo->ifBoss ? 1.5f : 1.0f;
  Engine::GameObject* copy = Engine::Instantiate(bdFxPFb, mainFxTrs.Get(), beAttack->GetActivePosV3ByType(3),
                                                 Engine::Quaternion::identity(), {size, size, size});
  // A failed copy needs no check here, because RegisterSpeedFx returns on null.
  RegisterSpeedFx(copy);
}

void BattleFxCenter::AddPuGongZiDanFx(BaseActive* attack, BaseActive* beAttack, int32_t needfm) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddPuGongZiDanFx, this, attack, beAttack, needfm);
  if (!beAttack || !ifUseModel || !attack || !mainFxTrs) return;
  Engine::GameObject* templ = attack->GetObjPfbByType(0);
  if (!templ) return;
  Engine::GameObject* copy = Engine::Instantiate(templ, mainFxTrs.Get(), attack->GetActivePosV3ByType(6));
  if (!copy) return;
  auto* bullet = copy->GetComponent<BulletSkill>();
  if (!bullet) bullet = copy->AddComponent<BulletSkill>();
  // Create gets weak fighter pointers, so a bullet in flight does not keep either fighter alive
  // through them.
  bullet->Create(Weak(attack, *this), Weak(beAttack, *this), "", needfm);
  // Registered last, because RegisterSpeedFx adds a DeleteEft to an object on which it finds no
  // SkillFxBase; the bullet component has to be in place first.
  RegisterSpeedFx(copy);
}

void BattleFxCenter::AddZhiFeiLuoDiBaoDianToFx(Engine::Vector3 position, Engine::GameObject* bdFxPFb) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddZhiFeiLuoDiBaoDianToFx, this, position, bdFxPFb);
  if (!bdFxPFb || !mainFxTrs) return;
  RegisterSpeedFx(Engine::Instantiate(bdFxPFb, mainFxTrs.Get(), position));
}

void BattleFxCenter::AddFuHuoFx(const BattleV2& position, Engine::GameObject* fuHuoPfb) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddFuHuoFx, this, position, fuHuoPfb);
  if (!ifUseModel || !mainFxTrs) return;
  const Engine::Vector3 at = BatTool::GetV3ByV2(position);
  // A given template is copied at once and wins over the pooled default effect.
  if (fuHuoPfb) {
    RegisterSpeedFx(Engine::Instantiate(fuHuoPfb, mainFxTrs.Get(), at));
    return;
  }
  SpawnPooled("Effects/Buff/FuHuoTongYong_JN", mainFxTrs.Get(), at, Engine::Vector3::one(), Payload(),
              [this](Engine::GameObject* obj, const Payload&) {
                // The load may finish after ifUseModel has changed, so it is tested again.
                if (ifUseModel) RegisterSpeedFx(obj);
              });
}

void BattleFxCenter::AddKuiLeiZhaoHuanFx(ConfigActive* muBiaoActive) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddKuiLeiZhaoHuanFx, this, muBiaoActive);
  if (!ifUseModel || !muBiaoActive || !muBiaoActive->tsBottom) return;
  SpawnPooled("Effects/Buff/HeroKuiLei", muBiaoActive->tsBottom.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
              Payload(), [this](Engine::GameObject* obj, const Payload&) {
                // Only an object that already has a DeleteEft follows battle speed here; none is
                // added.
                if (DeleteEft* eft = obj->GetComponent<DeleteEft>(); eft && ifUseModel) ListSpeedFx(eft);
              });
}

DeleteEft* BattleFxCenter::GetSkiXuLiFxObjByPfb(Engine::GameObject* fxPfb, Engine::Transform* trsParnet, bool ifSize) {
  VEYRUN_HOTFIX(&BattleFxCenter::GetSkiXuLiFxObjByPfb, this, fxPfb, trsParnet, ifSize);
  if (!fxPfb) return nullptr;
  float scale = 1;
  Engine::Quaternion turn = Engine::Quaternion::identity();
  if (ifSize) {
    const int32_t r = Engine::Random::Range(0, 100);
    // A draw of 0 gives 0.5, 50 gives 1 and 80 gives 1.3. The turn multiplies its own draw by 7.2
    // degrees, so 25 gives 180.
    scale = 1 + static_cast<float>(r - 50) / 100.0f;
    turn = Engine::Quaternion::Euler(0, static_cast<float>(Engine::Random::Range(0, 100)) * 7.2f, 0);
  }
  Engine::GameObject* copy =
      Engine::Instantiate(fxPfb, trsParnet, Engine::Vector3::zero(), turn, {scale, scale, scale});
  if (!copy) return nullptr;
  // RegisterSpeedFx would settle for another SkillFxBase, but the caller is promised a DeleteEft,
  // so it is found or added here and listed directly.
  DeleteEft* eft = copy->GetComponent<DeleteEft>();
  if (!eft) eft = copy->AddComponent<DeleteEft>();
  ListSpeedFx(eft);
  return eft;
}

void BattleFxCenter::AddTiaoYueFxToActor(BaseActive* beAttack, Engine::GameObject* jiFeiObj) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddTiaoYueFxToActor, this, beAttack, jiFeiObj);
  if (!ifUseModel || !beAttack || !beAttack->modelObject || !jiFeiObj) return;
  // The copy hangs under the struck fighter's model, so it moves with it, at the local position
  // stored in the template.
  Engine::GameObject* copy =
      Engine::Instantiate(jiFeiObj, beAttack->modelObject->transform(), jiFeiObj->transform()->localPosition());
  auto* knockUp = copy ? copy->GetComponent<StrikeFlySkill>() : nullptr;
  if (!knockUp) return;
  // Create comes first, so the fighter receives a knock-up that is already set up.
  knockUp->Create();
  beAttack->AddTempDY(knockUp);
  RegisterSpeedFx(copy);
}

}  // namespace Veyrun
