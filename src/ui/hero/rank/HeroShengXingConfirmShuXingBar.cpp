/*
 * Builds the rows of a confirm screen that set a hero's present value beside the value after the
 * upgrade. ShowRows clears the container and loads a row per gain, leaving it to the caller's
 * configure function to fill each one, typically through Create. Once the last row is in, the
 * caller's placed function receives the widgets and does the positioning, so this code decides the
 * order but not the layout.
 */
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun {
namespace {

// The hero's code an increase is shown against: the percent forms of the four base attributes
// read the flat value.
int32_t ShownCode(int32_t code) {
  switch (code) {
    case 11: return 10;
    case 13: return 12;
    case 15: return 14;
    case 19: return 18;
    default: return code;
  }
}

// Tested against the gain's own code, not the one mapped by ShownCode, so code 11 is read against
// code 10 and printed without a percent sign.
bool PercentCode(int32_t code) {
  switch (code) {
    case 20: case 21: case 22: case 27: case 28: case 29: case 30: case 38: return true;
    default: return false;
  }
}

// Takes the first entry if a code occurs twice. A missing hero or attribute gives 0, so the row
// then shows a rise from 0.
double FirstValue(const HeroVo* hero, int32_t code) {
  if (!hero) return 0;
  for (const AttributeVo& att : hero->atts)
    if (att.attLogic == code) return att.attValue;
  return 0;
}

}  // namespace

Prefab::Node HeroShengXingConfirmShuXingBar::Describe() {
  VEYRUN_HOTFIX(&HeroShengXingConfirmShuXingBar::Describe);
  using namespace Prefab;
  using B = HeroShengXingConfirmShuXingBar;
  return Node("HeroShengXingConfirmShuXingBar")
      .Add(Prefab::Widget().Size(520, 44), &B::widget)
      .Add(Script<B>())
      .Children({
          Node("txtNow").At(-130, 0).Add(Prefab::Label().Size(220, 30), &B::txtNow),
          Node("arrow").Add(Sprite().Size(30, 24)),
          Node("txtNext").At(130, 0).Add(Prefab::Label().Size(220, 30), &B::txtNext),
      });
}

// Copies the gain and the separator but keeps only the pointer to the hero, which must stay valid
// for as long as ShowView may be called.
void HeroShengXingConfirmShuXingBar::Create(const HeroVo* hero, const AttributeVo& delta, const std::string& separator) {
  VEYRUN_HOTFIX(&HeroShengXingConfirmShuXingBar::Create, this, hero, delta, separator);
  heroVo = hero;
  deltaAtt = delta;
  fuhao = separator;
  ShowView();
}

void HeroShengXingConfirmShuXingBar::ShowView() {
  VEYRUN_HOTFIX(&HeroShengXingConfirmShuXingBar::ShowView, this);
  const int32_t code = deltaAtt.attLogic;
  const std::string prefix = AITool::GetAttributeDesc(code) + fuhao;
  // For a gain of 120 under code 11 and a hero whose code 10 stands at 900, the row shows 900 and
  // 1020, labelled with the description of code 11.
  const double now = FirstValue(heroVo, ShownCode(code));
  std::string nowText, nextText;
  if (PercentCode(code)) {
    nowText = NumberFormat::Single(static_cast<float>(now)) + "%";
    // Percent values are added at full precision and narrowed once, unlike the flat values below.
    nextText = NumberFormat::Single(static_cast<float>(now + deltaAtt.attValue)) + "%";
  } else {
    // Narrowed before the addition, as the value after is built on the shown value.
    const float shown = static_cast<float>(now);
    nowText = NumberFormat::Single(shown);
    // Floats can't hold every large whole number: 16777217 is shown as 16777216, and a gain of 2
    // then gives 16777218, so the two texts differ by exactly the gain. Adding before narrowing
    // would give 16777220.
    nextText = NumberFormat::Single(static_cast<float>(static_cast<double>(shown) + deltaAtt.attValue));
  }
  if (Ui::Label* label = txtNow.Get()) label->text = prefix + nowText;
  if (Ui::Label* label = txtNext.Get()) label->text = prefix + nextText;
}

// Both functions may run after this call returns, and no owner is checked here, so whatever they
// capture must stay valid while loads can still deliver rows, or they must check it themselves.
void HeroShengXingConfirmShuXingBar::ShowRows(
    CellAssets& loads, Engine::Transform* container, const std::vector<AttributeVo>& gains,
    std::function<void(HeroShengXingConfirmShuXingBar&, const AttributeVo&)> configure,
    std::function<void(const std::vector<Ui::Widget*>&)> placed) {
  VEYRUN_HOTFIX(&HeroShengXingConfirmShuXingBar::ShowRows, loads, container, gains, configure, placed);
  loads.NewShow();
  if (container)
    for (int i = container->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(container->GetChild(i)->gameObject());
  if (gains.empty()) return;
  using Bar = HeroShengXingConfirmShuXingBar;
  auto rows = std::make_shared<std::vector<Engine::Ref<Bar>>>(gains.size());
  auto arrived = std::make_shared<size_t>(0);
  // The two functions are moved into shared storage so that all row callbacks use one instance,
  // instead of each load copying them and their captures.
  auto configureRow = std::make_shared<decltype(configure)>(std::move(configure));
  auto placeRows = std::make_shared<decltype(placed)>(std::move(placed));
  for (size_t i = 0; i < gains.size(); ++i) {
    // Copied because gains is the caller's list and may be gone by the time the row arrives.
    const AttributeVo gain = gains[i];
    loads.Instantiate(kPrefabPath, container, [rows, arrived, configureRow, placeRows, i, gain](Engine::GameObject* row) {
      if (!row) return;
      Bar* bar = row->GetComponent<Bar>();
      // Configured on arrival, before the count below, so every row has its content when placed is
      // called.
      if (bar && *configureRow) (*configureRow)(*bar, gain);
      (*rows)[i] = Engine::Ref<Bar>(bar);
      if (++*arrived < rows->size()) return;
      std::vector<Ui::Widget*> widgets;
      // Walks the slots in list order, whatever the order of arrival. Rows lacking the component
      // or its widget are left out, so placed may get fewer widgets than there are gains and must
      // not match them up by index.
      for (const auto& r : *rows)
        if (r && r->widget) widgets.push_back(r->widget.Get());
      if (*placeRows) (*placeRows)(widgets);
    });
  }
}

}  // namespace Veyrun
