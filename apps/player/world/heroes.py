"""Heroes and their growth: templates, skills, ranks, stars, guardian stars, bonds, equipment,
artifacts, deification, gems, items and the main character's ranks and main skills."""

from text import Table, atts, bars, hashes, rewards

# Reward kinds (the client's resource types).
GOLD, DIAMOND, ITEM, HERO = 1, 3, 5, 8

# Attribute codes.
HP, ATTACK, PHY_DEF, MAGIC_DEF = 10, 12, 14, 18

# Races and roles.
REN_ZU, SHOU_REN, YI_WANG, FEI_LUN = 0, 1, 2, 3
WARRIOR, MAGE, MARKSMAN, HEALER = 2, 4, 5, 7


class Hero:
    def __init__(self, id, name, icon, color, star, race, duty, gender, speed, ratings, story):
        self.id, self.name, self.icon, self.color, self.star = id, name, icon, color, star
        self.race, self.duty, self.gender, self.speed = race, duty, gender, speed
        self.ratings, self.story = ratings, story
        # Five skills per hero, numbered after the hero: normal attack, active, two passives,
        # the artifact's skill.
        base = (id % 1000) * 100
        self.attack_skill, self.active_skill = base + 1, base + 2
        self.passive_skills = (base + 3, base + 4)
        self.artifact_skill = base + 5
        self.fragment = 20000 + id % 1000  # its fragment item


# Ids above 80300000 are the test bench's heroes as well.
HEROES = [
    Hero(80300101, "剑士", "jianshi", 4, 3, REN_ZU, WARRIOR, 1, 95, (3, 4, 2, 0, 1, 1), "王城的剑术教官。$$他的剑从未迟疑。"),
    Hero(80300102, "弓手", "gongshou", 3, 2, SHOU_REN, MARKSMAN, 2, 100, (1, 5, 1, 0, 0, 1), "森林里长大的猎人。"),
    Hero(80300103, "法师", "fashi", 4, 3, YI_WANG, MAGE, 1, 90, (1, 2, 5, 0, 2, 0), "研究古老符文的学者。"),
    Hero(80300104, "牧师", "mushi", 3, 2, FEI_LUN, HEALER, 2, 92, (2, 0, 1, 5, 0, 3), "神殿的守护者。"),
]

# The fragments a hero drawn again turns into.
DUPLICATE_FRAGMENTS = 10

# Equipment kinds (weapon, armour, ornament), one guardian star for every hero.
WEAPON, ARMOUR, ORNAMENT = 1, 2, 3
GUARDIAN_STAR = 1

# Bag items.
EXP_POTION, RANK_STONE, STAR_STONE, RECRUIT_TICKET = 10001, 10002, 10003, 10004
DRAW_TICKET = 10011  # one recruitment draw
ITEMS = [
    # id, kind, contents, level, name, description, icon, price, usable, sellable, colour
    (EXP_POTION, 1, "0|0", 1, "经验药水", "为英雄提供经验。", "item_exp", 10, 1, 1, 2),
    (RANK_STONE, 1, "0|0", 1, "进阶石", "英雄进阶的材料。", "item_rank", 20, 0, 1, 3),
    (STAR_STONE, 1, "0|0", 1, "升星石", "英雄升星的材料。", "item_star", 30, 0, 1, 3),
    (RECRUIT_TICKET, 2, rewards((HERO, HEROES[1].id, 1)), 1, "招募券", "打开可获得一名英雄。", "item_ticket", 0, 1, 0, 4),
    (DRAW_TICKET, 1, "0|0", 1, "单抽券", "可以招募一次。", "item_danchou", 0, 0, 0, 3),
]

