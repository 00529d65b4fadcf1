/*
 * Shows how far the role has come toward the first unclaimed achievement of one group and lets the
 * player claim it. Start wires the buttons, plays the opening sound and listens for the
 * achievement response; Play then does the whole fill in one pass. It writes the current rank,
 * picks the record, derives the bar's range from the previous record's target and starts the fill
 * animation. The buttons stay hidden until that animation ends, when ShowButtons picks claim or
 * close from the final progress. A claim is sent by record id and the panel is destroyed without
 * waiting for the reply.
 */
#include "ui/hero/maincharacter/WeiJieTargetTipPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CollectionPackets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChengJiuModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfProgressBar.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/maincharacter/MainWeiJieView.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = WeiJieTargetTipPanel;
constexpr const char* kWho = "WeiJieTargetTipPanel";
constexpr int32_t kSoundGroup = 1;
constexpr float kFillTime = 0.5f;

// Adding and removing the listener both build the callback here, from the same panel and method,
// so the removal names exactly what was added.
CallBackFunctionWithObject Listener(P* panel) { return CallBackFunctionWithObject::Make(panel, &P::OnChengJiu); }

const ModelSet* Models() {
  const DataPool* pool = DataPool::instance;
  return pool ? pool->models.get() : nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// A record without a static row counts as target 0, so callers can do arithmetic on the result
// without a check of their own.
int32_t TargetOf(ChengJiuVo& record) {
  const StaticChengJiuVo* row = record.staticChengJiuVo();
  return row ? row->targetNum : 0;
}

Prefab::Node StepMarker() {
  using namespace Prefab;
  return Node("Step")
      .Add(Script<SelfProgressStepCell>())
      .Children({
          Node("On")
              .Bind(&SelfProgressStepCell::objEnabled)
              .Children({
                  Node("txtStep").Add(Label().Size(40, 24), &SelfProgressStepCell::txtStep),
              }),
          Node("txtStepDisabled").Add(Label().Size(40, 24), &SelfProgressStepCell::txtStepDisabled),
      });
}

}  // namespace

Prefab::Node WeiJieTargetTipPanel::Describe() {
  VEYRUN_HOTFIX(&WeiJieTargetTipPanel::Describe);
  using namespace Prefab;
  // The step builder is a lambda that outlives this call, so it holds a share of the marker tree
  // rather than a reference to a local.
  auto marker = std::make_shared<const Node>(StepMarker());
  std::vector<Node> stars;
  // Five stars 40 apart and centred on 0: x runs -80, -40, 0, 40, 80. They all bind to the one
  // field imgStars, which Play walks by index.
  for (int32_t i = 0; i < kStarCount; ++i)
    stars.push_back(std::move(Node("imgStar" + std::to_string(i))
                                  .At(-80.0f + 40.0f * static_cast<float>(i), 0)
                                  .Add(Sprite().Size(36, 36), &P::imgStars)));
  // Both buttons are placed at x 0 and the same height, so they cover each other; at most one may
  // be active at a time, which ShowButtons ensures.
  auto button = [](const char* name, float x, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(
        Node(name).At(x, -260).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Button()).Bind(field));
  };
  return Node("WeiJieTargetTipPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiJieTargetTipPanel";
        panel.intPanelId = PANEL_ID::WeiJieTargetTipPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("imgWeiJie").At(-200, 200).Add(Sprite().Size(100, 100), &P::imgWeiJie),
          Node("txtJie").At(-200, 190).Add(Label().Size(40, 30), &P::txtJie),
          Node("txtWeiJie").At(-40, 200).Add(Label().Size(200, 30), &P::txtWeiJie),
          Node("txtDesc").At(0, 100).Add(Label().Size(560, 30), &P::txtDesc),
          Node("progressBar")
              .At(0, 0)
              .Add(Script<SelfProgressBar>([marker](SelfProgressBar& bar) {
                     bar.stepBuilder = [marker](Engine::Transform* parent) {
                       return Prefab::Build::Tree("Step", *marker, parent);
                     };
                   }),
                   &P::progressBar)
              .Children({
                  Node("imgProgress")
                      .Add(Sprite().Size(400, 20).Fill(0), &SelfProgressBar::imgProgress)
                      .Add(Script<Ui::TweenFill>([](Ui::TweenFill& tween) {
                             tween.duration = kFillTime;
                             tween.from = tween.to = 0;
                             // The tween starts disabled, with both ends at 0, so the bar rests
                             // empty until Play sets it going.
                             tween.SetEnabled(false);
                           }),
                           &SelfProgressBar::tweenFill),
                  Node("stepContainer").At(-200, 0).Add(Widget().Size(400, 20), &SelfProgressBar::stepContainer),
              }),
          Node("objStar").At(0, -120).Bind(&P::objStar).Children(std::move(stars)),
          button("btnLingQu", 0, &P::btnLingQu),
          button("btnClose", 0, &P::btnClose),
      });
}

