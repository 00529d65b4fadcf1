/*
 * Draws three limited-time event entries for two screens from the models, the static tables and
 * the red-dot flags. StartEntries binds the taps, subscribes, and then runs the handlers once with
 * an empty payload, which works because they read shared state and ignore what they are sent. From
 * then on responses refresh the dots and the timed entries, while Update rewrites the count-downs
 * each frame and shows or hides the two timed entries. Each step that can change which entries are
 * visible ends in the showing class's ResetLiBaoPos, so the stack closes up. StopEntries undoes
 * the subscriptions.
 */
#include "ui/main/activity/XianShiActiveEntries.h"

#include <array>
#include <utility>
#include <vector>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "models/exploration/WuJinModel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/homecity/HomeCityActiveCompont.h"
#include "ui/main/activity/XianShiActivePanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

// An unset or vanished label is skipped, so callers pass the label fields without checking them
// first.
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// A missing object counts as hidden. Code that acts on "not shown" must therefore test the
// reference as well, as UpdateTimed does.
bool Shown(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

// The dot of each event: any of its three flags.
bool Recruit1Dot() {
  const RedPointManager& dots = RedPointManager::Instance();
  return dots.blXianDingZhaoMu || dots.blXianDingZhaoMuShop || dots.blXianDingZhaoMuZhuanJi;
}
bool Recruit2Dot() {
  const RedPointManager& dots = RedPointManager::Instance();
  return dots.blXianDingZhaoMu2 || dots.blXianDingZhaoMuShop2 || dots.blXianDingZhaoMuZhuanJi2;
}
bool ForgingDot() {
  const RedPointManager& dots = RedPointManager::Instance();
  return dots.blXianShiDaZao || dots.blXianShiDaZaoShop || dots.blXianShiDaZaoZhuanJi;
}

// An entry: its button with the widget it is stacked by, a title, its own children and a red dot.
template <class E>
Prefab::Node Entry(const char* name, const char* title, Engine::Ref<Engine::GameObject> E::*button,
                   Engine::Ref<Ui::Widget> E::*widget, Engine::Ref<Engine::GameObject> E::*dot, const char* dotName,
                   std::vector<Prefab::Node> own) {
  using namespace Prefab;
  Node entry(name);
  // The widget and the background share the size 400 by 140, so the room an entry takes in the
  // stack equals what is drawn; change both together.
  entry.Add(Button())
      .Add(Widget().Size(400, 140), widget)
      .Bind(button)
      .Children({
          Node("bg").Add(Sprite().Size(400, 140).Depth(1)),
          Node("title").At(-40, 40).Add(Label(title).Size(240, 36).Depth(2)),
      });
  // The entry's own children are described at depth 2, level with the title, which leaves depth 3
  // to the dot so that it lies over them.
  entry.Children(std::move(own));
  entry.Children({Node(dotName).At(180, 50).Add(Sprite().Size(30, 30).Depth(3)).Bind(dot)});
  return entry;
}

// A timed entry (recruitment 2, forging): one label under the title.
template <class E>
Prefab::Node TimedEntry(const char* name, const char* title, Engine::Ref<Engine::GameObject> E::*button,
                        Engine::Ref<Ui::Widget> E::*widget, const char* labelName, Engine::Ref<Ui::Label> E::*label,
                        Engine::Ref<Engine::GameObject> E::*dot, const char* dotName) {
  using namespace Prefab;
  return Entry(name, title, button, widget, dot, dotName,
               {Node(labelName).At(0, -30).Add(Label().Size(360, 32).Depth(2), label)});
}

}  // namespace

// --- Rules

