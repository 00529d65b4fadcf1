// What a shown fighter carries around its model: the head bar and shadow, buff effects and
// sounds, floating numbers and state words, the immune text, the kill-shot explosion, the rage
// sound and a deification boss's chests. Each override runs the logic step first.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/BattleScreenSeams.h"
#include "battle/view/NormalActive.h"
#include "battle/view/ViewAssetPaths.h"
#include "battle/view/effects/FighterModelComponents.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/pools/ActivePool.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/UICamera.h"

namespace Veyrun {
namespace {

constexpr const char* kShadow = "Model/ZhanDouShadow";
constexpr const char* kBuffEffects = "Effects/BuffEffect/";
constexpr const char* kBuffUiEffects = "Effects/BuffUIFx/";
constexpr const char* kImmuneText = "Effects/BuffUIFx/BuffUIFX_24";
constexpr const char* kRageSound = "302-jn-bnms-nz";
// Where new bars and texts wait until they are placed.
const Engine::Vector3 kOffScreen{1000, 1000, 1000};

// Data may carry the literal word "null" for no effect or sound, so it counts the same as an empty
// name; without this test it would be joined into an asset path and loaded.
bool NoEffect(const std::string& name) { return name.empty() || name == "null"; }

// True for a boss that is not the secondary one. HpBarInit gives such a fighter a shadow but no
// head bar, so its health goes out as an event instead.
bool IsMainBoss(const BattleRoleVo& role) { return role.ifBoss && !role.ifFuBoss; }

// Falls back to the bar's own position when the anchor is unset or already destroyed, so a number
// still appears near the bar.
Engine::Vector3 WorldOf(const Engine::Ref<Engine::Transform>& anchor, const HeadStateBarBase& bar) {
  return anchor ? anchor->position() : bar.transform()->position();
}

}  // namespace

// False means nothing was requested and `done` will not run, so the caller must undo whatever it
// noted beforehand. True means only that the request was handed over: an empty result, or a
// fighter gone meanwhile, still ends without `done`.
bool NormalActive::SpawnPooled(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                               std::function<void(Engine::GameObject*)> done) {
  ActivePool* pools = ActivePool::instance;
  if (!pools || !parent || !ViewAssetPaths::Safe(url)) return false;
  // The completion holds a weak token rather than relying on the fighter, because `done` may
  // capture `this` and must not be entered once the fighter is gone.
  std::weak_ptr<Engine::LifeToken> weak = barsLife_.lifeToken();
  pools->GetResAsync(
      url, parent, pos, Engine::Vector3::one(), {},
      [url, weak, done = std::move(done)](Engine::GameObject* obj, const Payload&) {
        if (!obj) return;
        const std::shared_ptr<Engine::LifeToken> alive = weak.lock();
        // Two ways to be gone are checked: the token no longer exists, or it exists but Destroy
        // has already marked it dead.
        if (!alive || !alive->alive) {
          // The pool is looked up again because it may have disappeared while the load was
          // running.
          if (ActivePool* p = ActivePool::instance) p->PutRes(url, obj, false);
          return;
        }
        done(obj);
      },
      false);
  return true;
}

// --- Placement

bool NormalActive::UiPositionOf(Engine::Vector3 world, Engine::Vector3& ui) const {
  // On failure `ui` is left untouched, so callers must test the result before using it.
  BattleFxCenter* centre = BattleFxCenter::instance;
  Engine::Camera* battleCamera = centre ? centre->mainCamera.Get() : nullptr;
  Engine::Transform* layer = BattlePanelSeam::Get().DamageLayer();
  Engine::Camera* uiCamera = layer ? Ui::UICamera::FindCameraForLayer(layer->gameObject()->layer()) : nullptr;
  if (!battleCamera || !uiCamera) return false;
  // Two cameras are involved: the battle camera turns the world point into a screen point, and the
  // UI camera turns that back into a point in its own world. The depth measured from the battle
  // camera means nothing to the UI camera, hence the zeroed z.
  Engine::Vector3 screen = battleCamera->WorldToScreenPoint(world);
  screen.z = 0;
  ui = uiCamera->ScreenToWorldPoint(screen);
  return true;
}

// Needs a live modelObject and does not check for one; callers test it first. The same holds for
// DepthSize.
Engine::Vector3 NormalActive::HeadPosition() const {
  const Engine::Vector3 p = modelObject->transform()->position();
  return {p.x, p.y + hpBarHeight, p.z};
}

Engine::Vector3 NormalActive::DepthSize() const {
  // Size falls linearly with the model's z, so more distant fighters get smaller bars and texts: z
  // 0 gives 0.85, z 10 gives 0.70 and z -10 gives 1.0.
  return Engine::Vector3::one() * (0.85f - 0.015f * modelObject->transform()->position().z);
}

// --- The bar and the shadow

void NormalActive::HpBarInit() {
  VEYRUN_HOTFIX(&NormalActive::HpBarInit, this);
  if (!WithModel() || !modelObject) return;
  // This test stops a reload once the shadow exists, but not a second request while the first is
  // still loading; the completion therefore tests shadowBar again.
  if (!shadowBar) {
    std::weak_ptr<Engine::LifeToken> weak = barsLife_.lifeToken();
    // The shadow is created beside the model, under the model's parent, so it does not inherit the
    // model's own rotation or scale.
    Tools::CreateGameObjectAsync(kShadow, modelObject->transform()->parent(), kOffScreen, Engine::Vector3::one(),
                                 [this, weak](Engine::GameObject* obj) {
                                   if (!obj) return;
                                   // The token has to be tested before shadowBar, as the condition
                                   // below does from left to right: shadowBar is a member, and
                                   // reading it through a dead `this` would be invalid.
                                   const std::shared_ptr<Engine::LifeToken> alive = weak.lock();
                                   auto* shadow = obj->GetComponent<ZhanDouShadow>();
                                   // A fighter gone meanwhile, or a second load, leaves no shadow behind.
                                   if (!alive || !alive->alive || !shadow || shadowBar) {
                                     Engine::Object::Destroy(obj);
                                     return;
                                   }
                                   shadowBar = shadow;
                                   shadow->CreateInit(this);
                                 });
  }
  const BattleRoleVo& role = *battleRoleVo;
  IBattlePanel& panel = BattlePanelSeam::Get();
  // Three cases follow. A main boss stops here without a head bar, a secondary boss borrows the
  // one the panel holds, and any other fighter gets a bar of its own.
  if (role.ifBoss) {
    if (!role.ifFuBoss) return;
    HeadStateBarBase* shared = panel.BossFuXueTiao();
    if (!shared) return;
    hpBarSize = Engine::Vector3::one();
    headBar = shared;
    shared->gameObject()->SetActive(true);
    shared->CreateInit(this);
    return;
  }
  // A repeated call keeps the existing bar; asking again would leave the first one on screen with
  // nothing pointing to it.
  if (headBar) return;
  Engine::GameObject* obj = panel.GetOneHeadStateBar(kOffScreen);
  HeadStateBarBase* bar = obj ? obj->GetComponent<HeadStateBarBase>() : nullptr;
  // An object lacking the bar component is of no use and is destroyed, since no reference to it is
  // kept.
  if (!bar) {
    Engine::Debug::LogError("NormalActive: the battle screen gave no head bar");
    if (obj) Engine::Object::Destroy(obj);
    return;
  }
  headBar = bar;
  bar->CreateInit(this);
  obj->SetActive(true);
  // The bar is scaled at once but stays off screen until UpdateHpBarPos first places it.
  hpBarSize = DepthSize();
  obj->transform()->SetLocalScale(hpBarSize);
}

void NormalActive::UpdateHpBarPos() {
  VEYRUN_HOTFIX(&NormalActive::UpdateHpBarPos, this);
  if (!WithModel() || !modelObject || !modelObject->activeSelf()) return;
  // Bosses are left out, so the bar shared with a secondary boss keeps the panel's placement and
  // the size of one set in HpBarInit. States past TUJI also leave the bar where it was.
  if (stateVo->state > StateDefine::TUJI || battleRoleVo->ifBoss) return;
  HeadStateBarBase* bar = headBar.Get();
  if (!bar || !bar->gameObject()->activeSelf()) return;
  Engine::Vector3 ui;
  // If the projection fails, the bar keeps its last position and only its size is refreshed.
  if (UiPositionOf(HeadPosition(), ui)) bar->transform()->SetPosition(ui);
  hpBarSize = DepthSize();
  bar->transform()->SetLocalScale(hpBarSize);
}

void NormalActive::HpBarUpdateView() {
  VEYRUN_HOTFIX(&NormalActive::HpBarUpdateView, this);
  if (!WithModel()) return;
  if (IsMainBoss(*battleRoleVo)) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BossUpdateHpUI);
    return;
  }
  if (HeadStateBarBase* bar = headBar.Get()) bar->UpdateShowView();
}

