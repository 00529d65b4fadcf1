/*
 * Runs the reveal of a draw of up to ten cards, split between the scene, which owns timeline,
 * sound, lights and taps, and the reward component, which owns the cards. ShowResult starts the
 * intro and hands the record to the component; the timer or Skip then calls PlayAnims. From there
 * PlayAnims, the card's Play and OnFinished advance nowIndex card by card, pausing while a hero
 * screen is open. Once blClose is set, the skip button closes the result instead. Awake has to
 * link the two halves before the component can reach the scene.
 */
#include "features/recruit/ZhaoMuScene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "features/recruit/DrawTargets.h"
#include "features/recruit/ZhaoMuPanel.h"
#include "features/recruit/ZhaoMuReward3DCell.h"
#include "framework/assets/HeldAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/economy/ChouJiangModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/render/RenderSettingCongfig.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using S = ZhaoMuScene;
using R = ZhaoMuRewardComponent;

constexpr const char* kSceneName = "ZhaoMuScene";
constexpr int32_t kPickDistance = 300;
constexpr int32_t kSoundChannel = 1;
constexpr int32_t kShowLayer = 2;

// Gives null when the tables or the hero pool are not there, and callers treat null as "no such
// hero", so they need no table checks of their own.
const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  return heroes ? heroes->GetStaticDataVo(id) : nullptr;
}

}  // namespace

// Colour 1 takes entry 0 and colour 3 entry 2. Other values, such as 0 or 4, give the empty
// string, which ShowResult reads as no light.
std::string ZhaoMuScene::LightOf(int32_t color) {
  VEYRUN_HOTFIX(&ZhaoMuScene::LightOf, color);
  static constexpr std::array<const char*, 3> kLights = {"Effects/3DEft/ZhaoMuScene/Fx_zhaomudiao_blue",
                                                         "Effects/3DEft/ZhaoMuScene/Fx_zhaomudiao_Purple",
                                                         "Effects/3DEft/ZhaoMuScene/Fx_zhaomudiao_Orange"};
  return color >= 1 && color <= 3 ? kLights[static_cast<size_t>(color - 1)] : "";
}

Prefab::Node ZhaoMuScene::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuScene::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(std::move(Node("OverlayCamera")
                                   .At(0, 1, -10)
                                   .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                                          camera.fieldOfView = 30;
                                          camera.renderType = Engine::Camera::RenderType::Overlay;
                                        }),
                                        &Base3DScene::overlayCamera)));
  children.push_back(std::move(Node("btnSkip").At(6, 3.5f).Add(BoxCollider({1, 1, 0.1f})).Bind(&S::btnSkip)));
  // Two rows of five cards, each with its light anchor.
  for (int i = 0; i < kCards; ++i) {
    // The column is i % 5 and the row changes at 5: card 0 stands at x -4.8, y 1.6, card 2 at x 0,
    // and card 7 below it at x 0, y -1.6.
    const float x = static_cast<float>(i % 5) * 2.4f - 4.8f;
    const float y = i < 5 ? 1.6f : -1.6f;
    const std::string n = std::to_string(i);
    // Lights and cards are bound in loop order. The component relies on that order when it pairs
    // items[i] with entry i of showReward.
    children.push_back(std::move(Node("light" + n).At(x, y, 0.5f).Bind(&S::lightTrans)));
    children.push_back(
        ZhaoMuReward3DCell::Card(std::move(Node("card" + n).At(x, y).Add(Script<ZhaoMuReward3DCell>(), &R::items))));
  }
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<_3DClickListener>(), &S::clickListener)
      .Add(Script<Engine::PlayableDirector>([](Engine::PlayableDirector& d) { d.playOnAwake = false; }), &S::director)
      // A dark hall under a cold sky light; the cards cast no far shadows.
      .Add(Script<RenderSettingCongfig>([](RenderSettingCongfig& config) {
        config.nowSetting.ambientMode = Engine::AmbientMode::Trilight;
        config.nowSetting.ambientSkyColor = {0.32f, 0.36f, 0.52f, 1};
        config.nowSetting.ambientEquatorColor = {0.14f, 0.14f, 0.22f, 1};
        config.nowSetting.ambientGroundColor = {0.05f, 0.05f, 0.08f, 1};
        config.nowRPSetting.shadowDistance = 20;
      }))
      .Add(Script<R>(), &S::rewardComponent)
      .Children(std::move(children));
}