int64_t XianShiActiveRules::Now() {
  // At 0 the Inside test fails for any opening time that is not negative, so the handlers relying
  // on it keep their entries hidden.
  VEYRUN_HOTFIX(&XianShiActiveRules::Now);
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

int32_t XianShiActiveRules::TowerLevel() {
  VEYRUN_HOTFIX(&XianShiActiveRules::TowerLevel);
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  return tower ? tower->nowLevel : 0;
}

// The comparison is strict: with openLevel 30, floor 30 is still locked and floor 31 is open.
// Without the tower model the level is 0, so any openLevel from 0 up counts as not reached.
bool XianShiActiveRules::Reached(int32_t openLevel) {
  VEYRUN_HOTFIX(&XianShiActiveRules::Reached, openLevel);
  return TowerLevel() > openLevel;
}

// Both ends are excluded. For a window of 1000 to 5000, 1000 and 5000 give false, while 1001 and
// 4999 give true.
bool XianShiActiveRules::Inside(int64_t now, int64_t a, int64_t b) {
  VEYRUN_HOTFIX(&XianShiActiveRules::Inside, now, a, b);
  return a < now && now < b;
}

// The floor goes into the text as it stands: openLevel 30 gives "通关蛮荒试炼30层开启", although Reached
// first holds at level 31.
std::string XianShiActiveRules::LockTip(int32_t openLevel) {
  VEYRUN_HOTFIX(&XianShiActiveRules::LockTip, openLevel);
  return "通关蛮荒试炼" + std::to_string(openLevel) + "层开启";
}

// With start 1000 and end 5000, a clock of 1000 still yields 1000 and 1001 yields 5000. Update
// picks its caption with the same strict comparison, so the two must change together or the
// caption will not fit the time beside it.
int64_t XianShiActiveRules::Recruit1Target(const XianDingZhaoMuModel& model, int64_t now) {
  VEYRUN_HOTFIX(&XianShiActiveRules::Recruit1Target, model, now);
  return model.startTime < now ? model.endTime : model.startTime;
}

// Assumes the caller has checked now < end, since nothing here covers a finished event. With start
// 1000 and end 5000, a clock of 999 counts down to 1000, and 1000 already counts down to 5000.
std::string XianShiActiveRules::WindowText(int64_t start, int64_t end, int32_t openLevel, const char* locked,
                                           const char* beforeStart, int64_t now) {
  VEYRUN_HOTFIX(&XianShiActiveRules::WindowText, start, end, openLevel, locked, beforeStart, now);
  // The lock is tested before the window, so a player at or below the floor reads the locked text
  // both before the start and while the event runs.
  if (!Reached(openLevel)) return locked;
  if (now < start) return AITool::GetCountDownString5(start) + beforeStart;
  return AITool::GetCountDownString5(end) + "后结束";
}

// Each missing step gives null rather than a partly filled hero, and ShowView takes null as the
// reason to keep the entry hidden. Callers only read the returned template.
const StaticHeroVo* XianShiActiveRules::FeaturedHero(const char* who) {
  VEYRUN_HOTFIX(&XianShiActiveRules::FeaturedHero, who);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXianDingZhaoMuPool* events = tables ? tables->staticXianDingZhaoMuPool.get() : nullptr;
  if (!events || events->datapool.empty()) {
    Engine::Debug::LogError(std::string(who) +
                            ": \"Config/XianDingZhaoMu\" has no row; the limited recruitment entry is hidden");
    return nullptr;
  }
  const int32_t heroId = events->datapool.front().heroId;
  // `tables` needs no second check here: `events` was reached through it and is not null at this
  // point.
  const StaticHeroVo* hero = tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(heroId) : nullptr;
  if (!hero)
    Engine::Debug::LogError(std::string(who) + ": \"Config/XianDingZhaoMu\" features hero " + std::to_string(heroId) +
                            ", which has no hero template; the limited recruitment entry is hidden");
  return hero;
}

XianDingZhaoMuModel* XianShiActiveRules::Recruit1() {
  VEYRUN_HOTFIX(&XianShiActiveRules::Recruit1);
  return ModelOf(&ModelSet::xianDingZhaoMuModel);
}

// The same model class as Recruit1 but a separate instance in the model set, with its own times
// and unlock floor.
XianDingZhaoMuModel* XianShiActiveRules::Recruit2() {
  VEYRUN_HOTFIX(&XianShiActiveRules::Recruit2);
  return ModelOf(&ModelSet::xianDingZhaoMu2Model);
}

XianShiDaZaoModel* XianShiActiveRules::Forging() {
  VEYRUN_HOTFIX(&XianShiActiveRules::Forging);
  return ModelOf(&ModelSet::xianShiDaZaoModel);
}

// --- Entries

template <class Self, class Base>
Prefab::Node XianShiActiveEntries<Self, Base>::XianDingZhaoMuNode() {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::XianDingZhaoMuNode);
  using namespace Prefab;
  using E = XianShiActiveEntries;
  // The time and its caption are separate labels here. The Pre and Start captions occupy the same
  // spot at (100, -30), so only one may be active at a time; Update switches them as a pair.
  return Entry<E>(
      "btnXianDingZhaoMu", "限时招募", &E::btnXianDingZhaoMu, &E::widgetXianDingZhaoMu, &E::ptXianDingZhaoMu,
      "ptXianDingZhaoMu",
      {
          Node("imgXianDingZhaoMu").At(-140, 0).Add(Texture().Size(100, 100).Depth(2), &E::imgXianDingZhaoMu),
          Node("txtXianDingZhaoMu").At(-40, -30).Add(Label().Size(160, 32).Depth(2), &E::txtXianDingZhaoMu),
          // Before the start: the free hero after the count-down; from the start on: its end.
          Node("objXianDingZhaoMuPre")
              .Bind(&E::objXianDingZhaoMuPre)
              .Children({
                  Node("txtXianDingZhaoMuPre")
                      .At(100, -30)
                      .Add(Label().Size(200, 32).Depth(2), &E::txtXianDingZhaoMuPre),
              }),
          Node("objXianDingZhaoMuStart")
              .Bind(&E::objXianDingZhaoMuStart)
              .Children({
                  Node("Label").At(100, -30).Add(Label("后结束").Size(200, 32).Depth(2)),
              }),
      });
}

