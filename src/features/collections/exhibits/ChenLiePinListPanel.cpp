/*
 * Runs the screen of exhibit sets: four colour tabs, a scrolling list of the chosen colour's sets,
 * and shortcut icons to sets with a tip. Picking a tab and receiving the exhibit response both
 * lead to ShowView, which recomputes the sets, then filters, sorts and rebuilds the rows, and
 * refreshes the shortcuts last. Rows, shortcuts and model share the same set objects, so one
 * recompute reaches them all. The shortcuts follow chenliepinList, whose order is settled in
 * Start, while the rows are sorted afresh each time. Taps on a row or a shortcut meet in
 * OpenChenLiePinTaoZhuang.
 */
#include "features/collections/exhibits/ChenLiePinListPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {
namespace {

using P = ChenLiePinListPanel;

// Start and OnDestroy both pass this table to SubscribeAll, so an entry added here is subscribed
// and released without further changes.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_CHENLIEPIN, &P::ShowView},
};

// The look of one colour: title and backdrop go to the screen's header, rowFrame to the list rows,
// and forging tells whether btnDaZao is shown.
struct HallColor {
  const char* title;
  const char* backdrop;
  const char* rowFrame;
  bool forging;
};

// Indexed by colour minus one, so the order of the entries must stay that of colours 1 to 4.
constexpr HallColor kHallColors[] = {
    {"普通陈列品", "CHENLIEPINXUANZE_12", "CHENLIEPINXUANZE_5", true},
    {"珍宝陈列品", "CHENLIEPINXUANZE_11", "CHENLIEPINXUANZE_4", true},
    {"圣器陈列品", "CHENLIEPINXUANZE_10", "CHENLIEPINXUANZE_3", true},
    {"神物陈列品", "CHENLIEPINXUANZE_91", "CHENLIEPINXUANZE_91", false},
};

// Colour 4 gives index 3; 0 or 5 gives null, and the callers then leave the title, frame and
// button as they were.
const HallColor* HallColorOf(int32_t color) { return color >= 1 && color <= 4 ? &kHallColors[color - 1] : nullptr; }

// A set without its table row counts as colour 0, which belongs to none of the four tabs and
// lights no red dot.
int32_t SetColor(const ChenLiePinTaoZhuangData& set) {
  return set.staticTaozhuangVo ? set.staticTaozhuangVo->color : 0;
}

int32_t SetId(const ChenLiePinTaoZhuangData& set) {
  return set.staticTaozhuangVo ? set.staticTaozhuangVo->taozhuangId : 0;
}

// Counts the ids listed in the set's table row rather than the member rows found for them, so a
// member lacking its own row still counts towards the total.
int32_t MemberCount(const ChenLiePinTaoZhuangData& set) {
  return static_cast<int32_t>(set.staticTaozhuangVo ? set.staticTaozhuangVo->ids.size() : 0);
}

Prefab::Node LabelNode(const char* name, float x, float y, int width, Engine::Ref<Ui::Label> ChenLiePinListBar::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30), field));
}

}  // namespace

// Start fills and sorts this list. The entries are shared with the model, so UpdateVo changes
// their tips in place, but their order stays as it was at the opening.
std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>> ChenLiePinListPanel::chenliepinList;

// Does nothing for a null set. The callback holds a share of the set, which keeps it alive until
// the screen receives it, even if the list has been rebuilt meanwhile.
void OpenChenLiePinTaoZhuang(std::shared_ptr<ChenLiePinTaoZhuangData> set) {
  if (!set) return;
  ExhibitParts::Open(PANEL_ID::ChenLiePinTaoZhuangPanel, [set](Engine::GameObject& panel) {
    if (auto* screen = panel.GetComponent<ChenLiePinTaoZhuangPanel>())
      screen->Create(set);
    else
      Engine::Debug::LogError("ChenLiePin: screen 29 is no set screen; the set is not shown");
  });
}

// ---- ChenLiePinTaoZhuangIcon ----

