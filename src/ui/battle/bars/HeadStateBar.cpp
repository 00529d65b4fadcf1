/*
 * Draws one fighter's overhead strips from the fighter's own values and plays kill-streak effects
 * from a timed queue. CreateInit records the strips' rest heights, hands the fighter to the base
 * and then snaps the strips into place. Later UpdateShowView calls redraw them, tweening the hp
 * and follow strips when the hp ratio differs from the stored one. UpdateLianSha raises a target
 * count, and Update works towards it one kill at a time. The drawing helpers use nowActor and its
 * records unchecked, so their callers test those first.
 */
#include "ui/battle/bars/HeadStateBar.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/HotFix.h"
#include "base/Payload.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/view/BattleFxCenter.h"
#include "core/defines/BattleDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/BattleTextEffects.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/bars/BarFill.h"
#include "ui/battle/bars/HadeBuffCell.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

// Shorter than the default genSuiShiJian of 0.5, so the follow strip trails behind the hp strip
// after a hit.
constexpr float kHpTweenTime = 0.2f;
constexpr int32_t kTestBattleType = 20;

bool InTestBattle() {
  const BattleFxCenter* centre = BattleFxCenter::instance;
  return centre && centre->nowBattleType == kTestBattleType;
}

void Show(const Engine::Ref<Engine::GameObject>& obj, bool shown) {
  if (Engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

// Replaces the whole local position, so the caller must pass the rest height or the strip would
// lose its authored y.
void SetLocalX(Ui::Sprite* sprite, float x, float restY) {
  if (sprite) sprite->transform()->SetLocalPosition({x, restY, 0});
}

float RestY(const Engine::Component* component) { return component ? component->transform()->localPosition().y : 0; }

// "4sha" … "6sha", "7sha" from the seventh on; none before the fourth.
std::string_view LianShaSound(int32_t count) {
  static constexpr std::string_view kNames[] = {"4sha", "5sha", "6sha", "7sha"};
  if (count < 4) return {};
  return kNames[std::min(count, 7) - 4];
}

}  // namespace

// The follow strip has depth 2 and the hp strip depth 3, so the lagging part shows where hp has
// already drained. The "LianSha" and "BuffUIFX" anchors sit beside leftPoint, not under it, so
// hiding leftPoint leaves them active.
Prefab::Node HeadStateBar::Describe() {
  VEYRUN_HOTFIX(&HeadStateBar::Describe);
  using namespace Prefab;
  const char* atlas = BattlePanel::kAtlas;
  return Node("headBarObj")
      .Add(Widget().Size(200, 40))
      .Add(Script<HeadStateBar>())
      .Children({
          Node("leftPoint")
              .Bind(&HeadStateBar::leftPoint)
              .Children({
                  Node("labelName").At(0, 22).Add(Label().FontSize(16), &HeadStateBar::labelName),
                  Node("labelHpHuDun").At(0, 40).Inactive().Add(Label().FontSize(16), &HeadStateBar::labelHpHuDun),
                  Node("hpBg").Add(Sprite(atlas, "hpdi").Size(184, 14).Depth(1)),
                  Node("sprite_HpGenSui")
                      .Add(Sprite(atlas, "hpgensui").Size(180, 10).Depth(2), &HeadStateBar::sprite_HpGenSui),
                  Node("sprite_Hp").Add(Sprite(atlas, "hp01").Size(180, 10).Depth(3), &HeadStateBar::sprite_Hp),
                  Node("sprite_ZiXue")
                      .Add(Sprite(atlas, "hp01sx").Size(180, 10).Depth(3).Pivot(Ui::Pivot::Left),
                           &HeadStateBar::sprite_ZiXue),
                  Node("sprite_nuQi")
                      .At(0, -9)
                      .Add(Sprite(atlas, "nuqi").Size(180, 4).Depth(3), &HeadStateBar::sprite_nuQi),
                  Node("groupHuDun")
                      .At(0, 8)
                      .Inactive()
                      .Bind(&HeadStateBar::groupHuDun)
                      .Children({
                          Node("sprite_Shield")
                              .Add(Sprite(atlas, "hudun").Size(180, 4).Depth(4), &HeadStateBar::sprite_Shield),
                          Node("shieldPoint").Bind(&HeadStateBar::shieldPointList),
                      }),
                  Node("objIfJingYing").At(-100, 0).Inactive().Bind(&HeadStateBar::objIfJingYing),
                  Node("objIfJingYing2").At(-100, 0).Inactive().Bind(&HeadStateBar::objIfJingYing2),
                  Node("buffCellTrs").At(-90, 14).Bind(&HeadStateBar::buffCellTrs),
              }),
          Node("LianSha").At(0, 40).Bind(&HeadStateBar::lianShaFxTrs),
          Node("BuffUIFX").Bind(&HeadStateBar::buffUIFXTrs),
      });
}

void HeadStateBar::initStart() { VEYRUN_HOTFIX(&HeadStateBar::initStart, this); }

void HeadStateBar::Start() {
  VEYRUN_HOTFIX(&HeadStateBar::Start, this);
  initStart();
}

void HeadStateBar::CreateInit(BaseActive* tempActor) {
  VEYRUN_HOTFIX(&HeadStateBar::CreateInit, this, tempActor);
  // Rest heights are read before any drawing because each later move writes y back from these
  // vectors; a missing sprite gives 0.
  ziXueV3 = {0, RestY(sprite_ZiXue.Get()), 0};
  hpTrsV3 = {0, RestY(sprite_Hp.Get()), 0};
  mpTrsV3 = {0, RestY(sprite_nuQi.Get()), 0};
  if (!shieldPointList.empty() && shieldPointList.front())
    dunTrsV3 = {0, shieldPointList.front()->transform()->localPosition().y, 0};
  // The checks below read the base's nowActor, so the base call has to come first.
  HeadStateBarBase::CreateInit(tempActor);
  if (Ui::Label* label = labelHpHuDun.Get()) label->gameObject()->SetActive(InTestBattle());
  if (!nowActor || !nowActor->battleRoleVo || !nowActor->activeBuff) return;
  DrawAll();
}

// Sets the bar at once, without tweens, for a newly bound fighter. It needs nowActor, its
// battleRoleVo and its activeBuff to be non-null, which CreateInit checks.
void HeadStateBar::DrawAll() {
  VEYRUN_HOTFIX(&HeadStateBar::DrawAll, this);
  const BattleRoleVo& role = *nowActor->battleRoleVo;
  const ActiveBuffComponent& buffs = *nowActor->activeBuff;
  Show(leftPoint, true);
  if (Ui::Label* label = labelName.Get()) label->text = role.heroName;
  maxNuQi = role.nuqiMax;
  // The colours follow the camp the fighter is in now, whereas UpdateLianSha goes by initCamp.
  const bool ourSide = role.now_camp == 1;
  if (Ui::Sprite* hp = sprite_Hp.Get()) hp->spriteName = ourSide ? "hp01" : "hp02";
  if (Ui::Sprite* ziXue = sprite_ZiXue.Get()) ziXue->spriteName = ourSide ? "hp01sx" : "hp02sx";
  Show(objIfJingYing, role.jingYingType == 1);
  Show(objIfJingYing2, role.jingYingType == 2);
  const int64_t full = nowActor->GetNowShowHp(false);
  if (Ui::Sprite* ziXue = sprite_ZiXue.Get()) ziXue->fillAmount = BarFill::Ratio(buffs.maxPurpleShield, full);
  // A fighter without anger gets the strip hidden, and UpdateShowView then leaves it alone because
  // maxNuQi is not above 0.
  if (maxNuQi >= 1)
    DrawNuQi();
  else if (Ui::Sprite* nuQi = sprite_nuQi.Get())
    nuQi->gameObject()->SetActive(false);
  const double f = HpZhanBi();
  // Stored so that the next UpdateShowView starts no tween while the ratio is still the same.
  oldHpZhanBi = f;
  const auto fill = static_cast<float>(f);
  if (Ui::Sprite* hp = sprite_Hp.Get()) {
    hp->fillAmount = fill;
    // The strip slides left as it empties: a fill of 0.75 gives 135 - 180 = -45, a full one 0 and
    // an empty one -180.
    SetLocalX(hp, fill * kFillWidth - kFillWidth, hpTrsV3.y);
  }
  SetLocalX(sprite_ZiXue.Get(), fill * kFillWidth, ziXueV3.y);
  if (Ui::Sprite* genSui = sprite_HpGenSui.Get()) genSui->fillAmount = fill;
  DrawShield();
  DrawHpNumber();
  // Tweens left from an earlier draw would go on pulling the strips towards their old targets, so
  // they are stopped here.
  if (Ui::TweenFill* t = ts0.Get()) t->Stop();
  if (Ui::TweenPosition* t = tp0.Get()) t->Stop();
  if (Ui::TweenFill* t = ts1.Get()) t->Stop();
}

// Callers make sure maxNuQi is at least 1. That maximum was taken in DrawAll, while the current
// anger is read afresh on each call.
void HeadStateBar::DrawNuQi() {
  VEYRUN_HOTFIX(&HeadStateBar::DrawNuQi, this);
  Ui::Sprite* nuQi = sprite_nuQi.Get();
  if (!nuQi) return;
  const auto a = static_cast<float>(BarFill::Ratio(nowActor->battleRoleVo->nuqi, maxNuQi));
  nuQi->fillAmount = a;
  SetLocalX(nuQi, a * kFillWidth - kFillWidth, mpTrsV3.y);
  // Turns the strip back on in case an earlier fighter without anger had it hidden.
  nuQi->gameObject()->SetActive(true);
}

// The group's visibility comes from the total shield, but the fill comes from a single buff: the
// first in the list with shield left. With buffs at 0 of 50, 30 of 120 and 80 of 80, the second is
// used and the fill is 0.25. If none has shield left, the fill stays as it was.
void HeadStateBar::DrawShield() {
  VEYRUN_HOTFIX(&HeadStateBar::DrawShield, this);
  const ActiveBuffComponent& buffs = *nowActor->activeBuff;
  Show(groupHuDun, buffs.nowShield > 0);
  Ui::Sprite* shield = sprite_Shield.Get();
  if (!shield) return;
  for (const std::shared_ptr<BuffVo>& buff : buffs.GetShieldBuffVoList()) {
    if (!buff || buff->remberNowShield <= 0) continue;
    shield->fillAmount = static_cast<float>(BarFill::Ratio(buff->remberNowShield, buff->remberMaxShield));
    return;
  }
}

void HeadStateBar::DrawHpNumber() {
  VEYRUN_HOTFIX(&HeadStateBar::DrawHpNumber, this);
  Ui::Label* label = labelHpHuDun.Get();
  if (!label) return;
  // Written only when it changed, so a redraw does not allocate.
  char digits[24];
  // A 64-bit integer needs at most 20 characters including its sign, so the buffer is large
  // enough. A failed conversion would give an empty text.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, nowActor->battleRoleVo->hp);
  const std::string_view text(digits, ec == std::errc() ? static_cast<size_t>(end - digits) : 0);
  if (label->text != text) label->text.assign(text);
}

// The divisor is GetNowShowHp(false), the same full value that scales the purple strip, so both
// strips share one scale.
double HeadStateBar::HpZhanBi() const {
  VEYRUN_HOTFIX(&HeadStateBar::HpZhanBi, this);
  if (!nowActor || !nowActor->battleRoleVo || !nowActor->activeBuff) return 0;
  return BarFill::Ratio(nowActor->battleRoleVo->hp, nowActor->GetNowShowHp(false));
}

void HeadStateBar::UpdateShowView() {
  VEYRUN_HOTFIX(&HeadStateBar::UpdateShowView, this);
  if (!nowActor || !nowActor->battleRoleVo || !nowActor->activeBuff) return;
  // Returning here leaves oldHpZhanBi untouched, so hp lost while the bar is hidden is tweened on
  // the first call that shows it again.
  if (nowActor->stateVo && nowActor->stateVo->state > StateDefine::TUJI) {
    Show(leftPoint, false);
    return;
  }
  Show(leftPoint, true);
  if (maxNuQi > 0) DrawNuQi();
  const int64_t full = nowActor->GetNowShowHp(false);
  const double f = HpZhanBi();
  const auto fill = static_cast<float>(f);
  if (Ui::Sprite* ziXue = sprite_ZiXue.Get()) {
    ziXue->fillAmount = static_cast<float>(BarFill::Ratio(nowActor->activeBuff->nowPurpleShield, full));
    // The purple strip jumps straight to its new place, while the hp strip takes kHpTweenTime to
    // get there.
    SetLocalX(ziXue, fill * kFillWidth, ziXueV3.y);
  }
  DrawShield();
  DrawHpNumber();
  // Purple shield, shield, anger and the number can change while the hp ratio does not, so they
  // are drawn before this exit. Unchanged hp and full value give exactly the same quotient, which
  // makes the exact comparison enough to avoid restarting the tweens.
  if (f == oldHpZhanBi) return;
  oldHpZhanBi = f;
  if (Ui::Sprite* hp = sprite_Hp.Get()) {
    // Fill and position run over the same time so that they stay matched. For a drop from 1 to
    // 0.5, the fill halves while x goes from 0 to -90.
    ts0 = BarFill::Begin(hp, kHpTweenTime, fill);
    tp0 = TweenPositionY::Begin(hp->gameObject(), kHpTweenTime, {fill * kFillWidth - kFillWidth, hpTrsV3.y, 0});
  }
  if (Ui::Sprite* genSui = sprite_HpGenSui.Get()) ts1 = BarFill::Begin(genSui, genSuiShiJian, fill);
}

void HeadStateBar::UpdateLianSha() {
  VEYRUN_HOTFIX(&HeadStateBar::UpdateLianSha, this);
  if (!nowActor || !nowActor->battleRoleVo || nowActor->battleRoleVo->initCamp != 1) return;
  // Kills are counted even while leftPoint is hidden, but then they do not start the queue; a
  // later kill with the bar shown plays the backlog too. A queue already running picks up the
  // higher count by itself.
  ++hadLianSha;
  const Engine::GameObject* content = leftPoint.Get();
  if (content && content->activeSelf() && !lianShaFxWork) lianShaFxWork = true;
}

void HeadStateBar::UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& buffVos) {
  VEYRUN_HOTFIX(&HeadStateBar::UpdateBuffVo, this, buffVos);
}

