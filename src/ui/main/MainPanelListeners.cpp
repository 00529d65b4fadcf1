// The main panel's listener table and the tab dots its handlers refresh. The dots only read the
// flags of RedPointManager, whose own handlers for the same codes run first (it subscribes when
// the start sequence ends, before the main scene exists).

#include <initializer_list>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/main/MainPanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {

namespace {

using Events = GameEventTypeDefine;
using Flag = RedPointManager::Flag;

// The home-city tab's dot shows while any of these is set.
constexpr Flag kZhuChengFlags[] = {
    Flag::blChenLiePin,           Flag::blTuJianHero,          Flag::blShenGeShiLian,
    Flag::blQunXingZanGe,         Flag::blShenHuaShiLian,      Flag::blZhaoMu,
    Flag::blXueZhanBuZhen,        Flag::blXueZhan,             Flag::blXueZhanBiWu,
    Flag::blXueZhanEmail,         Flag::blQianDao,             Flag::blShenYuanEveryday,
    Flag::blShenYuanCanZhan,      Flag::blWuJinTask,           Flag::blDaZao,
    Flag::blEverydayTask,         Flag::blActive30,            Flag::blPVP,
    Flag::blChengJiu,             Flag::blEveryDayFuBen,       Flag::blXianDingZhaoMuShop,
    Flag::blXianDingZhaoMu,       Flag::blShouChong,           Flag::blQiYue,
    Flag::blLeiChong,             Flag::blXianDingZhaoMuZhuanJi2, Flag::blXianDingZhaoMuZhuanJi,
    Flag::blMobileAD,             Flag::blCaiCai,              Flag::blWeiMianZhanEmail,
    Flag::blWeiMianZhanBiWu,      Flag::blWeiMianZhanBaoMing,  Flag::blWeiMianZhanDailyReward,
    Flag::blWeiMianZhanDuanWeiReward, Flag::blJiTan,           Flag::blZhanLing,
    Flag::blZhanLingTask,         Flag::blShuangMianBoss,      Flag::blShouLingZhan,
    Flag::blShouLingZhanBoss,     Flag::blShouLingZhanEmail,
};
// Makes a change to the list deliberate: adding or dropping a flag breaks the build until the
// number is updated. It counts entries only, so a flag listed twice in place of another would
// pass.
static_assert(std::size(kZhuChengFlags) == 41);

// Stops at the first flag that is set; an empty list gives false.
bool Any(std::initializer_list<Flag> flags) {
  const RedPointManager& dots = RedPointManager::Instance();
  for (Flag flag : flags)
    if (dots.Value(flag)) return true;
  return false;
}

// Sets the dot in both directions, so a refresh also hides a dot whose reason has gone. A dot that
// no longer exists is skipped.
void Show(const Engine::Ref<Engine::GameObject>& dot, bool show) {
  if (Engine::GameObject* object = dot.Get()) object->SetActive(show);
}

// Whether the tab's bar button is enabled (a missing button counts as locked).
bool TabEnabled(const MainPanel& panel, int32_t index) {
  // Repeats the lookup of MainPanel::TabButton, which is private and so out of reach for a free
  // function. It works on the index stored in the button, not on the position in the list.
  const SelectGroup* bar = panel.selectGroup.Get();
  if (!bar) return false;
  for (const Engine::Ref<SelectBtn>& button : bar->selects)
    if (button && button->index == index) return button->Enable();
  return false;
}

// Adding a row here is enough, since AddListeners and RemoveListeners both walk this table. A code
// may have several rows, as RESPONSE_WORLD and RESPONSE_MAINTASK do, and a handler may serve two
// codes, as OnShuangMianBoss does. Client events and server opcodes share one number space on the
// bus, so their values must not overlap, or a handler would be given the other's payload.
constexpr MainPanel::Listener kListeners[] = {
    {Events::PaySuccess, &MainPanel::PaySuccess},
    {Events::PayFail, &MainPanel::PayFail},
    {Events::PnClose, &MainPanel::OnPnClose},
    {Events::PnOpen, &MainPanel::OnPnOpen},
    {Events::TanSuoLockView, &MainPanel::TanSuoLockView},
    {Opcodes::RESPONSE_WORLD, &MainPanel::OnTanSuoChuanSong},
    {Opcodes::RESPONSE_WORLD, &MainPanel::OnTanSuoMap},
    {Opcodes::RESPONSE_MAINTASK, &MainPanel::OnMainTaskSystemOpen},
    {Opcodes::RESPONSE_MAINTASK, &MainPanel::OnMainTask},
    {Opcodes::RESPONSE_ROLE_INFO, &MainPanel::OnRoleInfo},
    {Opcodes::RESPONSE_PACKAGE, &MainPanel::OnPackage},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &MainPanel::OnRoleHero},
    {Opcodes::RESPONSE_BUZHEN, &MainPanel::OnBuZhen},
    {Opcodes::RESPONSE_FRIEND_IFNO, &MainPanel::OnFriend},
    {Opcodes::RESPONSE_ROLE_SKILL, &MainPanel::OnRoleSkill},
    {Events::ChengHaoTip, &MainPanel::OnChengHaoTip},
    {Opcodes::RESPONSE_EMAIL, &MainPanel::OnEmail},
    {Opcodes::RESPONSE_QINGYI, &MainPanel::OnQingYi},
    {Opcodes::RESPONSE_BAOSHI, &MainPanel::OnBaoShi},
    {Opcodes::RESPONSE_WUJING, &MainPanel::OnWuJin},
    {Opcodes::RESPONSE_JJC_DATA, &MainPanel::OnPVPData},
    {Opcodes::RESPONSE_YINGLING, &MainPanel::OnJiTan},
    {Opcodes::RESPONSE_SHOP, &MainPanel::OnShop},
    {Opcodes::RESPONSE_CHONGZHI, &MainPanel::OnChongZhi},
    {Opcodes::RESPONSE_HERO_TUJIAN, &MainPanel::OnHeroTuJian},
    {Opcodes::RESPONSE_ACTIVE15, &MainPanel::OnActive15},
    {Opcodes::RESPONSE_CHENGJIU, &MainPanel::OnChengJiu},
    {Opcodes::RESPONSE_XUEZHAN, &MainPanel::OnXueZhan},
    {Opcodes::RESPONSE_XUEZHAN_BIWU, &MainPanel::OnXueZhanBiWu},
    {Opcodes::RESPONSE_XUEZHAN_EMAIL, &MainPanel::OnXueZhanEmail},
    {Opcodes::RESPONSE_BOSS_HUODONG_DATA2, &MainPanel::OnShuangMianBoss},
    {Opcodes::RESPONSE_BOSS_HUODONG_ME_INFO2, &MainPanel::OnShuangMianBoss},
    {Opcodes::RESPONSE_WEIMIANZHAN_EMAIL, &MainPanel::OnWeiMianZhanEmail},
    {Opcodes::RESPONSE_WEIMIANZHAN_BIWU, &MainPanel::OnWeiMianZhanBiWu},
    {Opcodes::RESPONSE_WEIMIANZHAN_DATA, &MainPanel::OnWeiMianZhanData},
    {Opcodes::RESPONSE_ACTIVE30, &MainPanel::OnActive30},
    {Opcodes::RESPONSE_CAICAI, &MainPanel::OnCaiCai},
    {Opcodes::RESPONSE_BOSSRAID_DATA, &MainPanel::OnBossRaidData},
    {Opcodes::RESPONSE_BOSSRAID_MEDATA, &MainPanel::OnBossRaidMeData},
    {Opcodes::RESPONSE_BOSSRAID_EMAIL, &MainPanel::OnBossRaidEmail},
    {Opcodes::RESPONSE_CHENLIEPIN, &MainPanel::OnChenLiePin},
    {Opcodes::RESPONSE_SHENYUAN_MEDATA, &MainPanel::OnShenYuan},
    {Opcodes::RESPONSE_QunXingZanGe, &MainPanel::OnQunXingZanGe},
    {Opcodes::RESPONSE_ShenGeShiLian, &MainPanel::OnShenGeShiLian},
    {Opcodes::RESPONSE_FUBEN_EVERYDAY, &MainPanel::OnFuBen},
    {Opcodes::RESPONSE_EVERYDAYTASK, &MainPanel::OnEverydayTask},
    {Opcodes::RESPONSE_XIANDINGZHAOMU, &MainPanel::OnXianDingZhaoMu},
    {Opcodes::RESPONSE_ShenHuaBoss, &MainPanel::OnShenHuaShiLian},
    {Opcodes::RESPONSE_ACTIVE_MANHUANG, &MainPanel::OnWuJinTask},
    {Opcodes::RESPONSE_ZHANLING, &MainPanel::OnZhanLing},
    {Opcodes::RESPONSE_WUJING2, &MainPanel::OnWuJinJinJie},
    {Events::OnMobileADRedpoint, &MainPanel::OnMobileADRedpoint},
    {Events::ShouLingZhanTip, &MainPanel::OnShouLingZhanTip},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const MainPanel::Listener> MainPanel::Listeners() {
  VEYRUN_HOTFIX(&MainPanel::Listeners);
  return kListeners;
}

// Each call subscribes the whole table, so it has to be matched by one RemoveListeners; Start and
// OnDestroy form that pair.
void MainPanel::AddListeners() {
  VEYRUN_HOTFIX(&MainPanel::AddListeners, this);
  EventCenter& bus = EventCenter::instance();
  for (const Listener& row : Listeners()) bus.AddListener(row.code, CallBackFunctionWithObject::Make(this, row.handler));
  // A platform logout logs the game out while the main panel exists.
  if (GameMain* main = GameMain::instance.Get()) {
    // The callback is kept in a member because it is bound to the GameMain of this moment.
    // Building it again at removal could meet a different instance, or none.
    quitListener_ = CallBackFunctionWithObject::Make(main, &GameMain::Quit);
    bus.AddListener(Events::SDKLogout, quitListener_);
  }
}

// Builds each callback anew from the same object and handler that AddListeners used, so the two
// loops must stay alike.
void MainPanel::RemoveListeners() {
  VEYRUN_HOTFIX(&MainPanel::RemoveListeners, this);
  EventCenter& bus = EventCenter::instance();
  for (const Listener& row : Listeners())
    bus.RemoveListener(row.code, CallBackFunctionWithObject::Make(this, row.handler));
  // Empty when no GameMain existed as the panel started; then there is no logout listener to
  // remove. Resetting it afterwards makes a second call skip this step.
  if (!quitListener_.Empty()) bus.RemoveListener(Events::SDKLogout, quitListener_);
  quitListener_ = {};
}

// Each of these works out its dot from the current flags and not from the dot's previous state, so
// the order has no effect on the result and repeated calls do no harm.
void MainPanel::UpdateRedPoint() {
  VEYRUN_HOTFIX(&MainPanel::UpdateRedPoint, this);
  UpdateZhuJuePoint();
  UpdateHuoBanPoint();
  UpdateBuZhenPoint();
  UpdateZhuChengPoint();
  UpdateTanSuoPoint();
}

// Needs an enabled button as well as a flag: with blFriend set while tab 0 is still locked, the
// dot stays hidden. That is why OnMainTaskSystemOpen refreshes this dot after it changes the
// buttons.
void MainPanel::UpdateZhuJuePoint() {
  VEYRUN_HOTFIX(&MainPanel::UpdateZhuJuePoint, this);
  Show(zhuJuePoint, TabEnabled(*this, 0) && Any({Flag::blRoleSkill, Flag::blFriend, Flag::blChengHao}));
}

void MainPanel::UpdateZhuChengPoint() {
  VEYRUN_HOTFIX(&MainPanel::UpdateZhuChengPoint, this);
  bool any = false;
  const RedPointManager& dots = RedPointManager::Instance();
  // Walks the array directly because Any takes an initializer_list. Once one flag is found set,
  // the short-circuit skips reading the others.
  for (Flag flag : kZhuChengFlags) any = any || dots.Value(flag);
  Show(zhuChengPoint, TabEnabled(*this, 1) && any);
}

// There is no check of the button, because tab 2 has no unlock task and OnMainTaskSystemOpen does
// not change its state.
void MainPanel::UpdateTanSuoPoint() {
  VEYRUN_HOTFIX(&MainPanel::UpdateTanSuoPoint, this);
  Show(tanSuoPoint, Any({Flag::blTanSuoProgress, Flag::blPackage, Flag::blEmail, Flag::blTanSuoDiYuMode}));
}

void MainPanel::UpdateHuoBanPoint() {
  VEYRUN_HOTFIX(&MainPanel::UpdateHuoBanPoint, this);
  Show(huoBanPoint, TabEnabled(*this, 3) && Any({Flag::blRoleHero, Flag::blRoleHeroQingYi}));
}

// Depends on a single flag, so of the event handlers below only OnBuZhen refreshes it.
void MainPanel::UpdateBuZhenPoint() {
  VEYRUN_HOTFIX(&MainPanel::UpdateBuZhenPoint, this);
  Show(buZhenPoint, TabEnabled(*this, 4) && Any({Flag::blBuZhen}));
}

// A handler that refreshes dots, in the order given.
#define VEYRUN_MAIN_DOTS(name, ...)                \
  void MainPanel::name(const Payload& obj) {       \
    VEYRUN_HOTFIX(&MainPanel::name, this, obj);    \
    for (void (MainPanel::*dot)() : {__VA_ARGS__}) \
      (this->*dot)();                              \
  }

namespace {
// Short names for the argument lists below. They all have the same member-pointer type, which lets
// the macro loop over them in one braced list.
constexpr auto kZhuJue = &MainPanel::UpdateZhuJuePoint;
constexpr auto kZhuCheng = &MainPanel::UpdateZhuChengPoint;
constexpr auto kTanSuo = &MainPanel::UpdateTanSuoPoint;
constexpr auto kHuoBan = &MainPanel::UpdateHuoBanPoint;
constexpr auto kBuZhen = &MainPanel::UpdateBuZhenPoint;
}  // namespace

// The payload is not read: the handlers only redraw from flags that are already up to date. Each
// list must name the tabs whose dot depends on what the message can change. OnFriend refreshes tab
// 0 alone because blFriend is used only there, while OnPackage refreshes tabs 1, 0, 3 and 2. When
// a flag is moved to another tab's dot, the handler for its message must name that dot too, or it
// stays out of date until some other refresh.
VEYRUN_MAIN_DOTS(OnTanSuoMap, kTanSuo)
VEYRUN_MAIN_DOTS(OnMainTask, kTanSuo)
VEYRUN_MAIN_DOTS(OnRoleInfo, kZhuJue, kHuoBan, kZhuCheng)
VEYRUN_MAIN_DOTS(OnPackage, kZhuCheng, kZhuJue, kHuoBan, kTanSuo)
VEYRUN_MAIN_DOTS(OnRoleHero, kHuoBan, kZhuCheng)
VEYRUN_MAIN_DOTS(OnBuZhen, kHuoBan, kBuZhen, kZhuCheng)
VEYRUN_MAIN_DOTS(OnFriend, kZhuJue)
VEYRUN_MAIN_DOTS(OnRoleSkill, kZhuJue)
VEYRUN_MAIN_DOTS(OnChengHaoTip, kZhuJue)
VEYRUN_MAIN_DOTS(OnEmail, kTanSuo)
VEYRUN_MAIN_DOTS(OnQingYi, kHuoBan)
VEYRUN_MAIN_DOTS(OnBaoShi, kHuoBan)
VEYRUN_MAIN_DOTS(OnWuJin, kZhuCheng)
VEYRUN_MAIN_DOTS(OnPVPData, kZhuCheng)
VEYRUN_MAIN_DOTS(OnJiTan, kZhuCheng)
VEYRUN_MAIN_DOTS(OnShop, kZhuCheng)
VEYRUN_MAIN_DOTS(OnChongZhi, kZhuCheng)
VEYRUN_MAIN_DOTS(OnHeroTuJian, kZhuCheng)
VEYRUN_MAIN_DOTS(OnActive15, kZhuCheng)
VEYRUN_MAIN_DOTS(OnChengJiu, kZhuCheng)
VEYRUN_MAIN_DOTS(OnXueZhan, kZhuCheng)
VEYRUN_MAIN_DOTS(OnXueZhanBiWu, kZhuCheng)
VEYRUN_MAIN_DOTS(OnXueZhanEmail, kZhuCheng)
VEYRUN_MAIN_DOTS(OnShuangMianBoss, kZhuCheng)
VEYRUN_MAIN_DOTS(OnWeiMianZhanEmail, kZhuCheng)
VEYRUN_MAIN_DOTS(OnWeiMianZhanBiWu, kZhuCheng)
VEYRUN_MAIN_DOTS(OnWeiMianZhanData, kZhuCheng)
VEYRUN_MAIN_DOTS(OnActive30, kZhuCheng)
VEYRUN_MAIN_DOTS(OnCaiCai, kZhuCheng)
VEYRUN_MAIN_DOTS(OnBossRaidData, kZhuCheng)
VEYRUN_MAIN_DOTS(OnBossRaidMeData, kZhuCheng)
VEYRUN_MAIN_DOTS(OnBossRaidEmail, kZhuCheng)
VEYRUN_MAIN_DOTS(OnChenLiePin, kZhuCheng)
VEYRUN_MAIN_DOTS(OnShenYuan, kZhuCheng)
VEYRUN_MAIN_DOTS(OnQunXingZanGe, kZhuCheng)
VEYRUN_MAIN_DOTS(OnShenGeShiLian, kZhuCheng)
VEYRUN_MAIN_DOTS(OnFuBen, kZhuCheng)
VEYRUN_MAIN_DOTS(OnEverydayTask, kZhuCheng)
VEYRUN_MAIN_DOTS(OnXianDingZhaoMu, kZhuCheng)
VEYRUN_MAIN_DOTS(OnShenHuaShiLian, kZhuCheng)
VEYRUN_MAIN_DOTS(OnWuJinTask, kZhuCheng)
VEYRUN_MAIN_DOTS(OnZhanLing, kZhuCheng)
VEYRUN_MAIN_DOTS(OnWuJinJinJie, kZhuCheng)
VEYRUN_MAIN_DOTS(OnMobileADRedpoint, kZhuCheng)
VEYRUN_MAIN_DOTS(OnShouLingZhanTip, kZhuCheng)

#undef VEYRUN_MAIN_DOTS

}  // namespace Veyrun
