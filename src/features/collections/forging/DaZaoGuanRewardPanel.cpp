/*
 * Carries forging results from the stored drops to the moment the player closes the screen or
 * draws again. The single screen keeps one DropVo and leaves by a button press or, for an exhibit,
 * by a short flight and a timed close. The ten screen moves nowIndex through a loop of callbacks:
 * PlayNext starts a card, its tween calls OnCardFinished, and that either steps on or opens an
 * exhibit show and leaves the step to OnPnClose. blClose marks the end of the loop and gates
 * background closing and card taps. The drops must be stored before the first PlayNext, because
 * CardCount reads them.
 */
#include "features/collections/forging/DaZaoGuanRewardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "core/services/GuideCommonManagerBase.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "features/collections/forging/DaZaoGuanFirstRewardPanel.h"
#include "features/collections/forging/DaZaoGuanPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/common/widgets/CommonResourceCell.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using R = DaZaoGuanRewardPanel;
using T = DaZaoGuanTenRewardPanel;
using C = DaZaoGuanTenRewardCell;

constexpr int32_t kSoundChannel = 1;

// Without an audio manager the sound is skipped, so a reveal does not depend on audio being up.
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

// Yields null both for a payload of another type and for a Ref that no longer resolves, so callers
// need just one null check.
BasePanel* ClosedPanel(const Payload& closed) {
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  return ref ? ref->Get() : nullptr;
}

// Panels of other kinds raise the same close event, so the type of the closed panel decides. A
// null panel casts to null and counts as "not the show". The event therefore has to arrive while
// the closing panel still resolves.
bool IsShow(const Payload& closed) { return dynamic_cast<DaZaoGuanFirstRewardPanel*>(ClosedPanel(closed)) != nullptr; }

// A null result means there is no exhibit to present. The chain then steps on, and a card tap does
// nothing.
std::shared_ptr<ChenLiePinVo> OwnedExhibit(int32_t id) {
  const ChenLiePinModel* model = ExhibitParts::Model();
  return model ? model->GetChenLiePin(id) : nullptr;
}

// A drop naming an exhibit the table knows.
const StaticChenLiePinVo* ExhibitRow(int32_t id) {
  // Tables that are not loaded and an id without a row both give null; Fill turns either into an
  // empty card.
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChenLiePinPool* pool = tables ? tables->staticChenLiePinPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(id) : nullptr;
}

// The member pointer belongs to the ten-result panel, so this helper can only bind fields of that
// class. Widget and collider share the 200 by 80 size, which keeps the touch area equal to the
// layout area.
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> T::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Widget().Size(200, 80)).Add(BoxCollider({200, 80, 0})).Add(Button()).Bind(field));
}

}  // namespace

// ---- single result ----

Prefab::Node DaZaoGuanRewardPanel::Describe() {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::Describe);
  using namespace Prefab;
  // Both tweens are built paused because BtnClick starts them. The position tween has no target
  // here; it is worked out from tsChenLiePin when the flight begins. The reward node and
  // tsChenLiePin are both direct children of the root, and that calculation relies on it.
  return std::move(Node("DaZaoGuanRewardPanel")
                       .Add(Panel(0))
                       .Add(Script<R>([](R& panel) {
                         panel.panelIdString = "DaZaoGuanRewardPanel";
                         panel.intPanelId = PANEL_ID::DaZaoGuanRewardPanel;
                       }))
                       .Children({
                           Node("reward")
                               .Add(TweenPosition().Duration(0.5f).Paused(), &R::tp)
                               .Add(TweenScale({1, 1, 1}, {0.2f, 0.2f, 0.2f}).Duration(0.5f).Paused(), &R::ts)
                               .BindAt("dropItem", &R::dropItem)
                               .Children({DropItem::Describe("dropItem")}),
                           Node("tsChenLiePin").At(-300, -560).Bind(&R::tsChenLiePin),
                           Node("btnPlay")
                               .At(0, -300)
                               .Add(Sprite().Size(200, 70))
                               .Add(BoxCollider({200, 70, 0}))
                               .Add(Button())
                               .Bind(&R::btnPlay)
                               .Children({Node("Label").Add(Label("确定").Size(160, 40))}),
                       }));
}

