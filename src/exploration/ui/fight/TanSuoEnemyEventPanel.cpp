/*
 * Runs the card shown before an exploration fight, from opening to closing talk. One of the two
 * Create calls stores a row and fills the card through ShowView, then OnBuZhen compares powers and
 * sets the difficulty mark. That mark decides whether a click on the battle button asks first or
 * goes straight to StartBattle, which locks the card and lets timeline events hand over to the
 * battle. BattleOnResult records the outcome and reports a win once; OnPnClose then waits for the
 * battle panel to close before ShowEndTalk ends the card. Difficulty, result and lock flags are
 * shared by these steps.
 */
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleEndReport.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = TanSuoEnemyEventPanel;

// Last argument of the three CreateAsync calls below, for the confirm dialog, the buff panel and
// the talk dialog.
constexpr int32_t kOwnLayer = -99999;
constexpr int32_t kSoundGroup = 1;
// The side handed to the buff panel: btnBuff1 opens it with 1, btnBuff2 with 2.
constexpr int32_t kCampOwn = 1;
constexpr int32_t kCampEnemy = 2;
// The one jieJuType that counts as a win; BattleOnResult treats other values as a loss.
constexpr int32_t kWin = 1;
// A report must hold items 0 to 2 (result and formation) to be read at all, and items 7 to 9
// (frames, indices, seed) to carry battle data.
constexpr int32_t kReportLeast = 3;
constexpr int32_t kReportWithData = 10;
// A fight is easy when the player's power times this still exceeds the enemy's.
constexpr float kEasyFactor = 0.6f;
// How many times the player's power the enemy must exceed to be hard. The lower factor applies
// when the role's level is below the enemy's, so the warning comes sooner then.
constexpr float kHardFactorBelow = 1.35f;
constexpr float kHardFactor = 1.5f;

// A look of the card, its opening animation, and what it plays.
struct Kind {
  // Compared as text with item 3 of the row's extra.
  const char* code;
  // The background object for this kind. Its active flag also tells StartBattle later which kind
  // is on show, so exactly one look should be active.
  Engine::Ref<Engine::GameObject> P::*look;
  // Gives CopyAnim the name and position for the visible copy; the object itself stays hidden.
  Engine::Ref<Engine::GameObject> P::*anim;
  // Played when the card is filled, while startSound waits for the battle to begin.
  const char* showSound;
  // Sprite name put on imgColor.
  const char* sprite;
  const char* startSound;
  // Prefab path of the effect that StartBattle hangs under the copied animation.
  const char* effect;
};
// Members are named by pointer so that one static table serves every panel; the code applies them
// with this->*. A new kind needs its row here and its objects bound in Describe.
constexpr Kind kKinds[] = {
    {"1", &P::objPuTong, &P::objPuTongAnim, "UI/9-yd", "TANSUO_5a", "UI/13-kmzd", "Effects/UIFX/Fx_mianban01"},
    {"2", &P::objJingYing, &P::objJingYingAnim, "UI/9-yd", "TANSUO_6a", "UI/13-kmzd", "Effects/UIFX/Fx_mianban02"},
    {"3", &P::objLingZhu, &P::objLingZhuAnim, "UI/10-yd-BOSS", "TANSUO_7b", "UI/14-kmzd-BOSS",
     "Effects/UIFX/Fx_mianban03"},
};
// Index of the row with code "3". It must follow the table's order, since ShowKind compares row
// addresses to decide whether to load the picture.
constexpr size_t kLordKind = 2;

// Null until the data pool and its models exist, so each user of this and of the two helpers below
// tests the result first.
ModelSet* Models() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->models.get() : nullptr;
}
TanSuoModel* Model() {
  ModelSet* models = Models();
  return models ? models->tanSuoModel.get() : nullptr;
}
const RoleVo* Role() {
  ModelSet* models = Models();
  return models ? models->roleVo.get() : nullptr;
}
// A missing role counts as level 0, which OnBuZhen and ShowCheckBox then compare like a real
// level.
int32_t RoleLevel() {
  const RoleVo* role = Role();
  return role ? role->level : 0;
}
const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
// Reads the object's own active flag, not its parents', so a look still counts as shown while the
// objHide node around it is hidden.
bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
void Tip(std::string_view text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundGroup);
}

// Empty pieces are kept, so item positions stay fixed: "5##1|3#2" split at '#' gives "5", "",
// "1|3", "2". Empty text gives one empty item, which is why ShowRank may call front() without a
// size check.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    items.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return items;
}

// The whole text as a decimal integer, or nothing.
std::optional<int32_t> ReadInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Reading must end exactly at the end of the text: "12" gives 12, while "12a" stops early and
  // gives nothing. A number too large for int32_t comes back as an error and gives nothing as
  // well.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// True only for a common item whose table row carries the hidden subtype. If the tables or the row
// are missing the answer is false, so the reward is shown. ShowRewards leaves hidden rewards out
// and ShowEndTalk announces the first one of a task.
bool HiddenReward(const DropVo& drop) {
  if (drop.itemType != ResourceType::DROP_COMMONITEM) return false;
  const StaticDataPool* tables = StaticTables();
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  const StaticItemVo* item = items ? items->GetStaticDataVo(drop.itemId) : nullptr;
  return item && item->subType == P::kHiddenRewardSubType;
}

}  // namespace

