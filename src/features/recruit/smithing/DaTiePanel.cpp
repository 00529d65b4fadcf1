/*
 * Runs the smithing screen from opening to result by switching between four groups: start, guide,
 * in-game and bonus round. A game begins once the model reports inGame and the 3D scene is loaded,
 * whichever comes last; CheckStartGame then has the scene start it and hands the scene's
 * controller to the in-game display. The controllers signal changes through callbacks that hold
 * weak references, and the displays read score, lives and clocks back from them. Closing the
 * result screen returns to the start group, and destroying the panel reports an unfinished game
 * before the scene goes.
 */
#include "features/recruit/smithing/DaTiePanel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "exploration/ui/DaTieTanSuoButton.h"
#include "features/recruit/smithing/DaTieBuyPanel.h"
#include "features/recruit/smithing/DaTieController.h"
#include "features/recruit/smithing/DaTieKuangShiCell.h"
#include "features/recruit/smithing/DaTieResultPanel.h"
#include "features/recruit/smithing/DaTieScene.h"
#include "features/recruit/smithing/HappyTimeController.h"
#include "features/recruit/smithing/KuangShiVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/events/DaTieModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TypewriterEffect.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = DaTiePanel;

// Seconds between a game's start and the removal of the start listener, so the removal happens
// outside the event dispatch that may have started the game.
constexpr float kStopStartCheckDelay = 0.1f;
// The heat at which the left bar is full; 50 fills a quarter of it.
constexpr float kFullHeat = 200;
// The round counter stops here even if nowRound goes higher.
constexpr int32_t kShownRounds = 10;

// The controllers set their end times on the real-time clock, so the time left must be measured on
// the same clock; scaled game time would drift from it.
float Clock() { return Engine::Time::realtimeSinceStartup(); }

DaTieModel* Model() { return ModelOf(&ModelSet::daTieModel); }
// A missing model also gives 0, so the screen then behaves as on a first visit.
int32_t GameTime() {
  const DaTieModel* model = Model();
  return model ? model->gameTime : 0;
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

template <class W>
void ShowWidget(const Engine::Ref<W>& widget, bool shown) {
  if (W* w = widget.Get()) w->gameObject()->SetActive(shown);
}

template <class C>
void ShowPart(const Engine::Ref<C>& part, bool shown) {
  if (C* c = part.Get()) c->gameObject()->SetActive(shown);
}

// Walks from the last child to the first, so the indexes still to come stay valid whether or not a
// destroyed child leaves the list at once.
void DestroyChildren(const Engine::Ref<Engine::Transform>& parent) {
  Engine::Transform* t = parent.Get();
  if (!t) return;
  for (int i = t->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(t->GetChild(i)->gameObject());
}

// Rounds to two places: 1.256 becomes "1.26". snprintf cuts off anything beyond the buffer instead
// of writing past it.
std::string TwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

void SetFill(const Engine::Ref<Ui::Sprite>& sprite, float fill) {
  if (Ui::Sprite* s = sprite.Get()) s->fillAmount = fill;
}

void Open(int32_t panelId, std::function<void(Engine::GameObject*)> onOpen = {}) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(panelId, std::move(onOpen));
}

// The collider takes the sprite's size, so the area that answers a tap matches the picture.
Prefab::Node ButtonNode(const char* name, Engine::Ref<Engine::GameObject> P::*field, float x, float y, float w = 160,
                        float h = 64) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(w, h)).Add(BoxCollider({w, h, 0})).Add(Button()).Bind(field));
}

