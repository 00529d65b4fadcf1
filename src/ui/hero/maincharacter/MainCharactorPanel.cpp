/*
 * Runs the main character screen: rank display, title badge, red dots, role bar and the buttons to
 * other screens. Start binds the clicks, creates the 3D scene, subscribes to the messages in
 * kEvents and then calls handlers by hand for the first display; after that each message refreshes
 * its own part from the models or the neighbours seam, never from the payload. The role bar and
 * the badge load asynchronously, so their callbacks check whether the panel still exists and
 * settle who owns the asset handle. RemovePanel takes the scene down, and OnDestroy ends the
 * subscriptions.
 */
#include "ui/hero/maincharacter/MainCharactorPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/maincharacter/IMainCharactorNeighbours.h"
#include "ui/hero/maincharacter/MainWeiJieView.h"

namespace Veyrun {
namespace {

using P = MainCharactorPanel;
constexpr const char* kWho = "MainCharactorPanel";

// RESPONSE_ROLE_INFO has two entries: OnRoleInfo refreshes the skill dot and ShowView the rank.
// The same table is used to subscribe and to unsubscribe, so an entry added here is also removed
// in OnDestroy.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_SKILL, &P::OnRoleSkill},       {Opcodes::RESPONSE_ROLE_INFO, &P::OnRoleInfo},
    {Opcodes::RESPONSE_ROLE_INFO, &P::ShowView},           {Opcodes::RESPONSE_PACKAGE, &P::OnPackage},
    {Opcodes::RESPONSE_FRIEND_IFNO, &P::OnFriend},         {Opcodes::RESPONSE_CHENGHAO, &P::OnChengHao},
    {GameEventTypeDefine::ChengHaoTip, &P::OnChengHaoTip},
};

// The buttons that open a screen, and the screen each opens.
struct Opener {
  Engine::Ref<Engine::GameObject> P::*button;
  int32_t panelId;
};
// btnTanSuo is not in the table because it opens no panel; Start binds it separately and BtnClick
// handles it first. A button added here is bound and routed with no further code.
constexpr Opener kOpeners[] = {
    {&P::btnSkill, PANEL_ID::MainSkillPanel2},        {&P::btnRanking, PANEL_ID::RankingPanel},
    {&P::btnFriend, PANEL_ID::FriendPanel},           {&P::btnShengJiTuJing, PANEL_ID::TanSuoWeiJieJumpPanel},
    {&P::btnFuBen, PANEL_ID::EverydayFuBenListPanel}, {&P::btnChengHao, PANEL_ID::ChengHaoPanel},
};

const StaticChengHaoVo* TitleRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticChengHaoPool ? tables->staticChengHaoPool->GetStaticDataVo(id) : nullptr;
}

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(120, 120)).Add(BoxCollider({120, 120, 0})).Add(Button()).Bind(field));
}

// Offset 50, 50 puts the dot near the upper right corner of a 120 wide button, whose edge is at
// 60. It starts inactive and appears only when its handler finds the flag set.
Prefab::Node Dot(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(50, 50).Add(Sprite().Size(24, 24)).Bind(field).Inactive());
}

}  // namespace

Prefab::Node MainCharactorPanel::Describe() {
  VEYRUN_HOTFIX(&MainCharactorPanel::Describe);
  using namespace Prefab;
  return Node("MainCharactorPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MainCharactorPanel";
        panel.intPanelId = PANEL_ID::MainCharactorPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          HeroDisplay::BackButton(),
          Node("roleInfoBarTrans").At(0, 560).Bind(&P::roleInfoBarTrans),
          Node("weiJie").At(-220, 360).Children({
              Node("imgWeiJie").Add(Sprite().Size(100, 100), &P::imgWeiJie),
              Node("txtWeiJieLevel").At(0, -10).Add(Label().Size(40, 30), &P::txtWeiJieLevel),
              Node("txtWeiJieName").At(130, 20).Add(Label().Size(200, 30), &P::txtWeiJieName),
              Node("imgProgress").At(130, -20).Add(Sprite().Size(240, 20).Fill(0), &P::imgProgress),
              Node("txtExp").At(130, -20).Add(Label().Size(240, 24), &P::txtExp),
          }),
          Node("tsChengHao").At(0, 260).Bind(&P::tsChengHao),
          Node("groupOpenSystem")
              .At(0, -300)
              .Bind(&P::groupOpenSystem)
              .Children({Node("txtOpenSystem").Add(Label().Size(600, 30), &P::txtOpenSystem)}),
          ButtonNode("btnSkill", 280, 200, &P::btnSkill).Children({Dot("jinengPoint", &P::jinengPoint)}),
          ButtonNode("btnRanking", 280, 60, &P::btnRanking),
          ButtonNode("btnFriend", 280, -80, &P::btnFriend).Children({Dot("friendPoint", &P::friendPoint)}),
          ButtonNode("btnChengHao", 280, -220, &P::btnChengHao).Children({Dot("chengHaoPoint", &P::chengHaoPoint)}),
          ButtonNode("btnFuBen", -280, -220, &P::btnFuBen),
          ButtonNode("btnTanSuo", -280, -400, &P::btnTanSuo),
          ButtonNode("btnShengJiTuJing", -280, 200, &P::btnShengJiTuJing),
          Node("groupShengJiTuJing").At(-280, 100).Add(Sprite().Size(200, 80)).Bind(&P::groupShengJiTuJing),
      });
}

