/*
 * Presents the outcome of a hero rank-up or an equipment upgrade: the old and new emblems, a
 * staged reveal and the attributes that rose. CreateWeiJie and CreateEquip are the two ways in;
 * each stores the hero and the earlier attributes, finds the table rows before and after the step,
 * and meets the other in ShowRanks. TierReveal drives the reveal through the panel's layers and
 * timing fields, while the attribute rows load separately. Closing removes the timed calls and,
 * for a hero rank only, may open a follow-up popup.
 */
#include "ui/hero/rank/HeroJinJieResultPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/TierReveal.h"
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"
#include "ui/hero/rank/IHeroSystemOpenTarget.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HeroJinJieResultPanel;

constexpr int32_t kSoundGroup = 1;

// The pool pointer can be null, so callers test it and then the individual pool before any lookup.
const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}
void PlaySound(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundGroup);
}

}  // namespace

Prefab::Node HeroJinJieResultPanel::Describe() {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::Describe);
  using namespace Prefab;
  // Builds one emblem column, with the sprite, rank text and step number bound to the panel fields
  // given as member pointers. The suffix keeps node names apart: "1" sits at x -160 for the old
  // rank and "2" at x 160 for the new one.
  auto rank = [](const char* suffix, float x, Engine::Ref<Ui::Sprite> P::*img, Engine::Ref<Ui::Label> P::*txt,
                 Engine::Ref<Ui::Label> P::*step) {
    const std::string s(suffix);
    return std::move(Node("weiJie" + s).At(x, 0).Children({
        Node("imgWeiJie" + s).Add(Sprite().Size(100, 100), img),
        Node("txtWeiJie" + s).At(0, -70).Add(Prefab::Label().Size(160, 30), txt),
        Node("txtWeiJieLevel" + s).At(0, 10).Add(Prefab::Label().Size(40, 30), step),
    }));
  };
  return Node("HeroJinJieResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroJinJieResultPanel";
        panel.intPanelId = PANEL_ID::HeroJinJieResultPanel;
        // These two delays replace the zero defaults in the class, so a panel built without this
        // layout would have no delay before its effect.
        panel.delayEftsmall = 0.3f;
        panel.delayEftbig = 0.8f;
      }))
      .Children({
          Node("btnSkip").Add(Prefab::Widget().Size(1280, 720)).Add(BoxCollider({1280, 720, 0})).Add(Button()).Bind(&P::btnSkip),
          Node("spineWeiJie").At(0, 200).Add(Prefab::Widget().Size(300, 300)).Add(Script<Engine::SkeletonAnimation>(),
                                                                                   &P::spineWeiJie),
          Node("objDelayEft").At(0, 200).Bind(&P::objDelayEft).Inactive(),
          Node("objDelay1")
              .Bind(&P::objDelay1)
              .Inactive()
              .Children({
                  rank("1", -160, &P::imgWeiJie1, &P::txtWeiJie1, &P::txtWeiJieLevel1),
                  rank("2", 160, &P::imgWeiJie2, &P::txtWeiJie2, &P::txtWeiJieLevel2),
              }),
          Node("objDelay2").At(0, -100).Bind(&P::objDelay2).Inactive().Children({Node("attContainer").Bind(&P::attContainer)}),
      });
}

// Hides the three reveal layers before anything is shown; ShowAnim1, ShowAnim2, ShowAnimEft or a
// skip bring them up later.
void HeroJinJieResultPanel::Awake() {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::Awake, this);
  BasePanel::Awake();
  for (auto* layer : {&objDelay1, &objDelay2, &objDelayEft}) ShowObject(*layer, false);
}

void HeroJinJieResultPanel::Start() {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a tracked reference instead of a raw this, so a click delivered after
  // the panel is gone does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  PlaySound(kOpenSound);
  // Closes the attribute and power popups if they are open, so they don't compete with this
  // result.
  if (UIManager* ui = UIManager::Instance())
    for (int32_t popup : {PANEL_ID::HeroShuXingUpPanel, PANEL_ID::HeroZhanLiUpPanel})
      if (ui->HadOpenPanel(popup)) ui->Destroy(popup);
}

