/*
 * Lists the heroes a drawn hero may be swapped for and carries the swap through to the server's
 * answer. ShowView builds the candidates from the pool's table, and bars of five cells show them;
 * a tap on a cell leads through the confirm screen to OnChange and from there to SendPacket. The
 * panel closes as soon as the request is sent, so waiting for the answer is left to
 * ZhaoMuChangeSwap, a component on an object of its own. A single static reference to that object
 * allows one swap at a time. The last hero chosen is kept in local storage for each pool and
 * marked the next time.
 */
#include "features/recruit/ZhaoMuChangePanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/NumberParse.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/recruit/HeroChangeParts.h"
#include "features/recruit/ZhaoMuChangeConfirmPanels.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/PackageModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/widgets/HeroFilter.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

constexpr float kCellPitch = 130;
constexpr int32_t kLowestColor = 2;  // candidates are above it

const StaticDataPool* LoadedTables() { return StaticDataPool::instance; }

const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* t = LoadedTables();
  return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

// Serves as the test for ownership. It is also null while there is no hero model, so heroes then
// count as not owned.
HeroVo* Owned(int32_t templateId) {
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  return heroes ? heroes->GetHeroVoByTemplateId(templateId) : nullptr;
}

// A missing bag and a missing entry both count as 0.
int64_t BagCount(int32_t itemId) {
  PackageModel* bag = ModelOf(&ModelSet::packageModel);
  PackageModel::Item entry = bag ? bag->GetItemByTemplateId(itemId) : nullptr;
  return entry ? entry->num : 0;
}

template <class T>
T* Find(Engine::GameObject* go) {
  return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

// The same table is used to subscribe and to unsubscribe, so a new event added here is also
// removed again. The timeout is not in it, as it comes from the TimeLine.
constexpr EventSubscription<ZhaoMuChangeSwap> kSwapEvents[] = {
    {Opcodes::RESPONSE_CHOUJIANG, &ZhaoMuChangeSwap::OnAnswer},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &ZhaoMuChangeSwap::OnNotice},
    {GameEventTypeDefine::NetConnectError, &ZhaoMuChangeSwap::OnLost},
};

// The one place that knows of the running swap. It belongs to no panel, so a change panel opened
// anew still sees a swap sent by an earlier one.
Engine::Ref<ZhaoMuChangeSwap>& CurrentSwap() {
  static Engine::Ref<ZhaoMuChangeSwap> swap;
  return swap;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ZhaoMuChangeCell

Prefab::Node ZhaoMuChangeCell::Body(const std::string& name) {
  // The cell without its script. The bar adds the script itself, because each one must be bound to
  // a different field from cell0 to cell4.
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::Body, name);
  using namespace Prefab;
  using C = ZhaoMuChangeCell;
  return std::move(Node(name)
                       .Add(Widget().Size(120, 160))
                       .Add(BoxCollider({120, 160, 0}))
                       .Children({
                           Node("imgIcon").At(0, 20).Add(Texture().Size(110, 110), &C::imgIcon),
                           Node("txtName").At(0, -50).Add(Label().Size(120, 24), &C::txtName),
                           Node("txtNum").At(0, -72).Add(Label().Size(120, 22), &C::txtNum),
                           Node("objLast").At(40, 60).Add(Sprite().Size(40, 30)).Bind(&C::objLast),
                       }));
}

void ZhaoMuChangeCell::Awake() {
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::Awake, this);
  Engine::Ref<ZhaoMuChangeCell> self(this);
  // Listens to press and release instead of a plain click, since the cell has to tell a tap from a
  // long press.
  Ui::EventListener::Get(gameObject())->onPress = [self](Engine::GameObject* go, bool pressed) {
    if (ZhaoMuChangeCell* cell = self.Get()) cell->OnPress(go, pressed);
  };
}

void ZhaoMuChangeCell::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::OnDestroy, this);
  // A long press may still be counting when the cell goes; its timer must not fire on a destroyed
  // cell.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &ZhaoMuChangeCell::OpenInfo));
}

