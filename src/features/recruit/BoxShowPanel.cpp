/*
 * Shows the drop rates of heroes grouped by grade. The panel loads the bar template and makes a
 * bar for each entry of kGrades; each bar loads the cell template, lays its heroes out in two
 * columns, adds up their rates and sets its own height. Both loads answer through callbacks, so
 * bars may finish in any order. Each finished bar reports through onShown, and the panel places
 * the bars only when all of them are done. The grade number ties it together: it selects the bar's
 * look as well as its table rows.
 */
#include "features/recruit/BoxShowPanel.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

// The look of one grade's bar: the caption, the sprite behind it and the letter sprite, found by
// color.
struct Grade {
  int32_t color;
  const char* caption;
  const char* background;
  const char* letter;
};
constexpr Grade kGradeRows[] = {
    {5, "总体SS抽取概率", "zhaohuangailv (6)", "ss"}, {4, "总体S抽取概率", "zhaohuangailv (5)", "s"},
    {3, "总体A抽取概率", "zhaohuangailv (2)", "a"},   {2, "总体B抽取概率", "zhaohuangailv (4)", "b"},
    {1, "总体C抽取概率", "zhaohuangailv (3)", "c"},
};

// The result points into the constant table and stays valid. A color without a row, such as 0 or
// 6, gives null, which callers have to handle.
const Grade* GradeOf(int32_t color) {
  for (const Grade& g : kGradeRows)
    if (g.color == color) return &g;
  return nullptr;
}

Ui::Widget* WidgetOf(const Engine::Ref<Ui::Widget>& ref) { return ref.Get(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// BoxShowCell

Prefab::Node BoxShowCell::Describe() {
  VEYRUN_HOTFIX(&BoxShowCell::Describe);
  using namespace Prefab;
  using C = BoxShowCell;
  return Node("BoxShowCell")
      .Add(Widget().Size(270, 105))
      .Add(Script<C>())
      .Children({
          Node("heroIcon")
              .At(-80, 0)
              .Add(Widget().Size(100, 100), &HeroIcon::widget)
              .Add(Script<HeroIcon>(), &C::heroIcon)
              .Children({
                  Node("imgColorBg").Add(Sprite().Size(100, 100), &HeroIcon::imgColorBg),
                  Node("imgIcon").Add(Texture().Size(90, 90), &HeroIcon::imgIcon),
                  Node("txtName").At(0, -36).Add(Label().Size(90, 20), &HeroIcon::txtName),
                  Node("txtStar").At(0, 36).Add(Label().Size(90, 20), &HeroIcon::txtStar),
                  Node("imgWeiJie")
                      .At(-36, 36)
                      .Add(Sprite().Size(28, 28), &HeroIcon::imgWeiJie)
                      .Children({Node("txtWeiJie").Add(Label().Size(28, 20), &HeroIcon::txtWeiJie)}),
              }),
          Node("imgName").At(50, 20).Add(Label().Size(150, 30), &C::imgName),
          Node("txtRate").At(50, -20).Add(Label().Size(150, 30), &C::txtRate),
      });
}

void BoxShowCell::Create(const StaticBoxShowVo* data) {
  VEYRUN_HOTFIX(&BoxShowCell::Create, this, data);
  // Only the pointer is kept, so the table row has to outlive the cell.
  staticBoxShowVo = data;
  Show();
}

void BoxShowCell::Show() {
  VEYRUN_HOTFIX(&BoxShowCell::Show, this);
  const StaticBoxShowVo* row = staticBoxShowVo;
  // A null row leaves the cell as it was.
  if (!row) return;
  if (Ui::Label* rate = txtRate.Get()) rate->text = row->rate;
  // A stand-alone hero built just for the icon, with the row's template id and with level and xing
  // at 0. The icon receives a raw pointer, so the member keeps the hero alive after this call.
  heroVo = std::make_shared<HeroVo>();
  heroVo->templateId = row->heroId;
  heroVo->level = 0;
  heroVo->xing = 0;
  if (HeroIcon* icon = heroIcon.Get()) icon->Create(heroVo.get());
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(row->heroId) : nullptr;
  if (!hero)
    Engine::Debug::LogError("BoxShowCell: drop-rate row of grade " + std::to_string(row->poolId) + " names hero " +
                            std::to_string(row->heroId) + ", not in the hero table; shown without a name");
  if (Ui::Label* name = imgName.Get()) {
    // A hero missing from the table gets an empty name, and the label's color is left alone
    // because there is no grade to take it from. The rate and the icon are already set by then.
    name->text = hero ? hero->name : "";
    if (hero) name->color = AITool::GetRareColorLight(hero->color);
  }
}

// ---------------------------------------------------------------------------------------------
// BoxShowBar

Prefab::Node BoxShowBar::Describe() {
  VEYRUN_HOTFIX(&BoxShowBar::Describe);
  using namespace Prefab;
  using B = BoxShowBar;
  return Node("BoxShowBar")
      .Add(Widget().Size(600, 80).Pivot(Ui::Pivot::Top), &B::widThis)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(600, 80).Pivot(Ui::Pivot::Top), &B::bg),
          Node("container0")
              .Add(Widget().Size(600, 80).Pivot(Ui::Pivot::Top), &B::container0)
              .Children({
                  Node("imgColor").At(-250, -40).Add(Sprite().Size(60, 60), &B::imgColor),
                  Node("txtContainer")
                      .At(-200, -40)
                      .Add(Widget().Size(400, 40).Pivot(Ui::Pivot::Left), &B::txtContainer)
                      .Children({
                          Node("imgBgCol").Add(Sprite().Size(400, 40).Pivot(Ui::Pivot::Left), &B::imgBgCol),
                          Node("txtDesc").Add(Label().Size(220, 30).Pivot(Ui::Pivot::Left), &B::txtDesc),
                          Node("txtSum").Add(Label().Size(90, 30).Pivot(Ui::Pivot::Left), &B::txtSum),
                      }),
              }),
          Node("container").At(-137, -135).Add(Widget().Size(550, 0).Pivot(Ui::Pivot::Top), &B::container),
      });
}

