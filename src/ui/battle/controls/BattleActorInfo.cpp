#include "ui/battle/controls/BattleActorInfo.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node BattleActorInfo::Describe() {
  VEYRUN_HOTFIX(&BattleActorInfo::Describe);
  using namespace Prefab;
  using I = BattleActorInfo;
  auto value = [](const char* name, float y, Engine::Ref<Ui::Label> I::*field) {
    return std::move(Node(name).At(60, y).Add(Label(), field));
  };
  return Node("BattleActorInfo")
      .Add(Widget().Size(420, 560))
      .Add(Script<BattleActorInfo>())
      .Add(TweenScale({0.8f, 0.8f, 1}, {1, 1, 1}).Duration(0.2f).Paused(), &I::tsOpen)
      .Children({
          Node("imgColorBg").At(-140, 200).Add(Sprite().Size(110, 110), &I::imgColorBg),
          Node("imgIcon").At(-140, 200).Add(Texture().Size(100, 100), &I::imgIcon),
          Node("objStaticInfo").At(0, 120).Bind(&I::objStaticInfo),
          Node("objRank")
              .At(40, 240)
              .Bind(&I::objRank)
              .Children({
                  Node("imgRank").Add(Sprite().Size(40, 40), &I::imgRank),
                  Node("txtRank").At(50, 0).Add(Label(), &I::txtRank),
                  Node("txtRankLv").At(110, 0).Add(Label(), &I::txtRankLv),
              }),
          value("txtZhanLi", 190, &I::txtZhanLi),
          value("txtShengMing", 150, &I::txtShengMing),
          value("txtNuQi", 120, &I::txtNuQi),
          value("txtGongJi", 90, &I::txtGongJi),
          value("txtWuFang", 60, &I::txtWuFang),
          value("txtMoFang", 30, &I::txtMoFang),
          value("txtGongSu", 0, &I::txtGongSu),
          Node("objBaoJi").At(0, -30).Bind(&I::objBaoJi).Children({value("txtBaoJi", 0, &I::txtBaoJi)}),
          Node("objKangBao").At(0, -60).Bind(&I::objKangBao).Children({value("txtKangBao", 0, &I::txtKangBao)}),
          Node("trsBuffPlace").At(0, -110).Bind(&I::trsBuffPlace),
          Node("btnShuXing").At(160, -110).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&I::btnShuXing),
          Node("stars")
              .At(-190, 130)
              .Add(Grid(20, 20, kStars))
              .Children({Node("imgStar").Add(Sprite().Size(18, 18), &I::imgStars).Repeat(kStars)}),
          Node("skills")
              .At(-120, -200)
              .Add(Grid(90, 90, kSkills))
              .Children({Node("imgSkillIcon").Add(Texture().Size(80, 80), &I::imgSkillIcons).Repeat(kSkills)}),
      });
}

}  // namespace Veyrun