// Cells are refilled as the list changes, so ownership is looked up anew here. A null hero marks a
// blank place in the row.
void ZhaoMuChangeCell::Create(const StaticHeroVo* hero, std::function<void(int32_t)> callBack_, int32_t lastId_,
                              int32_t originId_) {
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::Create, this, hero, callBack_, lastId_, originId_);
  staticHeroVo = hero;
  callBack = std::move(callBack_);
  lastId = lastId_;
  originId = originId_;
  heroVo = hero ? Owned(hero->id) : nullptr;
  ShowView();
}

void ZhaoMuChangeCell::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::ShowView, this);
  assetHandles.NewShow();
  // Ends a long press begun on the hero shown before. Left running, it would open the page of the
  // new hero.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &ZhaoMuChangeCell::OpenInfo));
  // Blank places are switched off as whole objects, and the next fill with a hero switches them on
  // again.
  if (!staticHeroVo) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Clears the old portrait first, so a reused cell doesn't show the former hero while the new
  // picture loads.
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  assetHandles.LoadHeroPortrait(staticHeroVo->id, imgIcon);
  if (Ui::Label* name = txtName.Get()) name->text = staticHeroVo->shotName;
  if (Ui::Label* num = txtNum.Get()) {
    // An owned hero shows fragments held against those listed for its present star: 12 in the bag
    // and 40 in the star row read "12/40". Without a star row the second number is 0. A hero not
    // owned gets a fixed text in the other colour.
    if (HeroVo* hero = heroVo.Get()) {
      const StaticDataPool* t = LoadedTables();
      const StaticHeroShengXingVo* star =
          t && t->staticHeroShengXingPool ? t->staticHeroShengXingPool->GetStaticDataVo(hero->xing) : nullptr;
      if (!star)
        Engine::Debug::LogError("ZhaoMuChangeCell: no star row " + std::to_string(hero->xing) + " for hero " +
                                std::to_string(staticHeroVo->id) + "; its fragments needed read 0");
      num->text = std::to_string(BagCount(staticHeroVo->suipianId)) + "/" + std::to_string(star ? star->suipian : 0);
      num->color = huodeColor;
    } else {
      num->text = "未获得";
      num->color = weihuodeColor;
    }
  }
  ShowObject(objLast, lastId == staticHeroVo->id);
}

// Compares the squared distance, divided by the screen scale, with kMoveLimit, and takes no root.
// A move of 3 across and 4 up gives 25 at scale 1 and 12.5 at scale 2. The scale falls back to 1
// when it is missing or not positive, which also rules out a division by zero.
bool ZhaoMuChangeCell::StayedPut() const {
  const Engine::Vector3 now = Ui::UICamera::lastEventPosition();
  const float dx = now.x - startPos.x;
  const float dy = now.y - startPos.y;
  const float dz = now.z - startPos.z;
  UIManager* ui = UIManager::Instance();
  const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
  return (dx * dx + dy * dy + dz * dz) / scale < kMoveLimit;
}

// A press starts the timer for OpenInfo; a release before longPressTime cancels it and counts as a
// tap if the pointer hardly moved. A release at or after that time leaves the timer alone, so the
// hero page still opens if the timer has not yet fired in that frame.
void ZhaoMuChangeCell::OnPress(Engine::GameObject* go, bool pressed) {
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::OnPress, this, go, pressed);
  TimeLine* timeLine = TimeLine::GetInstance();
  const float now = Engine::Time::time();
  if (pressed) {
    longPressDue_ = false;
    startPressTime = now;
    startPos = Ui::UICamera::lastEventPosition();
    if (timeLine)
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &ZhaoMuChangeCell::OpenInfo), longPressTime, {}, gameObject());
    return;
  }
  // A release after the long press has opened the hero page is no tap.
  if (longPressDue_ || now - startPressTime >= longPressTime) return;
  if (timeLine) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &ZhaoMuChangeCell::OpenInfo));
  if (StayedPut()) BtnClick();
}

void ZhaoMuChangeCell::OpenInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::OpenInfo, this, unused);
  // Set before the tests below, so a long press that opens nothing because the pointer moved is
  // not taken for a tap on release either.
  longPressDue_ = true;
  if (!staticHeroVo || !StayedPut()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback holds the table row and not the cell, which may show another hero or be gone by
  // the time the page has loaded.
  const StaticHeroVo* hero = staticHeroVo;
  ui->CreateAsync(PANEL_ID::HuoBanTuJianSimplePanel, [hero](Engine::GameObject* panel) {
    if (auto* target = Find<IHeroAlbumTarget>(panel)) target->Create(hero, nullptr, false);
  });
}

