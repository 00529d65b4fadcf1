#include "features/competitive/weekly/XueZhanPiPeiPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/competitive/XueZhanModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using P = XueZhanPiPeiPanel;
using namespace WeeklyParts;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_BATTLE_RESULT, &P::OnBattleResult},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnNotice},
    {GameEventTypeDefine::NetConnectError, &P::OnNetDrop},
};

constexpr int32_t kSoundChannel = 1;
constexpr float kNoMoreFakes = 999;

FrameAction Hook(P* panel) { return FrameAction::Make(panel, &P::OnFrame); }

float Now() { return Engine::Time::realtimeSinceStartup(); }

Prefab::Node IconNode(const std::string& name, float x, float y, std::vector<Engine::Ref<HeroIcon>> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Widget().Size(80, 80), &HeroIcon::widget)
                       .Add(Script<HeroIcon>(), field)
                       .Children(BattleResultParts::HeroIconChildren(80)));
}

Prefab::Node AssistNode(const std::string& name, float x, float y,
                        std::vector<Engine::Ref<XueZhanZhuZhanCell>> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Script<XueZhanZhuZhanCell>(), field).Children(XueZhanZhuZhanCell::Parts()));
}

Prefab::Node SideNode(bool me) {
  using namespace Prefab;
  const std::string side = me ? "Me" : "Enemy";
  std::vector<Node> children;
  children.push_back(std::move(
      Node("txtName" + side).At(0, 200).Add(Label().Size(240, 30).Depth(3), me ? &P::txtNameMe : &P::txtNameEnemy)));
  children.push_back(std::move(
      Node("txtJiFen" + side).At(0, 160).Add(Label().Size(200, 30).Depth(3), me ? &P::txtJiFenMe : &P::txtJiFenEnemy)));
  children.push_back(std::move(Node("txtZhanLi" + side)
                                   .At(0, 120)
                                   .Add(Label().Size(200, 30).Depth(3), me ? &P::txtZhanLiMe : &P::txtZhanLiEnemy)));
  children.push_back(std::move(
      Node("imgHead" + side).At(0, 280).Add(Texture().Size(100, 100).Depth(3), me ? &P::imgHeadMe : &P::imgHeadEnemy)));
  for (int i = 0; i < P::kHeroes; ++i)
    children.push_back(IconNode("buzhenHero" + side + std::to_string(i), static_cast<float>(i % 5) * 64.0f - 128.0f,
                                static_cast<float>(-(i / 5)) * 84.0f, me ? &P::buzhenHeroMe : &P::buzhenHeroEnemy));
  for (int i = 0; i < P::kAssists; ++i)
    children.push_back(AssistNode("zhuzhanHero" + side + std::to_string(i), static_cast<float>(i) * 64.0f - 128.0f,
                                  -200, me ? &P::zhuzhanHeroMe : &P::zhuzhanHeroEnemy));
  return std::move(Node("side" + side).At(0, me ? -340.0f : 340.0f).Children(std::move(children)));
}

}  // namespace

Prefab::Node XueZhanPiPeiPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::Describe);
  using namespace Prefab;
  return Node("XueZhanPiPeiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanPiPeiPanel";
        panel.intPanelId = PANEL_ID::XueZhanPiPeiPanel;
        // A challenge waits for its battle: no leaving by the background or the back key.
        panel.closeable = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          SideNode(true),
          SideNode(false),
          Node("imgCountDown")
              .Add(Sprite().Size(120, 120).Depth(5), &P::imgCountDown)
              .Add(TweenScale().Paused(), &P::tcCountDown),
          Node("imgVS").Inactive().Add(Sprite().Size(160, 120).Depth(5), &P::imgVS),
      });
}

void XueZhanPiPeiPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::Start, this);
  BasePanel::Start();
  if (FrameCenterManager* frames = FrameCenterManager::fixInstance) {
    frames->AddListener(gameObject(), Hook(this));
    hooked_ = true;
  }
  targetResultTime = Now() + timePiPei;
  ShowSelf();
  ShowPiPei();
  if (XueZhanModel* model = Model()) model->lastJiFen = model->jifen;
  Send(XueZhanPacket::BATTLE);
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/174-xzpp", kSoundChannel);
}

void XueZhanPiPeiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Unhook();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
}

void XueZhanPiPeiPanel::Unhook() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::Unhook, this);
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::fixInstance) frames->RemoveListener(gameObject(), Hook(this));
  hooked_ = false;
}

void XueZhanPiPeiPanel::Portrait(int32_t templateId, const Engine::Ref<Ui::Texture>& target) {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::Portrait, this, templateId, target);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (hero) textures_.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), target);
}

void XueZhanPiPeiPanel::ShowSelf() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::ShowSelf, this);
  const RoleVo* role = Role();
  const XueZhanModel* model = Model();
  SetText(txtNameMe, role ? UITool::EscapeMarkup(role->roleName) : std::string());
  SetText(txtJiFenMe, std::to_string(model ? model->jifen : 0));
  if (role) Portrait(role->templateId, imgHeadMe);
  const std::vector<HeroVo*> heroes = FormationHeroes();
  int64_t base = 0;
  for (size_t i = 0; i < buzhenHeroMe.size(); ++i) {
    HeroIcon* icon = buzhenHeroMe[i].Get();
    if (!icon) continue;
    HeroVo* hero = i < heroes.size() ? heroes[i] : nullptr;
    icon->gameObject()->SetActive(hero != nullptr);
    icon->Create(hero);
    if (hero) base += hero->zhanli;
  }
  zhanliMe = WithBonus(base, ShowOwnAssists(zhuzhanHeroMe));
  SetText(txtZhanLiMe, std::to_string(zhanliMe));
}

