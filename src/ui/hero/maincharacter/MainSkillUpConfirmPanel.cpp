/*
 * Shows one main skill before and after its next step and sends the request when the button is
 * pressed. Create takes the current cost row and the skill row, finds the next cost row and calls
 * ShowView, which needs all three. BtnClick reads the stored skill row, sends one packet and
 * closes the panel.
 */
#include "ui/hero/maincharacter/MainSkillUpConfirmPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/defines/SkillDefine.h"
#include "core/packets/HeroPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/maincharacter/MainSkillTierText.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = MainSkillUpConfirmPanel;

// Does nothing when the label is gone, so callers need no check of their own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Tier icon sized to its picture, tier name + "+" + step, step number.
void ShowTier(const StaticMainSkillCostVo& row, const Engine::Ref<Ui::Sprite>& img, const Engine::Ref<Ui::Label>& txt,
              const Engine::Ref<Ui::Label>& step) {
  SetText(step, std::to_string(row.sLevel));
  SetText(txt, MainSkillTierText::Text(row.lLevel, row.sLevel, MainSkillTierText::kConfirmJoin));
  if (Ui::Sprite* s = img.Get()) {
    s->spriteName = AITool::GetWeiJieIcon(row.lLevel);
    // Has to follow the change of spriteName, because the size is taken from the picture that is
    // set at that moment.
    Ui::Atlases::MakePixelPerfect(*s);
  }
}

}  // namespace

Prefab::Node MainSkillUpConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::Describe);
  using namespace Prefab;
  // Builds one of the two mirrored rank blocks. The suffix names the nodes, so "1" gives weiJie1,
  // imgWeiJie1 and txtWeiJie1, and the member pointers choose the fields the widgets are bound to.
  auto tier = [](const char* suffix, float x, Engine::Ref<Ui::Sprite> P::*img, Engine::Ref<Ui::Label> P::*txt,
                 Engine::Ref<Ui::Label> P::*step) {
    const std::string s(suffix);
    return std::move(Node("weiJie" + s).At(x, 200).Children({
        Node("imgWeiJie" + s).Add(Sprite().Size(100, 100), img),
        Node("txtWeiJie" + s).At(0, -70).Add(Prefab::Label().Size(160, 30), txt),
        Node("txtWeiJieLevel" + s).At(0, 10).Add(Prefab::Label().Size(40, 30), step),
    }));
  };
  return Node("MainSkillUpConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MainSkillUpConfirmPanel";
        panel.intPanelId = PANEL_ID::MainSkillUpConfirmPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          tier("1", -160, &P::imgWeiJie1, &P::txtWeiJie1, &P::txtWeiJieLevel1),
          tier("2", 160, &P::imgWeiJie2, &P::txtWeiJie2, &P::txtWeiJieLevel2),
          Node("imgIcon").At(-200, 40).Add(Texture().Size(100, 100), &P::imgIcon),
          Node("txtSkillName").At(0, 60).Add(Prefab::Label().Size(240, 36), &P::txtSkillName),
          Node("txtSkillDesc").At(0, -60).Add(Prefab::Label().Size(520, 140), &P::txtSkillDesc),
          Node("needResource")
              .At(0, -200)
              .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
          Node("btnTuPo")
              .At(0, -270)
              .Add(Prefab::Widget().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnTuPo),
      });
}

void MainSkillUpConfirmPanel::Start() {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::Start, this);
  // Only the button: this screen skips the base start step and raises no open event.
  Engine::Ref<P> self(this);
  BindClick(btnTuPo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

// Both rows are copied into the panel, so the caller's own may go away afterwards. The next row is
// only a pointer into the table pool. All three are set before ShowView runs.
void MainSkillUpConfirmPanel::Create(const StaticMainSkillCostVo& cost, const StaticSkillVo& row) {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::Create, this, cost, row);
  staticMainSkillCostVo = cost;
  staticMainSkillVo = row;
  const StaticDataPool* tables = StaticDataPool::instance;
  // The next row has the same skill id and a level one higher: from level 4 it is the row for
  // level 5. WrappingAdd keeps the sum defined at the largest int32_t, where it becomes the
  // smallest. Missing tables give null, just as a missing row does.
  nextMainSkillCostVo =
      tables && tables->staticMainSkillCostPool
          ? tables->staticMainSkillCostPool->GetStaticDataVoByLevel(cost.id, IntMath::WrappingAdd(cost.level, 1))
          : nullptr;
  if (!nextMainSkillCostVo) {
    Debug::LogError("MainSkillUpConfirmPanel: main skill " + std::to_string(cost.id) + " has no cost row for level " +
                    std::to_string(IntMath::WrappingAdd(cost.level, 1)) + "; closed");
    ClosePanel(this);
    return;
  }
  ShowView();
}

void MainSkillUpConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::ShowView, this);
  // Until Create has supplied both rows and found the next one there is nothing to draw; this
  // check also covers the dereferences below.
  if (!staticMainSkillCostVo || !staticMainSkillVo || !nextMainSkillCostVo) return;
  // The price is read from the row of the current level, not the next: a row holds the cost of
  // leaving its level.
  if (CommonNeedResource* price = needResource.Get()) price->Create(staticMainSkillCostVo->needResources, true);
  ShowTier(*staticMainSkillCostVo, imgWeiJie1, txtWeiJie1, txtWeiJieLevel1);
  ShowTier(*nextMainSkillCostVo, imgWeiJie2, txtWeiJie2, txtWeiJieLevel2);
  SetText(txtSkillDesc,
          SkillDefine::GetSkillDesc(*staticMainSkillVo, true, UITool::ColorHex(color1), UITool::ColorHex(color2)));
  assets_.NewShow();
  assets_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(staticMainSkillVo->icon), imgIcon);
  SetText(txtSkillName, staticMainSkillVo->name);
}

void MainSkillUpConfirmPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::BtnClick, this, clicked);
  // Other objects, a click before Create and a second click are dropped. sent_ is not reset
  // anywhere in this class, so one panel sends at most one request.
  if (!clicked || clicked != btnTuPo.Get() || !staticMainSkillVo || sent_) return;
  // Set before the send and the close, so a click that arrives during either of them is already
  // refused.
  sent_ = true;
  SkillMainPacket pkt;
  pkt.skillId = staticMainSkillVo->id;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  ClosePanel(this);
}

}  // namespace Veyrun
