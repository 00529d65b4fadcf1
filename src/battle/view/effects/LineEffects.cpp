/*
 * Turns the current anchors of fighters into line segments and keeps the ground markers that go
 * with them. `Create` takes weak handles and goes on to configure the link only if `HasLines`
 * finds a renderer; the two chain links then pick their fighters once through `BuildChain`. Each
 * `Update` locks those handles again and rewrites the end points, so the choice of targets stays
 * fixed until the next `Create` while the positions do not. Markers spawned by a link are separate
 * objects, removed through `EndMarker` or by their own timer. `ShootEffect` stands apart and turns
 * animation time into one-off spawns.
 */
#include "battle/view/effects/LineEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/ViewAssetPaths.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/EffectMotion.h"
#include "battle/view/effects/PlaySpeed.h"
#include "framework/anim/BaseAnimation.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/LineRenderer.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

namespace {

using EffectMotion::Anchor;

// An asset whose component draws lines must carry them; without any the link does nothing.
bool HasLines(const LineRenderers& lines, const Engine::Component& owner, const char* component) {
  // One live renderer is enough. Empty entries may remain in the list, which is why the loops over
  // `lines` test each one again.
  for (const auto& line : lines)
    if (line) return true;
  Engine::Debug::LogError(std::string(component) + ": " + owner.gameObject()->name() +
                          " has no line renderers; the link draws nothing");
  return false;
}

void SetLine(Engine::LineRenderer& line, Engine::Vector3 from, Engine::Vector3 to) {
  line.SetPosition(0, from);
  line.SetPosition(1, to);
}

// Drops the height: (3, 1.2, 4) becomes (3, 0, 4).
Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0, v.z}; }

// -1 stands both for a fighter that is gone and for one without role data, so two such fighters
// compare as equal.
int32_t IndexOf(const std::weak_ptr<BaseActive>& fighter) {
  const std::shared_ptr<BaseActive> f = fighter.lock();
  return f && f->battleRoleVo ? f->battleRoleVo->index : -1;
}

// The chain from `first`: the nearest living fighter of the first target's camp not yet in it,
// `extra` times, from the last element's position and facing; it ends early when none is left.
std::vector<std::weak_ptr<BaseActive>> BuildChain(const std::shared_ptr<BaseActive>& first, int32_t extra) {
  std::vector<std::weak_ptr<BaseActive>> chain;
  if (!first) return chain;
  chain.push_back(first);
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (extra <= 0 || !centre || !first->battleRoleVo) return chain;
  // This list holds shared pointers and lives as long as the loop, which keeps the raw pointers in
  // `taken` and `current` valid.
  const BatTool::Fighters shown = centre->GetAllActiveList();
  // Seeded with the first target, since the search would otherwise be free to return a fighter
  // already in the chain. With `extra` = 2, A finds B and then B, not A, finds C, giving A, B, C;
  // if only B is left the result is A, B.
  std::vector<BaseActive*> taken{first.get()};
  const int32_t camp = first->battleRoleVo->now_camp;
  BaseActive* current = first.get();
  for (int32_t i = 0; i < extra; ++i) {
    if (!current->stateVo || !current->stateVo->nowPosV2) break;
    // A fighter without a facing is taken as facing nowhere.
    const BattleV2 facing = current->stateVo->nowForward ? *current->stateVo->nowForward : BattleV2(0, 0);
    BaseActive* next = BatTool::GetMinDisEqualCampRemList(*current->stateVo->nowPosV2, facing, camp, taken, shown);
    if (!next) break;
    // The search yields a bare pointer, so the list is scanned for the shared pointer from which a
    // weak handle can be made.
    for (const auto& f : shown)
      if (f.get() == next) chain.push_back(f);
    taken.push_back(next);
    current = next;
  }
  return chain;
}

// The marker's removal when its link goes.
void EndMarker(const Engine::Ref<Engine::GameObject>& marker) {
  // Does nothing for an empty reference or for a marker without a `DeleteEft`.
  if (Engine::GameObject* m = marker.Get())
    if (DeleteEft* removal = m->GetComponent<DeleteEft>()) removal->StopAndDestoryThisFx();
}

}  // namespace

// --- LineEffect