// Order matters here: the timed calls go first, the popup is prepared while heroVo and showWeiJie
// are still readable, and the base class tears down last.
void HeroJinJieResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // Each removal rebuilds the call from the same object and method, which is how the time line
    // identifies it. All three reveals are covered, since one left behind would run on a destroyed
    // panel.
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ShowAnim1));
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ShowAnim2));
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ShowAnimEft));
  }
  const StaticDataPool* tables = StaticTables();
  // CreateEquip leaves showWeiJie false, so closing an equipment result never gets as far as the
  // unlock lookup.
  if (showWeiJie && heroVo && tables && tables->staticHeroSystemOpenPool) {
    const StaticHeroVo* hero = tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(heroVo->templateId) : nullptr;
    // Unlock rows are chosen by the hero's level, star value and template colour as they are at
    // closing time; a missing template counts as colour 0.
    auto rows = tables->staticHeroSystemOpenPool->GetStaticDataVo(StaticHeroSystemOpenPool::kRankUp, heroVo->level,
                                                                  heroVo->xing, hero ? hero->color : 0);
    UIManager* ui = UIManager::Instance();
    if (!rows.empty() && ui) {
      // The popup arrives after this panel has been destroyed, so the callback captures the hero
      // pointer and its own copy of the rows, and never this. The hero object itself must still
      // exist by then.
      HeroVo* shown = heroVo;
      ui->CreateAsync(PANEL_ID::HeroSystemOpenPanel, [shown, rows](Engine::GameObject* popup) {
        if (auto* target = popup ? popup->GetComponentInChildren<IHeroSystemOpenTarget>(true) : nullptr)
          target->Create(shown, rows);
      });
    }
  }
  BasePanel::OnDestroy();
}

// The hero must already carry its new level and attributes, because the old rank is derived as
// level - 1. The earlier attributes can't be recovered from the hero afterwards, so the caller
// passes them in and they are copied.
void HeroJinJieResultPanel::CreateWeiJie(HeroVo* hero, const std::vector<AttributeVo>& last) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::CreateWeiJie, this, hero, last);
  heroVo = hero;
  lastAtt = last;
  showWeiJie = true;
  ShowWeiJie();
}

// The id and the new level come as arguments because the equipment isn't read from the hero; the
// hero only supplies the current attributes. As with ranks, equipLevel is the level after the
// upgrade.
void HeroJinJieResultPanel::CreateEquip(HeroVo* hero, const std::vector<AttributeVo>& last, int32_t equipId,
                                        int32_t equipLevel) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::CreateEquip, this, hero, last, equipId, equipLevel);
  heroVo = hero;
  lastAtt = last;
  ShowEquip(equipId, equipLevel);
}

// The shared end of both paths. Texts and sprites are filled while their layer is still hidden,
// then the reveal starts and the attribute rows begin loading.
void HeroJinJieResultPanel::ShowRanks(const std::string& text1, int32_t lLevel1, int32_t sLevel1,
                                      const std::string& text2, int32_t lLevel2, int32_t sLevel2) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowRanks, this, text1, lLevel1, sLevel1, text2, lLevel2, sLevel2);
  SetText(txtWeiJie1, text1);
  SetSprite(imgWeiJie1, AITool::GetWeiJieIcon(lLevel1));
  SetText(txtWeiJieLevel1, std::to_string(sLevel1));
  SetText(txtWeiJie2, text2);
  SetSprite(imgWeiJie2, AITool::GetWeiJieIcon(lLevel2));
  SetText(txtWeiJieLevel2, std::to_string(sLevel2));
  ShowIcon(lLevel1, lLevel2);
  ShowAtt();
}

