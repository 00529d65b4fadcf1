/*
 * Previews a single exhibit at its highest star, together with the set it belongs to. Create
 * copies the table row and runs ShowStatic, then ShowView. That order matters, since ShowStatic
 * begins a new round of loads and the attribute lines requested by ShowView belong to that round.
 * ShowStatic covers what depends on the exhibit alone, such as name, icon, backdrop and effect;
 * ShowView covers stars, attributes, member names and tier rows, reading ownership from the model.
 */
#include "features/collections/exhibits/ChenLiePinYuLanPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ChenLiePinStarAttPanel.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun {
namespace {

using P = ChenLiePinYuLanPanel;

// The look that goes with an exhibit colour: a big picture behind the icon and an effect placed
// over it at tsEft.
struct ColorStyle {
  const char* backdrop;
  const char* effect;
};
// Entry 0 is colour 1. Colours 3 and 4 have different backdrops but share one effect. A new colour
// needs an entry here and a wider range in both BackdropOf and EffectOf.
constexpr ColorStyle kStyles[] = {
    {"ChenLiePin/CHENLIEPINYULAN_01", "Effects/UIFX/Fx_chenlipinBlue"},
    {"ChenLiePin/CHENLIEPINYULAN_02", "Effects/UIFX/Fx_chenlipinPuple"},
    {"ChenLiePin/CHENLIEPINYULAN_03", "Effects/UIFX/Fx_chenlipinOrange"},
    {"ChenLiePin/CHENLIEPINYULAN_04", "Effects/UIFX/Fx_chenlipinOrange"},
};

// Counts down so that the indexes left to visit hold even if a child is removed immediately, and
// hides a child first so it is not seen until its removal.
void DestroyChildren(Engine::Transform* parent) {
  if (!parent) return;
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = parent->GetChild(i)->gameObject();
    child->SetActive(false);
    Engine::Object::Destroy(child);
  }
}

}  // namespace

// ---- ChenLiePinYuLanShuXingBar ----

Prefab::Node ChenLiePinYuLanShuXingBar::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinYuLanShuXingBar::Describe);
  using namespace Prefab;
  using B = ChenLiePinYuLanShuXingBar;
  // The attribute text sits in a wrapper, fit, apart from the background. ShowView can shift the
  // wrapper sideways to align the texts while the stripe keeps its place. The bind path runs
  // through that node's name, so renaming fit means changing both.
  return std::move(
      Node("ChenLiePinYuLanShuXingBar")
          .Add(Widget().Size(400, 36), &B::widget)
          .Add(Script<B>())
          .BindAt("fit/CommonShuXingComponent", &B::att)
          .Children({
              Node("bg").Add(Sprite().Size(400, 36)).Bind(&B::bg),
              Node("fit").Add(Widget().Size(300, 30), &B::fitWidget).Children({CommonShuXingComponent::Describe()}),
          }));
}

// ---- ChenLiePinYuLanPanel ----

Prefab::Node ChenLiePinYuLanPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::Describe);
  using namespace Prefab;
  return std::move(
      Node("ChenLiePinYuLanPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "ChenLiePinYuLanPanel";
            panel.intPanelId = PANEL_ID::ChenLiePinYuLanPanel;
          }))
          .Children({
              Node("BtnClose")
                  .At(320, 600)
                  .Add(Sprite().Size(60, 60))
                  .Add(BoxCollider({60, 60, 0}))
                  .Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("imgColor").At(0, 360).Add(Texture().Size(720, 500), &P::imgColor),
              Node("tsEft").At(0, 360).Bind(&P::tsEft),
              Node("imgIcon").At(0, 360).Add(Texture().Size(300, 300).Depth(2), &P::imgIcon),
              Node("txtName").At(0, 580).Add(Label().Size(300, 40), &P::txtName),
              Node("stars").At(0, 120).Children({Node("star").Repeat(kStars).Add(Sprite().Size(40, 40), &P::imgStars)}),
              Node("widgetStar")
                  .At(0, 70)
                  .Bind(&P::widgetStar)
                  .Children({
                      Node("btnLeft").At(-120, 0).Add(Sprite().Size(50, 50)).Bind(&P::btnLeft),
                      Node("btnRight").At(120, 0).Add(Sprite().Size(50, 50)).Bind(&P::btnRight),
                  }),
              Node("tsShuXing").At(0, 20).Bind(&P::tsShuXing),
              Node("names").At(0, -200).Children(
                  {Node("txtName").Repeat(kMemberNames).Add(Label().Size(140, 30), &P::txtTaoZuangName)}),
              Node("widgetTaoZhuang")
                  .At(0, -260)
                  .Add(Widget().Size(600, 300).Pivot(Ui::Pivot::Top), &P::widgetTaoZhuang)
                  .Children({ChenLiePinStarAttBar2::Describe("starBar").Repeat(kTierRows).Add(
                      Script<ChenLiePinStarAttBar2>(), &P::starBars)}),
          }));
}

