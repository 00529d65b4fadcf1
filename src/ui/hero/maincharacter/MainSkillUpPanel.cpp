/*
 * Lays out the main-skill upgrade screen and keeps the record it is opened for. Describe builds
 * the node tree and binds the widgets to the panel's fields, while Start and OnDestroy pass on to
 * BasePanel. Create stores the skill record and touches no widget.
 */
#include "ui/hero/maincharacter/MainSkillUpPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun {
namespace {

using P = MainSkillUpPanel;

// Makes one of the three action buttons. The member pointer says which field of the panel receives
// the node's object.
Prefab::Node ButtonNode(const std::string& name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  // The collider has the same size as the sprite, so the touch area matches the picture.
  return std::move(Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Bind(field));
}

}  // namespace

Prefab::Node MainSkillUpPanel::Describe() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Describe);
  using namespace Prefab;
  // The rows are made first, since their number comes from kShuXingRows. Each sits 40 below the
  // one before: row0 at 0, row1 at -40, row2 at -80, measured from the shuXing node.
  std::vector<Node> rows;
  for (int i = 0; i < kShuXingRows; ++i)
    rows.push_back(std::move(Node("row" + std::to_string(i))
                                 .At(0, -40.0f * static_cast<float>(i))
                                 .Children({CommonShuXingDeltaComponent::Describe()})));
  Node root = Node("MainSkillUpPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "MainSkillUpPanel";
                    panel.intPanelId = PANEL_ID::MainSkillUpPanel;
                  }));
  root.Children({
      Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("texSkillIcon").At(-360, 220).Add(Texture().Size(120, 120), &P::texSkillIcon),
      Node("texSkillIcon2").At(0, 260).Add(Texture().Size(80, 80), &P::texSkillIcon2),
      Node("labSkillName").At(-360, 130).Add(Prefab::Label().Size(240, 36), &P::labSkillName),
      Node("txtSkillType").At(-330, 90).Add(Prefab::Label().Size(160, 30), &P::txtSkillType),
      Node("sprSkillType").At(-420, 90).Add(Sprite().Size(36, 36), &P::sprSkillType),
      Node("labSkillXiaoHao").At(-360, 50).Add(Prefab::Label().Size(160, 30), &P::labSkillXiaoHao),
      Node("labSkillDesc").At(-360, -60).Add(Prefab::Label().Size(360, 160), &P::labSkillDesc),
      Node("sprJie").At(200, 260).Add(Sprite().Size(100, 100), &P::sprJie),
      Node("labSkillJie").At(200, 190).Add(Prefab::Label().Size(200, 30), &P::labSkillJie),
      Node("labSkillJieLevel").At(250, 260).Add(Prefab::Label().Size(40, 30), &P::labSkillJieLevel),
      Node("shuXing").At(200, 120).Children(std::move(rows)),
      Node("commonNeedResource")
          .At(200, -170)
          .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
          .Add(CommonNeedResource::WithStandardCells(), &P::commonNeedResource),
      // The hold button lies over the upgrade and breakthrough buttons; a tap on it is the press
      // and release, a click of the two below reaches BtnClick.
      ButtonNode("btnShengJi", 200, -250, &P::btnShengJi),
      ButtonNode("btnTuPo", 200, -250, &P::btnTuPo),
      ButtonNode("btnTiSheng", 200, -330, &P::btnTiSheng),
      Node("redpoint").At(280, -300).Add(Sprite().Size(24, 24)).Bind(&P::redpoint).Inactive(),
      Node("objYiManJi").At(200, -250).Add(Prefab::Label().Size(180, 40)).Bind(&P::objYiManJi).Inactive(),
  });
  // Binds by path, so the names here must match those given above: the first path is
  // shuXing/row0/CommonShuXingDeltaComponent. The loop runs in the order in which the rows were
  // created. It needs the finished children, which is why root is a local and is not returned
  // straight from the chain.
  for (int i = 0; i < kShuXingRows; ++i)
    root.BindAt("shuXing/row" + std::to_string(i) + "/CommonShuXingDeltaComponent", &P::shuXingBar);
  return root;
}

void MainSkillUpPanel::Start() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Start, this);
  BasePanel::Start();
}

void MainSkillUpPanel::Update() { VEYRUN_HOTFIX(&MainSkillUpPanel::Update, this); }

void MainSkillUpPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

// Keeps a copy of the record, so the caller's may change or go away. created_ is set after it and
// marks that skillMainLevelVo was filled by a caller.
void MainSkillUpPanel::Create(const SkillMainLevelVo& record) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Create, this, record);
  skillMainLevelVo = record;
  created_ = true;
}

}  // namespace Veyrun
