/*
 * Presents a newly gained exhibit: its picture, its level 1 attributes, the members of its set and
 * the set's bonus tiers. The model asks for the screen through the answer object that Install
 * registers, and then Create stores the exhibit, refreshes the set and draws everything through
 * ShowView. If the first tier counts as active, an activation popup is requested as well, and the
 * tier rows play their animation once that popup closes. The callback given to Create is kept
 * until OnDestroy, which tells the caller that the show is over.
 */
#include "features/collections/forging/DaZaoGuanFirstRewardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/DailyRewardPanel.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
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

using P = DaZaoGuanFirstRewardPanel;
using M = DaZaoGuanFirstRewardTaoZhuangCell;

constexpr int32_t kSoundChannel = 1;

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

// The close event carries a tracked reference to the panel. A payload of another type and a
// reference whose panel is already gone both come back as null.
BasePanel* ClosedPanel(const Payload& closed) {
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  return ref ? ref->Get() : nullptr;
}

// A null member means that this part of the look is left out; ShowView tests each one separately.
struct ColorLook {
  const char* backdrop;
  const char* effect;
  const char* sound;
};

// Takes the set's colour, not the exhibit's. Only colour 3 has a sound, colours 3 and 4 share one
// effect, and any other value, such as the 0 passed for an exhibit without a set, gives no look at
// all.
ColorLook LookOf(int32_t color) {
  switch (color) {
    case 1: return {"ChenLiePin/CHENLIEPINHUODE_lan", "Effects/UIFX/Fx_huodeBlue", nullptr};
    case 2: return {"ChenLiePin/CHENLIEPINHUODE_zi", "Effects/UIFX/Fx_huodePurple", nullptr};
    case 3: return {"ChenLiePin/CHENLIEPINHUODE_CHENG", "Effects/UIFX/Fx_huodeOrange", "UI/172-hdclp"};
    case 4: return {"ChenLiePin/CHENLIEPINHUODE_hong", "Effects/UIFX/Fx_huodeOrange", nullptr};
    default: return {nullptr, nullptr, nullptr};
  }
}

// The model's screens: whether a panel is open, and the show opened for its queue.
class ChenLiePinScreensAnswer final : public IChenLiePinScreens {
 public:
  bool IsPanelOpen(int32_t panelId) override { return ExhibitParts::IsOpen(panelId); }
  // The caller is told of failure as well: onOpened receives null when there is no manager, when
  // no object arrives, or when the object lacks the panel component. Whoever waits on the show
  // must accept null.
  void OpenFirstRewardPanel(std::function<void(IDaZaoGuanFirstRewardPanel*)> onOpened) override {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
      Engine::Debug::LogError("DaZaoGuanFirstRewardPanel: no panel manager; the new-exhibit show is not opened");
      if (onOpened) onOpened(nullptr);
      return;
    }
    ui->CreateAsync(PANEL_ID::DaZaoGuanFirstRewardPanel, [onOpened = std::move(onOpened)](Engine::GameObject* go) {
      auto* show = go ? go->GetComponent<DaZaoGuanFirstRewardPanel>() : nullptr;
      if (onOpened) onOpened(show);
    });
  }
};

}  // namespace

// ---- member cell ----

Prefab::Node DaZaoGuanFirstRewardTaoZhuangCell::Describe(const std::string& name) {
  // The script is not added here but by the panel's Describe, next to Repeat, where the copies are
  // also gathered into taozhuangcells.
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardTaoZhuangCell::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(120, 120), &M::widget)
                       .Children({
                           Node("imgColor").Add(Sprite().Size(120, 120), &M::imgColor),
                           Node("imgIcon").Add(Texture().Size(100, 100).Depth(2), &M::imgIcon),
                       }));
}