void WeiJieTargetTipPanel::Start() {
  VEYRUN_HOTFIX(&WeiJieTargetTipPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnLingQu.Get(), click);
  BindClick(btnClose.Get(), click);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_CHENGJIU, Listener(this));
  // Remembers that Start ran, so OnDestroy does not try to remove a listener that was never added.
  subscribed_ = true;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kOpenSound, kSoundGroup);
}

void WeiJieTargetTipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiJieTargetTipPanel::OnDestroy, this);
  if (subscribed_) EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHENGJIU, Listener(this));
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void WeiJieTargetTipPanel::Play() {
  VEYRUN_HOTFIX(&WeiJieTargetTipPanel::Play, this);
  const ModelSet* models = Models();
  const RoleVo* role = models ? models->roleVo.get() : nullptr;
  // The rank row stored on the role is preferred, and the lookup by level is the fallback. Without
  // a role the lookup is made for level 0. Holding a shared pointer keeps the row alive while its
  // texts are written.
  std::shared_ptr<const StaticZhuJueWeiJieVo> rank =
      role && role->weijie ? role->weijie : MainWeiJieView::Row(role ? role->level : 0);
  if (const StaticZhuJueWeiJieVo* row = rank.get()) {
    if (Ui::Sprite* icon = imgWeiJie.Get()) {
      icon->spriteName = AITool::GetWeiJieIcon(row->lLevel);
      Ui::Atlases::MakePixelPerfect(*icon);
    }
    SetText(txtWeiJie, AITool::GetWeiJie(row->lLevel) + std::to_string(row->sLevel) + "阶");
    SetText(txtJie, std::to_string(row->sLevel));
  } else {
    Debug::LogError(std::string(kWho) + ": no rank row for role level " + std::to_string(role ? role->level : 0));
  }

  const ChengJiuModel* achievements = models ? models->chengjiuModel.get() : nullptr;
  std::vector<ChengJiuModel::Cell> records;
  if (achievements) records = achievements->GetChengJiuVoByGroup(kGroup);
  int32_t claimed = 0;
  int32_t from = kFirstFrom;
  nowVo = nullptr;
  // Finds the first record still to be claimed; null entries are passed over. With targets 10, 20
  // and 30 and the first two claimed, the loop stops at index 2, so claimed is 2 and from is 20.
  // If the very first record is open, claimed stays 0 and from stays at kFirstFrom.
  for (size_t i = 0; i < records.size(); ++i) {
    if (!records[i] || records[i]->hadGetReward) continue;
    nowVo = records[i];
    // This is the record's index, which equals the number of claimed records only because the
    // records before it were all passed over as claimed; a null entry among them is counted too.
    claimed = static_cast<int32_t>(i);
    if (i > 0 && records[i - 1]) from = TargetOf(*records[i - 1]);
    break;
  }
  // Everything below reads nowVo, so the pass has to end here when nothing is left to claim.
  if (!nowVo) {
    Debug::Log(std::string(kWho) + ": every rank target of group 19 is claimed; the tip closes");
    ClosePanel(this);
    return;
  }
  const int32_t target = TargetOf(*nowVo);
  // The target number is used as a role level, the same key by which the current rank is looked up
  // above.
  const std::shared_ptr<const StaticZhuJueWeiJieVo> goal = MainWeiJieView::Row(target);
  if (goal)
    SetText(txtDesc, "主角升至" + AITool::GetWeiJie(goal->lLevel) + std::to_string(goal->sLevel) + "阶即可领取索菲娅");
  else
    Debug::LogError(std::string(kWho) + ": achievement " + std::to_string(nowVo->id) + " aims at rank " +
                    std::to_string(target) + ", which has no rank row; the target text stays empty");

  // With nothing claimed yet the star group is hidden and its sprites are left alone.
  ShowObject(objStar, claimed != 0);
  if (claimed != 0)
    for (size_t k = 0; k < imgStars.size(); ++k)
      if (Ui::Sprite* star = imgStars[k].Get())
        star->spriteName = HeroDisplay::StarSprite(static_cast<int32_t>(k), claimed);

  // With from 20, target 30 and num 27 there are 10 steps: progress is 0.7 and start is 0.6, so
  // the fill visibly moves by one step. At num 20 the start would be -0.1, which the clamp raises
  // to 0.
  const int32_t steps = target - from;
  const int32_t num = nowVo->num;
  float start = 0;
  float progress = 0;
  if (steps > 0) {
    progress = static_cast<float>(num - from) / static_cast<float>(steps);
    start = std::max(0.0f, static_cast<float>(num - from - 1) / static_cast<float>(steps));
  } else {
    // Equal targets would divide by zero: the bar tells only whether the target is reached.
    progress = num >= target ? 1.0f : 0.0f;
  }
  // Neither button may be pressed while the bar is still filling; ShowButtons brings one back.
  ShowObject(btnLingQu, false);
  ShowObject(btnClose, false);
  SelfProgressBar* bar = progressBar.Get();
  Ui::TweenFill* fill = bar ? bar->tweenFill.Get() : nullptr;
  // Without a bar no animation will ever report its end, so the buttons are settled at once.
  if (!bar) {
    ShowButtons(progress);
    return;
  }
  bar->InitStep(steps, 1, "+^");
  bar->SetProgress(start);
  // The callback is registered before the tween is started, so its end cannot be missed. It holds
  // a tracked reference because the panel may be destroyed while the bar is still filling.
  if (fill) {
    Engine::Ref<P> self(this);
    fill->onFinished.push_back([self, progress] {
      if (P* panel = self.Get()) panel->ShowButtons(progress);
    });
  }
  bar->TweenToProgress(progress);
  // A bar without a tween has nothing to call back, so the buttons would otherwise stay hidden and
  // leave no way to close the tip from here.
  if (!fill) ShowButtons(progress);
}