// Each button adds one entry to beiLvWidgets, to the group's selects and to txtBeiLvs. Entry i of
// all three therefore belongs to the same button, which ShowSelectGroup relies on.
Prefab::Node BeiLvButton(int i) {
  using namespace Prefab;
  return std::move(Node("beiLv" + std::to_string(i))
                       .Add(Widget().Size(100, 60), &P::beiLvWidgets)
                       .Add(Script<SelectBtn>(), &SelectGroup::selects)
                       .Add(BoxCollider({100, 60, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(100, 60)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(100, 60)).Bind(&SelectBtn::selected),
                           Node("txtBeiLv").Add(Label().Size(100, 40), &P::txtBeiLvs),
                       }));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DaTieInGameRankCell

std::string DaTieInGameRankCell::GetRankEffect(int32_t rank) {
  VEYRUN_HOTFIX(&DaTieInGameRankCell::GetRankEffect, rank);
  static constexpr const char* kEffects[] = {"Fx_datie_UI_bad", "Fx_datie_UI_good", "Fx_datie_UI_great",
                                             "Fx_datie_UI_Perfect"};
  // A rank outside 0 to 3, such as -1 or 4, gets the first effect instead of reading past the
  // table.
  return rank >= 0 && rank < 4 ? kEffects[rank] : kEffects[0];
}

// Run once per game by the in-game display, so a streak from the previous game does not carry
// over.
void DaTieInGameRankCell::Init() {
  VEYRUN_HOTFIX(&DaTieInGameRankCell::Init, this);
  DestroyChildren(tsRank);
  gameObject()->SetActive(false);
  perfectNum = 0;
  nowRank = 0;
}

void DaTieInGameRankCell::SetRank(int32_t rank) {
  VEYRUN_HOTFIX(&DaTieInGameRankCell::SetRank, this, rank);
  gameObject()->SetActive(true);
  // Counts rank 3 strikes in a row, and any other rank clears it: ranks 3, 3, 2, 3 give 1, 2, 0,
  // 1. It must be updated before Show, which reads it.
  perfectNum = rank == 3 ? perfectNum + 1 : 0;
  nowRank = rank;
  Show();
}

void DaTieInGameRankCell::Show() {
  VEYRUN_HOTFIX(&DaTieInGameRankCell::Show, this);
  // The previous rank effect goes first, so quick strikes do not pile effects on top of each
  // other.
  DestroyChildren(tsRank);
  assetHandles.Instantiate("Effects/UIFX/" + GetRankEffect(nowRank), tsRank.Get(), nullptr);
  // The counter appears from the second perfect strike in a row; a single one shows just the rank
  // effect.
  if (nowRank != 3 || perfectNum <= 1) {
    ShowWidget(widget, false);
    return;
  }
  ShowWidget(imgX, true);
  // Two digit slots exist, so the number is capped at 99. A streak of 12 fills both slots, while 7
  // uses the first and hides the second.
  const std::string digits = std::to_string(std::min(perfectNum, 99));
  UITool::Widgets laid{imgX.Get()};
  const Engine::Ref<Ui::Sprite> slots[] = {imgNum0, imgNum1};
  for (size_t i = 0; i < 2; ++i) {
    Ui::Sprite* slot = slots[i].Get();
    if (!slot) continue;
    const bool used = i < digits.size();
    slot->gameObject()->SetActive(used);
    if (!used) continue;
    slot->spriteName = std::string(1, digits[i]);
    // Resized to the new digit's picture before the row is centred, since digits can differ in
    // width.
    Ui::Atlases::MakePixelPerfect(*slot);
    laid.push_back(slot);
  }
  // An unbound imgX would leave a null at the front of the row.
  laid.erase(std::remove(laid.begin(), laid.end(), nullptr), laid.end());
  UITool::SetWidgetCenter(widget.Get(), laid, true, 0);
  ShowWidget(widget, true);
  if (Ui::Tweener* tween = tweenAlpha.Get()) {
    // The tween rests at its end after the previous strike, so it is rewound before it is played
    // again.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// ---------------------------------------------------------------------------------------------
// DaTieInGameUIComponent

int32_t DaTieInGameUIComponent::GetRank(int32_t jifen) {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::GetRank, jifen);
  // Rank 3 needs exactly 100. Below that the limits are inclusive: 70 gives 2, 69 gives 1, 50
  // gives 1 and 49 gives 0.
  if (jifen == 100) return 3;
  if (jifen >= 70) return 2;
  if (jifen >= 50) return 1;
  return 0;
}

// Both hints stay hidden until Init and PlaceGuide find a reason to show them.
void DaTieInGameUIComponent::Awake() {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::Awake, this);
  ShowObject(objGuide, false);
  ShowObject(objGuideGame2, false);
}

void DaTieInGameUIComponent::Start() {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::Start, this);
  // The flag keeps the listener from being added twice and tells OnDestroy whether there is one to
  // remove.
  if (listening_) return;
  listening_ = true;
  EventCenter::instance().AddListener(GameEventTypeDefine::DaTieUIEffect,
                                      CallBackFunctionWithObject::Make(this, &DaTieInGameUIComponent::OnUIEffect));
}

void DaTieInGameUIComponent::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::OnDestroy, this);
  if (listening_)
    EventCenter::instance().RemoveListener(GameEventTypeDefine::DaTieUIEffect,
                                           CallBackFunctionWithObject::Make(this, &DaTieInGameUIComponent::OnUIEffect));
  listening_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void DaTieInGameUIComponent::OnUIEffect(const Payload& payload) {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::OnUIEffect, this, payload);
  const StaticDaTieOddsVo* kind = nullptr;
  // The kind may come as a shared pointer or as a raw one. Any other payload leaves kind null, and
  // the effect on screen then stays as it is.
  if (const auto* held = payload.As<std::shared_ptr<const StaticDaTieOddsVo>>())
    kind = held->get();
  else if (const auto* raw = payload.As<const StaticDaTieOddsVo*>())
    kind = *raw;
  if (!kind || kind->uieffect.empty()) return;
  // One strike effect at a time: the new one replaces the last.
  DestroyChildren(tsEffect);
  assetHandles.Instantiate(kind->UiEffectAsset(), tsEffect.Get(), nullptr);
}

void DaTieInGameUIComponent::ClearEffect() {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::ClearEffect, this);
  DestroyChildren(tsEffect);
}

void DaTieInGameUIComponent::Init(std::shared_ptr<DaTieController> controller) {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::Init, this, controller);
  daTieController = std::move(controller);
  DaTieController* game = daTieController.get();
  if (!game) return;
  // The callbacks live in the controller, which is shared and may outlast this display, so they
  // hold a weak reference and do nothing once the display is gone.
  Engine::Ref<DaTieInGameUIComponent> self(this);
  game->hitUICallBack = [self](KuangShiVo& ore) {
    if (DaTieInGameUIComponent* ui = self.Get()) ui->UpdateHit(ore);
  };
  game->updateUICallBack = [self] {
    if (DaTieInGameUIComponent* ui = self.Get()) ui->UpdateUI();
  };
  game->updateUITimeCallBack = [self] {
    if (DaTieInGameUIComponent* ui = self.Get()) ui->UpdateTime();
  };
  // This callback is appended, while the three above replace what was set. Init should therefore
  // run once per controller; a second call on the same one would handle each new round twice.
  game->newRoundCallBack.push_back([self](const DaTieController::Ores& ores) {
    if (DaTieInGameUIComponent* ui = self.Get()) ui->OnNewRound(ores);
  });
  if (DaTieInGameRankCell* cell = rankCell.Get()) cell->Init();
  ShowObject(objGuide, GameTime() == 0);
  // Shows the starting score, lives and round without waiting for the controller to report a
  // change.
  UpdateUI();
}

