/*
 * Runs the single-draw result screen: it fills the cards, reveals them one after another and then
 * lets the player swap, settle or draw again. Create calls ShowView and starts PlayAnims; each
 * finished card comes back through OnFinished, and a hero holds the queue until its show closes
 * and OnPnClose moves on. blClose turns true when the queue has run out, and opens card clicks and
 * closing. A swap is tracked by changeIndex from OnChangeEnd until OnChouJiang accepts it or
 * OnServerNotice reports a refusal. closing_ is set once the player settles or redraws, and stops
 * further clicks and answers.
 */
#include "features/recruit/ZhaoMuRewardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "features/recruit/DrawTargets.h"
#include "features/recruit/ZhaoMuPanel.h"
#include "features/recruit/ZhaoMuRewardCell.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/economy/ChouJiangModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/widgets/CommonResourceCell.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ZhaoMuRewardPanel;

// Widget and collider share one size, so the clickable area matches the button's own; change both
// together.
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Prefab::Widget().Size(200, 80)).Add(BoxCollider({200, 80, 0})).Add(Button()).Bind(field));
}

// Gives null when the tables or the hero pool are not there, so callers test the result before
// using it.
const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  return heroes ? heroes->GetStaticDataVo(id) : nullptr;
}

}  // namespace

Prefab::Node ZhaoMuRewardPanel::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::Describe);
  using namespace Prefab;
  return Node("ZhaoMuRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhaoMuRewardPanel";
        panel.intPanelId = PANEL_ID::ZhaoMuRewardPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(BoxCollider({1280, 720, 0})).Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          ZhaoMuRewardCell::Card(std::move(Node("ZhaoMuRewardCell").At(0, 40).Add(Script<ZhaoMuRewardCell>(), &P::items))),
          ButtonNode("btnSkip", 540, 300, &P::btnSkip),
          ButtonNode("btnOne", -200, -300, &P::btnOne),
          ButtonNode("btnTen", 200, -300, &P::btnTen),
          Node("txtChangeTime").At(0, -240).Add(Prefab::Label().Size(200, 30), &P::txtChangeTime),
          Node("danchouquanCell")
              .At(400, 320)
              .Add(Prefab::Widget().Size(200, 40), &CommonResourceCell::widget)
              .Add(Script<CommonResourceCell>([](CommonResourceCell& cell) {
                     // Type and id make this counter stand for the draw ticket. BtnClick reads its
                     // num as the number of tickets held, so the cell is more than decoration.
                     cell.resourceType = ResourceType::DROP_COMMONITEM;
                     cell.resourceId = ZhaoMuPanel::kTicketItem;
                   }),
                   &P::danchouquanCell)
              .Children({
                  Node("Icon").At(-70, 0).Add(Prefab::Texture().Size(40, 40), &CommonResourceCell::texIcon),
                  Node("Num").Add(Prefab::Label().Size(100, 30), &CommonResourceCell::txtNum),
              }),
      });
}

void ZhaoMuRewardPanel::Start() {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::Start, this);
  // The common start step is left out on purpose: this screen is never marked as started.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnSkip.Get(), btnOne.Get(), btnTen.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
}

// Both listener calls are harmless if nothing was registered, thanks to their flags. The owner's
// callback comes last, when listeners are off and the scene has been given up, and runs from a
// local so that it does not depend on the member.
void ZhaoMuRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  ListenClose(false);
  Listen(false);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuRewardScene);
  if (std::function<void()> done = std::move(onDestroy)) done();
}

