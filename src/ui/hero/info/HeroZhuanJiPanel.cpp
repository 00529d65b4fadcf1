/*
 * Shows one hero's biography as a tall label that slides behind a fixed clipping window, one
 * window height per page. Create stores the hero row, returns to the first page and calls
 * ShowView, which measures the text and derives the page count; the page buttons then change
 * nowPage and refresh the buttons, text position and page label. CheckBtn also reports the reading
 * on the last page, so nowPage and allPage must be settled before it runs. The task dot is worked
 * out apart from paging, from the event models.
 */
#include "ui/hero/info/HeroZhuanJiPanel.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"

namespace Veyrun {
namespace {

using P = HeroZhuanJiPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_XIANDINGZHAOMU, &P::OnXianDingZhaoMu},
    {Opcodes::RESPONSE_XIANDINGZHAOMU2, &P::OnXianDingZhaoMu},
};

constexpr int32_t kWindowWidth = 560;
constexpr int32_t kWindowHeight = 400;
constexpr int32_t kTowerLevel = 50;  // the second event's dot needs the endless tower above it

// Ribbon and name colour by rarity; other rarities keep the asset's look.
struct RarityLook {
  int32_t color;
  const char* ribbon;
  int r, g, b;
};
constexpr RarityLook kLooks[] = {
    {1, "ZHUANJI_12", 97, 114, 162},
    {2, "ZHUANJI_14", 130, 97, 162},
    {3, "ZHUANJI_13", 168, 135, 56},
    {4, "ZHUANJI_13", 168, 135, 56},
};

bool IsZhuanJiTask(const XianDingZhaoMuTaskVo& task, int32_t heroId) {
  const StaticXianDingZhaoMuTaskVo* row = task.staticXianDingZhaoMuTaskVo();
  return row && row->activeType == P::kZhuanJiTask && row->param1 == heroId;
}

// Both ends are exclusive: with a window of 100 to 200 the event is open from 101 to 199. Without
// a data pool there is no server time to compare, and the window counts as closed.
bool WindowOpen(const XianDingZhaoMuModel& model) {
  DataPool* pool = DataPool::instance;
  if (!pool) return false;
  const int64_t now = pool->GetServerTime();
  return model.startTime < now && now < model.endTime;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The height the label takes with its text wrapped into its width.
int32_t LaidOutHeight(Ui::Label& label) {
  const std::string shown = label.processedText();
  if (shown.empty()) return 0;
  // Text that is not empty has one line more than it has line breaks, and spacing falls only
  // between lines: three lines at font size 20 with spacing 4 take 3 * 20 + 2 * 4 = 68.
  int32_t lines = 1;
  for (char c : shown)
    if (c == '\n') ++lines;
  return lines * label.fontSize + (lines - 1) * label.spacingY;
}

Prefab::Node PageButton(const char* name, float x, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -300)
                       .Add(Sprite().Size(80, 80))
                       .Add(BoxCollider({80, 80, 0}))
                       .Add(Prefab::Button())
                       .Bind(field));
}

}  // namespace

std::string HeroZhuanJiPanel::JuQingText(const std::string& juqing) {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::JuQingText, juqing);
  std::string text = juqing;
  // The search resumes one past the break just written, so "$$$$" becomes two breaks, while "$$$"
  // gives one break and leaves a "$" behind.
  for (size_t at = text.find("$$"); at != std::string::npos; at = text.find("$$", at + 1)) text.replace(at, 2, "\n");
  return text;
}

bool HeroZhuanJiPanel::HasOpenZhuanJiTask(const XianDingZhaoMuModel* model, int32_t heroId) {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::HasOpenZhuanJiTask, model, heroId);
  if (!model) return false;
  for (const XianDingZhaoMuModel::Task& task : model->dailyTask) {
    if (!task || !IsZhuanJiTask(*task, heroId)) continue;
    return task->complateTimes == 0 && WindowOpen(*model);
  }
  return false;
}