void DaZaoGuanRewardPanel::Start() {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<R> self(this);
  // The handler keeps a Ref and resolves it on each click instead of holding a raw this, so a
  // click that outlives the panel is dropped.
  BindClick(btnPlay.Get(), [self](Engine::GameObject* clicked) {
    if (R* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void DaZaoGuanRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::OnDestroy, this);
  // The listener and the timed close both call back into this object, so both are withdrawn before
  // the base class tears down. The timed event was registered with this game object, which is the
  // key used to remove it.
  ListenClose(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

void DaZaoGuanRewardPanel::ListenClose(bool on) {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::ListenClose, this, on);
  // listening_ makes repeated calls harmless: a second "on" adds no second listener, and OnDestroy
  // can switch off without knowing whether listening had begun.
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &R::OnPnClose);
  if (on)
    EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
  else
    EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
}

void DaZaoGuanRewardPanel::Create(const DropVo& drop) {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::Create, this, drop);
  dropVo = drop;
  ShowView();
}

void DaZaoGuanRewardPanel::ShowView() {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::ShowView, this);
  PlaySound("UI/34-sdgm");
  if (DropItem* item = dropItem.Get()) item->Create(&dropVo);
  const bool exhibit = dropVo.itemType == ResourceType::DROP_CHENLIEPIN;
  // An exhibit hides the button and waits for its show to close, while any other drop is dismissed
  // by hand. Exactly one of the two ways out is offered for each drop.
  ShowObject(btnPlay, !exhibit);
  if (exhibit) ListenClose(true);
}

void DaZaoGuanRewardPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::BtnClick, this, btn);
  // Anything but an exhibit has no flight and closes at once.
  if (dropVo.itemType != ResourceType::DROP_CHENLIEPIN) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(intPanelId);
    return;
  }
  // The flight starts once. Another call during it would restart nothing and must not queue a
  // second timed close.
  if (flying_) return;
  flying_ = true;
  if (Ui::TweenPosition* move = tp.Get()) {
    // The target's world position is turned into the panel root's local space, which is the space
    // the reward node moves in. With tsChenLiePin laid out at (-300, -560) under the root, `to`
    // becomes (-300, -560) wherever the root itself stands. If the target is missing, the tween
    // keeps the end point it had.
    if (Engine::Transform* target = tsChenLiePin.Get())
      if (Engine::Transform* own = transform()) move->to = own->InverseTransformPoint(target->position());
    move->PlayForward();
  }
  if (Ui::TweenScale* scale = ts.Get()) scale->PlayForward();
  // The close is timed separately from the tweens: they are set to 0.5 and deleteTime defaults to
  // 2, so the reward has landed and shrunk to a fifth before the screen goes. Raising the tween
  // durations above deleteTime would cut the flight short.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &R::CloseNow), deleteTime, Payload(), gameObject());
}

void DaZaoGuanRewardPanel::CloseNow(const Payload& unused) {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::CloseNow, this, unused);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(intPanelId);
}

void DaZaoGuanRewardPanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&DaZaoGuanRewardPanel::OnPnClose, this, closed);
  if (!IsShow(closed)) return;
  // Listening stops before the flight starts, so the close of a later show cannot come back here.
  // The call below then acts as if the hidden button had been pressed, and takes the exhibit
  // branch.
  ListenClose(false);
  BtnClick(btnPlay.Get());
}

// ---- ten results: one card ----

Prefab::Node DaZaoGuanTenRewardCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::Describe, name);
  using namespace Prefab;
  // The scale tween runs x from 0 to 1, so a reset card has no width and appears to flip open when
  // played. It is paused because each card waits for its turn in the chain.
  return std::move(Node(name)
                       .Add(Widget().Size(130, 180))
                       .Add(Script<TweenController>(), &C::tc)
                       .Add(TweenScale({0, 1, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                       .Children({
                           Node("btnInfo").Add(Widget().Size(130, 180)).Add(BoxCollider({130, 180, 0})).Add(Button())
                               .Bind(&C::btnInfo),
                           Node("imgColor").Add(Sprite().Size(130, 180), &C::imgColor),
                           Node("imgColor2").Add(Sprite().Size(130, 180).Depth(1), &C::imgColor2),
                           Node("imgIcon").At(0, 15).Add(Texture().Size(100, 100).Depth(2), &C::imgIcon),
                           Node("txtName").At(0, -65).Add(Label().Size(130, 30).Depth(3), &C::txtName),
                           Node("txtNum").At(40, -30).Add(Label().Size(60, 24).Depth(3), &C::txtNum).Bind(&C::txtNumObject),
                           Node("tsEft").Bind(&C::tsEft),
                       }));
}

void DaZaoGuanTenRewardCell::Start() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::Start, this);
  Engine::Ref<C> self(this);
  BindClick(btnInfo.Get(), [self](Engine::GameObject*) {
    if (C* cell = self.Get()) cell->OnClick();
  });
}