template <class Self, class Base>
Prefab::Node XianShiActiveEntries<Self, Base>::XianDingZhaoMu2Node() {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::XianDingZhaoMu2Node);
  using E = XianShiActiveEntries;
  // One label is enough because WindowText joins the time and its suffix into a single string.
  return TimedEntry<E>("btnXianDingZhaoMu2", "限时招募", &E::btnXianDingZhaoMu2, &E::widgetXianDingZhaoMu2,
                       "txtXianDingZhaoMu2", &E::txtXianDingZhaoMu2, &E::ptXianDingZhaoMu2, "ptXianDingZhaoMu2");
}

template <class Self, class Base>
Prefab::Node XianShiActiveEntries<Self, Base>::XianShiDaZaoNode() {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::XianShiDaZaoNode);
  using E = XianShiActiveEntries;
  return TimedEntry<E>("btnXianShiDaZao", "限时打造", &E::btnXianShiDaZao, &E::widgetXianShiDaZao, "txtXianShiDaZao",
                       &E::txtXianShiDaZao, &E::ptXianShiDaZao, "ptXianShiDaZao");
}

namespace {

// The subscriptions, in their start order.
template <class E>
struct Subscription {
  int32_t code;
  void (E::*handler)(const Payload&);
};

// StartEntries and StopEntries both walk this table, so a row added here is subscribed and removed
// without further edits. ShowView is not listed: the responses move recruitment 1's dot but do not
// decide whether its entry is visible.
template <class E>
constexpr std::array<Subscription<E>, 5> kSubscriptions{{
    {Opcodes::RESPONSE_SHOP, &E::OnShop},
    {Opcodes::RESPONSE_XIANDINGZHAOMU, &E::OnXianDingZhaoMu},
    {Opcodes::RESPONSE_XIANDINGZHAOMU2, &E::OnXianDingZhaoMu2},
    {Opcodes::RESPONSE_XIANSHICLP, &E::OnXianShiDaZao},
    {Opcodes::RESPONSE_WUJING, &E::OnWuJin},
}};

}  // namespace

template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::StartEntries() {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::StartEntries, this);
  // The tap handlers hold a tracked reference instead of `this`, so a tap arriving after the
  // screen is gone finds null and does nothing.
  Engine::Ref<Self> me(&self());
  for (const Engine::Ref<Engine::GameObject>& entry : {btnXianDingZhaoMu, btnXianDingZhaoMu2, btnXianShiDaZao})
    BindClick(entry.Get(), [me](Engine::GameObject* clicked) {
      if (Self* owner = me.Get()) owner->BtnClick(clicked);
    });
  EventCenter& bus = EventCenter::instance();
  for (const auto& s : kSubscriptions<XianShiActiveEntries>)
    bus.AddListener(s.code, CallBackFunctionWithObject::Make(this, s.handler));
  // The first drawing comes from whatever the models hold already, without waiting for a response.
  // ShowView runs last and is the one step here that decides whether recruitment 1 is visible.
  OnXianDingZhaoMu({});
  OnXianDingZhaoMu2({});
  OnXianShiDaZao({});
  OnWuJin({});
  OnShop({});
  ShowView({});
}