Prefab::Node ChenLiePinTaoZhuangIcon::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangIcon::Describe, name);
  using namespace Prefab;
  using I = ChenLiePinTaoZhuangIcon;
  // No script is added here: the list panel adds it together with the binding that collects the
  // repeated copies in quickIcons.
  return std::move(Node(name)
                       .Add(Widget().Size(100, 100), &I::widget)
                       .Add(BoxCollider({100, 100, 0}))
                       .Add(Button())
                       .Children({
                           Node("imgColor").Add(Sprite().Size(100, 100), &I::imgColor),
                           Node("imgIcon").Add(Texture().Size(80, 80).Depth(2), &I::imgIcon),
                       }));
}

void ChenLiePinTaoZhuangIcon::Create(std::shared_ptr<ChenLiePinTaoZhuangData> set) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangIcon::Create, this, set);
  data = std::move(set);
  ShowView();
}

void ChenLiePinTaoZhuangIcon::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangIcon::ShowView, this);
  gameObject()->SetActive(data != nullptr);
  if (!data || !data->staticTaozhuangVo) return;
  assetHandles.NewShow();
  assetHandles.LoadSizedTexture(ResourcePathStartDefine::GetChenLiePinTaoZhuang(data->staticTaozhuangVo->icon), {imgIcon});
  if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = AITool::GetRareIcon(SetColor(*data));
}

// ---- ChenLiePinListBar ----

Prefab::Node ChenLiePinListBar::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinListBar::Describe);
  using namespace Prefab;
  using B = ChenLiePinListBar;
  // The depths matter for sets of which nothing is owned: objGray at 5 covers the icon at 2, while
  // the full-star mark and the red dot at 6 stay visible above it.
  return std::move(Node("ChenLiePinListBar")
                       .Add(Widget().Size(640, 160), &EndlessScrollBar::widget)
                       .Add(BoxCollider({640, 160, 0}))
                       .Add(Script<B>())
                       .Children({
                           Node("imgColor").Add(Sprite().Size(640, 160), &B::imgColor),
                           Node("imgIcon").At(-240, 0).Add(Texture().Size(120, 120).Depth(2), &B::imgIcon),
                           LabelNode("txtName", -40, 50, 240, &B::txtName),
                           LabelNode("txtDesc", -40, 10, 300, &B::txtDesc),
                           LabelNode("txtYiShouJi", 200, 50, 100, &B::txtYiShouJi),
                           Node("imgProgress").At(40, -40).Add(Sprite().Size(300, 16).Fill(0), &B::imgProgress),
                           LabelNode("txtProgress", 240, -40, 80, &B::txtProgress),
                           Node("objGray").Add(Sprite().Size(640, 160).Depth(5)).Bind(&B::objGray),
                           Node("objYiManXing").At(260, 50).Add(Sprite().Size(60, 30).Depth(6)).Bind(&B::objYiManXing),
                           Node("objRedpoint").At(300, 70).Add(Sprite().Size(24, 24).Depth(6)).Bind(&B::objRedpoint),
                       }));
}

void ChenLiePinListBar::Start() {
  VEYRUN_HOTFIX(&ChenLiePinListBar::Start, this);
  EndlessScrollBar::Start();
  // A tracked reference, because a rebuild of the list can remove this row while its listener is
  // still held.
  Engine::Ref<ChenLiePinListBar> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (ChenLiePinListBar* bar = self.Get()) bar->BtnClick(clicked);
  };
}

void ChenLiePinListBar::Create(const Payload& payload) {
  VEYRUN_HOTFIX(&ChenLiePinListBar::Create, this, payload);
  EndlessScrollBar::Create(payload);
  // A payload of another type leaves data null, and ShowView then hides the row instead of showing
  // the previous set.
  const auto* set = payload.As<std::shared_ptr<ChenLiePinTaoZhuangData>>();
  data = set ? *set : nullptr;
  ShowView();
}