// Removes every percent sign and parses the rest, so "12.5%" gives 12.5, in percent and not as a
// fraction. Text that cannot be read is logged and counts as 0, so one bad row does not stop the
// total.
float BoxShowBar::ReadRate(const StaticBoxShowVo& row) {
  VEYRUN_HOTFIX(&BoxShowBar::ReadRate, row);
  std::string text;
  for (char c : row.rate)
    if (c != '%') text.push_back(c);
  float value = 0;
  std::string reason;
  // The finite test matters for the sum: a single NaN or infinity would spoil the whole total. In
  // that case the parser may have set no reason, which is why the message has its own wording for
  // it.
  if (!NumberParse::Float(text, value, &reason) || !std::isfinite(value)) {
    Engine::Debug::LogError("BoxShowBar: Config/Boxshow rate \"" + row.rate + "\" of hero " +
                            std::to_string(row.heroId) + " in grade " + std::to_string(row.poolId) + " is " +
                            (reason.empty() ? std::string("not a finite number") : reason) + "; counted as 0");
    return 0;
  }
  return value;
}

void BoxShowBar::Create(int32_t grade) {
  VEYRUN_HOTFIX(&BoxShowBar::Create, this, grade);
  color = grade;
  Show();
}

void BoxShowBar::Show() {
  VEYRUN_HOTFIX(&BoxShowBar::Show, this);
  // Grade 0 counts as unset: nothing is loaded and onShown is not called, so a bar given 0 would
  // hold back the panel's stacking.
  if (color == 0) return;
  const Grade* grade = GradeOf(color);
  // A grade without a row keeps the caption and background it already has, while its letter sprite
  // is blanked below.
  if (grade) {
    if (Ui::Label* caption = txtDesc.Get()) caption->text = grade->caption;
    if (Ui::Sprite* back = imgBgCol.Get()) back->spriteName = grade->background;
  }
  if (Ui::Label* caption = txtDesc.Get()) caption->color = AITool::GetRareColor(color);
  if (Ui::Sprite* letter = imgColor.Get()) {
    letter->spriteName = grade ? grade->letter : "";
    // Comes after the name is set, because the size is fitted to the sprite the widget now names.
    Ui::Atlases::MakePixelPerfect(*letter);
  }
  // The load may answer after the bar is gone, so the callback holds a tracked reference and
  // checks it instead of capturing this.
  Engine::Ref<BoxShowBar> self(this);
  assetHandles.LoadTemplate(BoxShowCell::kPrefabPath, [self](const CellAssets::Copier& copy) {
    if (BoxShowBar* bar = self.Get()) bar->OnCellsReady(copy);
  });
}

