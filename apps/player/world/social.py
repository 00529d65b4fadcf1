"""Social: the mails a new role finds in its mailbox: a welcome mail with two star stones, unread.
The mailbox lists an ordinary mail with attachments once the prologue's formation step is behind
the role, as it is for a new role of the sample world."""

from heroes import ITEM, STAR_STONE
from text import rewards

# The server's clock at login (the stand-in's fixed moment) less a day: the letter's send time.
SEND_TIME = 1700000000000 - 86400000
ORDINARY_MAIL = 1
# Mails: id, type, title, body, attachments.
MAILS = [(1, ORDINARY_MAIL, "欢迎来到维伦", "旅人，欢迎你。\\n这是给你的见面礼。", rewards((ITEM, STAR_STONE, 2)))]


def mailbox():
    """The whole mailbox as the server answers it (response 1050, operate 1: merged by mail id)."""
    mails = [dict(a=id, b=kind, c=title, d=body, e=gifts, f=SEND_TIME, g=False, h="系统", i=False)
             for id, kind, title, body, gifts in MAILS]
    return dict(pd=1050, operate=1, emails=mails)


def messages():
    return [mailbox()]
