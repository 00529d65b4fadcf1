/*
 * Builds and drives the screen that celebrates a star rise. CreateXing stores the hero and the two
 * attribute lists and draws them through ShowXing and ShowAtt, while Start sets the timer, the tap
 * area and the sound. The timer and the first tap share blSkip: whichever comes first sets it, and
 * BtnClick closes the screen only once it is set. OnDestroy drops the timer and may pass the
 * stored hero on to the feature-unlock popup.
 */
#include "ui/hero/star/HeroShengXingResultPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"
#include "ui/hero/rank/IHeroSystemOpenTarget.h"
#include "ui/hero/star/HeroXingJieComponent.h"
#include "ui/hero/star/StarLayout.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HeroShengXingResultPanel;

constexpr int32_t kSoundChannel = 1;

}  // namespace

Prefab::Node HeroShengXingResultPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::Describe);
  using namespace Prefab;
  Node stars = StarLayout::Stars("imgStars", 0, 200, &P::imgStars);
  // The stars grow in; a tap before the close delay brings them to full size at once.
  stars.Add(TweenScale({0, 0, 0}, {1, 1, 1}).Duration(1.5f));
  return Node("HeroShengXingResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroShengXingResultPanel";
        panel.intPanelId = PANEL_ID::HeroShengXingResultPanel;
      }))
      .Children({
          Node("btnSkip").Add(Prefab::Widget().Size(1280, 720)).Add(BoxCollider({1280, 720, 0})).Add(Button()).Bind(&P::btnSkip),
          std::move(stars),
          Node("attContainer").At(0, 60).Bind(&P::attContainer),
      });
}

void HeroShengXingResultPanel::Start() {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::Start, this);
  // The common start step is left out on purpose: this screen is never marked as started.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowAnim), closeDelay, {}, gameObject());
  // The handler keeps a Ref and checks it at each tap, because a bare this would dangle if the
  // callback outlived the panel.
  Engine::Ref<P> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kOpenSound, kSoundChannel);
  if (UIManager* ui = UIManager::Instance())
    for (int32_t popup : {PANEL_ID::HeroShuXingUpPanel, PANEL_ID::HeroZhanLiUpPanel})
      if (ui->HadOpenPanel(popup)) ui->Destroy(popup);
}

void HeroShengXingResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Names the same object and method as the event added in Start. It runs ahead of the early
  // returns, so a panel closed by two quick taps leaves no timer call aimed at a destroyed object.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ShowAnim));
  // Only CreateXing sets showStar, so a panel destroyed before it was filled opens no popup.
  if (!showStar || !heroVo) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!tables || !tables->staticHeroSystemOpenPool) return;
  const StaticHeroVo* hero = heroVo->staticHeroVo();
  auto rows = tables->staticHeroSystemOpenPool->GetStaticDataVo(StaticHeroSystemOpenPool::kStarUp, heroVo->level,
                                                                heroVo->xing, hero ? hero->color : 0);
  UIManager* ui = UIManager::Instance();
  if (rows.empty() || !ui) return;
  // The popup finishes loading after this panel is gone. The callback therefore carries the hero
  // pointer and its own copy of the rows, and touches no member.
  HeroVo* shown = heroVo;
  ui->CreateAsync(PANEL_ID::HeroSystemOpenPanel, [shown, rows](Engine::GameObject* popup) {
    if (auto* target = popup ? popup->GetComponentInChildren<IHeroSystemOpenTarget>(true) : nullptr)
      target->Create(shown, rows);
  });
}

void HeroShengXingResultPanel::CreateXing(HeroVo* hero, const std::vector<AttributeVo>& now,
                                          const std::vector<AttributeVo>& last) {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::CreateXing, this, hero, now, last);
  heroVo = hero;
  nowAtts = now;
  lastAtt = last;
  showStar = true;
  ShowXing();
}

// heroVo->xing is the key of a star row, not a number of stars; the stars come from that row's
// lLevel. Without a row the count falls back to 0, and the attribute rows are still drawn.
void HeroShengXingResultPanel::ShowXing() {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::ShowXing, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroShengXingPool* stars = tables ? tables->staticHeroShengXingPool.get() : nullptr;
  const StaticHeroShengXingVo* row = heroVo && stars ? stars->GetStaticDataVo(heroVo->xing) : nullptr;
  if (!row)
    Debug::LogError("HeroShengXingResultPanel: no star row " + std::to_string(heroVo ? heroVo->xing : 0) +
                    " for hero " + std::to_string(heroVo ? heroVo->index : 0) + "; no stars shown");
  HeroXingJieComponent::ShowStars(imgStars, row ? row->lLevel : 0);
  ShowAtt();
}

void HeroShengXingResultPanel::ShowAtt() {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::ShowAtt, this);
  // The earlier list goes first here, the reverse of the parameter order of CreateXing.
  HeroJinJieResultShuXingBar::ShowRises(Engine::Ref<Engine::Behaviour>(this), rowLoads_, attContainer.Get(), lastAtt,
                                        nowAtts);
}

// Starts no animation: it only marks the delay as over, so that the next tap closes the screen.
void HeroShengXingResultPanel::ShowAnim(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::ShowAnim, this, unused);
  blSkip = true;
}

// With the default delay of 2.5 s and star tweens of 1.5 s, a tap at 1.0 s completes the tweens
// and sets blSkip, and a second tap at 1.2 s closes the panel. Without an early tap the timer sets
// blSkip at 2.5 s, and a first tap at 3 s closes at once.
void HeroShengXingResultPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShengXingResultPanel::BtnClick, this, btn);
  if (!btn || btn != btnSkip.Get()) return;
  if (blSkip) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
    return;
  }
  blSkip = true;
  for (Ui::Tweener* tween : gameObject()->GetComponentsInChildren<Ui::Tweener>(true)) tween->Finish();
}

}  // namespace Veyrun
