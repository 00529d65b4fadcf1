/*
 * Fills the breakthrough confirm and sends the request. Create stores the current cost row and the
 * skill row, looks up the cost row one level higher and then calls ShowView, which draws the tiers
 * before and after, the price, the description and the icon. SendRequest later reads the skill
 * stored by Create, so Create has to come first. If there is no higher row, Create closes the
 * panel without drawing it.
 */
#include "ui/hero/mainskill/MainSkillUpConfirmPanel.h"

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
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/mainskill/MainSkillTierText.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = MainSkillUpConfirmPanel;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node MainSkillUpConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::Describe);
  using namespace Prefab;
  return std::move(Root("MainSkillUpConfirmPanel", PANEL_ID::MainSkillUpConfirmPanel)
                       .Children({
                           Step(1, 100, -70),
                           Step(2, 100, -70),
                           Node("imgIcon").At(-200, 40).Add(Texture().Size(100, 100), &P::imgIcon),
                           Node("txtSkillName").At(0, 60).Add(Prefab::Label().Size(240, 36), &P::txtSkillName),
                           Node("txtSkillDesc").At(0, -60).Add(Prefab::Label().Size(520, 140), &P::txtSkillDesc),
                           Cost(),
                           ConfirmButton(),
                       }));
}

void MainSkillUpConfirmPanel::ShowTier(int index, const StaticMainSkillCostVo& row) {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::ShowTier, this, index, row);
  // Joins with the plain "+", so step 3 reads as the tier name followed by "+3"; the bare step
  // number goes in separately.
  ShowStep(index, AITool::GetWeiJieIcon(row.lLevel),
           MainSkillTierText::Text(row.lLevel, row.sLevel, MainSkillTierText::kConfirmJoin),
           std::to_string(row.sLevel));
  // Comes after ShowStep, which is given the tier's icon: the sprite takes the size of its current
  // picture. Index 1 picks the first sprite, any other value the second.
  if (Ui::Sprite* s = (index == 1 ? imgWeiJie1 : imgWeiJie2).Get()) Ui::Atlases::MakePixelPerfect(*s);
}

void MainSkillUpConfirmPanel::Create(const StaticMainSkillCostVo& cost, const StaticSkillVo& row) {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::Create, this, cost, row);
  // Both rows are kept as copies, because the caller's rows may belong to an opening callback that
  // ends soon after this call. The next row is a plain pointer that the panel does not own.
  staticMainSkillCostVo = cost;
  staticMainSkillVo = row;
  const StaticDataPool* tables = StaticDataPool::instance;
  nextMainSkillCostVo =
      tables && tables->staticMainSkillCostPool
          ? tables->staticMainSkillCostPool->GetStaticDataVoByLevel(cost.id, IntMath::WrappingAdd(cost.level, 1))
          : nullptr;
  // Returns before ShowView, which needs the next row for its second tier. From level 12, for
  // example, a missing row for level 13 ends here.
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
  // Guards a call made before Create has stored all three rows.
  if (!staticMainSkillCostVo || !staticMainSkillVo || !nextMainSkillCostVo) return;
  // The price comes from the current row, not the next: a cost row holds what it takes to leave
  // its level.
  if (CommonNeedResource* price = needResource.Get()) price->Create(staticMainSkillCostVo->needResources, true);
  ShowTier(1, *staticMainSkillCostVo);
  ShowTier(2, *nextMainSkillCostVo);
  SetText(txtSkillDesc,
          SkillDefine::GetSkillDesc(*staticMainSkillVo, true, UITool::ColorHex(color1), UITool::ColorHex(color2)));
  assets_.NewShow();
  assets_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(staticMainSkillVo->icon), imgIcon);
  SetText(txtSkillName, staticMainSkillVo->name);
}

bool MainSkillUpConfirmPanel::SendRequest() {
  VEYRUN_HOTFIX(&MainSkillUpConfirmPanel::SendRequest, this);
  // False means that Create has stored no skill yet.
  if (!staticMainSkillVo) return false;
  SkillMainPacket pkt;
  // The skill's id is the one field set here; the request names no target level.
  pkt.skillId = staticMainSkillVo->id;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  return true;
}

}  // namespace Veyrun
