/*
 * Draws the state bar of a running battle in three forms: level, player against player, and boss.
 * Create stores the battle, and ifWorking then lets Update redraw the countdown from the frames
 * the battle has left. The first two forms fill in names and powers during Create. The boss form
 * only subscribes there: one event lays out the hp tubes from the boss fighter, and a second
 * redraws them by comparing that fighter with the values remembered from earlier draws, so the
 * layout event has to come first. Closing a bar stops its updates but leaves the last picture
 * standing.
 */
#include "ui/battle/bars/BattleStateBars.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/BattleScreenSeams.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/tools/text/PublicTool.h"
#include "models/ModelSet.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/bars/HeadStateBar.h"
#include "ui/battle/bars/IRaceTrialLevel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Type = BattleTypeDefine;

constexpr int32_t kFramesPerSecond = 30;
// One minute of frames, 60 × 30; it has to change together with kFramesPerSecond.
constexpr int32_t kFramesPerMinute = 1800;
constexpr const char* kUnnamed = "Dravik";

template <class W>
void SetShown(const Engine::Ref<W>& widget, bool shown) {
  if (W* w = widget.Get()) w->gameObject()->SetActive(shown);
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Asked anew on each update, so drawing pauses while models are off and picks up the current state
// once they are on again.
bool PresentationOn() { return BattleFxCenter::instance && BattleFxCenter::instance->ifUseModel; }

// Gives -1 when there is no control or no model, so callers can compare types without checking for
// null first.
int32_t TypeOf(const BattleControl* control) {
  return control && control->battleModel ? control->battleModel->battleType : -1;
}

// The frames left, capped at the battle's frame budget, and the time bar's share of it.
struct Countdown {
  int64_t frames = 0;
  float rate = 0;
};

bool CountdownOf(const BattleControl* control, Countdown& out) {
  if (!control || !control->battleCenter) return false;
  // A negative budget becomes 0, because std::clamp below needs its upper bound to be no less than
  // its lower one.
  const int64_t length = std::max<int64_t>(control->batTool.zongZhenShu, 0);
  out.frames = std::clamp<int64_t>(control->battleCenter->surplusFrame, 0, length);
  // The zero check avoids a division by zero; a battle without a frame budget shows an empty time
  // bar.
  out.rate = length > 0 ? static_cast<float>(out.frames) / static_cast<float>(length) : 0.f;
  return true;
}

// Pads to two digits for values of 0 and above: 7 gives "07", 12 gives "12", and 120 stays "120".
std::string TwoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Draws the countdown of a bar; minutes and seconds on the boss bar, whole seconds on the others.
void DrawCountdown(const BattleControl* control, const Engine::Ref<Ui::Label>& label,
                   const Engine::Ref<Ui::Sprite>& timeBar, Engine::Vector3& scale, bool minutes) {
  Countdown left;
  // Without a battle the label and the bar keep what they last showed.
  if (!CountdownOf(control, left)) return;
  if (Ui::Label* l = label.Get()) {
    // Partial seconds are dropped. With 2750 frames left the boss bar shows "01:31": one minute
    // takes 1800 frames, and the remaining 950 make 31 whole seconds. The other bars would show
    // "91".
    if (minutes)
      l->text = TwoDigits(left.frames / kFramesPerMinute) + ":" +
                TwoDigits(left.frames % kFramesPerMinute / kFramesPerSecond);
    else
      l->text = std::to_string(left.frames / kFramesPerSecond);
  }
  // The share becomes the bar's x scale, so 450 of 1800 frames draw a quarter of the width. The
  // caller's vector is updated even when the sprite is missing.
  scale = {left.rate, 1, 1};
  if (Ui::Sprite* bar = timeBar.Get()) bar->transform()->SetLocalScale(scale);
}

void ResetTimeBar(const Engine::Ref<Ui::Sprite>& timeBar, Engine::Vector3& scale) {
  scale = Engine::Vector3::one();
  if (Ui::Sprite* bar = timeBar.Get()) bar->transform()->SetLocalScale(scale);
}

// The power of the owned heroes on the formation's positions, plus the allied template's.
int64_t OwnPower(const BuZhenVo* buZhen, bool withAlly) {
  int64_t power = 0;
  // Positions whose index yields no hero add nothing, and a missing hero model or formation leaves
  // the sum at 0.
  if (HeroModel* heroes = ModelOf(&ModelSet::heroModel); heroes && buZhen)
    for (const BuZhenPosVo& pos : buZhen->poses)
      if (const HeroVo* hero = heroes->GetHeroVoByIndex(pos.heroIndex)) power += hero->zhanli;
  // The level bar asks for the ally's share; the player-versus-player bar leaves it out.
  if (withAlly)
    if (const BuZhenModel* buZhenModel = ModelOf(&ModelSet::buZhenModel); buZhenModel && buZhenModel->allyVo)
      power += buZhenModel->allyVo->zhanli;
  return power;
}

// The player's name; a role still named by its id is shown as hidden "Dravik".
void ShowPlayerName(const Engine::Ref<Ui::Label>& label) {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const bool named = role && role->roleId != role->roleName;
  UITool::SetPlayerText(label.Get(), named ? role->roleName : kUnnamed);
  SetShown(label, named);
}

// The player's name, as written.
std::string OwnRoleName() {
  // Unlike ShowPlayerName, this leaves the label's visibility alone and does not compare the name
  // with the id. Without a role the name is empty.
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->roleName : std::string();
}

// Tweens a sprite's fill from where it is to `to`.
void TweenFillTo(Ui::Sprite* sprite, float to, float seconds) {
  if (!sprite) return;
  Engine::GameObject* go = sprite->gameObject();
  auto* tween = go->GetComponent<Ui::TweenFill>();
  if (!tween) tween = go->AddComponent<Ui::TweenFill>();
  // Starts from the fill on screen, so a second hit during a running tween carries on from where
  // the bar stands.
  tween->from = sprite->fillAmount;
  tween->to = to;
  tween->duration = seconds;
  tween->delay = 0;
  tween->PlayForward();
  tween->ResetToBeginning();
  if (seconds <= 0) tween->Finish();
}

// Sets a sprite's fill at once; a running fill tween ends there too.
void SetFill(Ui::Sprite* sprite, float rate) {
  if (!sprite) return;
  // Both ends of the tween are set to the new rate before it finishes; a tween left running would
  // overwrite the fill on its next step.
  if (auto* tween = sprite->gameObject()->GetComponent<Ui::TweenFill>()) {
    tween->from = rate;
    tween->to = rate;
    tween->Finish();
  }
  sprite->fillAmount = rate;
}

// Hp of the tubes: a tube size of 0 or less (a bad boss row) draws one full tube.
int64_t TubeLayers(int64_t hp, int64_t tube) { return tube > 0 ? hp / tube : 0; }
// With 1000 hp and tubes of 300, TubeLayers gives 3, TubeRest gives 100 and TubeRate draws a third
// of a tube. With a tube size of 0 there are no layers, the whole hp is the rest, and the rate is
// 1.
int64_t TubeRest(int64_t hp, int64_t tube) { return tube > 0 ? hp % tube : hp; }
float TubeRate(int64_t rest, int64_t tube) {
  if (tube <= 0) return 1;
  return std::clamp(static_cast<float>(rest) / static_cast<float>(tube), 0.f, 1.f);
}

// Hundredths of a percent in their shortest decimal form: 1000 → "10", 1234 → "12.34".
std::string Percent(int64_t p) {
  const int64_t whole = p / 100;
  int64_t frac = p % 100;
  // A value between -99 and -1 has a whole part of 0, which would lose the sign, so the minus is
  // written by hand: -50 becomes "-0.5".
  std::string text = (p < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
  // The remainder of a negative number is negative in C++, and the sign is already in the text.
  if (frac < 0) frac = -frac;
  if (frac == 0) return text;
  // A trailing zero is dropped, so 1250 gives "12.5", while 1205 keeps both digits as "12.05".
  if (frac % 10 == 0) return text + "." + std::to_string(frac / 10);
  return text + "." + TwoDigits(frac);
}

}  // namespace

// ---- Level bar.

Prefab::Node BattleStatePVE::Describe() {
  VEYRUN_HOTFIX(&BattleStatePVE::Describe);
  using namespace Prefab;
  using B = BattleStatePVE;
  return Node("pveZuJian")
      .Add(Widget().Size(720, 160))
      .Add(Script<BattleStatePVE>())
      .Children({
          Node("txtGuanKaName").At(0, 50).Add(Label(), &B::txtGuanKaName),
          Node("txtDaoJishi").At(0, 0).Add(Label("60").FontSize(28), &B::txtDaoJishi),
          Node("imgTime").At(0, -30).Add(Sprite(BattlePanel::kAtlas, "state_time").Size(400, 12), &B::imgTime),
          Node("txtZhanLi").At(-250, 20).Add(Label("0"), &B::txtZhanLi),
          Node("txtName").At(-250, -20).Add(Label(), &B::txtName),
          Node("txtEnemyZhanLi").At(250, 20).Add(Label("0"), &B::txtEnemyZhanLi),
          Node("groupGuanKaLv")
              .At(0, -60)
              .Inactive()
              .Bind(&B::groupGuanKaLv)
              .Children({
                  Node("txtGuanKaLv").At(-60, 0).Add(Label(), &B::txtGuanKaLv),
                  Node("txtGuanLeiXing").At(60, 0).Add(Label(), &B::txtGuanLeiXing),
              }),
      });
}

// Puts a full bar and a fixed "60" on screen until the first Update replaces them with the
// battle's real frames.
void BattleStatePVE::ResetCountdown() {
  VEYRUN_HOTFIX(&BattleStatePVE::ResetCountdown, this);
  SetText(txtDaoJishi, "60");
  ResetTimeBar(imgTime, scaleV3);
}

// Shows the floor number and mode name for the two tower-like types and hides the group for the
// others. The mode name doubles as the flag: while it is null, nothing is shown.
void BattleStatePVE::ShowFloor(int32_t battleType) {
  VEYRUN_HOTFIX(&BattleStatePVE::ShowFloor, this, battleType);
  int32_t floor = 0;
  const char* mode = nullptr;
  if (battleType == Type::WUJIN) {
    const WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel);
    // A missing model still shows the group, with floor 0, whereas a missing race trial row below
    // hides it.
    floor = wuJin ? wuJin->nowLevel : 0;
    mode = "蛮荒试炼";
  } else if (battleType == Type::SHENGE_SHILIAN) {
    if (const StaticShenGeShiLianVo* row = RaceTrialLevelSeam::Get().NowBattle()) {
      floor = row->level;
      mode = "神格试炼";
    } else {
      Engine::Debug::LogWarning("BattleStatePVE.Create: no race trial level is being fought; the floor is not shown");
    }
  }
  ShowObject(groupGuanKaLv, mode != nullptr);
  if (!mode) return;
  SetText(txtGuanKaLv, "第" + std::to_string(floor) + "层");
  SetText(txtGuanLeiXing, mode);
}