const char* ChenLiePinYuLanPanel::BackdropOf(int32_t color) {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::BackdropOf, color);
  // Colour 2 reads kStyles[1]. The empty string marks a colour without a style, and ShowStatic
  // tests for it.
  return color >= 1 && color <= 4 ? kStyles[color - 1].backdrop : "";
}

const char* ChenLiePinYuLanPanel::EffectOf(int32_t color) {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::EffectOf, color);
  // Accepts the same range as BackdropOf, so once ShowStatic has found a backdrop there is an
  // effect as well.
  return color >= 1 && color <= 4 ? kStyles[color - 1].effect : "";
}

void ChenLiePinYuLanPanel::Start() {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::Start, this);
  BasePanel::Start();
}

void ChenLiePinYuLanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void ChenLiePinYuLanPanel::Create(const StaticChenLiePinVo* exhibit) {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::Create, this, exhibit);
  // Returns before any field changes, so a preview already on screen stays complete.
  if (!exhibit) {
    Engine::Debug::LogError("ChenLiePinYuLanPanel: no exhibit row to preview");
    return;
  }
  // Set before ShowView, which takes both the lit stars and the attribute level from it.
  nowStar = maxStar;
  // A copy: the row outlives a reload of the tables.
  staticChenLiePinVo = std::make_shared<const StaticChenLiePinVo>(*exhibit);
  ShowStatic();
  ShowView();
}

void ChenLiePinYuLanPanel::ShowStatic() {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::ShowStatic, this);
  if (!staticChenLiePinVo) return;
  const StaticChenLiePinVo& row = *staticChenLiePinVo;
  // A newer preview replaces the loads and the effect of the one before.
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetChenLiePin(row.icon), imgIcon);
  if (Ui::Label* name = txtName.Get()) {
    name->text = row.name;
    name->gradientTop = AITool::GetItemRareColorTop(row.color);
  }
  // Done before the colour is checked, so an exhibit with an unknown colour does not keep the
  // effect of the one shown before it.
  DestroyChildren(tsEft.Get());
  const std::string backdrop = BackdropOf(row.color);
  if (backdrop.empty()) {
    // The old backdrop is cleared for the same reason. Name and icon are already set at this
    // point, and Create still goes on to ShowView, so the rest of the preview appears.
    if (Ui::Texture* color = imgColor.Get()) color->mainTexture.clear();
    Engine::Debug::LogWarning("ChenLiePinYuLanPanel: exhibit " + std::to_string(row.id) + " has colour " +
                              std::to_string(row.color) + " (1 to 4); no backdrop and no effect");
    return;
  }
  assetHandles.LoadTexture(ResourcePathStartDefine::GetBigPic(backdrop), imgColor);
  assetHandles.Instantiate(EffectOf(row.color), tsEft.Get(), nullptr);
}

