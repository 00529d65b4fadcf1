/*
 * Runs the star page of one hero: shows its star row and step cost, starts the next step and
 * answers one announced battle. Create stores the hero and the baselines lastXing and lastAtt,
 * then calls ShowView, which looks up the current and next table rows. UpdateCost and BtnClick
 * work from those stored rows, so they follow whatever ShowView last resolved. When the row's
 * lLevel has passed lastXing, ShowView goes through OpenResult, which moves both baselines
 * forward. Between Start and OnDestroy, server and battle events call these methods again.
 */
#include "ui/hero/star/HeroXingJieComponent.h"

#include <memory>
#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/HeroPackets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfProgressBar.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/star/HeroShengXingConfirmPanel.h"
#include "ui/hero/star/HeroShengXingResultPanel.h"
#include "ui/hero/star/StarLayout.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HeroXingJieComponent;

constexpr int32_t kSoundChannel = 1;
constexpr int32_t kLayer = 1;

// The same table is used to subscribe and to unsubscribe, so an entry added here is also removed
// in OnDestroy. RESPONSE_ROLE_INFO is listed twice because it refreshes two separate parts of the
// page.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &P::UpdateRedpoint},
    {Opcodes::RESPONSE_ROLE_INFO, &P::UpdateCost},
    {GameEventTypeDefine::BattleOnResult, &P::BattleOnResult},
};

// Null while the tables are not loaded; Create and ShowView then treat the star row as missing.
const StaticHeroShengXingPool* Stars() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticHeroShengXingPool.get() : nullptr;
}

Prefab::Node StepMarker() {
  using namespace Prefab;
  return Node("Step")
      .Add(Script<SelfProgressStepCell>())
      .Children({
          Node("On").Bind(&SelfProgressStepCell::objEnabled).Children({
              Node("txtStep").Add(Prefab::Label().Size(40, 24), &SelfProgressStepCell::txtStep),
          }),
          Node("txtStepDisabled").Add(Prefab::Label().Size(40, 24), &SelfProgressStepCell::txtStepDisabled),
      });
}

// Describe puts both buttons at x 0, one over the other, so at most one may be active at a time;
// ShowView and ShowTop see to that.
Prefab::Node StepButton(const char* name, float x, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, -220).Add(Prefab::Sprite().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Add(Button()).Bind(field));
}

}  // namespace

// Both the baseline and the new values pass through this filter, so the result screen compares
// lists of the same kinds of attribute.
std::vector<AttributeVo> HeroXingJieComponent::GetShowAtts(const std::vector<AttributeVo>& list) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::GetShowAtts, list);
  std::vector<AttributeVo> shown;
  for (const AttributeVo& att : list)
    if (att.attLogic == 10 || att.attLogic == 12 || att.attLogic == 14 || att.attLogic == 18) shown.push_back(att);
  return shown;
}

// Works on a copy, which leaves the table row untouched. The fragment entry is always appended,
// even for an amount of 0: a row with two items and a suipian of 30 gives three entries, the last
// being 30 of the hero's suipianId. Without a hero row that id is 0.
std::vector<DropVo> HeroXingJieComponent::StepCost(const StaticHeroVo* hero, const StaticHeroShengXingVo& row) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::StepCost, hero, row);
  std::vector<DropVo> cost = row.needResources;
  cost.emplace_back(ResourceType::DROP_COMMONITEM, hero ? hero->suipianId : 0, row.suipian);
  return cost;
}

// Sprites beyond the count are written too, so stars left from an earlier, higher count do not
// stay lit.
void HeroXingJieComponent::ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites, int32_t count) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::ShowStars, sprites, count);
  for (size_t i = 0; i < sprites.size(); ++i)
    if (Ui::Sprite* star = sprites[i].Get()) star->spriteName = HeroDisplay::StarSprite(static_cast<int32_t>(i), count);
}