// Prepares the bar for a live battle. The formation and the enemy row are kept as shared owners,
// while a null enemy counts as power 0. The parameters are moved from here, so the code below has
// to read the members instead.
void BattleStatePVE::Create(std::shared_ptr<BuZhenVo> buZhen, std::shared_ptr<const StaticBattleEnemyVo> enemy,
                            BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVE::Create, this, buZhen, enemy, batControl);
  battleControl = batControl;
  buZhenVo = std::move(buZhen);
  enemyVo = std::move(enemy);
  ifWorking = true;
  SetText(txtZhanLi, AITool::ZipNumber(OwnPower(buZhenVo.get(), true)));
  SetText(txtEnemyZhanLi, AITool::ZipNumber(static_cast<int64_t>(enemyVo ? enemyVo->zhanli : 0)));
  ShowPlayerName(txtName);
  ResetCountdown();
  // Left empty here; ShowTxtGuanKaName fills it in afterwards for the types that show a level
  // name.
  SetText(txtGuanKaName, "");
  ShowFloor(TypeOf(batControl));
}

// Fills the bar from two recorded roles in place of the player's own data, taking the powers as
// recorded instead of summing heroes.
void BattleStatePVE::CreateManHuangVideo(std::shared_ptr<BatVideoRoleVo> a, std::shared_ptr<BatVideoRoleVo> b,
                                         BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVE::CreateManHuangVideo, this, a, b, batControl);
  battleControl = batControl;
  // The battle is already stored at this point, but without both roles ifWorking and the texts
  // stay as they were.
  if (!a || !b) return;
  aroleVo = std::move(a);
  broleVo = std::move(b);
  SetText(txtZhanLi, AITool::ZipNumber(aroleVo->zhanli));
  UITool::SetPlayerText(txtName.Get(), aroleVo->roleName);
  SetText(txtEnemyZhanLi, AITool::ZipNumber(broleVo->zhanli));
  SetText(txtGuanKaName, "");
  ifWorking = true;
  ResetCountdown();
}