void ChenLiePinListBar::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinListBar::ShowView, this);
  gameObject()->SetActive(data && data->staticTaozhuangVo);
  if (!data || !data->staticTaozhuangVo) return;
  ChenLiePinTaoZhuangData& set = *data;
  const StaticChenLiePinTaoZhuangVo& row = *set.staticTaozhuangVo;
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetChenLiePinTaoZhuang(row.icon), imgIcon);
  if (Ui::Label* name = txtName.Get()) {
    name->text = row.name;
    name->gradientTop = AITool::GetItemRareColorTop(row.color);
  }
  ExhibitParts::SetText(txtDesc, row.shotDesc);
  ExhibitParts::SetText(txtYiShouJi, std::to_string(set.ownNum) + "/" + std::to_string(MemberCount(set)));
  // The bar takes the fraction as it is, while the text cuts off the decimals: two thirds fills
  // the bar to 0.667 and reads 66%. A set therefore reads 100% only once the degree reaches 1.
  const float degree = set.GetShouJiDu();
  if (Ui::Sprite* bar = imgProgress.Get()) bar->fillAmount = degree;
  ExhibitParts::SetText(txtProgress, std::to_string(static_cast<int>(degree * 100)) + "%");
  ShowObject(objGray, set.ownNum == 0);
  // The two lists are matched by position: the owned exhibit at index i must belong to the static
  // row at index i.
  CheckState(set.vos, set.staticVo);
  if (const HallColor* color = HallColorOf(row.color))
    if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = color->rowFrame;
  ShowObject(objRedpoint, set.tip);
}

void ChenLiePinListBar::CheckState(const std::vector<std::shared_ptr<ChenLiePinVo>>& vos,
                                   const std::vector<std::shared_ptr<const StaticChenLiePinVo>>& rows) {
  VEYRUN_HOTFIX(&ChenLiePinListBar::CheckState, this, vos, rows);
  // A set with no member rows is never marked full. Otherwise the mark holds until one member
  // fails, which also ends the loop.
  bool full = !rows.empty();
  for (size_t i = 0; i < rows.size() && full; ++i) {
    if (!rows[i]) continue;  // a member without its row is left out
    const std::vector<const StaticChenLiePinStarVo*> stars = ExhibitParts::StarRows(rows[i]->id);
    const int32_t owned = i < vos.size() && vos[i] ? vos[i]->starLevel : 0;
    // The last star row is taken as the top level. If its level is 10, an owned starLevel of 9
    // clears the mark, and 10 keeps it. A member that is not owned clears it even where the top
    // level is 0, and so does a member without star rows.
    if (stars.empty() || owned < stars.back()->level || !(i < vos.size() && vos[i])) full = false;
  }
  ShowObject(objYiManXing, full);
}

void ChenLiePinListBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChenLiePinListBar::BtnClick, this, clicked);
  if (clicked != gameObject() || !data) return;
  OpenChenLiePinTaoZhuang(data);
}

// ---- ChenLiePinListPanel ----