// Shows one member of the set, owned or not. A null row returns early and leaves the picture and
// frame as they were, while a null owned entry is a normal case and only changes the tint.
void DaZaoGuanFirstRewardTaoZhuangCell::Create(std::shared_ptr<const StaticChenLiePinVo> row,
                                               std::shared_ptr<ChenLiePinVo> owned) {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardTaoZhuangCell::Create, this, row, owned);
  staticChenLiePinVo = std::move(row);
  chenLiePinVo = std::move(owned);
  // Comes before any load for the new member, and before the null test, so a cell that is given no
  // row still leaves its earlier show.
  assetHandles.NewShow();
  if (!staticChenLiePinVo) return;
  assetHandles.LoadTexture(ResourcePathStartDefine::GetChenLiePin(staticChenLiePinVo->icon), imgIcon);
  // A member not yet owned is tinted black and an owned one keeps its own colours. Icon and frame
  // share the tint, so they change together.
  const Engine::Color tint = chenLiePinVo ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
  if (Ui::Texture* icon = imgIcon.Get()) icon->color = tint;
  if (Ui::Sprite* frame = imgColor.Get()) {
    frame->color = tint;
    switch (staticChenLiePinVo->color) {
      case 1: frame->spriteName = "TY_kuang_lan"; break;
      case 2: frame->spriteName = "TY_kuang_zi"; break;
      case 3: frame->spriteName = "TY_kuang_cheng"; break;
      default: break;
    }
  }
}

void DaZaoGuanFirstRewardTaoZhuangCell::OnDestroy() {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardTaoZhuangCell::OnDestroy, this);
  assetHandles.NewShow();
}

// ---- the show ----

Prefab::Node DaZaoGuanFirstRewardPanel::Describe() {
  // kMemberCells and kTierRows fix how many cells and rows ever exist; ShowView switches the spare
  // ones off and creates none. tsEft is an empty node that serves only as the parent of the
  // colour's effect.
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::Describe);
  using namespace Prefab;
  return std::move(
      Node("DaZaoGuanFirstRewardPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "DaZaoGuanFirstRewardPanel";
            panel.intPanelId = PANEL_ID::DaZaoGuanFirstRewardPanel;
          }))
          .Children({
              Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(BoxCollider({720, 1280, 0})).Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("imgColor").At(0, 300).Add(Texture().Size(720, 500), &P::imgColor),
              Node("tsEft").At(0, 300).Bind(&P::tsEft),
              Node("imgIcon").At(0, 300).Add(Texture().Size(300, 300).Depth(2), &P::imgIcon),
              Node("txtName").At(0, 80).Add(Label().Size(400, 40).Depth(3), &P::txtName),
              Node("txtTaoZhuangName").At(0, 30).Add(Label().Size(400, 30).Depth(3), &P::txtTaoZhuangName),
              Node("widgetShuXing").At(0, -20).Add(Widget().Size(400, 120).Pivot(Ui::Pivot::Top), &P::widgetShuXing),
              Node("widgetTaoZhuang")
                  .At(0, -220)
                  .Add(Widget().Size(480, 120), &P::widgetTaoZhuang)
                  .Children({DaZaoGuanFirstRewardTaoZhuangCell::Describe("cell")
                                 .Repeat(kMemberCells)
                                 .Add(Script<DaZaoGuanFirstRewardTaoZhuangCell>(), &P::taozhuangcells)}),
              Node("txtYiShouJi").At(260, -220).Add(Label().Size(100, 30), &P::txtYiShouJi),
              Node("starBars").At(0, -340).Children({ChenLiePinStarAttBar2::Describe("starBar")
                                                         .Repeat(kTierRows)
                                                         .Add(Script<ChenLiePinStarAttBar2>(), &P::starBars)}),
          }));
}

// The measured widget sits on the root and the attribute component on a child, which is why
// ShowAttributes looks for one on the copy itself and for the other among its children.
Prefab::Node DaZaoGuanFirstRewardPanel::DescribeLine() {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::DescribeLine);
  using namespace Prefab;
  return std::move(Node("DaZaoGuanRewardShuXingCell")
                       .Add(Widget().Size(300, 30))
                       .Children({CommonShuXingComponent::Describe()}));
}