void ZhaoMuScene::Awake() {
  VEYRUN_HOTFIX(&ZhaoMuScene::Awake, this);
  Base3DScene::Awake();
  // Set in Awake so that the link exists before Start or ShowResult. The component uses it to skip
  // the intro, to hide the reveal behind a hero show and to find the camera for the pointer.
  if (R* component = rewardComponent.Get()) component->zhaomuScene = Engine::Ref<S>(this);
}

void ZhaoMuScene::Start() {
  VEYRUN_HOTFIX(&ZhaoMuScene::Start, this);
  Base3DScene::Start();
  // The tap detector sees one layer only; the cards put their own buttons on it.
  const int layer = ZhaoMuReward3DCell::ObjectLayer();
  // A negative layer cannot be shifted into a mask, so no tap detection is set up in that case.
  if (layer < 0) return;
  if (Engine::GameObject* skip = btnSkip.Get()) skip->SetLayer(layer);
  _3DClickListener* listener = clickListener.Get();
  if (!listener) return;
  // Turns the layer number into a single-bit mask: layer 8, for example, gives 256.
  listener->Init(overlayCamera.Get(), 1 << layer, kPickDistance);
  Engine::Ref<S> self(this);
  listener->onClick = [self](Engine::GameObject* clicked, const Engine::RaycastHit&) {
    if (S* scene = self.Get()) scene->OnClick(clicked);
  };
}

