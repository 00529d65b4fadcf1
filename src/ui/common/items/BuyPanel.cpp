/*
 * Shows one item in detail, in one of two modes chosen by the `Create` overload. With a bag entry
 * it looks up the item table and lets the player pick an amount and use it; `BtnClick` keeps
 * `nowNum` and sends the use request. With a reward string the panel is for display: the action
 * buttons and the amount row are hidden, and the texts come from the parsed entry. `packageVo`,
 * `staticVo`, `maxNum` and `nowNum` carry the first mode's state from one call to the next.
 */
#include "ui/common/items/BuyPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/packets/EconomyPackets.h"
#include "framework/ui/UIManager.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;

struct ResourceText {
  int32_t type;
  const char* name;
  const char* desc;
};

// Names and descriptions for resource types shown from a reward string, searched by `type` from
// the top; each type has one row.
constexpr ResourceText kResourceTexts[] = {
    {1, "金币", "用于金币商店中兑换商品。"},
    {3, "钻石", "用于抽取伙伴及购买各种钻石商品。"},
    {10, "熔炼值", "用于打造馆中鉴定装备。"},
    {14, "经验", "用于升级角色等级。"},
    {18, "无限币", "在终极无限活动中获得，用于购买终极无限商店中的资源。"},
    {19, "血精", "用于合成馆中合成SSS。"},
    {26, "公会币", "用于公会商店中兑换商品。"},
    {29, "套装碎片", "用于套装商店兑换套装。"},
    {30, "蜡像币", "用于蜡像馆抽取蜡像。"},
    {32, "神器碎片", "用于伙伴的神器升级。"},
    {34, "深渊币", "用于深渊商店中兑换商品。"},
    {40, "阵营币", "用于阵营战商店中购买物品。"},
};

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Both ends are included. `ShowView` shows the use button for these record ids whatever `canUse`
// says, and `BtnClick` ignores a press on it.
bool Silent(int32_t recordId) { return recordId >= BuyPanel::kSilentFirst && recordId <= BuyPanel::kSilentLast; }

}  // namespace