void DaTieInGameUIComponent::OnNewRound(const std::vector<std::shared_ptr<KuangShiVo>>& ores) {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::OnNewRound, this, ores);
  // Drops an ore left over from the last round, so a pointer still waiting for its cell is not
  // placed on an old ore.
  guideOre_.reset();
  const DaTieController* game = daTieController.get();
  // The pointer belongs to the first game and to rounds up to 2; from round 3 on it is hidden.
  if (GameTime() != 0 || !game || game->nowRound > 2) {
    ShowObject(objGuideGame2, false);
    return;
  }
  // With several ores of id 3 or lower in a round, the last one in the list gets the pointer.
  for (const std::shared_ptr<KuangShiVo>& ore : ores)
    if (ore && ore->staticDaTieOddsVo && ore->staticDaTieOddsVo->id <= 3) guideOre_ = ore;
  PlaceGuide();
}

// Called when a round begins and again from UpdateTime for as long as guideOre_ is set. It returns
// without clearing guideOre_ while the cell is absent, which is what keeps the retry going.
void DaTieInGameUIComponent::PlaceGuide() {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::PlaceGuide, this);
  const std::shared_ptr<KuangShiVo> ore = guideOre_.lock();
  // The ore's cell may arrive frames after its round began: the pointer waits for it.
  DaTieKuangShiCell* cell = ore ? ore->cell.Get() : nullptr;
  Engine::GameObject* pointer = objGuideGame2.Get();
  if (!cell || !pointer) return;
  // Cleared once the cell is there, so the pointer is placed once per round and UpdateTime stops
  // trying.
  guideOre_.reset();
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  Base3DScene* scene = scenes ? scenes->Get3DScene(Scenes::DaTieScene) : nullptr;
  Engine::Camera* sceneCamera = scene ? scene->overlayCamera.Get() : nullptr;
  UIManager* ui = UIManager::Instance();
  Engine::Camera* uiCamera = ui ? ui->Camera.Get() : nullptr;
  // The ore and the pointer are seen by different cameras. The position goes from the scene's
  // world to screen pixels and from there to the interface's world, and z is then flattened to the
  // interface plane. A missing camera skips its own step.
  Engine::Vector3 at = cell->transform()->position();
  if (sceneCamera) at = sceneCamera->WorldToScreenPoint(at);
  if (uiCamera) at = uiCamera->ScreenToWorldPoint(at);
  at.z = 0;
  pointer->transform()->SetPosition(at);
  pointer->SetActive(true);
}

void DaTieInGameUIComponent::UpdateHit(KuangShiVo& kuangshiVo) {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::UpdateHit, this, kuangshiVo);
  // An ore without a kind counts as 0 points and so shows rank 0.
  const int32_t jifen = kuangshiVo.staticDaTieOddsVo ? kuangshiVo.staticDaTieOddsVo->jifen : 0;
  if (DaTieInGameRankCell* cell = rankCell.Get()) cell->SetRank(GetRank(jifen));
}

void DaTieInGameUIComponent::UpdateUI() {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::UpdateUI, this);
  const DaTieController* game = daTieController.get();
  if (!game) return;
  SetText(txtNowPoint, std::to_string(game->nowPoint));
  SetText(txtTargetPoint, std::to_string(game->winPoint));
  // Sprites that end up showing a digit come back in used, and just those are centred, so a
  // one-digit round is not pushed aside by the empty slot.
  std::vector<Ui::Sprite*> slots, used;
  for (const Engine::Ref<Ui::Sprite>& sprite : txtRound) slots.push_back(sprite.Get());
  AITool::SetNumToSprite(std::min(game->nowRound, kShownRounds), slots, used, "", "DaTie_game_shuzi_");
  UITool::SetWidgetCenter(fitWidgetRound.Get(), UITool::Widgets(used.begin(), used.end()), true, 0);
  // With nowLife at 2, icons 0 and 1 are shown and icon 2 is hidden. The signed comparison makes a
  // negative life count hide them all.
  for (size_t i = 0; i < objLife.size(); ++i) ShowObject(objLife[i], static_cast<int64_t>(i) < game->nowLife);
}

void DaTieInGameUIComponent::UpdateTime() {
  VEYRUN_HOTFIX(&DaTieInGameUIComponent::UpdateTime, this);
  // Placed before the roundStart check, so a late cell gets its pointer even while no round is
  // running.
  if (!guideOre_.expired()) PlaceGuide();
  const DaTieController* game = daTieController.get();
  if (!game || !game->roundStart) return;
  // Held at 0 once the end time has passed, so the label does not turn negative before the
  // controller closes the round.
  const float remaining = std::max(0.0f, game->tartgetRoundEndTime - Clock());
  SetText(txtCountDown, TwoDecimals(remaining));
  // With 0.5 seconds left of a 2 second round the bar is a quarter full. A round time of 0 empties
  // it instead of dividing by zero.
  SetFill(imgCountDown, game->roundTime > 0 ? remaining / game->roundTime : 0);
}

// ---------------------------------------------------------------------------------------------
// DaTieHappyTimeUIComponent