// The flag makes repeated calls with the same value do nothing, so no listener is added twice.
// Adding and removing go through the same table; a new code put there is covered both ways.
void ZhaoMuRewardPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const std::pair<int32_t, CallBackFunctionWithObject> rows[] = {
      {Opcodes::RESPONSE_CHOUJIANG, CallBackFunctionWithObject::Make(this, &P::OnChouJiang)},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnServerNotice)},
  };
  for (const auto& [code, listener] : rows) {
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

// Kept apart from Listen because it is on only while the reveal queue waits for a hero show, from
// OnFinished to OnPnClose. Shows opened by a card click or a swap therefore do not advance the
// queue when they close.
void ZhaoMuRewardPanel::ListenClose(bool on) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::ListenClose, this, on);
  if (on == listeningClose_) return;
  listeningClose_ = on;
  const CallBackFunctionWithObject listener = CallBackFunctionWithObject::Make(this, &P::OnPnClose);
  if (on)
    EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
  else
    EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
}

// Without play the cards jump to their open state and the screen can be closed at once; with it,
// blClose stays false until the queue ends.
void ZhaoMuRewardPanel::Create(int32_t zhaomuId_, std::shared_ptr<ChouJiangVo> vo, bool play,
                               std::function<void()> onDestroy_) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::Create, this, zhaomuId_, vo, play, onDestroy_);
  zhaomuId = zhaomuId_;
  // A missing record becomes an empty one, so the later reads find no entries and every card is
  // hidden.
  zhaoMuVo = vo ? std::move(vo) : std::make_shared<ChouJiangVo>();
  onDestroy = std::move(onDestroy_);
  nowIndex = 0;
  blClose = false;
  ShowView();
  // Cards are filled first and rewound afterwards, so both ways below start from closed cards that
  // already hold their content.
  for (const Engine::Ref<ZhaoMuRewardCell>& cell : items)
    if (ZhaoMuRewardCell* c = cell.Get()) c->ResetToBeginning();
  if (play) {
    PlayAnims();
    return;
  }
  for (const Engine::Ref<ZhaoMuRewardCell>& cell : items)
    if (ZhaoMuRewardCell* c = cell.Get()) c->Finish();
  blClose = true;
}

// Fills the cards without touching the queue or the tweens, which lets OnChouJiang use it to
// refresh an open result.
void ZhaoMuRewardPanel::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::ShowView, this);
  if (!zhaoMuVo) return;
  const size_t entries = zhaoMuVo->showReward.size();
  if (entries != items.size())
    Debug::LogError("ZhaoMuRewardPanel: the result has " + std::to_string(entries) + " entries for " +
                    std::to_string(items.size()) + " cards; " +
                    (entries < items.size() ? "spare cards hidden" : "entries past the last card not shown"));
  Engine::Ref<P> self(this);
  for (size_t i = 0; i < items.size(); ++i) {
    ZhaoMuRewardCell* cell = items[i].Get();
    if (!cell) continue;
    // Card i shows entry i. With one card and no entries the card is hidden; with one card and
    // three entries only the first is shown, and the mismatch is logged.
    cell->gameObject()->SetActive(i < entries);
    if (i >= entries) continue;
    // Create also makes the card read its entries again; its own ShowView would keep the old
    // copies.
    cell->Create(
        static_cast<int32_t>(i), zhaoMuVo,
        [self](const StaticHeroVo* hero) {
          if (P* panel = self.Get()) panel->OnCellClick(hero);
        },
        [self](int32_t index) {
          if (P* panel = self.Get()) panel->OnChangeEnd(index);
        });
  }
  if (Ui::Label* label = txtChangeTime.Get()) label->text = std::to_string(zhaoMuVo->tihuanNum);
}

// Plays the card at nowIndex and returns; the next step comes from its callback. For one hero:
// index 0 is below 1, the card plays, the hero show opens and closes, nowIndex becomes 1, and the
// next call finds no card left and sets blClose.
void ZhaoMuRewardPanel::PlayAnims() {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::PlayAnims, this);
  const size_t cards = std::min(items.size(), zhaoMuVo ? zhaoMuVo->showReward.size() : 0);
  if (nowIndex < 0 || static_cast<size_t>(nowIndex) >= cards) {
    blClose = true;
    return;
  }
  ZhaoMuRewardCell* cell = items[static_cast<size_t>(nowIndex)].Get();
  // An empty slot is passed over, as it would never call back and the queue would stop there.
  if (!cell) {
    ++nowIndex;
    PlayAnims();
    return;
  }
  Engine::Ref<P> self(this);
  cell->Play([self] {
    if (P* panel = self.Get()) panel->OnFinished();
  });
}

