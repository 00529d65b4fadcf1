/*
 * Fills the record panels of two boss ladders from figures handed in by the caller and the
 * player's own role data. For both panels, Create stores the figures in fields and then calls
 * ShowView, which reads those fields, so the order matters. The ultimate boss's panel takes the
 * smaller of the old record and the player's figure, while the endless boss's panel prints what it
 * was given. Both share the helpers for the player's name and portrait and the frame-to-time text.
 * Portraits arrive through a load callback, after a lookup of the role's hero row.
 */
#include "features/pve/boss_ladders/BossLadderRecordPanels.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Z = ZJWXBossUpdateRecodePanel;
using W = WuXianBossUpdateRecodePanel;

// Takes the text by value so it can be moved into the label; an unbound label is skipped.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The player's main-character portrait; the handle joins the panel's and goes with it.
void LoadOwnPortrait(BasePanel* panel, const Engine::Ref<Ui::Texture>& target, const char* who) {
  // Nothing to draw on, so neither the table lookup nor the load is started.
  if (!target.Get()) return;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // Without role data the lookup goes on with id 0; if that finds no hero row, the warning below
  // names id 0.
  const int32_t templateId = role ? role->templateId : 0;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (!hero) {
    Debug::LogWarning(std::string(who) + ": no hero row " + std::to_string(templateId) + " for the portrait");
    return;
  }
  const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
  // The callback captures its own Ref instead of a raw pointer or the reference parameter: the
  // load can finish after the texture is gone, and Get() then gives null.
  Engine::Ref<Ui::Texture> slot = target;
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
    if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
  });
}

// Gives an empty name when there is no role data.
std::string OwnName() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->roleName : "";
}

// Builds a portrait, name and value row, with member pointers choosing which panel fields it
// binds. The group name must start with the five letters "group": "groupFast" yields the nodes
// iconFast, txtFastName and txtFast.
Prefab::Node Row(const char* group, float y, Engine::Ref<Ui::Texture> Z::*icon, Engine::Ref<Ui::Label> Z::*name,
                 Engine::Ref<Ui::Label> Z::*value) {
  using namespace Prefab;
  const std::string prefix = std::string(group).substr(5);  // "groupFast" → "Fast"
  return std::move(Node(group).At(0, y).Children({
      Node("icon" + prefix).At(-160, 0).Add(Texture().Size(90, 90).Depth(3), icon),
      Node("txt" + prefix + "Name").At(0, 20).Add(Label().Size(200, 30).Depth(3), name),
      Node("txt" + prefix).At(0, -20).Add(Label().Size(200, 30).Depth(3), value),
  }));
}

}  // namespace

namespace BossLadderText {

std::string Frames(int64_t frames) {
  // 1800 frames are one minute at 30 a second. For 5430 frames, minutes is 3 and 5430 / 30 - 180
  // leaves 1, giving "03:01"; frames short of a full second are dropped, so 5459 reads the same.
  const int64_t minutes = frames / 1800;
  return AITool::SetNumTo2Lenth(minutes) + ":" + AITool::SetNumTo2Lenth(frames / 30 - minutes * 60);
}

// Minutes run past 59 instead of turning into hours: 3725 seconds read "62:05".
std::string Seconds(int64_t seconds) {
  return AITool::SetNumTo2Lenth(seconds / 60) + ":" + AITool::SetNumTo2Lenth(seconds % 60);
}

}  // namespace BossLadderText

// The ultimate boss's record panel.

Prefab::Node ZJWXBossUpdateRecodePanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&ZJWXBossUpdateRecodePanel::Describe, panelId);
  using namespace Prefab;
  // Each flag is turned off by one id alone, so ZJWXBossUpdateRecode1Panel shows both rows.
  const bool fast = panelId != PANEL_ID::ZJWXBossUpdateRecode3Panel;
  const bool power = panelId != PANEL_ID::ZJWXBossUpdateRecode2Panel;
  const std::string name = panelId == PANEL_ID::ZJWXBossUpdateRecode1Panel   ? "ZJWXBossUpdateRecode1Panel"
                           : panelId == PANEL_ID::ZJWXBossUpdateRecode2Panel ? "ZJWXBossUpdateRecode2Panel"
                                                                             : "ZJWXBossUpdateRecode3Panel";
  std::vector<Node> children;
  children.push_back(Node("BtnClose").At(280, 260).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs));
  children.push_back(Node("bg").Add(Sprite().Size(600, 480)));
  // With both rows visible they sit at 80 and -80; a row shown alone is centred at 0.
  Node zhanLi = Row("groupZhanLi", fast ? -80 : 0, &Z::iconZhanLi, &Z::txtZhanLiName, &Z::txtZhanLi);
  Node quick = Row("groupFast", power ? 80 : 0, &Z::iconFast, &Z::txtFastName, &Z::txtFast);
  // Both rows are filled in every template; a template keeps the other row out of sight.
  if (!power) zhanLi.Inactive();
  if (!fast) quick.Inactive();
  children.push_back(std::move(quick));
  children.push_back(std::move(zhanLi));
  children.push_back(Node("groupClose").At(0, -200).Bind(&Z::groupClose).Children({
      Node("Label").Add(Label("点击任意处关闭").Depth(3)),
  }));
  // The script lambda takes panelId and name by value, as both are locals of Describe and it may
  // run after Describe has returned.
  return Node(name)
      .Add(Panel(0))
      .Add(Script<Z>([panelId, name](Z& panel) {
        panel.panelIdString = name;
        panel.intPanelId = panelId;
      }))
      .Children(std::move(children));
}