#if VEYRUN_DEV_TOOLS
// Writes fixed labels where the powers would stand, since a hand-made test battle brings no
// formation or enemy row to this call.
void BattleStatePVE::CreateCeShi(BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVE::CreateCeShi, this, batControl);
  battleControl = batControl;
  ifWorking = true;
  SetText(txtZhanLi, "己方手动");
  ShowPlayerName(txtName);
  SetText(txtEnemyZhanLi, "测试敌方手动");
  ResetCountdown();
}
#endif

// Depends on the battle stored by a Create call. The listed types blank the name, FUBEN shows it,
// and the remaining types leave the label untouched.
void BattleStatePVE::ShowTxtGuanKaName(const std::string& guankaName) {
  VEYRUN_HOTFIX(&BattleStatePVE::ShowTxtGuanKaName, this, guankaName);
  constexpr int32_t kCleared[] = {Type::EVERYDAY_FUBEN, Type::WUJIN,    Type::BOSS,           Type::TESHUFUBEN,
                                  Type::BOSSHUODONG,    Type::SHENYUAN, Type::WEIJIE,         Type::SHENGE_SHILIAN,
                                  Type::ZHONGJIWUXIANBOSS};
  const int32_t type = TypeOf(battleControl.Get());
  if (std::find(std::begin(kCleared), std::end(kCleared), type) != std::end(kCleared))
    SetText(txtGuanKaName, "");
  else if (type == Type::FUBEN)
    SetText(txtGuanKaName, guankaName);
}

// Stops the countdown from being redrawn; the texts and the stored battle stay.
void BattleStatePVE::ClosePVEUI() {
  VEYRUN_HOTFIX(&BattleStatePVE::ClosePVEUI, this);
  ifWorking = false;
}

void BattleStatePVE::Update() {
  VEYRUN_HOTFIX(&BattleStatePVE::Update, this);
  if (!ifWorking || !PresentationOn()) return;
  DrawCountdown(battleControl.Get(), txtDaoJishi, imgTime, scaleV3, false);
}

// ---- Player-versus-player bar.

Prefab::Node BattleStatePVP::Describe() {
  VEYRUN_HOTFIX(&BattleStatePVP::Describe);
  using namespace Prefab;
  using B = BattleStatePVP;
  // Builds one of the two bet marks. It starts hidden and is bound to the field passed in, which
  // lets both sides share the same construction.
  auto mark = [](const char* name, float x, Engine::Ref<Engine::GameObject> B::*field) {
    return std::move(
        Node(name).At(x, -60).Inactive().Add(Sprite(BattlePanel::kAtlas, "state_yaxuan").Size(120, 30)).Bind(field));
  };
  return Node("pvpZuJian")
      .Add(Widget().Size(720, 160))
      .Add(Script<BattleStatePVP>())
      .Children({
          Node("txtDaoJishi").At(0, 0).Add(Label("60").FontSize(28), &B::txtDaoJishi),
          Node("imgTime").At(0, -30).Add(Sprite(BattlePanel::kAtlas, "state_time").Size(400, 12), &B::imgTime),
          Node("txtZhanLi").At(-250, 20).Add(Label("0"), &B::txtZhanLi),
          Node("txtName").At(-250, -20).Add(Label(), &B::txtName),
          Node("txtZhanLiEnemy").At(250, 20).Add(Label("0"), &B::txtZhanLiEnemy),
          Node("txtNameEnemy").At(250, -20).Add(Label(), &B::txtNameEnemy),
          mark("groupYouSelLeft", -250, &B::groupYouSelLeft),
          mark("groupYouSelRight", 250, &B::groupYouSelRight),
      });
}