// The story label hangs from the window's top edge: its pivot is Top and it sits half the window
// height, 200, above the centre, so text longer than 400 runs out below the clip region and shows
// only once MoveText lifts it.
Prefab::Node HeroZhuanJiPanel::Describe() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::Describe);
  using namespace Prefab;
  return Node("HeroZhuanJiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroZhuanJiPanel";
        panel.intPanelId = PANEL_ID::HeroZhuanJiPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgIcon").At(-380, 0).Add(Prefab::Texture().Size(360, 560), &P::imgIcon),
          Node("imgColor").At(-380, 260).Add(Sprite().Size(200, 60), &P::imgColor),
          Node("txtName").At(80, 300).Add(Prefab::Label().Size(300, 40).FontSize(30), &P::txtName),
          Node("txtCV").At(380, 300).Add(Prefab::Label().Size(200, 30), &P::txtCV),
          Node("containerPanel")
              .At(80, 20)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                     panel.SetAuthoredDepth(1);
                     panel.clipping = Ui::Panel::Clipping::SoftClip;
                     panel.SetBaseClipRegion({0, 0, kWindowWidth, kWindowHeight});
                   }),
                   &P::containerPanel)
              .Children({
                  Node("txtJuQing")
                      .At(0, kWindowHeight / 2.0f)
                      .Add(Prefab::Label().Size(kWindowWidth, kWindowHeight).Pivot(Ui::Pivot::Top), &P::txtJuQing),
              }),
          Node("txtPage").At(80, -300).Add(Prefab::Label().Size(120, 30), &P::txtPage),
          PageButton("btnBefore", -60, &P::btnBefore),
          PageButton("btnNext", 220, &P::btnNext),
          Node("ptTask").At(420, 320).Add(Sprite().Size(24, 24)).Bind(&P::ptTask).Inactive(),
      });
}

void HeroZhuanJiPanel::Awake() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::Awake, this);
  BasePanel::Awake();
  // MoveText counts every page from this authored position, so it must be taken before the label
  // is first moved.
  if (Ui::Label* text = txtJuQing.Get()) textHome_ = text->transform()->localPosition();
}

void HeroZhuanJiPanel::Start() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnBefore.Get(), [self](Engine::GameObject*) {
    if (P* panel = self.Get()) panel->PageBefore();
  });
  BindClick(btnNext.Get(), [self](Engine::GameObject*) {
    if (P* panel = self.Get()) panel->PageNext();
  });
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroZhuanJiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroZhuanJiPanel::Create(const StaticHeroVo* row) {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::Create, this, row);
  if (!row) {
    Engine::Debug::LogError("HeroZhuanJiPanel.Create: no hero row; the screen is left as it is");
    return;
  }
  staticHeroVo = *row;
  // An open screen handed back for another hero starts at its first page too.
  nowPage = 0;
  MoveText(0);
  const std::string art = ResourcePathStartDefine::GetHeroKaPaiIcon(row->icon);
  // The old picture is cleared first, so the previous hero's art is not left up while the new one
  // loads or if the load brings no asset.
  if (Ui::Texture* texture = imgIcon.Get()) texture->mainTexture.clear();
  Engine::Ref<Ui::Texture> target = imgIcon;
  LoadForPanel(this, art, Assets::AssetKind::Texture, [target, art](const Assets::Asset* asset) {
    if (Ui::Texture* texture = target.Get(); texture && asset) texture->mainTexture = art;
  });
  for (const RarityLook& look : kLooks) {
    if (look.color != row->color) continue;
    if (Ui::Sprite* ribbon = imgColor.Get()) ribbon->spriteName = look.ribbon;
    if (Ui::Label* name = txtName.Get()) name->color = {look.r / 255.0f, look.g / 255.0f, look.b / 255.0f, 1};
  }
  ShowView();
  // The dot depends on the hero just stored, and no event message need arrive while the screen is
  // open, so it is worked out here as well.
  OnXianDingZhaoMu({});
}

void HeroZhuanJiPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::ShowView, this);
  if (!staticHeroVo) return;
  SetText(txtName, staticHeroVo->name);
  SetText(txtJuQing, JuQingText(staticHeroVo->juqing));
  int32_t height = 0;
  if (Ui::Label* text = txtJuQing.Get()) {
    // The measurement reads the processed text, so the label must already hold the new story.
    height = LaidOutHeight(*text);
    text->height = height;
  }
  // A text height of 820 in a window of 400 gives ceil(2.05) = 3 pages. A missing window reads as
  // height 0 and is caught before the division.
  const float window = WindowHeight();
  // An empty story still has its one (empty) page.
  allPage = window > 0 ? static_cast<int32_t>(std::ceil(static_cast<float>(height) / window)) : 1;
  if (allPage < 1) allPage = 1;
  CheckBtn();
  SetText(txtPage, std::to_string(nowPage + 1) + "/" + std::to_string(allPage));
  SetText(txtCV, "CV:" + staticHeroVo->cv);
}

