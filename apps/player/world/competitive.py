"""The competitive modes: the arena, the weekly arena with its opponents, betting and assists, the
cross-server contest and the guessing event."""

from battle import WOLF
from heroes import ATTACK, DIAMOND, GOLD, HEROES, HP, MAIN_SKILLS
from text import Table, bars, hashes, rewards

# The arena: a win scores 20 and pays 500 gold, a loss costs 10 and pays 100 (the first tier's row);
# the opponent a new role meets, a shadow of the priest, weaker than the role's three heroes; the
# seed of every arena battle the stand-in server records.
ARENA_WIN, ARENA_LOSS = (20, (GOLD, 0, 500)), (10, (GOLD, 0, 100))
ARENA_SEED = 20240601
ARENA_OPPONENT_ID = "ai1"
ARENA_ATTEMPTS = 5


def arena_opponent():
    """The opponent as the arena lists it (a PVPRoleVo): its score, name, rank, id, power, portrait,
    formation cells (hero indexes, 0 empty), heroes and main skills."""
    hero = HEROES[3]
    skills = [hero.attack_skill, hero.active_skill, *hero.passive_skills, hero.artifact_skill]
    record = dict(a=hero.id, b=1, c=1, d=hero.star, e=0, f=0, g=1, h=1, i=1, j=300, k=0, l=0, n=0,
                  attProVos=[dict(a=HP, b=0, c=300), dict(a=ATTACK, b=0, c=10)],
                  skills=[dict(a=id, b=1, c=True) for id in skills])
    cells = [0] * 20
    cells[2] = 1
    return dict(a=0, b="影子牧师", c=1, d=ARENA_OPPONENT_ID, e=300, f=hero.id, g=cells, h=[record], i=[])


def arena_record():
    """The arena as the server keeps a new role's (response 1012): nothing fought, one opponent."""
    return dict(pd=1012, winTime=0, jjcReward="", todayReward=False, todayAttackTimes=0, winIds=[],
                lastFlashTime=0, loseTime=0, linkWinTime=0, lastJiFen=0, roleList=[arena_opponent()])


def arena_header():
    """The arena's rules as the stand-in server reads them (C++ lines)."""
    (win_score, win), (loss_score, loss) = ARENA_WIN, ARENA_LOSS
    return ["// The arena: a win's and a loss's score change and reward, the battles' seed.",
            "inline constexpr int32_t kArenaWinScore = %d, kArenaLossScore = %d;" % (win_score, loss_score),
            "inline constexpr Reward kArenaWinReward = {%d, %d, %d};" % win,
            "inline constexpr Reward kArenaLossReward = {%d, %d, %d};" % loss,
            "inline constexpr int32_t kArenaSeed = %d;" % ARENA_SEED, ""]


def arena_row(start, end, name, level):
    (win_score, win), (loss_score, loss) = ARENA_WIN, ARENA_LOSS
    return [start, end, win_score, rewards(win), rewards((DIAMOND, 0, 20)), rewards((DIAMOND, 0, 200)), name, level,
            1, rewards(loss), loss_score, "duanwei_%d" % level]


def tables():
    arena = ["startJiFen", "endJiFen", "winJiFen", "winReward", "todayReward", "saijiReward", "duanwei", "lLevel",
             "sLevel", "loseReward", "loseJiFen", "icon"]
    skill = bars(MAIN_SKILLS[0][0], 1)
    opponent = ["影子剑士", 1, 1000] + [""] * 6 + [WOLF, skill, skill, skill, HEROES[0].id, 5000, 0]
    return [
        Table("Jjc", arena, [arena_row(0, 999, "青铜", 1), arena_row(1000, 1999, "白银", 2)]),
        Table("XueZhanRank", arena, [arena_row(0, 999, "新秀", 1), arena_row(1000, 1999, "精英", 2)]),
        Table("XueZhanAI", ["name", "level", "jifen", "zhuzhan1", "zhuzhan2", "zhuzhan3", "zhuzhan4", "zhuzhan5",
                            "zhuzhan6", "enemyId", "skill1", "skill2", "skill3", "templateId", "zhanli",
                            "totalBattleNum"], [opponent]),
        Table("XueZhanYaZhu", ["rank", "reward", "price1", "price2", "price3", "price4", "price5"],
              [[1, rewards((DIAMOND, 0, 100)), 10, 20, 30, 40, 50]]),
        Table("XueZhanZhuZhan", ["color", "star", "add"], [[3, 1, 0.05], [4, 1, 0.1]]),
        Table("XueZhanZhuZhanOpen", ["id", "battleTime"], [[1, 0], [2, 10]]),
        Table("WmzServer", ["zhanquID", "idStart", "idEnd", "levelStart", "levelEnd", "serverIP", "serverPort", "desc",
                            "platType"], [[1, 1001, 1999, 1, 999, "127.0.0.1", 0, "第一战区", 1]]),
        Table("WeiMianZhanJiFen", ["id", "startJiFen", "endJiFen", "dailyReward", "duanweiReward", "desc", "lLevel",
                                   "sLevel", "icon", "winPoint", "losePoint"],
              [[1, 0, 999, rewards((GOLD, 0, 500)), rewards((DIAMOND, 0, 100)), "见习", 1, 1, "wmz_1", 20, 10]]),
        Table("WeiMianZhanYaZhu", ["rank", "rankReward", "juesaiWinReward", "yazhuType", "price1", "price2", "price3",
                                   "juesaiLoseReward"],
              [[1, rewards((DIAMOND, 0, 500)), rewards((DIAMOND, 0, 100)), 1, 10, 20, 30, rewards((GOLD, 0, 100))]]),
        Table("WmzAi", ["name", "level", "jifen"], [["远方的挑战者", 1, 100]]),
        Table("WmzRankReward", ["rank", "reward"], [[1, rewards((DIAMOND, 0, 1000))], [2, rewards((DIAMOND, 0, 500))]]),
        Table("CaiCai", ["level", "num"], [[1, 100], [2, 200]]),
        Table("CaiCaiYaZhu", ["stake1", "stake2"], [[hashes(1, 10), hashes(2, 20)]]),
    ]