void DaTieHappyTimeUIComponent::Init(std::shared_ptr<HappyTimeController> controller) {
  VEYRUN_HOTFIX(&DaTieHappyTimeUIComponent::Init, this, controller);
  // Null is accepted: EnterHappyTime passes it when the round does not match the current game. The
  // coin effect still shows, and the update methods return without touching the labels.
  happyTimeController = std::move(controller);
  if (HappyTimeController* round = happyTimeController.get()) {
    Engine::Ref<DaTieHappyTimeUIComponent> self(this);
    round->updateUICallBack = [self] {
      if (DaTieHappyTimeUIComponent* ui = self.Get()) ui->UpdateUI();
    };
    round->updateUITimeCallBack = [self] {
      if (DaTieHappyTimeUIComponent* ui = self.Get()) ui->UpdateTime();
    };
  }
  ShowObject(objEft, true);
  assetHandles.Instantiate(kCoinEffect, tsEffect.Get(), nullptr);
  UpdateUI();
}

void DaTieHappyTimeUIComponent::UpdateUI() {
  VEYRUN_HOTFIX(&DaTieHappyTimeUIComponent::UpdateUI, this);
  const HappyTimeController* round = happyTimeController.get();
  if (!round) return;
  // A bonus of 1 has no picture and hides the sprite; a bonus of 3 shows "DaTie_happytime_3".
  if (Ui::Sprite* step = txtBeiLv.Get()) {
    step->gameObject()->SetActive(round->bonus != 1);
    if (round->bonus != 1) step->spriteName = "DaTie_happytime_" + std::to_string(round->bonus);
  }
  SetText(txtHitTime, std::to_string(round->hitTime));
}

void DaTieHappyTimeUIComponent::UpdateTime() {
  VEYRUN_HOTFIX(&DaTieHappyTimeUIComponent::UpdateTime, this);
  const HappyTimeController* round = happyTimeController.get();
  if (!round) return;
  // Uses the same clock and the same floor at 0 as the in-game countdown, measured against the
  // whole bonus round.
  const float remaining = std::max(0.0f, round->tartgetEndTime - Clock());
  SetText(txtCountDown, TwoDecimals(remaining));
  SetFill(imgCountDown, round->happyTimeDuration > 0 ? remaining / round->happyTimeDuration : 0);
}

// Turns off the effect alone. The counters stay visible until the result screen closes and
// OnPnClose hides the group.
void DaTieHappyTimeUIComponent::EndHappyTime() {
  VEYRUN_HOTFIX(&DaTieHappyTimeUIComponent::EndHappyTime, this);
  ShowObject(objEft, false);
}

// ---------------------------------------------------------------------------------------------
// DaTieGuideComponent

void DaTieGuideComponent::Start() {
  VEYRUN_HOTFIX(&DaTieGuideComponent::Start, this);
  // The start button stays hidden until OnTalkFinish has seen the last line, so the talk has to be
  // gone through before the first game.
  ShowObject(btnStart, false);
  if (TypewriterEffect* typewriter = typewriterEffect.Get()) {
    typewriter->SetEnabled(true);
    Engine::Ref<DaTieGuideComponent> self(this);
    // Assigned as a whole list, so it replaces handlers set before and OnTalkFinish runs once per
    // finished line.
    typewriter->onFinished = {[self] {
      if (DaTieGuideComponent* talk = self.Get()) talk->OnTalkFinish();
    }};
  }
  Engine::Ref<DaTieGuideComponent> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject*) {
    if (DaTieGuideComponent* talk = self.Get()) talk->OnSkip();
  });
  ShowTalk();
}

void DaTieGuideComponent::ShowTalk() {
  VEYRUN_HOTFIX(&DaTieGuideComponent::ShowTalk, this);
  // A call past the last line, or with no lines at all, changes nothing.
  if (nowIndex < 0 || nowIndex >= static_cast<int32_t>(nowTalk.size())) return;
  ifEnd = false;
  SetText(txtDesc, nowTalk[static_cast<size_t>(nowIndex)]);
  // Restarted after the new text is set, so the typing runs over the new line and not over the old
  // one.
  if (TypewriterEffect* typewriter = typewriterEffect.Get()) typewriter->ResetToBeginning();
}

void DaTieGuideComponent::OnTalkFinish() {
  VEYRUN_HOTFIX(&DaTieGuideComponent::OnTalkFinish, this);
  ifEnd = true;
  // The index moves when a line ends, not when the player taps, so it already names the next line
  // when OnSkip calls ShowTalk. With three lines, the end of the third makes it 3, and the start
  // button takes the place of the skip button.
  nowIndex += 1;
  const bool more = nowIndex < static_cast<int32_t>(nowTalk.size());
  ShowObject(btnStart, !more);
  ShowObject(btnSkip, more);
}

void DaTieGuideComponent::OnSkip() {
  VEYRUN_HOTFIX(&DaTieGuideComponent::OnSkip, this);
  // One button does two jobs: a tap on a finished line shows the next one, and a tap during typing
  // completes the current line.
  if (ifEnd) {
    ShowTalk();
    return;
  }
  if (TypewriterEffect* typewriter = typewriterEffect.Get()) typewriter->Finish(true);
  ifEnd = true;
}

// ---------------------------------------------------------------------------------------------
// DaTiePanel

std::vector<int32_t> DaTiePanel::GetBeiLvs(int32_t totalTie) {
  VEYRUN_HOTFIX(&DaTiePanel::GetBeiLvs, totalTie);
  struct Row {
    int32_t above;  // offered when totalTie > above
    std::vector<int32_t> added;
  };
  // The rows add up, and each limit must be exceeded: 19 gives an empty list, 20 gives 1 and 2, 60
  // gives 1, 2 and 5, and 1360 gives all six. The order here is the order of the buttons on
  // screen.
  static const Row kRows[] = {{19, {1, 2}}, {59, {5}}, {159, {10}}, {359, {50}}, {1359, {100}}};
  std::vector<int32_t> out;
  for (const Row& row : kRows)
    if (totalTie > row.above) out.insert(out.end(), row.added.begin(), row.added.end());
  return out;
}