void NormalActive::ChangeLianSha() {
  VEYRUN_HOTFIX(&NormalActive::ChangeLianSha, this);
  if (!WithModel() || battleRoleVo->ifBoss) return;
  if (HeadStateBarBase* bar = headBar.Get()) bar->UpdateLianSha();
}

// Unlike the other bar updates, this one does not ask for a model, so the bar can still be stopped
// when the model is no longer in use.
void NormalActive::EndHealHpBarState() {
  VEYRUN_HOTFIX(&NormalActive::EndHealHpBarState, this);
  if (HeadStateBarBase* bar = headBar.Get()) bar->StopThisHeadStateWork();
}

// --- Buffs

void NormalActive::BuffShowUpdateView() {
  VEYRUN_HOTFIX(&NormalActive::BuffShowUpdateView, this);
  BaseActive::BuffShowUpdateView();
  if (!WithModel()) return;
  if (!battleRoleVo->ifBoss && activeBuff)
    if (HeadStateBarBase* bar = headBar.Get()) bar->UpdateBuffVo(activeBuff->GetBuffList());
  // The attack speed may have changed under a running normal attack.
  if (oldAniType == 4) ChangeAniSpeed(remNowUseSpeed);
  UpdateXueZhuaShiXue();
}

// bd1134IfShiXue remembers whether the claw is enlarged, so repeated calls with an unchanged buff
// do nothing. During a grab the check returns early and the flag stays as it was. A buff gained in
// that time enlarges the claw at the next check; one lost in that time leaves it enlarged until a
// check with mayShrink set.
void NormalActive::XueZhuaCheck(bool mayShrink) {
  if (!ifuseModel || ifBeZhuaBu || !stateVo->beiDong1134 || !activeBuff) return;
  FangDaSkill* claw = xueZhuaComponent.Get();
  if (!claw) return;
  // A buff id outside the integers matches no buff.
  const double id = stateVo->beiDong1134->Parm(0);
  // The range is tested before the cast because converting a double that does not fit an int32_t
  // is undefined. NaN fails the comparison too. Either way `has` is false, which counts as the
  // buff being absent and can shrink the claw.
  const bool has = std::abs(id) < 2147483648.0 && activeBuff->GetIfHaveOneBuffID(static_cast<int32_t>(id));
  if (has && !bd1134IfShiXue) {
    claw->StartBianDa();
    bd1134IfShiXue = true;
  } else if (mayShrink && bd1134IfShiXue && !has) {
    claw->BianHuiChuShi();
    bd1134IfShiXue = false;
  }
}