void ZhaoMuChangeCell::BtnClick() {
  VEYRUN_HOTFIX(&ZhaoMuChangeCell::BtnClick, this);
  if (!staticHeroVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Hero, origin and callback are copied for the same reason: scrolling may refill this cell while
  // the confirm screen loads, and the question must stay about the hero that was tapped.
  const StaticHeroVo* hero = staticHeroVo;
  const int32_t origin = originId;
  std::function<void(int32_t)> choose = callBack;
  ui->CreateAsync(PANEL_ID::ZhaoMuChangeHeroConfirmPanel, [hero, origin, choose](Engine::GameObject* panel) {
    if (auto* confirm = panel ? panel->GetComponent<ZhaoMuChangeHeroConfirmPanel>() : nullptr)
      confirm->Create(origin, hero, choose);
  });
}

// ---------------------------------------------------------------------------------------------
// ZhaoMuChangeBar

Prefab::Node ZhaoMuChangeBar::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuChangeBar::Describe);
  using namespace Prefab;
  using B = ZhaoMuChangeBar;
  Engine::Ref<ZhaoMuChangeCell> B::*cells[] = {&B::cell0, &B::cell1, &B::cell2, &B::cell3, &B::cell4};
  std::vector<Node> children;
  // Places the cells evenly around the middle: i - 2 runs from -2 to 2, which at a pitch of 130
  // gives x from -260 to 260. The member list above has five entries, so kPerRow must not exceed
  // that, and the 2 has to change with it.
  for (int i = 0; i < ZhaoMuChangePanel::kPerRow; ++i)
    children.push_back(ZhaoMuChangeCell::Body("cell" + std::to_string(i))
                           .At(kCellPitch * static_cast<float>(i - 2), 0)
                           .Add(Script<ZhaoMuChangeCell>(), cells[i]));
  return Node("ZhaoMuChangeBar")
      .Add(Widget().Size(660, 170), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(children));
}

// Hands one row of data to the five cells. Data of the wrong type is logged and gives each cell a
// null hero, which hides it, so a reused bar doesn't keep showing its old row.
void ZhaoMuChangeBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ZhaoMuChangeBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const ZhaoMuChangeRow* row = data.As<ZhaoMuChangeRow>();
  if (!row) Engine::Debug::LogError("ZhaoMuChangeBar: row data that is no row of heroes; the row is empty");
  const Engine::Ref<ZhaoMuChangeCell>* cells[] = {&cell0, &cell1, &cell2, &cell3, &cell4};
  for (size_t k = 0; k < 5; ++k)
    if (ZhaoMuChangeCell* cell = cells[k]->Get())
      cell->Create(row ? row->heros[k] : nullptr, row ? row->onChange : nullptr, row ? row->lastId : 0,
                   row ? row->originId : 0);
}

// ---------------------------------------------------------------------------------------------
// ZhaoMuChangePanel

std::string ZhaoMuChangePanel::LastHeroKey(int32_t pool) {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::LastHeroKey, pool);
  // The pool number ends the key, so each pool remembers its own last hero.
  return GameMain::AccountServerKey() + kLastHeroKey + std::to_string(pool);
}

// Carries no pool number: silencing the warning in one pool silences it in the others too. The
// warning screen writes this key and OnChange reads it.
std::string ZhaoMuChangePanel::MaxStarKey() {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::MaxStarKey);
  return GameMain::AccountServerKey() + kMaxStarKey;
}