// Starts a result from the beginning, also over one that is still running: sound, lights and timer
// of the earlier show are replaced before the component gets the new record.
void ZhaoMuScene::ShowResult(int32_t zhaomuId, const ChouJiangVo& vo, std::function<void()> onDestroy) {
  VEYRUN_HOTFIX(&ZhaoMuScene::ShowResult, this, zhaomuId, vo, onDestroy);
  // The model's record is followed by the 1035 refreshes; a record of no pool is kept as given.
  std::shared_ptr<const ChouJiangVo> record;
  if (ChouJiangModel* model = ModelOf(&ModelSet::choujiangModel)) {
    std::shared_ptr<ChouJiangVo> held = model->GetZhaoMuVo(vo.id);
    // Compares addresses, not ids: the model's record is shared only if vo is that very object. A
    // different object with the same id is copied below, so the show does not depend on how long
    // the caller keeps it.
    if (held.get() == &vo) record = std::move(held);
  }
  if (!record) record = std::make_shared<const ChouJiangVo>(vo);
  // Makes Skip work again, since it returns at once while this flag is set.
  blAnimEnd = false;
  if (Engine::PlayableDirector* timeline = director.Get()) {
    timeline->time = 0;
    timeline->Play();
  }
  // One source and one name are remembered, so the old sound has to be stopped before both are
  // overwritten.
  StopSound();
  if (AudioManager* audio = AudioManager::instance.Get()) {
    soundName_ = kDrawSound;
    audioSource = audio->PlayYinXiao(soundName_, kSoundChannel);
  }
  // One light per granted reward, the rarest first; a reward of no hero template has none.
  std::vector<int32_t> colors;
  // Lights are counted from reward while the cards are filled from showReward, so the two counts
  // need not agree.
  for (const DropVo& entry : record->reward) {
    const StaticHeroVo* hero = HeroRow(entry.itemId);
    if (hero)
      colors.push_back(hero->color);
    else
      Debug::LogWarning("ZhaoMuScene: reward " + std::to_string(entry.itemId) + " names no hero template; no light");
  }
  // Puts the highest colour first: 1, 3, 2, 3 becomes 3, 3, 2, 1. After this a light no longer
  // belongs to the card of the same index; it only tells which colours were drawn.
  std::stable_sort(colors.begin(), colors.end(), [](int32_t a, int32_t b) { return a > b; });
  // Marks the lights of this show. One still loading for an earlier show finds a newer number on
  // arrival and is destroyed rather than added to an anchor that was already cleared.
  const uint64_t request = ++lightRequest_;
  Engine::Ref<S> self(this);
  for (size_t i = 0; i < lightTrans.size(); ++i) {
    Engine::Transform* anchor = lightTrans[i].Get();
    if (!anchor) continue;
    // Done before the colour test, so an anchor left unlit this time also loses its old light.
    // With a single hero, anchors 1 to 9 are cleared and stay dark.
    Tools::ClearTransFormChild(anchor);
    const std::string light = i < colors.size() ? LightOf(colors[i]) : "";
    if (light.empty()) continue;
    Tools::CreateGameObjectAsync2(light, anchor, Engine::Vector3::zero(), Engine::Vector3::one(),
                                  [self, request](Engine::GameObject* made, Assets::AssetHandlePtr handle) {
                                    S* scene = self.Get();
                                    if (!scene || request != scene->lightRequest_) {
                                      // The object may be null after a failed load, but the handle
                                      // has to be released either way.
                                      if (made) Engine::Object::Destroy(made);
                                      return HeldAssets::Release(handle);
                                    }
                                    scene->Hold(std::move(handle));
                                  });
  }
  if (colors.size() > lightTrans.size())
    Debug::LogError("ZhaoMuScene: " + std::to_string(colors.size()) + " lights for " +
                    std::to_string(lightTrans.size()) + " anchors; the rest are not lit");
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // A timer left by the previous show would otherwise start this show's cards too early.
    timeLine->RemoveTimeEventByGameobject(gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &S::OnAnimEnd), showResultTime, {}, gameObject());
  }
  // Create gives the component its record and sets playing, without which PlayAnims does nothing.
  // record is moved away here, so the colours have to be read from it before this point.
  if (R* component = rewardComponent.Get()) component->Create(zhaomuId, std::move(record), std::move(onDestroy));
}

// The unskipped end of the intro. Skip removes the timer that leads here, so one intro starts the
// card sequence by one of the two ways, not by both.
void ZhaoMuScene::OnAnimEnd(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuScene::OnAnimEnd, this, unused);
  if (R* component = rewardComponent.Get()) component->PlayAnims();
  blAnimEnd = true;
  if (Engine::PlayableDirector* timeline = director.Get()) timeline->Stop();
}

void ZhaoMuScene::Skip() {
  VEYRUN_HOTFIX(&ZhaoMuScene::Skip, this);
  // Once the intro is over there is nothing left to jump past, and a second PlayAnims would play
  // the current card again.
  if (blAnimEnd) return;
  if (Engine::PlayableDirector* timeline = director.Get()) {
    // Setting the time alone does not move the scene; Evaluate applies the pose at that time, and
    // the timeline then stops there, as if the intro had run to its end.
    timeline->time = showResultTime;
    timeline->Evaluate();
    timeline->Stop();
  }
  // Without this OnAnimEnd would still come at showResultTime and call PlayAnims a second time.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  blAnimEnd = true;
  if (R* component = rewardComponent.Get()) component->PlayAnims();
  StopSound();
}

// Applies the first frame of the intro and leaves the timeline stopped there. Timer, cards and
// blAnimEnd are not touched.
void ZhaoMuScene::ResetToBeinning() {
  VEYRUN_HOTFIX(&ZhaoMuScene::ResetToBeinning, this);
  if (Engine::PlayableDirector* timeline = director.Get()) {
    timeline->time = 0;
    timeline->Evaluate();
    timeline->Stop();
  }
  StopSound();
}

