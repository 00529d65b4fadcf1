/*
 * Fills a popup for one skill and builds one child row per table level of it. Both Create
 * overloads end in the one that takes an optional record, which stores the inputs and runs
 * ShowView; that clears the old rows, fills the header and leads to MakeRows. The rows are copied
 * from a template that is requested once: the first show with a skill row asks for it, its
 * callback keeps the copier, and later shows use that copier directly. The counter show_ rises
 * with each ShowView, and MakeRows ignores a number that is no longer current.
 */
#include "ui/hero/skills/HeroSkillInfoPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/skills/HeroSkillEffectBar.h"
#include "ui/hero/skills/SkillDisplay.h"

namespace Veyrun {
namespace {

using P = HeroSkillInfoPanel;

// Background and type sprites by kind; every other kind takes the last.
struct KindLook {
  int32_t kind;
  const char* bg;
  const char* type;
};
constexpr KindLook kLooks[] = {
    {SkillDisplay::kZhuDong, "JINENG_21", "JINENG_5"},
    {SkillDisplay::kPuGong, "JINENG_21", "JINENG_33"},
};
// The -1 is never compared with a kind: ShowView starts from this entry and keeps it when nothing
// in kLooks matches.
constexpr KindLook kOtherLook{-1, "JINENG_22", "JINENG_6"};

}  // namespace

// widgetContainer and tsSkillEffect have their pivot at the top, so the heights set in MakeRows
// extend them downwards. Their authored heights, 232 and 20, are the constants MakeRows adds to
// the rows' total; change them together.
Prefab::Node HeroSkillInfoPanel::Describe() {
  VEYRUN_HOTFIX(&HeroSkillInfoPanel::Describe);
  using namespace Prefab;
  return Node("HeroSkillInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroSkillInfoPanel";
        panel.intPanelId = PANEL_ID::HeroSkillInfoPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("widgetContainer")
              .At(0, 400)
              .Add(Prefab::Widget().Size(600, 232).Pivot(Ui::Pivot::Top), &P::widgetContainer)
              .Children({
                  Node("imgBg").At(-220, -80).Add(Sprite().Size(120, 120), &P::imgBg),
                  Node("imgIcon").At(-220, -80).Add(Prefab::Texture().Size(100, 100), &P::imgIcon),
                  Node("imgType").At(-170, -40).Add(Sprite().Size(40, 40), &P::imgType),
                  Node("txtName").At(0, -50).Add(Prefab::Label().Size(300, 36), &P::txtName),
                  Node("txtLevel").At(0, -100).Add(Prefab::Label().Size(200, 30), &P::txtLevel),
                  Node("tsSkillEffect")
                      .At(0, -170)
                      .Add(Prefab::Widget().Size(560, 20).Pivot(Ui::Pivot::Top), &P::tsSkillEffect)
                      .Children({Node("tsEft").At(0, -10).Bind(&P::tsEft)}),
              }),
      });
}

void HeroSkillInfoPanel::Start() {
  VEYRUN_HOTFIX(&HeroSkillInfoPanel::Start, this);
  // Not the base start step: the screen is never marked as started.
}

// The record is copied, but of `row` only the address is kept, so it has to outlive the popup. A
// table row does; a caller's local copy would not.
void HeroSkillInfoPanel::Create(HeroVo* hero, const SkillLevelVo& record, const StaticSkillVo& row, int32_t type) {
  // The cast selects one of the two Create overloads, as the bare name would be ambiguous, and
  // each overload passes its own name string.
  VEYRUN_HOTFIX_AS(static_cast<void (P::*)(HeroVo*, const SkillLevelVo&, const StaticSkillVo&, int32_t)>(&P::Create),
                   "HeroSkillInfoPanel.CreateWithRecord", this, hero, record, row, type);
  Create(hero, std::optional<SkillLevelVo>(record), &row, type);
}

void HeroSkillInfoPanel::Create(HeroVo* hero, const std::optional<SkillLevelVo>& record, const StaticSkillVo* row,
                                int32_t type) {
  VEYRUN_HOTFIX_AS(static_cast<void (P::*)(HeroVo*, const std::optional<SkillLevelVo>&, const StaticSkillVo*,
                                           int32_t)>(&P::Create),
                   "HeroSkillInfoPanel.Create", this, hero, record, row, type);
  heroVo = hero;
  skillLevelVo = record;
  staticSkillVo = row;
  skillType = type;
  ShowView();
}

void HeroSkillInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroSkillInfoPanel::ShowView, this);
  // Raised ahead of the early returns, so even a show without a skill row makes earlier numbers
  // stale.
  const uint64_t show = ++show_;
  // The objects are destroyed before the list is cleared, because the list holds the handles by
  // which the old rows are found. A row that is already gone tests false and is skipped.
  for (const Engine::Ref<HeroSkillEffectBar>& bar : bars)
    if (bar) Engine::Object::Destroy(bar->gameObject());
  bars.clear();
  const StaticSkillVo* row = staticSkillVo;
  if (!row) {
    Engine::Debug::LogError("HeroSkillInfoPanel: shown without a skill row; it stays empty");
    return;
  }
  if (Ui::Label* name = txtName.Get()) {
    name->text = row->name;
    // Switched off and on so that it measures the new text.
    name->gameObject()->SetActive(false);
    name->gameObject()->SetActive(true);
  }
  if (Ui::Label* level = txtLevel.Get()) {
    // No record shows level 1, an open record its own level, and a closed one 0: a closed record
    // at level 4 reads "等级0".
    const int32_t shown = !skillLevelVo ? 1 : skillLevelVo->open ? skillLevelVo->level : 0;
    level->text = "等级" + std::to_string(shown);
  }
  // Comes before the load so that the icon request belongs to this show and not to the previous
  // one.
  assets_.NewShow();
  assets_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), imgIcon);
  KindLook look = kOtherLook;
  for (const KindLook& l : kLooks)
    if (l.kind == skillType) look = l;
  if (Ui::Sprite* bg = imgBg.Get()) bg->spriteName = look.bg;
  if (Ui::Sprite* type = imgType.Get()) type->spriteName = look.type;
  if (copier_) {
    MakeRows(show, copier_);
    return;
  }
  // A request is already under way, and its callback will build the rows for whatever is shown by
  // then.
  if (rowsAsked_) return;  // the rows follow the asset
  rowsAsked_ = true;
  // The template may arrive after the popup is gone, so the callback holds a tracked reference and
  // tests it instead of using `this`.
  Engine::Ref<P> self(this);
  rowAsset_.LoadTemplate(HeroSkillEffectBar::kPrefabPath, [self](const CellAssets::Copier& copy) {
    P* panel = self.Get();
    if (!panel) return;
    panel->copier_ = copy;
    // Passes the current show_, not the one that made the request. If skill A is opened and then
    // skill B before the template arrives, only B's rows are built.
    panel->MakeRows(panel->show_, copy);
  });
}

void HeroSkillInfoPanel::MakeRows(uint64_t show, const CellAssets::Copier& copy) {
  VEYRUN_HOTFIX(&HeroSkillInfoPanel::MakeRows, this, show, copy);
  const StaticSkillVo* skill = staticSkillVo;
  Engine::Transform* parent = tsEft.Get();
  // Also covers a template that arrives while no skill row is set, as after a show that ended with
  // the error above.
  if (show != show_ || !skill || !parent) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSkillPool* pool = tables ? tables->staticSkillPool.get() : nullptr;
  if (!pool) return;
  int sum = 0;
  for (const StaticSkillVo* level : pool->GetStaticDataVoList(skill->id)) {
    Engine::GameObject* made = copy(parent);
    HeroSkillEffectBar* bar = made ? made->GetComponent<HeroSkillEffectBar>() : nullptr;
    if (!bar) continue;
    // `sum` is the height of the rows placed so far, and y falls as the list goes down: after rows
    // of 73 and 93 the third sits at y = -166.
    made->transform()->SetLocalPosition({0, static_cast<float>(-sum), 0});
    // Each row gets its own level's table row but the same hero record, from which it works out
    // whether it is reached. This has to precede the height read below, since Create sets that
    // height.
    bar->Create(heroVo.Get(), level, skillLevelVo, skillType);
    bars.emplace_back(bar);
    if (Ui::Widget* w = bar->uiWidget.Get()) sum += w->height;
  }
  // With rows adding up to 166 the two frames become 186 and 398 high; with no rows they return to
  // their authored 20 and 232.
  if (Ui::Widget* frame = tsSkillEffect.Get()) frame->height = sum + 20;
  if (Ui::Widget* frame = widgetContainer.Get()) frame->height = sum + 232;
}

}  // namespace Veyrun