void MainCharactorPanel::Start() {
  VEYRUN_HOTFIX(&MainCharactorPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // One handler serves every button and passes the clicked object on, which BtnClick compares with
  // the bound fields. The checked reference makes a click after the panel is gone do nothing.
  auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (const Opener& opener : kOpeners) BindClick((this->*opener.button).Get(), click);
  BindClick(btnTanSuo.Get(), click);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->CreateAsync(Scenes::MainCharactorScene);
  SubscribeAll(this, kEvents, true);
  subscribed_ = true;
  ShowObject(groupShengJiTuJing, false);
  // Subscribing covers only later changes, so the handlers are called once here to show what is
  // already known; the payload is empty because none of them reads it.
  OnRoleSkill({});
  OnFriend({});
  ShowView({});
  OnChengHao({});
  OnChengHaoTip({});
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  PlaceRoleInfoBar();
}

void MainCharactorPanel::PlaceRoleInfoBar() {
  VEYRUN_HOTFIX(&MainCharactorPanel::PlaceRoleInfoBar, this);
  const std::string path = MainCharactorNeighboursSeam::Get().RoleInfoBarPath();
  Engine::Transform* holder = roleInfoBarTrans.Get();
  if (path.empty() || !holder) return;
  Engine::Ref<P> self(this);
  Tools::CreateGameObjectAsync2(path, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject* bar, Assets::AssetHandlePtr handle) {
                                  P* panel = self.Get();
                                  // The panel can go while the bar loads. No one is left to own
                                  // the results then, so the bar is destroyed and the handle
                                  // released here.
                                  if (!panel) {
                                    if (bar) Engine::Object::Destroy(bar);
                                    if (handle) handle->Release();
                                    return;
                                  }
                                  if (handle) panel->assetHandles.push_back(std::move(handle));
                                  if (!bar) return;
                                  panel->roleInfoBar = bar;
                                  MainCharactorNeighboursSeam::Get().HideRoleInfoBarGroups(bar);
                                });
}

void MainCharactorPanel::RemovePanel() {
  VEYRUN_HOTFIX(&MainCharactorPanel::RemovePanel, this);
  // Closing takes down the scene that Start asked for. After the base call only the scene manager
  // is used, no member of the panel.
  BasePanel::RemovePanel();
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::MainCharactorScene);
}

void MainCharactorPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainCharactorPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void MainCharactorPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&MainCharactorPanel::ShowView, this, unused);
  MainWeiJieView::Widgets widgets{txtWeiJieName, txtWeiJieLevel,  txtExp,        imgProgress,
                                  imgWeiJie,     groupOpenSystem, txtOpenSystem, false};
  // Show may return no row; the last good one then stays in staticZhuJueWeiJieVo.
  if (auto row = MainWeiJieView::Show(widgets, kWho)) staticZhuJueWeiJieVo = std::move(row);
}

// Three messages lead to the same skill dot: this one, role info and package. Each handler asks
// the seam again, so the order in which they arrive does not matter.
void MainCharactorPanel::OnRoleSkill(const Payload& unused) {
  VEYRUN_HOTFIX(&MainCharactorPanel::OnRoleSkill, this, unused);
  ShowObject(jinengPoint, MainCharactorNeighboursSeam::Get().RoleSkillDot());
}