bool ZhaoMuScene::CheckConfirm() const {
  VEYRUN_HOTFIX(&ZhaoMuScene::CheckConfirm, this);
  const R* component = rewardComponent.Get();
  return component && component->CheckConfirm();
}

// Gives the change button of each existing card, whether it is visible or not, so a caller has to
// check that itself.
std::vector<Engine::Ref<Engine::GameObject>> ZhaoMuScene::ChangeButtons() const {
  VEYRUN_HOTFIX(&ZhaoMuScene::ChangeButtons, this);
  std::vector<Engine::Ref<Engine::GameObject>> buttons;
  if (const R* component = rewardComponent.Get())
    for (const Engine::Ref<ZhaoMuReward3DCell>& card : component->items)
      if (const ZhaoMuReward3DCell* c = card.Get()) buttons.push_back(c->btnChange);
  return buttons;
}

void ZhaoMuScene::OnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZhaoMuScene::OnClick, this, clicked);
  R* component = rewardComponent.Get();
  if (!clicked || !component) return;
  if (clicked == btnSkip.Get()) {
    component->SkipClick(clicked);
    return;
  }
  // The scene does not work out which card was hit: the object is offered to each of them, and
  // BtnClick of the card decides.
  for (const Engine::Ref<ZhaoMuReward3DCell>& card : component->items)
    if (ZhaoMuReward3DCell* c = card.Get()) c->BtnClick(clicked);
}

void ZhaoMuScene::StopSound() {
  VEYRUN_HOTFIX(&ZhaoMuScene::StopSound, this);
  StopKeptSound(audioSource, soundName_);
}

// Keeps the handle until OnDestroy, even when its light has been cleared by a later ShowResult.
// Null is not stored.
void ZhaoMuScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ZhaoMuScene::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

void ZhaoMuScene::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  // Takes the pending OnAnimEnd off the timeline before the scene is gone.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  StopSound();
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

// The reward component: the cards, the flips and the close.

void ZhaoMuRewardComponent::Start() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::Start, this);
  // Guards against a second registration, which would handle one draw response twice.
  if (listening_) return;
  listening_ = true;
  EventCenter::instance().AddListener(Opcodes::RESPONSE_CHOUJIANG,
                                      CallBackFunctionWithObject::Make(this, &R::OnChouJiang));
}

void ZhaoMuRewardComponent::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::OnDestroy, this);
  ListenClose(false);
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHOUJIANG,
                                           CallBackFunctionWithObject::Make(this, &R::OnChouJiang));
  listening_ = false;
  // The hero show is a scene of its own, created by this component, so it does not go away
  // together with the cards.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuRewardScene);
}

// Switches the wait for a closing screen. Repeating the same state does nothing, so Create and
// OnDestroy may turn it off without knowing whether it was on.
void ZhaoMuRewardComponent::ListenClose(bool on) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::ListenClose, this, on);
  if (on == listeningClose_) return;
  listeningClose_ = on;
  const CallBackFunctionWithObject listener = CallBackFunctionWithObject::Make(this, &R::OnPnClose);
  if (on)
    EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
  else
    EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
}

size_t ZhaoMuRewardComponent::shownCards() const {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::shownCards, this);
  // The bound for card indices: ten cards with one reward give 1, and no record gives 0. Indices
  // below it are valid in both items and showReward.
  return std::min(items.size(), zhaomuVo ? zhaomuVo->showReward.size() : 0);
}

