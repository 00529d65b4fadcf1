"""The competitive modes: the arena, the weekly arena with its opponents, betting and assists, the
cross-server contest and the guessing event."""

from battle import WOLF
from heroes import DIAMOND, GOLD, HEROES, MAIN_SKILLS
from text import Table, bars, hashes, rewards


def arena_row(start, end, name, level):
    return [start, end, 20, rewards((GOLD, 0, 500)), rewards((DIAMOND, 0, 20)), rewards((DIAMOND, 0, 200)), name, level,
            1, rewards((GOLD, 0, 100)), 10, "duanwei_%d" % level]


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