void NormalActive::UpdateXueZhuaShiXue() {
  VEYRUN_HOTFIX(&NormalActive::UpdateXueZhuaShiXue, this);
  XueZhuaCheck(true);
}

void NormalActive::UpdateShiXueWhenBeiZhuaBuEnd() {
  VEYRUN_HOTFIX(&NormalActive::UpdateShiXueWhenBeiZhuaBuEnd, this);
  XueZhuaCheck(false);
}

// The model effect and the head effect are independent. A gain may start both, even if the buff
// names just one of them; a loss removes the model effect and never touches the head effect.
void NormalActive::DoFxWhenBuffAddOrLose(const std::shared_ptr<BuffVo>& buffVo, bool ifAdd) {
  VEYRUN_HOTFIX(&NormalActive::DoFxWhenBuffAddOrLose, this, buffVo, ifAdd);
  BaseActive::DoFxWhenBuffAddOrLose(buffVo, ifAdd);
  if (!WithModel() || !buffVo) return;
  const BuffVo& buff = *buffVo;
  if (!NoEffect(buff.buffFxUrl)) {
    if (!ifAdd) {
      auto it = buffFxArray.find(buff.buffFxUrl);
      if (it != buffFxArray.end()) {
        if (Engine::GameObject* obj = it->second.Get()) Engine::Object::Destroy(obj);
        buffFxArray.erase(it);
      }
      return;
    }
    AddBuffAboutFxAndAudio(buff.buffFxUrl, buff.buffAudioUrl);
  } else if (!ifAdd) {
    return;
  }
  if (battleRoleVo->ifBoss || NoEffect(buff.buffFxUIUrl)) return;
  HeadStateBarBase* bar = headBar.Get();
  if (!bar || !bar->gameObject()->activeSelf()) return;
  const int32_t id = BatTool::GetNumberFxIdByString(buff.buffFxUIUrl);
  // Ids above 10 are drawn by the panel as a text whose type is the id, with zero damage and
  // recovery: 11 goes there, while 10 is loaded as an effect from the path below.
  if (id > 10) {
    BattlePanelSeam::Get().ShowTxtHpChangeValue(WorldOf(bar->lianShaFxTrs, *bar), 0, 0, id, 0);
    return;
  }
  Engine::Transform* anchor = bar->buffUIFXTrs ? bar->buffUIFXTrs.Get() : bar->transform();
  // No reference to the spawned object is kept, which is why losing the buff cannot take it away.
  SpawnPooled(kBuffUiEffects + buff.buffFxUIUrl, anchor, Engine::Vector3::zero(), [](Engine::GameObject*) {});
}