void ZhaoMuRewardComponent::Create(int32_t zhaomuId_, std::shared_ptr<const ChouJiangVo> record,
                                   std::function<void()> onDestroy_) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::Create, this, zhaomuId_, record, onDestroy_);
  blClose = false;
  // Opens the show for PlayAnims, SkipClick and CloseResult, which do nothing until this is set;
  // CloseResult ends it again.
  playing = true;
  zhaomuId = zhaomuId_;
  // A null record becomes an empty one: no card is shown, and the first PlayAnims goes straight to
  // the finished state.
  zhaomuVo = record ? std::move(record) : std::make_shared<const ChouJiangVo>();
  onDestroy = std::move(onDestroy_);
  nowIndex = 0;
  changeIndex = -1;
  // The previous show may have been waiting for its hero screen. If that wait stayed on, closing
  // the screen would push nowIndex of the new show forward.
  ListenClose(false);
  // Cards are put back before ShowView fills them, so nothing of the last reveal is carried over.
  for (const Engine::Ref<ZhaoMuReward3DCell>& card : items)
    if (ZhaoMuReward3DCell* c = card.Get()) c->ResetToBeginning();
  const size_t entries = zhaomuVo->showReward.size();
  if (entries > items.size())
    Debug::LogError("ZhaoMuRewardComponent: the draw has " + std::to_string(entries) + " rewards for " +
                    std::to_string(items.size()) + " cards; rewards past the last card are not shown");
  ShowView();
}

void ZhaoMuRewardComponent::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::ShowView, this);
  Engine::Ref<R> self(this);
  const size_t shown = shownCards();
  for (size_t i = 0; i < items.size(); ++i) {
    ZhaoMuReward3DCell* card = items[i].Get();
    if (!card) continue;
    // A draw of fewer rewards leaves its spare cards out.
    card->gameObject()->SetActive(i < shown);
    if (i >= shown) continue;
    // The index given here comes back through OnChangeEnd and tells which card was swapped. The
    // callbacks hold a Ref, so a card that outlasts the component calls nothing.
    card->Create(
        static_cast<int32_t>(i), zhaomuVo,
        [self](const StaticHeroVo* hero, bool isFragment) {
          if (R* component = self.Get()) component->OnCellClick(hero, isFragment);
        },
        [self](int32_t index) {
          if (R* component = self.Get()) component->OnChangeEnd(index);
        });
  }
}

// Plays the card at nowIndex and returns; its end calls OnFinished, which leads back here. With
// ten cards the calls run through 0 to 9, and the one that finds 10 ends the reveal.
void ZhaoMuRewardComponent::PlayAnims() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::PlayAnims, this);
  if (!playing || blClose) return;
  if (nowIndex < 0 || static_cast<size_t>(nowIndex) >= shownCards()) {
    // Set before the event, so listeners already find the reveal finished. From now on the skip
    // button closes the result, and a tap on a hero opens its screen.
    blClose = true;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ZhaoMuRewardFinish);
    return;
  }
  ZhaoMuReward3DCell* card = items[static_cast<size_t>(nowIndex)].Get();
  // A missing card would give no end call and stall the sequence, so it is stepped over at once;
  // the recursion is bounded by the number of cards.
  if (!card) {
    ++nowIndex;
    PlayAnims();
    return;
  }
  Engine::Ref<R> self(this);
  card->Play([self] {
    if (R* component = self.Get()) component->OnFinished();
  });
}

void ZhaoMuRewardComponent::OnFinished() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::OnFinished, this);
  const size_t at = static_cast<size_t>(nowIndex);
  const DropVo* entry = zhaomuVo && at < zhaomuVo->showReward.size() ? &zhaomuVo->showReward[at] : nullptr;
  const StaticHeroVo* hero = entry && entry->itemType == ResourceType::DROP_HERO ? HeroRow(entry->itemId) : nullptr;
  // A hero of colour 3 or higher gets the full screen, while colours 1 and 2 and entries that are
  // not heroes go straight on to the next card.
  if (hero && hero->color > 2) {
    // Listening starts before the screen is requested, so its close cannot be missed. nowIndex
    // stays on this card until OnPnClose moves it.
    ListenClose(true);
    ShowHeroGetPanel(hero, false);
    return;
  }
  ++nowIndex;
  PlayAnims();
}