void DaZaoGuanTenRewardCell::Create(const DropVo* drop, std::function<void(const DropVo&)> click) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::Create, this, drop, click);
  onClick = std::move(click);
  // The drop is copied, so the card does not depend on the caller's vector staying in place. A
  // null drop clears the copy and hides the card, which is how cards beyond the last result
  // disappear.
  dropVo = drop ? std::optional<DropVo>(*drop) : std::nullopt;
  gameObject()->SetActive(drop != nullptr);
  if (drop) Fill();
}

void DaZaoGuanTenRewardCell::Fill() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::Fill, this);
  // Filling puts the flip back to its start, so the contents change while the card has no width.
  // Play must come after this.
  if (TweenController* group = tc.Get()) group->ResetToBeginning();
  assetHandles.NewShow();
  // The flag is cleared first and set only once a table row is found. An exhibit without a row
  // therefore neither stops the chain nor reacts to a tap.
  exhibit = false;
  if (!dropVo) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  if (dropVo->itemType == ResourceType::DROP_CHENLIEPIN) {
    const StaticChenLiePinVo* row = ExhibitRow(dropVo->itemId);
    if (!row) {
      // An empty card: nothing to show, no show to open.
      Engine::Debug::LogError("DaZaoGuanTenRewardCell: exhibit " + std::to_string(dropVo->itemId) +
                              " has no table row; the card stays empty");
      ExhibitParts::SetText(txtName, "");
      ShowObject(txtNumObject, false);
      return;
    }
    exhibit = true;
    assetHandles.LoadSizedTexture(ResourcePathStartDefine::GetChenLiePin(row->icon), {imgIcon});
    ExhibitParts::SetText(txtName, row->name);
    color = row->color;
    // Exhibit cards carry no count; the number label is for item drops, where an itemNum of 5
    // reads "x5".
    ShowObject(txtNumObject, false);
  } else {
    const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
    const StaticItemVo* item = items ? items->GetStaticDataVo(dropVo->itemId) : nullptr;
    if (!item) {
      Engine::Debug::LogError("DaZaoGuanTenRewardCell: item " + std::to_string(dropVo->itemId) +
                              " has no table row; the card shows its count only");
    } else {
      assetHandles.LoadTexture(ResourcePathStartDefine::GetPicRes("chenliepinsuipian/" + item->icon), imgIcon);
      color = item->color;
      ExhibitParts::SetText(txtName, item->name);
    }
    ExhibitParts::SetText(txtNum, "x" + std::to_string(dropVo->itemNum));
    ShowObject(txtNumObject, true);
  }
  const char* frame = nullptr;
  const char* frame2 = nullptr;
  // The colour picks two matching frames, and Play uses the same value for its effect: colour 2
  // gives DZSL_06 with dazao_02 and later the purple effect. For a colour outside 1 to 3 both
  // sprites keep the names they have, and Play adds no effect.
  switch (color) {
    case 1: frame = "DZSL_07", frame2 = "dazao_03"; break;
    case 2: frame = "DZSL_06", frame2 = "dazao_02"; break;
    case 3: frame = "DZSL_05", frame2 = "dazao_01"; break;
    default: break;
  }
  if (frame) {
    if (Ui::Sprite* s = imgColor.Get()) s->spriteName = frame;
    if (Ui::Sprite* s = imgColor2.Get()) s->spriteName = frame2;
  }
}