void HeadStateBar::StopThisHeadStateWork() { VEYRUN_HOTFIX(&HeadStateBar::StopThisHeadStateWork, this); }

// Plays one queued kill per second. Starting from zero, three kills in the same frame give effects
// for 1, 2 and 3, the first on the next update because the wait starts at 0. A second after the
// last, the counts match and the queue stops; the wait has run out by then, so a new kill is not
// delayed.
void HeadStateBar::Update() {
  VEYRUN_HOTFIX(&HeadStateBar::Update, this);
  if (!lianShaFxWork) return;
  lianShaWaitTime -= Engine::Time::deltaTime();
  if (lianShaWaitTime > 0) return;
  if (nowLianSha >= hadLianSha) {
    lianShaFxWork = false;
    return;
  }
  ++nowLianSha;
  PlayNextLianSha();
  lianShaWaitTime = 1;
}

void HeadStateBar::PlayNextLianSha() {
  VEYRUN_HOTFIX(&HeadStateBar::PlayNextLianSha, this);
  // Copied because the effect arrives through a callback, by which time nowLianSha may have moved
  // on.
  const int32_t count = nowLianSha;
  if (ActivePool* pools = ActivePool::instance; pools && lianShaFxTrs) {
    // A tracked reference rather than a raw this, so the callback can tell whether the bar still
    // exists.
    Engine::Ref<HeadStateBar> self(this);
    pools->GetResAsync(
        kLianShaFxPath, lianShaFxTrs.Get(), Engine::Vector3::zero(), Engine::Vector3::one(), {},
        [self, count](Engine::GameObject* obj, const Payload&) {
          if (!obj) return;
          // A bar gone meanwhile gives the effect back.
          if (!self) {
            if (ActivePool* p = ActivePool::instance) p->PutRes(kLianShaFxPath, obj, false);
            return;
          }
          if (LianShaEffect* effect = obj->GetComponent<LianShaEffect>()) effect->Create(count);
        },
        false);
  }
  // The sound does not wait for the effect, and it plays even when there is no pool or anchor to
  // show one.
  const std::string_view sound = LianShaSound(count);
  if (sound.empty()) return;
  if (AudioManager* audio = AudioManager::instance.Get())
    if (Engine::AudioSource* source = audio->PlayYinXiao(kLianShaSounds, std::string(sound), kLianShaSoundGroup))
      source->pitch = 1;
}

void HeadStateBar::OnDestroy() {
  VEYRUN_HOTFIX(&HeadStateBar::OnDestroy, this);
  buffCells.clear();
  tempBuffs.clear();
  // With nowActor null, UpdateShowView and UpdateLianSha return early and HpZhanBi gives 0, so a
  // late call does not reach the fighter.
  nowActor = nullptr;
}

}  // namespace Veyrun