// Decides by showReward, so a hero turned into fragments gets no show and the queue goes straight
// on.
void ZhaoMuRewardPanel::OnFinished() {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::OnFinished, this);
  const size_t at = static_cast<size_t>(nowIndex);
  const DropVo* entry = zhaoMuVo && at < zhaoMuVo->showReward.size() ? &zhaoMuVo->showReward[at] : nullptr;
  const StaticHeroVo* hero = entry && entry->itemType == ResourceType::DROP_HERO ? HeroRow(entry->itemId) : nullptr;
  if (hero) {
    // Listening starts before the show is requested, so its closing cannot come too early to be
    // heard. nowIndex stays put here; OnPnClose raises it.
    ListenClose(true);
    ShowHeroGetPanel(hero);
    return;
  }
  ++nowIndex;
  PlayAnims();
}

void ZhaoMuRewardPanel::OnPnClose(const Payload& payload) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::OnPnClose, this, payload);
  const auto* ref = payload.As<Engine::Ref<BasePanel>>();
  BasePanel* closed = ref ? ref->Get() : nullptr;
  // The notice comes for other panels too, so the id and the type must both match before the queue
  // moves.
  if (!closed || closed->intPanelId != PANEL_ID::HeroGetPanel || !dynamic_cast<HeroGetTarget*>(closed)) return;
  ++nowIndex;
  // Has to come before PlayAnims. A card without a reveal finishes at once, and OnFinished may
  // then switch listening on again within that call; switching off afterwards would lose the next
  // close.
  ListenClose(false);
  PlayAnims();
}

// Starts two independent loads, the panel and the 3D scene behind it, and neither waits for the
// other.
void ZhaoMuRewardPanel::ShowHeroGetPanel(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::ShowHeroGetPanel, this, hero);
  UIManager* ui = UIManager::Instance();
  if (!hero || !ui) return;
  Engine::Ref<P> self(this);
  ui->CreateAsync(PANEL_ID::HeroGetPanel, [self, hero](Engine::GameObject* go) {
    auto* target = go ? go->GetComponent<HeroGetTarget>() : nullptr;
    if (!target) {
      Debug::LogError("ZhaoMuRewardPanel: screen 1003 takes no hero; hero " + std::to_string(hero->id) + " not shown");
      return;
    }
    target->Create(
        hero,
        [self] {
          // The scene is looked up when this runs, not when it is made, because it may have loaded
          // after the panel. It is only deactivated, so the next hero can reuse it.
          if (P* panel = self.Get())
            if (ZhaoMuRewardSceneBase* scene = panel->zhaoMuRewardScene.Get()) scene->gameObject()->SetActive(false);
        },
        true, false);
  });
  ShowRewardScene(hero);
}

// The hero must not be null, since it is dereferenced; ShowHeroGetPanel has checked it. The first
// call loads the scene, later ones refill the stored one, and OnDestroy gives it up. The hero is
// set before the scene becomes active, so the previous one does not appear.
void ZhaoMuRewardPanel::ShowRewardScene(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::ShowRewardScene, this, hero);
  if (ZhaoMuRewardSceneBase* scene = zhaoMuRewardScene.Get()) {
    scene->Create(*hero);
    scene->gameObject()->SetActive(true);
    return;
  }
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("ZhaoMuRewardPanel: no 3D scene manager; the hero show is left out");
    return;
  }
  Engine::Ref<P> self(this);
  scenes->CreateAsync(Scenes::ZhaoMuRewardScene, [self, hero](Engine::GameObject* go) {
    P* panel = self.Get();
    auto* scene = go ? go->GetComponent<ZhaoMuRewardSceneBase>() : nullptr;
    // The panel may have been closed during the load; there is then no owner to store the scene.
    if (!panel || !scene) {
      if (!scene) Debug::LogError("ZhaoMuRewardPanel: scene 102 did not load as a hero show");
      return;
    }
    panel->zhaoMuRewardScene = Engine::Ref<ZhaoMuRewardSceneBase>(scene);
    scene->Create(*hero);
    go->SetActive(true);
  });
}

