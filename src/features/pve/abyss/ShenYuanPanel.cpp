/*
 * Runs the season's home screen, its buff hero icons and the season result screen. The home screen
 * asks the server for the player's data on Start, and the reply event redraws it through ShowView;
 * the hero icons are filled at once, as they depend on owned heroes and tables instead. When the
 * data reports a rank, ShowView opens the result screen, which claims the reward, requests the
 * data again and draws once from the shared model. Both screens reach the server through
 * SendOperate, which returns nothing, so answers come back by way of the model and its event.
 */
#include "features/pve/abyss/ShenYuanPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/economy/shop/ShopPanel.h"
#include "features/pve/abyss/ShenYuanRankingPanel.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "core/DropVo.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenYuanPanel;
using I = ShenYuanBuffHeroIcon;
using R = ShenYuanResultPanel;

// Handed to ShopPanel::Init after the shop panel has been created.
constexpr int32_t kShenYuanShop = 4;

// Skips an empty reference, so a label without a widget needs no test at the call.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
// Writes an empty name too, which blanks the sprite. A caller that wants to keep the present
// sprite must test the name first, as the hero icon does with its frame.
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}
// Falls back to 0 without a DataPool, which keeps Update from treating a target of 0 or more as
// past.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }
ShenYuanModel* Model() { return ModelOf(&ModelSet::shenYuanModel); }
// Can be null, so callers test it before they take a pool from it.
const StaticDataPool* Store() { return StaticDataPool::instance; }

// Sprite and collider share one size, so the touch area is the drawn area. The field is bound to
// the button's own object, which is what BtnClick compares against.
Prefab::Node ButtonNode(const char* name, const char* text, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(140, 60).Depth(3)).Add(BoxCollider({140, 60, 0})).Add(Button()).Bind(field).Children({
      Node("Label").Add(Label(text).Depth(4)),
  }));
}

// The frame of a hero quality; "" leaves the frame as it is.
const char* QualityFrame(int32_t color) {
  // Qualities 3 and 4 share a frame. A value outside 1 to 4 gives an empty string, which the
  // caller must not pass on to SetSprite.
  switch (color) {
    case 1: return "TY_kuang_lan";
    case 2: return "TY_kuang_zi";
    case 3:
    case 4: return "TY_kuang_cheng";
    default: return "";
  }
}

}  // namespace

// Star, guard and bonus labels sit under objActive, so a single switch hides the three for a hero
// the player doesn't own. Portrait, frame and name stay outside it and remain visible.
Prefab::Node ShenYuanBuffHeroIcon::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShenYuanBuffHeroIcon::Describe, name);
  using namespace Prefab;
  return Node(name)
      .Add(Widget().Size(120, 160))
      .Add(Script<I>())
      .Children({
          Node("imgColorBg").Add(Sprite().Size(110, 110).Depth(1), &I::imgColorBg),
          Node("imgIcon").Add(Texture().Size(100, 100).Depth(2), &I::imgIcon),
          Node("txtName").At(0, -65).Add(Label().Size(120, 24).Depth(3), &I::txtName),
          Node("objActive")
              .Bind(&I::objActive)
              .Children({
                  Node("txtStar").At(-30, 40).Add(Label().Size(40, 22).Depth(3), &I::txtStar),
                  Node("txtShenGe").At(30, 40).Add(Label().Size(40, 22).Depth(3), &I::txtShenGe),
                  Node("txtBuff").At(0, -40).Add(Label().Size(80, 22).Depth(3), &I::txtBuff),
              }),
      });
}

// Sets the id, the owned hero and the buff row in that order, then draws. Each call overwrites the
// three fields, so an icon can be given another hero. Both pointers are borrowed from the model
// and the tables. ShowHeroIcon reads the buff row right after this returns, so the row must be set
// here and not later.
void ShenYuanBuffHeroIcon::Create(int32_t id) {
  VEYRUN_HOTFIX(&ShenYuanBuffHeroIcon::Create, this, id);
  templateId = id;
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  heroVo = heroes ? heroes->GetHeroVoByTemplateId(id) : nullptr;
  const StaticDataPool* tables = Store();
  // The row is looked up by the hero's own xing and shouhuxing, so a hero that isn't owned has no
  // row and adds no bonus.
  staticShenYuanBuffVo = heroVo && tables && tables->staticShenYuanBuffPool
                             ? tables->staticShenYuanBuffPool->GetStaticDataVo(id, heroVo->xing, heroVo->shouhuxing)
                             : nullptr;
  ShowView();
}

