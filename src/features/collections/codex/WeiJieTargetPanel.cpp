/*
 * Shows one group of achievements as a scrolling list of claimable targets, with a 3D scene beside
 * it and a talk bubble on the first visit. The panel's ShowView takes the group from the
 * achievement model, sorts it and hands each record to a bar as a Payload; the bar's Create
 * unpacks it and Show draws it. A claim goes out from the bar as a packet, and the list is
 * refilled when RESPONSE_CHENGJIU arrives. Start registers that listener and requests the scene,
 * and OnDestroy undoes both.
 */
#include "features/collections/codex/WeiJieTargetPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/hymns/ZanGeRows.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChengJiuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroDisplay.h"

namespace Veyrun {
namespace {

// The channel handed to PlayYinXiao for the greeting in Talk.
constexpr int32_t kVoiceChannel = 2;

// Returns the group by value in the model's own order, or an empty list without a model. The panel
// sorts its copy freely, while each bar calls this again to find its record's position in the
// unsorted order.
std::vector<std::shared_ptr<ChengJiuVo>> Targets() {
  ChengJiuModel* model = ModelOf(&ModelSet::chengjiuModel);
  return model ? model->GetChengJiuVoByGroup(WeiJieTargetPanel::kGroup) : std::vector<std::shared_ptr<ChengJiuVo>>{};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiJieTargetScene

Prefab::Node WeiJieTargetScene::Describe() {
  VEYRUN_HOTFIX(&WeiJieTargetScene::Describe);
  using namespace Prefab;
  using S = WeiJieTargetScene;
  return Node("WeiJieTargetScene")
      .Add(Script<S>([](S& scene) {
        scene.sceneIdString = "WeiJieTargetScene";
        // The same id that the panel's Start passes to CreateAsync and its OnDestroy passes to
        // Destroy.
        scene.intSceneId = Scenes::WeiJieTargetScene;
      }))
      .Children({Node("OverlayCamera")
                     .At(0, 1, -10)
                     .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                            camera.fieldOfView = 30;
                            camera.renderType = Engine::Camera::RenderType::Overlay;
                          }),
                          &Base3DScene::overlayCamera)});
}

// ---------------------------------------------------------------------------------------------
// WeiJieTargetBar

Prefab::Node WeiJieTargetBar::Describe() {
  VEYRUN_HOTFIX(&WeiJieTargetBar::Describe);
  using namespace Prefab;
  using B = WeiJieTargetBar;
  // Built apart from the main tree because its children come from a loop; it must be complete
  // before it is moved into the bar's child list below.
  Node stars = std::move(Node("objStar").At(-100, -30).Bind(&B::objStar));
  std::vector<Node> sprites;
  for (int i = 0; i < kStars; ++i) {
    const std::string name = "imgStar" + std::to_string(i);
    // The name must equal that of the sprite node made on the next step. Binding runs in index
    // order because Show uses a sprite's place in imgStars as its star number.
    stars.BindAt(name, &B::imgStars);
    // The stars stand 40 apart from -80 on: index 0 at -80, index 1 at -40, index 2 at 0.
    sprites.push_back(std::move(Node(name).At(-80.0f + 40.0f * i, 0).Add(Sprite().Size(36, 36).Depth(3))));
  }
  stars.Children(std::move(sprites));
  const auto button = [](const char* name, Engine::Ref<Engine::GameObject> B::*field) {
    return std::move(
        Node(name).Add(Sprite().Size(160, 60).Depth(3)).Add(BoxCollider({160, 60, 0})).Add(Button()).Bind(field));
  };
  return Node("WeiJieTargetBar")
      .Add(Widget().Size(640, 140), &EndlessScrollBar::widget)
      .Add(BoxCollider({640, 140, 0}))
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(640, 140)),
          Node("txtTitle").At(-100, 30).Add(Label().Size(360, 30).Depth(3), &B::txtTitle),
          Node("txtTime").At(120, 30).Add(Label().Size(120, 30).Depth(3), &B::txtTime),
          Node("txtGet").At(-100, -30).Add(Label().Size(200, 30).Depth(3)).Bind(&B::txtGet),
          std::move(stars),
          Node("imgProgress").Add(Sprite().Size(10, 10).Depth(2), &B::imgProgress),
          Node("objYiLingQu").At(230, 0).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objYiLingQu),
          Node("objKeLingQu").At(230, 0).Bind(&B::objKeLingQu).Children({button("btnLingQu", &B::btnLingQu)}),
          Node("objJinXingZhong")
              .At(230, 0)
              .Bind(&B::objJinXingZhong)
              .Children({button("btnJinXingZhong", &B::btnJinXingZhong)}),
      });
}

