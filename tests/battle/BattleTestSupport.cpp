/*
 * Builds small battles for tests and takes them down again. SetUp boots the entry object and puts
 * a BattleControl on a scene object; InitBattle then prepares the controller and its centre, after
 * which tests lay a grid and add fighters. A fighter starts as a record from Record, which the Add
 * helpers adjust and pass on to the centre. ListBuffs and HaloCentre answer the simulation's
 * queries from what a test has put into them.
 */
#include "battle/BattleTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/EventCenter.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/services/SkillServices.h"
#include "battle/space/AstarNavMesh.h"
#include "battle/space/BattleMapModel.h"
#include "core/defines/GameEventTypeDefine.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Testing {

std::string BattleFixturePath(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  // Without the variable the path is relative, so tests must run from the folder that holds
  // tests/fixtures.
  return std::string(root ? root : "tests/fixtures") + "/battle/" + name;
}

std::string ReadBattleFixture(const std::string& name) {
  std::ifstream in(BattleFixturePath(name), std::ios::binary);
  // EXPECT marks the test failed but lets it go on, so a missing file reads as empty text.
  EXPECT_TRUE(in) << "missing fixture " << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string BattleTableText(const std::string& name) {
  std::string text;
  for (char ch : ReadBattleFixture(name)) {
    // Dropping CR here and adding one before each LF gives the same text for either line ending:
    // "a\nb\r\n" becomes "a\r\nb\r\n".
    if (ch == '\r') continue;
    if (ch == '\n') text += '\r';
    text += ch;
  }
  return text;
}

void BattleTest::SetUp() {
  EntryTest::SetUp();
  modelLayer = Models::Install();
  Boot();
  control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
  for (int32_t id : {GameEventTypeDefine::BattleEnd, GameEventTypeDefine::BattleSimpleResult})
    EventCenter::instance().AddListener(id, ReportRecorder());
}

// Each call builds a new lambda, and lambdas cannot be compared, so the fixed name is what ties
// the callback removed in TearDown to the one added in SetUp. The callback holds `this` and must
// be gone before the fixture is.
CallBackFunctionWithObject BattleTest::ReportRecorder() {
  return CallBackFunctionWithObject::Named(nullptr, "battle-test-reports", [this](const Payload& p) {
    // Payloads of another type are ignored. The report is copied, so it stays readable after the
    // battle.
    if (auto* report = p.As<std::shared_ptr<const BattleEndReport>>()) endReports.push_back(**report);
  });
}

void BattleTest::TearDown() {
  for (int32_t id : {GameEventTypeDefine::BattleEnd, GameEventTypeDefine::BattleSimpleResult})
    EventCenter::instance().RemoveListener(id, ReportRecorder());
  SkillServicesSeam::Set(nullptr);
  control = nullptr;
  fx.reset();
  // Goes before EntryTest::TearDown; the models layer ends last and is still installed while the
  // entry object is taken down.
  ownTables.reset();
  EntryTest::TearDown();
  modelLayer.End();
}

// May run several times in one test. The recording starts afresh each time, while endReports keeps
// the reports of earlier battles. `fx` is null unless `visual` is set.
void BattleTest::InitBattle(int32_t type, bool visual, bool pvp, bool video, const std::vector<int32_t>* frames,
                            const std::vector<int32_t>* slots) {
  fx = visual ? std::make_shared<RecordingFx>() : nullptr;
  // Must precede the next line, which reaches the centre through the controller.
  control->Init(type, pvp, video, nullptr, 0, fx);
  centre()->InitInBattleBefore(pvp, frames, slots);
}

void BattleTest::Grid(int32_t rows, const std::vector<std::array<int32_t, 2>>& holes) {
  std::vector<AstarNavMesh::MapCell> cells;
  for (int32_t x = 0; x < 5; ++x) {
    for (int32_t y = 0; y < rows; ++y) {
      // A hole outside the grid matches no cell and has no effect.
      const bool hole = std::find(holes.begin(), holes.end(), std::array<int32_t, 2>{x, y}) != holes.end();
      // Cells go in column by column: with 8 rows, cell (1, 0) is the ninth of 40.
      cells.push_back({x, y, hole ? 0 : 1});
    }
  }
  control->battleMapModel->now_L = rows;
  control->battleMapModel->navMesh->Init(cells, control);
}

std::shared_ptr<BattleRoleVo> BattleTest::Record(const FighterSpec& spec) {
  auto vo = std::make_shared<BattleRoleVo>();
  vo->initCamp = spec.camp;
  vo->now_camp = spec.camp;
  // Any camp other than 1 gets camp 1 as its enemy.
  vo->enemy_camp = spec.camp == 1 ? 2 : 1;
  vo->index = spec.index;
  vo->infoIndex = spec.index;
  vo->xianShouSpeed = spec.speed;
  vo->ActorDuty = spec.duty;
  vo->initHp = vo->hp = 1000;
  // Column comes first here, though FighterSpec lists row first: {2, 1, 100, 7} stands at (0, 7).
  vo->initPosV2 = std::make_shared<BattleV2>(spec.column, spec.row);
  return vo;
}

std::shared_ptr<ProbeFighter> BattleTest::AddFighter(const FighterSpec& spec) {
  auto fighter = std::make_shared<ProbeFighter>();
  fighter->Create(Record(spec), control);
  centre()->AddBaseActiveWhenBefore(fighter);
  return fighter;
}

std::shared_ptr<ProbeFighter> BattleTest::AddMainPlayer(int32_t camp, int32_t skills) {
  // Camp 1 stands at row -1 and camp 2 at row 8, just outside the default rows 0 to 7, both in
  // column 2. The negative indexes keep them apart from fighters with positive ones.
  auto vo = Record({camp, camp == 1 ? -1 : -2, 0, camp == 1 ? -1.0f : 8.0f, 2});
  vo->ifPlayer = true;
  vo->ifBuZhenHero = false;
  vo->nuqiMax = 100000;
  vo->huiNuMeiMiao = 1;
  for (int32_t slot = 0; slot < skills; ++slot) {
    auto row = std::make_shared<StaticSkillVo>();
    row->id = 60001 + slot;
    row->skillType = 1;
    vo->battleSkillVos.push_back(std::make_shared<BattleSkillVo>(row));
  }
  auto main = std::make_shared<ProbeFighter>();
  // Unlike AddFighter, this does not call Create; the centre receives the record together with the
  // bare fighter.
  centre()->AddZhuJueWhenBefore(vo, 0, main);
  return main;
}

std::shared_ptr<BuffVo> ListBuffs::Add(int32_t type, double parm, int32_t id, BaseActive* from) {
  auto buff = std::make_shared<BuffVo>();
  buff->buffType = type;
  buff->parm = parm;
  buff->buffId = id;
  buff->from_actor = from;
  // Queries skip buffs that are not working, so a test can end one by clearing this flag on the
  // returned buff.
  buff->ifWorking = true;
  buffList.push_back(buff);
  return buff;
}

// With several working buffs of the type, the one added first wins.
std::shared_ptr<BuffVo> ListBuffs::GetOnlyBuffVoByType(int32_t type) const {
  for (const auto& buff : buffList) {
    if (buff->ifWorking && buff->buffType == type) return buff;
  }
  return nullptr;
}

bool ListBuffs::GetIfHaveByBuffType(int32_t type) const { return GetOnlyBuffVoByType(type) != nullptr; }

const std::vector<std::shared_ptr<BuffVo>>& ListBuffs::GetBuffVoByType(int32_t type) {
  // One list serves all calls: the next query overwrites what an earlier returned reference shows,
  // so copy it to compare two types.
  tmpPutBuffs.clear();
  for (const auto& buff : buffList) {
    if (buff->ifWorking && buff->buffType == type) tmpPutBuffs.push_back(buff);
  }
  return tmpPutBuffs;
}

double ListBuffs::GetBuffEftParmByType(int32_t type) const {
  // Parameters add up, so 10 and 25 give 35; no working buff gives 0.
  double sum = 0;
  for (const auto& buff : buffList) {
    if (buff->ifWorking && buff->buffType == type) sum += buff->parm;
  }
  return sum;
}

bool ListBuffs::GetIfHaveOneBuffID(int32_t buffId) const { return GetBuffNumByBuffId(buffId) > 0; }

int32_t ListBuffs::GetBuffNumByBuffId(int32_t buffId) const {
  int32_t n = 0;
  for (const auto& buff : buffList) n += buff->ifWorking && buff->buffId == buffId;
  return n;
}

int32_t ListBuffs::GetNumAboutActorBuff(int32_t kind) const {
  int32_t n = 0;
  // Kind 1 counts the buffs with ifOk set, any other kind those without it.
  for (const auto& buff : buffList) n += buff->ifWorking && buff->ifOk == (kind == 1);
  return n;
}

int64_t ListBuffs::WhenWhileBeDamage(int64_t dmg, int32_t) {
  // A shield of 30 against 50 damage absorbs 30, drops to 0 and lets 20 through; against 20 it
  // keeps 10 and lets nothing through.
  const int64_t absorbed = std::min(dmg, shield);
  shield -= absorbed;
  return dmg - absorbed;
}

std::shared_ptr<HaloVo> HaloCentre::Add(int32_t type, std::shared_ptr<BattleRoleVo> owner, std::vector<double> parms) {
  BeiDongVo passive(type, std::make_shared<const std::vector<double>>(std::move(parms)));
  auto halo = std::make_shared<HaloVo>(std::move(owner), passive, battleControl);
  // Indexing creates the list on the first halo of a type; GetHalosByType later returns this same
  // list.
  byType[type].push_back(halo);
  return halo;
}

StaticBuffVo BuffRow(int32_t id, int32_t type, int32_t addType, int32_t maxAttch) {
  StaticBuffVo row;
  row.buffId = id;
  row.buffType = type;
  row.buffAddType = addType;
  row.maxAttch = maxAttch;
  row.ifOk = true;
  row.ifCanQuSan = true;
  row.effectiveForBoss = true;
  row.ifSurprise = false;
  return row;
}

std::shared_ptr<BeiDongVo> AddPassive(BattleRoleVo& vo, int32_t code, std::vector<double> parms,
                                      std::shared_ptr<BattleSkillVo> from) {
  auto passive = std::make_shared<BeiDongVo>(code, std::make_shared<const std::vector<double>>(std::move(parms)));
  passive->fromSkiVo = std::move(from);
  // The record and the caller share one passive, so changes through the returned pointer show in
  // the record.
  vo.beiDongEfts.push_back(passive);
  return passive;
}

std::shared_ptr<BattleSkillVo> BareSkill(int32_t id) {
  auto row = std::make_shared<StaticSkillVo>();
  row->id = id;
  row->skillType = 1;
  return std::make_shared<BattleSkillVo>(row);
}

std::shared_ptr<ProbeFighter> BattleTest::AddArmed(const FighterSpec& spec,
                                                   const std::function<void(BattleRoleVo&)>& edit) {
  auto vo = Record(spec);
  if (edit) edit(*vo);
  auto fighter = std::make_shared<ProbeFighter>();
  // Buffs() casts activeBuff to ListBuffs unchecked, so it suits fighters made here, not those
  // from AddFighter.
  fighter->activeBuff = std::make_shared<ListBuffs>();
  fighter->Create(vo, control);
  centre()->AddBaseActiveWhenBefore(fighter);
  return fighter;
}

void BattleTest::UseFixtureToughness() {
  // Existing tables are kept and only gain the toughness pool. The next line relies on the new
  // StaticDataPool having registered itself as `instance`.
  if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
  StaticDataPool::instance->staticChenLiePinDianPool = LoadBattleTable<StaticChenLiePinDianPool>("ChenLiePinDian.csv");
}

HaloCentre& BattleTest::UseHaloCentre() {
  auto halos = std::make_shared<HaloCentre>();
  halos->Init(control);
  control->battleSkiUnitCenter = halos;
  // The controller owns the centre; the reference holds only while that centre stays in place.
  return *halos;
}

}  // namespace Veyrun::Testing