void BattleStatePVP::ResetCountdown() {
  VEYRUN_HOTFIX(&BattleStatePVP::ResetCountdown, this);
  SetText(txtDaoJishi, "60");
  ResetTimeBar(imgTime, scaleV3);
}

// Shows the player's side from the formation and the opponent's from the role record. If either is
// missing, it returns before drawing or starting the countdown.
void BattleStatePVP::Create(std::shared_ptr<BuZhenVo> buZhen, std::shared_ptr<PVPRoleVo> pvpRole,
                            BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVP::Create, this, buZhen, pvpRole, batControl);
  battleControl = batControl;
  if (!buZhen || !pvpRole) return;
  buZhenVo = std::move(buZhen);
  pvpRoleVo = std::move(pvpRole);
  SetText(txtZhanLi, AITool::ZipNumber(OwnPower(buZhenVo.get(), false)));
  UITool::SetPlayerText(txtName.Get(), OwnRoleName());
  SetText(txtZhanLiEnemy, AITool::ZipNumber(pvpRoleVo->zhanli));
  // Refers into pvpRoleVo, which the bar now holds, and not into the parameter that was moved
  // from.
  const std::string& enemyName = pvpRoleVo->roleName;
  // The limit is counted in UTF-16 units, not bytes, so a common Chinese character counts once
  // even though it takes three bytes in UTF-8. A name over the limit is replaced whole, not cut
  // short.
  UITool::SetPlayerText(txtNameEnemy.Get(),
                        PublicTool::Utf16Length(enemyName) > kMaxEnemyName ? std::string(kNoName) : enemyName);
  ifWorking = true;
  ResetCountdown();
}

// Shows two recorded roles, the first on the left and the second on the right. A right side whose
// power is 0 or less is treated like a missing role, and nothing is drawn.
void BattleStatePVP::CreateBattleVideoPVP(std::shared_ptr<BatVideoRoleVo> a, std::shared_ptr<BatVideoRoleVo> b,
                                          BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVP::CreateBattleVideoPVP, this, a, b, batControl);
  battleControl = batControl;
  if (!a || !b || b->zhanli <= 0) return;
  aroleVo = std::move(a);
  broleVo = std::move(b);
  SetText(txtZhanLi, AITool::ZipNumber(aroleVo->zhanli));
  UITool::SetPlayerText(txtName.Get(), aroleVo->roleName);
  SetText(txtZhanLiEnemy, AITool::ZipNumber(broleVo->zhanli));
  UITool::SetPlayerText(txtNameEnemy.Get(), broleVo->roleName);
  ifWorking = true;
  ResetCountdown();
  // Other types hide both marks here, so none can remain from an earlier recording on the same
  // bar.
  if (TypeOf(batControl) != Type::CAICAIKANZHANDOU) {
    ShowObject(groupYouSelLeft, false);
    ShowObject(groupYouSelRight, false);
    return;
  }
  // In this type the powers written above are blanked again, leaving the names and the bet marks.
  SetText(txtZhanLi, "");
  SetText(txtZhanLiEnemy, "");
  const DravikCCCModel* bet = ModelOf(&ModelSet::dravikCCCModel);
  const int32_t camp = bet ? bet->yaCamp : 0;
  // No bet recorded: both marks stay as they are.
  if (camp != 1 && camp != 2) return;
  // Camp 1 marks the left side and camp 2 the right; setting both marks clears the opposite one.
  ShowObject(groupYouSelLeft, camp == 1);
  ShowObject(groupYouSelRight, camp == 2);
}

void BattleStatePVP::ClosePVPUI() {
  VEYRUN_HOTFIX(&BattleStatePVP::ClosePVPUI, this);
  ifWorking = false;
}

void BattleStatePVP::Update() {
  VEYRUN_HOTFIX(&BattleStatePVP::Update, this);
  if (!ifWorking || !PresentationOn()) return;
  DrawCountdown(battleControl.Get(), txtDaoJishi, imgTime, scaleV3, false);
}

// ---- Boss bar.

