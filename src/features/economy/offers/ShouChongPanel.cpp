/*
 * Shows the first-charge rewards and switches one button place between recharge, claim and
 * nothing. Start binds the buttons, listens for recharge answers, takes the reward row and loads
 * the backdrop scene before the first ShowView, which is also the listener for later answers. The
 * buttons change no state here: a claim only sends a packet, and the view follows when an answer
 * arrives and the pay model is read again. OnDestroy removes the listener and the scene.
 */
#include "features/economy/offers/ShouChongPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pay/ChongZhiPanel.h"
#include "framework/effects/ChangeRenderQ.h"
#include "framework/effects/SceneQualityComponents.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Renderer.h"
#include "scenes/render/ChangeSortingOrder.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"
#include "ui/common/tweens/MeTweenPostion.h"

namespace Veyrun {
namespace {

using P = ShouChongPanel;
using Engine::Debug;

constexpr int32_t kRechargeLayer = 1;
constexpr int32_t kRechargeTab = 1;

// Used for both adding and removing, so the two calls name the same object and method.
CallBackFunctionWithObject Listener(P* panel) { return CallBackFunctionWithObject::Make(panel, &P::ShowView); }

// Copies the row, so the panel's pointer does not depend on the pool's storage. A missing pool and
// an empty one both give null.
std::shared_ptr<const StaticShouChongVo> FirstRow() {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShouChongPool* pool = tables ? tables->staticShouChongPool.get() : nullptr;
  if (!pool || pool->datapool.empty()) return nullptr;
  return std::make_shared<const StaticShouChongVo>(pool->datapool.front());
}

const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  return heroes ? heroes->GetStaticDataVo(id) : nullptr;
}

Prefab::Node ButtonNode(const char* name, float x, float y, const char* text,
                        Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(220, 80))
                       .Add(BoxCollider({220, 80, 0}))
                       .Add(Prefab::Button())
                       .Bind(field)
                       .Children({Node("Label").Add(Label(text).Size(200, 40))}));
}

// One part of the claim button's glow, at its place in the effect's queue block.
Prefab::Node GlowPart(const char* name, int sortingOrder) {
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Script<Ui::Renderer>([name](Ui::Renderer& renderer) {
                         // The setup function keeps the pointer, not the text, so name must
                         // outlive it, as the string literals passed by ClaimGlow do. "glow" gives
                         // the material name "Fx_lingqu_glow".
                         auto material = std::make_shared<Ui::Material>();
                         material->name = std::string("Fx_lingqu_") + name;
                         renderer.SetSharedMaterial(std::move(material));
                       }))
                       .Add(Script<ChangeSortingOrder>([sortingOrder](ChangeSortingOrder& order) {
                         order.sortingOrder = sortingOrder;
                       })));
}

// The glow over the claim button, drawn just above the button's sprite; its sparks go at the
// middle effect level, all of it at the lowest.
Prefab::Node ClaimGlow() {
  using namespace Prefab;
  // Only the spark is bound to lowEfts, which lets the quality component treat it apart from the
  // glow.
  return std::move(Node("Fx_lingqu")
                       .Add(Script<ChangeRenderQ>())
                       .Add(Script<SelfNGUIRenderQueueSorter>([](SelfNGUIRenderQueueSorter& s) { s.SetDepth(1); }))
                       .Add(Script<EftQualityComponent>())
                       .Children({GlowPart("glow", 0), GlowPart("spark", 1).Bind(&EftQualityComponent::lowEfts)}));
}

}  // namespace

// The recharge and claim buttons share the position (0, -320), so they must not be visible
// together; ShowView sees to that.
Prefab::Node ShouChongPanel::Describe() {
  VEYRUN_HOTFIX(&ShouChongPanel::Describe);
  using namespace Prefab;
  // The rewards rise into place as the screen opens.
  Node drops = Node("dropItems")
                   .At(0, -120)
                   .Add(Grid(130, 130, kRewardCells))
                   .Add(Script<MeTweenPostion>([](MeTweenPostion& rise) {
                     // The end point repeats the position given to the node above. Change both
                     // together, or the rewards come to rest away from their authored place. They
                     // start 100 units lower, at -220, and arrive after 0.3 seconds.
                     rise.from = {0, -220, 0};
                     rise.to = {0, -120, 0};
                     rise.duration = 0.3f;
                   }));
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    // BindAt finds each cell by this name, so the described node and the binding must use the same
    // one: "DropItem0" to "DropItem3" for four cells.
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    drops.BindAt(name, &P::dropItems);
  }
  drops.Children(std::move(cells));
  return Node("ShouChongPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShouChongPanel";
        panel.intPanelId = P::kPanelId;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(680, 900)),
          std::move(drops),
          ButtonNode("btnChongZhi", 0, -320, "前往充值", &P::btnChongZhi),
          ButtonNode("btnLingQu", 0, -320, "领取", &P::btnLingQu).Children({ClaimGlow()}),
          ButtonNode("btnInfo", 240, 200, "详情", &P::btnInfo),
      });
}

