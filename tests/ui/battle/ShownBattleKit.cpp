/*
 * Builds the data a seeded battle needs: fighters' cells, an enemy template, patched table rows,
 * the player's formation, replay sides and the prefab of the damage numbers. Both sides take their
 * places from the same cell rule, so formation, template and replay record agree on the grid.
 * UseFormation writes into the models passed in, while VideoSide runs the battle's own enemy
 * set-up on a temporary controller and keeps just the records. Describe turns an end report into
 * one line that can be compared as text.
 */
#include "ui/battle/ShownBattleKit.h"

#include <sstream>

#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "core/defines/SkillDefine.h"
#include "framework/effects/NumberEffect.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SkillMainModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::ShownBattleKit {

std::array<int32_t, 2> Cell(int32_t camp, int32_t k) {
  // Fighter 7 stands in column 2 of row 1; for camp 2 the row is mirrored to 7 - 1 = 6. A camp
  // other than 1 counts as camp 2, and k is not checked, so from 10 on the rows run towards the
  // middle of the grid.
  const int32_t row = k / 5;
  return {k % 5, camp == 1 ? row : 7 - row};
}

std::shared_ptr<StaticBattleEnemyVo> EnemyTemplate(int32_t count, int32_t enemy, int32_t tempLateId) {
  auto t = std::make_shared<StaticBattleEnemyVo>();
  t->tempLateId = tempLateId;
  for (int32_t k = 0; k < count; ++k) {
    EnemyBuZhenVo slot;
    slot.enemyHeroId = enemy;
    slot.QiangHuaXiShu = 1;
    slot.jiNengLv = 1;
    const auto [x, y] = Cell(2, k);
    slot.x = x;
    slot.y = y;
    t->buZhenVos.push_back(slot);
  }
  return t;
}

Prefab::Node DescribeNumber() {
  using namespace Prefab;
  // The three markers differ in name and target fields alone, so the lambda takes the fields as
  // member pointers. A marker starts inactive, as does GroupBuff below, whereas GroupNumber starts
  // active.
  auto marker = [](const char* name, Engine::Ref<Engine::GameObject> NumberEffect::*group,
                   Engine::Ref<Ui::Sprite> NumberEffect::*sprite) {
    return Node(name).Inactive().Bind(group).Children({Node("Spr").Add(Sprite(), sprite)});
  };
  return Node("NumberEftFxTxt")
      .Add(Script<NumberEffect>())
      .Children({
          Node("GroupNumber")
              .Bind(&NumberEffect::groupNumber)
              .Children({
                  Node("Num")
                      .Bind(&NumberEffect::numTrs)
                      .Children({Node("D").Repeat(12).Add(Sprite(), &NumberEffect::nums)}),
                  marker("Bj", &NumberEffect::groupBj, &NumberEffect::baoJiSpr),
                  marker("Lose", &NumberEffect::groupLose, &NumberEffect::jianHaoSpr),
                  marker("Add", &NumberEffect::groupAdd, &NumberEffect::jiaHaoSpr),
              }),
          Node("GroupBuff")
              .Inactive()
              .Bind(&NumberEffect::groupBuff)
              .Children({
                  Node("BuffSpr").Add(Sprite(), &NumberEffect::buffSpr),
              }),
      });
}

void ArmTables(StaticHeroPool& heroes, StaticEffectPool& effects) {
  for (StaticHeroVo& row : heroes.datapool)
    if (row.id == kHeroTemplate) row.skillIdPuGong = 10001;
  // A row that already has a target rule keeps it, so a second call finds nothing left to fill in.
  for (StaticEffectVo& row : effects.datapool)
    if (!row.findParm) row.findParm = PasSkiEftVo(SkillDefine::EftTarget_AcotrRoundEenmy, std::vector<double>{1, 0, 0});
}