void NormalActive::AddBuffAboutFxAndAudio(const std::string& eftName, const std::string& audioName) {
  VEYRUN_HOTFIX(&NormalActive::AddBuffAboutFxAndAudio, this, eftName, audioName);
  if (!ifuseModel || NoEffect(eftName) || !modelObject) return;
  // A name still loading is ignored entirely, sound included; the effect on its way serves both
  // requests.
  if (std::find(nowWatiAsyncStrs.begin(), nowWatiAsyncStrs.end(), eftName) != nowWatiAsyncStrs.end()) return;
  if (auto it = buffFxArray.find(eftName); it != buffFxArray.end()) {
    // A live effect is prolonged and its sound is not repeated. An entry whose object has been
    // destroyed reads empty, so it is dropped and the effect loaded afresh.
    if (Engine::GameObject* live = it->second.Get()) {
      DeleteEft* life = live->GetComponent<DeleteEft>();
      if (!life) life = live->AddComponent<DeleteEft>();
      life->ChangeDeleTime();
      return;
    }
    buffFxArray.erase(it);
  }
  const int32_t clears = buffFxClears_;
  // The name is noted before the request, so that a completion arriving during the call would find
  // it and remove it. Noted afterwards, it would stay pending and block that effect.
  nowWatiAsyncStrs.push_back(eftName);
  const bool loading = SpawnPooled(kBuffEffects + eftName, modelObject->transform(), Engine::Vector3::zero(),
                                   [this, eftName, clears](Engine::GameObject* obj) {
                                     // A load from before the last clear would put an effect on a cleared fighter.
                                     if (clears != buffFxClears_) {
                                       if (ActivePool* p = ActivePool::instance)
                                         p->PutRes(kBuffEffects + eftName, obj, false);
                                       // The pending name is deliberately left alone here: the
                                       // clear already emptied the list, so an equal name found
                                       // now belongs to a newer load.
                                       return;
                                     }
                                     std::erase(nowWatiAsyncStrs, eftName);
                                     buffFxArray[eftName] = obj;
                                     CallBackFxInActor(obj, {});
                                   });
  // A refused request has no completion to remove the name, and later buffs with the same effect
  // would be ignored if it stayed.
  if (!loading) std::erase(nowWatiAsyncStrs, eftName);
  // The sound neither waits for the effect nor depends on its load being accepted.
  if (!NoEffect(audioName))
    if (BattleFxCenter* centre = BattleFxCenter::instance) centre->GetAduioWhenInBattleNoSpeed(audioName);
}

void NormalActive::ClearAllBuffFx() {
  VEYRUN_HOTFIX(&NormalActive::ClearAllBuffFx, this);
  BaseActive::ClearAllBuffFx();
  for (auto& [name, ref] : buffFxArray)
    if (Engine::GameObject* obj = ref.Get()) Engine::Object::Destroy(obj);
  buffFxArray.clear();
  nowWatiAsyncStrs.clear();
  // Emptying the pending list lets the same effect be requested again at once, while the raised
  // count rejects older loads. A load begun at count 3 finds 4 after one clear and goes back to
  // the pool.
  ++buffFxClears_;
}

// --- Numbers

void NormalActive::ChangeActorHp(int32_t type, int64_t damage, int64_t recover, int32_t wlMoFa, bool ifPuGongQiangHua) {
  VEYRUN_HOTFIX(&NormalActive::ChangeActorHp, this, type, damage, recover, wlMoFa, ifPuGongQiangHua);
  BaseActive::ChangeActorHp(type, damage, recover, wlMoFa, ifPuGongQiangHua);
  if (!WithModel() || !modelObject) return;
  int32_t shown = type;
  // Only the displayed type changes; the logic step above has already received the original. With
  // the flag set, 0 is shown as 2, 1 as 6 and anything else as 0; without it, type 1 stays 1.
  if (ifPuGongQiangHua) shown = type == 0 ? 2 : type == 1 ? 6 : 0;
  Engine::Vector3 at;
  // A boss's number starts from its model's root, projected to the UI. Other fighters use the
  // bar's anchor, which is already on the UI, and show no number when they have no bar.
  if (battleRoleVo->ifBoss) {
    if (!UiPositionOf(modelObject->transform()->position(), at)) return;
  } else {
    HeadStateBarBase* bar = headBar.Get();
    if (!bar) return;
    at = WorldOf(bar->lianShaFxTrs, *bar);
  }
  BattlePanelSeam::Get().ShowTxtHpChangeValue(at, damage, recover, shown, 0);
}

