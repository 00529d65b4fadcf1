/*
 * Draws the records of one achievement group as a scrolling list and sends a claim when a row's
 * button is tapped. Create gives the panel its group; ShowView then fetches the records, sorts
 * them, cuts them to showNum rows and hands each one to a ChengJiuBar inside a Payload. Panel and
 * bars share the record objects by pointer, and sorting and drawing both rest on
 * ChengJiuState::Reached, so order and buttons agree. A tap only sends a packet; the
 * RESPONSE_CHENGJIU event runs ShowView again and rebuilds the rows.
 */
#include "features/collections/titles/ChengJiuPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/titles/TitleLists.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/collections/ChengJiuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {

bool ChengJiuState::Claimed(const ChengJiuVo& vo) {
  VEYRUN_HOTFIX(&ChengJiuState::Claimed, vo);
  return vo.hadGetReward;
}

// A record whose table row is missing reads as not reached, and so cannot be claimable either,
// since Claimable builds on this test. Meeting the target exactly counts: 5 of 5 is reached, 4 of
// 5 is not.
bool ChengJiuState::Reached(ChengJiuVo& vo) {
  VEYRUN_HOTFIX(&ChengJiuState::Reached, vo);
  const StaticChengJiuVo* row = vo.staticChengJiuVo();
  return row && vo.num >= row->targetNum;
}

bool ChengJiuState::Claimable(ChengJiuVo& vo) {
  VEYRUN_HOTFIX(&ChengJiuState::Claimable, vo);
  return !vo.hadGetReward && Reached(vo);
}

float ChengJiuState::Fill(int32_t num, int32_t targetNum) {
  VEYRUN_HOTFIX(&ChengJiuState::Fill, num, targetNum);
  // A target of 0 or less would divide by nothing: such a record is complete.
  if (targetNum <= 0) return 1.0f;
  // Both numbers are cast before dividing; as integers, 3 / 5 would give 0 instead of 0.6. The
  // result is not capped here, so 7 of 5 gives 1.4.
  return static_cast<float>(num) / static_cast<float>(targetNum);
}

// ---------------------------------------------------------------------------------------------
// ChengJiuBar

Prefab::Node ChengJiuBar::Describe() {
  VEYRUN_HOTFIX(&ChengJiuBar::Describe);
  using namespace Prefab;
  using B = ChengJiuBar;
  Node items = std::move(Node("itemWidget").At(-100, -20).Add(Widget().Size(440, 100), &B::itemWidget));
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    // One string serves both the binding and the cell made below, dropItem0 to dropItem3. If the
    // two names differed, BindAt would look for a child that is not there.
    const std::string name = "dropItem" + std::to_string(i);
    items.BindAt(name, &B::dropItems);
    cells.push_back(DropItem::Describe(name));
  }
  items.Children(std::move(cells));
  return Node("ChengJiuBar")
      .Add(Widget().Size(660, 180), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 180)),
          Node("txtDesc").At(-100, 60).Add(Label().Size(440, 30).Depth(2), &B::txtDesc),
          Node("imgProgress").At(200, 20).Add(Sprite().Size(200, 20).Depth(2).Fill(0), &B::imgProgress),
          Node("txtProgress").At(200, 20).Add(Label().Size(200, 24).Depth(3), &B::txtProgress),
          std::move(items),
          Node("btnLingQu")
              .At(230, -40)
              .Add(Sprite().Size(160, 60).Depth(2))
              .Add(BoxCollider({160, 60, 0}))
              .Add(Button())
              .Bind(&B::btnLingQu),
          Node("objWeiWanCheng").At(230, -40).Add(Sprite().Size(160, 60).Depth(2)).Bind(&B::objWeiWanCheng),
      });
}

void ChengJiuBar::Start() {
  VEYRUN_HOTFIX(&ChengJiuBar::Start, this);
  EndlessScrollBar::Start();
  // The click handler is stored in the button, so it holds a tracked reference and does nothing
  // once the row is gone; a bare this could dangle.
  Engine::Ref<ChengJiuBar> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (ChengJiuBar* bar = self.Get()) bar->BtnLingQu(clicked);
  });
}

void ChengJiuBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ChengJiuBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The payload must hold exactly the shared pointer type that ChengJiuPanel::ShowView puts in. A
  // wrong type and a null pointer both stop here, before chengJiuVo is replaced.
  const auto* record = data.As<std::shared_ptr<ChengJiuVo>>();
  if (!record || !*record) {
    Engine::Debug::LogError("ChengJiuBar: row data that is no achievement record; the row is left as it was");
    return;
  }
  chengJiuVo = *record;
  staticChengJiuVo = chengJiuVo->staticChengJiuVo();
  ShowView();
}