Prefab::Node BattleStateBoss::Describe() {
  VEYRUN_HOTFIX(&BattleStateBoss::Describe);
  using namespace Prefab;
  using B = BattleStateBoss;
  constexpr const char* kAtlas = BattlePanel::kAtlas;
  // Three colour pairs; each tube's under-tube is drawn beneath all tubes.
  std::vector<Node> tubes;
  // The numbered sprites of both loops are added in the same order because nowUseIndex picks a
  // tube and its under-tube by one shared index. The under-tubes start hidden until ShowPairInUse
  // decides.
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    tubes.push_back(std::move(
        Node("imgDiHp" + n).Add(Sprite(kAtlas, "boss_dihp" + n).Size(437, 24), &B::imgDiHps).Inactive()));
  }
  // Placed between the under-tubes and the hp tubes, so the trailing fill shows only where the hp
  // tube has already drained.
  tubes.push_back(std::move(Node("sprite_hpGenSui").Add(Sprite(kAtlas, "boss_gensui").Size(437, 24), &B::sprite_hpGenSui)));
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    Node tube = Node("imgHp" + n).Add(Sprite(kAtlas, "boss_hp" + n).Size(437, 24), &B::imgHps);
    // The first tube starts visible, matching the nowUseIndex of 0 that ShowCreateBossUI sets.
    if (i > 1) tube.Inactive();
    tubes.push_back(std::move(tube));
  }
  tubes.push_back(std::move(Node("xueTiaoBo").At(218, 0).Add(Sprite(kAtlas, "boss_bo").Size(20, 30)).Bind(&B::xueTiaoBo)));
  return Node("bossZuJian")
      .Add(Widget().Size(720, 200))
      .Add(Script<BattleStateBoss>())
      // The head bar a secondary boss shares; its fighter shows it when bound.
      .BindAt("headBarObj", &B::bossFuXueTiao)
      .Children({
          Node(HeadStateBar::Describe()).At(0, -60).Inactive(),
          Node("groupBoss")
              .Bind(&B::groupBoss)
              .Children({
                  Node("txtDaoJishi").At(0, 70).Add(Label("01:00").FontSize(28), &B::txtDaoJishi),
                  Node("txtBossName").At(-160, 40).Add(Label(), &B::txtBossName),
                  Node("hpTubes").At(0, 0).Children(std::move(tubes)),
                  Node("txtHpCeng").At(260, 0).Add(Label(), &B::txtHpCeng),
                  Node("imgBossNuQi").At(0, -25).Add(Sprite(kAtlas, "boss_nuqi").Size(437, 8).Fill(0), &B::imgBossNuQi),
                  Node("imgTime").At(0, -45).Add(Sprite(kAtlas, "state_time").Size(400, 12), &B::imgTime),
                  Node("txtHadDmg").At(0, -75).Inactive().Add(Label(), &B::txtHadDmg),
                  Node("groupWuXianBi")
                      .At(250, -75)
                      .Inactive()
                      .Bind(&B::groupWuXianBi)
                      .Children({Node("txtHadGetWuXianBi").Add(Label("0"), &B::txtHadGetWuXianBi)}),
              }),
      });
}

int32_t BattleStateBoss::BattleType() const {
  VEYRUN_HOTFIX(&BattleStateBoss::BattleType, this);
  return TypeOf(battleControl.Get());
}

bool BattleStateBoss::PresentationOn() const {
  VEYRUN_HOTFIX(&BattleStateBoss::PresentationOn, this);
  // The qualification is needed: inside this method the plain name finds the member itself, and
  // the call would recurse without end.
  return ::Veyrun::PresentationOn();
}

// Removes both listeners by building callbacks from the same object and methods that Create
// registered. Create, CloseBOSSUI and OnDestroy share it, so the pair removed has to stay the same
// as the pair added.
void BattleStateBoss::Unsubscribe() {
  VEYRUN_HOTFIX(&BattleStateBoss::Unsubscribe, this);
  EventCenter& events = EventCenter::instance();
  events.RemoveListener(GameEventTypeDefine::BossCreateHpUI,
                        CallBackFunctionWithObject::Make(this, &BattleStateBoss::ShowCreateBossUI));
  events.RemoveListener(GameEventTypeDefine::BossUpdateHpUI,
                        CallBackFunctionWithObject::Make(this, &BattleStateBoss::UpdateSkiView));
}

void BattleStateBoss::Create(std::shared_ptr<BuZhenVo> buZhen, std::shared_ptr<const StaticBattleEnemyVo> enemy,
                             BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStateBoss::Create, this, buZhen, enemy, batControl);
  battleControl = batControl;
  buZhenVo = std::move(buZhen);
  enemyVo = std::move(enemy);
  ++createCount;
  // Removed before being added, so calling Create again on the same bar does not make each event
  // arrive twice.
  Unsubscribe();
  EventCenter& events = EventCenter::instance();
  events.AddListener(GameEventTypeDefine::BossCreateHpUI,
                     CallBackFunctionWithObject::Make(this, &BattleStateBoss::ShowCreateBossUI));
  events.AddListener(GameEventTypeDefine::BossUpdateHpUI,
                     CallBackFunctionWithObject::Make(this, &BattleStateBoss::UpdateSkiView));
  // Hidden until the creation event arrives, because there is no boss to read the tubes from yet.
  ShowObject(groupBoss, false);
}

void BattleStateBoss::CloseBOSSUI() {
  VEYRUN_HOTFIX(&BattleStateBoss::CloseBOSSUI, this);
  Unsubscribe();
  ifWorking = false;
}

// The listeners go first so that no event reaches a destroyed bar; then the handles collected by
// the effect loads in RedrawShenHua are released.
void BattleStateBoss::OnDestroy() {
  VEYRUN_HOTFIX(&BattleStateBoss::OnDestroy, this);
  Unsubscribe();
  Assets::ReleaseAll(assetHandles);
}

void BattleStateBoss::Update() {
  VEYRUN_HOTFIX(&BattleStateBoss::Update, this);
  if (!ifWorking || !PresentationOn()) return;
  DrawCountdown(battleControl.Get(), txtDaoJishi, imgTime, scaleV3, true);
}