void ZhaoMuRewardComponent::OnPnClose(const Payload& payload) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::OnPnClose, this, payload);
  const auto* ref = payload.As<Engine::Ref<BasePanel>>();
  BasePanel* closed = ref ? ref->Get() : nullptr;
  // The event reports closed panels in general, so one that is not the hero screen must not
  // advance the reveal.
  if (!closed || closed->intPanelId != PANEL_ID::HeroGetPanel) return;
  ++nowIndex;
  // Turned off before PlayAnims, which may lead to the next high-colour hero and turn it on again.
  // Turned off afterwards, it would cancel that new wait.
  ListenClose(false);
  PlayAnims();
}

// One button with two uses: while the reveal runs it hurries it along, and once blClose is set it
// closes the result, asking first if a swap would be given up.
void ZhaoMuRewardComponent::SkipClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::SkipClick, this, button);
  // After the close request nothing happens until the next show.
  if (!playing) return;
  if (!blClose) {
    // The cards get Skip before the scene does, because the scene's Skip may go on to PlayAnims
    // and so to Play on the current card.
    for (const Engine::Ref<ZhaoMuReward3DCell>& card : items)
      if (ZhaoMuReward3DCell* c = card.Get()) c->Skip();
    if (ZhaoMuScene* scene = zhaomuScene.Get()) scene->Skip();
    return;
  }
  if (button) MuBiaoGuidePanel::CheckClick(button->transform());
  if (CheckConfirm())
    AskGiveUp();
  else
    CloseResult();
}

void ZhaoMuRewardComponent::CloseResult() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::CloseResult, this);
  // Both the button and the answer to the question lead here; the first one clears playing, so End
  // is sent once per show.
  if (!playing) return;
  playing = false;
  ZhaoMuPanel::SendDraw(ChouJiangHeroPacket::End, zhaomuId);
  // Calls a local copy: the callback may start a new show, which overwrites onDestroy, or remove
  // this component, and the function being run has to outlive that.
  if (std::function<void()> done = onDestroy) done();
}

void ZhaoMuRewardComponent::AskGiveUp() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::AskGiveUp, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  Engine::Ref<R> self(this);
  // The panel is created asynchronously and may answer much later, so its callbacks check that the
  // component still exists.
  ui->CreateAsync(PANEL_ID::TagConfirmPanel, [self](Engine::GameObject* go) {
    auto* question = go ? go->GetComponent<TagConfirmPanel>() : nullptr;
    if (!question) {
      Debug::LogError("ZhaoMuRewardComponent: screen 103 is no day-tag question; nothing asked");
      return;
    }
    // Uses the same key that CheckConfirm looks up, so an answer stored for today keeps the
    // question from being asked again.
    question->Create(
        ZhaoMuPanel::kGiveUpText,
        [self] {
          if (R* component = self.Get()) component->CloseResult();
        },
        [self] {
          if (R* component = self.Get()) component->PointAtChange();
        },
        ZhaoMuPanel::ConfirmKey(), "继续替换", "放弃");
  });
}

// Points the guide at the first card in list order whose change button is visible; without one
// nothing is opened.
void ZhaoMuRewardComponent::PointAtChange() {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::PointAtChange, this);
  Engine::Ref<Engine::GameObject> target;
  for (const Engine::Ref<ZhaoMuReward3DCell>& card : items)
    if (ZhaoMuReward3DCell* c = card.Get())
      if (c->btnChange && c->btnChange.Get()->activeInHierarchy()) {
        target = c->btnChange;
        break;
      }
  if (!target) return;
  Engine::Ref<ZhaoMuScene> sceneRef = zhaomuScene;
  // The guide opens after a delay, so button and scene are held as Refs and looked up again then:
  // either may be gone by that time.
  auto open = TimeLineCall::Named(this, "ZhaoMuRewardComponent.OpenChangePointer", [target, sceneRef](const Payload&) {
    Engine::GameObject* button = target.Get();
    UIManager* ui = UIManager::Instance();
    if (!button || !ui) return;
    Engine::Vector3 point = button->transform()->position();
    // The button stands in the 3D scene and the guide takes a screen point, so the position goes
    // through the scene's own camera.
    if (ZhaoMuScene* s = sceneRef.Get())
      if (Engine::Camera* camera = s->overlayCamera.Get()) point = camera->WorldToScreenPoint(point);
    // After the conversion z is the distance from the camera, which has no meaning for a position
    // on the screen.
    point.z = 0;
    Engine::Ref<Engine::Transform> anchor(button->transform());
    ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [anchor, point](Engine::GameObject* go) {
      auto* guide = go ? go->GetComponent<MuBiaoGuidePanelBase>() : nullptr;
      if (guide) guide->Create(anchor.Get(), point, "继续替换");
    });
  });
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(open, ZhaoMuPanel::kPointerDelay, Payload(), gameObject());
}

