/*
 * Shows one map's goals: the claimed share on top, the milestone boxes below it and a scrolling
 * list of goal rows. Create resolves the map's table row and its live state, groups the goals and
 * draws. From Start until OnDestroy, two server messages trigger the same redraw through ShowView,
 * which ends in ShowList. The map state is shared with the model, the boxes and the rows, and
 * ShowList reorders its goal list in place.
 */
#include "exploration/ui/progress/TanSuoProgressPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "exploration/ui/progress/TanSuoProgressBar.h"
#include "exploration/ui/progress/TanSuoProgressBox.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = TanSuoProgressPanel;
using Engine::Debug;

// floor(claimed / total × 100) in integers: in floating point 29 / 100 × 100 lies just below 29.
// The product is taken in 128 bits, so no sum of 32-bit points can overflow it.
int64_t PercentFloor(int64_t claimed, int64_t total) {
  // A total of zero or less shows as 0, which also keeps the division below valid.
  if (total <= 0) return 0;
  const __int128 scaled = static_cast<__int128>(claimed) * 100;
  __int128 percent = scaled / total;
  // Integer division rounds toward zero, so a negative result with a remainder needs one more step
  // down to be a floor: -1 of 3 gives -100 / 3 = -33, corrected to -34.
  if (scaled % total != 0 && scaled < 0) --percent;
  return static_cast<int64_t>(percent);
}

}  // namespace

Prefab::Node TanSuoProgressPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::Describe);
  using namespace Prefab;
  std::vector<Node> boxes;
  Node boxRow("boxes");
  boxRow.At(0, 330);
  for (int32_t i = 0; i < kBoxes; ++i) {
    const std::string name = "box" + std::to_string(i);
    Node cell = TanSuoProgressBox::Describe(name);
    // Five cells 120 apart, centred on the row: x runs -240, -120, 0, 120, 240.
    cell.At(-240.0f + 120.0f * static_cast<float>(i), 0);
    boxes.push_back(std::move(cell));
    // Bound in loop order, so box[i] is the cell named "box" + i; ShowView relies on this to pair
    // cells with milestones by index.
    boxRow.BindAt(name, &P::box);
  }
  boxRow.Children(std::move(boxes));
  return Node("TanSuoProgressPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoProgressPanel";
        panel.intPanelId = PANEL_ID::TanSuoProgressPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1000)),
          Node("txtMapName").At(0, 460).Add(Label().Size(400, 40), &P::txtMapName),
          Node("txtTanSuoDu").At(200, 400).Add(Label().Size(120, 40), &P::txtTanSuoDu),
          Node("sprTanSuoProgress").At(-60, 400).Add(Sprite().Size(400, 20), &P::sprTanSuoProgress),
          std::move(boxRow),
          Node("scrollView")
              .At(0, 240)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 680, 700});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
          Node("btnClose").At(320, 460).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      });
}

void TanSuoProgressPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::Start, this);
  // The flag is static, so it outlives any one panel and has to be cleared again on each start.
  checkFinish = false;
  BasePanel::Start();
  Listen(true);
}

void TanSuoProgressPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
}

void TanSuoProgressPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::Listen, this, on);
  // Makes repeated calls harmless: a second Listen(true) would otherwise add the same callbacks
  // again and each message would redraw twice.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // Built afresh on each call, for removal as well, so both branches must name the same target and
  // methods under the same opcodes.
  const auto world = CallBackFunctionWithObject::Make(this, &P::OnWorld);
  const auto task = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on) {
    events.AddListener(Opcodes::RESPONSE_WORLD, world);
    events.AddListener(Opcodes::RESPONSE_MAINTASK, task);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_WORLD, world);
    events.RemoveListener(Opcodes::RESPONSE_MAINTASK, task);
  }
}

void TanSuoProgressPanel::Create(const StaticTanSuoMapVo* row) {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::Create, this, row);
  staticTanSuoMapVo = TanSuoProgressTool::HoldMapRow(row);
  const TanSuoModel* model = TanSuoProgressTool::Model();
  // Stays null when the row, the model or the map's state is missing. ShowView and ShowList test
  // this field, so messages arriving after a failed Create draw nothing.
  tanSuoMapVo = row && model ? model->GetMapVo(row->id) : nullptr;
  if (!row || !tanSuoMapVo) {
    Debug::LogError(row ? "TanSuoProgressPanel: map " + std::to_string(row->id) + " has no state; nothing is listed"
                        : std::string("TanSuoProgressPanel: no map row; nothing is listed"));
    return;
  }
  // Runs before ShowView because ShowList sorts the goal list in place; the groups thus keep the
  // order the list had on entry.
  CheckGroup();
  ShowView();
}

// Rebuilds the three group lists from scratch. The goals are copied into groupDic, so it is a
// snapshot from Create and later messages don't refresh it.
void TanSuoProgressPanel::CheckGroup() {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::CheckGroup, this);
  groupDic.clear();
  openGroupId.clear();
  lastFinishList.clear();
  if (!tanSuoMapVo) return;
  for (const TanSuoProgressVo& vo : tanSuoMapVo->progressVoList) {
    // Goals without a table row are gathered under group 0.
    const int32_t group = vo.staticTanSuoProgressVo ? vo.staticTanSuoProgressVo->groupId : 0;
    auto it = std::find_if(groupDic.begin(), groupDic.end(), [group](const auto& g) { return g.first == group; });
    if (it == groupDic.end()) it = groupDic.insert(groupDic.end(), {group, {}});
    it->second.push_back(vo);
  }
  // A group exists only because a goal created it, so none is empty here. With 2 of 3 goals
  // claimed it goes to openGroupId, with 3 of 3 to lastFinishList.
  for (const auto& [group, goals] : groupDic) {
    const auto claimed = std::count_if(goals.begin(), goals.end(), [&](const TanSuoProgressVo& vo) {
      return TanSuoProgressTool::IsClaimed(*tanSuoMapVo, TanSuoProgressTool::IdOf(vo));
    });
    (claimed < static_cast<std::ptrdiff_t>(goals.size()) ? openGroupId : lastFinishList).push_back(group);
  }
}