void WeiJieTargetTipPanel::ShowButtons(float progress) {
  VEYRUN_HOTFIX(&WeiJieTargetTipPanel::ShowButtons, this, progress);
  // The two tests are complements, so one button is shown and the other hidden. Reaching the
  // target exactly passes: num 30 with from 20 and target 30 gives 10 / 10, which is exactly 1 in
  // floating point.
  ShowObject(btnLingQu, progress >= 1);
  ShowObject(btnClose, progress < 1);
}

void WeiJieTargetTipPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&WeiJieTargetTipPanel::BtnClick, this, btn);
  if (!btn) return;
  // Claiming falls through to the Destroy below, so the tip closes even if there was no record or
  // no GameMain to send with. An object that is neither button returns before that.
  if (btn == btnLingQu.Get()) {
    if (nowVo)
      if (GameMain* main = GameMain::instance.Get()) {
        ChengJiuPacket pkt;
        pkt.id = nowVo->id;
        main->Send(pkt);
      }
  } else if (btn != btnClose.Get()) {
    return;
  }
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

// The payload is not read: whichever achievement response arrives while the tip is open takes the
// claim button away and leaves the close button.
void WeiJieTargetTipPanel::OnChengJiu(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiJieTargetTipPanel::OnChengJiu, this, unused);
  ShowObject(btnLingQu, false);
  ShowObject(btnClose, true);
}

}  // namespace Veyrun