Prefab::Node HeroXingJieComponent::Describe() {
  VEYRUN_HOTFIX(&HeroXingJieComponent::Describe);
  using namespace Prefab;
  // Held by shared pointer because stepBuilder may build markers long after Describe has returned
  // and its locals are gone.
  auto marker = std::make_shared<const Node>(StepMarker());
  return Node("HeroXingJieComponent")
      .Add(Script<P>())
      .Children({
          Node("starPt").At(200, 260).Add(Prefab::Sprite().Size(24, 24)).Bind(&P::starPt).Inactive(),
          StarLayout::Stars("imgStars", 0, 220, &P::imgStars),
          Node("progressBar")
              .At(0, 120)
              .Add(Script<SelfProgressBar>([marker](SelfProgressBar& bar) {
                     bar.stepBuilder = [marker](Engine::Transform* parent) {
                       return Prefab::Build::Tree("Step", *marker, parent);
                     };
                   }),
                   &P::progressBar)
              .Children({
                  Node("imgProgress").Add(Prefab::Sprite().Size(400, 20).Fill(0), &SelfProgressBar::imgProgress),
                  Node("stepContainer").At(-200, 0).Add(Prefab::Widget().Size(400, 20), &SelfProgressBar::stepContainer),
              }),
          StarLayout::Cost(0, -120, &P::needResource),
          StepButton("btnJinHua", 0, &P::btnJinHua),
          StepButton("btnShengXing", 0, &P::btnShengXing),
      });
}

void HeroXingJieComponent::Start() {
  VEYRUN_HOTFIX(&HeroXingJieComponent::Start, this);
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnJinHua.Get(), btnShengXing.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* page = self.Get()) page->BtnClick(clicked);
    });
  // The flag keeps subscribing and unsubscribing in pairs: a repeated Start adds nothing twice,
  // and OnDestroy on a page that never started removes nothing.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroXingJieComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroXingJieComponent::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
}

// The baselines must be replaced before ShowView runs. Otherwise a switch from a hero with 3 stars
// to one with 5 would look like a rise and open the result screen.
void HeroXingJieComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::Create, this, hero);
  heroVo = hero;
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  lastAtt = hero ? GetShowAtts(hero->atts) : std::vector<AttributeVo>{};
  const StaticHeroShengXingPool* stars = Stars();
  const StaticHeroShengXingVo* row = hero && stars ? stars->GetStaticDataVo(hero->xing) : nullptr;
  // Without a row the count is not known; the first refresh that finds one only notes it.
  lastXing = row ? row->lLevel : -1;
  ShowView({});
}

void HeroXingJieComponent::ShowTop() {
  VEYRUN_HOTFIX(&HeroXingJieComponent::ShowTop, this);
  if (CommonNeedResource* cost = needResource.Get()) cost->gameObject()->SetActive(false);
  ShowObject(btnJinHua, false);
  ShowObject(btnShengXing, false);
}

void HeroXingJieComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::ShowView, this, unused);
  // A hidden page skips the refresh and leaves lastXing alone, so a rise that arrives meanwhile is
  // still noticed by the next ShowView that runs while the page is active.
  if (!gameObject()->activeInHierarchy() || !heroVo) return;
  UpdateRedpoint({});
  const StaticHeroShengXingPool* stars = Stars();
  staticHeroShengXingVo = stars ? stars->GetStaticDataVo(heroVo->xing) : nullptr;
  // Star rows are keyed by consecutive xing values. The wrapping add avoids signed overflow, which
  // is undefined in C++, should the hero carry the largest int32_t.
  nextHeroShengXingVo = stars ? stars->GetStaticDataVo(IntMath::WrappingAdd(heroVo->xing, 1)) : nullptr;
  if (!staticHeroShengXingVo) {
    // insert reports true only for a new index, so repeated hero lists do not flood the log. The
    // set is shared with the check for a missing next row below, so a hero gets one message in
    // total.
    if (loggedGaps_.insert(heroVo->index).second)
      Debug::LogError("HeroXingJieComponent: no star row " + std::to_string(heroVo->xing) + " for hero " +
                      std::to_string(heroVo->index) + "; shown at the top");
    ShowTop();
    return;
  }
  const StaticHeroShengXingVo& now = *staticHeroShengXingVo;
  if (lastXing < 0) lastXing = now.lLevel;
  // Only a higher star count counts as a rise. Going from sub-level 1 to 2 at 3 stars leaves
  // lastXing and lastAtt as they are, so the result screen at 4 stars also includes what the
  // sub-levels added.
  if (lastXing < now.lLevel) OpenResult();
  ShowStars(imgStars, now.lLevel);
  // All rows with the same star count, whose last entry is taken as the final sub-level. With five
  // rows of sLevel 0 to 4, InitStep gets 4 and a hero at sLevel 2 fills 2 / 4 = 0.5 of the bar. A
  // lone row, or a final sLevel of 0, shows a full bar and avoids dividing by zero.
  const std::vector<const StaticHeroShengXingVo*> count = stars->GetStaticDataVoLevel(now.lLevel);
  if (SelfProgressBar* bar = progressBar.Get()) {
    bar->InitStep(static_cast<int32_t>(count.size()) - 1, 1, "+^");
    const int32_t lastStep = count.empty() ? 0 : count.back()->sLevel;
    bar->SetProgress(count.size() < 2 || lastStep == 0 ? 1.0f
                                                       : static_cast<float>(now.sLevel) / static_cast<float>(lastStep));
  }
  // Compared by address, so it holds only for the very object that ends datapool. This tells the
  // real end of the table, which is not logged, from a gap in the keys, which is.
  const bool lastRow = &now == &stars->datapool.back();
  if (!lastRow && !nextHeroShengXingVo && loggedGaps_.insert(heroVo->index).second)
    Debug::LogError("HeroXingJieComponent: no star row " + std::to_string(IntMath::WrappingAdd(heroVo->xing, 1)) +
                    " after hero " + std::to_string(heroVo->index) + "'s row; shown at the top");
  if (lastRow || !nextHeroShengXingVo) {
    ShowTop();
  } else {
    if (CommonNeedResource* cost = needResource.Get()) cost->gameObject()->SetActive(true);
    // Sub-levels remain at this star count: with a final sLevel of 4, a hero at 2 gets btnJinHua
    // and a hero at 4 gets btnShengXing.
    const bool evolution = !count.empty() && now.sLevel < count.back()->sLevel;
    ShowObject(btnJinHua, evolution);
    ShowObject(btnShengXing, !evolution);
  }
  UpdateCost({});
}

// Needs heroVo and staticHeroShengXingVo to be set, which ShowView has checked before the call.
void HeroXingJieComponent::OpenResult() {
  VEYRUN_HOTFIX(&HeroXingJieComponent::OpenResult, this);
  // Noted now, not when the screen is ready: a second hero list before then is no second rise.
  std::vector<AttributeVo> nowAtts = GetShowAtts(heroVo->atts);
  // Copied before lastAtt is overwritten; afterwards the values from before the rise would be
  // lost.
  std::vector<AttributeVo> before = lastAtt;
  lastXing = staticHeroShengXingVo->lLevel;
  lastAtt = nowAtts;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  HeroVo* hero = heroVo;
  // The callback owns both lists and does not use the page, so the result screen is filled even if
  // the page closes while it loads.
  ui->CreateAsync(PANEL_ID::HeroShengXingResultPanel,
                  [hero, nowAtts = std::move(nowAtts), before = std::move(before)](Engine::GameObject* go) {
                    if (auto* result = go ? go->GetComponent<HeroShengXingResultPanel>() : nullptr)
                      result->CreateXing(hero, nowAtts, before);
                  });
}

void HeroXingJieComponent::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::UpdateRedpoint, this, unused);
  ShowObject(starPt, heroVo && heroVo->starTip);
}