// ---- Layout.

Prefab::Node TanSuoEnemyEventPanel::AnimDescription(const std::string& name) {
  // Shared by the layout and CopyAnim, so the copy has the same tree as the hidden original: a
  // panel at the root, whose depth CopyAnim sets, and the skeleton in a child.
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::AnimDescription, name);
  using namespace Prefab;
  return Node(name).Add(Panel(1)).Children({
      Node("anim").Add(Prefab::Widget().Size(400, 400)).Add(Script<Engine::SkeletonAnimation>()),
  });
}

Prefab::Node TanSuoEnemyEventPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::Describe);
  using namespace Prefab;
  auto button = [](const char* name, float x, float y, int width, int height) {
    return std::move(Node(name).At(x, y).Add(Prefab::Widget().Size(width, height)).Add(Button()));
  };
  // The three difficulty marks sit on the same spot, so no more than one may be active; OnBuZhen
  // hides them all before it shows one.
  auto mark = [&](const char* name, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name).At(150, 60).Add(Sprite().Size(60, 30)).Bind(field).Inactive());
  };
  // Looks start inactive and overlap in the same way; ShowKind switches one on.
  auto look = [](const char* name, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name).Add(Sprite().Size(480, 600)).Bind(field).Inactive());
  };
  auto anim = [](const char* name, Engine::Ref<Engine::GameObject> P::*field) {
    // Hidden in the layout: only the copy of the enemy's kind is ever seen.
    Node node = AnimDescription(name);
    // This offset matters although the node stays hidden, because CopyAnim places the copy at this
    // node's position.
    node.At(0, 120).Bind(field).Inactive();
    return node;
  };

  Node rewards("widgetItem");
  rewards.At(0, -140).Add(Prefab::Widget().Size(420, 110), &P::widgetItem);
  std::vector<Node> slots;
  for (int32_t i = 0; i < kRewardSlots; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    Node cell = DropItem::Describe(name);
    // Cells are 100 apart from -150: slot 0 at -150, slot 1 at -50, slot 2 at 50. ShowRewards
    // later centres the ones in use.
    cell.At(-150.0f + 100.0f * static_cast<float>(i), 0);
    slots.push_back(std::move(cell));
    // Binds each cell by its name into dropItems, so the name must be the one given to
    // DropItem::Describe.
    rewards.BindAt(name, &P::dropItems);
  }
  rewards.Children(std::move(slots));

  // The objHide node holds the whole card except the full-screen close button and the animation
  // originals. Scaling or hiding that one node therefore changes the card as a whole. Its tween
  // starts paused and shrinks it from 1 to 0.9 in 0.3 seconds; StartBattle plays it forward and
  // OnResetDelay plays it back.
  return Node("TanSuoEnemyEventPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& screen) {
        screen.panelIdString = "TanSuoEnemyEventPanel";
        screen.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          anim("objPuTongAnim", &P::objPuTongAnim),
          anim("objJingYingAnim", &P::objJingYingAnim),
          anim("objLingZhuAnim", &P::objLingZhuAnim),
          Node("objHide")
              .Bind(&P::objHide)
              .Add(Prefab::TweenScale({1, 1, 1}, {0.9f, 0.9f, 0.9f}).Duration(0.3f).Paused(), &TweenController::tws)
              .Add(Script<TweenController>(), &P::openTween)
              .Children({
                  look("objPuTong", &P::objPuTong),
                  look("objJingYing", &P::objJingYing),
                  Node("objLingZhu")
                      .Add(Sprite().Size(480, 600))
                      .Bind(&P::objLingZhu)
                      .Inactive()
                      .Children({
                          Node("imgLingZhu").At(0, 120).Add(Prefab::Texture().Size(300, 300), &P::imgLingZhu),
                      }),
                  Node("imgColor").At(0, 250).Add(Sprite().Size(420, 12), &P::imgColor),
                  Node("txtName").At(-60, 220).Add(Label().Size(200, 36), &P::txtName),
                  Node("imgName").At(-60, 220).Add(Prefab::Texture().Size(200, 36), &P::imgName).Inactive(),
                  Node("txtWeiJie").At(90, 220).Add(Label().Size(160, 30), &P::txtWeiJie),
                  Node("txtWave").At(0, 180).Add(Label().Size(240, 30), &P::txtWave).Inactive(),
                  Node("txtDesc").At(0, 110).Add(Label().Size(400, 80), &P::txtDesc),
                  Node("txtZhanLi").At(60, 60).Add(Label().Size(140, 30), &P::txtZhanLi),
                  mark("btnPuTong", &P::btnPuTong),
                  mark("btnQingSong", &P::btnQingSong),
                  mark("btnKunNan", &P::btnKunNan),
                  Node("txtNowZhanLi").At(60, 20).Add(Label().Size(140, 30), &P::txtNowZhanLi),
                  Node("needResource")
                      .At(0, -60)
                      .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
                      .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
                  std::move(rewards),
                  button("btnBuff1", -160, -230, 120, 50).Bind(&P::btnBuff1),
                  button("btnBuff2", 160, -230, 120, 50).Bind(&P::btnBuff2),
                  button("btnBattle", 0, -300, 220, 70).Bind(&P::btnBattle),
                  Node("checkSkipBuZhen")
                      .At(-60, -360)
                      .Add(Sprite().Size(40, 40))
                      .Add(BoxCollider({40, 40, 0}))
                      .Add(Script<SelfCheckBox>(), &P::checkSkipBuZhen)
                      .Children({
                          Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                          Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
                          Node("disable").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::disable).Inactive(),
                      }),
              }),
      });
}

