/*
 * Shows a title's badge in two popups and leads from either one to the title screen. Create looks
 * up and keeps the table row, then loads the badge or badges; Start wires the button; a click
 * passes the kept row to ShowChengHaoInTitleScreen. That function closes the popup first and
 * applies the choice once the new screen has been created. If Create found no row, the button does
 * nothing.
 */
#include "features/collections/titles/ChengHaoPopups.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/collections/titles/ChengHaoPanel.h"
#include "features/collections/titles/TitleLists.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/collections/ChengHaoVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// Missing tables, a missing pool and an unknown id all end in null. The shared pointer lets a
// popup keep the row after this call.
std::shared_ptr<const StaticChengHaoVo> HeldRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChengHaoPool* pool = tables ? tables->staticChengHaoPool.get() : nullptr;
  const StaticChengHaoVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
  return row ? pool->Hold(row) : nullptr;
}

// A template because a member pointer is tied to its class, while both popups need the same button
// at the same place.
template <class P>
Prefab::Node WearButton(Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node("btnPeiDai").At(0, -200).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Button()).Bind(field));
}

}  // namespace

void ShowChengHaoInTitleScreen(BasePanel& popup, const StaticChengHaoVo& title) {
  VEYRUN_HOTFIX(&ShowChengHaoInTitleScreen, popup, title);
  // Id, group and layer are copied before the popup closes, because the popup and the row it holds
  // may go with it. The callback below runs later and captures the copies by value, never the
  // references.
  const int32_t id = title.id;
  const int32_t group = title.groupId;
  const int32_t layer = popup.nowLayer;
  ClosePanel(&popup);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  for (int32_t achievements : {PANEL_ID::ChengJiuZongLanPanel, PANEL_ID::ChengJiuPanel})
    if (ui->HadOpenPanel(achievements)) ui->Destroy(achievements);
  ui->CreateAsync(
      PANEL_ID::ChengHaoPanel,
      [id, group](Engine::GameObject* go) {
        // A failed creation and an object without a ChengHaoPanel take the same path: logged, with
        // the choice left untouched.
        ChengHaoPanel* screen = go ? go->GetComponent<ChengHaoPanel>() : nullptr;
        if (!screen) {
          Engine::Debug::LogError("ChengHaoPopups: screen 177 is no title screen; title " + std::to_string(id) +
                                  " is not shown");
          return;
        }
        // This has to happen after the screen's Awake, which resets the choice to 0, and before
        // OnSelect, whose ShowView ends by applying it. For title 12 in group 2 the choice becomes
        // 12, tab 2 is listed and row 12 gets the frame. If Start runs later, it reuses both
        // values.
        ChengHaoPanel::nowChoose = id;
        screen->OnSelect(group);
      },
      false, layer);
}

// ---------------------------------------------------------------------------------------------
// ChengHaoRewardPanel

Prefab::Node ChengHaoRewardPanel::Describe() {
  VEYRUN_HOTFIX(&ChengHaoRewardPanel::Describe);
  using namespace Prefab;
  using P = ChengHaoRewardPanel;
  return Node("ChengHaoRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChengHaoRewardPanel";
        panel.intPanelId = PANEL_ID::ChengHaoRewardPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("tsChengHao").At(0, 40).Bind(&P::tsChengHao),
          WearButton(&P::btnPeiDai),
      });
}