void DaZaoGuanTenRewardCell::Play(std::function<void()> finished) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::Play, this, finished);
  TweenController* group = tc.Get();
  Ui::Tweener* first = group && !group->tws.empty() ? group->tws.front().Get() : nullptr;
  // A card with no tween has nothing that could report its end, so it reports at once. Otherwise
  // the chain would stop here for good.
  if (!first) {
    if (finished) finished();
    return;
  }
  // Skipped cards flip silently. The exact float comparison holds because Skip assigns this very
  // constant.
  if (first->duration != kSkipDuration) PlaySound("UI/25-ck-fp");
  // The callback is set before the tween starts, so even a 0.01 flip finds it. Assigning the whole
  // list also replaces any callback left by an earlier Play, which keeps the chain from stepping
  // twice for one card.
  first->onFinished = {std::move(finished)};
  group->PlayForward();
  const char* effect = color == 1   ? "Effects/UIFX/Fx_10lianchenlipinBlue"
                       : color == 2 ? "Effects/UIFX/Fx_10lianchenlipinPurple"
                       : color == 3 ? "Effects/UIFX/Fx_10lianchenlipinOrange"
                                    : nullptr;
  if (effect && tsEft) assetHandles.Instantiate(effect, tsEft.Get(), nullptr);
}

void DaZaoGuanTenRewardCell::Skip() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::Skip, this);
  // Only the durations change: no card is started and no callback is run here. The chain still
  // passes through each remaining card in order, just much faster, and still stops at exhibits.
  if (TweenController* group = tc.Get())
    for (const auto& ref : group->tws)
      if (Ui::Tweener* t = ref.Get()) t->duration = kSkipDuration;
}

void DaZaoGuanTenRewardCell::OnClick() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::OnClick, this);
  // Item cards and empty cards ignore taps, since only an exhibit has a show to open.
  if (dropVo && exhibit && onClick) onClick(*dropVo);
}

void DaZaoGuanTenRewardCell::OnDestroy() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardCell::OnDestroy, this);
  assetHandles.NewShow();
}

// ---- ten results ----

Prefab::Node DaZaoGuanTenRewardPanel::Describe() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::Describe);
  using namespace Prefab;
  // Repeat makes the ten cards and collects them in `items`, whose order is the reveal order. The
  // skip button and the background stand outside the "tc" node, so hiding that node removes the
  // draw-again controls but leaves ways to close the screen.
  return std::move(
      Node("DaZaoGuanTenRewardPanel")
          .Add(Panel(0))
          .Add(Script<T>([](T& panel) {
            panel.panelIdString = "DaZaoGuanTenRewardPanel";
            panel.intPanelId = PANEL_ID::DaZaoGuanTenRewardPanel;
          }))
          .Children({
              Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(BoxCollider({720, 1280, 0})).Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("cards").At(0, 150).Children({DaZaoGuanTenRewardCell::Describe("card")
                                                     .Repeat(kCards)
                                                     .Add(Script<DaZaoGuanTenRewardCell>(), &T::items)}),
              ButtonNode("btnSkip", 300, 560, &T::btnSkip),
              Node("tc")
                  .Bind(&T::tcObject)
                  .Add(Script<TweenController>(), &T::tc)
                  .Add(TweenScale({0.8f, 0.8f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                  .Children({
                      ButtonNode("btnOne", -200, -400, &T::btnOne),
                      ButtonNode("btnTen", 200, -400, &T::btnTen),
                      Node("txtOne").At(-200, -460).Add(Label().Size(120, 30), &T::txtOne),
                      Node("txtTen").At(200, -460).Add(Label().Size(120, 30), &T::txtTen),
                      Node("ptDaZao").At(260, -360).Add(Sprite().Size(24, 24)).Bind(&T::ptDaZao),
                      Node("danchouquanCell")
                          .At(0, -540)
                          .Add(Widget().Size(200, 40), &CommonResourceCell::widget)
                          .Add(Script<CommonResourceCell>([](CommonResourceCell& cell) {
                                 // Set to the raw-stone item so that the cell's `num` is the stone
                                 // count that BtnClick pays with.
                                 cell.resourceType = ResourceType::DROP_COMMONITEM;
                                 cell.resourceId = DaZaoGuanPanel::kStoneItem;
                               }),
                               &T::danchouquanCell)
                          .Children({
                              Node("Icon").At(-70, 0).Add(Texture().Size(40, 40), &CommonResourceCell::texIcon),
                              Node("Num").Add(Label().Size(100, 30), &CommonResourceCell::txtNum),
                          }),
                  }),
          }));
}

void DaZaoGuanTenRewardPanel::Start() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::Start, this);
  BasePanel::Start();
  // The button group waits in its starting pose of 0.8 scale until the chain ends or skip is
  // pressed.
  if (TweenController* group = tc.Get()) group->ResetToBeginning();
  Engine::Ref<T> self(this);
  for (Engine::GameObject* button : {btnOne.Get(), btnTen.Get(), btnSkip.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (T* panel = self.Get()) panel->BtnClick(clicked);
    });
  // At this guide step the whole draw-again group is hidden, so the player can only skip or close.
  if (GuideSeam::Get().NowGuideStep().stepId == kGuideStepNoEnd) ShowObject(tcObject, false);
}

void DaZaoGuanTenRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::OnDestroy, this);
  ListenClose(false);
  BasePanel::OnDestroy();
}

void DaZaoGuanTenRewardPanel::ListenClose(bool on) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::ListenClose, this, on);
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &T::OnPnClose);
  if (on)
    EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
  else
    EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
}

int32_t DaZaoGuanTenRewardPanel::CardCount() const {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::CardCount, this);
  // With 10 cards and 7 results this is 7; with 12 results it is 10. Any index below it is valid
  // in both vectors, which PlayNext and OnCardFinished rely on.
  return static_cast<int32_t>(std::min(items.size(), dropVos.size()));
}

void DaZaoGuanTenRewardPanel::Create(std::vector<DropVo> drops, int32_t id1, int32_t id2) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::Create, this, drops, id1, id2);
  // nowIndex and blClose are not reset here: they start from their member defaults, so a panel
  // instance expects a single Create.
  dropVos = std::move(drops);
  zhaomuId1 = id1;
  zhaomuId2 = id2;
  // Costs and labels read the first hall's rows whatever ids were passed.
  staticChouJiangVo1 = Forging::DrawRow(3);
  staticChouJiangVo10 = Forging::DrawRow(4);
  if (dropVos.size() != items.size())
    Engine::Debug::LogWarning("DaZaoGuanTenRewardPanel: " + std::to_string(dropVos.size()) + " results for " +
                              std::to_string(items.size()) + " cards; " + std::to_string(CardCount()) + " are shown");
  const auto cost = [](const StaticChouJiangVo* row) {
    // A missing row reads "0". The product is taken in 64 bits so that it cannot overflow; num 1
    // with times 10 reads "10".
    return row ? std::to_string(static_cast<int64_t>(row->num) * row->times) : std::string("0");
  };
  ExhibitParts::SetText(txtOne, cost(staticChouJiangVo1));
  ExhibitParts::SetText(txtTen, cost(staticChouJiangVo10));
  Engine::Ref<T> self(this);
  // All cards are filled before the first one plays. A card without a result is passed null and
  // hides itself.
  for (size_t k = 0; k < items.size(); ++k)
    if (DaZaoGuanTenRewardCell* card = items[k].Get())
      card->Create(k < dropVos.size() ? &dropVos[k] : nullptr, [self](const DropVo& drop) {
        if (T* panel = self.Get()) panel->OnCellClick(drop);
      });
  PlayNext();
  ShowObject(ptDaZao, RedPointManager::Instance().blDaZao);
}

void DaZaoGuanTenRewardPanel::PlayNext() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::PlayNext, this);
  // The chain ends past the last card shown (ten for a full answer).
  if (nowIndex >= CardCount()) {
    blClose = true;
    if (TweenController* group = tc.Get()) group->PlayForward();
    return;
  }
  DaZaoGuanTenRewardCell* card = items[static_cast<size_t>(nowIndex)].Get();
  // An unresolved card counts as finished, so the chain goes on to the next index.
  if (!card) {
    OnCardFinished();
    return;
  }
  Engine::Ref<T> self(this);
  card->Play([self] {
    if (T* panel = self.Get()) panel->OnCardFinished();
  });
}