Prefab::Node ZhaoMuChangePanel::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::Describe);
  using namespace Prefab;
  using P = ZhaoMuChangePanel;
  return Node("ZhaoMuChangePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhaoMuChangePanel";
        panel.intPanelId = PANEL_ID::ZhaoMuChangePanel;
      }))
      .Children({
          Node("BtnClose").At(300, 560).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&P::btnCloseBgs),
          HeroFilter::Box(-280, 480).Add(Script<SelfCheckBox>(), &P::checkAll),
          Node("selectGroupZhongZu")
              .At(0, 480)
              .Add(Script<SelectGroup>(), &P::selectGroupZhongZu)
              .Children(HeroChangeParts::RaceButtons()),
          HeroFilter::Group("selectGroupZhiYe", 420, 7).Add(Script<SelectGroup>(), &P::selectGroupZhiYe),
          HeroChangeParts::ListNode(&P::scrollView),
      });
}

// Just stores its arguments. ShowView reads pool and origin from the members, so a call after the
// list is filled changes nothing on screen until the next ShowView.
void ZhaoMuChangePanel::Create(int32_t pool, int32_t origin, std::function<void()> changed,
                               std::function<void()> swapFailed) {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::Create, this, pool, origin, changed, swapFailed);
  poolId = pool;
  originId = origin;
  changedCallBack = std::move(changed);
  swapFailedCallBack = std::move(swapFailed);
}

void ZhaoMuChangePanel::Start() {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::Start, this);
  BasePanel::Start();
  HeroFilter::Bind(this);
  HeroChangeParts::StartFilter(*this, &ZhaoMuChangePanel::ShowView);
}

void ZhaoMuChangePanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::OnCheck, this, box);
  // A false result leaves the list as it is, which saves a rebuild.
  if (!HeroFilter::Check(box, selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), nowZhongZu, nowZhiYe)) return;
  ShowView();
}

void ZhaoMuChangePanel::OnSelectZongZu(int32_t index) {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::OnSelectZongZu, this, index);
  HeroFilter::PickRace(checkAll.Get(), index, nowZhongZu);
  ShowView();
}

void ZhaoMuChangePanel::OnSelectZhiYe(int32_t index) {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::OnSelectZhiYe, this, index);
  HeroFilter::PickClass(checkAll.Get(), selectGroupZhiYe.Get(), index, nowZhiYe);
  ShowView();
}

// Rebuilds the list from scratch on each filter change: gather the pool's heroes, sort them, mark
// the last choice, filter by race and class, fill the scroll view. Storage and ownership are read
// again each time.
void ZhaoMuChangePanel::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::ShowView, this);
  const std::string stored = localStorage::getItem(LastHeroKey(poolId));
  const StaticDataPool* t = LoadedTables();
  std::vector<const StaticHeroVo*> list;
  if (t && t->staticBoxShowPool) {
    for (const StaticBoxShowVo* row : t->staticBoxShowPool->GetStaticDataVo(poolId)) {
      const StaticHeroVo* hero = row->heroId != 0 ? HeroRow(row->heroId) : nullptr;
      if (!hero) {
        Engine::Debug::LogWarning("ZhaoMuChangePanel: a Config/Boxshow row of pool " + std::to_string(poolId) +
                                  " names hero " + std::to_string(row->heroId) + ", not in the hero table; skipped");
        continue;
      }
      // Drops low colours and the drawn hero itself, as a swap for the same hero would change
      // nothing. Colour 2 is left out, colour 3 stays.
      if (hero->color <= kLowestColor || hero->id == originId) continue;
      list.push_back(hero);
    }
  } else {
    Engine::Debug::LogError("ZhaoMuChangePanel: no drop-rate table; no candidates");
  }
  // Owned heroes come first, then the lower id. With 30 owned and 10 and 20 not, the order is 30,
  // 10, 20.
  std::stable_sort(list.begin(), list.end(), [](const StaticHeroVo* a, const StaticHeroVo* b) {
    const bool ownA = Owned(a->id) != nullptr;
    const bool ownB = Owned(b->id) != nullptr;
    if (ownA != ownB) return ownA;
    return a->id < b->id;
  });
  // 0 means that no hero is marked. It stays so when nothing is stored or the stored text is no
  // number.
  lastId_ = 0;
  if (!stored.empty()) {
    int32_t id = 0;
    std::string reason;
    if (NumberParse::Int32(stored, id, &reason)) {
      lastId_ = id;
      // A last choice already in the list keeps its sorted place and is just marked. One that the
      // steps above left out is put at the very front, provided the hero table still has it.
      const bool listed = std::any_of(list.begin(), list.end(), [id](const StaticHeroVo* h) { return h->id == id; });
      if (!listed)
        if (const StaticHeroVo* last = HeroRow(id)) list.insert(list.begin(), last);
    } else {
      Engine::Debug::LogError("ZhaoMuChangePanel: the stored last hero of pool " + std::to_string(poolId) + " (\"" +
                              stored + "\") is " + reason + "; no hero is marked");
    }
  }
  // Keeps the list as it was before race and class are applied; what is shown may be shorter.
  candidates_ = list;

  std::vector<const StaticHeroVo*> shown;
  for (const StaticHeroVo* hero : list)
    if (HeroChangeParts::Passes(*hero, nowZhongZu, nowZhiYe)) shown.push_back(hero);
  Engine::Ref<ZhaoMuChangePanel> self(this);
  // A pattern row with the values that all rows share. Refill gets it along with the heroes that
  // passed, so the cells learn the callback, the marked hero and the origin through their row.
  ZhaoMuChangeRow blank;
  blank.onChange = [self](int32_t id) {
    if (ZhaoMuChangePanel* panel = self.Get()) panel->OnChange(id);
  };
  blank.lastId = lastId_;
  blank.originId = originId;
  HeroChangeParts::Refill(scrollView.Get(), ZhaoMuChangeBar::kPrefabPath, shown, blank);
}