void BuyPanel::Start() {
  VEYRUN_HOTFIX(&BuyPanel::Start, this);
  Engine::Ref<BuyPanel> self(this);
  for (Engine::GameObject* button :
       {btnMax.Get(), btnMin.Get(), btnSmall.Get(), btnBig.Get(), btnLianZhi.Get(), btnUse.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (BuyPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
}

void BuyPanel::Create(std::shared_ptr<PackageVo> obj) {
  // The cast picks one of the two `Create` overloads, whose bare address would be ambiguous; both
  // pass the same hotfix name.
  VEYRUN_HOTFIX_AS(static_cast<void (BuyPanel::*)(std::shared_ptr<PackageVo>)>(&BuyPanel::Create), "BuyPanel.Create",
                   this, obj);
  packageVo = std::move(obj);
  // A null entry leaves `maxNum` as it was, and `ShowView` then returns before drawing.
  if (packageVo) maxNum = packageVo->num;
  ShowView();
}

void BuyPanel::ShowView() {
  VEYRUN_HOTFIX(&BuyPanel::ShowView, this);
  if (!packageVo) return;
  const StaticDataPool* t = CellSources::LoadedTables();
  staticVo = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(packageVo->recordId) : nullptr;
  SetText(txtNum, std::to_string(maxNum));
  if (DropItem* cell = icon.Get()) cell->CreateString("5|" + std::to_string(packageVo->recordId) + "|1");
  SetText(txtUseNum, "1");
  // Hidden until the table row shows the item to be usable, so the early return for an unknown
  // item leaves no amount row behind.
  ShowObject(numGroup, false);
  if (!staticVo) {
    Debug::LogError("BuyPanel: bag item " + std::to_string(packageVo->recordId) +
                    " is not in the item table; shown without its use");
    ShowObject(btnUse, false);
    ShowObject(btnLianZhi, false);
    return;
  }
  SetText(txtDesc, staticVo->desc);
  SetText(txtName, staticVo->name);
  if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = "wupin_" + std::to_string(staticVo->color);
  ShowObject(btnUse, staticVo->canUse);
  ShowObject(numGroup, staticVo->canUse);
  ShowObject(btnLianZhi, staticVo->subType == kMaterialSubType);
  if (Silent(staticVo->recordId)) ShowObject(btnUse, true);
}

void BuyPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuyPanel::BtnClick, this, btn);
  // Tested first because an unbound button is null too and would match a null `btn`.
  if (!btn) return;
  if (btn == btnMax.Get() || btn == btnMin.Get() || btn == btnSmall.Get() || btn == btnBig.Get()) {
    // With 5 held, plus stops at 5 and minus at 1. With 0 held, max gives 0 and min gives 1, and
    // the range check before sending refuses both.
    if (btn == btnMax.Get()) {
      nowNum = maxNum;
    } else if (btn == btnMin.Get()) {
      nowNum = 1;
    } else if (btn == btnSmall.Get()) {
      if (nowNum < 2) return;
      --nowNum;
    } else {
      if (nowNum >= maxNum) return;
      ++nowNum;
    }
    SetText(txtUseNum, std::to_string(nowNum));
    return;
  }
  if (btn == btnLianZhi.Get()) {
    ClosePanel(this);
    return;
  }
  if (btn != btnUse.Get() || !packageVo || !staticVo) return;
  if (Silent(staticVo->recordId)) return;
  ModelSet* models = CellSources::Models();
  const RoleVo* role = models ? models->roleVo.get() : nullptr;
  // A required level of 30 refuses level 29 and passes 30. The comparison needs a loaded role and
  // is skipped without one.
  if (role && role->level < staticVo->useLevel) {
    if (UIManager* ui = UIManager::Instance())
      ui->CreateTipsPanel("需要角色等级达到" + std::to_string(staticVo->useLevel) + "才能使用");
    return;
  }
  if (nowNum < 1 || nowNum > maxNum) {
    Debug::LogError("BuyPanel: using " + std::to_string(nowNum) + " of item " + std::to_string(packageVo->recordId) +
                    " of which " + std::to_string(maxNum) + " are held; not sent");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("BuyPanel: no entry object to send the use request with");
    return;
  }
  PackagePacket packet;
  packet.operate = PackagePacket::USE;
  packet.recordId = packageVo->recordId;
  packet.num = nowNum;
  main->Send(packet);
  // Reached only after the send; each refusal above returns with the dialog still open.
  ClosePanel(this);
}

void BuyPanel::Create(const std::string& itemStr) {
  VEYRUN_HOTFIX_AS(static_cast<void (BuyPanel::*)(const std::string&)>(&BuyPanel::Create), "BuyPanel.Create", this,
                   itemStr);
  // Hidden before parsing, so a string that fails to parse leaves no action on screen either.
  ShowObject(btnLianZhi, false);
  ShowObject(btnUse, false);
  ShowObject(numGroup, false);
  DropItem* cell = icon.Get();
  DropVo entry;
  std::string reason;
  if (!DropVo::TryParse(itemStr, entry, &reason)) {
    Debug::LogError("BuyPanel: \"" + itemStr + "\" is no reward item (" + reason + "); nothing shown");
    if (cell) cell->Create(nullptr);
    return;
  }
  if (cell) {
    cell->Create(&entry);
    // Taken from the cell's own label after the cell was filled, so both show the amount in the
    // same form.
    if (Ui::Label* count = cell->txtNum.Get()) SetText(txtNum, count->text);
  }
  // A type without a row keeps the name and description labels as they are.
  for (const ResourceText& row : kResourceTexts) {
    if (row.type != entry.itemType) continue;
    SetText(txtName, row.name);
    SetText(txtDesc, row.desc);
    return;
  }
}

Prefab::Node BuyPanel::Describe() {
  VEYRUN_HOTFIX(&BuyPanel::Describe);
  using namespace Prefab;
  // The cell's tree comes from `DropItem`, so the panel binds to it by the path "icon" instead of
  // inside the child list. It shares its position with the colour frame.
  Node cell = DropItem::Describe("icon");
  cell.At(-180, 80);
  return Node("BuyPanel")
      .Add(Panel(0))
      .Add(Script<BuyPanel>())
      .BindAt("icon", &BuyPanel::icon)
      .Children({
          Node("bg").Add(Sprite().Size(600, 420)),
          Node("imgColor").At(-180, 80).Add(Sprite().Size(120, 120), &BuyPanel::imgColor),
          std::move(cell),
          Node("txtName").At(0, 120).Add(Label(), &BuyPanel::txtName),
          Node("txtNum").At(0, 80).Add(Label(), &BuyPanel::txtNum),
          Node("txtDesc").At(0, 20).Add(Label().Size(480, 60), &BuyPanel::txtDesc),
          Node("numGroup")
              .At(0, -60)
              .Bind(&BuyPanel::numGroup)
              .Children({
                  Node("btnMin").At(-220, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BuyPanel::btnMin),
                  Node("btnSmall").At(-130, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BuyPanel::btnSmall),
                  Node("txtUseNum").Add(Label(), &BuyPanel::txtUseNum),
                  Node("btnBig").At(130, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BuyPanel::btnBig),
                  Node("btnMax").At(220, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BuyPanel::btnMax),
              }),
          Node("btnLianZhi").At(-120, -160).Add(Sprite().Size(160, 60)).Add(Button()).Bind(&BuyPanel::btnLianZhi),
          Node("btnUse").At(120, -160).Add(Sprite().Size(160, 60)).Add(Button()).Bind(&BuyPanel::btnUse),
      });
}

}  // namespace Veyrun