std::string TanSuoEnemyEventPanel::SkipKey() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::SkipKey);
  // The option is stored per account and server key, so a choice made under one key does not show
  // under another.
  return GameMain::AccountServerKey() + kSkipKeySuffix;
}

// ---- Lifecycle.

void TanSuoEnemyEventPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::Start, this);
  BasePanel::Start();
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // The callbacks hold a Ref instead of a bare this. If the panel is gone when one fires, Get()
  // yields null and the call is dropped.
  Engine::Ref<P> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* btn : {btnBattle.Get(), btnBuff1.Get(), btnBuff2.Get()}) BindClick(btn, onClick);
  // Paired with Listen(false) in OnDestroy.
  Listen(true);
  if (SelfCheckBox* box = checkSkipBuZhen.Get()) {
    box->callback = [self](SelfCheckBox* changed) {
      if (P* panel = self.Get()) panel->OnCheck(changed);
    };
    // Called for the disabled box, where OnCheckDisable shows a tip and leaves the stored choice
    // alone.
    box->disableCallback = [self] {
      if (P* panel = self.Get()) panel->OnCheckDisable();
    };
  }
  ShowCheckBox();
}

void TanSuoEnemyEventPanel::OnEnable() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnEnable, this);
  BasePanel::OnEnable();
  // The flag is set by StartBattle, so the first enabling of the card leaves its entrance
  // animation alone and only a return after a battle start schedules the reset.
  if (enableResetAnim) ResetOpenAnim();
}

void TanSuoEnemyEventPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // CopyAnim hangs the copy under the UI root when there is one, outside this panel's tree, so it
  // would stay on screen unless destroyed here.
  if (Engine::GameObject* copy = copyAnimObj.Get()) Engine::Object::Destroy(copy);
  Listen(false);
  // Drops the delayed steps of StartBattle and ResetOpenAnim, which were registered with this game
  // object.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  // Sent only when the card closes after a loss, and only for an enemy row; a task fight sends
  // nothing here.
  if (battleFail && staticTanSuoEnemyVo)
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoPlayDefeatAnim, Payload::Of(staticTanSuoEnemyVo));
}

void TanSuoEnemyEventPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::Listen, this, on);
  // Repeated calls with the same value do nothing, so a handler is neither subscribed twice nor
  // removed twice.
  if (on == listening_) return;
  listening_ = on;
  static constexpr EventSubscription<P> kRows[] = {
      {GameEventTypeDefine::PnClose, &P::OnPnClose},
      {GameEventTypeDefine::BattleOnResult, &P::BattleOnResult},
      {Opcodes::RESPONSE_BUZHEN, &P::OnBuZhen},
  };
  SubscribeAll(this, kRows, on);
}

// ---- The two openings.

void TanSuoEnemyEventPanel::Create(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo_) {
  using Sig = void (TanSuoEnemyEventPanel::*)(std::shared_ptr<const StaticTanSuoEnemyVo>);
  // Create has two overloads, so the cast to Sig is needed to pick the one whose address is meant.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuoEnemyEventPanel::Create), "TanSuoEnemyEventPanel.Create", this,
                   staticTanSuoEnemyVo_);
  // Returns before any member is touched, so staticBattleEnemyVo is not set by this call and the
  // battle button has no fight to start.
  if (!staticTanSuoEnemyVo_) {
    Debug::LogError("TanSuoEnemyEventPanel: opened without an enemy row; the card stays empty");
    return;
  }
  staticTanSuoEnemyVo = std::move(staticTanSuoEnemyVo_);
  // Read through the member, since the parameter has just been moved from.
  resourceId = staticTanSuoEnemyVo->resourceId;
  desc = staticTanSuoEnemyVo->desc;
  extra = staticTanSuoEnemyVo->extra;
  drops = staticTanSuoEnemyVo->drops;
  // ShowView must come before OnBuZhen: it sets the battle row and enemyLevel, and the difficulty
  // is worked out from both.
  ShowView();
  OnBuZhen({});
}

void TanSuoEnemyEventPanel::Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo_,
                                   std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo_) {
  using Sig = void (TanSuoEnemyEventPanel::*)(std::shared_ptr<const StaticTanSuoTaskVo>,
                                              std::shared_ptr<const StaticTanSuoNPCVo>);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuoEnemyEventPanel::Create), "TanSuoEnemyEventPanel.Create", this,
                   staticTanSuoTaskVo_, staticTanSuoNPCVo_);
  // Both rows are needed: the NPC row gives only the resource id, while the text, extra, rewards,
  // cost and battle come from the task.
  if (!staticTanSuoTaskVo_ || !staticTanSuoNPCVo_) {
    Debug::LogError("TanSuoEnemyEventPanel: a task fight opened without its task or NPC row; the card stays empty");
    return;
  }
  staticTanSuoTaskVo = std::move(staticTanSuoTaskVo_);
  staticTanSuoNPCVo = std::move(staticTanSuoNPCVo_);
  resourceId = staticTanSuoNPCVo->resourceId;
  // A task keeps its texts in a list and the card shows the first; an empty list gives an empty
  // description.
  desc = staticTanSuoTaskVo->desc.empty() ? std::string() : staticTanSuoTaskVo->desc.front();
  extra = staticTanSuoTaskVo->extra;
  drops = staticTanSuoTaskVo->drops;
  ShowView();
  OnBuZhen({});
}

