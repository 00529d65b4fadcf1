/*
 * Runs the screen of one exhibit set: draws it, sends the request to raise it and reacts to the
 * answer. Create and the answer both lead to ShowView, which redraws the members, the bonuses and
 * the links to other sets in a fixed order. Values remembered from the previous draw are compared
 * with the new ones, and a rise can open a popup. The one-key button leaves flags behind that a
 * following redraw reads and clears, and listeners for closed panels hold back the row animation
 * or the jump to the next set until a popup is gone.
 */
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/exhibits/ChenLiePinCell.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"

namespace Veyrun {
namespace {

using P = ChenLiePinTaoZhuangPanel;

// Start and OnDestroy both use this table, so an entry added here is also unsubscribed. The
// handlers take a Payload even where they ignore it, because one member pointer type has to fit
// all entries.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_CHENLIEPIN, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowZhanLi},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnNotice},
};

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(120, 70)).Add(BoxCollider({120, 70, 0})).Add(Button()).Bind(field));
}

std::vector<std::shared_ptr<const StaticChenLiePinTaoZhuangVo>> Tiers(int32_t taozhuangId) {
  std::vector<std::shared_ptr<const StaticChenLiePinTaoZhuangVo>> out;
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticChenLiePinTaoZhuangPool* pool = t ? t->staticChenLiePinTaoZhuangPool.get() : nullptr;
  if (!pool) return out;
  for (const StaticChenLiePinTaoZhuangVo* row : pool->GetAttrAddTypeTaoZhuangList(taozhuangId))
    out.push_back(pool->Hold(row));
  return out;
}

// Gives null for a payload of another type or a panel that is already gone. The callers'
// dynamic_cast then yields null too, and they ignore the event.
BasePanel* ClosedPanel(const Payload& closed) {
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  return ref ? ref->Get() : nullptr;
}

}  // namespace

// Static, so it is shared by all instances of the screen; Start clears what an earlier one may
// have left set.
bool ChenLiePinTaoZhuangPanel::showAtts = false;

Prefab::Node ChenLiePinTaoZhuangPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::Describe);
  using namespace Prefab;
  std::vector<Node> bars, tiers, icons;
  for (int i = 0; i < kAttBars; ++i)
    bars.push_back(std::move(Node("att" + std::to_string(i))
                                 .BindAt("HeroCommonAttsBar", &P::attBars)
                                 .Children({CommonShuXingBar::Describe()})));
  return std::move(
      Node("ChenLiePinTaoZhuangPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "ChenLiePinTaoZhuangPanel";
            panel.intPanelId = PANEL_ID::ChenLiePinTaoZhuangPanel;
          }))
          .Children({
              Node("BtnClose")
                  .At(320, 600)
                  .Add(Sprite().Size(60, 60))
                  .Add(BoxCollider({60, 60, 0}))
                  .Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("txtTaoZhuangName").At(0, 560).Add(Label().Size(300, 40), &P::txtTaoZhuangName),
              Node("txtShotDesc").At(0, 520).Add(Label().Size(500, 30), &P::txtShotDesc),
              Node("txtDesc").At(0, 480).Add(Label().Size(600, 30), &P::txtDesc),
              Node("containerCell")
                  .At(0, 300)
                  .Add(Widget().Size(600, 200), &P::containerCell)
                  .Children({ChenLiePinCell::Describe("cell").Repeat(kCells).Add(Script<ChenLiePinCell>(), &P::cells)}),
              Node("containerBottom")
                  .At(0, 100)
                  .Add(Widget().Size(600, 400).Pivot(Ui::Pivot::Top), &P::containerBottom)
                  .Children({
                      Node("attBars").Children(std::move(bars)),
                      Node("starBars").Children({ChenLiePinStarAttBar2::Describe("starBar")
                                                     .Repeat(kTierRows)
                                                     .Add(Script<ChenLiePinStarAttBar2>(), &P::starBars)}),
                  }),
              ButtonNode("btnYiJian", 0, -520, &P::btnYiJian),
              ButtonNode("btnLeft", -300, 300, &P::btnLeft),
              ButtonNode("btnRight", 300, 300, &P::btnRight),
              Node("leftPt").At(-270, 330).Add(Sprite().Size(24, 24)).Bind(&P::leftPt),
              Node("rightPt").At(330, 330).Add(Sprite().Size(24, 24)).Bind(&P::rightPt),
              Node("groupQuickGuide")
                  .At(300, -200)
                  .Bind(&P::groupQuickGuide)
                  .Children({ChenLiePinTaoZhuangIcon::Describe("icon")
                                 .Repeat(kQuickIcons)
                                 .Add(Script<ChenLiePinTaoZhuangIcon>(), &P::quickIcons)}),
          }));
}