void DaZaoGuanTenRewardPanel::OnCardFinished() {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::OnCardFinished, this);
  if (nowIndex < CardCount()) {
    const DaZaoGuanTenRewardCell* card = items[static_cast<size_t>(nowIndex)].Get();
    const DropVo& drop = dropVos[static_cast<size_t>(nowIndex)];
    // The chain stops only if the card found a table row, the drop is an exhibit and the model
    // holds that exhibit. If any of these fails, vo stays null and the next card follows directly.
    std::shared_ptr<ChenLiePinVo> vo =
        card && card->exhibit && drop.itemType == ResourceType::DROP_CHENLIEPIN ? OwnedExhibit(drop.itemId) : nullptr;
    if (vo) {
      Engine::Ref<T> self(this);
      ExhibitParts::Open(PANEL_ID::DaZaoGuanFirstRewardPanel, [self, vo](Engine::GameObject& panel) {
        if (auto* show = panel.GetComponent<DaZaoGuanFirstRewardPanel>()) show->Create(vo, nullptr);
        // Listening begins only when the show has been opened, so it is this show's close that
        // moves the chain.
        if (T* screen = self.Get()) screen->ListenClose(true);
      });
      // Returning without a step keeps nowIndex on this card; OnPnClose takes the step instead.
      // For an exhibit at index 3, the index stays 3 while the show is open and becomes 4 when it
      // closes.
      return;
    }
  }
  ++nowIndex;
  PlayNext();
}

void DaZaoGuanTenRewardPanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::OnPnClose, this, closed);
  if (!IsShow(closed)) return;
  // Switched off before PlayNext, because the next exhibit switches it on again for its own show.
  ListenClose(false);
  ++nowIndex;
  PlayNext();
}

void DaZaoGuanTenRewardPanel::Draw(int32_t id) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::Draw, this, id);
  // If nothing was sent, the screen stays open and the hall's flag is untouched. After a send the
  // screen closes, and the flag, being static, can be set without touching this object.
  if (!Forging::SendDraw(id)) return;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(intPanelId);
  DaZaoGuanPanel::ifClick = true;
}

void DaZaoGuanTenRewardPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::BtnClick, this, btn);
  if (!btn) return;
  Engine::Ref<T> self(this);
  // The id and a Ref are captured by value because PayThen may run the action much later, after
  // the diamond question. If the panel has gone by then, no draw is sent.
  const auto draw = [self](int32_t id) {
    return [self, id] {
      if (T* panel = self.Get()) panel->Draw(id);
    };
  };
  // Read at the moment of the click, so the payment uses the current count. Without the cell it is
  // 0, and the draw is treated as short of stones.
  const int64_t stones = danchouquanCell ? danchouquanCell.Get()->num : 0;
  if (btn == btnSkip.Get()) {
    // The button has two roles: once the chain has ended it closes the screen, before that it
    // speeds up the rest.
    if (blClose) {
      if (UIManager* ui = UIManager::Instance()) ui->Destroy(intPanelId);
      return;
    }
    for (const auto& ref : items)
      if (DaZaoGuanTenRewardCell* card = ref.Get()) card->Skip();
    if (TweenController* group = tc.Get()) {
      // Reset, play and finish in this order bring the button group straight to its end pose,
      // without waiting for the remaining cards.
      group->ResetToBeginning();
      group->PlayForward();
      group->Finish();
    }
  } else if (btn == btnOne.Get()) {
    Forging::PayThen(staticChouJiangVo1, stones, true, draw(zhaomuId1));
  } else if (btn == btnTen.Get()) {
    // No free ten-draw here.
    Forging::PayThen(staticChouJiangVo10, stones, false, draw(zhaomuId2));
  }
}

void DaZaoGuanTenRewardPanel::ClickCloseBg(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::ClickCloseBg, this, goObj);
  if (blClose) BasePanel::ClickCloseBg(goObj);
}

void DaZaoGuanTenRewardPanel::OnCellClick(const DropVo& drop) {
  VEYRUN_HOTFIX(&DaZaoGuanTenRewardPanel::OnCellClick, this, drop);
  // Taps are ignored while cards are being revealed, because closing a show opened by hand could
  // then be taken for the one the chain waits on. Once blClose is set listening is off, so such a
  // close no longer moves nowIndex.
  if (!blClose) return;
  if (std::shared_ptr<ChenLiePinVo> vo = OwnedExhibit(drop.itemId)) Forging::OpenShow(vo);
}

}  // namespace Veyrun