Prefab::Node ChenLiePinListPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::Describe);
  using namespace Prefab;
  std::vector<Node> tabs;
  // The tabs stand at x -240, -120, 0 and 120 and bind into selectGroup in that order, which Start
  // turns back into colours 1 to 4. Each red dot is placed 40 to the right of its tab and 30
  // higher, so moving a tab means moving its dot too.
  for (int c = 1; c <= 4; ++c)
    tabs.push_back(std::move(Node("tab" + std::to_string(c))
                                 .At(-240.0f + 120.0f * static_cast<float>(c - 1), 560)
                                 .Add(Sprite().Size(110, 60))
                                 .Add(BoxCollider({110, 60, 0}))
                                 .Add(Button())
                                 .Bind(&P::selectGroup)));
  const auto dot = [](const char* name, float x, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name).At(x, 590).Add(Sprite().Size(24, 24).Depth(5)).Bind(field));
  };
  // One node is bound twice, as the list and as its clipping panel; FitList needs both, the first
  // to resize and the second to read the resulting height.
  return std::move(
      Node("ChenLiePinListPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "ChenLiePinListPanel";
            panel.intPanelId = PANEL_ID::ChenLiePinListPanel;
          }))
          .BindAt("scrollView", &P::scrollView)
          .BindAt("scrollView", &P::scrollPanel)
          .Children({
              Node("BtnClose")
                  .At(320, 620)
                  .Add(Sprite().Size(60, 60))
                  .Add(BoxCollider({60, 60, 0}))
                  .Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("selectGroup").Children(std::move(tabs)),
              dot("redpoint1", -200, &P::redpoint1),
              dot("redpoint2", -80, &P::redpoint2),
              dot("redpoint3", 40, &P::redpoint3),
              dot("redpoint4", 160, &P::redpoint4),
              Node("imgBg").At(0, 480).Add(Sprite().Size(400, 60), &P::imgBg),
              Node("txtColor").At(0, 480).Add(Label().Size(300, 40).Depth(2), &P::txtColor),
              Node("txtNum").At(250, 480).Add(Label().Size(120, 30).Depth(2), &P::txtNum),
              Node("topPoint").At(0, 440).Bind(&P::topPoint),
              Node("btmPoint").At(0, -500).Bind(&P::btmPoint),
              Node("fitBg").Add(Sprite().Size(680, 800), &P::fitBg),
              EndlessListNode("scrollView", 660, 800),
              Node("btnDaZao").At(-150, -560).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Button()).Bind(&P::btnDaZao),
              Node("btnXianShiDaZao")
                  .At(150, -560)
                  .Add(Sprite().Size(200, 70))
                  .Add(BoxCollider({200, 70, 0}))
                  .Add(Button())
                  .Bind(&P::btnXianShiDaZao),
              Node("groupQuickGuide")
                  .At(300, -200)
                  .Bind(&P::groupQuickGuide)
                  .Children({ChenLiePinTaoZhuangIcon::Describe("icon")
                                 .Repeat(kQuickIcons)
                                 .Add(Script<ChenLiePinTaoZhuangIcon>(), &P::quickIcons)}),
          }));
}

// A negative result puts a first. Tips come before everything else, then the lower colour, then
// sets with something owned; after that the higher counts win, and the id settles ties so the
// order is repeatable. For example, without tips, an owned set of colour 1 precedes one of colour
// 2 whatever their stars. Within a tab the colours are equal, so that step matters only for
// chenliepinList.
int ChenLiePinListPanel::SortData(const ChenLiePinTaoZhuangData& a, const ChenLiePinTaoZhuangData& b) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::SortData, a, b);
  if (a.tip != b.tip) return a.tip ? -1 : 1;
  if (SetColor(a) != SetColor(b)) return SetColor(a) < SetColor(b) ? -1 : 1;
  if ((a.ownNum > 0) != (b.ownNum > 0)) return a.ownNum > 0 ? -1 : 1;
  if (a.manJueXing != b.manJueXing) return a.manJueXing ? -1 : 1;
  if (a.juexingNum != b.juexingNum) return a.juexingNum > b.juexingNum ? -1 : 1;
  if (a.starNum != b.starNum) return a.starNum > b.starNum ? -1 : 1;
  if (SetId(a) != SetId(b)) return SetId(a) < SetId(b) ? -1 : 1;
  return 0;
}

void ChenLiePinListPanel::Sort(std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>& sets) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::Sort, sets);
  std::stable_sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) {
    // Nulls go to the end. Two nulls compare as equal, which std::stable_sort requires of a valid
    // ordering.
    if (!a || !b) return a != nullptr && b == nullptr;
    return SortData(*a, *b) < 0;
  });
}

