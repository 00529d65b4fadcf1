/*
 * Fills three small skill views of the test bench from the static skill tables. Each one keeps its
 * row as a shared pointer and writes the name and icon into the widgets its prefab description
 * binds. The skill row view is filled by Create, after which CreatePuGong or
 * AddExcTxtDescWhenZhuDong may replace its description. The other two report clicks through a
 * callback: the picker cell passes on its skill id, while the slot cell passes itself when empty
 * and is filled by UpdateView at the level set on the bench.
 */
#include "ui/battle/dev/CeShiSkillViews.h"

#if VEYRUN_DEV_TOOLS

#include <cmath>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "core/defines/SkillDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/dev/BenchSteps.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
using BenchSteps::SetText;

namespace {

constexpr const char* kWhite = "FFFFFF";
constexpr const char* kGreen = "00FF00";
constexpr const char* kRed = "FF0000";
constexpr const char* kYellow = "FFEB04";

void ShowIcon(const Engine::Ref<Ui::Texture>& icon, bool shown) {
  // Switches the whole game object of the icon, not just the texture; a reference that no longer
  // resolves is ignored.
  if (Ui::Texture* t = icon.Get()) t->gameObject()->SetActive(shown);
}

// The main-skill row of that id at exactly that level; the table's own lookup falls back to the
// last row, which a bench slot must not take for the level it was asked for.
const StaticSkillVo* MainSkillAt(int32_t id, int32_t level) {
  const StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticMainSkillPool) return nullptr;
  const StaticSkillVo* row = store->staticMainSkillPool->GetStaticDataVo(id, level);
  return row && row->level == level ? row : nullptr;
}

// Turns a raw row into the shared pointer the views store. The pool is used without a check, so a
// non-null row must come from the main-skill pool, which proves that the pool exists.
std::shared_ptr<const StaticSkillVo> HoldMainSkill(const StaticSkillVo* row) {
  return row ? StaticDataPool::instance->staticMainSkillPool->Hold(row) : nullptr;
}

const StaticEffectVo* EffectRow(int32_t id) {
  const StaticDataPool* store = StaticDataPool::instance;
  return store && store->staticEffectPool ? store->staticEffectPool->GetStaticDataVo(id) : nullptr;
}

// Opens a colour in label markup: Tag(kGreen) gives "[00FF00]". The caller has to close it with
// "[-]", or the colour runs on into the text behind it.
std::string Tag(const char* colour) { return std::string("[") + colour + "]"; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// CeShiShowSkillComponent

Prefab::Node CeShiShowSkillComponent::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&CeShiShowSkillComponent::Describe, name);
  using namespace Prefab;
  using C = CeShiShowSkillComponent;
  // Everything visible sits below "obj", so Create can hide it all with one switch while the node
  // that carries the component stays active.
  return std::move(Node(name)
                       .Add(Widget().Size(520, 110))
                       .Add(Script<C>())
                       .Children({
                           Node("obj").Bind(&C::obj).Children({
                               Node("imgIcon").At(-200, 0).Add(Texture().Size(90, 90), &C::imgIcon),
                               Node("txtName").At(-100, 30).Add(Label(), &C::txtName),
                               Node("txtlevel").At(100, 30).Add(Label(), &C::txtlevel),
                               Node("txtDesc").At(60, -20).Add(Label().Size(400, 60), &C::txtDesc),
                           }),
                       }));
}

void CeShiShowSkillComponent::Create(std::shared_ptr<const StaticSkillVo> row) {
  VEYRUN_HOTFIX(&CeShiShowSkillComponent::Create, this, row);
  if (!row) {
    ShowObject(obj, false);
    return;
  }
  ShowObject(obj, true);
  // The same row again only needs "obj" switched back on, because hiding leaves the texts and the
  // icon in place. A description written meanwhile for this row by one of the other two methods
  // stays as well.
  if (row == staticSkillVo) return;
  staticSkillVo = row;
  SetText(txtName, row->name);
  SetText(txtDesc, SkillDefine::GetSkillDesc(*row, false, kWhite, kGreen));
  onlyIconAss.Show(ResourcePathStartDefine::GetSkillIcon(row->icon), imgIcon);
  SetText(txtlevel, "Lv." + std::to_string(row->level));
}