void ShenYuanBuffHeroIcon::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanBuffHeroIcon::ShowView, this);
  const StaticDataPool* tables = Store();
  // Looked up by template id and not through heroVo, so a hero the player lacks still gets a
  // portrait and a name.
  const StaticHeroVo* hero = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (hero) {
    assetHandles.NewShow();
    assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), imgIcon);
    // The test keeps the present frame for an unknown quality; SetSprite would blank it.
    if (const std::string frame = QualityFrame(hero->color); !frame.empty()) SetSprite(imgColorBg, frame);
    SetText(txtName, hero->name);
  }
  const bool owned = heroVo != nullptr;
  ShowObject(objActive, owned);
  // An owned hero can lack a buff row. Its group is still shown, but these labels are not written.
  if (owned && staticShenYuanBuffVo) {
    SetText(txtStar, std::to_string(staticShenYuanBuffVo->xing));
    SetText(txtShenGe, std::to_string(staticShenYuanBuffVo->shouhuxing));
    // A buff of 15 reads "+15%".
    SetText(txtBuff, "+" + std::to_string(staticShenYuanBuffVo->buff) + "%");
  }
  // Not owned: a black silhouette.
  const Engine::Color tint = owned ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
  // White is written as well as black, so an icon that was a silhouette gets its colours back when
  // it is drawn again for an owned hero.
  if (Ui::Sprite* frame = imgColorBg.Get()) frame->color = tint;
  if (Ui::Texture* icon = imgIcon.Get()) icon->color = tint;
}

std::string ShenYuanPanel::GetShenYuanLevelIcon(int32_t level) {
  VEYRUN_HOTFIX(&ShenYuanPanel::GetShenYuanLevelIcon, level);
  // The range also keeps the fixed "0" in the name right, since the level is then a single digit:
  // 3 gives "SHENYUAN_wj03". The empty result for 0 or 7 makes SetSprite blank the icon.
  if (level < 1 || level > 6) return "";
  return "SHENYUAN_wj0" + std::to_string(level);
}

std::string ShenYuanPanel::GetShenYuanNanDuIcon(int32_t nandu) {
  VEYRUN_HOTFIX(&ShenYuanPanel::GetShenYuanNanDuIcon, nandu);
  // The bound differs from the level icon's: 4 still has a picture here, while 5 gives an empty
  // name.
  if (nandu < 1 || nandu > 4) return "";
  return "SHENYUAN_nd0" + std::to_string(nandu);
}

// Static, so the result screen can use it without a home screen at hand. Without the entry object
// the request is logged and dropped, not kept for later, and the caller isn't told.
void ShenYuanPanel::SendOperate(int32_t operate) {
  VEYRUN_HOTFIX(&ShenYuanPanel::SendOperate, operate);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("ShenYuanPanel: no entry object; operate " + std::to_string(operate) + " is not sent");
    return;
  }
  ShenYuanPacket packet;
  packet.operate = operate;
  main->Send(packet);
}

Prefab::Node ShenYuanPanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanPanel::Describe);
  using namespace Prefab;
  Node heroes = Node("heroIcons").At(-270, -60);
  std::vector<Node> slots;
  for (int i = 0; i < kHeroSlots; ++i) {
    const std::string name = "heroIcon" + std::to_string(i);
    // The parent stands at -270 and slots are 180 apart, so four icons land at -270, -90, 90 and
    // 270, centred on the screen. Another slot count needs another parent offset to stay centred.
    slots.push_back(ShenYuanBuffHeroIcon::Describe(name).At(static_cast<float>(i) * 180.0f, 0));
    heroes.BindAt(name, &P::heroIcons);
  }
  heroes.Children(std::move(slots));
  std::vector<Node> children{
      Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("bg").Add(Sprite().Size(720, 1280)),
      Node("imgLevel").At(-120, 360).Add(Sprite().Size(160, 160).Depth(2), &P::imgLevel),
      Node("imgNanDu").At(80, 360).Add(Sprite().Size(120, 60).Depth(2), &P::imgNanDu),
      Node("txtJiFen").At(0, 240).Add(Label().Size(240, 30).Depth(2), &P::txtJiFen),
      Node("txtAdd").At(0, 80).Add(Label().Size(160, 30).Depth(2), &P::txtAdd),
      Node("groupOpen").Bind(&P::groupOpen).Children({
          Node("txtOpenTime").At(0, 180).Add(Label().Size(300, 30).Depth(2), &P::txtOpenTime),
      }),
      Node("groupClose").Bind(&P::groupClose).Children({
          Node("txtCloseTime").At(0, 180).Add(Label().Size(300, 30).Depth(2), &P::txtCloseTime),
      }),
      std::move(heroes),
      ButtonNode("btnRule", "规则", -260, 520, &P::btnRule),
      ButtonNode("btnLastRanking", "上届排名", -240, -400, &P::btnLastRanking),
      ButtonNode("btnNowRanking", "本届排名", 0, -400, &P::btnNowRanking),
      ButtonNode("btnShop", "商店", 240, -400, &P::btnShop),
      ButtonNode("btnEnter", "进入", 0, -520, &P::btnEnter).Children({
          Node("ptEnter").At(60, 25).Add(Sprite().Size(24, 24).Depth(5)).Bind(&P::ptEnter),
      }),
  };