Prefab::Node DaTiePanel::Describe() {
  VEYRUN_HOTFIX(&DaTiePanel::Describe);
  using namespace Prefab;
  using G = DaTieGuideComponent;
  using I = DaTieInGameUIComponent;
  using R = DaTieInGameRankCell;
  using H = DaTieHappyTimeUIComponent;
  // A fixed number of buttons is built up front; ShowSelectGroup later hides those that have no
  // multiplier to offer.
  std::vector<Node> beiLvs;
  for (int i = 0; i < kBeiLvButtons; ++i) beiLvs.push_back(BeiLvButton(i));
  return Node("DaTiePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "DaTiePanel";
        panel.intPanelId = PANEL_ID::DaTiePanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnClose")
              .At(560, 300)
              .Add(Sprite().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("groupStart")
              .Bind(&P::groupStart)
              .Children({
                  Node("txtLuHuoZhi").At(0, 300).Add(Label().Size(120, 30), &P::txtLuHuoZhi),
                  Node("imgLuHuoZhi2")
                      .At(200, 260)
                      .Add(Sprite().Size(400, 24).Pivot(Ui::Pivot::Right), &P::imgLuHuoZhi2),
                  Node("imgLuHuoZhi")
                      .At(-200, 260)
                      .Add(Sprite().Size(400, 24).Pivot(Ui::Pivot::Left), &P::imgLuHuoZhi)
                      .Children({Node("objLiHuo").Add(Sprite().Size(40, 40)).Bind(&P::objLiHuo)}),
                  Node("selectWidget")
                      .At(0, 120)
                      .Add(Widget().Size(600, 60), &P::selectWidget)
                      .Add(Script<SelectGroup>(), &P::selectGroupBeiLv)
                      .Children(std::move(beiLvs)),
                  Node("commonNeedResource")
                      .At(0, 40)
                      .Add(Widget().Size(300, 40))
                      .Add(CommonNeedResource::WithStandardCells(), &P::commonNeedResource),
                  ButtonNode("btnStart", &P::btnStart, 0, -60, 240, 80),
                  ButtonNode("btnBuyZuanShi", &P::btnBuyZuanShi, -400, -200),
                  ButtonNode("btnBuyJieJing", &P::btnBuyJieJing, -200, -200),
                  ButtonNode("btnShop", &P::btnShop, 200, -200),
                  ButtonNode("btnRule", &P::btnRule, 400, -200),
              }),
          Node("groupGuide")
              .Add(Script<G>(), &P::groupGuide)
              .Children({
                  Node("txtDesc")
                      .At(0, -200)
                      .Add(Label().Size(800, 120), &G::txtDesc)
                      .Add(Script<TypewriterEffect>(), &G::typewriterEffect),
                  Node("btnSkip")
                      .At(0, -300)
                      .Add(Sprite().Size(720, 200))
                      .Add(BoxCollider({720, 200, 0}))
                      .Add(Button())
                      .Bind(&G::btnSkip),
                  Node("btnStart")
                      .At(0, -360)
                      .Add(Sprite().Size(240, 80))
                      .Add(BoxCollider({240, 80, 0}))
                      .Add(Button())
                      .Bind(&G::btnStart),
              }),
          Node("groupInGame")
              .Add(Script<I>(), &P::groupInGame)
              .Children({
                  Node("objGuide").At(0, -300).Add(Sprite().Size(400, 80)).Bind(&I::objGuide),
                  Node("objGuideGame2").Add(Sprite().Size(80, 80)).Bind(&I::objGuideGame2),
                  Node("rankCell")
                      .At(0, 160)
                      .Add(Script<R>(), &I::rankCell)
                      .Children({
                          Node("tsRank").Bind(&R::tsRank),
                          Node("widget")
                              .At(0, -60)
                              .Add(Widget().Size(120, 40), &R::widget)
                              .Add(TweenScale({1.3f, 1.3f, 1}, {1, 1, 1}).Duration(0.3f), &R::tweenAlpha)
                              .Children({
                                  Node("imgX").Add(Sprite().Size(30, 40), &R::imgX),
                                  Node("imgNum0").Add(Sprite().Size(30, 40), &R::imgNum0),
                                  Node("imgNum1").Add(Sprite().Size(30, 40), &R::imgNum1),
                              }),
                      }),
                  Node("tsEffect").Bind(&I::tsEffect),
                  Node("txtNowPoint").At(-200, 320).Add(Label().Size(160, 40), &I::txtNowPoint),
                  Node("txtTargetPoint").At(200, 320).Add(Label().Size(160, 40), &I::txtTargetPoint),
                  Node("fitWidgetRound")
                      .At(0, 320)
                      .Add(Widget().Size(80, 50), &I::fitWidgetRound)
                      .Children({Node("txtRound").Add(Sprite().Size(40, 50), &I::txtRound).Repeat(2)}),
                  Node("txtCountDown").At(0, 260).Add(Label().Size(120, 30), &I::txtCountDown),
                  Node("imgCountDown").At(0, 230).Add(Sprite().Size(400, 16), &I::imgCountDown),
                  Node("objLife").At(-60, 200).Add(Sprite().Size(40, 40)).Bind(&I::objLife).Repeat(3),
              }),
          Node("groupInHappyTime")
              .Add(Script<H>(), &P::groupInHappyTime)
              .Children({
                  Node("tsEffect").Bind(&H::tsEffect),
                  Node("objEft").Bind(&H::objEft),
                  Node("txtBeiLv").At(0, 320).Add(Sprite().Size(120, 60), &H::txtBeiLv),
                  Node("txtHitTime").At(0, 200).Add(Label().Size(160, 60), &H::txtHitTime),
                  Node("txtCountDown").At(0, 260).Add(Label().Size(120, 30), &H::txtCountDown),
                  Node("imgCountDown").At(0, 230).Add(Sprite().Size(400, 16), &H::imgCountDown),
              }),
      });
}