void WeiJieTargetBar::Start() {
  VEYRUN_HOTFIX(&WeiJieTargetBar::Start, this);
  EndlessScrollBar::Start();
  // Held as a Ref and tested at click time, so a click that finds no bar is ignored.
  Engine::Ref<WeiJieTargetBar> self(this);
  for (Engine::GameObject* button : {btnLingQu.Get(), btnJinXingZhong.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (WeiJieTargetBar* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void WeiJieTargetBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiJieTargetBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The payload must hold exactly a shared_ptr to ChengJiuVo, the type ShowView packs. Both
  // another type and an empty pointer are refused, and the bar keeps its former record.
  const auto* record = data.As<std::shared_ptr<ChengJiuVo>>();
  if (!record || !*record) {
    Engine::Debug::LogError("WeiJieTargetBar: row data that is no achievement record; the row is left as it was");
    return;
  }
  chengJiuVo = *record;
  Show();
}

void WeiJieTargetBar::Show() {
  VEYRUN_HOTFIX(&WeiJieTargetBar::Show, this);
  if (!chengJiuVo) return;
  const StaticChengJiuVo* row = chengJiuVo->staticChengJiuVo();
  if (Ui::Label* title = txtTitle.Get()) title->text = row ? row->desc : "";
  // The position in the model's order, not in the screen's sorted order.
  const auto group = Targets();
  // find compares the pointers, not the ids, so the bar has to hold the very record object that
  // the model returns.
  const auto at = std::find(group.begin(), group.end(), chengJiuVo);
  const int32_t p = static_cast<int32_t>(at - group.begin());
  // Position 0 shows the txtGet text in place of stars. Later positions show the stars, and the
  // position is the rank given to StarSprite: the fourth record, p = 3, draws each star for rank
  // 3.
  ShowObject(txtGet, p == 0);
  ShowObject(objStar, p != 0);
  if (p != 0)
    for (size_t i = 0; i < imgStars.size(); ++i)
      if (Ui::Sprite* star = imgStars[i].Get()) star->spriteName = HeroDisplay::StarSprite(static_cast<int32_t>(i), p);
  const bool claimed = chengJiuVo->hadGetReward;
  // Exactly one of the three state objects is shown. With a targetNum of 10, a num of 7 is
  // unfinished and a num of 10 can be claimed; a claimed record counts as claimed whatever its
  // num. Without a table row the target is unknown, so an unclaimed record counts as unfinished.
  const bool unfinished = !claimed && (!row || chengJiuVo->num < row->targetNum);
  ShowObject(objYiLingQu, claimed);
  ShowObject(objKeLingQu, !claimed && !unfinished);
  ShowObject(objJinXingZhong, unfinished);
  // Claimable and claimed records share the finished text; only the state objects tell them apart.
  if (Ui::Label* state = txtTime.Get()) state->text = unfinished ? "(未完成)" : "(完成)";
}

// Only one of the two buttons is visible at a time, since Show activates their parent objects by
// state.
void WeiJieTargetBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiJieTargetBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked || !chengJiuVo) return;
  if (clicked == btnLingQu.Get()) {
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Engine::Debug::LogError("WeiJieTargetBar: no entry object; the claim is not sent");
      return;
    }
    ChengJiuPacket packet;
    packet.id = chengJiuVo->id;
    // Nothing on the bar changes here. It is redrawn when the panel refills the list on
    // RESPONSE_CHENGJIU.
    main->Send(packet);
  } else if (clicked == btnJinXingZhong.Get()) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::TanSuoWeiJieJumpPanel);
  }
}

// ---------------------------------------------------------------------------------------------
// WeiJieTargetPanel