// True only if the question was not already settled for today, tihuanNum is above 0 and at least
// one change button is visible. Reading the visible buttons ties the answer to what the player can
// still press.
bool ZhaoMuRewardComponent::CheckConfirm() const {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::CheckConfirm, this);
  if (TagConfirmPanel::AskedToday(ZhaoMuPanel::ConfirmKey())) return false;
  if (!zhaomuVo || zhaomuVo->tihuanNum <= 0) return false;
  for (const Engine::Ref<ZhaoMuReward3DCell>& card : items)
    if (const ZhaoMuReward3DCell* c = card.Get())
      if (c->btnChange && c->btnChange.Get()->activeInHierarchy()) return true;
  return false;
}

void ZhaoMuRewardComponent::OnCellClick(const StaticHeroVo* hero, bool isFragment) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::OnCellClick, this, hero, isFragment);
  // During the reveal a tap on a hero does nothing, so a screen opened by hand cannot be taken for
  // the one OnPnClose waits for.
  if (blClose && hero) ShowHeroGetPanel(hero, isFragment);
}

void ZhaoMuRewardComponent::OnChangeEnd(int32_t index) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::OnChangeEnd, this, index);
  // Remembered until the draw response arrives: the new hero for this card is known only then.
  changeIndex = index;
}

void ZhaoMuRewardComponent::OnChouJiang(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::OnChouJiang, this, unused);
  // A response can arrive before the first Create, when there is no pool to refresh.
  if (!zhaomuVo) return;
  // The model's record of the pool, as updated.
  if (ChouJiangModel* model = ModelOf(&ModelSet::choujiangModel))
    if (std::shared_ptr<ChouJiangVo> updated = model->GetZhaoMuVo(zhaomuVo->id)) zhaomuVo = std::move(updated);
  if (zhaomuVo->showReward.size() <= 1) return;
  for (size_t i = 0; i < shownCards(); ++i)
    if (ZhaoMuReward3DCell* card = items[i].Get()) {
      // Each card holds its own pointer to the record, so it gets the updated one before it is
      // redrawn.
      card->zhaoMuVo = zhaomuVo;
      card->ShowView();
    }
  // Taken and reset before the checks below, so one swap opens at most one hero screen. With -1, a
  // refresh that follows no swap just redraws the cards.
  const int32_t swapped = changeIndex;
  if (swapped < 0) return;
  changeIndex = -1;
  // The index was stored against the earlier record, and the updated one may be shorter.
  if (static_cast<size_t>(swapped) >= zhaomuVo->showReward.size()) return;
  const DropVo& entry = zhaomuVo->showReward[static_cast<size_t>(swapped)];
  if (entry.itemType != ResourceType::DROP_HERO) return;
  if (const StaticHeroVo* hero = HeroRow(entry.itemId))
    ShowHeroGetPanel(hero, false);
  else
    Debug::LogError("ZhaoMuRewardComponent: the replacement brought hero " + std::to_string(entry.itemId) +
                    ", which has no hero row");
}