// This and the two getters below hide which Create was used. The enemy row is asked first, then
// the task row, and with neither the answer is 0.
int32_t TanSuoEnemyEventPanel::Tili() const {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::Tili, this);
  if (staticTanSuoEnemyVo) return staticTanSuoEnemyVo->tili;
  return staticTanSuoTaskVo ? staticTanSuoTaskVo->tili : 0;
}

int32_t TanSuoEnemyEventPanel::BattleId() const {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::BattleId, this);
  if (staticTanSuoEnemyVo) return staticTanSuoEnemyVo->battleId;
  return staticTanSuoTaskVo ? staticTanSuoTaskVo->battleId : 0;
}

int32_t TanSuoEnemyEventPanel::RowId() const {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::RowId, this);
  if (staticTanSuoEnemyVo) return staticTanSuoEnemyVo->id;
  return staticTanSuoTaskVo ? staticTanSuoTaskVo->id : 0;
}

// ---- The card.

void TanSuoEnemyEventPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ShowView, this);
  if (CommonNeedResource* cost = needResource.Get())
    cost->Create({DropVo(ResourceType::DROP_TILI, 0, Tili())}, true);
  const StaticDataPool* tables = StaticTables();
  const StaticBattleEnemyPool* battles = tables ? tables->staticBattleEnemyPool.get() : nullptr;
  const StaticBattleEnemyVo* battle = battles ? battles->GetStaticDataVoById(BattleId()) : nullptr;
  // May stay null when the id has no row. The card is still filled, but without a power figure or
  // difficulty mark, and BtnClick then refuses to start.
  staticBattleEnemyVo = battle ? battles->Hold(battle) : nullptr;
  if (!staticBattleEnemyVo)
    Debug::LogError("TanSuoEnemyEventPanel: row " + std::to_string(RowId()) + " names battle " +
                    std::to_string(BattleId()) + ", which has no battle enemy row; no fight starts");
  const StaticTanSuoArtResourcePool* arts = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
  // Must be set before ShowKind runs, which takes the lord's picture name from it.
  staticTanSuoArtResourceVo = arts ? arts->GetStaticDataVo(resourceId) : nullptr;
  SetText(txtName, staticTanSuoArtResourceVo ? staticTanSuoArtResourceVo->name : std::string());
  // Item 0 is the rank, item 2 the wave and item 3 the kind. With "12#x#1|3#2" the card shows rank
  // 12, wave 1 of 3 and the second kind; item 1 is not read.
  const std::vector<std::string> items = Split(extra, '#');
  ShowRank(items);
  SetText(txtZhanLi, staticBattleEnemyVo ? std::to_string(staticBattleEnemyVo->zhanli) : std::string());
  SetText(txtDesc, desc);
  ShowWave(items);
  ShowKind(items);
  ShowRewards();
}

void TanSuoEnemyEventPanel::ShowRank(const std::vector<std::string>& items) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ShowRank, this, items);
  // Cleared first, so that both early returns below leave the label empty and no rank from an
  // earlier call stays visible.
  SetText(txtWeiJie, "");
  const std::optional<int32_t> level = ReadInt(items.front());
  if (!level) {
    // Resets the level as well, because OnBuZhen compares it with kNoHardLevel and with the role's
    // level.
    enemyLevel = 0;
    Debug::LogError("TanSuoEnemyEventPanel: row " + std::to_string(RowId()) + " has the rank \"" + items.front() +
                    "\" in its extra \"" + extra + "\", not a number; no rank shown");
    return;
  }
  enemyLevel = *level;
  const StaticDataPool* tables = StaticTables();
  const StaticZhuJueWeiJiePool* ranks = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  const StaticZhuJueWeiJieVo* rank = ranks ? ranks->GetStaticDataVo(enemyLevel) : nullptr;
  // Only the label is given up here. enemyLevel keeps the number read, so the difficulty check
  // still uses it.
  if (!rank) {
    Debug::LogError("TanSuoEnemyEventPanel: row " + std::to_string(RowId()) + " has the rank " +
                    std::to_string(enemyLevel) + ", which has no rank row; no rank shown");
    return;
  }
  SetText(txtWeiJie, "(" + AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶)");
}

void TanSuoEnemyEventPanel::ShowWave(const std::vector<std::string>& items) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ShowWave, this, items);
  Ui::Label* wave = txtWave.Get();
  // Hidden up front; only the last line of the method turns it on again.
  if (wave) wave->gameObject()->SetActive(false);
  std::vector<std::string> parts;
  if (items.size() > 2) parts = Split(items[2], '|');
  // Both parts must be whole numbers, so "1|3" passes while "1", "1|" and "1|2|3" are logged and
  // show no wave.
  if (parts.size() != 2 || !ReadInt(parts[0]) || !ReadInt(parts[1])) {
    Debug::LogError("TanSuoEnemyEventPanel: row " + std::to_string(RowId()) + " has no wave \"n|m\" in its extra \"" +
                    extra + "\"; no wave shown");
    return;
  }
  // A fight with a single wave needs no counter, so "1|1" stays hidden without an error, while
  // "2|3" gives "第2波 (2/3)".
  if (parts[1] == "1" || !wave) return;
  wave->text = "第" + parts[0] + "波 (" + parts[0] + "/" + parts[1] + ")";
  wave->gameObject()->SetActive(true);
}

