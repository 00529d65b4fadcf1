/*
 * Gathers the steps the title and achievement screens have in common: reading a group's records,
 * rebuilding a list, opening a group's screen and loading a badge. The functions are static and
 * keep nothing between calls. OpenChengJiu and LoadBadge finish in callbacks after an asynchronous
 * load, so these capture plain values and check again what they find when they run. Missing
 * models, tables or objects end a call early, and the cases that point to bad data are logged.
 */
#include "features/collections/titles/TitleLists.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/collections/titles/ChengJiuPanel.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChengJiuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

// Null when the tables or the title pool are not loaded, as well as when the pool has no such row;
// callers treat these alike.
const StaticChengHaoVo* TitleRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticChengHaoPool ? tables->staticChengHaoPool->GetStaticDataVo(id) : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<ChengJiuVo>> TitleLists::Group(int32_t groupId, const char* who) {
  VEYRUN_HOTFIX(&TitleLists::Group, groupId, who);
  ChengJiuModel* model = ModelOf(&ModelSet::chengjiuModel);
  if (!model) return {};
  // This loop only logs; the choice of records is made by GetChengJiuVoByGroup. It covers the
  // whole model, so a record without a row is reported whichever group is asked for, and again on
  // each call.
  for (const ChengJiuModel::Cell& cell : model->cells)
    if (cell && !cell->staticChengJiuVo())
      Engine::Debug::LogError(std::string(who) + ": achievement record " + std::to_string(cell->id) +
                              " has no Config/ChengJiu row; skipped");
  return model->GetChengJiuVoByGroup(groupId);
}

void TitleLists::Refill(EndlessScrollView* list, const char* path, std::vector<Payload> rows) {
  VEYRUN_HOTFIX(&TitleLists::Refill, list, path, rows);
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove, because emptying and refilling the list may move the clip. It is put back
  // once the rows exist again; a list without a panel goes to offset zero.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const Payload& row : rows) list->AddChild(path, row);
  list->MoveToOffset(offset);
}

void TitleLists::OpenChengJiu(int32_t groupId) {
  VEYRUN_HOTFIX(&TitleLists::OpenChengJiu, groupId);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CreateAsync(PANEL_ID::ChengJiuPanel, [groupId](Engine::GameObject* go) {
    // The screen may have failed to load or may carry another component, so both cases end in the
    // log. Otherwise Create starts the drawing, since the panel shows nothing before it has a
    // group.
    ChengJiuPanel* panel = go ? go->GetComponent<ChengJiuPanel>() : nullptr;
    if (!panel) {
      Engine::Debug::LogError("TitleLists: screen 108 is no achievement list; group " + std::to_string(groupId) +
                              " is not shown");
      return;
    }
    panel->Create(groupId);
  });
}

void TitleLists::LoadBadge(CellAssets& assets, Engine::Transform* anchor, int32_t titleId, int32_t level,
                           const char* who) {
  VEYRUN_HOTFIX(&TitleLists::LoadBadge, assets, anchor, titleId, level, who);
  assets.NewShow();
  if (!anchor) return;
  // Cleared before the row is looked up, so a title without a row leaves an empty anchor and not
  // the badge of the title shown before.
  Tools::ClearTransFormChild(anchor);
  const StaticChengHaoVo* row = TitleRow(titleId);
  if (!row) {
    Engine::Debug::LogError(std::string(who) + ": title " + std::to_string(titleId) +
                            " has no Config/ChengHao row; no badge");
    return;
  }
  // Copied into a string because the callback may run after the caller's text is gone. A null who
  // is not allowed here.
  const std::string whoText = who;
  assets.Instantiate(ChengHaoComponent::kTextureFolder + row->icon, anchor,
                     [titleId, level, whoText](Engine::GameObject* badge) {
                       // Looked up again: the tables may have been reloaded while the badge loaded.
                       const StaticChengHaoVo* title = TitleRow(titleId);
                       ITitleBadgeTarget* target = badge->GetComponentInChildren<ITitleBadgeTarget>(true);
                       // The badge already exists at this point, so it has to be destroyed when it
                       // cannot be set up. If both are missing, the log names the lost title row.
                       if (!title || !target) {
                         Engine::Debug::LogError(whoText + ": the badge of title " + std::to_string(titleId) +
                                                 (title ? " has no badge component" : " lost its title row") +
                                                 "; no badge");
                         Engine::Object::Destroy(badge);
                         return;
                       }
                       target->Create(title, Ui::Pivot::Center, level, kBadgeDepth);
                     });
}

}  // namespace Veyrun
