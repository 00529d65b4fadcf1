/*
 * Lays out a growing batch of rewards and walks the rank bar beside it. Create appends entries and
 * calls ShowView, which sets up the experience display and then requests the row template;
 * PlaceRows builds the rows when it arrives. The layout counter ties each template request to the
 * layout that made it. The close buttons, hidden in Awake, come back when there is no experience
 * to show, when the walk cannot start, or when it finishes. RemovePanel launches the flights from
 * the rows PlaceRows recorded.
 */
#include "ui/common/rewards/GetRewardPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/GetRewardBars.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/common/widgets/SelfAnimFillProgressBar.h"

namespace Veyrun {
namespace {

using namespace CellSources;
using Engine::Debug;

RoleVo* Role() {
  ModelSet* models = Models();
  return models ? models->roleVo.get() : nullptr;
}

// Null when the tables or the pool are not there, or when the pool gives no row for the level;
// PlayAnim uses that null to end its walk.
const StaticZhuJueWeiJieVo* RankRow(int32_t level) {
  const StaticDataPool* t = LoadedTables();
  return t && t->staticZhuJueWeiJiePool ? t->staticZhuJueWeiJiePool->GetStaticDataVo(level) : nullptr;
}

}  // namespace

void GetRewardPanel::Awake() {
  VEYRUN_HOTFIX(&GetRewardPanel::Awake, this);
  BasePanel::Awake();
  // The experience group stays hidden until ShowView finds experience in the batch.
  ShowObject(groupExp, false);
  // Closable only once ShowView says so.
  ShowCloseBgs(false);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void GetRewardPanel::Start() {
  VEYRUN_HOTFIX(&GetRewardPanel::Start, this);
  BasePanel::Start();
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kOpenSound, 1);
}

void GetRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&GetRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // PlayAnim registers its delayed start under this game object, so removing by object cancels a
  // start that is still waiting.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void GetRewardPanel::ShowCloseBgs(bool shown) {
  for (const auto& ref : btnCloseBgs)
    if (Engine::GameObject* bg = ref.Get()) bg->SetActive(shown);
}

void GetRewardPanel::Create(const std::vector<DropVo>& list, bool combine) {
  VEYRUN_HOTFIX(&GetRewardPanel::Create, this, list, combine);
  // Entries add up over repeated calls, so a second batch is shown together with the first, and
  // merging covers both.
  dropVos.insert(dropVos.end(), list.begin(), list.end());
  if (combine) dropVos = DropVo::CombineDropVos(dropVos);
  ShowView();
}

void GetRewardPanel::ShowView() {
  VEYRUN_HOTFIX(&GetRewardPanel::ShowView, this);
  // The old rows are dropped from the list and from the tree together, so closing does not launch
  // cells of an earlier layout.
  bars.clear();
  const uint64_t layout = ++layout_;
  if (Ui::Widget* drops = widgetDrops.Get()) Tools::ClearTransFormChild(drops->transform());

  addExp = 0;
  // Templates without the experience group keep addExp at 0, so they take the immediately closable
  // branch even when the batch holds experience.
  if (groupExp) {
    for (const DropVo& vo : dropVos) {
      if (vo.itemType != kRoleExpType) continue;
      addExp = vo.itemNum;
      break;
    }
  }
  if (addExp < 1) {
    ShowCloseBgs(true);
  } else {
    Engine::GameObject* group = groupExp.Get();
    float tweenTime = 0;
    if (TweenController* tween = tweenExp.Get()) {
      // Rewound before the group is activated, so it does not appear in the tween's end state
      // first.
      tween->ResetToBeginning();
      // The bar waits for the first tween to end: a delay of 0 and a duration of 0.3 give 0.3.
      // Without a controller or a tween the wait is 0.
      if (!tween->tws.empty())
        if (Ui::Tweener* first = tween->tws.front().Get()) tweenTime = first->delay + first->duration;
    }
    group->SetActive(true);
    if (TweenController* tween = tweenExp.Get()) tween->PlayForward();
    if (Ui::Label* label = txtExp.Get()) label->text = "主角经验+" + std::to_string(addExp);
    PlayAnim(tweenTime);
  }

  Engine::Ref<GetRewardPanel> self(this);
  LoadForPanel(this, GetRewardBar::kPrefabPath, Assets::AssetKind::Prefab, [self, layout](const Assets::Asset* asset) {
    if (GetRewardPanel* panel = self.Get()) panel->PlaceRows(asset, layout);
  });
}