// Runs after the swap confirm. It asks once more when the player owns the hero, has not silenced
// the question today and holds at least the fragments GetNeedSuiPian gives for the present star.
// With a need of 50, holding 50 brings the warning and 49 sends at once.
void ZhaoMuChangePanel::OnChange(int32_t id) {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::OnChange, this, id);
  HeroVo* owned = Owned(id);
  if (owned && !TagConfirmPanel::AskedToday(MaxStarKey())) {
    const StaticDataPool* t = LoadedTables();
    const StaticHeroVo* hero = HeroRow(id);
    const StaticItemVo* fragment =
        hero && t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(hero->suipianId) : nullptr;
    // A fragment without an item row counts as none held.
    const int64_t count = fragment ? BagCount(fragment->itemId) : 0;
    const StaticHeroShengXingPool* stars = t ? t->staticHeroShengXingPool.get() : nullptr;
    if (stars && count >= stars->GetNeedSuiPian(owned->xing)) {
      UIManager* ui = UIManager::Instance();
      // Without a UI manager the question can't be put, and the swap is then not sent, rather than
      // sent unasked.
      if (!ui) return;
      Engine::Ref<ZhaoMuChangePanel> self(this);
      ui->CreateAsync(PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel, [self, id](Engine::GameObject* panel) {
        auto* warning = panel ? panel->GetComponent<ZhaoMuChangeMaxStarConfirmPanel>() : nullptr;
        if (!warning) return;
        warning->Create(id, [self](int32_t chosen) {
          if (ZhaoMuChangePanel* change = self.Get()) change->SendPacket(chosen);
        });
      });
      // Nothing is sent yet. From here on the swap depends on OK in the warning, whose callback
      // calls SendPacket.
      return;
    }
  }
  SendPacket(id);
}

void ZhaoMuChangePanel::SendPacket(int32_t id) {
  VEYRUN_HOTFIX(&ZhaoMuChangePanel::SendPacket, this, id);
  // Answers are not matched to a particular swap, so a second one sent now could be ended by the
  // answer to the first.
  if (ZhaoMuChangeSwap::Busy()) {
    Engine::Debug::LogWarning("ZhaoMuChangePanel: a swap is still waiting for its answer; hero " + std::to_string(id) +
                              " is not sent");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ZhaoMuChangePanel: no entry object to send the swap with; nothing sent");
    return;
  }
  ChouJiangHeroPacket packet;
  packet.operate = ChouJiangHeroPacket::ChangeHero;
  packet.id = poolId;
  packet.heroId = originId;
  packet.targetId = id;
  main->Send(packet);
  // The failure callback goes to the swap object, because this panel closes a few lines below and
  // could not report a refusal that comes later.
  ZhaoMuChangeSwap::Begin(swapFailedCallBack);
  // Taken first: the caller may close this screen.
  std::function<void()> changed = changedCallBack;
  // The key is built while the panel is sure to exist. After the callback and the closing, the
  // last line uses locals alone. The choice is stored on sending, so a swap that later fails still
  // marks its hero as the last one.
  const std::string key = LastHeroKey(poolId);
  if (changed) changed();
  ClosePanel(this);
  localStorage::setItem(key, std::to_string(id));
}