void ZhaoMuRewardComponent::ShowHeroGetPanel(const StaticHeroVo* hero, bool isFragment) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::ShowHeroGetPanel, this, hero, isFragment);
  UIManager* ui = UIManager::Instance();
  if (!hero || !ui) return;
  // Both loads below finish later, so the row is copied here and shared between them; the caller's
  // pointer is not needed after this call.
  auto held = std::make_shared<const StaticHeroVo>(*hero);
  // Set at the request, not when the screen appears, because the hero show may finish loading
  // first and tests this flag.
  heroGetOpen_ = true;
  Engine::Ref<R> self(this);
  ui->CreateAsync(PANEL_ID::HeroGetPanel, [self, held, isFragment](Engine::GameObject* go) {
    auto* target = go ? go->GetComponent<HeroGetTarget>() : nullptr;
    if (!target) {
      Debug::LogError("ZhaoMuRewardComponent: screen 1003 takes no hero; hero " + std::to_string(held->id) +
                      " not shown");
      return;
    }
    target->Create(
        held.get(),
        [self] {
          // Closing the screen brings the draw scene back, and the cleared flag tells a hero show
          // still loading that it came too late.
          if (R* component = self.Get()) {
            component->heroGetOpen_ = false;
            component->ShowReveal(true);
          }
        },
        true, isFragment);
  });
  // The callback above has its own share of the row, so this one can be handed on.
  ShowRewardScene(std::move(held));
}

// The draw scene and the hero show take turns: true shows the draw, false the hero. Either may be
// missing, in which case the other is still switched.
void ZhaoMuRewardComponent::ShowReveal(bool shown) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::ShowReveal, this, shown);
  if (ZhaoMuScene* scene = zhaomuScene.Get()) scene->gameObject()->SetActive(shown);
  if (ZhaoMuRewardSceneBase* show = zhaoMuRewardScene.Get()) show->gameObject()->SetActive(!shown);
}

void ZhaoMuRewardComponent::ShowRewardScene(std::shared_ptr<const StaticHeroVo> hero) {
  VEYRUN_HOTFIX(&ZhaoMuRewardComponent::ShowRewardScene, this, hero);
  if (ZhaoMuRewardSceneBase* show = zhaoMuRewardScene.Get()) {
    // Cleared before it becomes active again, so the previous hero's rarity effect does not flash
    // up and its model is not set idling by OnEnable.
    show->Clear();
    ShowReveal(false);
    show->Create(*hero);
    return;
  }
  // Holds the latest hero while the scene loads. If hero A is waiting and B is asked for, B
  // replaces A, and the one load already under way shows B.
  pendingShow_ = std::move(hero);
  if (sceneRequested_) return;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("ZhaoMuRewardComponent: no 3D scene manager; the hero show is left out");
    return;
  }
  sceneRequested_ = true;
  Engine::Ref<R> self(this);
  scenes->CreateAsync(
      Scenes::ZhaoMuRewardScene,
      [self](Engine::GameObject* go) {
        R* component = self.Get();
        if (!component) return;
        // Reset before the result is checked, so a failed load can be tried again with the next
        // hero.
        component->sceneRequested_ = false;
        auto* show = go ? go->GetComponent<ZhaoMuRewardSceneBase>() : nullptr;
        if (!show) {
          Debug::LogError("ZhaoMuRewardComponent: scene 102 did not load as a hero show");
          return;
        }
        component->zhaoMuRewardScene = Engine::Ref<ZhaoMuRewardSceneBase>(show);
        std::shared_ptr<const StaticHeroVo> pending = std::move(component->pendingShow_);
        // The hero-obtained screen may have closed meanwhile: the reveal stays in front.
        if (!pending || !component->heroGetOpen_) {
          go->SetActive(false);
          return;
        }
        show->Clear();
        // The draw scene is hidden only now that the show is ready, so it stays visible while
        // scene 102 loads.
        component->ShowReveal(false);
        show->Create(*pending);
      },
      kShowLayer);
}

}  // namespace Veyrun