void ChenLiePinYuLanPanel::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinYuLanPanel::ShowView, this);
  if (!staticChenLiePinVo) return;
  const StaticChenLiePinVo& exhibit = *staticChenLiePinVo;
  ExhibitParts::ShowStars(imgStars, nowStar);

  // The highest level of the star shown.
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticChenLiePinStarPool* stars = t ? t->staticChenLiePinStarPool.get() : nullptr;
  // A missing pool gives an empty list and so ends in the same error message as an exhibit without
  // rows for this star.
  const std::vector<const StaticChenLiePinStarVo*> levels =
      stars ? stars->GetStaticDataVoList(exhibit.id, nowStar) : std::vector<const StaticChenLiePinStarVo*>{};
  std::vector<AttributeVo> atts;
  if (levels.empty())
    Engine::Debug::LogError("ChenLiePinYuLanPanel: exhibit " + std::to_string(exhibit.id) +
                            " has no star row of star " + std::to_string(nowStar) + "; no attributes are shown");
  else
    atts = levels.back()->atts;
  DestroyChildren(tsShuXing.Get());
  Engine::Ref<P> self(this);
  // The attributes are captured by value, since the template may arrive after this method has
  // ended. With an empty list the callback makes no lines, and the area stays cleared.
  assetHandles.LoadTemplate(ChenLiePinYuLanShuXingBar::kPrefabPath, [self, atts](const CellAssets::Copier& copy) {
    P* panel = self.Get();
    Engine::Transform* parent = panel ? panel->tsShuXing.Get() : nullptr;
    if (!parent) return;
    float h = 0;
    std::vector<Ui::Widget*> fits;
    for (size_t i = 0; i < atts.size(); ++i) {
      Engine::GameObject* made = copy(parent);
      auto* line = made ? made->GetComponent<ChenLiePinYuLanShuXingBar>() : nullptr;
      if (!line) continue;
      made->transform()->SetLocalPosition({0, -h, 0});
      if (line->att) line->att->Create(atts[i].attLogic, atts[i].attValue, "", "+", "");
      // Shades the second, fourth and further even lines. The stripe follows the attribute's
      // index, not the number of lines made.
      ShowObject(line->bg, i % 2 == 1);
      h += line->widget ? static_cast<float>(line->widget->height) : 0;
      if (line->fitWidget) fits.push_back(line->fitWidget.Get());
    }
    int widest = 0;
    for (Ui::Widget* fit : fits) widest = std::max(widest, fit->width);
    // Left-aligned: every line starts where the widest one does.
    for (Ui::Widget* fit : fits) {
      const Engine::Vector3 at = fit->transform()->localPosition();
      // Shifts a text by half its difference to the widest. For widths 200 and 300 the offsets are
      // -50 and 0, which puts both left edges at -150 when the widgets are centred on their
      // position. Casting before the division keeps the half unit of odd widths.
      fit->transform()->SetLocalPosition(
          {static_cast<float>(fit->width) / 2 - static_cast<float>(widest) / 2, at.y, at.z});
    }
  });

  ChenLiePinModel* model = ExhibitParts::Model();
  taozhuangData = model ? model->GetChenLiePinTaoZhuangData(exhibit.taozhuangId) : nullptr;
  if (taozhuangData) {
    // Refreshes the set before its vos are read below for the colours of the names.
    taozhuangData->UpdateVo();
  } else {
    Engine::Debug::LogError("ChenLiePinYuLanPanel: exhibit " + std::to_string(exhibit.id) + " names set " +
                            std::to_string(exhibit.taozhuangId) + ", which is not in Config/ChenLiePinTaoZhuang");
  }
  // Zero without a set, so the loop below hides all name labels and leaves none from an earlier
  // preview.
  const size_t members = taozhuangData ? taozhuangData->staticVo.size() : 0;
  for (size_t k = 0; k < txtTaoZuangName.size(); ++k) {
    Ui::Label* label = txtTaoZuangName[k].Get();
    if (!label) continue;
    // The conditional yields a temporary, which the const reference keeps alive for the rest of
    // the iteration. A null here means either a label beyond the members or a member without an
    // exhibit row, and both hide the label.
    const auto& row = k < members ? taozhuangData->staticVo[k] : nullptr;
    label->gameObject()->SetActive(row != nullptr);
    if (!row) continue;
    // vos may be shorter than staticVo, so the index is checked first; a missing entry counts as
    // not owned.
    const bool owned = k < taozhuangData->vos.size() && taozhuangData->vos[k] != nullptr;
    label->text = row->name;
    label->color = owned ? activeColor : InactiveColor;
  }
  if (members > txtTaoZuangName.size())
    Engine::Debug::LogWarning("ChenLiePinYuLanPanel: set " + std::to_string(exhibit.taozhuangId) + " has " +
                              std::to_string(members) + " members; the first " +
                              std::to_string(txtTaoZuangName.size()) + " are named");

  // No set means no tiers, so all bars are hidden below and Create is not reached with a null set.
  const ChenLiePinTiers tiers = taozhuangData ? ChenLiePinSetTiers(exhibit.taozhuangId) : ChenLiePinTiers{};
  UITool::Widgets shown;
  for (size_t k = 0; k < starBars.size(); ++k) {
    ChenLiePinStarAttBar2* bar = starBars[k].Get();
    if (!bar) continue;
    const bool used = k < tiers.size();
    bar->gameObject()->SetActive(used);
    if (!used) continue;
    bar->Create(taozhuangData, tiers[k], false);
    if (bar->widget) shown.push_back(bar->widget.Get());
  }
  // Takes just the bars in use, in tier order, so hidden ones leave no gaps in the column.
  UITool::SetWidgetTop(widgetTaoZhuang.Get(), shown, 0);
}

}  // namespace Veyrun