// Meant to follow Create with the same row: it stores the row but fills neither name, level nor
// icon, and Create returns early for a row already stored.
void CeShiShowSkillComponent::CreatePuGong(std::shared_ptr<const StaticSkillVo> row, int64_t attack, int64_t phyDefence,
                                           int64_t magicDefence) {
  VEYRUN_HOTFIX(&CeShiShowSkillComponent::CreatePuGong, this, row, attack, phyDefence, magicDefence);
  staticSkillVo = row;
  if (!row) return;
  std::string text;
  // Only the first effect and its first parameter set are read. Each way of lacking them gets its
  // own message in the description, so a gap in the tables shows on the bench itself.
  const StaticEffectVo* effect = row->skillEffectIds.empty() ? nullptr : EffectRow(row->skillEffectIds[0]);
  if (row->skillEffectIds.empty()) {
    text = "角色没有填入普攻效果";
  } else if (!effect) {
    text = "角色的普攻效果无法找到";
  } else if (effect->eftsParms.empty()) {
    text = "角色的普攻效果没有填入结果效果";
  } else {
    const PasSkiEftVo& first = effect->eftsParms[0];
    // The parameter list is a pointer that may be null; a missing or empty list gives the factor
    // 0.
    const double k = first.skiParms && !first.skiParms->empty() ? (*first.skiParms)[0] : 0;
    const int32_t t = first.skiLogType;
    const int64_t frames = static_cast<int64_t>(row->qianYaoTime) + row->houYaoFrame;
    // Frames become seconds at 30 per second, cut to hundredths by the integer division: 10 + 25
    // frames give 35 * 100 / 30 = 116, shown as 1.16.
    const float seconds = static_cast<float>(frames * 100 / 30) / 100.0f;
    // Kinds 1 and 101 count as physical, the rest as magic. Kinds above 100 also get the expected
    // damage, so 101 shows it and 1 does not.
    const bool physical = t == 1 || t == 101;
    text = "伙伴每" + Tag(kGreen) + NumberFormat::General(seconds) + "s[-]攻击一次,伤害系数为" + Tag(kGreen) +
           NumberFormat::General(k) + "[-]在无增益攻击自己时" + (physical ? "物理" : "魔法");
    if (t > 100) {
      const int64_t d = physical ? phyDefence : magicDefence;
      // The factor is a percentage and loses its fraction first. With attack 1000, factor 150 and
      // defence 300, c is 1500, the divisor 1500 + 5 * 300 = 3000, and the damage 1500 * 1500 /
      // 3000 = 750.
      const int64_t c = attack * static_cast<int64_t>(std::trunc(k)) / 100;
      const int64_t divisor = c + 5 * d;
      // With neither attack nor defence the divisor is 0; the damage is then given as 0 instead of
      // dividing.
      const int64_t e = divisor == 0 ? 0 : c * c / divisor;
      text += "(新公式)期望伤害为:" + Tag(kRed) + std::to_string(e) + "[-]";
    }
  }
  SetText(txtDesc, text);
}

void CeShiShowSkillComponent::AddExcTxtDescWhenZhuDong() {
  VEYRUN_HOTFIX(&CeShiShowSkillComponent::AddExcTxtDescWhenZhuDong, this);
  const StaticSkillVo* row = staticSkillVo.get();
  const StaticEffectVo* effect = row && !row->skillEffectIds.empty() ? EffectRow(row->skillEffectIds[0]) : nullptr;
  // An effect without parameter sets has no main effect to name: the description stays.
  if (!effect || effect->eftsParms.empty()) return;
  const PasSkiEftVo& first = effect->eftsParms[0];
  // Built anew from the row rather than from the label's text, so a second call gives the same
  // description and does not add the parameters twice.
  std::string text = SkillDefine::GetSkillDesc(*row, false, kWhite, kGreen) + " " + Tag(kYellow) +
                     "主效果类型[-]:" + std::to_string(first.skiLogType);
  if (first.skiParms)
    for (size_t i = 0; i < first.skiParms->size(); ++i)
      text += " 参数" + std::to_string(i + 1) + ": " + Tag(kRed) + NumberFormat::General((*first.skiParms)[i]) + "[-]";
  SetText(txtDesc, text);
}

// ---------------------------------------------------------------------------------------------
// CeShiMainSkillCell

Prefab::Node CeShiMainSkillCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&CeShiMainSkillCell::Describe, name);
  using namespace Prefab;
  using C = CeShiMainSkillCell;
  // The selection mark starts inactive, and Create switches it off again whenever it fills the
  // cell with another skill.
  return std::move(
      Node(name)
          .Add(Sprite().Size(110, 130))
          .Add(Button())
          .Add(Script<C>())
          .Children({
              Node("imgIcon").Add(Texture().Size(90, 90), &C::imgIcon),
              Node("txtName").At(0, -55).Add(Label(), &C::txtName),
              Node("objSelect").Inactive().Bind(&C::objSelect).Children({Node("mark").Add(Sprite().Size(110, 130))}),
          }));
}