void ChenLiePinListPanel::Start() {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::Start, this);
  BasePanel::Start();
  // Done before OnSelect fills the list, so that the first rows are laid out in the fitted area.
  FitList();
  // Sorted by the state the sets hold now, before this opening recomputes them.
  chenliepinList.clear();
  // The list of pointers is copied, so the sort below leaves the model's own order alone.
  if (ChenLiePinModel* model = ExhibitParts::Model()) chenliepinList = model->taozhuangList();
  Sort(chenliepinList);
  Engine::Ref<P> self(this);
  // The index is captured by value, so each tab keeps its own; index 0 selects colour 1.
  for (size_t c = 0; c < selectGroup.size(); ++c)
    BindClick(selectGroup[c].Get(), [self, c](Engine::GameObject*) {
      if (P* panel = self.Get()) panel->OnSelect(static_cast<int32_t>(c) + 1);
    });
  // Must precede OnSelect, since it may replace nowColor with the colour of the exhibit that the
  // guide points to.
  SetGuideSpecialColor();
  OnSelect(nowColor);
  // The flag keeps a second Start from subscribing twice, and lets OnDestroy undo only what was
  // really done. The home city event is sent as a pair: true here, false there.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  }
  for (Engine::GameObject* button : {btnDaZao.Get(), btnXianShiDaZao.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // One handler serves all icons; BtnQuickGuideClick works out which one was tapped by comparing
  // game objects.
  for (const auto& icon : quickIcons)
    if (ChenLiePinTaoZhuangIcon* i = icon.Get())
      BindClick(i->gameObject(), [self](Engine::GameObject* clicked) {
        if (P* panel = self.Get()) panel->BtnQuickGuideClick(clicked);
      });
}

void ChenLiePinListPanel::FitList() {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::FitList, this);
  // If the fit fails, the backdrop keeps its authored height of 800. Otherwise it follows the clip
  // region, with the fraction dropped.
  if (!ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), btmPoint.Get(),
                               static_cast<float>(NotichFit::GetHeight())))
    return;
  Ui::Widget* bg = fitBg.Get();
  const Ui::Panel* clip = scrollPanel.Get();
  if (bg && clip) bg->height = static_cast<int>(clip->baseClipRegion().height);
}

void ChenLiePinListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Skipped when Start never got as far as subscribing, so no false is sent without an earlier
  // true.
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  }
}

void ChenLiePinListPanel::OnSelect(int32_t colour) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::OnSelect, this, colour);
  nowColor = colour;
  // Set only for the duration of this ShowView. A redraw caused by the server response finds it
  // false and keeps the player's scroll position.
  moveToTop = true;
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
  ShowView();
  moveToTop = false;
}

// Rebuilds the whole screen for nowColor. It is also the handler of the exhibit response, hence
// the payload, which is not read.
void ChenLiePinListPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::ShowView, this, unused);
  if (const HallColor* color = HallColorOf(nowColor)) {
    ExhibitParts::SetText(txtColor, color->title);
    if (Ui::Sprite* bg = imgBg.Get()) bg->spriteName = color->backdrop;
    ShowObject(btnDaZao, color->forging);
    ShowObject(btnXianShiDaZao, false);
  }
  if (Ui::Label* title = txtColor.Get()) title->gradientTop = AITool::GetItemRareColorTop(nowColor);
  // Has to run before the rows are gathered: the owned counts, the tips and the sort below all
  // read what UpdateVo has just recomputed.
  UpdateTaoZhuangList();
  std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>> rows;
  int32_t owned = 0, members = 0;
  if (ChenLiePinModel* model = ExhibitParts::Model())
    for (const auto& set : model->taozhuangList())
      if (set && SetColor(*set) == nowColor) {
        rows.push_back(set);
        // The header adds up all sets of the colour: sets with 2 of 3 and 1 of 4 give 3/7.
        owned += set->ownNum;
        members += MemberCount(*set);
      }
  ExhibitParts::SetText(txtNum, std::to_string(owned) + "/" + std::to_string(members));
  Sort(rows);
  // Comes after the sort, which would otherwise move the guided set away from the top again.
  SetGuideSpecialList(rows);
  if (EndlessScrollView* list = scrollView.Get()) {
    // The offset is read before Remove empties the list, so that MoveToOffset can return to the
    // same place after the rows are added again.
    const Ui::Panel* clip = list->panel.Get();
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    for (const auto& set : rows) list->AddChild(ChenLiePinListBar::kPrefabPath, Payload::Of(set));
    if (moveToTop)
      list->Init();
    else
      list->MoveToOffset(offset);
  }
  // Comes last because the shortcuts are chosen by the tips recomputed above.
  ShowGroupGuide();
}