void ZJWXBossUpdateRecodePanel::Awake() {
  VEYRUN_HOTFIX(&ZJWXBossUpdateRecodePanel::Awake, this);
  BasePanel::Awake();
  // Switches on the group holding the "click anywhere to close" label, once the base Awake has
  // run.
  ShowObject(groupClose, true);
}

void ZJWXBossUpdateRecodePanel::Start() {
  VEYRUN_HOTFIX(&ZJWXBossUpdateRecodePanel::Start, this);
  BasePanel::Start();
}

void ZJWXBossUpdateRecodePanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZJWXBossUpdateRecodePanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void ZJWXBossUpdateRecodePanel::RemovePanel() {
  VEYRUN_HOTFIX(&ZJWXBossUpdateRecodePanel::RemovePanel, this);
  BasePanel::RemovePanel();
}

// Argument order is time then power, records first and the player's own figures second. The four
// are plain ints, so swapped arguments would still compile.
void ZJWXBossUpdateRecodePanel::Create(int32_t m_f_Time, int32_t m_zhanli, int32_t time, int32_t zhanli) {
  VEYRUN_HOTFIX(&ZJWXBossUpdateRecodePanel::Create, this, m_f_Time, m_zhanli, time, zhanli);
  model_fast_Time = m_f_Time;
  model_ZhanLi = m_zhanli;
  mytime = time;
  myzhanli = zhanli;
  ShowView();
}

void ZJWXBossUpdateRecodePanel::ShowView() {
  VEYRUN_HOTFIX(&ZJWXBossUpdateRecodePanel::ShowView, this);
  // -1 means no record and would win any std::min against a real figure, so it becomes the largest
  // int. With no record and 5400 frames of the player's own, the panel shows "03:00"; with a
  // record of 3600 it shows "02:00".
  const auto orMax = [](int32_t v) { return v == -1 ? INT32_MAX : v; };
  const std::string me = OwnName();
  // Lower power is the better record here, hence the minimum, as for the time below.
  SetText(txtZhanLi, std::to_string(std::min(orMax(model_ZhanLi), myzhanli)));
  UITool::SetPlayerText(txtZhanLiName.Get(), me);
  // The comparison is made in frames, before formatting, so two fights within the same second
  // still compare correctly.
  SetText(txtFast, BossLadderText::Frames(std::min(orMax(model_fast_Time), mytime)));
  UITool::SetPlayerText(txtFastName.Get(), me);
  // Both portraits are requested whichever template is open, because the row out of sight is bound
  // as well.
  LoadOwnPortrait(this, iconZhanLi, "ZJWXBossUpdateRecodePanel");
  LoadOwnPortrait(this, iconFast, "ZJWXBossUpdateRecodePanel");
}

// The endless boss's record panel.

Prefab::Node WuXianBossUpdateRecodePanel::Describe() {
  // Unlike the ultimate boss's panel this has a single layout, so the panel id is fixed here and
  // no row is hidden.
  VEYRUN_HOTFIX(&WuXianBossUpdateRecodePanel::Describe);
  using namespace Prefab;
  return Node("WuXianBossUpdateRecodePanel")
      .Add(Panel(0))
      .Add(Script<W>([](W& panel) {
        panel.panelIdString = "WuXianBossUpdateRecodePanel";
        panel.intPanelId = PANEL_ID::WuXianBossUpdateRecodePanel;
      }))
      .Children({
          Node("BtnClose").At(280, 200).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(600, 360)),
          Node("iconZuiJia").At(-160, 0).Add(Texture().Size(90, 90).Depth(3), &W::iconZuiJia),
          Node("txtZuiJiaName").At(40, 40).Add(Label().Size(240, 30).Depth(3), &W::txtZuiJiaName),
          Node("txtZuiJiaDmg").At(40, 0).Add(Label().Size(240, 30).Depth(3), &W::txtZuiJiaDmg),
          Node("txtZuiJiaTime").At(40, -40).Add(Label().Size(240, 30).Depth(3), &W::txtZuiJiaTime),
      });
}

void WuXianBossUpdateRecodePanel::Start() {
  VEYRUN_HOTFIX(&WuXianBossUpdateRecodePanel::Start, this);
  BasePanel::Start();
}

void WuXianBossUpdateRecodePanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuXianBossUpdateRecodePanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

// Makes no comparison with an earlier record: the caller decides whether the fight deserves this
// panel.
void WuXianBossUpdateRecodePanel::Create(int64_t my_Dmg, int32_t my_Time) {
  VEYRUN_HOTFIX(&WuXianBossUpdateRecodePanel::Create, this, my_Dmg, my_Time);
  myDmg = my_Dmg;
  mytime = my_Time;
  ShowView();
}

void WuXianBossUpdateRecodePanel::ShowView() {
  VEYRUN_HOTFIX(&WuXianBossUpdateRecodePanel::ShowView, this);
  UITool::SetPlayerText(txtZuiJiaName.Get(), OwnName());
  SetText(txtZuiJiaDmg, AITool::ZipNumber(myDmg));
  // The stored time is in frames, so it goes through Frames and not Seconds.
  SetText(txtZuiJiaTime, BossLadderText::Frames(mytime));
  LoadOwnPortrait(this, iconZuiJia, "WuXianBossUpdateRecodePanel");
}

}  // namespace Veyrun
