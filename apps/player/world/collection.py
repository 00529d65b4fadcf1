"""Collections: exhibits with their stars, awakenings and sets, the hero and exhibit codex, titles,
achievements and the hymns."""

from heroes import ATTACK, DIAMOND, GOLD, HEROES, HP, ITEM, EXP_POTION, PHY_DEF
from text import Table, atts, bars, hashes, rewards

SUIT = 1
TITLE = 1


class Exhibit:
    def __init__(self, id, name, colour, part):
        self.id, self.name, self.colour, self.part = id, name, colour, part
        self.fragment = id + 1000  # its fragment item


EXHIBITS = [Exhibit(30001, "古剑", 4, 1), Exhibit(30002, "古盾", 4, 2)]
LEVELS = 3

# Codex rewards: 1 attributes, 2 items.
CODEX_ATTRIBUTES, CODEX_ITEMS = 1, 2


def exhibit_tables():
    exhibits = [[e.id, e.colour, 10, 1, e.fragment, 0, hashes(1), e.name, "clp_%d" % e.id, SUIT, e.part]
                for e in EXHIBITS]
    stars = [[e.id, l, l, 1, atts((ATTACK, 10 * l)), 5 * l, "0|0" if l == LEVELS else rewards((GOLD, 0, 500 * l))]
             for e in EXHIBITS for l in range(1, LEVELS + 1)]
    awakenings = [[e.id, l, atts((HP, 100 * l)), 5 * l, "0|0" if l == LEVELS else rewards((GOLD, 0, 800 * l))]
                  for e in EXHIBITS for l in range(1, LEVELS + 1)]
    ids = [e.id for e in EXHIBITS] + [0] * (8 - len(EXHIBITS))
    suit = [SUIT] + ids + [2, 1, 1, atts((PHY_DEF, 50)), "远古套装", "suit_1", 4, "两件套", "集齐两件获得防御加成", "", "", 1]
    return [
        Table("ChenLiePin", ["id", "color", "needSuiPianNum", "suiPianNum", "suipianId", "commonSuiPianId",
                             "jueXingTaskId", "name", "icon", "taozhuangId", "part"], exhibits),
        Table("ChenLiePinStar", ["id", "level", "sLevel", "lLevel", "atts", "suipian", "needResources"], stars),
        Table("ChenLiePinAwake", ["id", "level", "atts", "suipian", "needResources"], awakenings),
        Table("ChenLiePinSuit", ["taozhuangId", "id1", "id2", "id3", "id4", "id5", "id6", "id7", "id8", "num",
                                 "xingLevel", "xing", "atts", "name", "icon", "color", "shotDesc", "desc",
                                 "specAttDesc", "specDaZaoDesc", "sortType"], [suit]),
    ]


def codex_tables():
    level_columns = ["heroId", "level", "rewardType", "reward", "desc"]

    def hero_levels(what):
        return [[h.id, l, CODEX_ATTRIBUTES, atts((HP, 20 * l)), "%s%d" % (what, l)] for h in HEROES for l in (1, 2)]

    return [
        Table("TuJianNewHero", ["heroId", "rewardType", "reward", "desc"],
              [[h.id, CODEX_ITEMS, rewards((DIAMOND, 0, 20)), "获得" + h.name] for h in HEROES]),
        Table("TuJianHeroClass", level_columns, hero_levels("进阶")),
        Table("TuJianHeroStar", level_columns, hero_levels("升星")),
        Table("TuJianEquipLevel", level_columns, hero_levels("强化")),
        Table("TuJianShenQu", level_columns, hero_levels("神化")),
        Table("TuJianSign", level_columns, hero_levels("守护星")),
        Table("TuJianNewChenLiePin", ["id", "rewardType", "reward", "desc"],
              [[e.id, CODEX_ITEMS, rewards((GOLD, 0, 1000)), "获得" + e.name] for e in EXHIBITS]),
        Table("TuJianChenLiePinStar", ["id", "level", "rewardType", "reward"],
              [[e.id, l, CODEX_ATTRIBUTES, atts((ATTACK, 5 * l))] for e in EXHIBITS for l in (1, 2)]),
        Table("TuJianChenLiePinAwake", ["id", "level", "rewardType", "reward"],
              [[e.id, l, CODEX_ATTRIBUTES, atts((HP, 50 * l))] for e in EXHIBITS for l in (1, 2)]),
    ]


def title_tables():
    hymn_heroes = [h.id for h in HEROES[:3]] + [0, 0]
    return [
        Table("ChengHao", ["id", "atts", "icon", "name", "desc", "duihuakuang", "ifShow", "groupId", "levelMax",
                           "limitTime", "descLevelUp", "chengJiuGroupId"],
              [[TITLE, atts((ATTACK, 20)), "title_1", "初出茅庐", "完成第一个成就", "bubble_1", True, 1, 1, 0, "称号升级", 1]]),
        Table("ChengJiu", ["id", "groupId", "type", "target", "reward", "name", "desc", "icon", "titleId"],
              [[1, 1, 1, bars(0, 2), rewards((DIAMOND, 0, 50)), "成长", "主角升到二阶", "cj_1", TITLE],
               [2, 1, 2, bars(0, 10), rewards((GOLD, 0, 1000)), "战斗", "赢得十场战斗", "cj_2", 0]]),
        Table("ChengJiuZongLan", ["groupId", "icon", "name"], [[1, "cj_group_1", "冒险"]]),
        Table("QunXingZanGeZuHe", ["id", "hero1", "hero2", "hero3", "hero4", "hero5", "skill1", "skill2", "skill3",
                                   "skill4", "icon", "desc"],
              [[1] + hymn_heroes + [1, 0, 0, 0, "zange_1", "三位英雄的赞歌"]]),
        Table("QunXingZanGeHero", ["id", "level", "atts", "needResources", "icon", "desc", "needLevel"],
              [[h, l, atts((HP, 30 * l)), rewards((ITEM, EXP_POTION, l)), "zange_hero", "赞歌之力", 1]
               for h in hymn_heroes if h for l in (1, 2)]),
        Table("QunXingZanGeSkill", ["id", "level", "atts", "needResources", "icon", "desc", "needLevel", "name"],
              [[1, l, atts((ATTACK, 15 * l)), rewards((GOLD, 0, 1000 * l)), "zange_skill", "赞歌技能", l, "群星之歌"]
               for l in (1, 2)]),
    ]


def tables():
    return exhibit_tables() + codex_tables() + title_tables()