void UseFormation(ModelSet& models, int32_t heroes, int32_t buzhenId, const std::vector<int32_t>& mainSkills) {
  models.heroModel->heros.clear();
  BuZhenVo& formation = *models.buZhenModel->nowTempBuZhenVo;
  formation.poses.clear();
  for (int32_t k = 0; k < heroes; ++k) {
    auto hero = std::make_shared<HeroVo>();
    // The index is k + 1 both here and in the pose below; that number is what ties a cell to its
    // hero, so the two must change together.
    hero->templateId = kHeroTemplate;
    hero->index = k + 1;
    hero->level = 10;
    hero->atts = {{10, 1000}, {12, 100}};
    models.heroModel->heros.push_back(hero);
    const auto [x, y] = Cell(1, k);
    formation.poses.emplace_back(k + 1, x, y);
  }
  models.skillMainModel->skills.clear();
  // Slots without a skill hold 0. Skills beyond kSkillSlots are dropped by the loop below from the
  // formation and from the learned skills alike.
  formation.skills.assign(BuZhenVo::kSkillSlots, 0);
  for (size_t slot = 0; slot < mainSkills.size() && slot < formation.skills.size(); ++slot) {
    auto skill = std::make_shared<SkillMainLevelVo>();
    skill->templateId = mainSkills[slot];
    skill->level = 1;
    skill->open = true;
    models.skillMainModel->skills.push_back(skill);
    formation.skills[slot] = mainSkills[slot];
  }
  // The index is set before the copy, so the stored formation carries it as well. Erasing entries
  // of the same index first keeps a repeated call from leaving two formations under one id; null
  // entries stay in the list.
  formation.index = buzhenId;
  auto stored = std::make_shared<BuZhenVo>(formation);
  std::erase_if(models.buZhenModel->buzhenVos, [buzhenId](const auto& f) { return f && f->index == buzhenId; });
  models.buZhenModel->buzhenVos.push_back(stored);
}

std::shared_ptr<BatVideoRoleVo> VideoSide(int32_t camp, int32_t count, int32_t enemy) {
  // The records are made as a battle makes its enemies, on a controller of their own.
  Engine::GameObject* holder = Engine::GameObject::Create("VideoRecords");
  auto* control = holder->AddComponent<BattleControl>();
  control->Init(1, false, false, nullptr, 0, nullptr);
  auto side = std::make_shared<BatVideoRoleVo>();
  side->roleId = camp == 1 ? "side-a" : "side-b";
  side->roleName = side->roleId;
  side->zhanli = 1000 * camp;
  SkillMainLevelVo main;
  main.templateId = kMainSkill;
  main.level = 1;
  main.open = true;
  side->skills = {main};
  const std::shared_ptr<StaticBattleEnemyVo> t = EnemyTemplate(count, enemy);
  for (int32_t k = 0; k < count; ++k) {
    // The template's cells are those of camp 2, so the slot is copied and given the cell of the
    // camp asked for.
    EnemyBuZhenVo slot = t->buZhenVos[static_cast<size_t>(k)];
    const auto [x, y] = Cell(camp, k);
    slot.x = x;
    slot.y = y;
    auto vo = std::make_shared<BattleRoleVo>();
    // A failed record leaves the loop instead of returning, so that the holder below is destroyed
    // on this path too. With a count of 0 no record is tried, and the side comes back without
    // heroes rather than null.
    if (!vo->InitEnemy(camp, k + 1, *t, slot, *control)) {
      side = nullptr;
      break;
    }
    side->heros.push_back(std::make_shared<ReplayFighter>(vo));
  }
  Engine::Object::DestroyImmediate(holder);
  return side;
}

std::string Describe(const BattleEndReport& r) {
  std::ostringstream out;
  out << "result " << r.jieJuType << " frame " << r.battleFm << " formation " << r.buZhenId << " anger " << r.nuqi
      << " boss " << r.bossDamage << " heroes";
  for (const HeroBattleDataVo& hero : r.heros) out << ' ' << hero.templateId << '/' << hero.hp << '/' << hero.nuqi;
  out << " stage " << r.bossGuan << " casts";
  // A cast prints as frame:skill, for example 120:60001. Both lists must be there, and the shorter
  // one sets how many pairs are printed.
  if (r.remUseSkiFrames && r.remUseSkis)
    for (size_t i = 0; i < r.remUseSkiFrames->size() && i < r.remUseSkis->size(); ++i)
      out << ' ' << (*r.remUseSkiFrames)[i] << ':' << (*r.remUseSkis)[i];
  out << " seed " << r.seed << " items " << r.count;
  return out.str();
}

}  // namespace Veyrun::ShownBattleKit