void LineEffect::Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo) {
  VEYRUN_HOTFIX(&LineEffect::Create, this, startGo, endGo);
  startGameObject = std::move(startGo);
  target = std::move(endGo);
  fxTargets.clear();
  bdFxObjList.clear();
  // Stored before the early return because `Update` tests it first: an effect without lines
  // neither draws nor destroys itself.
  configured_ = HasLines(lines, *this, "LineEffect");
  if (!configured_) return;
  fxTargets = BuildChain(target.lock(), eWaiLianJie);
  Engine::GameObject* templ = lineInflectionObject.Get();
  if (!templ) return;
  for (const auto& link : fxTargets) {
    const std::shared_ptr<BaseActive> f = link.lock();
    ConfigActive* config = f ? f->GetConfigActive() : nullptr;
    Engine::Transform* bottom = config ? config->tsBottom.Get() : nullptr;
    // A fighter without a foot transform is skipped, so `bdFxObjList` can be shorter than
    // `fxTargets` and their indices need not match.
    if (!bottom) continue;
    // Spawned under the fighter's own transform at zero offset; `Update` never positions these
    // markers.
    Engine::GameObject* marker = EffectMotion::SpawnUnder(templ, bottom, Engine::Vector3::zero());
    if (!marker) continue;
    if (BattleFxCenter* centre = BattleFxCenter::instance) centre->MakeNormalFxCanChangeSpeed(marker);
    bdFxObjList.emplace_back(marker);
  }
}

int32_t LineEffect::GetEndIndex() const {
  VEYRUN_HOTFIX(&LineEffect::GetEndIndex, this);
  return IndexOf(target);
}

void LineEffect::ShowLineView(Engine::LineRenderer* t_line) {
  VEYRUN_HOTFIX(&LineEffect::ShowLineView, this, t_line);
  const std::shared_ptr<BaseActive> caster = startGameObject.lock();
  if (!t_line || !caster || fxTargets.empty()) return;
  t_line->SetPosition(0, Anchor(*caster, 6));
  const int last = static_cast<int>(fxTargets.size()) - 1;
  // Surplus points collapse onto the last target. With 2 targets and 5 points, points 1 to 4 take
  // targets 0, 1, 1, 1. A point whose fighter is gone keeps its previous position.
  for (int k = 1; k < t_line->positionCount(); ++k)
    if (const std::shared_ptr<BaseActive> f = fxTargets[static_cast<size_t>(std::min(k - 1, last))].lock())
      t_line->SetPosition(k, Anchor(*f, 1));
}

void LineEffect::Update() {
  VEYRUN_HOTFIX(&LineEffect::Update, this);
  if (!configured_) return;
  const std::shared_ptr<BaseActive> caster = startGameObject.lock();
  // Only the caster and the first target decide whether the link lives; losing a later element
  // just hides lines.
  if (!caster || target.expired()) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    Engine::LineRenderer* line = lines[i].Get();
    if (!line) continue;
    const std::shared_ptr<BaseActive> to = i < fxTargets.size() ? fxTargets[i].lock() : nullptr;
    // `to` is set only when `i` is inside the chain, so testing it first also guards the `i - 1`
    // access.
    const std::shared_ptr<BaseActive> from = i == 0 ? caster : to ? fxTargets[i - 1].lock() : nullptr;
    // Decided anew every frame. In a chain A, B, C where B is gone, the lines A-B and B-C are
    // hidden while caster-A stays.
    line->enabled = to && from;
    if (line->enabled) SetLine(*line, Anchor(*from, i == 0 ? 6 : 1), Anchor(*to, 1));
  }
}

void LineEffect::OnDestroy() {
  VEYRUN_HOTFIX(&LineEffect::OnDestroy, this);
  // The markers were spawned under the fighters, not under this object, so they have to be ended
  // explicitly.
  for (const auto& marker : bdFxObjList) EndMarker(marker);
  bdFxObjList.clear();
}

// --- LineShaShaEffect