void TanSuoEnemyEventPanel::ShowKind(const std::vector<std::string>& items) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ShowKind, this, items);
  // All looks go off first, since StartBattle goes by whichever look is active.
  for (const Kind& kind : kKinds) ShowObject(this->*kind.look, false);
  const Kind* shown = nullptr;
  // With fewer than four items the normal look is used without a log entry; an unknown code in
  // item 3 is logged as well.
  if (items.size() > 3) {
    for (const Kind& kind : kKinds)
      if (items[3] == kind.code) shown = &kind;
    if (!shown)
      Debug::LogError("TanSuoEnemyEventPanel: row " + std::to_string(RowId()) + " has the kind \"" + items[3] +
                      "\", not 1, 2 or 3; shown as a normal enemy");
  }
  // The fallback shows the look alone, with no opening sound, no copied animation and no change to
  // the colour bar.
  if (!shown) {
    ShowObject(objPuTong, true);
    return;
  }
  PlaySound(shown->showSound);
  ShowObject(this->*shown->look, true);
  CopyAnim((this->*shown->anim).Get());
  if (Ui::Sprite* bar = imgColor.Get()) bar->spriteName = shown->sprite;
  // Only the lord's look has a picture, named by the art row; without that row nothing is loaded.
  if (shown == &kKinds[kLordKind] && staticTanSuoArtResourceVo)
    loads_.LoadTexture(ResourcePathStartDefine::GetPicRes(kLordPicture + staticTanSuoArtResourceVo->uiResource),
                       imgLingZhu);
}

void TanSuoEnemyEventPanel::ShowRewards() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ShowRewards, this);
  std::vector<DropVo> shown;
  // Filtered before the slots are filled, so a hidden reward leaves no gap in the row.
  for (const DropVo& drop : drops)
    if (!HiddenReward(drop)) shown.push_back(drop);
  std::vector<IDropItem*> slots;
  for (const Engine::Ref<DropItem>& slot : dropItems)
    if (DropItem* item = slot.Get()) slots.push_back(item);
  const std::vector<Ui::Widget*> used = DropVo::InitDropItemList(shown, slots);
  // Centres the widgets that InitDropItemList returned, since the cells' layout positions start at
  // the left.
  if (Ui::Widget* container = widgetItem.Get()) UITool::SetWidgetCenter(container, used, true, 0);
}

void TanSuoEnemyEventPanel::CopyAnim(Engine::GameObject* anim) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::CopyAnim, this, anim);
  if (!anim) return;
  // Removes the copy from an earlier call, so at most one is on screen.
  if (Engine::GameObject* old = copyAnimObj.Get()) Engine::Object::Destroy(old);
  UIManager* ui = UIManager::Instance();
  Ui::Root* root = ui ? ui->uiRoot.Get() : nullptr;
  // Built from the description under the original's name; the original serves only as a source of
  // name, position and fallback parent.
  const Prefab::Node tree = AnimDescription(anim->name());
  Engine::GameObject* copy =
      Prefab::Build::Tree(anim->name(), tree, root ? root->transform() : anim->transform()->parent());
  if (!copy) {
    Debug::LogError("TanSuoEnemyEventPanel: the opening animation " + anim->name() + " could not be copied");
    return;
  }
  // One above the card's own depth, so the animation draws over the card; without a panel the
  // depth is 1.
  if (Ui::Panel* layer = copy->GetComponent<Ui::Panel>()) layer->depth = (panel ? panel->depth : 0) + 1;
  // The copy has a different parent, so the position is taken over explicitly and the scale set to
  // one.
  copy->transform()->SetPosition(anim->transform()->position());
  copy->transform()->SetLocalScale(Engine::Vector3::one());
  copyAnimObj = copy;
  copyAnim = copy->GetComponentInChildren<Engine::SkeletonAnimation>();
  // The entrance only: the skeleton has no queue to hold the loop "xunhuan" that follows it.
  if (Engine::SkeletonAnimation* skeleton = copyAnim.Get()) skeleton->SetAnimation(0, "chuxian", false);
  anim->SetActive(false);
}

// ---- Difficulty.