MAIN_SKILLS = [(60001, "烈焰风暴", "huoyan"), (60002, "冰霜新星", "bingshuang")]
MAIN_SKILL_LEVELS = 3
# Unlock kinds of a main-character rank.
UNLOCK_MAIN_SKILL, UNLOCK_MAP = 3, 5
# The main character's ranks: level, exp to the next, name, what it unlocks. The second map
# opens at the third rank.
MAIN_RANKS = [(1, 100, "见习", (UNLOCK_MAIN_SKILL, 60001)), (2, 300, "骑士", (UNLOCK_MAIN_SKILL, 60002)),
              (3, 0, "领主", (UNLOCK_MAP, 1))]
MAIN_RANK_BOSS = 9001


def hero_table():
    rows = []
    for h in HEROES:
        growth = atts((HP, 100), (ATTACK, 100), (PHY_DEF, 100), (MAGIC_DEF, 100))
        # The rank rows' attributes are the hero's own, as the stand-in server adds them on a rank-up.
        rank_up = atts((HP, 1), (ATTACK, 1), (PHY_DEF, 1), (MAGIC_DEF, 1))
        rows.append([
            h.id, h.color, h.star, h.name, h.story, h.icon, rank_up, growth, growth, growth,
            WEAPON, ARMOUR, ORNAMENT, GUARDIAN_STAR, h.attack_skill, h.active_skill, h.passive_skills[0],
            h.passive_skills[1], h.artifact_skill, *HERO_ANGER[1:], h.speed, h.race, h.gender, h.duty,
            h.name + "的简介。", h.name + "的评价。", 50, DUPLICATE_FRAGMENTS, h.fragment, "", h.icon + "_shot", 0, 100, True, True,
            hashes(h.icon + "_voice1", h.icon + "_voice2"), "声优", bars(*h.ratings)])
    return Table("Hero", [
        "id", "color", "star", "name", "juqing", "icon", "weiJieUp", "xingUp", "shenQiUp", "shenHuaUp", "wuqiId",
        "yifuId", "shipinId", "shouHuXingId", "skillIdPuGong", "skillIdZhuDong", "skillIdBeiDong1",
        "skillIdBeiDong2", "skillIdShenQi", "nuqi", "huinuPuGong", "huinuShouJi", "sudu", "zhongzu", "gender",
        "duty", "desc", "jianPing", "suipianNeed", "suipianNum", "suipianId", "unused", "shotName",
        "tongyongSuiPian", "maxLevel", "ifTuJianGuan", "showUpConfig", "showUpAudio", "cv", "rating"], rows)


SKILL_COLUMNS = [
    "id", "level", "atbVos", "passives", "name", "desc", "icon", "skillType", "relObjType", "skilDis", "CD",
    "skillNuQi", "qianYaoTime", "xuLiTime", "yinDaoTime", "houYaoFrame", "skillEffectIds", "skillFx",
    "skillFxStayPos", "aniName", "openLevel", "descParam", "effectType", "nextDesc", "soundEffect", "shotDesc"]
ACTIVE, PASSIVE = 1, 2


def skill_row(id, level, name, icon, judge, anger, effect):
    """A skill level: no attributes and no passives, range 300, cooldown 60, its one effect row."""
    effects = str(effect) if effect else ""
    return [id, level, "0|0", "0|0", name, name + "：造成伤害。", icon, judge, 0, 300, 60, anger, 0, 0, 0, 7, effects,
            "null", 0, "attack" if judge == ACTIVE else "idle", 1, "", 1, name + "：伤害提高。", "null", name]