void XueZhanPiPeiPanel::ShowPiPei() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::ShowPiPei, this);
  targetPiPeiTime = Now() + timeReflash;
  const XueZhanModel* model = Model();
  const FakeOpponent fake = FakeOpponentRoll::Roll(zhanliMe, model ? model->jifen : 0);
  if (fake.found) SetText(txtNameEnemy, UITool::EscapeMarkup(fake.name));
  SetText(txtZhanLiEnemy, std::to_string(fake.zhanli));
  SetText(txtJiFenEnemy, std::to_string(fake.jifen));
  if (fake.found) Portrait(fake.templateId, imgHeadEnemy);
}

void XueZhanPiPeiPanel::ShowPiPeiResult() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::ShowPiPeiResult, this);
  const BattleVideoModel* video = Video();
  const BatVideoRoleVo* side = video ? video->roleVo_B.get() : nullptr;
  if (!side) Engine::Debug::LogError("XueZhanPiPeiPanel: the battle record has no opponent; the fake one stays");
  if (side) {
    SetText(txtNameEnemy, UITool::EscapeMarkup(side->roleName));
    SetText(txtJiFenEnemy, std::to_string(side->jifen));
    SetText(txtZhanLiEnemy, std::to_string(side->zhanli));
    Portrait(side->templateId, imgHeadEnemy);
  }
  enemyHeroes = OpponentHeroes(side, "XueZhanPiPeiPanel");
  const std::vector<OpponentHero>& heroes = enemyHeroes;
  for (size_t i = 0; i < buzhenHeroEnemy.size(); ++i) {
    HeroIcon* icon = buzhenHeroEnemy[i].Get();
    if (!icon) continue;
    const OpponentHero* entry = i < heroes.size() ? &heroes[i] : nullptr;
    const bool shown = entry && (entry->hero || entry->enemy);
    icon->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (entry->hero)
      icon->Create(entry->hero.get());
    else
      icon->CreateEnemy(&*entry->enemy);
  }
  ShowOpponentAssists(zhuzhanHeroEnemy, side);
}

void XueZhanPiPeiPanel::OnFrame() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::OnFrame, this);
  if (entered_) return;
  const float now = Now();
  if (now > targetPiPeiTime) ShowPiPei();
  if (now <= targetResultTime) {
    // At the very end of the countdown the last digit stays: there is no picture of 0.
    const int32_t s = std::max(1, static_cast<int32_t>(std::ceil(targetResultTime - now)));
    if (s != nowSec) {
      nowSec = s;
      SetSprite(imgCountDown, "XUEZHAN_VS" + std::to_string(s));
      if (Ui::TweenScale* tween = tcCountDown.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
      }
      ShowWidget(imgVS.Get(), false);
      ShowWidget(imgCountDown.Get(), true);
    }
  }
  if (now > targetResultTime && !showResult && battleStart) {
    showResult = true;
    targetPiPeiTime = now + kNoMoreFakes;
    ShowPiPeiResult();
    targetStartTime = now + timeStart;
    if (nowSec != -1) {
      nowSec = -1;
      ShowWidget(imgVS.Get(), true);
      ShowWidget(imgCountDown.Get(), false);
    }
  }
  if (showResult && now > targetStartTime) EnterBattle();
}

void XueZhanPiPeiPanel::EnterBattle() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::EnterBattle, this);
  if (entered_) return;
  entered_ = true;
  Unhook();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CreateAsync(PANEL_ID::BattlePanel, [](Engine::GameObject* go) {
    BattlePanel* battle = go ? go->GetComponent<BattlePanel>() : nullptr;
    if (battle)
      battle->CreatePiPeiXueZhan(kBattleType);
    else
      Engine::Debug::LogError("XueZhanPiPeiPanel: the battle screen did not open; the replay does not start");
    if (UIManager* manager = UIManager::Instance()) manager->Destroy(PANEL_ID::XueZhanPiPeiPanel);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinYue(kMusic);
  });
}

void XueZhanPiPeiPanel::OnBattleResult(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::OnBattleResult, this, unused);
  const BattleVideoModel* video = Video();
  if (!video || video->battleType != kBattleType) {
    Engine::Debug::LogWarning("XueZhanPiPeiPanel: a battle record of type " +
                              std::to_string(video ? video->battleType : 0) + " while matching; ignored");
    return;
  }
  battleStart = true;
}

void XueZhanPiPeiPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  if (battleStart || !tip || tip->requestId != Opcodes::REQUEST_XUEZHAN || tip->successType == 1) return;
  GiveUp("the server refused the challenge");
}

void XueZhanPiPeiPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::OnNetDrop, this, unused);
  if (battleStart) return;
  GiveUp("the connection dropped before the battle arrived");
}

void XueZhanPiPeiPanel::GiveUp(const char* why) {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::GiveUp, this, why);
  Engine::Debug::LogWarning(std::string("XueZhanPiPeiPanel: ") + why + "; the matching closes and a series ends");
  entered_ = true;
  Unhook();
  if (XueZhanModel* model = Model()) model->ifLianXu = false;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::XueZhanPiPeiPanel);
}

}  // namespace Veyrun