void ChenLiePinTaoZhuangPanel::Start() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::Start, this);
  BasePanel::Start();
  showAtts = false;
  // The callbacks hold a Ref and test it on each click, so a click that arrives after the panel is
  // gone does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnYiJian.Get(), btnLeft.Get(), btnRight.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  for (const auto& icon : quickIcons)
    if (ChenLiePinTaoZhuangIcon* i = icon.Get())
      BindClick(i->gameObject(), [self](Engine::GameObject* clicked) {
        if (P* panel = self.Get()) panel->BtnQuickGuideClick(clicked);
      });
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
}

void ChenLiePinTaoZhuangPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  // The listeners are made from the bare this pointer, so both must be off before the object goes.
  ListenClose(false, &P::OnPnClose);
  ListenClose(false, &P::OnCheckQuickClick);
  BasePanel::OnDestroy();
}

void ChenLiePinTaoZhuangPanel::ListenClose(bool on, void (P::*handler)(const Payload&)) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::ListenClose, this, on, handler);
  // Each handler has its own flag, since both can wait for the same event at once. Every handler
  // other than OnPnClose lands on quickListening_, so a third one would need a flag of its own.
  bool& flag = handler == &P::OnPnClose ? closeListening_ : quickListening_;
  const auto listener = CallBackFunctionWithObject::Make(this, handler);
  EventCenter& events = EventCenter::instance();
  // An existing subscription goes first, so a listener never runs twice.
  if (flag) events.RemoveListener(GameEventTypeDefine::PnClose, listener);
  flag = on;
  if (on) events.AddListener(GameEventTypeDefine::PnClose, listener);
}

void ChenLiePinTaoZhuangPanel::Create(std::shared_ptr<ChenLiePinTaoZhuangData> data) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::Create, this, data);
  if (!data) {
    Engine::Debug::LogError("ChenLiePinTaoZhuangPanel: no set to show");
    return;
  }
  // ShowView clears init at its end. The first draw of a set therefore passes false to the tier
  // rows as their last argument, and later redraws pass true.
  init = true;
  // The arrows and quick icons call Create on the open screen, so the tier count of the previous
  // set has to be forgotten; otherwise going from a set with 1 active tier to one with 3 would
  // look like an activation.
  lastAtts = -1;
  chenLiePinTaoZhuangData = std::move(data);
  chenLiePinTaoZhuangData->UpdateVo();
  ShowStatic();
  ShowView();
  ShowZhanLi();
}

void ChenLiePinTaoZhuangPanel::ShowStatic() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::ShowStatic, this);
  const StaticChenLiePinTaoZhuangVo* row =
      chenLiePinTaoZhuangData ? chenLiePinTaoZhuangData->staticTaozhuangVo.get() : nullptr;
  if (!row) return;
  if (Ui::Label* name = txtTaoZhuangName.Get()) {
    name->text = row->name;
    name->gradientTop = AITool::GetItemRareColorTop(row->color);
    // Switched off and on so that the label redraws.
    name->gameObject()->SetActive(false);
    name->gameObject()->SetActive(true);
  }
  ExhibitParts::SetText(txtShotDesc, row->shotDesc);
  ExhibitParts::SetText(txtDesc, row->desc);
}

void ChenLiePinTaoZhuangPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::ShowView, this, unused);
  // Input comes back before the null check, so an answer ends the wait even when no set is shown.
  clickable = true;
  busy_.Release();
  if (!chenLiePinTaoZhuangData) return;
  ChenLiePinTaoZhuangData& set = *chenLiePinTaoZhuangData;
  set.UpdateVo();
  const auto members = ExhibitParts::Members(set);
  UITool::Widgets shown;
  // Cell k shows member k and spare cells are hidden: 5 members use cells 0 to 4 and switch off 5
  // to 7. Only used cells enter shown, so the centring works on what is visible.
  for (size_t k = 0; k < cells.size(); ++k) {
    ChenLiePinCell* cell = cells[k].Get();
    if (!cell) continue;
    if (k < members.size()) {
      cell->gameObject()->SetActive(true);
      cell->Create(members[k]);
      if (cell->widget) shown.push_back(cell->widget.Get());
    } else {
      cell->gameObject()->SetActive(false);
    }
  }
  if (members.size() > cells.size())
    Engine::Debug::LogError("ChenLiePinTaoZhuangPanel: set " +
                            std::to_string(set.staticTaozhuangVo ? set.staticTaozhuangVo->taozhuangId : 0) +
                            " has more members than the screen's " + std::to_string(cells.size()) + " cells");
  UITool::SetWidgetCenter(containerCell.Get(), shown, true, 0);
  ShowAtt();
  tip = false;
  // The button's state comes from the red points the cells have just drawn, so this must follow
  // their Create calls. activeInHierarchy also looks at the parents, which leaves out the points
  // of hidden cells.
  for (const auto& cell : cells)
    if (ChenLiePinCell* c = cell.Get(); c && c->objRedpoint && c->objRedpoint->activeInHierarchy()) tip = true;
  AITool::SetImgGrey(btnYiJian.Get(), !tip);
  ShowAttUp();
  // Runs after ShowAtt, which may have asked for the activation popup; ShowGroupGuide has to know
  // that before it jumps to another set.
  ShowGroupGuide();
  // Both arrows carry the same mark: it says that some other set has a tip, not in which
  // direction. BtnClick reads the marks back to decide how far to step.
  bool other = false;
  if (ChenLiePinModel* model = ExhibitParts::Model())
    for (const auto& s : model->taozhuangList())
      if (s && s != chenLiePinTaoZhuangData && s->tip) other = true;
  ShowObject(leftPt, other);
  ShowObject(rightPt, other);
  init = false;
}