def skill_tables():
    skills, effects = [], []
    for h in HEROES:
        for id, name, judge, anger in ((h.attack_skill, "普攻", ACTIVE, 0), (h.active_skill, "大招", ACTIVE, 1000),
                                       (h.passive_skills[0], "被动一", PASSIVE, 0),
                                       (h.passive_skills[1], "被动二", PASSIVE, 0),
                                       (h.artifact_skill, "神器技", PASSIVE, 0)):
            effect = id if judge == ACTIVE else 0
            for level in (1, 2):
                skills.append(skill_row(id, level, h.name + name, "skill_%d" % id, judge, anger, effect))
            if effect:
                # Code 1 at 100 percent on the key target alone (target rule 1 with 1): a plain hit.
                effects.append([effect, 1, 1, 300, "null", 0, 3, 0, 0, 10, "1|1|0|0", "1|100", "null", "null", 0,
                                300])
    main = [skill_row(id, level, name, icon, ACTIVE, 0, 0) for id, name, icon in MAIN_SKILLS
            for level in range(1, MAIN_SKILL_LEVELS + 1)]
    costs, previews = [], []
    for id, name, icon in MAIN_SKILLS:
        for level in range(1, MAIN_SKILL_LEVELS + 1):
            price = "0|0" if level == MAIN_SKILL_LEVELS else rewards((GOLD, 0, 1000 * level))
            costs.append([id, hashes(name, "%d级" % level), level, 1, 1, level, price, 1, level])
        previews.append([id, 0, 1, "造成[]100%[-]伤害"])
        previews.append([id, 0, 2, "造成[]120%[-]伤害"])
    return [
        Table("SkillHero", SKILL_COLUMNS, skills),
        Table("SkillEffect", ["id", "eftType", "targetType", "findTargetDis", "effectFx", "eftFxPos", "yanChiTime",
                              "shuaXinTime", "flySpeed", "eftAllTime", "findParm", "efts", "soundEffect", "hitFx",
                              "baoDianFxStay", "maxFlightDis"], effects),
        Table("SkillMain", SKILL_COLUMNS, main),
        Table("SkillCost", ["id", "desc", "level", "upgradeLevel", "lLevel", "sLevel", "needResources", "openLevel",
                            "ssLevel"], costs),
        Table("SkillMainPreview", ["id", "effectId", "level", "desc"], previews),
    ]


LEVELS = 5  # star, guardian-star, artifact and deification levels of the sample
# Hero ranks: three tiers of ten steps; the equipment parts open at ranks 11, 20 and 30.
RANK_TIERS, RANK_STEPS = ("绿", "蓝", "紫"), 10
RANKS = len(RANK_TIERS) * RANK_STEPS


def rank_atts(level):
    return (HP, 100 * level), (ATTACK, 20 * level)


def rank_cost(level):
    """What the step from `level` to the next costs; nothing at the top."""
    return None if level == RANKS else (ITEM, RANK_STONE, level)


