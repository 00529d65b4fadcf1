#include "features/economy/bag/PackagePanel.h"

#include <memory>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = PackagePanel;

struct Category {
  int32_t subType;
  const char* name;
  float x;
};
constexpr Category kCategories[] = {{1, "道具", -160}, {2, "材料", 0}, {3, "碎片", 160}};

}  // namespace

Prefab::Node PackagePanel::Describe() {
  VEYRUN_HOTFIX(&PackagePanel::Describe);
  using namespace Prefab;
  std::vector<Node> tabs;
  for (const Category& c : kCategories) {
    Node tab = SelectTabNode("tab" + std::to_string(c.subType), c.subType, c.x, "", c.name);
    if (c.subType == 1)
      tab.Children({Node("ptDaoJu").At(62, 22).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(&P::ptDaoJu)});
    tabs.push_back(std::move(tab));
  }
  return Node("PackagePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "PackagePanel";
        panel.intPanelId = PANEL_ID::PackagePanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("btnClose").At(310, 590).Add(Sprite().Size(60, 60).Depth(3)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 500).Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(tabs)),
          EndlessListNode("scrollView", 680, 900),
      });
}

void PackagePanel::Start() {
  VEYRUN_HOTFIX(&PackagePanel::Start, this);
  BasePanel::Start();
  Listen(true);
  Engine::Ref<P> self(this);
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
    tabs->SetIndex(1);
  }
  ShowView();
  // Only a tab switch goes back to the top; the bag updates after opening keep the place too.
  moveTop = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void PackagePanel::OnDestroy() {
  VEYRUN_HOTFIX(&PackagePanel::OnDestroy, this);
  Listen(false);
  BasePanel::OnDestroy();
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

void PackagePanel::Listen(bool on) {
  VEYRUN_HOTFIX(&PackagePanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_PACKAGE, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_PACKAGE, listener);
}

void PackagePanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&PackagePanel::OnSelect, this, index);
  nowIndex = index;
  moveTop = true;
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
  ShowView();
  moveTop = false;
}

std::vector<PackageRow> PackagePanel::Rows(int32_t subType) {
  VEYRUN_HOTFIX(&PackagePanel::Rows, subType);
  std::vector<PackageRow> rows(kMinRows);
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  if (!bag) return rows;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  size_t kept = 0;
  for (const PackageModel::Item& entry : bag->items) {
    if (!entry) continue;
    const StaticItemVo* row = items ? items->GetStaticDataVo(entry->recordId) : nullptr;
    if (!row) {
      // Cannot be shown without its row; the rest of the tab still is.
      Engine::Debug::LogError("PackagePanel: rId:" + std::to_string(entry->recordId) +
                              " has no row in Config/Item; the entry is not shown");
      continue;
    }
    if (row->subType != subType) continue;
    const size_t at = kept / PackageRow::kSlots;
    if (at >= rows.size()) rows.emplace_back();
    rows[at].slots[kept % PackageRow::kSlots] = {entry, std::make_shared<const StaticItemVo>(*row)};
    ++kept;
  }
  return rows;
}

void PackagePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&PackagePanel::ShowView, this, unused);
  ShowObject(ptDaoJu, RedPointManager::Instance().blPackage);
  std::vector<PackageRow> rows = Rows(nowIndex);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (PackageRow& row : rows) list->AddChild(PackageBar::kPrefabPath, Payload::Of(std::move(row)));
  if (moveTop)
    list->Init();
  else
    list->MoveToOffset(offset);
}

}  // namespace Veyrun