// Ignored while cards are still being revealed, so a click cannot open a second show in the middle
// of the queue.
void ZhaoMuRewardPanel::OnCellClick(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::OnCellClick, this, hero);
  if (blClose) ShowHeroGetPanel(hero);
}

// Any value from 0 up means a swap awaits its answer; -1 means none.
void ZhaoMuRewardPanel::OnChangeEnd(int32_t index) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::OnChangeEnd, this, index);
  changeIndex = index;
}

void ZhaoMuRewardPanel::OnChouJiang(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::OnChouJiang, this, unused);
  // After DrawAgain an answer may belong to the new draw and must not be painted onto this closing
  // result.
  if (closing_) return;
  const int32_t swapped = changeIndex;
  // Cleared before anything else happens, so a later answer is not taken for the same swap.
  changeIndex = -1;
  // The answer to a swap marks its card; a refusal never arrives here, so the card stays as it was.
  if (swapped >= 0 && static_cast<size_t>(swapped) < items.size())
    if (ZhaoMuRewardCell* cell = items[static_cast<size_t>(swapped)].Get()) cell->changed = true;
  // Must follow the marking above, as the card reads changed when it decides whether to show its
  // replace button.
  ShowView();
  // An answer without a pending swap only refreshes the view. With changeIndex 0, card 0 is marked
  // and redrawn without its button, and the hero now in entry 0 gets the show.
  if (swapped < 0 || !zhaoMuVo || static_cast<size_t>(swapped) >= zhaoMuVo->showReward.size()) return;
  const DropVo& entry = zhaoMuVo->showReward[static_cast<size_t>(swapped)];
  if (entry.itemType != ResourceType::DROP_HERO) return;
  if (const StaticHeroVo* hero = HeroRow(entry.itemId))
    ShowHeroGetPanel(hero);
  else
    Debug::LogError("ZhaoMuRewardPanel: the swap brought hero " + std::to_string(entry.itemId) + ", which has no hero row");
}

void ZhaoMuRewardPanel::OnServerNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::OnServerNotice, this, unused);
  DataPool* pool = DataPool::instance;
  if (changeIndex < 0 || !pool || !pool->tipData) return;
  const ResponseSuccessData& tip = *pool->tipData;
  // Only a notice about a draw request with a successType other than 1 counts as a refusal; other
  // notices leave the pending swap alone.
  if (tip.requestId != Opcodes::REQUEST_CHOUJIANG || tip.successType == 1) return;
  Debug::LogWarning("ZhaoMuRewardPanel: the swap of card " + std::to_string(changeIndex) + " was refused (notice " +
                    std::to_string(tip.successType) + "); the card offers its swap again");
  const size_t at = static_cast<size_t>(changeIndex);
  changeIndex = -1;
  // The card's changed is still false, so redrawing it is enough to show the button that
  // ChangeSent hid.
  if (at < items.size())
    if (ZhaoMuRewardCell* cell = items[at].Get()) cell->ShowView();
}

// True when leaving would give up a swap worth asking about. The limit matches the card's replace
// button: a drawn hero of color 3 with tihuanNum 1 asks, color 2 does not. It reads reward, so
// heroes displayed as fragments count too.
bool ZhaoMuRewardPanel::CheckConfirm() const {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::CheckConfirm, this);
  if (TagConfirmPanel::AskedToday(ZhaoMuPanel::ConfirmKey())) return false;
  if (!zhaoMuVo || zhaoMuVo->tihuanNum <= 0) return false;
  for (const DropVo& entry : zhaoMuVo->reward) {
    if (entry.itemType != ResourceType::DROP_HERO) continue;
    const StaticHeroVo* hero = HeroRow(entry.itemId);
    if (hero && hero->color > 2) return true;
  }
  return false;
}