void ChenLiePinTaoZhuangPanel::ShowAtt() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::ShowAtt, this);
  ChenLiePinTaoZhuangData& set = *chenLiePinTaoZhuangData;
  const std::vector<AttributeVo> sum = ExhibitParts::SetAtts(set);
  UITool::Widgets stack;
  for (size_t j = 0; j < attBars.size(); ++j) {
    CommonShuXingBar* bar = attBars[j].Get();
    if (!bar) continue;
    // Each bar takes two attributes. With 5 of them, bar 0 gets 0 and 1, bar 1 gets 2 and 3, bar 2
    // gets 4 and an empty half, and bar 3 is hidden.
    const bool used = 2 * j < sum.size();
    bar->gameObject()->SetActive(used);
    if (!used) continue;
    ShuXingPair pair{sum[2 * j], std::nullopt};
    if (2 * j + 1 < sum.size()) pair[1] = sum[2 * j + 1];
    bar->Create(Payload::Of(pair));
    if (bar->widget) stack.push_back(bar->widget.Get());
  }
  // Rounds up to whole bars: with 6 bars, 12 attributes fit, while 13 need a seventh and bring the
  // warning.
  if ((sum.size() + 1) / 2 > attBars.size())
    Engine::Debug::LogWarning("ChenLiePinTaoZhuangPanel: " + std::to_string(sum.size()) +
                              " summed attributes; the first " + std::to_string(2 * attBars.size()) + " are shown");
  taozhuangAttList = Tiers(set.staticTaozhuangVo ? set.staticTaozhuangVo->taozhuangId : 0);
  int32_t activeNum = 0;
  for (size_t k = 0; k < starBars.size(); ++k) {
    ChenLiePinStarAttBar2* row = starBars[k].Get();
    if (!row) continue;
    const bool used = k < taozhuangAttList.size();
    row->gameObject()->SetActive(used);
    if (!used) continue;
    row->Create(chenLiePinTaoZhuangData, taozhuangAttList[k], !init);
    if (row->active) ++activeNum;
    if (row->widget) stack.push_back(row->widget.Get());
  }
  // stack holds just the visible bars, attributes first and tiers after them, so hidden ones take
  // no part in the layout.
  UITool::SetWidgetTop(containerBottom.Get(), stack, 0);
  // A count of -1 means this set has not been drawn yet, so opening the screen brings no popup. A
  // jump from 1 to 3 active tiers opens one popup, for the last of them.
  if (lastAtts != -1 && lastAtts < activeNum) CheckTip(activeNum);
  lastAtts = activeNum;
}

void ChenLiePinTaoZhuangPanel::CheckTip(int32_t activeNum) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::CheckTip, this, activeNum);
  if (activeNum < 1 || static_cast<size_t>(activeNum) > taozhuangAttList.size()) return;
  Engine::Ref<P> self(this);
  // The set and the tier are copied into the callback, so the popup shows this activation even if
  // the screen has moved to another set by the time it has loaded.
  auto set = chenLiePinTaoZhuangData;
  // Turns the count into a position: 3 active tiers pick index 2. This expects the active tiers to
  // be the first ones of the list.
  auto tier = taozhuangAttList[static_cast<size_t>(activeNum - 1)];
  ExhibitParts::Open(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel, [self, set, tier](Engine::GameObject& panel) {
    if (auto* popup = panel.GetComponent<ChenLiePinTaoZhuangJiHuoPanel>()) popup->Create(set, tier);
  });
  jiHuoAsked_ = true;
  ListenClose(true, &P::OnPnClose);
  // Decides which closing starts the row animation: with ChenLiePinPanel open it waits for that
  // one, otherwise for the popup.
  blSingleTip = ExhibitParts::IsOpen(PANEL_ID::ChenLiePinPanel);
}

void ChenLiePinTaoZhuangPanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::OnPnClose, this, closed);
  BasePanel* panel = ClosedPanel(closed);
  const bool popup = dynamic_cast<ChenLiePinTaoZhuangJiHuoPanel*>(panel) != nullptr;
  const bool detail = dynamic_cast<ChenLiePinPanel*>(panel) != nullptr;
  if (popup) jiHuoAsked_ = false;
  if ((popup && !blSingleTip) || (detail && blSingleTip)) {
    // Unsubscribed before the animation, so one activation plays it once.
    ListenClose(false, &P::OnPnClose);
    PlayBarAnim();
  }
}

void ChenLiePinTaoZhuangPanel::PlayBarAnim() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::PlayBarAnim, this);
  for (const auto& row : starBars)
    if (ChenLiePinStarAttBar2* r = row.Get(); r && r->gameObject()->activeSelf()) r->PlayAnim();
}