// ---------------------------------------------------------------------------------------------
// ZhaoMuChangeSwap

bool ZhaoMuChangeSwap::Busy() {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::Busy);
  // Destruction is not immediate, so an ended swap may still be alive for a moment. Leaving out
  // objects that wait for it allows a new swap right away.
  return CurrentSwap().Alive() && !CurrentSwap()->gameObject()->IsDestroyPending();
}

// Puts the wait on an object of its own, so it goes on after the panel has closed. Callers must
// ask Busy first: this replaces the current reference without ending the swap it pointed to.
void ZhaoMuChangeSwap::Begin(std::function<void()> failed) {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::Begin, failed);
  Engine::GameObject* holder = Engine::GameObject::Create("ZhaoMuChangeSwap");
  ZhaoMuChangeSwap* swap = holder->AddComponent<ZhaoMuChangeSwap>();
  swap->failed = std::move(failed);
  CurrentSwap() = swap;
  // The timer is tied to the holder object, and End removes it through that object. It covers the
  // case that neither an answer nor a notice arrives.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(swap, &ZhaoMuChangeSwap::OnTimeout), kTimeoutSeconds, {}, holder);
}

void ZhaoMuChangeSwap::Awake() {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::Awake, this);
  SubscribeAll(this, kSwapEvents, true);
  subscribed_ = true;
}

void ZhaoMuChangeSwap::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::OnDestroy, this);
  // End may have unsubscribed already. The flag keeps this from being done twice and covers an
  // object destroyed without End.
  if (subscribed_) SubscribeAll(this, kSwapEvents, false);
  subscribed_ = false;
}

// The content is not read: a draw answer of whatever kind ends the wait as a success.
void ZhaoMuChangeSwap::OnAnswer(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::OnAnswer, this, unused);
  End(true, nullptr);
}

void ZhaoMuChangeSwap::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::OnNotice, this, unused);
  // The notice's details lie in the DataPool and not in the payload. Notices about other requests
  // pass by here too, so the request id is tested before one is taken for a refusal.
  DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // A success notice of the draw request is no refusal; the answer 1035 follows.
  if (!tip || tip->requestId != Opcodes::REQUEST_CHOUJIANG || tip->successType == 1) return;
  End(false, "the server refused it");
}

void ZhaoMuChangeSwap::OnLost(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::OnLost, this, unused);
  End(false, "the connection dropped");
}

void ZhaoMuChangeSwap::OnTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::OnTimeout, this, unused);
  // The time is written out in the text, so it has to be changed by hand together with
  // kTimeoutSeconds.
  End(false, "no answer came within 10 s");
}

// The single way out for answer, refusal, lost connection and timeout. The first to arrive wins; a
// later one finds the object waiting for destruction and returns.
void ZhaoMuChangeSwap::End(bool done, const char* why) {
  VEYRUN_HOTFIX(&ZhaoMuChangeSwap::End, this, done, why);
  if (gameObject()->IsDestroyPending()) return;
  if (subscribed_) SubscribeAll(this, kSwapEvents, false);
  subscribed_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  // Moved out before the object is given up, so that it can be called at the end. After a success
  // the failure callback is dropped uncalled.
  std::function<void()> callback = done ? nullptr : std::move(failed);
  failed = nullptr;
  Engine::Object::Destroy(gameObject());
  // Clears the reference only while it still points here, so a newer swap is not forgotten. This
  // comes before the callback, which therefore finds Busy false and may start a new swap.
  if (CurrentSwap().Get() == this) CurrentSwap().Reset();
  if (!done) {
    Engine::Debug::LogWarning(std::string("ZhaoMuChangePanel: the swap did not come back: ") + why +
                              "; the card stays as it was");
    if (callback) callback();
  }
}

}  // namespace Veyrun