#ifdef VEYRUN_DEV_TOOLS
  // Built with the developer tools alone. In other builds both button fields stay empty, which
  // BtnClick has to allow for.
  children.push_back(ButtonNode("btnJieSuan", "结算", -240, -600, &P::btnJieSuan));
  children.push_back(ButtonNode("btnKaiSai", "开赛", 240, -600, &P::btnKaiSai));
#endif
  return Node("ShenYuanPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenYuanPanel";
        panel.intPanelId = PANEL_ID::ShenYuanPanel;
      }))
      .Children(std::move(children));
}

// Draws the hero icons but not the level or the points: those wait for the data event that the
// request brings, or that another screen raises.
void ShenYuanPanel::Start() {
  VEYRUN_HOTFIX(&ShenYuanPanel::Start, this);
  SendOperate(ShenYuanPacket::Get_Data);
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
  // Handlers keep a tracked reference, so a click after the panel is gone is ignored.
  Engine::Ref<P> self(this);
  for (const auto* button : {&btnRule, &btnLastRanking, &btnNowRanking, &btnShop, &btnEnter, &btnJieSuan, &btnKaiSai})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  ShowHeroIcon();
  // Without a model the target stays 0 and Update fetches it later.
  if (ShenYuanModel* model = Model()) targetTime = model->GetTargetTime();
  // Paired with the false raised in OnDestroy. Both must stay, or the listeners of this event are
  // left in the hidden state after the screen closes.
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload::Of(true));
}

void ShenYuanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  EventCenter& bus = EventCenter::instance();
  // Guards the listener alone. The event below is raised whether or not Start ever registered.
  if (listening_) {
    bus.RemoveListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
    listening_ = false;
  }
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload::Of(false));
}

void ShenYuanPanel::Update() {
  VEYRUN_HOTFIX(&ShenYuanPanel::Update, this);
  // The flag picks the label that carries the countdown: the closing time while open, the opening
  // time otherwise.
  SetText(blOpen ? txtCloseTime : txtOpenTime, AITool::GetCountDownString4(targetTime));
  // Strictly past: the old target is still kept in the very second it is reached. The text above
  // was written first, so a new target appears on the next run.
  if (targetTime < Now())
    if (ShenYuanModel* model = Model()) targetTime = model->GetTargetTime();
}

// Runs on each data event. Without a model nothing is touched; without a role the level row is
// looked up with level 0, and without a row both icons are blanked.
void ShenYuanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenYuanPanel::ShowView, this, unused);
  // The payload is never read: the entry screen raises 1209 again with none.
  ShenYuanModel* model = Model();
  if (!model) return;
  const ShenYuanData& data = model->shenYuanData;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const StaticDataPool* tables = Store();
  const StaticShenYuanVo* row =
      ShenYuanRules::LevelRow(tables ? tables->staticShenYuanPool.get() : nullptr, data, role ? role->level : 0);
  SetSprite(imgLevel, row ? GetShenYuanLevelIcon(row->level) : "");
  SetSprite(imgNanDu, row ? GetShenYuanNanDuIcon(row->nandu) : "");
  SetText(txtJiFen, std::to_string(data.jifen));
  UIManager* ui = UIManager::Instance();
  // A rank above 0 reports a finished season. The check for an open result screen matters because
  // that screen requests the data again on Start, and the reply comes back through here, possibly
  // with the rank still set; without the check a second copy would open.
  if (data.rank > 0 && ui && !ui->GetPanelById(PANEL_ID::ShenYuanResultPanel)) ui->CreateAsync(PANEL_ID::ShenYuanResultPanel);
  const RedPointManager& dots = RedPointManager::Instance();
  ShowObject(ptEnter, dots.blShenYuanCanZhan || dots.blShenYuanEveryday);
}