// Shows the tube at nowUseIndex and hides the others. Its under-tube stands for a further layer
// behind it, so callers pass false on the last tube.
void BattleStateBoss::ShowPairInUse(bool underShown) {
  VEYRUN_HOTFIX(&BattleStateBoss::ShowPairInUse, this, underShown);
  for (size_t i = 0; i < imgHps.size(); ++i) SetShown(imgHps[i], static_cast<int32_t>(i) == nowUseIndex);
  for (size_t i = 0; i < imgDiHps.size(); ++i)
    SetShown(imgDiHps[i], underShown && static_cast<int32_t>(i) == nowUseIndex);
}

// Moves to the next colour pair, wrapping from the last to the first: with three pairs the index
// runs 0, 1, 2, 0.
void BattleStateBoss::NextPair(bool followToo) {
  VEYRUN_HOTFIX(&BattleStateBoss::NextPair, this, followToo);
  // The smaller count bounds the index, so it is valid in both lists even if they differ in
  // length.
  const int32_t pairs = static_cast<int32_t>(std::min(imgHps.size(), imgDiHps.size()));
  if (pairs == 0) return;
  nowUseIndex = nowUseIndex + 1 >= pairs ? 0 : nowUseIndex + 1;
  imgHp = imgHps[nowUseIndex];
  imgDiHp = imgDiHps[nowUseIndex];
  // The new tube starts full, so the tween that follows drains it from the top instead of from the
  // old tube's remainder.
  SetFill(imgHp.Get(), 1);
  if (followToo) SetFill(sprite_hpGenSui.Get(), 1);
}

// Sets the tube and its edge marker at once, without animation; the creation event uses it for the
// first picture.
void BattleStateBoss::UpdateMainHpFillAmount(float rate) {
  VEYRUN_HOTFIX(&BattleStateBoss::UpdateMainHpFillAmount, this, rate);
  SetFill(imgHp.Get(), rate);
  if (Engine::GameObject* marker = xueTiaoBo.Get()) {
    // The marker moves in line with the fill, from -kMarkerLeft at rate 0 to kMarkerSpan -
    // kMarkerLeft at rate 1, keeping its own y and z.
    const Engine::Vector3 at{rate * kMarkerSpan - kMarkerLeft, xueTiaoBoV3.y, xueTiaoBoV3.z};
    if (auto* tween = marker->GetComponent<Ui::TweenPosition>()) {
      tween->from = at;
      // With both ends set to the target, finishing the old tween cannot pull the marker back to
      // an earlier place.
      tween->to = at;
      tween->Finish();
    }
    marker->transform()->SetLocalPosition(at);
  }
}

// The animated counterpart of UpdateMainHpFillAmount. The tube and its marker share one duration
// so that they stay together, while the trailing fill takes its own time to reach the same rate.
void BattleStateBoss::UpdateView(float rate) {
  VEYRUN_HOTFIX(&BattleStateBoss::UpdateView, this, rate);
  TweenFillTo(imgHp.Get(), rate, kTubeTweenTime);
  if (Engine::GameObject* marker = xueTiaoBo.Get())
    TweenPositionY::Begin(marker, kTubeTweenTime, {rate * kMarkerSpan - kMarkerLeft, xueTiaoBoV3.y, xueTiaoBoV3.z});
  TweenFillTo(sprite_hpGenSui.Get(), rate, genSuiShiJian);
}