void NormalActive::ZhanShaTypeDmg(int64_t damage) {
  VEYRUN_HOTFIX(&NormalActive::ZhanShaTypeDmg, this, damage);
  BaseActive::ZhanShaTypeDmg(damage);
  if (!WithModel()) return;
  // The type is fixed at 2, the same one ChangeActorHp shows for a strengthened type 0. There is
  // no projected fallback here, so a fighter without a head bar shows nothing.
  if (HeadStateBarBase* bar = headBar.Get())
    BattlePanelSeam::Get().ShowTxtHpChangeValue(WorldOf(bar->lianShaFxTrs, *bar), damage, 0, 2, 0);
}

void NormalActive::WhenShenHuaBossLoseHp() {
  VEYRUN_HOTFIX(&NormalActive::WhenShenHuaBossLoseHp, this);
  // Must be read before the logic step, which can change the count. The loop then drops one box
  // for each chest lost in between: 1 before and 3 after gives two boxes.
  const int32_t before = battleRoleVo->hadLoseBossGuan;
  BaseActive::WhenShenHuaBossLoseHp();
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (!ifuseModel || !centre || !stateVo->nowPosV2) return;
  for (int32_t lost = before; lost < battleRoleVo->hadLoseBossGuan; ++lost)
    centre->AddRandomBoxToMainTrs(*stateVo->nowPosV2);
}

void NormalActive::MianYiWenZi() {
  VEYRUN_HOTFIX(&NormalActive::MianYiWenZi, this);
  BaseActive::MianYiWenZi();
  if (!WithModel() || !modelObject) return;
  Engine::Vector3 head;
  // Position and size are taken now and captured by value, so the text appears where the fighter
  // stood when immunity triggered, even if it moves during loading. If the projection fails, the
  // text stays off screen.
  const bool placed = UiPositionOf(HeadPosition(), head);
  const Engine::Vector3 size = DepthSize();
  SpawnPooled(kImmuneText, BattlePanelSeam::Get().DamageLayer(), kOffScreen,
              [placed, head, size](Engine::GameObject* obj) {
                if (placed) obj->transform()->SetPosition(head);
                obj->transform()->SetLocalScale(size);
              });
}

void NormalActive::AddBeiZhanShaBaoDianFx(const std::string& fxUrl) {
  VEYRUN_HOTFIX(&NormalActive::AddBeiZhanShaBaoDianFx, this, fxUrl);
  BaseActive::AddBeiZhanShaBaoDianFx(fxUrl);
  if (!WithModel()) return;
  if (BattleFxCenter* centre = BattleFxCenter::instance) centre->AddZhanShaSkiBaoDianBySkillUrl(fxUrl, this);
}

void NormalActive::BaoNuAngerPointChange(int32_t changNum) {
  VEYRUN_HOTFIX(&NormalActive::BaoNuAngerPointChange, this, changNum);
  BaseActive::BaoNuAngerPointChange(changNum);
  // Losing rage, or no change, is silent. No model is required for the sound.
  if (changNum <= 0) return;
  if (BattleFxCenter* centre = BattleFxCenter::instance) centre->GetAduioWhenInBattle(kRageSound);
}

// --- Removal

void NormalActive::Destroy() {
  VEYRUN_HOTFIX(&NormalActive::Destroy, this);
  // battleRoleVo is still read below, so the logic step must leave it in place.
  BaseActive::Destroy();
  if (HeadStateBarBase* bar = headBar.Get()) {
    // The secondary boss's bar belongs to the panel and is handed out again by HpBarInit, so it is
    // hidden; destroying it would take it from the next user. Every other bar was obtained for
    // this fighter alone and goes with it.
    if (battleRoleVo->ifBoss && battleRoleVo->ifFuBoss)
      bar->gameObject()->SetActive(false);
    else
      Engine::Object::Destroy(bar->gameObject());
  }
  headBar.Reset();
  if (ZhanDouShadow* shadow = shadowBar.Get()) Engine::Object::Destroy(shadow->gameObject());
  shadowBar.Reset();
  // Whatever is still loading for the fighter arrives to nobody.
  barsLife_.MarkDead();
}

}  // namespace Veyrun