void ChengHaoRewardPanel::Start() {
  VEYRUN_HOTFIX(&ChengHaoRewardPanel::Start, this);
  BasePanel::Start();
  // The handler reaches the popup through a Ref, so a click after its end finds null and is
  // dropped.
  Engine::Ref<ChengHaoRewardPanel> self(this);
  BindClick(btnPeiDai.Get(), [self](Engine::GameObject* clicked) {
    if (ChengHaoRewardPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void ChengHaoRewardPanel::Create(int32_t id) {
  VEYRUN_HOTFIX(&ChengHaoRewardPanel::Create, this, id);
  // Assigned before the test, so a failed Create also drops the row of an earlier one and leaves
  // the button without effect.
  staticChengHaoVo = HeldRow(id);
  if (!staticChengHaoVo) {
    Engine::Debug::LogError("ChengHaoRewardPanel: title " + std::to_string(id) + " has no Config/ChengHao row; no badge");
    return;
  }
  // A title shown as obtained carries no level marker.
  TitleLists::LoadBadge(assetHandles, tsChengHao.Get(), id, 0, "ChengHaoRewardPanel");
}

void ChengHaoRewardPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengHaoRewardPanel::BtnClick, this, clicked);
  if (clicked != btnPeiDai.Get() || !staticChengHaoVo) return;
  // This local share keeps the row alive through the call. The function takes the title by
  // reference and closes this popup, whose own share may vanish with it.
  const std::shared_ptr<const StaticChengHaoVo> title = staticChengHaoVo;
  ShowChengHaoInTitleScreen(*this, *title);
}

// ---------------------------------------------------------------------------------------------
// ChengHaoLevelUpPanel

Prefab::Node ChengHaoLevelUpPanel::Describe() {
  VEYRUN_HOTFIX(&ChengHaoLevelUpPanel::Describe);
  using namespace Prefab;
  using P = ChengHaoLevelUpPanel;
  return Node("ChengHaoLevelUpPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChengHaoLevelUpPanel";
        panel.intPanelId = PANEL_ID::ChengHaoLevelUpPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("tsChengHao1").At(-180, 40).Bind(&P::tsChengHao1),
          Node("arrow").At(0, 40).Add(Sprite().Size(60, 40)),
          Node("tsChengHao2").At(180, 40).Bind(&P::tsChengHao2),
          WearButton(&P::btnPeiDai),
      });
}

void ChengHaoLevelUpPanel::Start() {
  VEYRUN_HOTFIX(&ChengHaoLevelUpPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<ChengHaoLevelUpPanel> self(this);
  BindClick(btnPeiDai.Get(), [self](Engine::GameObject* clicked) {
    if (ChengHaoLevelUpPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
}

// Expects the record as it was before the rise, since the second badge is worked out as its level
// plus one. A null record and a record without a table row are both logged, each with its own
// text, and load neither badge.
void ChengHaoLevelUpPanel::Create(std::shared_ptr<ChengHaoVo> record) {
  VEYRUN_HOTFIX(&ChengHaoLevelUpPanel::Create, this, record);
  chengHaoVo = std::move(record);
  staticChengHaoVo = chengHaoVo ? HeldRow(chengHaoVo->id) : nullptr;
  if (!staticChengHaoVo) {
    Engine::Debug::LogError("ChengHaoLevelUpPanel: " +
                            (chengHaoVo ? "title " + std::to_string(chengHaoVo->id) + " has no Config/ChengHao row"
                                        : std::string("no title record")) +
                            "; no badge");
    return;
  }
  const int32_t id = chengHaoVo->id;
  // The left badge takes the record's level and the right one the next: a record at level 3 gives
  // 3 and 4. Each badge has its own handles, so both can be shown at the same time.
  TitleLists::LoadBadge(assetHandles1, tsChengHao1.Get(), id, chengHaoVo->level, "ChengHaoLevelUpPanel");
  TitleLists::LoadBadge(assetHandles2, tsChengHao2.Get(), id, chengHaoVo->level + 1, "ChengHaoLevelUpPanel");
}

void ChengHaoLevelUpPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengHaoLevelUpPanel::BtnClick, this, clicked);
  if (clicked != btnPeiDai.Get() || !staticChengHaoVo) return;
  // Holds the row across the closing of this popup, as in the reward popup.
  const std::shared_ptr<const StaticChengHaoVo> title = staticChengHaoVo;
  ShowChengHaoInTitleScreen(*this, *title);
}

}  // namespace Veyrun