// Lays the bar out for the current boss and resets what the redraws compare against. A
// type-specific part follows, then the first picture is drawn without tweens.
void BattleStateBoss::ShowCreateBossUI(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleStateBoss::ShowCreateBossUI, this, payload);
  BattleControl* control = battleControl.Get();
  if (!control) return;
  // Set before the boss is looked up, so the countdown runs even when there is no boss to draw.
  ifWorking = true;
  gameObject()->SetActive(true);
  ShowObject(groupBoss, true);
  ShowObject(groupWuXianBi, false);
  bossRoleVo = control->GetOnlyBoss();
  if (!bossRoleVo) {
    Engine::Debug::LogError("BattleStateBoss.ShowCreateBossUI: the battle has no boss; the hp tubes are not drawn");
    return;
  }
  const BattleRoleVo& boss = *bossRoleVo;
  // Bad hp values are logged but not refused; TubeRate and ShowCoins have their own guards against
  // dividing by them.
  if (boss.bossShowHp <= 0 || boss.initHp <= 0)
    Engine::Debug::LogError("BattleStateBoss.ShowCreateBossUI: enemy row " + std::to_string(boss.templateId) +
                            " has tube hp " + std::to_string(boss.bossShowHp) + " and initial hp " +
                            std::to_string(boss.initHp) + "; drawn as one full tube, damage share 0%");
  humHpOneTube = boss.bossShowHp;
  SetText(txtBossName, boss.heroName);
  // Remembered values return to their start here, so a boss that follows another on this bar does
  // not inherit its anger, tube colour or effect flag.
  maxNuQi = boss.nuqiMax;
  nowUseIndex = 0;
  remberNuQi = 0;
  bossRemberHpGuanNum = 0;
  shenHuaFxHadOpen = false;
  SetFill(imgBossNuQi.Get(), 0);
  imgHp = imgHps.empty() ? Engine::Ref<Ui::Sprite>() : imgHps[0];
  imgDiHp = imgDiHps.empty() ? Engine::Ref<Ui::Sprite>() : imgDiHps[0];
  const int64_t hp = std::max<int64_t>(boss.hp, 0);
  remberAllHp = hp;
  // For 1000 hp in tubes of 300 this gives "×3" with a third of a tube in front.
  const int64_t layers = TubeLayers(hp, humHpOneTube);
  remberXiaoHp = TubeRest(hp, humHpOneTube);
  const int32_t type = BattleType();
  bool underShown = layers >= 1;
  SetText(txtHpCeng, type != Type::SHENYUAN && layers >= 1 ? "×" + std::to_string(layers) : "");
  SetShown(txtHadDmg, false);
  // Here the boss's whole initial hp forms a single tube, so a boss with 400 of 1000 hp starts at
  // rate 0.4.
  if (type == Type::SHENHUASHILIAN) {
    remberAllHp = std::max<int64_t>(boss.initHp, 0);
    humHpOneTube = remberAllHp;
    remberXiaoHp = hp;
  }
  constexpr int32_t kDamageTypes[] = {Type::BOSSHUODONG, Type::SHENYUAN, Type::SHENGE_SHILIAN, Type::SHUANGMIANBOSS,
                                      Type::SHENHUASHILIAN};
  // For these types the damage line takes the place of the layer count, and the under-tube is
  // shown whatever the number of layers.
  if (std::find(std::begin(kDamageTypes), std::end(kDamageTypes), type) != std::end(kDamageTypes)) {
    SetText(txtHpCeng, "");
    underShown = true;
    SetShown(txtHadDmg, true);
    SetText(txtHadDmg, "当前伤害:0");
  } else if (type == Type::ZHONGJIWUXIANBOSS) {
    SetShown(txtHadDmg, true);
    SetText(txtHadDmg, "对首领造成总生命值伤害:0%");
    SetText(txtHadGetWuXianBi, "0");
    const ZJWXBossModel* zjwx = ModelOf(&ModelSet::zJWXBossModel);
    // Whole tens count as stages already reached before this battle: a stored 25 starts at stage
    // 2. One copy stays fixed as the base for the coins, and the other advances as the effect is
    // played.
    remZJWX_JieDuan = oldZJWX_JIeDuan = zjwx ? zjwx->dmgToBossPfb / 10 : 0;
    remZJWX_GiveWXB = zjwx && zjwx->staticZJWXBossVo ? zjwx->staticZJWXBossVo->zjwxBiRew : 0;
    ShowObject(groupWuXianBi, true);
  }
  ShowPairInUse(underShown);
  // Has to be read before the marker is moved below, since the later marker positions take their y
  // and z from it.
  if (Engine::GameObject* marker = xueTiaoBo.Get()) xueTiaoBoV3 = marker->transform()->localPosition();
  const float rate = TubeRate(remberXiaoHp, humHpOneTube);
  UpdateMainHpFillAmount(rate);
  SetFill(sprite_hpGenSui.Get(), rate);
}

// Redraws the anger bar if it changed, then reports whether the hp differs from the remembered
// value. It returns false without a boss, which is what lets the redraw methods behind it use
// bossRoleVo without a check.
bool BattleStateBoss::RedrawStart() {
  VEYRUN_HOTFIX(&BattleStateBoss::RedrawStart, this);
  if (!bossRoleVo) return false;
  const BattleRoleVo& boss = *bossRoleVo;
  if (boss.nuqi != remberNuQi) {
    remberNuQi = boss.nuqi;
    // A boss without anger has maximum 0: the fill stays empty.
    SetFill(imgBossNuQi.Get(),
            maxNuQi > 0 ? std::clamp(static_cast<float>(remberNuQi) / static_cast<float>(maxNuQi), 0.f, 1.f) : 0.f);
  }
  return std::max<int64_t>(boss.hp, 0) != remberAllHp;
}

void BattleStateBoss::UpdateSkiView(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleStateBoss::UpdateSkiView, this, payload);
  if (!ifWorking || !PresentationOn()) return;
  // Chooses how the layers are counted: tubes left, tubes lost, or the fighter's own count of lost
  // tubes. Types outside the cases draw nothing here, not even anger, because RedrawStart runs
  // inside them.
  switch (BattleType()) {
    case Type::FUBEN:
    case Type::EVERYDAY_FUBEN:
    case Type::BOSS:
    case Type::TESHUFUBEN:
    case Type::BOSSHUODONG:
    case Type::ZHUANSHENG:
    case Type::WUXIANBOSS:
    case Type::ZHONGJIWUXIANBOSS:
    case Type::BOSSRAID:
      if (RedrawStart()) RedrawLayersLeft();
      break;
    case Type::SHENYUAN:
    case Type::SHUANGMIANBOSS:
      if (RedrawStart()) RedrawLayersLost();
      break;
    case Type::SHENHUASHILIAN:
      if (RedrawStart()) RedrawShenHua();
      break;
    default:
      break;
  }
}

// Counts the tubes still left. With tubes of 300 and 1000 hp remembered, the front tube holds 100.
// A loss of 150 exceeds that, so the colour moves on and 850 hp shows "×2" at a rate of 250/300.
// The comparison needs the old remembered values, so they are updated after it.
void BattleStateBoss::RedrawLayersLeft() {
  VEYRUN_HOTFIX(&BattleStateBoss::RedrawLayersLeft, this);
  const int64_t hp = std::max<int64_t>(bossRoleVo->hp, 0);
  // One step per redraw, however many tubes ran out.
  if (humHpOneTube > 0 && remberAllHp - hp > remberXiaoHp) NextPair(false);
  remberAllHp = hp;
  const int64_t layers = TubeLayers(hp, humHpOneTube);
  remberXiaoHp = TubeRest(hp, humHpOneTube);
  SetText(txtHpCeng, layers >= 1 ? "×" + std::to_string(layers) : "");
  // Below one full layer nothing lies behind the front tube, so its under-tube is hidden.
  ShowPairInUse(layers >= 1);
  UpdateView(TubeRate(remberXiaoHp, humHpOneTube));
  if (BattleType() == Type::ZHONGJIWUXIANBOSS) ShowCoins();
}