void MainCharactorPanel::OnRoleInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&MainCharactorPanel::OnRoleInfo, this, unused);
  ShowObject(jinengPoint, MainCharactorNeighboursSeam::Get().RoleSkillDot());
}

void MainCharactorPanel::OnPackage(const Payload& unused) {
  VEYRUN_HOTFIX(&MainCharactorPanel::OnPackage, this, unused);
  ShowObject(jinengPoint, MainCharactorNeighboursSeam::Get().RoleSkillDot());
}

void MainCharactorPanel::OnFriend(const Payload& unused) {
  VEYRUN_HOTFIX(&MainCharactorPanel::OnFriend, this, unused);
  ShowObject(friendPoint, MainCharactorNeighboursSeam::Get().FriendDot());
}

void MainCharactorPanel::OnChengHaoTip(const Payload& unused) {
  VEYRUN_HOTFIX(&MainCharactorPanel::OnChengHaoTip, this, unused);
  ShowObject(chengHaoPoint, MainCharactorNeighboursSeam::Get().ChengHaoDot());
}

void MainCharactorPanel::OnChengHao(const Payload& unused) {
  VEYRUN_HOTFIX(&MainCharactorPanel::OnChengHao, this, unused);
  Engine::Transform* holder = tsChengHao.Get();
  // The count goes up before any return, so every call cancels a badge still loading. If title 3
  // loads under generation 5 and the title is then taken off, the count becomes 6 and this method
  // stops at useId 0; the late badge arrives with 5, does not match and is destroyed.
  const uint64_t generation = ++badgeGeneration_;
  if (!holder) return;
  // This clears badges already in place; those still loading are not children yet and are left to
  // the generation check.
  for (const auto& child : holder->gameObject()->children()) Engine::Object::Destroy(child.get());
  const ChengHaoModel* titles = ModelOf(&ModelSet::chengHaoModel);
  const int32_t useId = titles ? titles->nowUseId : 0;
  if (useId == 0) return;
  const StaticChengHaoVo* row = TitleRow(useId);
  if (!row) {
    Engine::Debug::LogError(std::string(kWho) + ": title " + std::to_string(useId) +
                            " is not in the title table; no badge");
    return;
  }
  // A useId other than 0 can only have come from the model, so titles is not null here. A title
  // with no owned entry is shown at level 0.
  const ChengHaoModel::Title owned = titles->GetChengHaoVo(useId);
  const int32_t level = owned ? owned->level : 0;
  const std::string path = ChengHaoComponent::kTextureFolder + row->icon;
  Engine::Ref<P> self(this);
  Tools::CreateGameObjectAsync2(
      path, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, generation, useId, level, path](Engine::GameObject* badge, Assets::AssetHandlePtr handle) {
        P* panel = self.Get();
        // The handle is settled before the badge is judged: a living panel keeps it even if the
        // badge is stale, and without a panel it is released.
        if (handle) {
          if (panel)
            panel->assetHandles.push_back(std::move(handle));
          else
            handle->Release();
        }
        if (!badge) return;
        // A later change of title (or the screen gone) drops this one.
        if (!panel || generation != panel->badgeGeneration_) {
          Engine::Object::Destroy(badge);
          return;
        }
        // The row is looked up again by id, so no table pointer is held across the load.
        const StaticChengHaoVo* title = TitleRow(useId);
        ITitleBadgeTarget* target = badge->GetComponentInChildren<ITitleBadgeTarget>(true);
        if (!title || !target) {
          Engine::Debug::LogError(std::string(kWho) + ": the badge \"" + path + "\" " +
                                  (title ? "has no badge component" : "lost its title row") + "; no badge");
          Engine::Object::Destroy(badge);
          return;
        }
        target->Create(title, Ui::Pivot::Center, level, kBadgeDepth);
      });
}

void MainCharactorPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&MainCharactorPanel::BtnClick, this, btn);
  // An unbound field reads as null, so a null click would otherwise match it.
  if (!btn) return;
  // Changing the tab needs no UIManager, so this comes before that check and works without one.
  if (btn == btnTanSuo.Get()) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(kTanSuoTab));
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  for (const Opener& opener : kOpeners)
    if (btn == (this->*opener.button).Get()) {
      ui->CreateAsync(opener.panelId);
      return;
    }
}

}  // namespace Veyrun