void HeroZhuanJiPanel::CheckBtn() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::CheckBtn, this);
  if (Engine::GameObject* before = btnBefore.Get()) AITool::SetImgGrey(before, nowPage == 0);
  Engine::GameObject* next = btnNext.Get();
  // nowPage counts from 0, so the last page is reached when nowPage + 1 equals allPage. A story of
  // one page gets here straight from ShowView: both buttons turn grey and an open reading task is
  // reported on opening.
  if (allPage != nowPage + 1) {
    if (next) AITool::SetImgGrey(next, false);
    return;
  }
  if (next) AITool::SetImgGrey(next, true);
  if (!staticHeroVo) return;
  const int32_t heroId = staticHeroVo->id;
  // Either event is enough, and a single packet with the hero id goes out even if both have the
  // task open.
  if (!HasOpenZhuanJiTask(ModelOf(&ModelSet::xianDingZhaoMu2Model), heroId) &&
      !HasOpenZhuanJiTask(ModelOf(&ModelSet::xianDingZhaoMuModel), heroId))
    return;
  ShouChongPacket pkt;
  pkt.oprate = ShouChongPacket::READ_ZHUANJI;
  pkt.id = heroId;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel("看完" + staticHeroVo->name + "的传记任务已完成");
}

void HeroZhuanJiPanel::PageBefore() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::PageBefore, this);
  if (nowPage < 1) return;
  --nowPage;
  CheckBtn();
  MoveText(nowPage);
  SetText(txtPage, std::to_string(nowPage + 1) + "/" + std::to_string(allPage));
}

void HeroZhuanJiPanel::PageNext() {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::PageNext, this);
  // With allPage still 0, before a hero is set, the limit is -1 and the click is ignored.
  if (nowPage >= allPage - 1) return;
  ++nowPage;
  CheckBtn();
  MoveText(nowPage);
  SetText(txtPage, std::to_string(nowPage + 1) + "/" + std::to_string(allPage));
}

void HeroZhuanJiPanel::OnXianDingZhaoMu(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::OnXianDingZhaoMu, this, unused);
  bool shown = false;
  const XianDingZhaoMuModel* current = XianDingZhaoMuPanelBase::nowModel.Get();
  const XianDingZhaoMuModel* second = ModelOf(&ModelSet::xianDingZhaoMu2Model);
  if (staticHeroVo && current && second && WindowOpen(*second)) {
    const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
    // The dot needs the first event's model on the event screen, or a tower level of at least 51.
    // Unlike CheckBtn it goes through taskList, not dailyTask, and keeps looking until some task
    // of this hero is neither done nor rewarded.
    if (current->modelId == 1 || (tower && tower->nowLevel > kTowerLevel)) {
      for (const XianDingZhaoMuModel::Task& task : second->taskList) {
        if (task && IsZhuanJiTask(*task, staticHeroVo->id) && !task->hadGetReward && task->complateTimes == 0) {
          shown = true;
          break;
        }
      }
    }
  }
  ShowObject(ptTask, shown);
}

void HeroZhuanJiPanel::MoveText(int32_t page) {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::MoveText, this, page);
  Ui::Label* text = txtJuQing.Get();
  if (!text) return;
  Engine::Vector3 at = textHome_;
  // Up is positive, so a higher page lifts the text: page index 2 with a window of 400 adds 800 to
  // the home height and brings the part from 800 to 1200 into view. Starting from textHome_ keeps
  // repeated moves from adding up.
  at.y += WindowHeight() * static_cast<float>(page);
  text->transform()->SetLocalPosition(at);
}

float HeroZhuanJiPanel::WindowHeight() const {
  VEYRUN_HOTFIX(&HeroZhuanJiPanel::WindowHeight, this);
  const Ui::Panel* window = containerPanel.Get();
  // Height 0 stands for a missing window: MoveText then leaves the text at home and ShowView
  // settles on one page.
  return window ? window->baseClipRegion().height : 0;
}

}  // namespace Veyrun