// Also runs on its own when role info arrives, so the cost and the button tint follow the player's
// resources without a full ShowView. A hero with shouhuxingOpen set shows no cost.
void HeroXingJieComponent::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::UpdateCost, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (!heroVo || heroVo->shouhuxingOpen || !staticHeroShengXingVo) {
    if (cost) cost->gameObject()->SetActive(false);
    return;
  }
  const std::vector<DropVo> list = StepCost(staticHeroVo, *staticHeroShengXingVo);
  if (cost) {
    cost->gameObject()->SetActive(true);
    cost->Create(list, true);
  }
  // This only sets the tint; BtnClick repeats the check on a freshly built list before it goes on.
  const bool enough = ResourceType::GetResourceEnough(list, false, kLayer);
  AITool::SetImgGrey(btnJinHua.Get(), !enough);
  AITool::SetImgGrey(btnShengXing.Get(), !enough);
}

void HeroXingJieComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::BtnClick, this, btn);
  if (!btn || (btn != btnJinHua.Get() && btn != btnShengXing.Get()) || !heroVo) return;
  const std::vector<DropVo> list =
      staticHeroShengXingVo ? StepCost(staticHeroVo, *staticHeroShengXingVo) : std::vector<DropVo>{};
  if (!ResourceType::GetResourceEnough(list, true, kLayer)) return;
  // The rows decide between confirming and sending, not the button pressed. From 3 stars to 4 the
  // confirm screen opens; from sub-level 2 to 3 at the same star count the request goes out
  // directly.
  if (staticHeroShengXingVo && nextHeroShengXingVo && nextHeroShengXingVo->lLevel > staticHeroShengXingVo->lLevel) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    HeroVo* hero = heroVo;
    // The confirm screen gets the row that was current at the tap, even if ShowView resolves
    // another one during loading.
    const StaticHeroShengXingVo* row = staticHeroShengXingVo;
    ui->CreateAsync(PANEL_ID::HeroShengXingConfirmPanel, [hero, row](Engine::GameObject* go) {
      if (auto* confirm = go ? go->GetComponent<HeroShengXingConfirmPanel>() : nullptr) confirm->Create(hero, row);
    });
    return;
  }
  // Nothing on the page changes here; the new state is drawn when the next RESPONSE_ROLE_HERO_INFO
  // runs ShowView.
  HeroShengXingPacket pkt;
  pkt.index = heroVo->index;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  if (btn == btnJinHua.Get())
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kJinHuaSound, kSoundChannel);
}

// Holds one battle at a time: a later call replaces the earlier number, and a negative one matches
// no result.
void HeroXingJieComponent::ExpectShouHuXingBattle(int32_t batOnlyIndex) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::ExpectShouHuXingBattle, this, batOnlyIndex);
  shouHuXingBattle = batOnlyIndex;
}

void HeroXingJieComponent::BattleOnResult(const Payload& obj) {
  VEYRUN_HOTFIX(&HeroXingJieComponent::BattleOnResult, this, obj);
  const auto* held = obj.As<std::shared_ptr<const BattleEndReport>>();
  // A payload of another type and an empty pointer both end up as a null report here.
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Debug::LogError("HeroXingJieComponent: a battle result without an end report is ignored");
    return;
  }
  // Only the guardian-star battle this page was told of; a win anywhere else is not ours.
  if (shouHuXingBattle < 0 || report->batOnlyIndex != shouHuXingBattle) return;
  // Cleared before the outcome is looked at, so a loss uses up the announcement too. If 7 is
  // expected, a result for 5 leaves it waiting, the first result for 7 clears it, and a repeat of
  // 7 sends nothing.
  shouHuXingBattle = -1;
  if (report->jieJuType != kWin || !heroVo) return;
  HeroShouHuXingPacket pkt;
  pkt.index = heroVo->index;
  // A report with a count of 10 adds the seed and whichever of the two lists it has; with 9 the
  // request still goes out, carrying only the hero index.
  if (report->count >= kReportWithReplay) {
    if (report->remUseSkiFrames) pkt.remUseSkiFrames = *report->remUseSkiFrames;
    if (report->remUseSkis) pkt.remUseSkis = *report->remUseSkis;
    pkt.pveSeed = report->seed;
  } else {
    Debug::LogWarning("HeroXingJieComponent: a result of " + std::to_string(report->count) +
                      " items carries no replay; the request goes without it");
  }
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

}  // namespace Veyrun