// Runs once the cell template is available: makes the cells, totals the rates, then sizes the bar
// from its row count. A missing table still goes through all steps with no rows, so the bar
// reports as shown and does not block the others.
void BoxShowBar::OnCellsReady(const CellAssets::Copier& copy) {
  VEYRUN_HOTFIX(&BoxShowBar::OnCellsReady, this, copy);
  const StaticDataPool* tables = StaticDataPool::instance;
  std::vector<const StaticBoxShowVo*> rows;
  if (tables && tables->staticBoxShowPool)
    rows = tables->staticBoxShowPool->GetStaticDataVo(color);
  else
    Engine::Debug::LogError("BoxShowBar: no drop-rate table; grade " + std::to_string(color) + " is empty");
  Ui::Widget* grid = container.Get();
  float total = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    Engine::GameObject* made = grid ? copy(grid->transform()) : nullptr;
    if (made) {
      // Fills left to right, then downwards: i = 3 lands in column 1, row 1, at x = kCellWidth and
      // y = -kCellHeight.
      made->transform()->SetLocalPosition(
          {static_cast<float>(i % 2) * kCellWidth, -static_cast<float>(i / 2) * kCellHeight, 0});
      if (BoxShowCell* cell = made->GetComponent<BoxShowCell>()) cell->Create(rows[i]);
    }
    // Added even if no cell could be made, so the total covers the table's rows and not just the
    // cells on screen.
    total += ReadRate(*rows[i]);
  }
  // One decimal is kept: rates of 0.5% and 2% show as 2.5%.
  if (Ui::Label* sum = txtSum.Get()) sum->text = NumberFormat::Fixed(total, 1) + "%";
  if (Ui::Widget* line = txtContainer.Get()) {
    UITool::Widgets parts;
    if (Ui::Label* caption = txtDesc.Get()) parts.push_back(caption);
    if (Ui::Label* sum = txtSum.Get()) parts.push_back(sum);
    // Comes after the total is written, so the line is arranged with both final texts.
    UITool::SetWidgetLeft(line, parts, 0);
  }
  // Half the count rounded up, as an odd last hero takes a row of its own: 5 heroes give 3 rows,
  // none gives height 0.
  const int gridHeight = static_cast<int>(std::ceil(static_cast<double>(rows.size()) * 0.5)) * kRowHeight;
  if (grid) grid->height = gridHeight;
  const int head = WidgetOf(container0) ? container0->height : 0;
  // Stack reads this height to place the next bar, so it has to be final before onShown is called.
  if (Ui::Widget* whole = widThis.Get()) whole->height = head + gridHeight;
  if (Ui::Widget* back = bg.Get()) back->height = head + gridHeight;
  // Set before the callback because Stack tests it. The other way round, the last bar to finish
  // would fail its own check and the bars would not be placed.
  shown = true;
  if (onShown) onShown();
}

// ---------------------------------------------------------------------------------------------
// BoxShowPanel

Prefab::Node BoxShowPanel::Describe() {
  VEYRUN_HOTFIX(&BoxShowPanel::Describe);
  using namespace Prefab;
  using P = BoxShowPanel;
  return Node("BoxShowPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BoxShowPanel";
        panel.intPanelId = PANEL_ID::BoxShowPanel;
      }))
      .Children({
          Node("BtnClose").At(300, 580).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&P::btnCloseBgs),
          Node("container").At(0, 520).Add(Widget().Size(600, 0).Pivot(Ui::Pivot::Top), &P::container),
      });
}

void BoxShowPanel::Start() {
  VEYRUN_HOTFIX(&BoxShowPanel::Start, this);
  BasePanel::Start();
  Show();
}

void BoxShowPanel::Show() {
  VEYRUN_HOTFIX(&BoxShowPanel::Show, this);
  Engine::Ref<BoxShowPanel> self(this);
  loads.LoadTemplate(BoxShowBar::kPrefabPath, [self](const CellAssets::Copier& copy) {
    if (BoxShowPanel* panel = self.Get()) panel->OnBarsReady(copy);
  });
}

void BoxShowPanel::OnBarsReady(const CellAssets::Copier& copy) {
  VEYRUN_HOTFIX(&BoxShowPanel::OnBarsReady, this, copy);
  Ui::Widget* holder = container.Get();
  if (!holder) return;
  bars.clear();
  for (int32_t grade : kGrades) {
    Engine::GameObject* made = copy(holder->transform());
    BoxShowBar* bar = made ? made->GetComponent<BoxShowBar>() : nullptr;
    // A grade whose copy fails is left out of bars, so Stack does not wait for it.
    if (!bar) continue;
    bar->color = grade;
    bars.emplace_back(bar);
    Engine::Ref<BoxShowPanel> self(this);
    bar->onShown = [self] {
      if (BoxShowPanel* panel = self.Get()) panel->Stack();
    };
  }
  // A second pass, so that every bar is in the list with its callback before any starts loading.
  // If a load answered at once during the first pass, Stack would see only the bars made so far
  // and place them too early.
  for (const Engine::Ref<BoxShowBar>& ref : bars)
    if (BoxShowBar* bar = ref.Get()) bar->Create(bar->color);
}

// Called by each bar as it finishes. All calls but the one that finds every bar shown return
// without moving anything.
void BoxShowPanel::Stack() {
  VEYRUN_HOTFIX(&BoxShowPanel::Stack, this);
  // A bar that no longer exists also ends the call here, which is why the loop below can use each
  // pointer without a test.
  for (const Engine::Ref<BoxShowBar>& ref : bars)
    if (BoxShowBar* bar = ref.Get(); !bar || !bar->shown) return;
  float sum = 0;
  for (const Engine::Ref<BoxShowBar>& ref : bars) {
    BoxShowBar* bar = ref.Get();
    // Each bar starts where the ones before it end: with heights 200 and 305, the first three bars
    // sit at y = 0, -200 and -505.
    bar->transform()->SetLocalPosition({0, -sum, 0});
    if (Ui::Widget* whole = bar->widThis.Get()) sum += static_cast<float>(whole->height);
  }
  // The holder starts with height 0 and takes the sum of the bars' heights.
  if (Ui::Widget* holder = container.Get()) holder->height = static_cast<int>(sum);
}

}  // namespace Veyrun