Prefab::Node WeiJieTargetPanel::Describe() {
  VEYRUN_HOTFIX(&WeiJieTargetPanel::Describe);
  using namespace Prefab;
  using P = WeiJieTargetPanel;
  // The list node comes ready-made from EndlessListNode, so it is bound by name, and the two
  // "scrollView" strings must stay equal. The bubble's tween grows it from nothing to full size.
  return Node("WeiJieTargetPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiJieTargetPanel";
        panel.intPanelId = PANEL_ID::WeiJieTargetPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          std::move(EndlessListNode("scrollView", 660, 800).At(0, -100)),
          Node("objTalk")
              .At(-100, 450)
              .Add(Sprite().Size(300, 100).Depth(4))
              .Add(TweenScale({0, 0, 0}, {1, 1, 1}), &P::tweenScale),
      });
}

// Unclaimed records come first, then ascending ids. With 1 and 3 claimed, the ids 1, 2, 3, 4 are
// listed as 2, 4, 1, 3. Both pointers are dereferenced, so the list must hold no null record.
bool WeiJieTargetPanel::Sort(const std::shared_ptr<ChengJiuVo>& a, const std::shared_ptr<ChengJiuVo>& b) {
  VEYRUN_HOTFIX(&WeiJieTargetPanel::Sort, a, b);
  if (a->hadGetReward != b->hadGetReward) return !a->hadGetReward;
  return a->id < b->id;
}

// Serves as the event listener as well as a direct call from Start, hence the payload it ignores.
// loggedRowless_ remembers the ids already reported, so a refresh does not log the same record
// again.
void WeiJieTargetPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiJieTargetPanel::ShowView, this, unused);
  // A record without its row cannot be told to be a rank target: it stays out of the list.
  if (const ChengJiuModel* model = ModelOf(&ModelSet::chengjiuModel))
    for (const ChengJiuModel::Cell& cell : model->cells)
      if (cell && !cell->staticChengJiuVo() && loggedRowless_.insert(cell->id).second)
        Engine::Debug::LogError("WeiJieTargetPanel: achievement record " + std::to_string(cell->id) +
                                " has no Config/ChengJiu row; left out");
  auto targets = Targets();
  // Sorts only the local copy; the bars depend on the model's order staying as it is.
  std::stable_sort(targets.begin(), targets.end(), &WeiJieTargetPanel::Sort);
  std::vector<Payload> rows;
  // The pointers are moved out, so targets holds only empty ones after this loop.
  for (auto& vo : targets) rows.push_back(Payload::Of(std::move(vo)));
  ZanGeRows::Refill(scrollView.Get(), WeiJieTargetBar::kPrefabPath, std::move(rows));
}

void WeiJieTargetPanel::Start() {
  VEYRUN_HOTFIX(&WeiJieTargetPanel::Start, this);
  BasePanel::Start();
  // The flag keeps a repeated Start from adding the listener twice and tells OnDestroy whether
  // there is one to remove.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHENGJIU,
                                        CallBackFunctionWithObject::Make(this, &WeiJieTargetPanel::ShowView));
  }
  // Fills the list at once from what the model already holds, without waiting for a message.
  ShowView();
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->CreateAsync(Scenes::WeiJieTargetScene);
  Talk();
}

// Plays the greeting once for each account and server key: a stored value hides the bubble and
// skips the voice.
void WeiJieTargetPanel::Talk() {
  VEYRUN_HOTFIX(&WeiJieTargetPanel::Talk, this);
  const std::string key = std::string(kTalkKey) + GameMain::AccountServerKey();
  Ui::TweenScale* bubble = tweenScale.Get();
  // Any text that is not empty counts as already played, so the value written at the end must not
  // be empty.
  if (!localStorage::getItem(key).empty()) {
    if (bubble) bubble->gameObject()->SetActive(false);
    return;
  }
  // Voice and bubble are independent; if either object is missing the other still runs, and the
  // greeting is marked as played all the same.
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("Talk/", "sfy_M111", kVoiceChannel);
  if (bubble) {
    bubble->gameObject()->SetActive(true);
    bubble->PlayForward();
  }
  localStorage::setItem(key, "true");
}

void WeiJieTargetPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiJieTargetPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    // Built from the same object and method as in Start, so that it names the listener added
    // there. Leaving it registered would let a later message call into a destroyed panel.
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHENGJIU,
                                           CallBackFunctionWithObject::Make(this, &WeiJieTargetPanel::ShowView));
  }
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::WeiJieTargetScene);
}

}  // namespace Veyrun