void TanSuoEnemyEventPanel::OnBuZhen(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnBuZhen, this, obj);
  ModelSet* models = Models();
  BuZhenModel* formations = models ? models->buZhenModel.get() : nullptr;
  // Power of the default main formation, or 0 when the models are missing.
  const int64_t own = formations ? formations->GetZhanLi(formations->defaultMainIndex) : 0;
  SetText(txtNowZhanLi, std::to_string(own));
  for (const auto* mark : {&btnQingSong, &btnKunNan, &btnPuTong}) ShowObject(*mark, false);
  // The player's own power is already on the label by now; without an enemy power there is nothing
  // to compare, so no mark is shown.
  if (!staticBattleEnemyVo) return;
  const float p = static_cast<float>(own);
  const float e = static_cast<float>(staticBattleEnemyVo->zhanli);
  const Engine::Ref<Engine::GameObject>* mark = &btnPuTong;
  Engine::Color color = colorZhanLiPuTong;
  // With 1000 own power, an enemy of 500 is easy because 600 > 500, while one of exactly 600 is
  // not. This test comes first and needs no level.
  if (p * kEasyFactor > e) {
    mark = &btnQingSong;
    // The chosen colour goes on the enemy's power figure, not on the player's.
    color = colorZhanLiQingSong;
  } else if (enemyLevel > kNoHardLevel) {
    // With 1000 own power, an enemy of 1400 is hard for a role below its level, since 1400 > 1350,
    // but normal for a role at or above it, where the limit is 1500. Up to kNoHardLevel no fight
    // is called hard.
    const float k = RoleLevel() < enemyLevel ? kHardFactorBelow : kHardFactor;
    if (e > p * k) {
      mark = &btnKunNan;
      color = colorZhanLiKunNan;
    }
  }
  ShowObject(*mark, true);
  if (Ui::Label* power = txtZhanLi.Get()) power->color = color;
}

// ---- Buttons.

void TanSuoEnemyEventPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::BtnClick, this, btn);
  // StartBattle clears the flag and OnResetDelay sets it again, so a second click cannot start
  // another fight in between.
  if (!clickable || !btn) return;
  UIManager* ui = UIManager::Instance();
  if (btn == btnBattle.Get()) {
    const RoleVo* role = Role();
    // A missing role counts as having none, so any row with a positive cost is refused.
    const int32_t tili = role ? role->tili : 0;
    // Having exactly the cost is enough: with a cost of 6, 6 passes and 5 gets the tip. Just the
    // row that was opened is set, so one half of the test decides.
    if ((staticTanSuoEnemyVo && tili < staticTanSuoEnemyVo->tili) ||
        (staticTanSuoTaskVo && tili < staticTanSuoTaskVo->tili)) {
      Tip(kNoTili);
      return;
    }
    if (!staticBattleEnemyVo) return;
    // The mark itself is the record of the difficulty. It follows later formation changes, because
    // OnBuZhen sets it again on each response.
    if (!Shown(btnKunNan)) {
      StartBattle();
      return;
    }
    if (!ui) return;
    // The dialog opens asynchronously and the card may be closed first, so the callback looks it
    // up again through the Ref.
    Engine::Ref<P> self(this);
    ui->CreateAsync(
        PANEL_ID::TanSuoBattleConfirmPanel,
        [self](Engine::GameObject* go) {
          auto* dialog = go ? go->GetComponent<ConfirmPanel>() : nullptr;
          if (!dialog) {
            Debug::LogError("TanSuoEnemyEventPanel: the battle confirm dialog did not open; no fight starts");
            return;
          }
          ConfirmRequest request;
          request.desc = kHardAsk;
          request.strTitle = "提示";
          request.strOK = "确认";
          request.strCancel = "取消";
          request.exceptGuide = true;
          P* panel = self.Get();
          if (!panel) return;
          // The fight starts only from this callback; Cancel does nothing, and the card stays open
          // and clickable.
          request.OK = CallBackFunctionWithObject::Named(panel, "TanSuoEnemyEventPanel.StartBattle",
                                                         [panel](const Payload&) { panel->StartBattle(); });
          request.Cancel = CallBackFunctionWithObject::Named(panel, "TanSuoEnemyEventPanel.Cancel", [](const Payload&) {});
          dialog->Create(request);
        },
        false, kOwnLayer);
    return;
  }
  if (btn == btnBuff1.Get() || btn == btnBuff2.Get()) {
    const int32_t camp = btn == btnBuff1.Get() ? kCampOwn : kCampEnemy;
    TanSuoModel* model = Model();
    std::vector<const StaticBattleBuffVo*> mapBuffs = model ? model->GetBuffList() : std::vector<const StaticBattleBuffVo*>{};
    // Without a battle row the panel still opens, with an empty id list.
    std::vector<int32_t> ids = staticBattleEnemyVo ? staticBattleEnemyVo->battleBuffIds : std::vector<int32_t>{};
    if (ui)
      ui->CreateAsync(
          PANEL_ID::TanSuoBuffPanel,
          [mapBuffs, ids, camp](Engine::GameObject* go) {
            // The lists are captured by value, because this runs after BtnClick may have returned.
            if (auto* buffs = go ? go->GetComponent<TanSuoBuffPanelBase>() : nullptr) buffs->Create(mapBuffs, ids, camp);
          },
          false, kOwnLayer);
  }
}

// ---- The battle opening.

void TanSuoEnemyEventPanel::StartBattle() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::StartBattle, this);
  // Locks the card for the length of the opening. OnResetDelay undoes both flags, while
  // enableResetAnim stays set so that each later OnEnable tries the reset.
  clickable = false;
  closeable = false;
  enableResetAnim = true;
  Engine::GameObject* copy = copyAnimObj.Get();
  // Finds the kind by its active look. A card on the fallback look still plays the normal start
  // sound, but with no copied animation it gets no effect.
  for (const Kind& kind : kKinds) {
    if (!Shown(this->*kind.look)) continue;
    PlaySound(kind.startSound);
    // Parented to the copy, so it goes with the copy.
    if (copy) loads_.Instantiate(kind.effect, copy->transform(), nullptr);
  }
  if (Engine::SkeletonAnimation* skeleton = copyAnim.Get()) skeleton->SetAnimation(0, "dakai", false);
  if (TweenController* tween = openTween.Get()) tween->PlayForward();
  TimeLine* timeLine = TimeLine::GetInstance();
  // Without a timeline both steps run directly, layer first, so the battle still starts, only
  // without the wait.
  if (!timeLine) {
    Debug::LogError("TanSuoEnemyEventPanel: no timeline; the battle starts at once");
    OnLayerUp({});
    OnStartDelay({});
    return;
  }
  // Both events are registered with the game object, which lets OnDestroy cancel them in one call.
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnLayerUp), layerUpDelay, {}, gameObject());
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnStartDelay), startDelay, {}, gameObject());
}