void ShouChongPanel::Start() {
  VEYRUN_HOTFIX(&ShouChongPanel::Start, this);
  BasePanel::Start();
  // Clicks go through a tracked reference that is checked on use, so one that arrives after the
  // panel is gone does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnChongZhi.Get(), btnLingQu.Get(), btnInfo.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // The flag keeps the listener from being added twice, and tells OnDestroy whether there is one
  // to remove.
  if (!listening_) {
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, Listener(this));
    listening_ = true;
  }
  // Must come before ShowView, which reads the row to fill the reward cells. Without a row the
  // screen still opens, with its buttons working from the pay model.
  shouChongVo = FirstRow();
  if (!shouChongVo) Debug::LogError("ShouChongPanel: Config/ShouChong has no row; no reward is shown");
  // No callback is passed, as the panel needs nothing from the backdrop; it is later destroyed by
  // its id.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->CreateAsync(Scenes::ShouChongScene);
  ShowView();
}

void ShouChongPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShouChongPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, Listener(this));
    listening_ = false;
  }
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ShouChongScene);
}

void ShouChongPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouChongPanel::ShowView, this, unused);
  std::vector<IDropItem*> cells;
  for (const Engine::Ref<DropItem>& cell : dropItems)
    if (DropItem* item = cell.Get()) cells.push_back(item);
  // Without a row an empty list is still handed over, so the cells go through the same call in
  // both cases.
  DropVo::InitDropItemList(shouChongVo ? shouChongVo->shouChongReward : std::vector<DropVo>(), cells);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // Without a pay model the amount counts as 0, so the recharge button is shown rather than no
  // button at all.
  const int32_t rmb = pay ? pay->rmb : 0;
  // Both conditions are needed for the claim. With rmb 0 the recharge button shows whatever
  // CanRewardShouChong says; with rmb 6 and a claim allowed the claim button shows; with rmb 6 and
  // none allowed both are hidden, because rmb == 0 is false below.
  if (pay && pay->CanRewardShouChong() && rmb > 0) {
    ShowObject(btnLingQu, true);
    ShowObject(btnChongZhi, false);
  } else {
    ShowObject(btnLingQu, false);
    ShowObject(btnChongZhi, rmb == 0);
  }
}

// The UI manager is checked only where a page is opened, so a claim can be sent without one.
void ShouChongPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ShouChongPanel::BtnClick, this, btn);
  if (!btn) return;
  UIManager* ui = UIManager::Instance();
  if (btn == btnLingQu.Get()) {
    // No guard: a second tap before the answer asks again, and the server refuses it.
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Debug::LogError("ShouChongPanel: no entry object; the claim is not sent");
      return;
    }
    ShouChongPacket packet;
    // Marks the packet as the first-charge claim; the newbie-pack screen sends the same type with
    // another oprate and a pack id.
    packet.oprate = ShouChongPacket::SHOUCHONG;
    main->Send(packet);
  } else if (btn == btnChongZhi.Get()) {
    if (ui)
      ui->CreateAsync(
          PANEL_ID::ChongZhiPanel,
          [](Engine::GameObject* go) {
            // The tab is chosen once the page has loaded; if the load gives no object or no
            // ChongZhiPanel, nothing is done.
            if (auto* page = go ? go->GetComponent<ChongZhiPanel>() : nullptr) page->Create(kRechargeTab);
          },
          false, kRechargeLayer);
  } else if (btn == btnInfo.Get()) {
    // The first hero entry wins: for an item followed by two heroes, the second entry is taken and
    // the third is not looked at.
    const DropVo* heroEntry = nullptr;
    if (shouChongVo)
      for (const DropVo& entry : shouChongVo->shouChongReward)
        if (entry.itemType == ResourceType::DROP_HERO) {
          heroEntry = &entry;
          break;
        }
    // Null covers two cases, a reward without a hero and a hero id without a row; heroEntry tells
    // them apart for the log.
    const StaticHeroVo* hero = heroEntry ? HeroRow(heroEntry->itemId) : nullptr;
    if (!hero) {
      Debug::LogError(heroEntry ? "ShouChongPanel: hero " + std::to_string(heroEntry->itemId) +
                                      " of the first-charge reward has no row; no codex page"
                                : std::string("ShouChongPanel: the first-charge reward holds no hero; no codex page"));
      return;
    }
    // The callback keeps the table's row, not heroEntry, which points into this panel's reward
    // list and could be gone by the time the page loads.
    if (ui)
      ui->CreateAsync(
          PANEL_ID::HuoBanTuJianPanel,
          [hero](Engine::GameObject* go) {
            if (auto* page = go ? go->GetComponent<IHeroAlbumTarget>() : nullptr) page->Create(hero, nullptr, false);
          },
          false, nowLayer);
  }
}

}  // namespace Veyrun