def growth_tables():
    ranks = []
    for l in range(1, RANKS + 1):
        tier, step = (l - 1) // RANK_STEPS, (l - 1) % RANK_STEPS + 1
        cost = rank_cost(l)
        ranks.append([l, step, tier + 1, "%s阶%d" % (RANK_TIERS[tier], step), atts(*rank_atts(l)),
                      rewards(cost) if cost else "0|0", 0])
    stars = [[l, l, 1, atts((HP, 200 * l), (ATTACK, 40 * l)), 10 * l,
              "0|0" if l == LEVELS else rewards((ITEM, STAR_STONE, l))] for l in range(1, LEVELS + 1)]
    sign_levels = [[l, l, 1, "0|0" if l == LEVELS else rewards((GOLD, 0, 100 * l)), "0|0", "0|0", "0|0", "0|0"]
                   for l in range(1, LEVELS + 1)]
    artifact = [[l, l, 1, atts((ATTACK, 30 * l)), "0|0" if l == LEVELS else rewards((GOLD, 0, 200 * l)), 0]
                for l in range(1, LEVELS + 1)]
    deify = [[l, l, 1, 0, atts((HP, 300 * l)), "0|0" if l == LEVELS else rewards((GOLD, 0, 300 * l)), "神化%d" % l]
             for l in range(1, LEVELS + 1)]
    equips = []
    for kind, name in ((WEAPON, "武器"), (ARMOUR, "衣服"), (ORNAMENT, "饰品")):
        for l in range(1, LEVELS + 1):
            equips.append([kind, l, l, 1, atts((ATTACK if kind == WEAPON else HP, 10 * l)),
                           "0|0" if l == LEVELS else rewards((GOLD, 0, 50 * l)), "equip_%d" % kind, name,
                           name + "强化", "1|1|1|1", 0])
    bonds = []
    for i, h in enumerate(HEROES):
        partner = HEROES[(i + 1) % len(HEROES)]
        bonds.append([h.id, "并肩", hashes(partner.id), atts((ATTACK, 5)), "", "0#0", "0|0", "", "0#0", "0|0", "",
                      "0#0", "0|0"])
    notices = [[2, 1, "技能解锁", "英雄进阶后解锁新技能。", "notice_skill", 1, -1],
               [-1, 2, "属性提升", "英雄升星后属性提升。", "notice_star", 1, 2]]
    artifacts = [[h.id, 1, bars(0, 0, h.artifact_skill), hashes(h.id % 1000 * 10 + 1), h.name + "之刃", "神器",
                  "shenqi_" + h.icon, "神器的来历。"] for h in HEROES]
    artifact_tasks = [[h.id % 1000 * 10 + 1, 1, bars(0, 3), "", "通关三次", "task_icon"] for h in HEROES]
    return [
        Table("HeroClass", ["level", "sLevel", "lLevel", "name", "atts", "needResources", "openLevel"], ranks),
        Table("HeroStar", ["level", "sLevel", "lLevel", "atts", "suipian", "needResources"], stars),
        Table("HeroSign", ["id", "atts", "extraAtts", "bossId"],
              [[GUARDIAN_STAR, atts((HP, 50, 10)), hashes(bars(3, ATTACK, 15)), 0]]),
        Table("HeroSignUp", ["level", "sLevel", "lLevel", "needResources", "renzuCost", "shouzuCost", "yiwangCost",
                             "feilunCost"], sign_levels),
        Table("HeroShenQi", ["level", "sLevel", "lLevel", "atts", "needResources", "openLevel"], artifact),
        Table("HeroShenQiSkill", ["templateId", "weijie", "skill", "taskIds", "name", "desc", "icon", "desc2"],
              artifacts),
        Table("ShenQiTask", ["id", "type", "target", "unused", "desc", "icon"], artifact_tasks),
        Table("ShenHua", ["level", "sLevel", "lLevel", "weijie", "atts", "needResources", "desc"], deify),
        Table("HeroEquip", ["id", "level", "sLevel", "lLevel", "atts", "needResources", "icon", "desc", "weijieDesc",
                            "attOpenLevels", "openLevel"], equips),
        Table("QingYi", ["templateId", "name1", "heros1", "atts1", "name2", "heros2", "atts2", "name3", "heros3",
                         "atts3", "name4", "heros4", "atts4"], bonds),
        Table("HeroSystemOpen", ["level", "id", "name", "desc", "icon", "color", "xing"], notices),
    ]


def item_tables():
    items = []
    for id, kind, contents, level, name, desc, icon, price, use, sell, colour in ITEMS:
        items.append([id, kind, contents, level, name, desc, icon, price, use, sell, 0, colour, 0, 0, 0, "",
                      hashes(1, 2)])
    for h in HEROES:
        items.append([h.fragment, 3, "0|0", 1, h.name + "碎片", "集齐可招募" + h.name + "。", "frag_" + h.icon, 5, 0, 1, 0,
                      h.color, 0, 0, 0, "", ""])
    gems = [[1, "红宝石", "gem_red", 1, ATTACK, "提升攻击。", 0, 0, 0, 2, 2],
            [2, "红宝石", "gem_red2", 1, ATTACK, "大幅提升攻击。", 0, 0, 0, 3, 0]]
    return [
        Table("item", ["recordId", "subType", "itemReward", "useLevel", "name", "desc", "icon", "sellPrice", "canUse",
                       "canSell", "needItem", "color", "canLianZhi", "needItemNum", "lianzhiExp", "flyEffect",
                       "getMethod"], items),
        Table("BaoShi", ["id", "name", "icon", "part", "attId", "desc", "xilianId", "xilianNum", "xilianExtraNum",
                         "color", "nextBaoShi"], gems),
    ]