void DaZaoGuanFirstRewardPanel::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::Install, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaZaoGuanFirstRewardPanel), Describe);
  Prefab::Register(scope, kLinePath, DescribeLine);
  // In place of the model's recording stand-ins while the scope lasts.
  static ChenLiePinScreensAnswer answer;
  // The scope is handed a bare pointer, so the answer is a static object that lives longer than
  // any scope.
  scope.Set<ModelServices::ChenLiePinScreensSeam>(&answer);
}

// The order matters: the exhibit and its set are stored and refreshed before ShowView reads them.
// The callback is stored before anything can fail, so it still runs on closing when the exhibit
// has no row and nothing is drawn.
void DaZaoGuanFirstRewardPanel::Create(std::shared_ptr<ChenLiePinVo> vo, std::function<void()> callBack) {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::Create, this, vo, callBack);
  PlaySound("UI/29-hd-clp");
  chenLiePinVo = std::move(vo);
  destroyCallBack = std::move(callBack);
  const StaticChenLiePinVo* row = chenLiePinVo ? chenLiePinVo->staticChenLiePinVo() : nullptr;
  ChenLiePinModel* model = ExhibitParts::Model();
  // Stays null when the row, the model or the set is missing; ShowView then draws the exhibit
  // without set name, members or tiers.
  taoZhuangData = row && model ? model->GetChenLiePinTaoZhuangData(row->taozhuangId) : nullptr;
  // The members owned now, the new exhibit among them.
  if (taoZhuangData) taoZhuangData->UpdateVo();
  if (!row) Engine::Debug::LogError("DaZaoGuanFirstRewardPanel: the exhibit has no table row; nothing shown");
  ShowView();
  CheckAttributes();
}