void HeroJinJieResultPanel::ShowWeiJie() {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowWeiJie, this);
  const StaticDataPool* tables = StaticTables();
  const StaticHeroWeiJiePool* ranks = tables ? tables->staticHeroWeiJiePool.get() : nullptr;
  const int32_t level = heroVo ? heroVo->level : 0;
  // The rank pool is keyed by the running level, not by tier and step: a hero now at level 12
  // compares row 11 with row 12.
  const StaticHeroWeiJieVo* before = ranks ? ranks->GetStaticDataVo(level - 1) : nullptr;
  const StaticHeroWeiJieVo* after = ranks ? ranks->GetStaticDataVo(level) : nullptr;
  if (!before || !after) {
    Debug::LogError("HeroJinJieResultPanel: no rank row around level " + std::to_string(level));
    ShowAtt();
    return;
  }
  auto text = [](const StaticHeroWeiJieVo& r) { return AITool::GetWeiJie(r.lLevel) + std::to_string(r.sLevel) + "阶"; };
  ShowRanks(text(*before), before->lLevel, before->sLevel, text(*after), after->lLevel, after->sLevel);
}

// Works like ShowWeiJie but looks rows up by equipment id and level together. An upgrade to level
// 5 compares rows 4 and 5 of the same id.
void HeroJinJieResultPanel::ShowEquip(int32_t equipId, int32_t equipLevel) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowEquip, this, equipId, equipLevel);
  const StaticDataPool* tables = StaticTables();
  const StaticEquipPool* equips = tables ? tables->staticEquipPool.get() : nullptr;
  const StaticEquipVo* before = equips ? equips->GetStaticDataVo(equipId, equipLevel - 1) : nullptr;
  const StaticEquipVo* after = equips ? equips->GetStaticDataVo(equipId, equipLevel) : nullptr;
  if (!before || !after) {
    Debug::LogError("HeroJinJieResultPanel: no equipment row for " + std::to_string(equipId) + " around level " +
                    std::to_string(equipLevel));
    ShowAtt();
    return;
  }
  // Equipment is worded differently from a hero rank: the tier name, then "级+" and the step, so
  // sLevel 2 ends in "级+2".
  auto text = [](const StaticEquipVo& r) { return AITool::GetWeiJie(r.lLevel) + "级+" + std::to_string(r.sLevel); };
  ShowRanks(text(*before), before->lLevel, before->sLevel, text(*after), after->lLevel, after->sLevel);
}

// Receives the tiers (lLevel), not the running levels, so a step inside one tier arrives as equal
// values, such as 3 and 3, and a tier change as 3 and 4. Loads go through loads_, apart from those
// of the attribute rows.
void HeroJinJieResultPanel::ShowIcon(int32_t lastLevel, int32_t nowLevel) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowIcon, this, lastLevel, nowLevel);
  TierReveal::Play(*this, loads_, lastLevel, nowLevel);
}

// Compares the attributes saved before the upgrade with the hero's present ones, so the hero must
// be updated before this runs. The panel passes itself as owner, which lets late row loads notice
// that it has gone.
void HeroJinJieResultPanel::ShowAtt() {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowAtt, this);
  if (!heroVo) return;
  HeroJinJieResultShuXingBar::ShowRises(Engine::Ref<Engine::Behaviour>(this), rowLoads_, attContainer.Get(), lastAtt,
                                        heroVo->atts);
}

// Timed entry for the first reveal. The payload is there only to fit the time line's call
// signature, as in the two methods below.
void HeroJinJieResultPanel::ShowAnim1(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowAnim1, this, unused);
  TierReveal::ShowFirst(*this);
}

// Uncovers the layer that holds the attribute rows; rows that loaded earlier were already in place
// underneath it.
void HeroJinJieResultPanel::ShowAnim2(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowAnim2, this, unused);
  ShowObject(objDelay2, true);
}

void HeroJinJieResultPanel::ShowAnimEft(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::ShowAnimEft, this, unused);
  ShowObject(objDelayEft, true);
}

// One button serves two presses. When TierReveal::Skip reports true it has used the press to
// finish the reveal and the panel stays; otherwise the press closes the panel. Clicks from other
// objects are ignored.
void HeroJinJieResultPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroJinJieResultPanel::BtnClick, this, btn);
  if (!btn || btn != btnSkip.Get()) return;
  if (TierReveal::Skip(*this)) return;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

}  // namespace Veyrun