void DaTiePanel::Start() {
  VEYRUN_HOTFIX(&DaTiePanel::Start, this);
  BasePanel::Start();
  // With no game counted yet the guide takes the place of the start group, and its own start
  // button leads into the same BtnClick path.
  const bool firstVisit = GameTime() == 0;
  ShowObject(groupStart, !firstVisit);
  ShowPart(groupGuide, firstVisit);
  ShowPart(groupInGame, false);
  ShowPart(groupInHappyTime, false);
  Listen(true);

  // The callbacks below can run after the panel is closed, so they hold this weak reference
  // instead of the panel itself.
  Engine::Ref<P> self(this);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) {
    scenes->CreateAsync(Scenes::DaTieScene, [self](Engine::GameObject* go) {
      P* panel = self.Get();
      DaTieScene* scene = go ? go->GetComponent<DaTieScene>() : nullptr;
      if (!scene) Debug::LogError("DaTiePanel: scene 24 did not load as the smithing scene; no game can start");
      if (!panel || !scene) return;
      panel->daTieScene = Engine::Ref<DaTieScene>(scene);
      // The start check at opening waits for the scene: a loader may bring it frames later.
      if (panel->startCheckDue_) {
        // Cleared before the check, because CheckStartGame sets it again if it still finds no
        // scene.
        panel->startCheckDue_ = false;
        panel->CheckStartGame();
      }
    });
  } else {
    Debug::LogError("DaTiePanel: no 3D scene manager; the smithing scene is left out");
  }

  // All of these share one handler, and BtnClick tells them apart by comparing objects.
  std::vector<Engine::GameObject*> buttons{btnStart.Get(), btnBuyZuanShi.Get(), btnBuyJieJing.Get(), btnShop.Get(),
                                           btnRule.Get()};
  if (DaTieGuideComponent* guide = groupGuide.Get()) buttons.push_back(guide->btnStart.Get());
  for (Engine::GameObject* button : buttons)
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });

  // Runs before the selection because it writes each multiplier into its button's index, which
  // SetIndex(1) then looks for.
  ShowView();
  if (SelectGroup* group = selectGroupBeiLv.Get()) {
    group->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
    group->SetIndex(1);
  }
  ShowView();
  // Sets the multiplier and the cost directly, so both are right even when no select group is
  // bound.
  OnSelect(1);
  // If the load finished during the call above, its callback found startCheckDue_ still false and
  // did not check, so the check is made here. Otherwise the flag leaves it to the callback. Either
  // way a game already under way in the model is picked up at opening.
  if (daTieScene)
    CheckStartGame();
  else
    startCheckDue_ = true;
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void DaTiePanel::Listen(bool on) {
  VEYRUN_HOTFIX(&DaTiePanel::Listen, this, on);
  // Repeated calls with the same value do nothing, so listeners are neither doubled nor removed
  // twice.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // One table serves adding and removing, so the two cannot get out of step. A smithing answer
  // refreshes both view and cost; a package answer changes just the hammers owned, so it refreshes
  // the cost alone.
  const std::pair<int32_t, CallBackFunctionWithObject> listeners[] = {
      {GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Make(this, &P::OnPnClose)},
      {Opcodes::RESPONSE_DATIE, CallBackFunctionWithObject::Make(this, &P::ShowView)},
      {Opcodes::RESPONSE_DATIE, CallBackFunctionWithObject::Make(this, &P::ShowCost)},
      {Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject::Make(this, &P::ShowCost)},
  };
  for (const auto& [code, listener] : listeners) {
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

// Kept apart from Listen because it is needed only between the request and the start of the game.
// Left on, a later smithing answer that arrives with inGame set would start the game again.
void DaTiePanel::ListenStartCheck(bool on) {
  VEYRUN_HOTFIX(&DaTiePanel::ListenStartCheck, this, on);
  if (on == listeningStart_) return;
  listeningStart_ = on;
  auto listener = CallBackFunctionWithObject::Make(this, &P::CheckStartGame);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_DATIE, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_DATIE, listener);
}

void DaTiePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTiePanel::ShowView, this, unused);
  const DaTieModel* model = Model();
  const int32_t luhuo = model ? model->luhuo : 0;
  SetText(txtLuHuoZhi, std::to_string(luhuo));
  // Heat 50 gives 0.25 and heat 250 is held at 1. The second bar is anchored on the right and
  // takes the remainder, so the two meet at one point.
  const float fill = std::clamp(static_cast<float>(luhuo) / kFullHeat, 0.0f, 1.0f);
  SetFill(imgLuHuoZhi, fill);
  SetFill(imgLuHuoZhi2, 1 - fill);
  if (Engine::GameObject* marker = objLiHuo.Get()) {
    marker->SetActive(luhuo != 0);
    if (luhuo != 0) {
      const float width = imgLuHuoZhi ? static_cast<float>(imgLuHuoZhi->width) : 0;
      // The marker hangs under the left bar, whose pivot is its left edge, so fill times width is
      // where the bars meet: 0.25 of 400 is 100. At zero heat the marker is hidden.
      marker->transform()->SetLocalPosition({fill * width, 0, 0});
    }
  }
  ShowSelectGroup();
}