void TanSuoEnemyEventPanel::OnLayerUp(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnLayerUp, this, obj);
  // Moves the copy to the "UI2" layer for the rest of the opening; OnResetDelay puts it back on
  // "UI".
  if (Engine::GameObject* copy = copyAnimObj.Get())
    Tools::ChangeMaskLayer(copy->transform(), Engine::LayerMask::NameToLayer("UI2"));
}

void TanSuoEnemyEventPanel::OnStartDelay(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnStartDelay, this, obj);
  if (!staticBattleEnemyVo) return;
  // Takes copies of the rows, so the list does not depend on the model's pointers later. Without a
  // current map the list is empty but not null.
  auto buffs = std::make_shared<std::vector<StaticBattleBuffVo>>();
  if (TanSuoModel* model = Model(); model && model->nowMap)
    for (const StaticBattleBuffVo* row : model->GetBuffList())
      if (row) buffs->push_back(*row);
  // The start tool reports back through a Ref as well, since the card may be closed before the
  // battle begins.
  Engine::Ref<P> self(this);
  std::make_shared<BattleStartTool>()->Init(
      BattleTypeDefine::FUBEN, staticBattleEnemyVo,
      [self] {
        if (P* panel = self.Get()) panel->OnBattleStart();
      },
      buffs, false);
}

void TanSuoEnemyEventPanel::OnBattleStart() { VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnBattleStart, this); }

void TanSuoEnemyEventPanel::OnFinish(const Payload& obj) { VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnFinish, this, obj); }

void TanSuoEnemyEventPanel::ResetOpenAnim() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ResetOpenAnim, this);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  const TimeLineCall call = TimeLineCall::Make(this, &P::OnResetDelay);
  // Any waiting reset is removed before a new one is added, so enabling the card several times
  // leaves one event and restarts its delay.
  timeLine->RemoveTimeEvent(call);
  timeLine->AddTimeEvent(call, kResetDelay, {}, gameObject());
}

void TanSuoEnemyEventPanel::OnResetDelay(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnResetDelay, this, obj);
  UIManager* ui = UIManager::Instance();
  // While the formation or battle panel is open the card stays locked and in its opened state. The
  // next OnEnable schedules another try.
  if (ui && (ui->HadOpenPanel(PANEL_ID::BuZhenPanel) || ui->HadOpenPanel(PANEL_ID::BattlePanel))) return;
  // Back to the idle loop, replacing the "dakai" animation that StartBattle played.
  if (Engine::SkeletonAnimation* skeleton = copyAnim.Get()) skeleton->SetAnimation(0, "xunhuan", true);
  if (Engine::GameObject* copy = copyAnimObj.Get())
    Tools::ChangeMaskLayer(copy->transform(), Engine::LayerMask::NameToLayer("UI"));
  if (TweenController* tween = openTween.Get()) tween->PlayReverse();
  clickable = true;
  closeable = true;
}

// ---- The result.

void TanSuoEnemyEventPanel::BattleOnResult(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::BattleOnResult, this, obj);
  // The payload carries a shared pointer; a payload of another type, or an empty pointer, ends up
  // as a null report and is ignored below.
  const auto* held = obj.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report || report->count < kReportLeast) {
    Debug::LogError("TanSuoEnemyEventPanel: a battle result of fewer than " + std::to_string(kReportLeast) +
                    " items is ignored; the card stays");
    return;
  }
  // From here on OnPnClose reacts to closing panels; before a readable result it ignores them.
  showResult = true;
  if (report->jieJuType != kWin) {
    battleFail = true;
    // A loss switches the skip option off in storage and refreshes the box to match. Nothing is
    // sent.
    Store::PlayerPrefs::SetInt(SkipKey(), 0);
    ShowCheckBox();
    return;
  }
  // A win is reported once per card; further winning results stop here.
  if (sendPacket) return;
  battleFail = false;
  sendPacket = true;
  // Taken before the win is sent, so it holds the level from before the report.
  lastLevel = RoleLevel();
  const bool withData = report->count >= kReportWithData;
  if (!withData)
    Debug::Log("TanSuoEnemyEventPanel: the result of row " + std::to_string(RowId()) + " holds " +
               std::to_string(report->count) + " items, without battle data; the win is reported without it");
  std::vector<int32_t> frames;
  std::vector<int32_t> indices;
  // Stays -1 when the report has no battle data; only the task branch passes it on in that case.
  int32_t seed = -1;
  if (withData) {
    if (report->remUseSkiFrames) frames = *report->remUseSkiFrames;
    if (report->remUseSkis) indices = *report->remUseSkis;
    seed = report->seed;
  }
  if (staticTanSuoEnemyVo) {
    TanSuoPacket pkt;
    pkt.operate = TanSuoPacket::Battle;
    pkt.id = staticTanSuoEnemyVo->id;
    pkt.bzId = report->buZhenId;
    // Without battle data these packet fields keep their defaults, and the win still goes out with
    // the row id and formation.
    if (withData) {
      pkt.remUseSkiFrames = frames;
      pkt.remUseSkis = indices;
      pkt.pveSeed = seed;
    }
    // Kept while the connection is down, so that the win is not lost.
    pkt.offlineSave = true;
    if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  } else if (staticTanSuoTaskVo) {
    // A task win goes through the model instead of a packet built here. Without battle data it
    // gets two empty lists and the seed -1.
    if (TanSuoModel* model = Model())
      model->FinishTask(staticTanSuoTaskVo->id, report->buZhenId, &frames, &indices, seed);
  }
}