void GetRewardPanel::PlaceRows(const Assets::Asset* rowTemplate, uint64_t layout) {
  // Two quick Create calls make two requests, and dropVos already holds both batches. Placing rows
  // for the older request too would show every entry twice.
  if (layout != layout_) return;
  Ui::Widget* drops = widgetDrops.Get();
  if (!drops) return;
  if (!rowTemplate) {
    Debug::LogError(std::string("GetRewardPanel: no row template ") + GetRewardBar::kPrefabPath + "; no rewards shown");
    return;
  }
  int32_t rowsHeight = 0;
  UITool::Widgets containers;
  for (size_t start = 0; start < dropVos.size(); start += kRowSize) {
    Engine::GameObject* row =
        Tools::CreateGameObjectByObject(rowTemplate, drops->transform(), Engine::Vector3{}, Engine::Vector3::one());
    GetRewardBar* bar = row ? row->GetComponent<GetRewardBar>() : nullptr;
    if (!bar) {
      Debug::LogError(std::string("GetRewardPanel: ") + GetRewardBar::kPrefabPath + " has no GetRewardBar");
      if (row) Engine::Object::Destroy(row);
      return;
    }
    // Unfilled slots stay empty and their cells hidden: with 6 entries the second row gets entries
    // 4 and 5 in slots 0 and 1, and slots 2 and 3 are empty.
    std::vector<std::optional<DropVo>> slots(kRowSize);
    for (size_t i = start; i < dropVos.size() && i < start + kRowSize; ++i) slots[i - start] = dropVos[i];
    bar->Create(std::move(slots));
    bars.emplace_back(bar);
    if (Ui::Widget* box = bar->container.Get()) {
      rowsHeight += box->height;
      containers.push_back(box);
    }
  }
  UITool::SetWidgetTop(drops, containers, 0);
  // Up to four entries make at most one row, which sits at y 85 instead of the template's 60.
  if (dropVos.size() <= static_cast<size_t>(kRowSize)) drops->transform()->SetLocalPosition({0, 85, 0});
  // The background grows with the rows: two containers of height 150 on the base of 162 give 462.
  if (Ui::Widget* bg = imgBg.Get()) bg->height = baseHeight + rowsHeight;
}

// Works out beforehand which ranks the gain passes through, starting from the role's previous
// level and experience, then hands the bar one maximum per rank. Example: 80 held, 50 gained and a
// maximum of 100 make 130, so 30 carries into the next rank. If that rank's maximum is 200, the
// walk ends there with maxima {100, 200}.
void GetRewardPanel::PlayAnim(float delay) {
  VEYRUN_HOTFIX(&GetRewardPanel::PlayAnim, this, delay);
  weiJieList.clear();
  RoleVo* role = Role();
  SelfAnimFillProgressBar* bar = barExpProgress.Get();
  const StaticZhuJueWeiJieVo* row = role ? RankRow(role->_lastLevel) : nullptr;
  if (!row || !bar) {
    Debug::LogError("GetRewardPanel: " +
                    (!bar ? std::string("no experience bar on this template")
                          : "no rank row for the previous level " + std::to_string(role ? role->_lastLevel : -1)) +
                    "; the experience is shown without its walk");
    // The finish callback will not come on this path, so the window has to become closable here.
    ShowCloseBgs(true);
    return;
  }
  int64_t remaining = addExp;
  int64_t carried = role->_lastjingyan;
  std::vector<int64_t> maxima;
  // Also ends when the next level has no row; the walk then covers just the ranks collected so
  // far.
  while (remaining > 0 && row) {
    maxima.push_back(row->exp);
    // Pushed in step with maxima, so one index names the same rank in both lists. The row is
    // copied, so OnProgress does not depend on the table pointer.
    weiJieList.push_back(*row);
    // The comparison is strict: a gain that fills the rank exactly stays on it and adds no further
    // step.
    if (row->exp < remaining + carried) {
      remaining = remaining + carried - row->exp;
      row = RankRow(IntMath::WrappingAdd(row->level, 1));
    } else {
      remaining = 0;
    }
    // The earlier experience counts towards the first rank only; later ranks start from zero.
    carried = 0;
  }
  Engine::Ref<GetRewardPanel> self(this);
  bar->Init(
      role->_lastjingyan, addExp, std::move(maxima),
      [self](int32_t index) {
        if (GetRewardPanel* panel = self.Get()) panel->OnProgress(index);
      },
      [self] {
        if (GetRewardPanel* panel = self.Get()) panel->OnProgressFinish();
      });
  // Shows the starting rank at once, so the labels are set while the bar still waits for the
  // delay.
  OnProgress(0);
  TimeLine* timeLine = TimeLine::GetInstance();
  // Without a timeline the bar starts immediately, so the walk still runs and the window can
  // become closable.
  if (!timeLine) {
    bar->Play();
    return;
  }
  timeLine->AddTimeEvent(
      TimeLineCall::Named(this, "GetRewardPanel.PlayBar",
                          [self](const Payload&) {
                            GetRewardPanel* panel = self.Get();
                            if (SelfAnimFillProgressBar* b = panel ? panel->barExpProgress.Get() : nullptr) b->Play();
                          }),
      delay, {}, gameObject());
}

void GetRewardPanel::OnProgress(int32_t index) {
  VEYRUN_HOTFIX(&GetRewardPanel::OnProgress, this, index);
  // Also covers an index that arrives when the list is empty.
  if (index < 0 || index >= static_cast<int32_t>(weiJieList.size())) return;
  const StaticZhuJueWeiJieVo& row = weiJieList[static_cast<size_t>(index)];
  if (Ui::Label* label = txtWeiJie.Get())
    label->text = AITool::GetWeiJie(row.lLevel) + std::to_string(row.sLevel) + "阶";
  if (Ui::Sprite* icon = imgWeiJie.Get()) icon->spriteName = AITool::GetWeiJieIcon(row.lLevel);
  if (Ui::Label* label = txtWeiJieLevel.Get()) label->text = std::to_string(row.sLevel);
}