void CeShiMainSkillCell::Awake() {
  VEYRUN_HOTFIX(&CeShiMainSkillCell::Awake, this);
  BindClick(gameObject(), [this](Engine::GameObject*) { BtnClick(); });
}

void CeShiMainSkillCell::Create(int32_t id, std::function<void(int32_t)> callback) {
  VEYRUN_HOTFIX(&CeShiMainSkillCell::Create, this, id, callback);
  if (id == nowSkillId) return;
  nowSkillId = id;
  if (id == -1) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticSkillVo* row =
      store && store->staticMainSkillPool ? store->staticMainSkillPool->GetStaticDataVo(id, 1) : nullptr;
  if (!row) {
    gameObject()->SetActive(false);
    return;
  }
  staticSkillVo = HoldMainSkill(row);
  // The level is read from the row, not written as a fixed 1, so if the lookup falls back to
  // another row the label tells which level is really shown.
  SetText(txtName, row->name + "Lv:" + std::to_string(row->level));
  onlyIconAss.Show(ResourcePathStartDefine::GetSkillIcon(row->icon), imgIcon);
  ShowIcon(imgIcon, true);
  ShowObject(objSelect, false);
  callBack = std::move(callback);
}

void CeShiMainSkillCell::BtnClick() {
  VEYRUN_HOTFIX(&CeShiMainSkillCell::BtnClick, this);
  // Copied: the callback may give this cell a new one.
  if (std::function<void(int32_t)> report = callBack) report(nowSkillId);
}

// ---------------------------------------------------------------------------------------------
// CeShiMainSkilUIlCell

Prefab::Node CeShiMainSkilUIlCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&CeShiMainSkilUIlCell::Describe, name);
  using namespace Prefab;
  using C = CeShiMainSkilUIlCell;
  // The icon starts inactive because a new slot is empty; UpdateView switches it on and ShowEmpty
  // off again.
  return std::move(Node(name)
                       .Add(Sprite().Size(110, 130))
                       .Add(Script<C>())
                       .Children({
                           Node("imgIcon").Inactive().Add(Texture().Size(90, 90), &C::imgIcon),
                           Node("txtName").At(0, -55).Add(Label(), &C::txtName),
                       }));
}

void CeShiMainSkilUIlCell::Create(int32_t camp, std::function<void(CeShiMainSkilUIlCell*)> cb) {
  VEYRUN_HOTFIX(&CeShiMainSkilUIlCell::Create, this, camp, cb);
  nowCamp = camp;
  callback = std::move(cb);
  // The click is bound on the first call only. Later calls just change the camp and the callback,
  // which the bound handler reads when the click happens.
  if (ifHadAddOnClick) return;
  ifHadAddOnClick = true;
  BindClick(gameObject(), [this](Engine::GameObject*) { BtnClick(); });
}

void CeShiMainSkilUIlCell::UpdateView(int32_t id) {
  VEYRUN_HOTFIX(&CeShiMainSkilUIlCell::UpdateView, this, id);
  const BattleCeShiModel* bench = BenchSteps::Settings();
  // Without bench settings there is no level to ask for, so the slot is emptied just as for a
  // skill that lacks a row at that level.
  const StaticSkillVo* row = bench ? MainSkillAt(id, bench->ceShiMainSkiLv) : nullptr;
  if (!row) {
    ShowEmpty();
    return;
  }
  staticSkillVo = HoldMainSkill(row);
  mainSkiId = row->id;
  SetText(txtName, row->name);
  onlyIconAss.Show(ResourcePathStartDefine::GetSkillIcon(row->icon), imgIcon);
  ShowIcon(imgIcon, true);
}

void CeShiMainSkilUIlCell::BtnClick() {
  VEYRUN_HOTFIX(&CeShiMainSkilUIlCell::BtnClick, this);
  // An id of 0 marks the slot as empty, so no main skill may use it. Emptying does not call the
  // callback; whoever needs the slot's state reads mainSkiId.
  if (mainSkiId != 0) {
    ShowEmpty();
    return;
  }
  if (std::function<void(CeShiMainSkilUIlCell*)> report = callback) report(this);
}

// Resets the view and the stored skill together, so that mainSkiId, the held row and the icon
// never disagree about whether the slot is filled.
void CeShiMainSkilUIlCell::ShowEmpty() {
  VEYRUN_HOTFIX(&CeShiMainSkilUIlCell::ShowEmpty, this);
  ShowIcon(imgIcon, false);
  SetText(txtName, "");
  staticSkillVo.reset();
  mainSkiId = 0;
  onlyIconAss.Release();
}

}  // namespace Veyrun

#endif