void ShenYuanPanel::ShowHeroIcon() {
  VEYRUN_HOTFIX(&ShenYuanPanel::ShowHeroIcon, this);
  // Everything is hidden first and used slots are shown again below, so with three heroes in the
  // table the fourth slot stays hidden.
  for (const auto& icon : heroIcons)
    if (icon.Get()) icon.Get()->gameObject()->SetActive(false);
  const StaticDataPool* tables = Store();
  int32_t total = 0;
  if (tables && tables->staticShenYuanBuffPool) {
    size_t slot = 0;
    // Groups stand in the order of each hero's first row.
    for (const auto& group : tables->staticShenYuanBuffPool->datapool) {
      const int32_t heroId = group.key;
      // Heroes beyond the last slot are neither shown nor counted in the total.
      if (slot >= heroIcons.size()) break;
      // The slot moves on even when its reference is empty, so that hero is passed over and the
      // next one takes the next slot.
      ShenYuanBuffHeroIcon* icon = heroIcons[slot++].Get();
      if (!icon) continue;
      icon->gameObject()->SetActive(true);
      icon->Create(heroId);
      // Reads the row Create has just set. Buffs of 10 and 15 beside one hero that isn't owned
      // give a total of 25.
      if (icon->staticShenYuanBuffVo) total += icon->staticShenYuanBuffVo->buff;
    }
  }
  // Written even without tables, and then reads "0%".
  SetText(txtAdd, std::to_string(total) + "%");
}

void ShenYuanPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenYuanPanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  // A null button must stop here: the two developer buttons are empty references in ordinary
  // builds and would compare equal to it.
  if (!button || !ui) return;
  if (button == btnNowRanking.Get()) {
    // The callback captures nothing, so it still works if this screen closes before the ranking
    // has been created. The flag chooses the season: false for the current one, true for the last.
    ui->CreateAsync(PANEL_ID::ShenYuanRankingPanel, [](Engine::GameObject* go) {
      if (auto* ranking = go ? go->GetComponent<ShenYuanRankingPanel>() : nullptr) ranking->Create(false);
    });
  } else if (button == btnLastRanking.Get()) {
    const ShenYuanModel* model = Model();
    // A group id of 0 means there is no group to show, so the player gets a tip instead of the
    // ranking. The current season's button has no such test.
    if (!model || model->shenYuanGroup.groupId == 0) {
      ui->CreateTipsPanel("您未参与上届比赛。");
      return;
    }
    ui->CreateAsync(PANEL_ID::ShenYuanRankingPanel, [](Engine::GameObject* go) {
      if (auto* ranking = go ? go->GetComponent<ShenYuanRankingPanel>() : nullptr) ranking->Create(true);
    });
  } else if (button == btnRule.Get()) {
    ui->CreateAsync(PANEL_ID::ShenYuanRulePanel);
  } else if (button == btnShop.Get()) {
    ui->CreateAsync(PANEL_ID::ShopPanel, [](Engine::GameObject* go) {
      // The shop is chosen once the panel exists; a failed creation arrives as null and is passed
      // over.
      if (auto* shop = go ? go->GetComponent<ShopPanel>() : nullptr) shop->Init(kShenYuanShop);
    });
  } else if (button == btnEnter.Get()) {
    ui->CreateAsync(PANEL_ID::ShenYuanEnterPanel);
  } else if (button == btnJieSuan.Get()) {
    SendOperate(ShenYuanPacket::JieSuan);
  } else if (button == btnKaiSai.Get()) {
    SendOperate(ShenYuanPacket::KaiSai);
  }
}