void GetRewardPanel::OnProgressFinish() {
  VEYRUN_HOTFIX(&GetRewardPanel::OnProgressFinish, this);
  RoleVo* role = Role();
  SelfAnimFillProgressBar* bar = barExpProgress.Get();
  // Replaces the bar's last text with the role's current experience and rank maximum.
  if (role && bar) {
    if (Ui::Label* text = bar->txtProgress.Get()) {
      if (role->weijie)
        text->text = std::to_string(role->jingyan) + "/" + std::to_string(role->weijie->exp);
      else
        Debug::LogError("GetRewardPanel: the role has no rank row; the bar keeps its text");
    }
  }
  // More than one collected row means the gain crossed into at least one new rank, which opens the
  // rank-up result.
  if (weiJieList.size() > 1 && role) {
    if (UIManager* ui = UIManager::Instance()) {
      // Copied out because the callback may run after this window has closed; it captures neither
      // the window nor the role.
      const int32_t lastLevel = role->_lastLevel;
      ui->CreateAsync(kWeiJieUpResultPanel, [lastLevel](Engine::GameObject* panel) {
        auto* target = panel ? panel->GetComponentInChildren<IWeiJieUpResultTarget>(true) : nullptr;
        if (target) target->InitLevel(lastLevel);
      });
    }
  }
  ShowCloseBgs(true);
}

void GetRewardPanel::RemovePanel() {
  VEYRUN_HOTFIX(&GetRewardPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // Rows or cells that no longer exist are skipped, and if no rows were placed the window just
  // closes.
  for (const auto& ref : bars) {
    GetRewardBar* bar = ref.Get();
    if (!bar) continue;
    for (DropItem* cell : LiveCells(bar->items)) cell->ShowFlyEft(Engine::Vector3{}, false);
  }
}

// The templates' trees.

namespace {

// Shared tree of the three windows. With withExp false, groupExp and the fields under it stay
// unbound, and the code above checks for that before using them.
Prefab::Node WindowTree(const std::string& name, int32_t panelId, bool withExp) {
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(Node("imgBg").Add(Sprite().Size(640, 162), &GetRewardPanel::imgBg));
  children.push_back(
      Node("widgetDrops").At(0, 60).Add(Widget().Size(560, 0).Pivot(Ui::Pivot::Top), &GetRewardPanel::widgetDrops));
  if (withExp) {
    children.push_back(
        Node("groupExp")
            .At(0, -160)
            .Bind(&GetRewardPanel::groupExp)
            .Add(Script<TweenController>(), &GetRewardPanel::tweenExp)
            .Add(TweenScale({0.5f, 0.5f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
            .Children({
                Node("txtExp").At(0, 40).Add(Label(), &GetRewardPanel::txtExp),
                Node("imgWeiJie").At(-220, 0).Add(Sprite().Size(60, 60), &GetRewardPanel::imgWeiJie),
                Node("txtWeiJieLevel").At(-220, -30).Add(Label(), &GetRewardPanel::txtWeiJieLevel),
                Node("txtWeiJie").At(-140, 0).Add(Label(), &GetRewardPanel::txtWeiJie),
                Node("barExpProgress")
                    .At(60, 0)
                    .Add(Script<SelfAnimFillProgressBar>(), &GetRewardPanel::barExpProgress)
                    .Children({
                        Node("imgProgress").Add(Sprite().Size(300, 20), &SelfAnimFillProgressBar::imgProgress),
                        Node("txtProgress").Add(Label(), &SelfAnimFillProgressBar::txtProgress),
                    }),
            }));
  }
  children.push_back(Node("btnClose").At(0, -300).Add(Button()).Bind(&GetRewardPanel::btnCloseBgs));
  return Node(name)
      .Add(Panel(0))
      .Add(Script<GetRewardPanel>([name, panelId](GetRewardPanel& window) {
        window.panelIdString = name;
        window.intPanelId = panelId;
      }))
      .Children(std::move(children));
}

}  // namespace

Prefab::Node GetRewardPanel::Describe() {
  VEYRUN_HOTFIX(&GetRewardPanel::Describe);
  return WindowTree("GetRewardPanel", PANEL_ID::GetRewardPanel, true);
}

// No experience group here, so an experience entry appears only as a reward cell and the window
// can be closed at once.
Prefab::Node GetRewardPanel::DescribeWuJin() {
  VEYRUN_HOTFIX(&GetRewardPanel::DescribeWuJin);
  return WindowTree("WuJinGuaJiRewardPanel", PANEL_ID::WuJinGuaJiRewardPanel, false);
}

Prefab::Node GetRewardPanel::DescribeHeroReset() {
  VEYRUN_HOTFIX(&GetRewardPanel::DescribeHeroReset);
  return WindowTree("HeroResetResultPanel", PANEL_ID::HeroResetResultPanel, true);
}

}  // namespace Veyrun