void LineShaShaEffect::Create(std::weak_ptr<BaseActive> startGo, std::vector<std::weak_ptr<BaseActive>> endList) {
  VEYRUN_HOTFIX(&LineShaShaEffect::Create, this, startGo, endList);
  startGameObject = std::move(startGo);
  targetList = std::move(endList);
  if (!HasLines(lines, *this, "LineShaShaEffect")) return;
  const std::shared_ptr<BaseActive> caster = startGameObject.lock();
  if (caster) startPosV3 = Anchor(*caster, 6);
  const int32_t casterIndex = IndexOf(startGameObject);
  for (size_t i = 0; i < lines.size(); ++i) {
    Engine::LineRenderer* line = lines[i].Get();
    if (!line) continue;
    const std::shared_ptr<BaseActive> to = i < targetList.size() ? targetList[i].lock() : nullptr;
    // The caster may be in its own target list; its entry keeps its slot, so line i still belongs
    // to target i, but the line is hidden.
    if (!to || IndexOf(targetList[i]) == casterIndex) {
      line->enabled = false;
      continue;
    }
    // `Create` runs again when the targets change, so a line hidden by an earlier call must be
    // switched back on.
    line->enabled = true;
    bdFxPosV3 = Anchor(*to, 1);
    SetLine(*line, startPosV3, bdFxPosV3);
    if (Engine::GameObject* marker =
            EffectMotion::SpawnUnder(lineInflectionObject.Get(), transform()->parent(), bdFxPosV3)) {
      // Not registered: the marker takes today's speed and its own timed removal ends it.
      SkillFxBase* fx = marker->GetComponent<SkillFxBase>();
      // A marker without any `SkillFxBase` gets a `DeleteEft`, so that there is a component to
      // take the speed.
      if (!fx) fx = marker->AddComponent<DeleteEft>();
      fx->ChangeAniAndFxSpeed(BattlePlaySpeed());
    }
  }
  ifWorking = true;
}

void LineShaShaEffect::Update() {
  VEYRUN_HOTFIX(&LineShaShaEffect::Update, this);
  if (!ifWorking) return;
  if (startGameObject.expired()) {
    // Cleared before the destroy call, so a further `Update` on this object would return at once.
    ifWorking = false;
    Engine::Object::Destroy(gameObject());
    return;
  }
  // Only the far ends move; the start stays at the muzzle point taken in `Create`. A line whose
  // target is gone keeps its last points.
  for (size_t i = 0; i < lines.size() && i < targetList.size(); ++i) {
    Engine::LineRenderer* line = lines[i].Get();
    const std::shared_ptr<BaseActive> to = targetList[i].lock();
    if (line && to) SetLine(*line, startPosV3, Anchor(*to, 1));
  }
}

// --- LineTunShiEffect

void LineTunShiEffect::Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo) {
  VEYRUN_HOTFIX(&LineTunShiEffect::Create, this, startGo, endGo);
  startGameObject = std::move(startGo);
  target = std::move(endGo);
  if (!HasLines(lines, *this, "LineTunShiEffect")) return;
  const std::shared_ptr<BaseActive> caster = startGameObject.lock();
  const std::shared_ptr<BaseActive> defender = target.lock();
  if (caster) {
    // The roar starts at the weapon unless that sits on the ground.
    startPosV3 = IfLongHouFx ? Anchor(*caster, 5) : Engine::Vector3();
    // A weapon height of 0.05 falls below the limit and anchor 6 is used instead; at 0.8 the
    // weapon point stays. The plain variant starts from a zero vector and always uses anchor 6.
    if (!IfLongHouFx || startPosV3.y < 0.1f) startPosV3 = Anchor(*caster, 6);
  }
  Engine::GameObject* templ = lineInflectionObject.Get();
  if (templ && defender) {
    bdFxPosV3 = Flat(Anchor(*defender, 1));
    // The roar variant moves the marker it already has when `Create` is repeated; on its first
    // call the reference is empty and one is spawned.
    Engine::GameObject* marker = IfLongHouFx ? bdFxObj.Get() : nullptr;
    if (marker)
      marker->transform()->SetLocalPosition(bdFxPosV3);
    else
      bdFxObj = marker = EffectMotion::SpawnUnder(templ, transform()->parent(), bdFxPosV3);
    if (marker) {
      // The point to face is taken here and not refreshed, so in `Update` the marker keeps turning
      // towards where the caster stood at configuration.
      if (caster) bdFxLookV3 = Flat(Anchor(*caster, 6));
      EffectMotion::Face(marker->transform(), bdFxLookV3);
      if (BattleFxCenter* centre = BattleFxCenter::instance) centre->MakeNormalFxCanChangeSpeed(marker);
    }
  }
  ifWorking = true;
}

int32_t LineTunShiEffect::GetEndIndex() const {
  VEYRUN_HOTFIX(&LineTunShiEffect::GetEndIndex, this);
  return IndexOf(target);
}