def main_character_tables():
    ranks = []
    for level, exp, name, unlock in MAIN_RANKS:
        unlocks = bars(*unlock)
        ranks.append([level, exp, MAIN_RANK_BOSS if level > 1 else 0, name, name + "的阶位。", "rank_%d" % level, level, 1,
                      rewards((DIAMOND, 0, 50 * level)), 0, unlocks, 100 + 20 * level])
    return [
        Table("ZhuJueWeiJieUp", ["level", "exp", "bossId", "weiJieName", "desc", "icon", "sLevel", "lLevel", "rewards",
                                 "taskId", "openParams", "tilishangxian"], ranks),
        Table("ZhuJueWeiJieBoss", ["bossId"], [[MAIN_RANK_BOSS]]),
    ]


def tables():
    return [hero_table()] + skill_tables() + growth_tables() + item_tables() + main_character_tables()


def textures():
    """The texture assets the hero and item rows name, path and size: each hero's icon, card picture,
    name art, skill icons, fragment picture and fragment item icon, and every bag item's icon."""
    pictures = {"PicRes/itemIcon/%s" % item[6]: (96, 96) for item in ITEMS}
    for hero in HEROES:
        pictures.update({"PicRes/heroIcon/%s_tx" % hero.icon: (96, 96),
                         "PicRes/herokapianicon/%s_rwkp" % hero.icon: (240, 360),
                         "PicRes/huobanmingcheng/%s" % hero.icon: (120, 360),
                         "PicRes/herosuipian/frag_%s" % hero.icon: (60, 60),
                         "PicRes/itemIcon/frag_%s" % hero.icon: (96, 96)})
        for skill in (hero.attack_skill, hero.active_skill, *hero.passive_skills, hero.artifact_skill):
            pictures["PicRes/skillIcon/skill_%d" % skill] = (90, 90)
    return pictures


def rank_header():
    """The hero ranks as the stand-in server's header declares them: each level's cost to the next
    (kind 0 at the top) and its life and attack."""
    lines = ["// A hero rank: the cost of the step to the next (kind 0: the top), its life and attack.",
             "struct Rank {", "  int32_t level;", "  Reward cost;", "  int64_t hp, attack;", "};",
             "inline constexpr Rank kRanks[] = {"]
    for level in range(1, RANKS + 1):
        (_, hp), (_, attack) = rank_atts(level)
        lines.append("    {%d, {%d, %d, %d}, %d, %d}," % ((level,) + (rank_cost(level) or (0, 0, 0)) + (hp, attack)))
    return lines + ["};", ""]


# A hero row's fighting values as the stand-in server builds fighters from them (hero_table's anger
# columns): full anger, anger at the start, per normal attack and per hit taken.
HERO_ANGER = (1000, 500, 100, 50)


def fighter_header():
    """The heroes as the stand-in server fights them (C++ lines): race, gender, duty, speed, anger
    and the five skills of every hero row."""
    lines = ["// A hero row as the server builds its fighters: race, gender, duty, speed, anger (full, at the",
             "// start, per attack, per hit taken) and its normal attack, active, two passive and artifact skills.",
             "struct HeroRow {", "  int32_t id, race, gender, duty, speed;", "  int32_t anger[4];",
             "  int32_t skills[5];", "};", "inline constexpr HeroRow kHeroRows[] = {"]
    for h in HEROES:
        skills = (h.attack_skill, h.active_skill, *h.passive_skills, h.artifact_skill)
        lines.append("    {%d, %d, %d, %d, %d, {%s}, {%s}}," % (h.id, h.race, h.gender, h.duty, h.speed,
                                                            ", ".join(map(str, HERO_ANGER)),
                                                            ", ".join(map(str, skills))))
    return lines + ["};", ""]