// The flag is set before sending, so a second click cannot send End twice.
void ZhaoMuRewardPanel::Settle() {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::Settle, this);
  if (closing_) return;
  closing_ = true;
  ZhaoMuPanel::SendDraw(ChouJiangHeroPacket::End, zhaomuId);
  ClosePanel(this);
}

// End goes out before Start, so the old draw is settled ahead of the new one. canPlay is static
// and outlives this panel.
void ZhaoMuRewardPanel::DrawAgain(int32_t id) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::DrawAgain, this, id);
  if (closing_) return;
  closing_ = true;
  ZhaoMuPanel::SendDraw(ChouJiangHeroPacket::End, ZhaoMuPanel::kDanChou);
  ZhaoMuPanel::SendDraw(ChouJiangHeroPacket::Start, id);
  ClosePanel(this);
  ZhaoMuPanel::canPlay = true;
}

void ZhaoMuRewardPanel::AskGiveUp(const char* left, std::function<void()> confirm) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::AskGiveUp, this, left, confirm);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Copied into a string because the lambda runs after this call has returned; left must not be
  // null.
  const std::string leftText = left;
  ui->CreateAsync(PANEL_ID::TagConfirmPanel, [confirm = std::move(confirm), leftText](Engine::GameObject* go) {
    auto* question = go ? go->GetComponent<TagConfirmPanel>() : nullptr;
    if (!question) {
      Debug::LogError("ZhaoMuRewardPanel: screen 103 is no day-tag question; nothing asked");
      return;
    }
    // The key is the one CheckConfirm looks up, so question and check have to go on sharing it.
    question->Create(ZhaoMuPanel::kGiveUpText, confirm, nullptr, ZhaoMuPanel::ConfirmKey(), leftText, "放弃");
  });
}

void ZhaoMuRewardPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::BtnClick, this, btn);
  if (!btn || closing_) return;
  Engine::Ref<P> self(this);
  const int64_t tickets = danchouquanCell ? danchouquanCell.Get()->num : 0;
  const int32_t shilianTime = zhaoMuVo ? zhaoMuVo->shilianTime : 0;
  // Makes a callback that carries its pool id and a tracked panel, since a dialog may answer after
  // the panel is gone.
  auto again = [self](int32_t id) {
    return [self, id] {
      if (P* panel = self.Get()) panel->DrawAgain(id);
    };
  };
  // One button with two jobs: during the reveal it hurries the cards and leaves the queue to run
  // to its end; afterwards it settles the draw.
  if (btn == btnSkip.Get()) {
    if (!blClose) {
      for (const Engine::Ref<ZhaoMuRewardCell>& cell : items)
        if (ZhaoMuRewardCell* c = cell.Get()) c->Skip();
      return;
    }
    auto settle = [self] {
      if (P* panel = self.Get()) panel->Settle();
    };
    if (CheckConfirm())
      AskGiveUp("取消", settle);
    else
      settle();
  } else if (btn == btnOne.Get()) {
    if (CheckConfirm())
      AskGiveUp("取消", again(ZhaoMuPanel::kDanChou));
    else
      ZhaoMuPanel::CheckTickets(false, tickets, shilianTime, again(ZhaoMuPanel::kDanChou));
  } else if (btn == btnTen.Get()) {
    if (CheckConfirm())
      AskGiveUp("继续替换", again(ZhaoMuPanel::kShiLian));
    else
      ZhaoMuPanel::CheckTickets(true, tickets, shilianTime, again(ZhaoMuPanel::kShiLian));
  }
}

void ZhaoMuRewardPanel::ClickCloseBg(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&ZhaoMuRewardPanel::ClickCloseBg, this, goObj);
  // Sends nothing: the result stays pending on the server.
  if (blClose) BasePanel::ClickCloseBg(goObj);
}

}  // namespace Veyrun