// Recomputes the sets of all colours, not just the selected one, because the tabs' red dots need
// them. One set with a tip is enough: colour 3 sets dots[2] and lights redpoint3.
void ChenLiePinListPanel::UpdateTaoZhuangList() {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::UpdateTaoZhuangList, this);
  bool dots[4] = {false, false, false, false};
  if (ChenLiePinModel* model = ExhibitParts::Model())
    for (const auto& set : model->taozhuangList()) {
      if (!set) continue;
      set->UpdateVo();
      const int32_t color = SetColor(*set);
      if (set->tip && color >= 1 && color <= 4) dots[color - 1] = true;
    }
  ShowObject(redpoint1, dots[0]);
  ShowObject(redpoint2, dots[1]);
  ShowObject(redpoint3, dots[2]);
  ShowObject(redpoint4, dots[3]);
}

void ChenLiePinListPanel::ShowGroupGuide(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::ShowGroupGuide, this, unused);
  quickDatas.clear();
  // All icons are hidden first, so those left over from a longer earlier selection do not linger.
  for (const auto& icon : quickIcons)
    if (ChenLiePinTaoZhuangIcon* i = icon.Get()) i->gameObject()->SetActive(false);
  size_t next = 0;
  for (const auto& set : chenliepinList) {
    // Sets with a tip beyond the number of icons get no shortcut; the order of chenliepinList
    // decides which ones fit.
    if (next >= quickIcons.size()) break;
    if (!set || !set->tip) continue;
    if (ChenLiePinTaoZhuangIcon* icon = quickIcons[next].Get()) {
      icon->gameObject()->SetActive(true);
      icon->Create(set);
    }
    // Added even when the icon is gone, so that position k in quickDatas keeps matching position k
    // in quickIcons, as BtnQuickGuideClick expects.
    quickDatas.push_back(set);
    ++next;
  }
  ShowObject(groupQuickGuide, next > 0);
}

void ChenLiePinListPanel::SetGuideSpecialColor() {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::SetGuideSpecialColor, this);
  // The parameter is used as an exhibit id. Below 1 there is nothing to guide to, and an id
  // without a row leaves nowColor unchanged as well.
  const int32_t p = MuBiaoGuidePanel::GetParam(kGuideId, 1);
  if (p < 1) return;
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticChenLiePinVo* row = t && t->staticChenLiePinPool ? t->staticChenLiePinPool->GetStaticDataVo(p) : nullptr;
  if (row) nowColor = row->color;
}

// Moves the first set containing the guided exhibit to the top and keeps the order of the rest. It
// dereferences every entry it passes, so rows must hold no nulls; ShowView filters them out
// beforehand.
void ChenLiePinListPanel::SetGuideSpecialList(std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>& rows) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::SetGuideSpecialList, this, rows);
  const int32_t p = MuBiaoGuidePanel::GetParam(kGuideId, 1);
  if (p < 1) return;
  for (auto it = rows.begin(); it != rows.end(); ++it) {
    // A set without its table row yields an empty list and is passed over. The reference keeps the
    // temporary alive for the rest of the loop body.
    const auto& ids = (*it)->staticTaozhuangVo ? (*it)->staticTaozhuangVo->ids : std::vector<int32_t>{};
    if (std::find(ids.begin(), ids.end(), p) == ids.end()) continue;
    // Rotating up to and including the match shifts the ones before it down by one: A, B, C, D
    // with a match on C becomes C, A, B, D.
    std::rotate(rows.begin(), it, it + 1);
    return;
  }
}

void ChenLiePinListPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnDaZao.Get())
    ExhibitParts::Open(PANEL_ID::DaZaoGuanPanel);
  else if (clicked == btnXianShiDaZao.Get())
    ExhibitParts::Tip("限时打造活动暂未开启");
}

void ChenLiePinListPanel::BtnQuickGuideClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChenLiePinListPanel::BtnQuickGuideClick, this, clicked);
  // Stops at the shorter of the two lists, since icons past the end of quickDatas are hidden and
  // have no set behind them.
  for (size_t k = 0; k < quickIcons.size() && k < quickDatas.size(); ++k)
    if (ChenLiePinTaoZhuangIcon* icon = quickIcons[k].Get(); icon && icon->gameObject() == clicked) {
      OpenChenLiePinTaoZhuang(quickDatas[k]);
      return;
    }
}

}  // namespace Veyrun