// Nothing is stored from the start: each callback is built again from the same object and handler
// pair. Both must stay identical to those used in StartEntries for the removal to find its
// subscription.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::StopEntries() {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::StopEntries, this);
  EventCenter& bus = EventCenter::instance();
  for (const auto& s : kSubscriptions<XianShiActiveEntries>)
    bus.RemoveListener(s.code, CallBackFunctionWithObject::Make(this, s.handler));
}

// Touches the dot alone, so the layout is left as it is. The flags are read from RedPointManager
// and must be up to date before this runs.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::OnXianDingZhaoMu(const Payload&) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::OnXianDingZhaoMu, this, Payload());
  ShowObject(ptXianDingZhaoMu, Recruit1Dot());
}

template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::OnXianDingZhaoMu2(const Payload&) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::OnXianDingZhaoMu2, this, Payload());
  ShowObject(ptXianDingZhaoMu2, Recruit2Dot());
}

template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::OnXianShiDaZao(const Payload&) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::OnXianShiDaZao, this, Payload());
  ShowObject(ptXianShiDaZao, ForgingDot());
}

// Refreshes all three dots whichever event the shop response concerned, since each event has a
// shop flag among its three.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::OnShop(const Payload&) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::OnShop, this, Payload());
  ShowObject(ptXianDingZhaoMu, Recruit1Dot());
  ShowObject(ptXianDingZhaoMu2, Recruit2Dot());
  ShowObject(ptXianShiDaZao, ForgingDot());
}

// A missing model hides its entry, because the null test comes before the window test. The layout
// call comes last so that it sees the final state of both entries.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::OnWuJin(const Payload&) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::OnWuJin, this, Payload());
  OnShop({});
  const int64_t now = XianShiActiveRules::Now();
  const XianDingZhaoMuModel* recruit2 = XianShiActiveRules::Recruit2();
  const XianShiDaZaoModel* forging = XianShiActiveRules::Forging();
  ShowObject(btnXianDingZhaoMu2, recruit2 && XianShiActiveRules::Inside(now, recruit2->startTime, recruit2->endTime));
  ShowObject(btnXianShiDaZao, forging && XianShiActiveRules::Inside(now, forging->startTime, forging->endTime));
  self().ResetLiBaoPos();
}

// Hidden is the starting assumption, and only a running window together with a found hero
// overturns it. A second call can therefore also hide an entry shown earlier.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::ShowView(const Payload&) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::ShowView, this, Payload());
  const int64_t now = XianShiActiveRules::Now();
  const XianDingZhaoMuModel* recruit1 = XianShiActiveRules::Recruit1();
  bool shown = false;
  if (recruit1 && XianShiActiveRules::Inside(now, recruit1->preTime, recruit1->endTime)) {
    // An entry without its featured hero would show a blank name and portrait: it stays hidden.
    if (const StaticHeroVo* hero = XianShiActiveRules::FeaturedHero(Self::kClassName)) {
      // The path is the shared root, the hero's icon name and the suffix of the showing class, so
      // each screen can use its own picture variant.
      LoadPortrait(std::string(XianShiActiveRules::kPortraitRoot) + hero->icon + Self::kPortraitSuffix);
      SetText(txtXianDingZhaoMuPre, "后免费获得" + hero->shotName);
      // Set here so that the field is valid before the first frame; Update recomputes it for as
      // long as the entry is shown.
      xiandingzhaomuTargetTime = XianShiActiveRules::Recruit1Target(*recruit1, now);
      shown = true;
    }
  }
  ShowObject(btnXianDingZhaoMu, shown);
  ShowObject(ptXianDingZhaoMu, Recruit1Dot());
  self().ResetLiBaoPos();
}