void ChenLiePinTaoZhuangPanel::ShowAttUp() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::ShowAttUp, this);
  std::vector<AttributeVo> now = ExhibitParts::SetAtts(*chenLiePinTaoZhuangData);
  if (!lastAtt) {
    lastAtt = now;
    return;
  }
  const std::vector<AttributeVo> delta = HeroShuXingTool::CombineAtts(HeroShuXingTool::GetDeltaAtts(*lastAtt, now));
  // Stored before the early return, so a gain that shows no popup is not counted again in the next
  // one.
  lastAtt = now;
  if (delta.empty() || !showAtts) return;
  // Cleared on the first real gain; a redraw without one leaves the flag up for a later redraw.
  showAtts = false;
  ExhibitParts::Open(PANEL_ID::HeroShuXingUpPanel, [delta](Engine::GameObject& panel) {
    if (auto* popup = panel.GetComponentInChildren<IHeroShuXingUpTarget>(true)) popup->Create(delta, "全体");
  });
}

void ChenLiePinTaoZhuangPanel::ShowZhanLi(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::ShowZhanLi, this, unused);
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const int64_t now = heroes ? heroes->totalZhanLi : 0;
  if (lastZhanLi != -1 && lastZhanLi < now) {
    const int64_t previous = lastZhanLi;
    ExhibitParts::Open(PANEL_ID::HeroZhanLiUpPanel, [previous, now](Engine::GameObject& panel) {
      if (auto* popup = panel.GetComponentInChildren<HeroZhanLiUpPanel>(true)) {
        popup->Create(previous, now);
      } else if (auto* target = panel.GetComponentInChildren<IHeroZhanLiUpTarget>(true)) {
        const auto narrow = [](int64_t v) {
          // This popup takes 32-bit numbers, so larger totals are capped instead of wrapping:
          // 3000000000 becomes 2147483647.
          return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
        };
        target->Create(narrow(previous), narrow(now));
      }
    });
  }
  lastZhanLi = now;
}

void ChenLiePinTaoZhuangPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::OnNotice, this, unused);
  busy_.OnNotice();
}

void ChenLiePinTaoZhuangPanel::ShowGroupGuide(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::ShowGroupGuide, this, unused);
  quickDatas.clear();
  for (const auto& icon : quickIcons)
    if (ChenLiePinTaoZhuangIcon* i = icon.Get()) i->gameObject()->SetActive(false);
  size_t next = 0;
  for (const auto& set : ChenLiePinListPanel::chenliepinList) {
    if (next >= quickIcons.size()) break;
    if (!set || !set->tip || set == chenLiePinTaoZhuangData) continue;
    if (ChenLiePinTaoZhuangIcon* icon = quickIcons[next].Get()) {
      icon->gameObject()->SetActive(true);
      icon->Create(set);
    }
    // Stored even if the icon is missing, which keeps quickDatas[k] in step with quickIcons[k] for
    // BtnQuickGuideClick.
    quickDatas.push_back(set);
    ++next;
  }
  ShowObject(groupQuickGuide, next > 0);
  if (!checkNext) return;
  // Cleared before the jump: BtnQuickGuideClick runs Create, which comes back here through
  // ShowView and could otherwise jump again.
  checkNext = false;
  ChenLiePinTaoZhuangIcon* first = quickIcons.empty() ? nullptr : quickIcons[0].Get();
  if (!first || !first->gameObject()->activeSelf() || chenLiePinTaoZhuangData->tip) return;
  // A popup this redraw asked for counts as open while it is still loading.
  if (!jiHuoAsked_ && !ExhibitParts::IsOpen(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel))
    BtnQuickGuideClick(first->gameObject());
  else
    ListenClose(true, &P::OnCheckQuickClick);
}

void ChenLiePinTaoZhuangPanel::OnCheckQuickClick(const Payload& closed) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::OnCheckQuickClick, this, closed);
  if (!dynamic_cast<ChenLiePinTaoZhuangJiHuoPanel*>(ClosedPanel(closed))) return;
  ListenClose(false, &P::OnCheckQuickClick);
  // The same row objects are about to show another set, so FinishEft is called on them first.
  for (const auto& row : starBars)
    if (ChenLiePinStarAttBar2* r = row.Get()) r->FinishEft();
  if (!quickIcons.empty())
    if (ChenLiePinTaoZhuangIcon* first = quickIcons[0].Get()) BtnQuickGuideClick(first->gameObject());
}