void DaTiePanel::ShowSelectGroup() {
  VEYRUN_HOTFIX(&DaTiePanel::ShowSelectGroup, this);
  const DaTieModel* model = Model();
  const std::vector<int32_t> offered = GetBeiLvs(model ? model->totalTie : 0);
  SelectGroup* group = selectGroupBeiLv.Get();
  UITool::Widgets row;
  for (size_t i = 0; i < beiLvWidgets.size(); ++i) {
    Ui::Widget* widget = beiLvWidgets[i].Get();
    if (!widget) continue;
    const bool shown = i < offered.size();
    widget->gameObject()->SetActive(shown);
    if (!shown) continue;
    // Relabelled on each refresh, since a growing total can bring in more multipliers while the
    // panel is open.
    if (i < txtBeiLvs.size()) SetText(txtBeiLvs[i], std::to_string(offered[i]));
    // The button's index holds the multiplier, not its position. OnSelect can then use the value
    // it receives directly: with 1, 2 and 5 offered, the third button reports 5.
    if (group && i < group->selects.size())
      if (SelectBtn* btn = group->selects[i].Get()) btn->index = offered[i];
    row.push_back(widget);
  }
  // Just the visible buttons are in the row, so a short offer is still centred.
  UITool::SetWidgetCenter(selectWidget.Get(), row, true, 0);
}

void DaTiePanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&DaTiePanel::OnSelect, this, index);
  // Set before ShowCost, which multiplies by it; EnterGame later sends the same value.
  nowBeiLv = index;
  ShowCost();
}

void DaTiePanel::ShowCost(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTiePanel::ShowCost, this, unused);
  // The count is the last field of the drop text and grows with the multiplier, so choosing 5 asks
  // for five times kHammersPerStep.
  if (CommonNeedResource* cost = commonNeedResource.Get())
    cost->Create({DropVo("5|" + std::to_string(kHammerItem) + "|" + std::to_string(kHammersPerStep * nowBeiLv))}, true);
}

void DaTiePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DaTiePanel::BtnClick, this, btn);
  // After a request is sent, all buttons handled here stay dead until CheckStartGame starts the
  // game, which also prevents a second request.
  if (clickStart || !btn) return;
  const DaTieGuideComponent* guide = groupGuide.Get();
  if (btn == btnStart.Get() || (guide && btn == guide->btnStart.Get())) {
    const DaTieModel* model = Model();
    // A free game skips both the hammer count and the confirm dialog.
    if (model && model->free) {
      EnterGame();
      return;
    }
    // Widened before the multiplication, so a large multiplier cannot overflow 32 bits. Owning
    // exactly the cost is enough.
    const int64_t cost = static_cast<int64_t>(kHammersPerStep) * nowBeiLv;
    if (DaTieTanSuoButton::HammerCount() < cost) {
      Tip("铁锤不足");
      return;
    }
    Engine::Ref<P> self(this);
    Open(PANEL_ID::DaTieConfirmPanel, [self, cost](Engine::GameObject* go) {
      auto* dialog = go ? go->GetComponentInChildren<ConfirmPanelBase>(true) : nullptr;
      // The dialog may open after this panel has gone; without the panel there is nothing for its
      // OK to call.
      P* panel = self.Get();
      if (!dialog || !panel) {
        if (!dialog) Debug::LogError("DaTiePanel: screen 164 holds no confirm dialog; the game is not started");
        return;
      }
      ConfirmRequest request;
      request.desc = "是否消耗" + std::to_string(cost) + "铁锤开启打铁";
      // The request is sent only when the player agrees. Until then clickStart is false, so
      // backing out leaves the buttons working.
      request.OK = CallBackFunctionWithObject::Make(panel, &P::EnterGame);
      request.exceptGuide = false;
      dialog->Create(request);
    });
  } else if (btn == btnShop.Get()) {
    Open(PANEL_ID::ShopDaTiePanel);
  } else if (btn == btnBuyJieJing.Get() || btn == btnBuyZuanShi.Get()) {
    // Worked out before the screen opens, because the callback may run later and carries just this
    // value.
    const int32_t type = btn == btnBuyJieJing.Get() ? DaTieBuyPanel::kJieJing : DaTieBuyPanel::kZuanShi;
    Open(PANEL_ID::DaTieBuyPanel, [type](Engine::GameObject* go) {
      if (auto* buy = go ? go->GetComponent<DaTieBuyPanel>() : nullptr) buy->Create(type);
    });
  } else if (btn == btnRule.Get()) {
    Open(PANEL_ID::DaTieRulePanel);
  }
}

// Sends the request and waits; nothing starts here. The game begins when an answer has set inGame
// in the model and CheckStartGame sees it. Without the entry object it returns before clickStart
// is set, so the player can press again.
void DaTiePanel::EnterGame(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTiePanel::EnterGame, this, unused);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("DaTiePanel: no entry object; the game is not started");
    return;
  }
  DaTiePacket packet;
  packet.operate = DaTiePacket::START_GAME;
  packet.beishu = nowBeiLv;
  main->Send(packet);
  clickStart = true;
  ListenStartCheck(true);
}