void DaZaoGuanFirstRewardPanel::ShowView() {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::ShowView, this);
  const StaticChenLiePinVo* row = chenLiePinVo ? chenLiePinVo->staticChenLiePinVo() : nullptr;
  if (!row) return;
  const StaticChenLiePinTaoZhuangVo* set = taoZhuangData ? taoZhuangData->staticTaozhuangVo.get() : nullptr;
  // Both name labels, the backdrop, the effect and the sound follow the set's colour. Without a
  // set it is 0, for which LookOf returns nothing.
  const int32_t color = set ? set->color : 0;
  ExhibitParts::SetText(txtName, row->name);
  ExhibitParts::SetText(txtTaoZhuangName, set ? set->name : "");
  for (const auto* label : {&txtName, &txtTaoZhuangName})
    if (Ui::Label* l = label->Get()) l->gradientTop = AITool::GetItemRareColorTop(color);
  // Must come before every load below, including the line template that ShowAttributes requests,
  // because all of them belong to this same show.
  showAssets.NewShow();
  showAssets.LoadSizedTexture(ResourcePathStartDefine::GetChenLiePin(row->icon), {imgIcon});
  const ColorLook look = LookOf(color);
  if (look.backdrop) showAssets.LoadTexture(ResourcePathStartDefine::GetBigPic(look.backdrop), imgColor);
  if (look.effect && tsEft) showAssets.Instantiate(look.effect, tsEft.Get(), nullptr);
  if (look.sound) PlaySound(look.sound);

  ShowAttributes();

  // Members.
  UITool::Widgets shown;
  int32_t owned = 0;
  // Counts the places in the set, owned or not, and is the second number of the progress text. A
  // set of five with three members owned reads 3/5, given at least five cells.
  const size_t members = taoZhuangData ? taoZhuangData->staticVo.size() : 0;
  for (size_t k = 0; k < taozhuangcells.size(); ++k) {
    DaZaoGuanFirstRewardTaoZhuangCell* cell = taozhuangcells[k].Get();
    if (!cell) continue;
    const bool used = k < members;
    cell->gameObject()->SetActive(used);
    if (!used) continue;
    // vos may be shorter than staticVo; a place beyond its end is treated as not owned instead of
    // being read.
    std::shared_ptr<ChenLiePinVo> vo = k < taoZhuangData->vos.size() ? taoZhuangData->vos[k] : nullptr;
    cell->Create(taoZhuangData->staticVo[k], vo);
    if (vo) ++owned;
    // Only cells in use are collected, so the hidden ones do not push the row off centre.
    if (cell->widget) shown.push_back(cell->widget.Get());
  }
  if (members > taozhuangcells.size())
    Engine::Debug::LogWarning("DaZaoGuanFirstRewardPanel: the set has " + std::to_string(members) + " members for " +
                              std::to_string(taozhuangcells.size()) + " cells");
  UITool::SetWidgetCenter(widgetTaoZhuang.Get(), shown, true, 0);
  ExhibitParts::SetText(txtYiShouJi, std::to_string(owned) + "/" + std::to_string(members));

  // Tier rows.
  taozhuangAttList.clear();
  // The list was emptied just above, so a second ShowView does not double the tiers. Without
  // tables or a set it stays empty and every row below is hidden.
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChenLiePinTaoZhuangPool* pool = tables ? tables->staticChenLiePinTaoZhuangPool.get() : nullptr;
  if (pool && set)
    for (const StaticChenLiePinTaoZhuangVo* tier : pool->GetAttrAddTypeTaoZhuangList(set->taozhuangId))
      taozhuangAttList.push_back(pool->Hold(tier));
  for (size_t k = 0; k < starBars.size(); ++k) {
    ChenLiePinStarAttBar2* bar = starBars[k].Get();
    if (!bar) continue;
    const bool used = k < taozhuangAttList.size();
    bar->gameObject()->SetActive(used);
    if (used) bar->Create(taoZhuangData, taozhuangAttList[k], true);
  }

  // The first tier just met: the activation popup, the rows play once it closes.
  ChenLiePinStarAttBar2* first = starBars.empty() ? nullptr : starBars.front().Get();
  // Read after the rows were filled above. The test for an empty list is needed because a row that
  // was only hidden has not been given a tier in this pass, so its active flag would say nothing
  // about this set.
  if (first && !taozhuangAttList.empty() && first->active) {
    // The popup arrives later, so it gets its own copies of the set and the tier and does not
    // depend on this panel still being there.
    auto data = taoZhuangData;
    auto tier = taozhuangAttList.front();
    ExhibitParts::Open(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel, [data, tier](Engine::GameObject& panel) {
      if (auto* popup = panel.GetComponent<ChenLiePinTaoZhuangJiHuoPanel>()) popup->Create(data, tier);
    });
    // Subscribing after the request is early enough, since the popup has to open before it can
    // close.
    ListenClose(true);
  }
}