// Drains tubes as RedrawLayersLeft does, but the label counts those already lost. From 1000
// initial hp in tubes of 300, 850 hp gives 3 - 2 and shows "×1".
void BattleStateBoss::RedrawLayersLost() {
  VEYRUN_HOTFIX(&BattleStateBoss::RedrawLayersLost, this);
  const BattleRoleVo& boss = *bossRoleVo;
  const int64_t hp = std::max<int64_t>(boss.hp, 0);
  if (humHpOneTube > 0 && remberAllHp - hp > remberXiaoHp) NextPair(false);
  remberAllHp = hp;
  remberXiaoHp = TubeRest(hp, humHpOneTube);
  const int64_t lost =
      TubeLayers(std::max<int64_t>(boss.initHp, 0), humHpOneTube) - TubeLayers(hp, humHpOneTube);
  SetText(txtHpCeng, lost >= 1 ? "×" + std::to_string(lost) : "");
  ShowPairInUse(TubeLayers(hp, humHpOneTube) > 0);
  UpdateView(TubeRate(remberXiaoHp, humHpOneTube));
  ShowDamage();
}

// Takes the number of lost tubes from the fighter instead of working it out from the hp, since
// here one tube is the boss's whole initial hp.
void BattleStateBoss::RedrawShenHua() {
  VEYRUN_HOTFIX(&BattleStateBoss::RedrawShenHua, this);
  const BattleRoleVo& boss = *bossRoleVo;
  // A changed count moves one colour on and refills the trailing fill too, so it does not start
  // from the old tube's low end.
  if (boss.hadLoseBossGuan != bossRemberHpGuanNum) {
    bossRemberHpGuanNum = boss.hadLoseBossGuan;
    NextPair(true);
  }
  SetText(txtHpCeng, boss.hadLoseBossGuan >= 1 ? "×" + std::to_string(boss.hadLoseBossGuan) : "");
  humHpOneTube = std::max<int64_t>(boss.initHp, 0);
  remberXiaoHp = std::max<int64_t>(boss.hp, 0);
  ShowPairInUse(true);
  UpdateView(TubeRate(remberXiaoHp, humHpOneTube));
  ShowDamage();
  // The effect plays once for each boss layout, when the total damage first exceeds the old
  // record; the flag is set before loading so that later redraws do not request it again.
  if (shenHuaFxHadOpen || boss.allloseHp <= shenhuaShiLianOldDmg) return;
  shenHuaFxHadOpen = true;
  Ui::Label* label = txtHadDmg.Get();
  // The load can finish after the bar is gone, so the callback holds a tracked reference instead
  // of a plain pointer. A living bar keeps the handle until OnDestroy; otherwise the callback
  // releases it itself.
  Engine::Ref<BattleStateBoss> self(this);
  Tools::CreateGameObjectAsync2(kShenHuaFxPath, label ? label->transform() : transform(), Engine::Vector3::zero(),
                                Engine::Vector3::one(), [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (!handle) return;
                                  if (BattleStateBoss* bar = self.Get())
                                    bar->assetHandles.push_back(std::move(handle));
                                  else
                                    handle->Release();
                                });
}

void BattleStateBoss::ShowDamage() {
  VEYRUN_HOTFIX(&BattleStateBoss::ShowDamage, this);
  SetText(txtHadDmg, "当前伤害:" + std::to_string(bossRoleVo ? bossRoleVo->allloseHp : 0));
}

// Shows the share of damage dealt and the coins earned with it. With 8766 of 10000 hp left, p is
// 1234, the text reads 12.34% and the stage is 1.
void BattleStateBoss::ShowCoins() {
  VEYRUN_HOTFIX(&BattleStateBoss::ShowCoins, this);
  const int64_t hp = std::max<int64_t>(bossRoleVo->hp, 0);
  const int64_t initHp = bossRoleVo->initHp;
  // Damage dealt in hundredths of a percent of the total; hp × 10000 is taken in 128 bits.
  const int64_t p = initHp > 0 ? 10000 - static_cast<int64_t>(static_cast<__int128>(hp) * 10000 / initHp) : 0;
  SetText(txtHadDmg, "对首领造成总生命值伤害:" + Percent(p) + "%");
  const int64_t stage = p / 1000;
  // Only stages gained in this battle pay: starting at stage 2 with 5 coins a stage, reaching
  // stage 4 shows 10. The product is taken in 64 bits.
  SetText(txtHadGetWuXianBi, stage > remZJWX_JieDuan
                                 ? std::to_string(static_cast<int64_t>(remZJWX_GiveWXB) * (stage - remZJWX_JieDuan))
                                 : std::string("0"));
  // The coin effect plays once for each advance, so a hit that crosses two stages plays it a
  // single time, and healing back does not let an old stage play again.
  if (stage <= oldZJWX_JIeDuan) return;
  oldZJWX_JIeDuan = static_cast<int32_t>(stage);
  if (BattleFxCenter* fx = BattleFxCenter::instance) fx->AddRandomWuXianBiToMainTrs(kWuXianBiPath);
}

}  // namespace Veyrun