// The progress bar starts with a fill of 0 and stays empty until ShowView finds a level row. The
// reward cells are bound by the same names they are described with.
Prefab::Node ShenYuanResultPanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanResultPanel::Describe);
  using namespace Prefab;
  Node rewards = Node("itemWidget").At(0, -180).Add(Widget().Size(440, 110), &R::itemWidget);
  std::vector<Node> slots;
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    slots.push_back(DropItem::Describe(name));
    rewards.BindAt(name, &R::dropItems);
  }
  rewards.Children(std::move(slots));
  return Node("ShenYuanResultPanel")
      .Add(Panel(0))
      .Add(Script<R>([](R& panel) {
        panel.panelIdString = "ShenYuanResultPanel";
        panel.intPanelId = PANEL_ID::ShenYuanResultPanel;
      }))
      .Children({
          Node("BtnClose").At(280, 360).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(600, 760)),
          Node("imgLevel").At(-100, 250).Add(Sprite().Size(140, 140).Depth(2), &R::imgLevel),
          Node("imgNanDu").At(100, 250).Add(Sprite().Size(120, 60).Depth(2), &R::imgNanDu),
          Node("imgProgress").At(0, 130).Add(Sprite().Size(400, 24).Fill(0).Depth(2), &R::imgProgress),
          Node("txtProgress").At(0, 130).Add(Label().Size(300, 24).Depth(3), &R::txtProgress),
          Node("txtRank").At(0, 60).Add(Label().Size(200, 30).Depth(2), &R::txtRank),
          Node("txtClearNum").At(0, 10).Add(Label().Size(200, 30).Depth(2), &R::txtClearNum),
          Node("txtDamage").At(0, -40).Add(Label().Size(300, 30).Depth(2), &R::txtDamage),
          Node("txtJiFen").At(0, -90).Add(Label().Size(300, 30).Depth(2), &R::txtJiFen),
          std::move(rewards),
      });
}

// The claim goes out ahead of the data request. Drawing follows at once from the model as it
// stands, and since this screen registers no listener, the later reply doesn't redraw it.
void ShenYuanResultPanel::Start() {
  VEYRUN_HOTFIX(&ShenYuanResultPanel::Start, this);
  ShenYuanPanel::SendOperate(ShenYuanPacket::Get_Reward);
  ShenYuanPanel::SendOperate(ShenYuanPacket::Get_Data);
  ShowView();
}

void ShenYuanResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Closing the result also closes a battle screen that is still open, so the player doesn't fall
  // back into it.
  if (UIManager* ui = UIManager::Instance(); ui && ui->GetPanelById(PANEL_ID::BattlePanel)) ui->Destroy(PANEL_ID::BattlePanel);
}

// Writes the figures and rewards first, because they need no table. Icons, progress text and bar
// come after the row lookup, so a missing row costs just those.
void ShenYuanResultPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanResultPanel::ShowView, this);
  const ShenYuanModel* model = Model();
  if (!model) return;
  const ShenYuanData& data = model->shenYuanData;
  SetText(txtRank, std::to_string(data.rank));
  SetText(txtClearNum, std::to_string(data.progress));
  SetText(txtDamage, std::to_string(data.bossdamage));
  // Shows the two parts unsummed: 120 points with 30 from the settlement read "120+30". The
  // progress text below uses their sum, 150.
  SetText(txtJiFen, std::to_string(data.jifen) + "+" + std::to_string(data.jiesuanJiFen));
  std::vector<IDropItem*> cells;
  // Empty references stay in the list as null, so cells keep their slot order.
  for (const auto& ref : dropItems) cells.push_back(ref.Get());
  UITool::SetWidgetCenter(itemWidget.Get(), DropVo::InitDropItemList(DropVo::GetList(data.reward), cells), true, 0);
  const StaticDataPool* tables = Store();
  const StaticShenYuanPool* pool = tables ? tables->staticShenYuanPool.get() : nullptr;
  // By id only: the finished season's row.
  const StaticShenYuanVo* row = pool ? pool->GetStaticDataVo(data.shenYuanId) : nullptr;
  // The icons are blanked, while the progress text and the bar keep their authored state.
  if (!row) {
    Debug::LogError("ShenYuanResultPanel: level row " + std::to_string(data.shenYuanId) + " is not in Config/ShenYuanLevel");
    SetSprite(imgLevel, "");
    SetSprite(imgNanDu, "");
    return;
  }
  SetSprite(imgLevel, ShenYuanPanel::GetShenYuanLevelIcon(row->level));
  SetSprite(imgNanDu, ShenYuanPanel::GetShenYuanNanDuIcon(row->nandu));
  // The next level's row is taken to have the following id. On the last row there is none, and the
  // row's own points serve as the target.
  const StaticShenYuanVo* next = pool->GetStaticDataVo(data.shenYuanId + 1);
  const int32_t target = next ? next->jifen : row->jifen;
  // Widened before the addition, so two large 32-bit values can't overflow.
  const int64_t reached = int64_t{data.jiesuanJiFen} + data.jifen;
  SetText(txtProgress, std::to_string(reached) + "/" + std::to_string(target));
  // With 150 reached of 200 the bar fills to 0.75. A target of 0 gives an empty bar instead of a
  // division by zero.
  if (Ui::Sprite* bar = imgProgress.Get()) bar->fillAmount = target != 0 ? static_cast<float>(static_cast<double>(reached) / target) : 0.0f;
}

}  // namespace Veyrun