void DaZaoGuanFirstRewardPanel::ShowAttributes() {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::ShowAttributes, this);
  // Removes the lines of an earlier call first; otherwise a second ShowView would stack new lines
  // on top of the old ones.
  for (const auto& line : lines)
    if (Engine::GameObject* go = line.Get()) Engine::Object::Destroy(go);
  lines.clear();
  // The level is fixed at 1 because the screen presents a new exhibit; the exhibit's own starLevel
  // is not read.
  const StaticChenLiePinStarVo* star = chenLiePinVo ? ExhibitParts::StarRow(chenLiePinVo->id, 1) : nullptr;
  if (!star || star->atts.empty()) return;  // no lines
  // A copy for the callback, which may run after this function has returned and so must not refer
  // to its locals.
  std::vector<AttributeVo> atts = star->atts;
  Engine::Ref<P> self(this);
  showAssets.LoadTemplate(kLinePath, [self, atts](const CellAssets::Copier& copy) {
    // The panel may be gone by the time the template arrives, so it is looked up again through the
    // tracked reference, and its container is tested too.
    P* panel = self.Get();
    Ui::Widget* container = panel ? panel->widgetShuXing.Get() : nullptr;
    if (!container) return;
    UITool::Widgets fits;
    for (const AttributeVo& att : atts) {
      Engine::GameObject* made = copy(container->gameObject()->transform());
      if (!made) continue;
      // Recorded at once, even if the copy turns out to have no widget or attribute component, so
      // that the next call can destroy it.
      panel->lines.emplace_back(made);
      if (auto* line = made->GetComponentInChildren<CommonShuXingComponent>(true))
        line->Create(att.attLogic, att.attValue, "+", "", "全体");
      if (auto* fit = made->GetComponent<Ui::Widget>()) fits.push_back(fit);
    }
    // Left-aligned on the widest line, stacked from the top without spacing.
    int widest = 0;
    for (Ui::Widget* fit : fits) widest = std::max(widest, fit->width);
    for (Ui::Widget* fit : fits) {
      Engine::Transform* t = fit->gameObject()->transform();
      Engine::Vector3 at = t->localPosition();
      // Shifts each line's centre so that the left edges meet. With widths 300 and 200 the first
      // stays at 0 and the second moves to 100 - 150 = -50, which puts both left edges at -150.
      // Dividing by 2.0f keeps the half unit of an odd width.
      at.x = fit->width / 2.0f - widest / 2.0f;
      t->SetLocalPosition(at);
    }
    UITool::SetWidgetTop(container, fits, 0);
  });
}

// A new exhibit can change the daily diamonds and the exploration speed, so both are looked at
// again. Create calls this even when the exhibit has no table row.
void DaZaoGuanFirstRewardPanel::CheckAttributes() {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::CheckAttributes, this);
  DailyRewardPanel::OpenIfWaiting();
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  // The cast gives null when there is no scene manager or the exploration scene is not there, and
  // the speed check is then skipped.
  auto* world = scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
  if (world) world->CheckNowSpeed();
}

void DaZaoGuanFirstRewardPanel::ListenClose(bool on) {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::ListenClose, this, on);
  // The listener is built anew on each call and not stored, so removal relies on two listeners
  // made from the same object and method being treated as equal.
  const auto listener = CallBackFunctionWithObject::Make(this, &P::OnPnClose);
  EventCenter& events = EventCenter::instance();
  // An earlier subscription goes first, so the rows play once.
  if (listening_) events.RemoveListener(GameEventTypeDefine::PnClose, listener);
  // Records the new state even when nothing was subscribed, so ListenClose(false) may be called at
  // any time, as OnDestroy does.
  listening_ = on;
  if (on) events.AddListener(GameEventTypeDefine::PnClose, listener);
}

// The event reports the closing of any panel, so everything but the activation popup is filtered
// out. The subscription is left in place here and ends in OnDestroy.
void DaZaoGuanFirstRewardPanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::OnPnClose, this, closed);
  if (!dynamic_cast<ChenLiePinTaoZhuangJiHuoPanel*>(ClosedPanel(closed))) return;
  // Rows without a tier were switched off in ShowView and are passed over.
  for (const auto& ref : starBars)
    if (ChenLiePinStarAttBar2* bar = ref.Get(); bar && bar->gameObject()->activeSelf()) bar->PlayAnim();
}

void DaZaoGuanFirstRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DaZaoGuanFirstRewardPanel::OnDestroy, this);
  // Taken out and cleared before the call, so a callback that leads back here cannot run twice.
  // The explicit null is needed because a moved-from std::function is left in an unspecified
  // state.
  if (auto callback = std::move(destroyCallBack)) {
    destroyCallBack = nullptr;
    callback();
  }
  BasePanel::OnDestroy();
  // Ends the close subscription with the panel, so that later PnClose events are no longer sent to
  // it.
  ListenClose(false);
}

}  // namespace Veyrun