void ChengJiuBar::ShowView() {
  VEYRUN_HOTFIX(&ChengJiuBar::ShowView, this);
  // The reference is cleared along with the object, so another ShowView on the same row does not
  // destroy it twice.
  if (Engine::GameObject* title = objChengHao.Get()) {
    Engine::Object::Destroy(title);
    objChengHao = nullptr;
  }
  if (!chengJiuVo) return;
  staticChengJiuVo = chengJiuVo->staticChengJiuVo();
  const StaticChengJiuVo* row = staticChengJiuVo;
  // Without a table row the target reads 0 and the description and reward list are empty, so the
  // row can still be drawn without touching a null row.
  const int32_t target = row ? row->targetNum : 0;
  if (Ui::Label* desc = txtDesc.Get()) desc->text = row ? row->desc : "";
  if (Ui::Label* progress = txtProgress.Get())
    progress->text = std::to_string(chengJiuVo->num) + "/" + std::to_string(target);
  if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = ChengJiuState::Fill(chengJiuVo->num, target);
  std::vector<IDropItem*> cells;
  // A cell that is gone adds a null pointer instead of being left out, so the other cells keep
  // their positions.
  for (const Engine::Ref<DropItem>& cell : dropItems) cells.push_back(cell.Get());
  const std::vector<DropVo> none;
  UITool::SetWidgetLeft(itemWidget.Get(), DropVo::InitDropItemList(row ? row->reward : none, cells), 0);
  const bool claimed = ChengJiuState::Claimed(*chengJiuVo);
  const bool claimable = ChengJiuState::Claimable(*chengJiuVo);
  // An unclaimed 5 of 5 shows the claim button, 3 of 5 shows objWeiWanCheng, and a claimed record
  // shows neither. The two objects share one spot in the prefab, so both are set on each draw.
  ShowObject(btnLingQu, claimable);
  ShowObject(objWeiWanCheng, !claimed && !claimable);
}

void ChengJiuBar::BtnLingQu(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengJiuBar::BtnLingQu, this, clicked);
  if (!chengJiuVo) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ChengJiuBar: no entry object; the claim of achievement " +
                            std::to_string(chengJiuVo->id) + " is not sent");
    return;
  }
  ChengJiuPacket packet;
  packet.id = chengJiuVo->id;
  main->Send(packet);
}

// ---------------------------------------------------------------------------------------------
// ChengJiuPanel

Prefab::Node ChengJiuPanel::Describe() {
  VEYRUN_HOTFIX(&ChengJiuPanel::Describe);
  using namespace Prefab;
  using P = ChengJiuPanel;
  return Node("ChengJiuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChengJiuPanel";
        panel.intPanelId = PANEL_ID::ChengJiuPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 560).Add(Sprite().Size(60, 60)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 1200)),
          EndlessListNode("scrollView", 680, 1080),
      });
}

// Serves std::stable_sort, so it must stay a strict ordering: equal ids compare false both ways.
// Records 3 (2 of 5), 9 (5 of 5) and 1 (claimed) come out as 9, 3, 1. Both pointers are
// dereferenced unchecked, so null records must not get here.
bool ChengJiuPanel::Sort(const std::shared_ptr<ChengJiuVo>& a, const std::shared_ptr<ChengJiuVo>& b) {
  VEYRUN_HOTFIX(&ChengJiuPanel::Sort, a, b);
  if (a->hadGetReward != b->hadGetReward) return !a->hadGetReward;
  const bool aDone = ChengJiuState::Reached(*a);
  const bool bDone = ChengJiuState::Reached(*b);
  if (aDone != bDone) return aDone;
  return a->id < b->id;
}

std::vector<std::shared_ptr<ChengJiuVo>> ChengJiuPanel::Shown(const std::vector<std::shared_ptr<ChengJiuVo>>& sorted,
                                                              int32_t showNum) {
  VEYRUN_HOTFIX(&ChengJiuPanel::Shown, sorted, showNum);
  std::vector<std::shared_ptr<ChengJiuVo>> rows;
  for (const auto& vo : sorted) {
    // The size is cast to a signed number so that a negative showNum gives no rows; compared as
    // unsigned, -1 would become a huge limit.
    if (static_cast<int32_t>(rows.size()) >= showNum) break;
    if (!vo->hadGetReward) rows.push_back(vo);
  }
  // With showNum 6, four unclaimed records and claimed ids 1, 2 and 3 in sorted order, the last
  // two rows are 3 and then 2, and 1 is left out.
  for (auto it = sorted.rbegin(); it != sorted.rend() && static_cast<int32_t>(rows.size()) < showNum; ++it)
    if ((*it)->hadGetReward) rows.push_back(*it);
  return rows;
}

void ChengJiuPanel::Create(int32_t groupId_) {
  VEYRUN_HOTFIX(&ChengJiuPanel::Create, this, groupId_);
  groupId = groupId_;
  // Set before ShowView, which returns at once while this is false. Calling Create again with
  // another group switches the list to it.
  created_ = true;
  ShowView();
}

void ChengJiuPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChengJiuPanel::ShowView, this, unused);
  if (!created_) return;  // nothing to draw before a group is given
  // Group returns a vector by value, so sorting it here leaves the model's own order alone.
  std::vector<std::shared_ptr<ChengJiuVo>> records = TitleLists::Group(groupId, "ChengJiuPanel");
  std::stable_sort(records.begin(), records.end(), &ChengJiuPanel::Sort);
  std::vector<Payload> rows;
  for (auto& vo : Shown(records, showNum)) rows.push_back(Payload::Of(std::move(vo)));
  TitleLists::Refill(scrollView.Get(), ChengJiuBar::kPrefabPath, std::move(rows));
}

void ChengJiuPanel::Start() {
  VEYRUN_HOTFIX(&ChengJiuPanel::Start, this);
  BasePanel::Start();
  // The flag pairs registration with removal: a repeated Start adds no second listener, and a
  // panel destroyed before Start has none to remove.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHENGJIU,
                                        CallBackFunctionWithObject::Make(this, &ChengJiuPanel::ShowView));
  }
}

void ChengJiuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChengJiuPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    // The callback is built anew here, so it must name the same object and method as in Start. A
    // listener left behind would call into a destroyed panel.
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHENGJIU,
                                           CallBackFunctionWithObject::Make(this, &ChengJiuPanel::ShowView));
  }
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