void TanSuoEnemyEventPanel::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnPnClose, this, obj);
  if (!showResult) return;
  UIManager* ui = UIManager::Instance();
  const bool guideRunning = GuideSeam::Get().HasCurrentStep();
  // Finishes a talk that was put off for a guide. It runs on the closing of any panel, provided
  // that this card is on top and no guide step is left.
  if (saveFinishTalk && ui && ui->GetTopPanel() == this && !guideRunning) {
    ShowEndTalk();
    return;
  }
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  // Otherwise only the closing of the battle panel counts, and only after a win; after a loss the
  // card stays open for another try.
  if (!closed || !dynamic_cast<const BattlePanel*>(closed) || battleFail) return;
  if (guideRunning) {
    // A running guide must not be covered by the talk, so the talk is put off and the card hidden.
    // The copied animation lies outside objHide and has to be hidden separately.
    saveFinishTalk = true;
    ShowObject(objHide, false);
    ShowObject(copyAnimObj, false);
    return;
  }
  ShowEndTalk();
}

void TanSuoEnemyEventPanel::ShowEndTalk() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ShowEndTalk, this);
  // Cleared at the start, so the put-off branch of OnPnClose cannot bring the flow here a second
  // time.
  saveFinishTalk = false;
  TanSuoModel* model = Model();
  UIManager* ui = UIManager::Instance();
  auto openTalk = [ui](std::string talks) {
    if (!ui) return;
    ui->CreateAsync(
        PANEL_ID::TanSuoDialogPanel,
        [talks = std::move(talks)](Engine::GameObject* go) {
          if (auto* dialog = go ? go->GetComponent<TanSuoDialogPanel>() : nullptr) dialog->Create(talks, nullptr);
        },
        false, kOwnLayer);
  };
  if (staticTanSuoEnemyVo) {
    const StaticTanSuoEnemyVo& row = *staticTanSuoEnemyVo;
    const std::shared_ptr<TanSuoMapVo> map = model ? model->GetMapVo(row.mapId) : nullptr;
    // The talk opens only if the map already lists this enemy as killed; a missing map counts as
    // not killed.
    const bool killed = map && std::find(map->killEnemys.begin(), map->killEnemys.end(), row.id) != map->killEnemys.end();
    if (killed && !row.talksAfterBattle.empty()) openTalk(row.talksAfterBattle);
  } else if (staticTanSuoTaskVo) {
    const StaticTanSuoTaskVo& row = *staticTanSuoTaskVo;
    const bool finished = model && std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), row.id) !=
                                       model->finishedTaskIds.end();
    // Same rule for a task: its talk needs the task id among the model's finished ones.
    if (finished && !row.finishedTalks.empty()) openTalk(row.finishedTalks);
    for (const DropVo& drop : row.drops) {
      if (!HiddenReward(drop)) continue;
      EventCenter::instance().CallEvent(
          GameEventTypeDefine::TanSuoCollectFly,
          Payload::Of(std::vector<Payload>{Payload(kCollectFlyTaskFight), Payload::Of(drop),
                                           Payload::Of(Engine::Vector3{0, 0, 0}), Payload(true)}));
      // Only the first hidden reward is announced, even when the row holds several.
      break;
    }
  }
  // Reached on every path, so the card closes even when no talk was opened.
  ClosePanel(this);
}

// ---- The skip-formation option.

void TanSuoEnemyEventPanel::ShowCheckBox() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::ShowCheckBox, this);
  SelfCheckBox* box = checkSkipBuZhen.Get();
  if (!box) return;
  // With nothing stored the default of 1 shows the box selected; only a stored value other than 1
  // clears it.
  box->SetSelected(Store::PlayerPrefs::GetInt(SkipKey(), 1) == 1);
  // The role must be above the unlock level; standing exactly at it still leaves the box disabled.
  box->SetEnable(RoleLevel() > kSkipUnlockLevel);
}

void TanSuoEnemyEventPanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnCheck, this, box);
  if (!box) return;
  // Stores the 1 or 0 that ShowCheckBox reads back. A later loss overwrites it with 0.
  Store::PlayerPrefs::SetInt(SkipKey(), box->Selected() ? 1 : 0);
}

void TanSuoEnemyEventPanel::OnCheckDisable() {
  VEYRUN_HOTFIX(&TanSuoEnemyEventPanel::OnCheckDisable, this);
  Tip(kSkipLocked);
}

}  // namespace Veyrun