void LineTunShiEffect::Update() {
  VEYRUN_HOTFIX(&LineTunShiEffect::Update, this);
  if (!ifWorking) return;
  const std::shared_ptr<BaseActive> defender = target.lock();
  if (startGameObject.expired() || !defender) {
    ifWorking = false;
    Engine::Object::Destroy(gameObject());
    return;
  }
  // The lines end at the anchor's full height, while the marker below gets the same point
  // flattened to the ground.
  bdFxPosV3 = Anchor(*defender, 1);
  for (const auto& ref : lines)
    if (Engine::LineRenderer* line = ref.Get()) SetLine(*line, startPosV3, bdFxPosV3);
  if (Engine::GameObject* marker = bdFxObj.Get()) {
    marker->transform()->SetLocalPosition(Flat(bdFxPosV3));
    EffectMotion::Face(marker->transform(), bdFxLookV3);
  }
}

void LineTunShiEffect::OnDestroy() {
  VEYRUN_HOTFIX(&LineTunShiEffect::OnDestroy, this);
  EndMarker(bdFxObj);
}

// --- ShanDianEffect

void ShanDianEffect::Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> qiDian, float wtTime) {
  VEYRUN_HOTFIX(&ShanDianEffect::Create, this, startGo, qiDian, wtTime);
  startGameObject = std::move(startGo);
  target = std::move(qiDian);
  fxTargets.clear();
  if (!HasLines(lines, *this, "ShanDianEffect")) return;
  ifWorking = true;
  gameObject()->SetActive(true);
  fxTargets = BuildChain(target.lock(), humLianJie);
  for (size_t k = 0; k < lines.size(); ++k)
    if (Engine::LineRenderer* line = lines[k].Get()) line->enabled = k < fxTargets.size();
}

void ShanDianEffect::Update() {
  VEYRUN_HOTFIX(&ShanDianEffect::Update, this);
  if (!ifWorking) return;
  for (size_t k = 0; k < lines.size() && k < fxTargets.size(); ++k) {
    Engine::LineRenderer* line = lines[k].Get();
    const std::shared_ptr<BaseActive> from = k == 0 ? startGameObject.lock() : fxTargets[k - 1].lock();
    const std::shared_ptr<BaseActive> to = fxTargets[k].lock();
    // If either end is gone the line is left as last drawn. Unlike the other links, this one
    // starts at the caster's anchor 1 and does not destroy itself.
    if (line && from && to) SetLine(*line, Anchor(*from, 1), Anchor(*to, 1));
  }
}

// --- ShootEffect

void ShootEffect::Update() {
  VEYRUN_HOTFIX(&ShootEffect::Update, this);
  BaseAnimation* anim = baseAnimation.Get();
  if (!open || !anim || anim->nowState != "Run") return;
  Engine::Animator* player = anim->gameObject()->GetComponent<Engine::Animator>();
  const Engine::AnimationState* run = player ? player->State("Run") : nullptr;
  if (!run) return;
  const float normalized = run->normalizedTime();
  // The whole loops are cut off and the rest is scaled to frames: with `totalFrame` 30, a
  // normalized time of 2.5 gives frame 15.
  const float f = (normalized - std::floor(normalized)) * static_cast<float>(totalFrame);
  nowFrame = f;
  // Rearming needs an update that sees a frame before `creatTime`. With `creatTime` 10, frame 15
  // spawns, frame 3 of the next loop clears the flag and frame 12 spawns again.
  if (create && f < static_cast<float>(creatTime)) create = false;
  if (create || f < static_cast<float>(creatTime)) return;
  // Set before the checks below, so a spawn they refuse is not retried on the following frames of
  // this loop.
  create = true;
  BattleFxCenter* centre = BattleFxCenter::instance;
  ActivePool* pools = ActivePool::instance;
  const std::string url = "Effects/" + eftUrl;
  if (!centre || !centre->tsShipParent || !pools || !ViewAssetPaths::Safe(url)) return;
  pools->GetResAsync(url, centre->tsShipParent.Get(), transform()->position(), Engine::Vector3::one(), Payload(), {},
                     false);
}

// --- LeqySkill

void LeqySkill::Create(BaseActive* startAct, BaseActive* endAct) {
  VEYRUN_HOTFIX(&LeqySkill::Create, this, startAct, endAct);
}

void LeqySkill::CheckLine(BaseActive* startAct, const std::vector<BaseActive*>& ends) {
  VEYRUN_HOTFIX(&LeqySkill::CheckLine, this, startAct, ends);
}

}  // namespace Veyrun