void TanSuoProgressPanel::OnWorld(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::OnWorld, this, obj);
  ShowView(obj);
}

void TanSuoProgressPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::ShowView, this, obj);
  if (!staticTanSuoMapVo || !tanSuoMapVo) return;
  if (Ui::Label* name = txtMapName.Get()) name->text = staticTanSuoMapVo->mapName;
  int64_t claimed = 0;
  int64_t total = 0;
  for (const TanSuoProgressVo& vo : tanSuoMapVo->progressVoList) {
    // A goal without its table row has no points to count, though it still gets a row in the list.
    if (!vo.staticTanSuoProgressVo) continue;
    total += vo.staticTanSuoProgressVo->jifen;
    if (TanSuoProgressTool::IsClaimed(*tanSuoMapVo, vo.staticTanSuoProgressVo->id))
      claimed += vo.staticTanSuoProgressVo->jifen;
  }
  // A map whose goals are worth nothing shows an empty bar rather than dividing by zero.
  const double share = total > 0 ? static_cast<double>(claimed) / static_cast<double>(total) : 0.0;
  if (Ui::Sprite* bar = sprTanSuoProgress.Get()) bar->fillAmount = static_cast<float>(share);
  // Floored, so 100 appears only once every point is claimed: 199 of 200 shows 99, while the bar
  // fills to 0.995.
  if (Ui::Label* percent = txtTanSuoDu.Get()) percent->text = std::to_string(PercentFloor(claimed, total));
  // Points are summed in 64 bits but the boxes take 32. Clamping pins a sum of 3,000,000,000 to
  // 2,147,483,647, where a plain cast could turn it negative and make reached milestones look
  // unreached.
  const auto claimedPoints = static_cast<int32_t>(
      std::clamp<int64_t>(claimed, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  const auto& boxes = tanSuoMapVo->boxProgressVoList;
  if (boxes.size() < static_cast<size_t>(kBoxes))
    Debug::LogError("TanSuoProgressPanel: map " + std::to_string(tanSuoMapVo->mapId) + " has " +
                    std::to_string(boxes.size()) + " milestone boxes of " + std::to_string(kBoxes) +
                    "; the others are hidden");
  // Bounded by the cells actually bound as well as by kBoxes. With 3 milestones, cells 0 to 2 are
  // shown and filled and cells 3 and 4 are hidden; a later redraw with more milestones shows them
  // again.
  for (size_t i = 0; i < box.size() && i < static_cast<size_t>(kBoxes); ++i) {
    TanSuoProgressBox* cell = box[i].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(i < boxes.size());
    if (i < boxes.size()) cell->Create(boxes[i], tanSuoMapVo, claimedPoints);
  }
  ShowList();
}

// Claimed goals sink to the end, whatever their completion. For example, claimed goal 3,
// incomplete goal 5 and complete unclaimed goal 9 come out as 9, 5, 3.
int32_t TanSuoProgressPanel::SortTanSuoProgressVo(const TanSuoProgressVo& a, const TanSuoProgressVo& b,
                                                  const TanSuoMapVo& map) {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::SortTanSuoProgressVo, a, b, map);
  const bool claimedA = TanSuoProgressTool::IsClaimed(map, TanSuoProgressTool::IdOf(a));
  const bool claimedB = TanSuoProgressTool::IsClaimed(map, TanSuoProgressTool::IdOf(b));
  if (claimedA != claimedB) return claimedA ? 1 : -1;
  const bool completeA = TanSuoProgressTool::IsComplete(a);
  const bool completeB = TanSuoProgressTool::IsComplete(b);
  if (completeA != completeB) return completeA ? -1 : 1;
  const int32_t idA = TanSuoProgressTool::IdOf(a);
  const int32_t idB = TanSuoProgressTool::IdOf(b);
  return idA < idB ? -1 : (idA > idB ? 1 : 0);
}

void TanSuoProgressPanel::ShowList() {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::ShowList, this);
  EndlessScrollView* list = scrollView.Get();
  if (!list || !tanSuoMapVo) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before the rows are removed and put back after the rebuild, so a redraw caused by a
  // server message doesn't throw the player back to the top of the list.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  TanSuoMapVo& map = *tanSuoMapVo;
  // This sorts the shared map state itself, not a copy, so other holders of the map see the new
  // order. Don't call it while iterating progressVoList. Being stable, it keeps goals that compare
  // equal in their previous order.
  std::stable_sort(map.progressVoList.begin(), map.progressVoList.end(),
                   [&map](const TanSuoProgressVo& a, const TanSuoProgressVo& b) {
                     return SortTanSuoProgressVo(a, b, map) < 0;
                   });
  for (const TanSuoProgressVo& vo : map.progressVoList)
    list->AddChild(kBarPath, Payload::Of(TanSuoProgressBarData{vo, tanSuoMapVo, staticTanSuoMapVo}));
  list->MoveToOffset(offset);
}

// Toggles the group's membership in openGroupId, then rebuilds the list.
void TanSuoProgressPanel::OnSelectMenu(int32_t groupId) {
  VEYRUN_HOTFIX(&TanSuoProgressPanel::OnSelectMenu, this, groupId);
  if (auto it = std::find(openGroupId.begin(), openGroupId.end(), groupId); it != openGroupId.end())
    openGroupId.erase(it);
  else
    openGroupId.push_back(groupId);
  ShowList();
}

}  // namespace Veyrun