// The load finishes later, possibly after the screen is destroyed, so the callback looks its owner
// up again through a tracked reference. Without an asset manager the portrait stays as it was.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::LoadPortrait(const std::string& path) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::LoadPortrait, this, path);
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  Engine::Ref<Self> me(&self());
  assets->LoadAsync(
      path, Assets::AssetKind::Texture,
      YooAssetManager::OnAssetHandle([me, path](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
        Self* owner = me.Get();
        if (!owner) {
          // Gone before the portrait came: nothing keeps it.
          if (handle) handle->Release();
          return;
        }
        // The handle joins the owner's list before the asset is checked, so a load that brought a
        // handle but no asset is still kept track of.
        if (handle) owner->assetHandles.push_back(std::move(handle));
        if (!asset) return;
        if (Ui::Texture* image = owner->imgXianDingZhaoMu.Get()) image->mainTexture = path;
      }));
}

// All three entries use the one clock value read at the top, so their texts and switches agree
// within a frame. An event without its model is skipped and its entry left untouched.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::Update() {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::Update, this);
  const int64_t now = XianShiActiveRules::Now();
  if (const XianDingZhaoMuModel* recruit1 = XianShiActiveRules::Recruit1(); recruit1 && Shown(btnXianDingZhaoMu)) {
    // Never hidden here: left open past the end, the count-down rests at "00:00:00".
    xiandingzhaomuTargetTime = XianShiActiveRules::Recruit1Target(*recruit1, now);
    SetText(txtXianDingZhaoMu, AITool::GetCountDownString5(xiandingzhaomuTargetTime));
    // False at the exact start time, when Recruit1Target still returns the start, so the free-hero
    // caption stays beside a count-down to that moment.
    const bool started = recruit1->startTime < now;
    ShowObject(objXianDingZhaoMuPre, !started);
    ShowObject(objXianDingZhaoMuStart, started);
  }
  if (const XianDingZhaoMuModel* recruit2 = XianShiActiveRules::Recruit2())
    UpdateTimed(btnXianDingZhaoMu2, txtXianDingZhaoMu2, recruit2->startTime, recruit2->endTime, recruit2->xd2OpenLevel,
                "免费获得2个圣光", "后赠送英雄品质伙伴", now);
  if (const XianShiDaZaoModel* forging = XianShiActiveRules::Forging())
    UpdateTimed(btnXianShiDaZao, txtXianShiDaZao, forging->startTime, forging->endTime, forging->openLevel,
                "免费获得两个陈列品套装", "后开始", now);
}

// Visibility depends on the end alone, so the entry also appears ahead of its start. For a window
// of 1000 to 5000, a clock of 500 shows it with the text before the start, 1000 switches to the
// closing count-down, and 5000 hides it.
template <class Self, class Base>
void XianShiActiveEntries<Self, Base>::UpdateTimed(const Engine::Ref<Engine::GameObject>& entry,
                                                   const Engine::Ref<Ui::Label>& label, int64_t start, int64_t end,
                                                   int32_t openLevel, const char* locked, const char* beforeStart,
                                                   int64_t now) {
  VEYRUN_HOTFIX_OF(Self, &XianShiActiveEntries::UpdateTimed, this, entry, label, start, end, openLevel, locked,
                   beforeStart, now);
  if (now < end) {
    // The layout runs only when visibility changes, not every frame. The second test matters for a
    // missing entry: Shown is false for it each time, and the layout would otherwise be redone
    // every frame.
    if (!Shown(entry) && entry) {
      ShowObject(entry, true);
      self().ResetLiBaoPos();
    }
    SetText(label, XianShiActiveRules::WindowText(start, end, openLevel, locked, beforeStart, now));
  } else if (Shown(entry)) {
    ShowObject(entry, false);
    self().ResetLiBaoPos();
  }
}

// The template bodies live in this source file, so only the pairs instantiated here can be linked.
// Another screen needs its own line, with its full class definition included above.
template class XianShiActiveEntries<HomeCityActiveCompont, Engine::Behaviour>;
template class XianShiActiveEntries<XianShiActivePanel, BasePanel>;

}  // namespace Veyrun