std::shared_ptr<ChenLiePinTaoZhuangData> ChenLiePinTaoZhuangPanel::GetNextData(
    const std::shared_ptr<ChenLiePinTaoZhuangData>& now, bool left, bool checkTip) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::GetNextData, this, now, left, checkTip);
  const auto& list = ChenLiePinListPanel::chenliepinList;
  if (list.empty()) return now;
  const auto found = std::find(list.begin(), list.end(), now);
  // A set that is not in the list starts from -1, so right leads to the first entry and left,
  // through -2, to the last.
  int64_t i = found == list.end() ? -1 : found - list.begin();
  const auto n = static_cast<int64_t>(list.size());
  const auto step = [&] {
    i = left ? i - 1 : i + 1;
    // The list is a ring: with 4 sets, right from index 3 gives 0 and left from 0 gives 3.
    if (i < 0) i = n - 1;
    if (i >= n) i = 0;
  };
  step();
  if (!checkTip) return list[static_cast<size_t>(i)];
  // At most one lap: without any set to stop at the screen stays where it is.
  for (int64_t tries = 0; tries < n; ++tries, step())
    if (list[static_cast<size_t>(i)] && list[static_cast<size_t>(i)]->tip) return list[static_cast<size_t>(i)];
  return now;
}

void ChenLiePinTaoZhuangPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::BtnClick, this, clicked);
  if (!clickable || !clicked || !chenLiePinTaoZhuangData) return;
  if (clicked == btnYiJian.Get()) {
    if (!tip) {
      ExhibitParts::Tip(kNothingToRaise);
      return;
    }
    const auto members = ExhibitParts::Members(*chenLiePinTaoZhuangData);
    GameMain* main = GameMain::instance.Get();
    if (members.empty() || !main) {
      Engine::Debug::LogError("ChenLiePinTaoZhuangPanel: no member row or no entry object; nothing is sent");
      return;
    }
    showAtts = true;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/19-jssj", 1);
    ChenLiePinShengXingPacket packet;
    packet.id = members[0]->id;
    packet.max = true;
    main->Send(packet);
    checkNext = true;
    // Further clicks are ignored until ShowView runs or the callback given to busy_ is called.
    clickable = false;
    Engine::Ref<P> self(this);
    busy_.Start(gameObject(), [self] {
      if (P* panel = self.Get()) panel->clickable = true;
    });
    return;
  }
  if (clicked == btnLeft.Get() || clicked == btnRight.Get()) {
    // With a mark on either arrow the step skips to the next set that has a tip; without one it
    // goes to the direct neighbour.
    const bool checkTip = (leftPt && leftPt->activeSelf()) || (rightPt && rightPt->activeSelf());
    auto next = GetNextData(chenLiePinTaoZhuangData, clicked == btnLeft.Get(), checkTip);
    // A full lap can end on the current set, which then needs no redraw.
    if (next && next != chenLiePinTaoZhuangData) Create(next);
  }
}

void ChenLiePinTaoZhuangPanel::BtnQuickGuideClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPanel::BtnQuickGuideClick, this, clicked);
  // The jump from ShowGroupGuide passes through this check as well and gets by because ShowView
  // has set clickable first.
  if (!clickable && clicked) return;
  for (size_t k = 0; k < quickIcons.size() && k < quickDatas.size(); ++k)
    if (ChenLiePinTaoZhuangIcon* icon = quickIcons[k].Get(); icon && icon->gameObject() == clicked) {
      // Create takes its own copy of the pointer, which matters because the redraw clears
      // quickDatas. The loop ends here, as both lists now belong to the new set.
      Create(quickDatas[k]);
      return;
    }
}

}  // namespace Veyrun