// Reached from three places: the opening of the panel, the arrival of the scene, and a smithing
// answer after EnterGame. Unless the model is in a game it does nothing, so calling it early has
// no effect.
void DaTiePanel::CheckStartGame(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTiePanel::CheckStartGame, this, unused);
  const DaTieModel* model = Model();
  if (!model || !model->inGame) return;
  DaTieScene* scene = daTieScene.Get();
  if (!scene) {
    // The scene is still loading: the check runs again once it is there.
    startCheckDue_ = true;
    return;
  }
  clickStart = false;
  // Comes before the display's Init below, because the scene creates a controller for each game
  // and the display must bind to the new one.
  scene->StartGame(nowBeiLv);
  Engine::Ref<P> self(this);
  scene->enterHappyTimeCallBack = [self](HappyTimeController& round) {
    if (P* panel = self.Get()) panel->EnterHappyTime(round);
  };
  scene->endHappyTimeCallBack = [self](HappyTimeController& round) {
    if (P* panel = self.Get()) panel->EndHappyTime(round);
  };
  ShowPart(groupInGame, true);
  ShowObject(groupStart, false);
  ShowPart(groupGuide, false);
  ShowPart(groupInHappyTime, false);
  if (DaTieInGameUIComponent* display = groupInGame.Get()) display->Init(scene->daTieController);
  // The timer is tied to the game object, so OnDestroy can cancel it if the panel closes first.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::StopStartCheck), kStopStartCheckDelay, {}, gameObject());
}

// Does nothing when the game was picked up at opening, since no start listener was added then.
void DaTiePanel::StopStartCheck(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTiePanel::StopStartCheck, this, unused);
  ListenStartCheck(false);
}

void DaTiePanel::EnterHappyTime(HappyTimeController& happyTimeController) {
  VEYRUN_HOTFIX(&DaTiePanel::EnterHappyTime, this, happyTimeController);
  ShowPart(groupInGame, false);
  ShowObject(groupStart, false);
  ShowPart(groupGuide, false);
  ShowPart(groupInHappyTime, true);
  DaTieScene* scene = daTieScene.Get();
  std::shared_ptr<DaTieController> game = scene ? scene->daTieController : nullptr;
  std::shared_ptr<HappyTimeController> round = game ? game->happyTimeController : nullptr;
  // The callback brings a plain reference, but the display needs shared ownership. The owning
  // pointer is fetched through the scene's current game and used only if it is the very same
  // object.
  if (round.get() != &happyTimeController) {
    Debug::LogError("DaTiePanel: the bonus round is not the current game's; its display stays empty");
    round.reset();
  }
  if (DaTieHappyTimeUIComponent* display = groupInHappyTime.Get()) display->Init(std::move(round));
}

void DaTiePanel::EndHappyTime(HappyTimeController& happyTimeController) {
  VEYRUN_HOTFIX(&DaTiePanel::EndHappyTime, this, happyTimeController);
  if (DaTieHappyTimeUIComponent* display = groupInHappyTime.Get()) display->EndHappyTime();
}

void DaTiePanel::OnPnClose(const Payload& payload) {
  VEYRUN_HOTFIX(&DaTiePanel::OnPnClose, this, payload);
  const auto* closed = payload.As<Engine::Ref<BasePanel>>();
  // Close events arrive for other panels too; only the result screen ends a game here. A panel
  // that is already gone gives null, and the cast then fails as well.
  if (!closed || !dynamic_cast<DaTieResultPanel*>(closed->Get())) return;
  // Without this the last strike's effect would still be there when the group is shown for the
  // next game.
  if (DaTieInGameUIComponent* display = groupInGame.Get()) display->ClearEffect();
  ShowPart(groupInGame, false);
  ShowPart(groupGuide, false);
  ShowPart(groupInHappyTime, false);
  // The start group is shown even after a first game, so the guide is seen once per opening at
  // most.
  ShowObject(groupStart, true);
  ShowView();
}

void DaTiePanel::Update() {
  VEYRUN_HOTFIX(&DaTiePanel::Update, this);
  if (closing_) return;
  GameMain* main = GameMain::instance.Get();
  // While GetNetConnecting returns true the panel stays. When it returns false the panel closes
  // itself, but only if GameTime is at least 2; at 0 or 1 it stays open.
  if (!main || main->GetNetConnecting() || GameTime() <= 1) return;
  // Set before closing, because Update may run again before the panel is gone and would close it a
  // second time.
  closing_ = true;
  ClosePanel(this);
}

void DaTiePanel::RemovePanel() {
  VEYRUN_HOTFIX(&DaTiePanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // Called after the base class has done its removal; the callback is optional.
  if (onDestroy) onDestroy();
}

void DaTiePanel::ReportUnfinishedGame() {
  VEYRUN_HOTFIX(&DaTiePanel::ReportUnfinishedGame, this);
  DaTieScene* scene = daTieScene.Get();
  // The local shared pointer keeps the controller alive through QuitGame. A game that has already
  // ended ignores the call, so the state need not be checked here.
  if (std::shared_ptr<DaTieController> game = scene ? scene->daTieController : nullptr) game->QuitGame();
}

void DaTiePanel::OnDestroy() {
  VEYRUN_HOTFIX(&DaTiePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Must come before the scene is destroyed: the controller is reached through the scene, and
  // afterwards the unfinished game could no longer be reported.
  ReportUnfinishedGame();
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::DaTieScene);
  // Both sets of listeners and the pending timer point at this panel, so they are removed before
  // it goes. Each call does nothing if its listeners are already off.
  Listen(false);
  ListenStartCheck(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

}  // namespace Veyrun
