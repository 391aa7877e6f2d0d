#!/usr/bin/env python3
"""Writes src/catalogue/data/catalogue.json, the programme catalogue.

The file holds the whole catalogue, which the program reads at start-up: for
each of the 64 topics its strip tooltip, title, mode and grid layout, and for
each clip its media key, its Photo index, its title and its excerpt. The
catalogue's structure is the TOPICS table below; its prose is composed here: the
names of the 24 programme series, a title and an excerpt for each of the 675
programme clips of topics 1 to 38, and the 645 questions of the question series
(topics 39 to 64), each beginning with its number. It also holds the nine Bible
collections (COLLECTIONS below): each one's button, mode, title and grid, and
for each clip its Photo index, its title and its page (a playlist identifier,
or the name of a site whose address the program holds).

Texts are composed from lists of themes, books, people and templates. Every
choice comes from one random generator with a fixed seed, so running the script
twice writes the same file byte for byte.

    python3 tools/make_catalogue.py            # writes the file
    python3 tools/make_catalogue.py --check    # fails if the file is out of date
"""

import datetime
import json
import random
import sys
from pathlib import Path

SEED = 20061
OUTPUT = Path(__file__).resolve().parent.parent / "src" / "catalogue" / "data" / "catalogue.json"

# --------------------------------------------------------------------------
# Shape of the catalogue: one row a topic, in topic order. This table is the
# catalogue's only statement of its structure; the program reads it from the
# data file and holds no copy.
#
#   number, series, tooltip range, title range, mode, layout, picture, key prefix, key numbers
#
# series: 1 to 24 for the programme series, whose tooltip and title are the
# series' name followed by the range where there is one; 0 for the question
# series, whose tooltip and title are given whole. picture: the Photo index that
# every clip shows, or a list of one index a clip. Key numbers, in clip order:
# "a-b" is every number from a to b, "n*c" is n repeated c times, and a quoted
# entry is a key that breaks the prefix rule, as it stands.
# --------------------------------------------------------------------------

TOPICS = [
    (1, 1, "", "", "Paksa", "TwelveButtons", [65, 32, 23, 16, 35, 10, 41, 41, 66, 42, 44, 21], "vu", "1-3,5,6,8,4,10,11,13-15"),
    (2, 2, "", "", "Paksa", "TwentyFiveButtons", 24, "ko", "2,4,5,7-15,18-24,26,27"),
    (3, 3, "", "", "Paksa", "FifteenButtons", 15, "rim", "1-15"),
    (4, 4, "1-20", "1-20", "Paksa", "TwentyButtons", 12, "yel", "1-9,11-21"),
    (5, 4, "21-40", "21-40", "Paksa", "TwentyButtons", 13, "yel", '22-31,"yel/yel32/ye32-",34-42'),
    (6, 5, "1-25", "1-25", "Paksa", "TwentyFiveButtons", 17, "mu", "1,4,7,10-27,30-33"),
    (7, 5, "26-50", "26-50", "Paksa", "TwentyFiveButtons", 18, "mu", "34-58"),
    (8, 5, "51-57", "51-57", "Paksa", "TwentyFiveButtons", 19, "mu", "59-64,66"),
    (9, 6, "", "", "Paksa", "EightButtons", 33, "go", "1-4,6-8"),
    (10, 7, "", "", "Paksa", "FifteenButtons", 43, "ja", "1-12"),
    (11, 8, "", "", "Paksa", "TenButtons", 36, "lu", "1-9"),
    (12, 9, "1-20", "1-20", "Paksa", "TwentyButtons", 61, "ke", "1-20"),
    (13, 9, "21-37", "21-37", "Paksa", "TwentyButtons", 62, "ke", "21-25,27-38"),
    (14, 10, "", "", "Paksa", "TwentyFiveButtons", 57, "vo", "1-23"),
    (15, 11, "", "", "Paksa", "TenButtons", 37, "ru", "1-7"),
    (16, 12, "", "", "Paksa", "TwentyButtons", 38, "zolt", "1*19"),
    (17, 13, "", "", "Paksa", "SixButtons", 20, "ga", "1-4"),
    (18, 14, "", "", "Paksa", "FifteenButtons", 55, "ni", "1-11"),
    (19, 15, "", "", "Paksa", "SixButtons", 54, "hu", "1,2,4,6"),
    (20, 16, "", "", "Paksa", "TwentyButtons", 60, "yi", "1-20"),
    (21, 17, "", "", "Paksa", "SixButtons", 11, "we", "1-6"),
    (22, 18, "1-25", "1-25", "Paksa", "TwentyFiveButtons", 63, "jorn", "1-13,24-30,32,34-37"),
    (23, 18, "26-44", "26-44", "Paksa", "TwentyFiveButtons", 64, "jorn", "37-39,41-47,50,52,66-72"),
    (24, 19, "", "", "Paksa", "TwentyFiveButtons", 34, "mo", "3-16,18,20,22-28"),
    (25, 20, "", "", "Paksa", "SixButtons", 14, "de", "2,3,7,10,13,15"),
    (26, 21, "1-25", "1-25", "Paksa", "TwentyFiveButtons", 59, "wy", "1-25"),
    (27, 21, "26-50", "26-50", "Paksa", "TwentyFiveButtons", 59, "wy", '26-34,"wy/wy35/wy35",36-50'),
    (28, 21, "51-75", "51-75", "Paksa", "TwentyFiveButtons", 59, "wy", "51-75"),
    (29, 21, "76-100", "76-100", "Paksa", "TwentyFiveButtons", 59, "wy", "76-100"),
    (30, 21, "101-125", "101-125", "Paksa", "TwentyFiveButtons", 59, "wy", "101-113,115-121,123,124,126-128"),
    (31, 21, "126-144", "126-144", "Paksa", "TwentyFiveButtons", 59, "wy", '129-136,146,148-150,152,153,155-158,160,169,"wy/wy172/wy170-",173-175'),
    (32, 22, "1-20", "1-20", "Paksa", "TwentyButtons", 39, "ol", "1-18,20,22"),
    (33, 22, "21-36", "21-35", "Paksa", "TwentyButtons", 39, "ol", "25,27,29-31,33-42"),
    (34, 23, "1-25", "1 - 25", "Paksa", "TwentyFiveButtons", 58, "ut", "1-25"),
    (35, 23, "26-45", "26 - 45", "Paksa", "TwentyFiveButtons", 58, "ut", "26-45"),
    (36, 24, "1-25", "1 - 25", "Paksa", "TwentyFiveButtons", 40, "yoz", "1-25"),
    (37, 24, "26-50", "26 - 50", "Paksa", "TwentyFiveButtons", 40, "yoz", "26-50"),
    (38, 24, "51-69", "51 - 69", "Paksa", "TwentyFiveButtons", 40, "yoz", "51-69"),
    (39, 0, "Quorvia  1 - 25", "39. Quorvia  1 - 25", "Ask", "TwentyFiveButtons", 56, "q", "1-25"),
    (40, 0, "Quorvia  26 - 50", "40. Quorvia  26 - 50", "Ask", "TwentyFiveButtons", 56, "q", "26-28,30-51"),
    (41, 0, "Quorvia  51 - 75", "41. Quorvia  51 - 75", "Ask", "TwentyFiveButtons", 56, "q", "52-76"),
    (42, 0, "Quorvia  76 - 100", "42. Quorvia  76 - 100", "Ask", "TwentyFiveButtons", 56, "q", "77-101"),
    (43, 0, "Quorvia  101 - 125", "43. Quorvia  101 - 125", "Ask", "TwentyFiveButtons", 56, "q", "102-105,107-127"),
    (44, 0, "Quorvia  126 - 150", "44. Quorvia  126 - 150", "Ask", "TwentyFiveButtons", 56, "q", "128-152"),
    (45, 0, "Quorvia  151 - 175", "45. Quorvia  151 - 175", "Ask", "TwentyFiveButtons", 56, "q", "153-168,170-178"),
    (46, 0, "Quorvia  176 - 200", "46. Quorvia  176 - 200", "Ask", "TwentyFiveButtons", 56, "q", '179,"q/q180/180-",182-204'),
    (47, 0, "Quorvia  201 - 225", "47. Quorvia  201 - 225", "Ask", "TwentyFiveButtons", 56, "q", "205-209,211-230"),
    (48, 0, "Quorvia  226 - 250", "48. Quorvia  226 - 250", "Ask", "TwentyFiveButtons", 56, "q", "231-251,253,256-258"),
    (49, 0, "Quorvia  251 - 275", "49. Quorvia  251 - 275", "Ask", "TwentyFiveButtons", 56, "q", "259,260,262-284"),
    (50, 0, "Quorvia  276 - 300", "50. Quorvia  276 - 300", "Ask", "TwentyFiveButtons", 56, "q", "285-309"),
    (51, 0, "Quorvia  301 - 325", "51. Quorvia  301 - 325", "Ask", "TwentyFiveButtons", 56, "q", "310-325,327-332,334-336"),
    (52, 0, "Quorvia  326 - 350", "52. Quorvia  326 - 350", "Ask", "TwentyFiveButtons", 56, "q", "337-341,401,403-421"),
    (53, 0, "Quorvia  351 - 375", "53. Quorvia  351 - 375", "Ask", "TwentyFiveButtons", 56, "q", "422-446"),
    (54, 0, "Quorvia  376 - 400", "54. Quorvia  376 - 400", "Ask", "TwentyFiveButtons", 56, "q", "447-471"),
    (55, 0, "Quorvia  401 - 425", "55. Quorvia  401 - 425", "Ask", "TwentyFiveButtons", 56, "q", "472-496"),
    (56, 0, "Quorvia  426 - 450", "56. Quorvia  426 - 450", "Ask", "TwentyFiveButtons", 56, "q", "497-500,618-628,630-639"),
    (57, 0, "Quorvia  451 - 475", "57. Quorvia  451 - 475", "Ask", "TwentyFiveButtons", 56, "q", "640-664"),
    (58, 0, "Quorvia  476 - 500", "58. Quorvia  476 - 500", "Ask", "TwentyFiveButtons", 56, "q", "665-689"),
    (59, 0, "Quorvia  501 - 525", "59. Quorvia  501 - 525", "Ask", "TwentyFiveButtons", 56, "q", '690-700,836-841,"q/q842/q842",843-849'),
    (60, 0, "Quorvia  526 - 550", "60. Quorvia  526 - 550", "Ask", "TwentyFiveButtons", 56, "q", "850,851,856,858,859,861,864,868,874,876,895-909"),
    (61, 0, "Quorvia  551 - 575", "61. Quorvia  551 - 575", "Ask", "TwentyFiveButtons", 56, "q", "910-928,930-932,934-936"),
    (62, 0, "Quorvia  576 - 600", "62. Quorvia  576 - 600", "Ask", "TwentyFiveButtons", 56, "q", "937,1000-1009,1011-1024"),
    (63, 0, "Quorvia  601 - 625", "63. Quorvia  601 - 625", "Ask", "TwentyFiveButtons", 56, "q", '1025-1027,"q/q1028/q1028",1029-1049'),
    (64, 0, "Quorvia  626 - 645", "64. Quorvia  626 - 645", "Ask", "TwentyFiveButtons", 56, "q", '1050-1064,1067,1072,1075,"q/q1076/q1076",1077'),
]

# The places of each grid layout.
CAPACITY = {"SixButtons": 6, "EightButtons": 8, "TenButtons": 10, "TwelveButtons": 12,
            "FifteenButtons": 15, "TwentyButtons": 20, "TwentyFiveButtons": 25}


def keys_of(prefix, numbers):
    """The media keys of a topic's clips, in clip order."""
    key = lambda n: "%s/%s%d/%s%d-" % (prefix, prefix, n, prefix, n)
    keys = []
    for token in numbers.split(","):
        token = token.strip()
        if token.startswith('"'):
            keys.append(token.strip('"'))
        elif "*" in token:
            n, times = token.split("*")
            keys += [key(int(n))] * int(times)
        elif "-" in token:
            first, last = token.split("-")
            keys += [key(n) for n in range(int(first), int(last) + 1)]
        else:
            keys.append(key(int(token)))
    return keys


def topic_tooltip(n):
    """The fixed tooltip of topic n's strip button, or "" where it is the series'
    name, which the program takes from the data file at start-up."""
    row = TOPICS[n - 1]
    return row[2] if row[1] == 0 else ""


def topic_pictures(n):
    """The Photo index of each clip of topic n, in clip order."""
    row = TOPICS[n - 1]
    count = len(keys_of(row[7], row[8]))
    return list(row[6]) if isinstance(row[6], list) else [row[6]] * count


# Clips per programme topic.
CLIP_COUNTS = {row[0]: len(keys_of(row[7], row[8])) for row in TOPICS if row[4] == "Paksa"}

# The topics of each programme series, series 1 to 24 in the order of their first topic.
SERIES_TOPICS = [[row[0] for row in TOPICS if row[1] == s] for s in range(1, 25)]

# The question series: one question a clip, numbered on across its topics.
QUESTION_TOPICS = [row[0] for row in TOPICS if row[1] == 0]
QUESTION_COUNT = sum(len(keys_of(row[7], row[8])) for row in TOPICS if row[1] == 0)

# Clips that are parts of one recorded programme and share its excerpt, as
# (first, last) clip numbers within a topic.
SHARED_EXCERPTS = {1: [(7, 8)], 16: [(10, 11)], 22: [(19, 20)], 23: [(1, 3), (5, 7), (9, 10)],
                   32: [(13, 14)], 37: [(1, 2)]}

# Topic 23 opens with the lecture that closes topic 22: its clip 1 is topic 22's
# clip 25 (the same recording), and clips 2 and 3 are that lecture's later parts.
CONTINUED = {23: (22, 25)}

# The one programme clip without an excerpt: (topic, clip).
NO_EXCERPT = {(6, 18)}

# --------------------------------------------------------------------------
# The Bible collections: the nine buttons of the Bible strip, in strip order.
# Collection 1 holds songs and other videos; collections 2 to 9 the New
# Testament in one language each, one clip a book, except that the letters to
# the Corinthians, the Thessalonians and Timothy, the letters of Peter and the
# three letters of John share one clip each (21 clips). A clip opens a page:
# a playlist of the video-sharing site (its 44-character identifier; the site's
# address is the program's) or, for the last song clip, the satellite-map site.
#
#   button, button tooltip, mode, panel title, layout, picture(s), clip titles
# --------------------------------------------------------------------------

SONG_TITLES = [
    "Hymns of the Faithful - Part 1", "Hymns of the Faithful - Part 2", "Songs of Zion",
    "Songs of Thanksgiving", "Films of Faith and Courage", "Bible Questions Answered - Part 1",
    "Bible Questions Answered - Part 2", "Flash Earth",
]

# Book titles, clips 1 to 21. Where a language calls the Gospel of John and the
# letters of John by the same name, clips 4 and 19 carry the same title.
BOOK_TITLES = {
    "TL": ["Mateo", "Marcos", "Lucas", "Juan", "Mga Gawa", "Mga Taga-Roma", "1-2 Mga Taga-Corinto",
           "Mga Taga-Galacia", "Mga Taga-Efeso", "Mga Taga-Filipos", "Mga Taga-Colosas",
           "1-2 Mga Taga-Tesalonica", "1-2 Kay Timoteo", "Kay Tito", "Kay Filemon", "Mga Hebreo",
           "Santiago", "1-2 Pedro", "1-3 Juan", "Judas", "Apocalipsis"],
    "EN": ["Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 & 2 Corinthians", "Galatians",
           "Ephesians", "Philippians", "Colossians", "1 & 2 Thessalonians", "1 & 2 Timothy", "Titus",
           "Philemon", "Hebrews", "James", "1 & 2 Peter", "1, 2 & 3 John", "Jude", "Revelation"],
    "ES": ["Mateo", "Marcos", "Lucas", "Juan", "Hechos", "Romanos", "1 y 2 Corintios", "G\u00e1latas",
           "Efesios", "Filipenses", "Colosenses", "1 y 2 Tesalonicenses", "1 y 2 Timoteo", "Tito",
           "Filem\u00f3n", "Hebreos", "Santiago", "1 y 2 Pedro", "1, 2 y 3 Juan", "Judas", "Apocalipsis"],
    "FR": ["Matthieu", "Marc", "Luc", "Jean", "Actes", "Romains", "Corinthiens", "Galates",
           "\u00c9ph\u00e9siens", "Philippiens", "Colossiens", "Thessaloniciens", "Timoth\u00e9e", "Tite",
           "Phil\u00e9mon", "H\u00e9breux", "Jacques", "Pierre", "Jean", "Jude", "Apocalypse"],
    "DE": ["Matth\u00e4us", "Markus", "Lukas", "Johannes", "Apostelgeschichte", "R\u00f6mer",
           "1. und 2. Korinther", "Galater", "Epheser", "Philipper", "Kolosser",
           "1. und 2. Thessalonicher", "1. und 2. Timotheus", "Titus", "Philemon", "Hebr\u00e4er",
           "Jakobus", "1. und 2. Petrus", "1. bis 3. Johannes", "Judas", "Offenbarung"],
    "IT": ["Matteo", "Marco", "Luca", "Giovanni", "Atti", "Romani", "Corinzi", "Galati", "Efesini",
           "Filippesi", "Colossesi", "Tessalonicesi", "Timoteo", "Tito", "Filemone", "Ebrei", "Giacomo",
           "Pietro", "Giovanni", "Giuda", "Apocalisse"],
    "PT": ["Mateus", "Marcos", "Lucas", "Jo\u00e3o", "Atos", "Romanos", "Cor\u00edntios", "G\u00e1latas",
           "Ef\u00e9sios", "Filipenses", "Colossenses", "Tessalonicenses", "Tim\u00f3teo", "Tito",
           "Filemom", "Hebreus", "Tiago", "Pedro", "Jo\u00e3o", "Judas", "Apocalipse"],
    "NL": ["Matthe\u00fcs", "Markus", "Lukas", "Johannes", "Handelingen", "Romeinen", "Korinthi\u00ebrs",
           "Galaten", "Efezi\u00ebrs", "Filippenzen", "Kolossenzen", "Thessalonicenzen", "Timothe\u00fcs",
           "Titus", "Filemon", "Hebree\u00ebn", "Jakobus", "Petrus", "Johannes", "Judas", "Openbaring"],
}

COLLECTIONS = [
    ("BibleBox01Awit", "Songs and Others", "Awit", "Songs and Others", "EightButtons",
     [74, 75, 76, 77, 78, 79, 22, 47], SONG_TITLES),
    ("BibleBox02Tagalog", "Tagalog Ang Biblia", "Bible", "Tagalog Ang Biblia - Bagong Tipan",
     "TwentyFiveButtons", 80, BOOK_TITLES["TL"]),
    ("BibleBox03English", "King James Bible", "Bible", "King James Bible - New Testament",
     "TwentyFiveButtons", 81, BOOK_TITLES["EN"]),
    ("BibleBox04Spanish", "Spanish Reina-Valera 1909", "Bible", "La Bibia Reina-Valera - El Nuevo Testamento",
     "TwentyFiveButtons", 87, BOOK_TITLES["ES"]),
    ("BibleBox05French", "French Louis Segond 1910", "Bible", "La Bible Louis Segond 1910 - Nouvelle Testament",
     "TwentyFiveButtons", 82, BOOK_TITLES["FR"]),
    ("BibleBox06German", "German Luther 1912", "Bible", "Die Bibel Luther 1912 - Neuer Testament",
     "TwentyFiveButtons", 83, BOOK_TITLES["DE"]),
    ("BibleBox07Italian", "Italian Giovanni Diodati", "Bible", "La Bibbia - Nuovo Testamento",
     "TwentyFiveButtons", 84, BOOK_TITLES["IT"]),
    ("BibleBox08Portuguese", "Portuguese Jo\u00e3o Ferreira de Almeida", "Bible", "A Biblia - Testament Novo",
     "TwentyFiveButtons", 85, BOOK_TITLES["PT"]),
    ("BibleBox09Dutch", "Nederlands StatenVertalings 1715 Bijbel", "Bible", "De Bijbel - Nieuwe Testament",
     "TwentyFiveButtons", 86, BOOK_TITLES["NL"]),
]

# The clip that opens the satellite-map site rather than a playlist: (collection, clip).
MAP_SITE_CLIP = (1, 8)
PLAYLIST_ID_LENGTH = 44
PLAYLIST_ID_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"


def playlist_id(collection, clip):
    """The playlist identifier of one clip: 44 characters of the site's alphabet,
    drawn from a generator of its own seeded by the clip, so that an identifier
    does not change when another collection changes."""
    draw = random.Random(f"playlist {collection} {clip}")
    first = draw.choice(PLAYLIST_ID_CHARACTERS[:62])  # a letter or digit first
    return first + "".join(draw.choice(PLAYLIST_ID_CHARACTERS) for _ in range(PLAYLIST_ID_LENGTH - 1))


def collections():
    out = []
    for n, (button, _, mode, title, layout, pictures, titles) in enumerate(COLLECTIONS, start=1):
        pictures = pictures if isinstance(pictures, list) else [pictures] * len(titles)
        clips = []
        for k, (picture, text) in enumerate(zip(pictures, titles), start=1):
            clip = {"picture": picture, "title": text}
            if (n, k) == MAP_SITE_CLIP:
                clip["site"] = "SatelliteMap"
            else:
                clip["playlist"] = playlist_id(n, k)
            clips.append(clip)
        out.append({"number": n, "button": button, "mode": mode, "title": title, "layout": layout,
                    "clips": clips})
    return out


def check_collections(found):
    assert [c["number"] for c in found] == list(range(1, 10))
    assert [len(c["clips"]) for c in found] == [8] + [21] * 8
    ids = [clip["playlist"] for c in found for clip in c["clips"] if "playlist" in clip]
    assert len(ids) == 175 and len(set(ids)) == 175
    assert all(len(i) == PLAYLIST_ID_LENGTH for i in ids)
    for language in ("FR", "NL", "PT", "IT"):
        assert BOOK_TITLES[language][3] == BOOK_TITLES[language][18], language
    for language in ("TL", "EN", "ES", "DE"):
        assert BOOK_TITLES[language][3] != BOOK_TITLES[language][18], language


# --------------------------------------------------------------------------
# Helpers
# --------------------------------------------------------------------------

rng = random.Random(SEED)


def cap(text):
    return text[:1].upper() + text[1:]


class Pool:
    """Hands out the items of a list in a shuffled order, reshuffling when it
    runs out, so that an item comes back only after all the others."""

    def __init__(self, items):
        self.items = list(items)
        self.queue = []

    def take(self, avoid=()):
        for _ in range(2):
            if not self.queue:
                self.queue = list(self.items)
                rng.shuffle(self.queue)
            for i, item in enumerate(self.queue):
                if item not in avoid:
                    return self.queue.pop(i)
            self.queue = []
        return rng.choice(self.items)


def sentences(pool, count, fields):
    """Draws `count` different sentence templates and fills them."""
    out = []
    avoid = set()
    for _ in range(count):
        template = pool.take(avoid=avoid)
        avoid.add(template)
        out.append(template.format(**fields))
    return out


def excerpt_count():
    """How many sentences follow the opening one: 0 to 3, mostly 1 or 2."""
    return rng.choice([0, 1, 1, 1, 2, 2, 2, 3])


# --------------------------------------------------------------------------
# People of the broadcaster
# --------------------------------------------------------------------------

PREACHERS = [
    ("Pastor Elias Brandt", "his"), ("Minister Jonah Whitcombe", "his"),
    ("Evangelist Aaron Pike", "his"), ("Pastor Caleb Mwangi", "his"),
    ("Sister Ruth Delgado", "her"), ("Brother Tomas Reyes", "his"),
    ("Pastor Gideon Alcaraz", "his"), ("Sister Naomi Hartley", "her"),
    ("Minister Levi Castellano", "his"),
]
GUESTS = [
    ("Dr. Miriam Solberg", "her"), ("Brother Isaac Lindqvist", "him"), ("Sister Grace Abiodun", "her"),
    ("Brother Nathan Kerr", "him"), ("Sister Hannah Voss", "her"), ("Brother Philip Danvers", "him"),
    ("Dr. Stephen Okonkwo", "him"), ("Sister Lydia Marchetti", "her"), ("Brother Felix Amador", "him"),
    ("Pastor Ezra Holloway", "him"), ("Sister Joanna Pryce", "her"), ("Brother Matthias Eberhardt", "him"),
    ("Dr. Abel Nakamura", "him"), ("Sister Deborah Quansah", "her"), ("Brother Silas Wren", "him"),
    ("Sister Priscilla Dunmore", "her"), ("Brother Andrew Tembo", "him"), ("Dr. Rachel Iversen", "her"),
]
VENUES = [
    "the Elmstead chapel", "the Riverside fellowship hall", "the northern district convention",
    "a midweek prayer meeting", "the summer camp meeting in the hills", "the harbour town mission",
    "the anniversary service of the Eastgate congregation", "a Sunday evening gospel meeting",
    "the spring convention at the fairground pavilion",
]

# --------------------------------------------------------------------------
# Excerpt sentences by kind of programme
# --------------------------------------------------------------------------

SERMON_OPEN = [
    "{preacher} preaches from {ref} on {gist}.",
    "Taking {ref} as {pron} text, {preacher} speaks about {gist}.",
    "A sermon on {gist}, preached by {preacher} at {venue}.",
    "In this message from {venue}, {preacher} opens {ref} and dwells on {gist}.",
    "\"{title}\": {preacher} brings a word on {gist}, reading from {ref}.",
    "From the pulpit of {venue}, {preacher} takes up {ref} and {gist}.",
    "What does {ref} say to us today? {preacher} answers with a sermon on {gist}.",
    "{preacher} reads {ref} slowly, verse by verse, and draws from it a message on {gist}.",
]
SERMON_MORE = [
    "The message closes with an invitation and a hymn sung by the whole congregation.",
    "Illustrations from everyday life bring the old text close to the listener.",
    "Along the way the preacher turns to {ref2} to show that the lesson runs through the whole of Scripture.",
    "The service was recorded before a congregation of some {crowd} people.",
    "A short prayer for the sick and the bereaved follows the sermon.",
    "Listeners are urged to open their own Bibles and test every word against the text.",
    "The choir's special number before the sermon is included in full.",
    "Many viewers wrote in after this sermon was first broadcast, asking for it to be shown again.",
    "The closing minutes are an appeal to young people in particular.",
    "The preacher tells how the passage changed the course of a family in the congregation.",
    "Three plain points are drawn from the text and pressed home one by one.",
    "It is a sermon for the weary as much as for the wayward.",
]

STUDY_OPEN = [
    "{teacher} leads a study of {ref}: {gist}.",
    "This lesson opens {ref} and looks at {gist}.",
    "A verse-by-verse study of {ref}, with {teacher}: {gist}.",
    "With charts and maps, {teacher} explains {ref} and {gist}.",
    "How should we read {ref}? {teacher} looks at {gist}.",
    "The class turns to {ref} and considers {gist}.",
    "{teacher} takes the class through {ref}, dwelling on {gist}.",
    "Lesson by lesson the study reaches {ref}: {gist}.",
    "The reading is {ref}, and {teacher} turns from it to {gist}.",
]
STUDY_MORE = [
    "Cross-references from {ref2} help the class see how Scripture explains itself.",
    "Students' questions at the end of the lesson are answered from the text.",
    "A summary of the main points is shown on screen for those who take notes.",
    "The teacher sets a short reading for the week ahead.",
    "Words of the original language are explained where the translation is hard to follow.",
    "The lesson closes with a prayer led by one of the students.",
    "Maps of the ancient world show where the events took place.",
    "The teacher warns against reading into the passage what it does not say.",
    "A worksheet for home study accompanies this lesson.",
    "Practical lessons for family life are drawn at the close.",
    "The class is reminded how this passage ties in with the lessons before it.",
    "Older members of the class share how the passage has helped them over the years.",
    "The session was recorded in the study room of the Elmstead chapel.",
]

TALK_OPEN = [
    "{host} and {guest} take up the question: {question}",
    "In the studio, {host} puts to {guest} a question many viewers ask: {question}",
    "{question} {host} and {guest} search the Scriptures for an answer.",
    "A viewer writes in to ask: {question} {host} and {guest} discuss the answer.",
    "{host} welcomes {guest} to answer a question sent in by a viewer: {question}",
    "Tonight's question: {question} {host} and {guest} open the Bible together.",
    "{guest} joins {host} to consider a question that divides churches: {question}",
    "{host} and {guest} look for a plain answer from the Bible to the question: {question}",
]
TALK_MORE = [
    "Texts from {ref} and {ref2} are read in full.",
    "Viewers who phone in during the broadcast add their own questions.",
    "The discussion ends with a short summary of the answer and the texts behind it.",
    "Common objections are stated fairly and answered one by one.",
    "{host} reminds viewers that the Bible, not tradition, must settle the matter.",
    "The programme was recorded before a small studio audience.",
    "Letters from earlier programmes on the same subject are read at the close.",
    "Both speakers admit where the Scriptures are silent and where they speak plainly.",
    "A booklet on the subject is offered free of charge to viewers who write in.",
    "The guest tells how the question first troubled {guest_pron} many years ago.",
    "History of how the question arose in the churches is briefly told.",
    "The answer is drawn from the plain reading of the text, line upon line.",
]

DOC_OPEN = [
    "{gist_cap}.",
    "The film crew travels to {place}: {gist}.",
    "This documentary tells of {gist}.",
    "Narrated by {host}, this episode tells of {gist}.",
    "From {place}, the programme tells of {gist}.",
    "Filmed on location at {place}, the episode looks back on {gist}.",
]
DOC_MORE = [
    "Archive pictures and old engravings accompany the narration.",
    "Historians and local guides are interviewed along the way.",
    "The episode ends with a reading from {ref}.",
    "Maps show the route step by step.",
    "The programme asks what lessons the story holds for believers today.",
    "Music for the episode was recorded by the Elmstead chamber choir.",
    "Some scenes are acted out by members of the youth fellowship.",
    "Dates and names are shown on screen for students of history.",
    "The crew filmed at dawn to catch the landscape as travellers of old saw it.",
]

MUSIC_OPEN = [
    "{gist_cap}.",
    "{choir} sings {gist}.",
    "From the concert: {gist}.",
    "{choir} and soloists present {gist}.",
]
MUSIC_MORE = [
    "The words are shown on screen so that viewers can sing along.",
    "The accompaniment is piano and organ, with a small string ensemble.",
    "The conductor introduces the piece with a few words about its history.",
    "The audience joins in for the last verse.",
    "A reading from {ref} introduces the song.",
    "The recording was made in the great hall before an audience of {crowd}.",
]

YOUTH_OPEN = [
    "{host} speaks to the youth rally about {gist}.",
    "Young people fill the hall as {host} takes up {gist}.",
    "{gist_cap}: {host} opens {ref} with the young people of the rally.",
    "At the youth rally, {host} tackles {gist}, starting from {ref}.",
    "Straight talk for teenagers on {gist}, with {host}.",
]
YOUTH_MORE = [
    "The youth choir leads the singing before the talk.",
    "Questions from the floor are answered in the second half.",
    "Two young members share how the subject touched their own lives.",
    "The talk ends with time for prayer in small groups.",
    "A quiz on the Bible passage keeps the audience on its toes.",
    "The rally was held in the gymnasium of the Eastgate school.",
    "Texts from {ref2} are read by members of the youth fellowship.",
]

KIDS_OPEN = [
    "{host} and the puppets tell the story of {gist}.",
    "Story time in the Bible Corner: {gist}.",
    "The children learn about {gist}, with songs and a craft to make at home.",
    "{host} tells the children the story of {gist}, from {ref}.",
]
KIDS_MORE = [
    "The memory verse for the week is {verse}.",
    "Parents will find a colouring page to go with the story.",
    "The puppet Barnaby asks the questions every child wants to ask.",
    "The children's choir sings a song about the story.",
    "A short quiz closes the programme.",
]

TESTIMONY_OPEN = [
    "{name} tells how {gist}.",
    "In {pron} own words, {name} tells how {gist}.",
    "{host} listens as {name} tells how {gist}.",
]
TESTIMONY_MORE = [
    "{host} asks the questions.",
    "The text that changed everything was {ref}.",
    "Family members add their own memories of that time.",
    "The testimony closes with a word of encouragement to viewers in the same situation.",
    "It is a story of patience, prayer and the faithfulness of God.",
]

EXTRAS = {
    "sermon": (SERMON_OPEN, SERMON_MORE), "study": (STUDY_OPEN, STUDY_MORE),
    "talk": (TALK_OPEN, TALK_MORE), "doc": (DOC_OPEN, DOC_MORE), "music": (MUSIC_OPEN, MUSIC_MORE),
    "youth": (YOUTH_OPEN, YOUTH_MORE), "kids": (KIDS_OPEN, KIDS_MORE),
    "testimony": (TESTIMONY_OPEN, TESTIMONY_MORE),
}

# Supporting references that an excerpt may add to its main one.
SUPPORTING_REFS = [
    "Romans 15:4", "2 Timothy 3:16-17", "Hebrews 11", "Psalm 119", "Isaiah 55:8-11", "1 Corinthians 10:11",
    "John 14", "Acts 17:11", "Proverbs 3:5-6", "James 1", "1 Peter 2", "Deuteronomy 6:4-9",
    "Matthew 28:18-20", "Ephesians 2:8-10", "Philippians 4", "Colossians 3", "1 John 4", "Micah 6:8",
    "Ecclesiastes 12:13-14", "Galatians 5:22-23", "Joshua 1:8-9", "Luke 24:27", "Titus 2:11-14",
]


class ExcerptWriter:
    """Composes excerpts of one kind for one topic without repeating a sentence
    template until the topic has used them all."""

    def __init__(self, kind):
        opening, more = EXTRAS[kind]
        self.opening = Pool(opening)
        self.more = Pool(more)

    def write(self, fields, opening=None):
        fields = dict(fields)
        fields.setdefault("ref2", rng.choice(SUPPORTING_REFS))
        fields.setdefault("crowd", rng.choice(["two hundred", "three hundred", "five hundred", "eight hundred", "a thousand"]))
        if "gist" in fields:
            fields["gist_cap"] = cap(fields["gist"])
        if opening is None:
            opening = self.opening.take().format(**fields)
        parts = [opening] + sentences(self.more, excerpt_count(), fields)
        return "EXCERPT: " + " ".join(parts)

# --------------------------------------------------------------------------
# Series 1: recorded debates. Topic 1's texts are written out in full.
# --------------------------------------------------------------------------

DEBATES = [
    ("Elmstead ministers and the Riverside fellowship debate: Is the Sabbath still binding?",
     "Two preachers meet before a full hall to argue whether the seventh-day rest still binds believers today, reading the commandments side by side with the letters of Paul."),
    ("Elmstead speakers and a Unitarian panel debate: Is Christ God?",
     "The panel presses the question of the Trinity; the Elmstead side answers from the Gospel of John and the first chapter of Hebrews, verse by verse."),
    ("Elmstead ministers and a charismatic pastor debate: Are tongues for today?",
     "A discussion of the gifts of the Spirit, what the day of Pentecost showed, and whether the miraculous gifts ended with the apostles."),
    ("Elmstead ministers and a Baptist elder debate: Is baptism needed for salvation?",
     "Both sides open the Book of Acts and ask what the first converts were told to do, and what the thief on the cross tells us."),
    ("Elmstead speakers and a Catholic apologist debate: Who founded the Church?",
     "The rock of Matthew 16 is read and reread: is it Peter, his confession, or Christ himself? The audience asks the closing questions."),
    ("Elmstead ministers and an Adventist speaker debate: What happens when we die?",
     "Sleep of the soul or conscious rest? The debaters walk through Ecclesiastes, the rich man and Lazarus, and the promise of the resurrection."),
    ("Elmstead ministers and an evangelical panel debate: Once saved, always saved?",
     "Can a believer fall away? The first evening sets out the texts each side relies on, from the Gospel of John to the warnings of Hebrews 6."),
    ("Elmstead speakers and a free-thinkers' club debate: Does God exist?",
     "A debate with unbelievers on creation, conscience and the reliability of the Scriptures, held before a university audience."),
    ("Elmstead ministers and a Pentecostal bishop debate: Must a preacher be paid?",
     "Tithes, offerings and the labour of the apostles: the debaters ask how the early churches supported those who preached."),
    ("Elmstead ministers and a Reformed teacher debate: Is man saved by faith alone?",
     "James chapter 2 and Romans chapter 4 are set side by side as the two sides ask what kind of faith saves."),
    ("Elmstead speakers and an interfaith panel debate: Is the Bible the only rule of faith?",
     "Tradition, councils and the written word: the closing debate of the series asks where a believer should look for the final word."),
]


def debates():
    for title, text in DEBATES:
        yield {"title": title, "excerpt": "EXCERPT: " + text}


# --------------------------------------------------------------------------
# Series 2: sermons
# --------------------------------------------------------------------------

SERMONS = [
    ("When the Brook Dries Up", "1 Kings 17:1-16", "trusting God when what he provided runs out"),
    ("The Potter's House", "Jeremiah 18:1-6", "how God reshapes a life that has been marred"),
    ("Bread Enough and to Spare", "Luke 15:11-24", "the welcome the father gives to a son who comes home"),
    ("A Lamp unto My Feet", "Psalm 119:105", "letting the Scriptures guide the decisions of every day"),
    ("Count the Cost", "Luke 14:25-33", "what it means to follow Christ with open eyes"),
    ("Salt That Has Lost Its Savour", "Matthew 5:13-16", "the influence a believer is meant to have on those around him"),
    ("The Valley of Dry Bones", "Ezekiel 37:1-14", "the power of God's word to bring life where there is none"),
    ("Almost Persuaded", "Acts 26:24-29", "the danger of putting off a decision for Christ"),
    ("The Second Mile", "Matthew 5:38-48", "going beyond what duty demands"),
    ("Redeeming the Time", "Ephesians 5:15-17", "using well the days we are given"),
    ("The Widow's Two Mites", "Mark 12:41-44", "giving that God measures by the heart and not by the sum"),
    ("Grieve Not the Spirit", "Ephesians 4:25-32", "speech and conduct that honour the Holy Spirit"),
    ("Be Not Weary in Well Doing", "Galatians 6:7-10", "perseverance in doing good when no one seems to notice"),
    ("Choose You This Day", "Joshua 24:14-15", "the choice that every household must make"),
    ("Where Are the Nine?", "Luke 17:11-19", "the gratitude of the one healed leper who came back"),
    ("Treasures in Heaven", "Matthew 6:19-21", "where the investments of the heart are laid up"),
    ("The Refiner's Fire", "Malachi 3:1-3", "trials that purify faith like silver in the furnace"),
    ("Wells Without Water", "2 Peter 2:17-22", "the emptiness of teaching that promises much and gives nothing"),
    ("Lord, Teach Us to Pray", "Luke 11:1-13", "the pattern of prayer Christ gave his disciples"),
    ("A Brand Plucked from the Fire", "Zechariah 3:1-5", "the grace that takes away filthy garments and gives clean ones"),
    ("Lest We Forget", "Deuteronomy 8:1-18", "remembering the Lord in days of plenty"),
    ("The Fig Tree That Bore No Fruit", "Luke 13:6-9", "the patience of God and the season of grace"),
]


def sermons():
    writer = ExcerptWriter("sermon")
    preachers = Pool(PREACHERS)
    venues = Pool(VENUES)
    for title, ref, gist in SERMONS:
        preacher, pron = preachers.take()
        fields = {"title": title, "ref": ref, "gist": gist, "preacher": preacher, "pron": pron, "venue": venues.take()}
        shape = rng.randrange(3)
        if shape == 0:
            full = f"{title} ({ref})"
        elif shape == 1:
            full = f"{title} \u2014 {preacher}"
        else:
            full = f"\"{title}\": {preacher} at {fields['venue']}"
        yield {"title": full, "excerpt": writer.write(fields)}


# --------------------------------------------------------------------------
# Series 3: youth rally
# --------------------------------------------------------------------------

YOUTH = [
    ("Standing Firm When Everyone Else Gives In", "Daniel 1:8", "peer pressure and the courage to be different"),
    ("Dating God's Way", "2 Corinthians 6:14", "friendship, courtship and choosing a partner"),
    ("Who Am I? Finding Your Worth in Christ", "Psalm 139:13-16", "identity, self-worth and the love of the Creator"),
    ("Online and Under Pressure", "Philippians 4:8", "what we watch, share and read on our screens"),
    ("Remember Now Thy Creator", "Ecclesiastes 12:1", "giving the years of youth to God"),
    ("Let No Man Despise Thy Youth", "1 Timothy 4:12", "being an example in word, conduct, love, faith and purity"),
    ("The Prodigal in All of Us", "Luke 15:11-32", "running away and coming home"),
    ("Choosing a Career That Honours God", "Colossians 3:23-24", "work, ambition and calling"),
    ("Anger, Anxiety and the Peace of God", "Philippians 4:6-7", "handling strong feelings with prayer"),
    ("Why Go to Church?", "Hebrews 10:24-25", "the place of the congregation in a young believer's life"),
    ("Faith and Science at School", "Hebrews 11:3", "answering classmates who say the Bible is out of date"),
    ("The Forgotten Commandment: Honour Your Parents", "Ephesians 6:1-3", "living at home with respect and patience"),
    ("Friends Who Lead You Astray", "Proverbs 13:20", "choosing companions wisely"),
    ("When God Feels Far Away", "Psalm 13", "doubt, silence and the honesty of the psalms"),
    ("Baptism: Are You Ready?", "Acts 8:35-38", "what it means to be baptised and why it matters"),
    ("Money, Phones and Wanting More", "1 Timothy 6:6-10", "contentment in a world that always sells something new"),
]


def youth():
    writer = ExcerptWriter("youth")
    hosts = Pool(["Brother Tomas Reyes", "Sister Naomi Hartley", "Brother Nathan Kerr", "Sister Joanna Pryce"])
    for title, ref, gist in YOUTH:
        host = hosts.take()
        fields = {"title": title, "ref": ref, "gist": gist, "host": host}
        full = rng.choice([title, f"{title} \u2014 {host}", f"Youth Rally: {title}"])
        yield {"title": full, "excerpt": writer.write(fields)}


# --------------------------------------------------------------------------
# Series 4: a study of the Gospels, lesson by lesson
# --------------------------------------------------------------------------

GOSPELS = [
    ("The Word Became Flesh", "John 1:1-18", "the eternal Word who was with God and was God, and who came to dwell among us"),
    ("The Birth of John the Baptist Foretold", "Luke 1:5-25", "the promise given to the aged priest Zacharias in the temple"),
    ("The Angel's Message to Mary", "Luke 1:26-38", "Gabriel's visit to a young woman of Nazareth"),
    ("The Birth of Jesus in Bethlehem", "Luke 2:1-20", "the census, the manger and the shepherds' visit"),
    ("The Visit of the Wise Men", "Matthew 2:1-12", "the star, King Herod's fear and the gifts of the Magi"),
    ("The Boy Jesus in the Temple", "Luke 2:41-52", "the twelve-year-old in his Father's house"),
    ("The Preaching of John the Baptist", "Matthew 3:1-12", "the voice crying in the wilderness and the call to repent"),
    ("The Baptism of Jesus", "Matthew 3:13-17", "the Spirit descending like a dove and the voice from heaven"),
    ("The Temptation in the Wilderness", "Matthew 4:1-11", "three temptations, each answered with 'It is written'"),
    ("The Wedding at Cana", "John 2:1-11", "the first of the signs, water turned into wine"),
    ("Nicodemus and the New Birth", "John 3:1-21", "a conversation by night about being born of water and of the Spirit"),
    ("The Woman at the Well", "John 4:1-42", "living water offered to a Samaritan woman"),
    ("The Calling of the Fishermen", "Luke 5:1-11", "a net full of fish and the call to catch men"),
    ("The Beatitudes", "Matthew 5:1-12", "the blessings that open the Sermon on the Mount"),
    ("Salt and Light", "Matthew 5:13-20", "the disciple's place in the world and the fulfilling of the law"),
    ("The Lord's Prayer", "Matthew 6:5-15", "prayer in secret and the pattern Jesus gave"),
    ("Do Not Worry", "Matthew 6:25-34", "the birds of the air, the lilies of the field and seeking the Kingdom first"),
    ("The Two Builders", "Matthew 7:24-29", "the house on the rock and the house on the sand"),
    ("The Centurion's Faith", "Luke 7:1-10", "a Roman officer who asked Jesus only to say the word"),
    ("The Parable of the Sower", "Mark 4:1-20", "four kinds of ground and four ways of hearing the word"),
    ("Calming the Storm", "Mark 4:35-41", "the wind and the sea obeying the voice of Jesus"),
    ("Jairus' Daughter and the Woman Who Touched His Garment", "Mark 5:21-43", "two healings woven into one journey"),
    ("Feeding the Five Thousand", "John 6:1-14", "five loaves, two fish and twelve baskets left over"),
    ("Walking on the Water", "Matthew 14:22-33", "Peter's step of faith and his cry for help"),
    ("Peter's Confession at Caesarea Philippi", "Matthew 16:13-20", "the question 'Who do you say that I am?'"),
    ("The Transfiguration", "Matthew 17:1-13", "Moses and Elijah on the mountain and the glory of the Son"),
    ("The Good Samaritan", "Luke 10:25-37", "a lawyer's question, 'Who is my neighbour?'"),
    ("The Lost Sheep, the Lost Coin and the Lost Son", "Luke 15", "three parables of joy over what was found"),
    ("The Rich Man and Lazarus", "Luke 16:19-31", "a story of two men, before and after death"),
    ("The Raising of Lazarus", "John 11:1-44", "'I am the resurrection and the life' at the tomb in Bethany"),
    ("Zacchaeus", "Luke 19:1-10", "a chief tax collector in a sycamore tree"),
    ("The Triumphal Entry", "Matthew 21:1-11", "the King riding into Jerusalem on a donkey"),
    ("The Signs of His Coming", "Matthew 24:1-31", "the disciples' questions about the end of the age"),
    ("The Last Supper", "Luke 22:7-23", "the Passover meal and the new covenant in his blood"),
    ("Gethsemane", "Mark 14:32-42", "'not my will, but thine' in the garden at night"),
    ("The Trial before Pilate", "John 18:28-19:16", "the governor's question, 'What is truth?'"),
    ("The Crucifixion", "Luke 23:26-49", "the cross, the two thieves and the words spoken from Calvary"),
    ("The Empty Tomb", "John 20:1-18", "Mary Magdalene in the garden on the first day of the week"),
    ("The Road to Emmaus", "Luke 24:13-35", "two disciples whose hearts burned as the Scriptures were opened"),
    ("The Great Commission", "Matthew 28:16-20", "the charge to make disciples of all nations"),
]


def study(lessons, teachers):
    """Lessons of a Bible study, each (heading, title, reference, gist); the
    teachers take the lessons in turn."""
    writer = ExcerptWriter("study")
    teachers = Pool(teachers)
    for heading, title, ref, gist in lessons:
        fields = {"title": title, "ref": ref, "gist": gist, "teacher": teachers.take()}
        yield {"title": heading, "excerpt": writer.write(fields)}


def numbered(lessons, teacher):
    return study(((f"Lesson {n}: {title} ({ref})", title, ref, gist)
                  for n, (title, ref, gist) in enumerate(lessons, start=1)), [teacher])


def documentary(episodes, host):
    """Episodes of a documentary series, each (heading, place, gist)."""
    writer = ExcerptWriter("doc")
    for heading, place, gist in episodes:
        fields = {"gist": gist, "place": place, "host": host, "ref": rng.choice(SUPPORTING_REFS)}
        yield {"title": heading, "excerpt": writer.write(fields)}


# --------------------------------------------------------------------------
# Questions: the question series, and the talk shows that answer questions
# --------------------------------------------------------------------------

THEMES = [
    "prayer", "forgiveness", "baptism", "the Lord's Supper", "the Holy Spirit", "the second coming of Christ",
    "the resurrection of the dead", "grace and works", "faith", "repentance", "the Sabbath day",
    "tithing and giving", "marriage", "divorce and remarriage", "the church", "the Kingdom of God", "heaven",
    "the judgement", "the law of Moses", "the covenants", "temptation", "humility", "suffering", "hope",
    "love of neighbour", "obedience", "worship", "singing in church", "creation", "the deity of Christ",
    "angels", "the devil", "spiritual gifts", "salvation", "predestination", "holiness", "the fruit of the Spirit",
    "fellowship", "persecution", "stewardship", "pride", "anger", "envy", "honesty", "contentment",
    "the fear of God", "discipleship", "evangelism", "false teachers", "the last days", "raising children",
    "the work of elders", "unity among believers", "the cross", "mercy", "wisdom", "the tongue", "riches",
    "work and rest", "healing", "miracles", "prophecy", "idolatry", "the conscience", "fasting",
    "the soul", "hell", "the new birth", "assurance of salvation", "the priesthood of believers",
]
# Themes that a believer is warned against or has to bear, not ones he seeks,
# and themes that only make sense as a subject of teaching.
DARK_THEMES = {"temptation", "suffering", "pride", "anger", "envy", "the devil", "persecution", "false teachers",
               "idolatry", "hell", "divorce and remarriage", "riches", "the judgement", "the last days"}
NOT_A_THING = {"grace and works", "tithing and giving", "work and rest", "raising children", "singing in church",
               "the work of elders", "the tongue"}
# Themes that belong to the New Testament.
NEW_TESTAMENT = {"baptism", "the Lord's Supper", "the fruit of the Spirit", "the church", "spiritual gifts",
                 "the work of elders", "the deity of Christ", "the new birth", "the priesthood of believers",
                 "evangelism", "discipleship", "assurance of salvation", "the cross", "unity among believers",
                 "the second coming of Christ", "singing in church"}
# (template, themes it does not fit)
THEME_TEMPLATES = [
    ("What does the Bible teach about {t}?", set()),
    ("What did Jesus teach about {t}?", {"the fruit of the Spirit", "the work of elders", "spiritual gifts", "singing in church"}),
    ("What did the apostles write about {t}?", set()),
    ("What does the Old Testament say about {t}?", NEW_TESTAMENT),
    ("Why is {t} important for a Christian?", DARK_THEMES | NOT_A_THING),
    ("How can a new believer come to understand {t}?", DARK_THEMES | NOT_A_THING),
    ("What are the most common misunderstandings about {t}?", set()),
]
ACTS = [
    "eat blood", "celebrate birthdays", "wear jewellery", "take an oath in court", "lend money at interest",
    "join a labour union", "serve in the army", "drink wine", "buy a lottery ticket", "marry an unbeliever",
    "cremate the dead", "keep statues of saints at home", "call a minister 'Father'", "pray to the dead",
    "get a tattoo", "work on a Sunday", "watch films at the cinema", "dance at a wedding", "smoke",
    "divorce a spouse who has been unfaithful", "sue a fellow believer", "vote in elections",
    "keep a pet in the house", "practise yoga", "read horoscopes", "cut ties with a relative who mocks the faith",
    "buy things on credit", "hold a wake for the dead", "celebrate Halloween", "use birth control",
    "play cards", "swear by heaven", "lie to protect someone's life", "hunt for sport", "join a secret society",
]
DEEDS = [
    ("Cain", "kill his brother Abel"), ("God", "accept Abel's offering but not Cain's"),
    ("Moses", "strike the rock instead of speaking to it"), ("Jonah", "flee from the presence of the Lord"),
    ("Lot's wife", "look back at Sodom"), ("God", "harden Pharaoh's heart"), ("Jacob", "deceive his father Isaac"),
    ("Abraham", "say that Sarah was his sister"), ("David", "refuse to harm King Saul"),
    ("Jesus", "curse the fig tree"), ("Jesus", "speak to the crowds in parables"),
    ("Peter", "deny the Lord three times"), ("Judas", "betray Jesus for thirty pieces of silver"),
    ("Jesus", "weep at the tomb of Lazarus when he knew he would raise him"),
    ("God", "command Abraham to offer up Isaac"), ("Uzzah", "die when he touched the ark"),
    ("Elijah", "run from Jezebel after the victory on Mount Carmel"), ("Saul", "visit the witch of Endor"),
    ("Solomon", "turn to other gods in his old age"), ("Esau", "sell his birthright"),
    ("Jesus", "tell the healed leper to tell no one"), ("Paul", "circumcise Timothy but not Titus"),
    ("Paul and Barnabas", "part company"), ("Ananias and Sapphira", "die for a lie"),
    ("Thomas", "doubt the resurrection"), ("John the Baptist", "send disciples to ask if Jesus was the one to come"),
    ("Jesus", "ask to be baptised by John"), ("the Israelites", "wander forty years in the wilderness"),
    ("Samson", "tell Delilah the secret of his strength"), ("Jephthah", "make his vow"),
    ("God", "choose Jacob over Esau"), ("the disciples", "fail to cast out the demon in Mark 9"),
    ("Jesus", "call Peter 'Satan'"), ("Naaman", "dip seven times in the Jordan"), ("Gideon", "ask for a sign with the fleece"),
    ("Moses", "break the tablets of the law"), ("Job", "curse the day he was born"),
    ("Nicodemus", "come to Jesus by night"), ("Paul", "appeal to Caesar"), ("Jesus", "overturn the tables in the temple"),
    ("Rahab", "hide the spies"), ("Eli", "lose the priesthood for his house"), ("Hosea", "marry an unfaithful wife"),
]
FIGURES = [
    ("Melchizedek", "him"), ("Nicodemus", "him"), ("Enoch", "him"), ("Lydia of Thyatira", "her"),
    ("Barnabas", "him"), ("Apollos", "him"), ("the Queen of Sheba", "her"), ("Nimrod", "him"),
    ("Cornelius", "him"), ("Simon the sorcerer", "him"), ("Dorcas", "her"), ("Onesimus", "him"),
    ("Demas", "him"), ("Mary Magdalene", "her"), ("Joseph of Arimathea", "him"), ("Boaz", "him"),
    ("Balaam", "him"), ("Caleb", "him"), ("Huldah the prophetess", "her"), ("Philip the evangelist", "him"),
    ("Stephen", "him"), ("Jethro", "him"), ("Abigail", "her"), ("Gamaliel", "him"), ("Lazarus of Bethany", "him"),
    ("the Ethiopian eunuch", "him"), ("Ahithophel", "him"), ("Phinehas", "him"), ("Priscilla", "her"),
    ("Mordecai", "him"), ("Korah", "him"), ("Zacchaeus", "him"), ("Bathsheba", "her"), ("Tychicus", "him"),
    ("Epaphras", "him"), ("Nebuchadnezzar", "him"),
]
PHRASES = [
    ("the unpardonable sin", "Matthew 12:31-32"), ("the sons of God", "Genesis 6:2"),
    ("baptised for the dead", "1 Corinthians 15:29"), ("the spirits in prison", "1 Peter 3:19"),
    ("the seventy weeks", "Daniel 9:24"), ("the mark of the beast", "Revelation 13:16-17"),
    ("a sin unto death", "1 John 5:16"), ("the unknown god", "Acts 17:23"), ("the keys of the kingdom", "Matthew 16:19"),
    ("born of water and of the Spirit", "John 3:5"), ("the abomination of desolation", "Matthew 24:15"),
    ("the thorn in the flesh", "2 Corinthians 12:7"), ("the image of God", "Genesis 1:27"),
    ("the day star", "2 Peter 1:19"), ("the book of life", "Revelation 20:12"),
    ("the baptism of fire", "Matthew 3:11"), ("the least in the kingdom of heaven", "Matthew 11:11"),
    ("the first resurrection", "Revelation 20:5-6"), ("the man of sin", "2 Thessalonians 2:3"),
    ("the tree of the knowledge of good and evil", "Genesis 2:17"), ("the bread of life", "John 6:35"),
    ("the strait gate", "Matthew 7:13-14"), ("the fulness of the Gentiles", "Romans 11:25"),
    ("the whole armour of God", "Ephesians 6:11"), ("the sin of the world", "John 1:29"),
    ("the mustard seed", "Matthew 13:31-32"), ("the morning star", "Revelation 2:28"),
    ("the new Jerusalem", "Revelation 21:2"), ("a royal priesthood", "1 Peter 2:9"),
    ("the leaven of the Pharisees", "Matthew 16:6"), ("the sign of Jonah", "Matthew 12:39-40"),
    ("the bottomless pit", "Revelation 9:1"), ("the outer darkness", "Matthew 8:12"),
    ("the Lamb's wife", "Revelation 21:9"), ("the elect lady", "2 John 1"), ("the son of perdition", "John 17:12"),
    ("the still small voice", "1 Kings 19:12"), ("the angel of the Lord", "Judges 6:11-12"),
]
PAIRS = [
    ("a disciple", "an apostle"), ("the old covenant", "the new covenant"), ("grace", "mercy"),
    ("the soul", "the spirit"), ("Sheol", "Gehenna"), ("a bishop", "a deacon"), ("repentance", "remorse"),
    ("the Kingdom of God", "the Kingdom of Heaven"), ("a prophet", "a priest"), ("faith", "belief"),
    ("justification", "sanctification"), ("the law", "the commandments"), ("praise", "worship"),
    ("a Pharisee", "a Sadducee"), ("the tabernacle", "the temple"), ("an angel", "a cherub"),
    ("forgiving", "forgetting"), ("a church", "a denomination"), ("sin", "iniquity"),
    ("a parable", "an allegory"), ("the first death", "the second death"), ("Hades", "Paradise"),
    ("the Sabbath", "the Lord's Day"), ("a miracle", "a sign"), ("knowledge", "wisdom"),
]
SITUATIONS = [
    "a fellow church member sins against him", "his parents forbid him to be baptised",
    "her employer asks her to lie to a customer", "he is asked to work on the day of worship",
    "a friend denies the resurrection", "she is invited to a wedding in another church",
    "his prayers seem to go unanswered", "a preacher teaches something not found in the Bible",
    "a neighbour keeps borrowing and never returns anything", "his children stop attending church",
    "he is mocked at work for his faith", "a relative asks her to take part in a ceremony for the dead",
    "he cannot forgive someone who hurt him", "she doubts whether God has forgiven her",
    "his government passes a law against his conscience", "a member of the congregation falls into sin",
    "she finds money that is not hers", "he is tempted to cheat in an examination",
    "a loved one is dying without faith", "she is offered a job in a gambling house",
    "two elders of the church quarrel", "his spouse is not a believer",
    "she is asked to swear an oath as a witness", "he loses everything in a disaster",
    "a stranger at the door asks for money", "someone claims to have a new revelation from God",
    "her friends invite her to a fortune teller", "he has been wronged in a business deal",
    "a church member spreads gossip", "the church is divided over music in worship",
]
MENTIONS = [
    "dinosaurs", "the rapture", "purgatory", "guardian angels", "the age of the earth", "reincarnation",
    "the name Lucifer", "Christmas", "Easter", "the rosary", "the Trinity by that word", "life on other worlds",
    "the pope", "a secret rapture before the tribulation", "limbo", "the sign of the cross", "holy water",
    "cremation", "the pyramids of Egypt", "the end of the world in the year two thousand", "unicorns",
    "the lost tribes of Israel", "the Antichrist by name", "the Ark of the Covenant after the exile",
]
CANS = [
    ("a person who has been baptised", "still be lost"), ("the dead", "speak to the living"),
    ("a Christian", "be possessed by a demon"), ("a woman", "preach in the church"),
    ("a divorced man", "serve as an elder"), ("an unbaptised believer", "take the Lord's Supper"),
    ("a person", "be saved without knowing Christ"), ("God", "change his mind"),
    ("a Christian", "lose the Holy Spirit"), ("angels", "marry"), ("Satan", "read our thoughts"),
    ("a child", "commit sin"), ("a believer", "know the day of Christ's return"),
    ("prayer", "heal the sick today"), ("a church", "change its doctrine"), ("a person", "be baptised twice"),
    ("the saints in heaven", "see what happens on earth"), ("a suicide", "be forgiven"),
    ("a Christian", "be rich"), ("we", "understand the Bible without a teacher"),
]
HOW_MANY = [
    "wise men came to see the infant Jesus", "times did Peter deny the Lord", "books are there in the Bible",
    "days and nights was Jesus in the tomb", "people were saved in Noah's ark", "disciples did Jesus send out two by two",
    "years did the Israelites spend in Egypt", "times should we forgive a brother who sins against us",
    "sons did Jacob have", "churches are addressed in the book of Revelation", "people were fed with five loaves",
    "times did Jesus appear after his resurrection", "languages were spoken on the day of Pentecost",
    "witnesses are needed to settle a matter in the church", "commandments did God give at Sinai",
]
SAYINGS = [
    "God helps those who help themselves", "cleanliness is next to godliness", "money is the root of all evil",
    "spare the rod and spoil the child", "this too shall pass", "God works in mysterious ways",
    "the lion shall lie down with the lamb", "to thine own self be true", "pride goes before a fall",
    "God will not give you more than you can bear", "hate the sin, love the sinner",
    "charity begins at home", "the Lord loves a cheerful giver",
]
VERSES = [
    ("Matthew 16:28", "some standing there would not taste death before seeing the Son of Man coming in his kingdom"),
    ("John 14:2", "in the Father's house are many mansions"), ("Matthew 5:48", "we must be perfect"),
    ("Genesis 1:26", "God said 'Let us make man'"), ("1 Corinthians 11:10", "a woman ought to have power on her head because of the angels"),
    ("Luke 14:26", "we must hate father and mother"), ("Matthew 10:34", "Jesus came not to send peace but a sword"),
    ("James 5:14", "the sick should call for the elders to anoint them with oil"),
    ("Romans 13:1", "every soul must be subject to the higher powers"), ("Ecclesiastes 9:5", "the dead know not anything"),
    ("Matthew 19:24", "a camel can pass through the eye of a needle more easily than a rich man enter the kingdom"),
    ("John 20:23", "the disciples could remit sins"), ("1 Timothy 2:15", "women shall be saved in childbearing"),
    ("Hebrews 6:4-6", "it is impossible to renew some people to repentance"), ("Mark 16:18", "believers shall take up serpents"),
    ("Matthew 23:9", "we should call no man father on earth"), ("Proverbs 22:6", "a child trained in the right way will not depart from it"),
    ("Malachi 4:5", "Elijah would come before the great day of the Lord"), ("Revelation 3:20", "Christ stands at the door and knocks"),
    ("Isaiah 14:12", "Lucifer fell from heaven"), ("2 Corinthians 5:17", "anyone in Christ is a new creature"),
    ("Luke 23:43", "the thief would be with Jesus in paradise that day"), ("Matthew 18:20", "where two or three gather Christ is among them"),
    ("1 Corinthians 7:14", "the unbelieving husband is sanctified by the wife"), ("Galatians 3:28", "there is neither male nor female in Christ"),
    ("John 10:16", "Christ has other sheep not of this fold"), ("Jude 9", "Michael disputed with the devil about the body of Moses"),
    ("Amos 3:7", "God does nothing without revealing his secret to the prophets"),
]
SHOULDS = [
    ("women", "cover their heads when they pray"), ("churches", "hold their services on Saturday"),
    ("believers", "keep Christmas and Easter"), ("a church", "use musical instruments in worship"),
    ("infants", "be baptised"), ("Christians", "keep the food laws of Leviticus"),
    ("the Lord's Supper", "be taken every Sunday"), ("believers", "wash one another's feet"),
    ("Christians", "pay tithes of all their income"), ("a congregation", "have one pastor or several elders"),
    ("baptism", "be by immersion"), ("believers", "lift their hands when they pray"),
    ("churches", "own buildings"), ("Christians", "go to doctors or trust in prayer alone"),
    ("a believer", "make vows to God"), ("Christians", "greet one another with a holy kiss"),
    ("the church", "support widows from its treasury"), ("Christians", "keep the feasts of Israel"),
    ("preachers", "wear special robes"), ("new converts", "be taught before they are baptised"),
]
FATES = [
    "those who never heard the gospel", "infants who die", "people of other religions who lived good lives",
    "the thief on the cross", "those who died in the flood", "the people of Sodom", "Judas Iscariot",
    "the fallen angels", "those who lived before Moses", "the unborn",
]
EVILS = [
    "innocent children to suffer", "wars between nations", "earthquakes and floods", "the wicked to prosper",
    "good people to die young", "sickness in the lives of believers", "Satan to go on tempting us",
    "false religions to flourish", "his people to be persecuted", "famine in the world",
]
ASSERTIONS = [
    "Jesus had brothers and sisters", "Mary Magdalene was a sinful woman", "the apostle Peter was the first pope",
    "the Bible forbids eating pork", "Jesus was born on the twenty-fifth of December", "there were three wise men",
    "Adam and Eve ate an apple", "the Bible says the world is flat", "Moses wrote the account of his own death",
    "Paul was a tentmaker", "the apostle John never died", "the devil was once an angel",
    "Noah's ark has been found", "Jesus spoke Aramaic", "the Bible has been changed over the centuries",
    "the thief on the cross was never baptised", "Cain married his sister", "angels have wings",
    "Solomon had seven hundred wives", "the Sabbath was changed to Sunday by an emperor",
]
STORIES = [
    "the parable of the ten virgins", "the fall of the walls of Jericho", "the widow of Zarephath",
    "the parable of the talents", "Naboth's vineyard", "the burning bush", "the tower of Babel",
    "the healing at the pool of Bethesda", "the parable of the unjust steward", "the widow's oil",
    "Balaam's donkey", "the parable of the wedding feast", "the golden calf", "the call of Samuel",
    "the shipwreck of Paul", "the judgement of Solomon", "the ten lepers", "the rich young ruler",
    "Jacob's ladder", "the parable of the unforgiving servant", "the bronze serpent", "the writing on the wall",
    "Gideon's three hundred", "the Philippian jailer", "the widow's mite", "Nehemiah's wall",
    "Elijah and the prophets of Baal", "Peter's release from prison", "the parable of the mustard seed",
    "the twelve spies", "the story of Ruth and Naomi", "the raising of the widow's son at Nain",
    "the parable of the workers in the vineyard", "Joseph and his brothers", "the manna in the wilderness",
]
HOW_TO = [
    "overcome the fear of death", "know God's will for my life", "be sure my sins are forgiven",
    "stop worrying about the future", "read the Bible with understanding", "lead my family in prayer",
    "share my faith with a friend", "find a faithful church in a new town", "forgive my father",
    "grow in faith", "resist temptation", "pray when I have no words", "comfort a grieving friend",
    "prepare for baptism", "help a friend who has left the church", "honour parents who do not believe",
    "use my time as a good steward", "control my temper", "overcome loneliness", "make peace with my brother",
    "keep my thoughts pure", "give thanks in hard times", "teach my children to pray", "serve in my congregation",
    "be content with what I have",
]
WORDS = [
    "hallelujah", "amen", "maranatha", "hosanna", "selah", "Emmanuel", "gospel", "Messiah", "Christ",
    "Ichabod", "Bethel", "Ebenezer", "Sabaoth", "propitiation", "atonement", "redemption", "covenant",
    "apostle", "evangelist", "sanctify", "Passover", "Pentecost", "Rabboni", "Talitha cumi",
]
LIVES = [
    "Joseph the son of Jacob", "Daniel", "Ruth", "Elijah", "Barnabas", "Timothy", "Caleb", "Esther",
    "Nehemiah", "Hannah", "Jonathan", "Peter", "Stephen", "John the Baptist", "Samuel", "Gideon", "Joshua",
    "Mary of Bethany", "Job", "the apostle John", "Moses", "King Hezekiah", "King Saul", "Lot", "Samson",
]
BOOKS = [
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "Esther",
    "Job", "Ecclesiastes", "the Song of Solomon", "Isaiah", "Jeremiah", "Lamentations", "Ezekiel", "Daniel",
    "Hosea", "Amos", "Jonah", "Micah", "Habakkuk", "Haggai", "Malachi", "Mark", "Acts", "Romans",
    "Galatians", "Ephesians", "Philippians", "Colossians", "Hebrews", "James", "Jude", "Revelation",
    "1 Thessalonians", "Titus", "Philemon", "Nahum", "Zephaniah",
]


def question_families():
    """Every family of questions: (name, [(subject, question), ...])."""
    families = []
    for i, (template, unfit) in enumerate(THEME_TEMPLATES):
        themes = [t for t in THEMES if t not in unfit]
        families.append((f"theme{i}", [(t, template.format(t=t)) for t in themes]))
    families += [
        ("act", [(a, f"Is it a sin for a Christian to {a}?") for a in ACTS]),
        ("deed", [(f"{w}/{d}", f"Why did {w} {d}?") for w, d in DEEDS]),
        ("figure", [(f, f"Who was {f}, and what does the Bible tell us about {p}?") for f, p in FIGURES]),
        ("phrase", [(p, f"What is meant by \"{p}\" in {r}?") for p, r in PHRASES]),
        ("pair", [(a, f"What is the difference between {a} and {b}?") for a, b in PAIRS]),
        ("situation", [(s, f"How should a Christian respond when {s}?") for s in SITUATIONS]),
        ("mention", [(m, f"Does the Bible mention {m}?") for m in MENTIONS]),
        ("can", [(f"{a}/{b}", f"Can {a} {b}?") for a, b in CANS]),
        ("howmany", [(h, f"How many {h}?") for h in HOW_MANY]),
        ("saying", [(s, f"Is the saying \"{s}\" found in the Bible?") for s in SAYINGS]),
        ("verse", [(r, f"What does {r} mean when it says that {p}?") for r, p in VERSES]),
        ("should", [(f"{a}/{b}", f"Should {a} {b}?") for a, b in SHOULDS]),
        ("fate", [(f, f"What will happen to {f} on the day of judgement?") for f in FATES]),
        ("evil", [(e, f"Why does God allow {e}?") for e in EVILS]),
        ("true", [(a, f"Is it true that {a}?") for a in ASSERTIONS]),
        ("story", [(s, f"What lesson can we learn from {s}?") for s in STORIES]),
        ("author", [(b, f"Who wrote the book of {b}, and when?") for b in BOOKS]),
        ("message", [(b, f"What is the main message of the book of {b}?") for b in BOOKS]),
        ("howto", [(h, f"How can I {h}?") for h in HOW_TO]),
        ("word", [(w, f"What does the word \"{w}\" mean?") for w in WORDS]),
        ("life", [(p, f"What can we learn from the life of {p}?") for p in LIVES]),
    ]
    return families


class QuestionBank:
    """Hands out questions, each at most once in the whole catalogue. Within
    one scope (a topic, a programme) no family is used more than twice and no
    subject more than once."""

    def __init__(self):
        self.families = []
        for name, items in question_families():
            items = list(items)
            rng.shuffle(items)
            self.families.append([name, items])
        self.new_scope()

    def new_scope(self, per_family=2):
        self.per_family = per_family
        self.scope_families = {}
        self.scope_subjects = set()

    def ask(self, family_filter=None):
        choices = [f for f in self.families
                   if f[1] and self.scope_families.get(f[0], 0) < self.per_family and (family_filter is None or f[0] in family_filter)]
        weights = [len(f[1]) for f in choices]
        for _ in range(200):
            name, items = rng.choices(choices, weights=weights)[0]
            for i, (subject, question) in enumerate(items):
                if subject not in self.scope_subjects:
                    items.pop(i)
                    self.scope_families[name] = self.scope_families.get(name, 0) + 1
                    self.scope_subjects.add(subject)
                    return question
        raise RuntimeError("question bank ran dry")


# --------------------------------------------------------------------------
# Series 5 and 22: talk shows answering questions
# --------------------------------------------------------------------------

def truth_in_focus(bank):
    writer = ExcerptWriter("talk")
    guests = Pool(GUESTS)
    host = "Minister Levi Castellano"
    for n in range(57):
        if n % 25 == 0:
            bank.new_scope(per_family=3)
        question = bank.ask()
        guest, guest_pron = guests.take()
        fields = {"question": question, "host": host, "guest": guest, "ref": rng.choice(SUPPORTING_REFS),
                  "guest_pron": guest_pron}
        shape = rng.randrange(5)
        if shape == 0:
            title = f"{question} {bank.ask()}"
        elif shape == 1:
            title = f"{question} \u2014 with {guest}"
        elif shape == 2:
            more = [bank.ask() for _ in range(rng.randint(2, 4))]
            title = f"{question} Also in this programme: " + " ".join(more) + f" With {guest} and {host}."
        else:
            title = question
        yield {"title": title, "excerpt": writer.write(fields)}


MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]
WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]


def open_forum(bank):
    writer = ExcerptWriter("talk")
    hosts = Pool(["Pastor Elias Brandt", "Brother Tomas Reyes", "Sister Ruth Delgado"])
    guests = Pool([g for g in GUESTS if g[0] not in hosts.items])
    day = datetime.date(2004, 1, 8)
    n = 0
    while True:
        if n % 20 == 0:
            bank.new_scope(per_family=4)
        n += 1
        host = hosts.take()
        guest, guest_pron = guests.take()
        count = rng.choice([2, 2, 3, 3, 4, 5, 7])
        questions = [bank.ask() for _ in range(count)]
        date = f"{WEEKDAYS[day.weekday()]} {day.day} {MONTHS[day.month - 1]}"
        title = f"Open Forum, live on {date}: " + " ".join(questions)
        if rng.random() < 0.4:
            title += f" Answered by {host} and {guest}, with calls from viewers."
        fields = {"question": questions[0], "host": host, "guest": guest,
                  "ref": rng.choice(SUPPORTING_REFS), "guest_pron": guest_pron}
        opening = None
        if rng.random() < 0.5:
            opening = (f"Live from the studio, {host} and {guest} answer {count} questions "
                       f"from viewers. The first: {questions[0]}")
        yield {"title": title, "excerpt": writer.write(fields, opening=opening)}
        day += datetime.timedelta(days=7)


def street(bank):
    places = ["the central market", "a university campus", "the bus terminal", "the harbour front",
              "a shopping arcade", "the town square", "a night market", "the railway station",
              "a factory gate at the change of shift", "a fishing village", "the city park", "a hospital car park"]
    rng.shuffle(places)
    host = "Brother Felix Amador"
    bank.new_scope()
    for place in places[:11]:
        question = bank.ask()
        title = f"At {place}: {question}"
        opening = rng.choice([
            f"{host} takes the microphone to {place} and asks passers-by: {question}",
            f"What do people at {place} think? {host} asks them: {question}",
            f"Microphone in hand at {place}, {host} puts one question to everyone who stops: {question}",
        ])
        more = rng.choice([
            " The answers are then weighed against the Scriptures in the studio.",
            " Back in the studio, a panel gives the Bible's answer.",
            " Some answers are thoughtful, some surprising; the programme closes with what the Bible says.",
            "",
        ])
        yield {"title": title, "excerpt": "EXCERPT: " + opening + more}


# --------------------------------------------------------------------------
# Series 6, 12, 13 and 15: music
# --------------------------------------------------------------------------

HYMN_STORIES = [
    ("Amazing Grace", "the slave-ship captain John Newton and the grace that turned him around", "Ephesians 2:8"),
    ("It Is Well with My Soul", "Horatio Spafford, who lost four daughters at sea and still wrote these words", "Philippians 4:7"),
    ("Abide with Me", "Henry Francis Lyte, a dying minister who wrote his farewell to his congregation", "Luke 24:29"),
    ("Rock of Ages", "Augustus Toplady and the sheltering rock of the old story", "Isaiah 26:4"),
    ("What a Friend We Have in Jesus", "Joseph Scriven, who wrote a poem to comfort his mother far away", "John 15:15"),
    ("Great Is Thy Faithfulness", "Thomas Chisholm, who found God faithful in quiet, ordinary years", "Lamentations 3:22-23"),
    ("Just as I Am", "Charlotte Elliott, an invalid who came to Christ without one plea", "John 6:37"),
    ("Blessed Assurance", "Fanny Crosby, blind from infancy, and the thousands of hymns she gave the church", "Hebrews 10:22"),
]


def hymn_stories():
    writer = ExcerptWriter("music")
    openings = Pool([
        "The story behind \"{hymn}\": {story}.",
        "Who wrote \"{hymn}\", and why? The programme tells of {story}.",
        "\"{hymn}\" is sung in churches the world over; this is the story of {story}.",
        "The Elmstead chamber choir sings \"{hymn}\" as the programme tells of {story}.",
    ])
    titles = Pool(["The Story behind \"{hymn}\"", "\"{hymn}\": How It Came to Be Written", "\"{hymn}\""])
    for hymn, story, ref in HYMN_STORIES:
        fields = {"choir": "The Elmstead chamber choir", "ref": ref}
        opening = openings.take().format(hymn=hymn, story=story)
        yield {"title": titles.take().format(hymn=hymn), "excerpt": writer.write(fields, opening=opening)}


CONCERT_SONGS = [
    "Holy, Holy, Holy", "Great Is Thy Faithfulness", "Be Thou My Vision", "How Firm a Foundation",
    "Come, Thou Fount of Every Blessing", "Nearer, My God, to Thee", "A Mighty Fortress Is Our God",
    "When I Survey the Wondrous Cross", "There Is a Fountain", "Medley of Psalms of Ascent", "The Old Rugged Cross",
    "O God, Our Help in Ages Past", "Shall We Gather at the River", "Jerusalem the Golden", "Softly and Tenderly",
    "All Hail the Power of Jesus' Name", "Guide Me, O Thou Great Jehovah", "Blest Be the Tie That Binds",
]
CONCERT_NOTES = [
    "sung unaccompanied in four parts", "with the children's choir joining the second verse",
    "arranged for choir and brass", "a solo by the soprano Lydia Marchetti", "with the congregation standing",
    "led by the men's chorus", "in an arrangement written for this concert",
    "introduced with a reading of the psalm that inspired it", "with a quiet piano introduction",
    "sung as a round by the whole hall", "with the full orchestra", "the concert's opening number",
    "in the old tune of the Welsh valleys", "followed by a moment of silent prayer",
    "the encore the audience asked for", "with harp and flute", "sung by the youth choir alone",
    "the closing hymn of the evening",
]


def concert():
    writer = ExcerptWriter("music")
    notes = Pool(CONCERT_NOTES)
    for i, song in enumerate(CONCERT_SONGS):
        note = notes.take()
        gist = f"\"{song}\", {note}"
        if song.startswith("Medley"):
            gist = "a medley of the Psalms of Ascent, Psalms 120 to 134, the songs pilgrims sang on the road to Jerusalem"
        fields = {"gist": gist, "choir": "The Songs of Zion mass choir", "ref": rng.choice(SUPPORTING_REFS)}
        yield {"title": f"{song}" if i % 3 else f"{song} ({note})", "excerpt": writer.write(fields)}


CANTATA = [
    ("The Promise", "the prophecies of a coming King, from Isaiah 9 and Micah 5, sung by the full choir", "Isaiah 9:6"),
    ("The Journey to Bethlehem", "the road from Nazareth and no room at the inn, with the children's choir", "Luke 2:1-7"),
    ("Shepherds in the Field", "the angels' song and the shepherds' haste, ending in 'Gloria'", "Luke 2:8-20"),
    ("Emmanuel, God with Us", "the finale: the wise men's gifts and the whole company singing 'O Come, O Come, Emmanuel'", "Matthew 1:23"),
]


def cantata():
    for n, (part, gist, ref) in enumerate(CANTATA, start=1):
        title = f"Part {n}: {part}"
        text = (f"EXCERPT: {cap(gist)}. Narration from {ref} links the songs. "
                + ["The cantata was written for the Elmstead chapel choir and first performed on Christmas Eve.",
                   "Costumes and a simple stage were made by members of the congregation.",
                   "Soloists: Sister Lydia Marchetti and Brother Silas Wren.",
                   "The audience joins the choir for the last carol."][n - 1])
        yield {"title": title, "excerpt": text}


CHOIRS = [
    ("The Eastgate Congregation Choir", "psalms set to music by the choir's own director"),
    ("The Harbour Town Men's Chorus", "sea hymns and songs of deliverance, from 'Eternal Father, Strong to Save' to 'Jesus, Saviour, Pilot Me'"),
    ("The Elmstead Youth Choir", "new songs written by young members of the church"),
    ("The Riverside Fellowship Singers", "hymns of the harvest and thanksgiving"),
]


def choir_festival():
    for choir, gist in CHOIRS:
        yield {"title": f"Harvest Choir Festival: {choir}",
               "excerpt": f"EXCERPT: {choir} sings {gist}. " + rng.choice([
                   "Recorded at the festival in the great hall, before a packed audience.",
                   "The festival's closing night brought four choirs together on one stage.",
                   "Each choir sang for twenty minutes; this is their set in full.",
                   "The choir's director introduces each piece.",
               ])}


# --------------------------------------------------------------------------
# Documentaries: series 7, 16 and 17
# --------------------------------------------------------------------------

LANDS = [
    ("Jerusalem, the City of the Great King", "Jerusalem", "the city David took from the Jebusites, its temple mount, its walls and its long history"),
    ("Bethlehem of Judah", "Bethlehem", "the town of Ruth and Boaz, of David's boyhood and of the birth of Christ"),
    ("Nazareth and the Hills of Galilee", "Nazareth", "the small town where Jesus grew up, and the hills he walked"),
    ("Around the Sea of Galilee", "the Sea of Galilee", "Capernaum, Bethsaida and the shores where the fishermen were called"),
    ("Jericho, the City of Palms", "Jericho", "one of the oldest cities on earth, where walls fell and Zacchaeus climbed a tree"),
    ("Mount Sinai and the Wilderness", "the Sinai desert", "the mountain of the law and the route of the wandering in the wilderness"),
    ("The Dead Sea and the Scrolls of Qumran", "the Dead Sea", "the lowest place on earth and the scrolls found in its caves"),
    ("Samaria and Jacob's Well", "Samaria", "the hills of the northern kingdom and the well where Jesus asked for a drink"),
    ("Caesarea by the Sea", "Caesarea", "Herod's harbour city, where Cornelius heard the gospel and Paul was held for two years"),
    ("Ephesus and the Seven Churches", "Ephesus", "the great city of Asia and the churches of the Revelation"),
    ("Corinth, City of Two Seas", "Corinth", "a rich and restless port where Paul stayed eighteen months"),
    ("Rome, the End of Paul's Road", "Rome", "the capital where Paul preached in his own hired house"),
]



CHURCH_HISTORY = [
    ("The Day of Pentecost", "Jerusalem", "the birth of the church, three thousand baptised in one day"),
    ("Fire in Rome: The Persecution under Nero", "Rome", "the first great persecution and the deaths of Peter and Paul"),
    ("The Catacombs", "the catacombs of Rome", "the burial places of the early Christians and the signs they left on the walls"),
    ("Polycarp of Smyrna", "Smyrna", "the aged bishop who would not deny the King who had saved him"),
    ("Constantine and the Edict of Milan", "Milan", "how the persecuted church became the church of the empire"),
    ("The Council of Nicaea", "Nicaea", "the bishops' gathering of the year 325 and the question of who Christ is"),
    ("Jerome and the Latin Bible", "Bethlehem", "a scholar's life's work in a cave near Bethlehem"),
    ("The Waldensians of the Alps", "the valleys of Piedmont", "a people who kept the Bible in their own tongue through centuries of persecution"),
    ("John Wycliffe and the English Bible", "Lutterworth", "the first complete Bible in English and the preachers who carried it"),
    ("Jan Hus at Constance", "Constance", "the Bohemian preacher burned for his faith"),
    ("The Printing Press", "Mainz", "Gutenberg's invention and the Bible in every home"),
    ("Luther at Worms", "Worms", "'Here I stand': one monk before the emperor"),
    ("William Tyndale", "Vilvoorde", "the translator who died so that a ploughboy might know the Scriptures"),
    ("The Anabaptists", "Zurich", "believers' baptism and the price its first teachers paid"),
    ("The King James Version", "London", "fifty-four translators and the Bible of the English-speaking world"),
    ("The Pilgrims' Voyage", "Plymouth", "a small ship, a hard winter and a people seeking freedom to worship"),
    ("The Great Awakening", "New England", "revival preaching that swept the colonies"),
    ("The Wesleys and the Methodist Revival", "Bristol", "field preaching and hymns for the working poor"),
    ("William Carey and Modern Missions", "Serampore", "the shoemaker who went to India"),
    ("Bible Societies and Translation Today", "the Bible House in the capital", "the work of putting the Scriptures into every language on earth"),
]



MISSIONS = [
    ("Among the Island Villages", "the island villages of the south", "the boat that carries Bibles, medicine and a preacher between forty islands"),
    ("A Clinic in the Highlands", "the highlands", "a mission clinic and the church that grew up around it"),
    ("Radio in the Desert", "a desert town", "a small radio station that broadcasts Bible lessons to nomad families"),
    ("Rebuilding after the Typhoon", "the coastal provinces", "volunteers who rebuilt homes and a chapel after the storm"),
    ("The City Mission at Night", "the old city", "a night shelter, soup kitchen and Bible class in the heart of the city"),
    ("Schools for the Children of the Hills", "the hill country", "three village schools started by a missionary couple"),
]



# --------------------------------------------------------------------------
# Series 8: children
# --------------------------------------------------------------------------

KIDS = [
    ("Noah and the Big Boat", "Genesis 6-9", "Noah's ark, the animals two by two and the rainbow", "Genesis 9:13"),
    ("David and the Giant", "1 Samuel 17", "a shepherd boy, five smooth stones and a giant named Goliath", "1 Samuel 17:47"),
    ("Daniel and the Lions", "Daniel 6", "Daniel, who prayed three times a day even when the law said no", "Daniel 6:22"),
    ("Jonah and the Great Fish", "Jonah 1-3", "a prophet who ran away and a fish that brought him back", "Jonah 2:9"),
    ("Baby Moses in the Basket", "Exodus 2", "a baby in a basket among the reeds of the Nile", "Psalm 27:10"),
    ("Joseph's Coat of Many Colours", "Genesis 37", "Joseph, his brothers and a special coat", "Genesis 50:20"),
    ("The Boy Who Shared His Lunch", "John 6:1-14", "five loaves, two fish and a hungry crowd", "John 6:35"),
    ("Zacchaeus Climbs a Tree", "Luke 19:1-10", "a little man who wanted to see Jesus", "Luke 19:10"),
    ("The Good Shepherd and the Lost Sheep", "Luke 15:3-7", "a shepherd who looked for the one sheep that was lost", "John 10:11"),
]


def kids():
    writer = ExcerptWriter("kids")
    for title, ref, gist, verse in KIDS:
        fields = {"gist": gist, "ref": ref, "verse": verse, "host": "Sister Hannah Voss"}
        yield {"title": f"Bible Corner: {title}", "excerpt": writer.write(fields)}


# --------------------------------------------------------------------------
# Series 9: prophecy
# --------------------------------------------------------------------------

PROPHECY = [
    ("Why Study Prophecy?", "2 Peter 1:19-21", "the sure word of prophecy and how Scripture explains itself"),
    ("Nebuchadnezzar's Dream", "Daniel 2:1-33", "the great image of gold, silver, bronze, iron and clay"),
    ("The Stone Cut Out without Hands", "Daniel 2:34-45", "the kingdom that shall never be destroyed"),
    ("The Fiery Furnace and the Golden Image", "Daniel 3", "worship demanded by a king and refused by three young men"),
    ("The Writing on the Wall", "Daniel 5", "Belshazzar's feast and the fall of Babylon in one night"),
    ("Four Beasts from the Sea", "Daniel 7:1-7", "the lion, the bear, the leopard and the terrible fourth beast"),
    ("The Little Horn", "Daniel 7:8-28", "a power that speaks great words against the Most High"),
    ("The Ram and the Goat", "Daniel 8", "the empires of the Medes and Persians and of Greece"),
    ("Daniel's Prayer", "Daniel 9:1-19", "a prophet who confessed the sins of his people"),
    ("The Seventy Weeks", "Daniel 9:20-27", "the time prophecy that points to the Messiah"),
    ("The Kings of the North and the South", "Daniel 11", "the long struggle of kingdoms foretold in detail"),
    ("Michael Shall Stand Up", "Daniel 12", "the time of trouble and the deliverance of God's people"),
    ("The Suffering Servant", "Isaiah 53", "the Messiah wounded for our transgressions"),
    ("Out of Bethlehem", "Micah 5:2", "the birthplace of the ruler foretold seven centuries before"),
    ("The Day of the Lord", "Joel 2:28-32", "the outpouring of the Spirit and the signs in the heavens"),
    ("The Signs of the Times", "Matthew 24:3-14", "wars, famines and the gospel preached in all the world"),
    ("As a Thief in the Night", "1 Thessalonians 5:1-11", "watchfulness and the suddenness of Christ's return"),
    ("The Revelation of Jesus Christ", "Revelation 1", "John on Patmos and the vision of the glorified Christ"),
    ("Letters to Ephesus and Smyrna", "Revelation 2:1-11", "a church that left its first love and a church faithful unto death"),
    ("Letters to Pergamos, Thyatira and Sardis", "Revelation 2:12-3:6", "compromise, false teaching and a name that is alive but dead"),
    ("Letters to Philadelphia and Laodicea", "Revelation 3:7-22", "an open door, and a church neither cold nor hot"),
    ("The Throne Room of Heaven", "Revelation 4-5", "the sealed scroll and the Lamb who alone is worthy to open it"),
    ("The Seven Seals", "Revelation 6", "the four horsemen and the cry of the martyrs"),
    ("The Sealed Multitude", "Revelation 7", "the servants of God sealed in their foreheads"),
    ("The Seven Trumpets", "Revelation 8-9", "warnings sounded over the earth"),
    ("The Two Witnesses", "Revelation 11", "two witnesses who prophesy in sackcloth"),
    ("The Woman and the Dragon", "Revelation 12", "the church in the wilderness and the war in heaven"),
    ("The Beast from the Sea", "Revelation 13:1-10", "a power that makes war with the saints"),
    ("The Mark of the Beast", "Revelation 13:11-18", "the beast from the earth and the number of a man"),
    ("The Everlasting Gospel", "Revelation 14", "three angels and their messages to every nation"),
    ("The Seven Last Plagues", "Revelation 15-16", "the bowls of wrath and the gathering at Armageddon"),
    ("Babylon the Great", "Revelation 17-18", "the woman on the scarlet beast and the fall of the great city"),
    ("The Marriage Supper of the Lamb", "Revelation 19", "the rider on the white horse and the feast of the redeemed"),
    ("The Thousand Years", "Revelation 20:1-10", "Satan bound, the saints reigning and the last rebellion"),
    ("The Great White Throne", "Revelation 20:11-15", "the books opened and the dead judged"),
    ("A New Heaven and a New Earth", "Revelation 21", "the holy city, where God wipes away every tear"),
    ("The River of the Water of Life", "Revelation 22", "the tree of life and the promise 'Surely I come quickly'"),
]

# --------------------------------------------------------------------------
# Series 10 and 20: family and health talk
# --------------------------------------------------------------------------

FAMILY = [
    ("Raising Children in the Fear of the Lord", "Proverbs 22:6", "bringing up children with both discipline and warmth"),
    ("When Parents Grow Old", "1 Timothy 5:4-8", "caring for ageing parents without losing your own family"),
    ("Money Quarrels in Marriage", "Hebrews 13:5", "budgets, debts and honesty between husband and wife"),
    ("Screens at the Dinner Table", "Deuteronomy 6:6-7", "television, telephones and the lost art of family conversation"),
    ("The First Year of Marriage", "Genesis 2:24", "leaving, cleaving and learning to live as one"),
    ("Blended Families", "Ruth 1:16-17", "step-parents, step-children and loyalty that is chosen"),
    ("Grief in the Home", "John 11:33-36", "helping a family through the death of one of its own"),
    ("Teenagers Who Stop Talking", "Luke 2:48-52", "keeping the door open when children become young adults"),
    ("Single and Content", "1 Corinthians 7:32-35", "the single life as a calling and not a waiting room"),
    ("Forgiveness between Husband and Wife", "Colossians 3:12-14", "how small hurts become walls, and how walls come down"),
    ("Family Worship at Home", "Joshua 24:15", "reading and praying together as a household"),
    ("Children and Money", "Proverbs 13:11", "teaching children to earn, save and give"),
    ("When a Child Goes Astray", "Luke 15:20", "the waiting father and the pain of parents"),
    ("Grandparents and the Faith", "2 Timothy 1:5", "Lois, Eunice and the faith passed down the generations"),
    ("Anger in the Home", "Ephesians 4:26-27", "not letting the sun go down on your wrath"),
    ("Working Mothers, Working Fathers", "Proverbs 31:10-31", "balancing work, home and the church"),
    ("Hospitality", "Romans 12:13", "an open table as a ministry of the family"),
    ("Sickness in the Family", "2 Corinthians 12:9", "caring for a long-ill family member"),
    ("Moving to a New Town", "Genesis 12:1", "leaving one church and finding another"),
    ("Husbands, Love Your Wives", "Ephesians 5:25-33", "the love that gives itself up"),
    ("Brothers and Sisters Who Quarrel", "Psalm 133", "sibling rivalry from Cain and Abel to today"),
    ("The Family Table", "Acts 2:46", "meals, gladness and singleness of heart"),
    ("Planning for the Future", "James 4:13-15", "wills, savings and 'if the Lord wills'"),
    ("Adoption: A Family by Choice", "Galatians 4:4-7", "adopting children, and the adoption of believers as sons"),
]

HEALTH = [
    ("Rest and the Rhythm of the Week", "Mark 6:31", "sleep, rest and why even the disciples were told to come apart"),
    ("Your Body, a Temple", "1 Corinthians 6:19-20", "food, drink and caring for the body God made"),
    ("Worry, Stress and the Peace of God", "Matthew 6:34", "stress that makes us ill, and the peace that keeps heart and mind"),
    ("When Prayer and Medicine Meet", "James 5:14-16", "doctors, treatment and praying for the sick"),
    ("Depression and the Believer", "1 Kings 19:4-8", "Elijah under the juniper tree and the care God gave him"),
    ("Growing Old Gracefully", "Isaiah 46:4", "health, purpose and faith in the later years"),
]


def talk_topics(entries, host):
    writer = ExcerptWriter("talk")
    guests = Pool([g for g in GUESTS if g[0] != host])
    for title, ref, gist in entries:
        guest, guest_pron = guests.take()
        fields = {"host": host, "guest": guest, "ref": ref, "guest_pron": guest_pron}
        opening = rng.choice([
            f"{host} and {guest} talk about {gist}, starting from {ref}.",
            f"In the studio with {guest}, {host} turns to {ref} and to {gist}.",
            f"{cap(gist)}: {host} and {guest} open {ref} and answer letters from viewers.",
            f"A programme on {gist}, with {host} and {guest}.",
            f"What does the Bible say about {gist}? {host} puts the question to {guest}.",
        ])
        yield {"title": title, "excerpt": writer.write(fields, opening=opening)}


# --------------------------------------------------------------------------
# Series 11: testimonies
# --------------------------------------------------------------------------

TESTIMONIES = [
    ("Marcus Ellery", "his", "From the Streets to the Pulpit", "he lived on the streets until a small church fed him and a Bible changed him"),
    ("Agnes Thornbury", "her", "Forty Years of Prayer", "she prayed for forty years for her son, and lived to see him baptised"),
    ("Rafael Quintero", "his", "The Prison Letters", "a Bible correspondence course reached him in his prison cell"),
    ("Elena Vasquez", "her", "After the Accident", "she lost the use of her legs and found a new calling"),
    ("Jacob Whitfield", "his", "The Sceptic's Search", "as a science teacher he set out to prove the Bible wrong, and what he found instead"),
    ("Martha Oyelaran", "her", "A Village Church Is Born", "a Bible class in her kitchen grew into a congregation of ninety"),
    ("Daniel Archer", "his", "Free from the Bottle", "he drank away his family's savings, was set free and was reconciled with his children"),
]


def testimonies():
    writer = ExcerptWriter("testimony")
    for name, pron, tagline, gist in TESTIMONIES:
        fields = {"name": name, "pron": pron, "gist": gist, "host": "Sister Ruth Delgado", "ref": rng.choice(SUPPORTING_REFS)}
        yield {"title": f"{name}: {tagline}", "excerpt": writer.write(fields)}


# --------------------------------------------------------------------------
# Series 18: the letters of Paul
# --------------------------------------------------------------------------

PAUL = [
    ("Not Ashamed of the Gospel", "Romans 1", "the power of God to salvation and the guilt of the whole world"),
    ("All Have Sinned", "Romans 3", "Jew and Gentile under sin and justified freely by grace"),
    ("Abraham, Father of the Faithful", "Romans 4", "righteousness counted to Abraham before the law"),
    ("Peace with God", "Romans 5", "the reign of death in Adam and the reign of grace in Christ"),
    ("Dead to Sin, Alive to God", "Romans 6", "what baptism means for the way a believer lives"),
    ("The Struggle Within", "Romans 7", "the law, the flesh and the cry 'O wretched man that I am'"),
    ("No Condemnation", "Romans 8", "life in the Spirit and nothing that can separate us from the love of God"),
    ("The Potter and the Clay", "Romans 9", "God's choice of Israel and the mystery of his mercy"),
    ("How Shall They Hear?", "Romans 10", "the word of faith and the need for preachers"),
    ("The Olive Tree", "Romans 11", "natural branches, grafted branches and the fulness of the Gentiles"),
    ("A Living Sacrifice", "Romans 12", "a renewed mind and love without hypocrisy"),
    ("The Weak and the Strong", "Romans 14", "matters of conscience and the brother for whom Christ died"),
    ("Divisions at Corinth", "1 Corinthians 1", "'I am of Paul, I am of Apollos' and the wisdom of the cross"),
    ("Sin in the Church", "1 Corinthians 5", "discipline in the congregation and the old leaven"),
    ("Marriage and the Single Life", "1 Corinthians 7", "advice for the married, the unmarried and the widowed"),
    ("The Lord's Supper", "1 Corinthians 11", "eating and drinking worthily and discerning the Lord's body"),
    ("One Body, Many Members", "1 Corinthians 12", "the gifts of the Spirit and the unity of the body"),
    ("The More Excellent Way", "1 Corinthians 13", "love that never fails"),
    ("The Resurrection Chapter", "1 Corinthians 15", "Christ the firstfruits and the body that shall be raised"),
    ("Treasure in Earthen Vessels", "2 Corinthians 4", "weakness, suffering and the light of the gospel"),
    ("Another Gospel", "Galatians 1", "Paul's warning against any other gospel"),
    ("Justified by Faith", "Galatians 2-3", "Peter at Antioch and the curse of the law"),
    ("Sons and Heirs", "Galatians 4", "the fulness of the time and the adoption of sons"),
    ("Walking by the Spirit", "Galatians 5", "liberty, the works of the flesh and the fruit of the Spirit"),
    ("Every Spiritual Blessing", "Ephesians 1", "chosen, redeemed and sealed with the Spirit"),
    ("By Grace Ye Are Saved", "Ephesians 2", "dead in sins, made alive in Christ, and the wall of partition broken down"),
    ("One Lord, One Faith, One Baptism", "Ephesians 4", "the unity of the Spirit and the gifts for the building up of the body"),
    ("The Armour of God", "Ephesians 6", "standing against the wiles of the devil"),
    ("The Mind of Christ", "Philippians 2", "the humility of the Son who took the form of a servant"),
    ("Pressing toward the Mark", "Philippians 3", "counting all things loss to know Christ"),
    ("Christ Above All", "Colossians 1", "the image of the invisible God, the head of the body"),
    ("The Coming of the Lord", "1 Thessalonians 4", "the dead in Christ and the hope of the living"),
    ("Qualifications of Elders", "1 Timothy 3", "bishops and deacons and how they are chosen"),
    ("Fight the Good Fight", "1 Timothy 6", "contentment, riches and the charge to Timothy"),
    ("All Scripture Is Given by Inspiration", "2 Timothy 3", "perilous times and the Scriptures that make wise unto salvation"),
    ("I Have Finished My Course", "2 Timothy 4", "Paul's last charge and the crown of righteousness"),
    ("A Letter for a Runaway Slave", "Philemon", "Onesimus returned as a brother beloved"),
]

# --------------------------------------------------------------------------
# Series 19: women of the Bible
# --------------------------------------------------------------------------

WOMEN = [
    ("Eve", "The Mother of All Living", "Genesis 2-3", "the first woman, the first temptation and the first promise"),
    ("Sarah", "Laughter at the Tent Door", "Genesis 18:9-15", "a promise that seemed too late and a son named Laughter"),
    ("Hagar", "The God Who Sees", "Genesis 16", "a servant in the desert who found that God saw her"),
    ("Rebekah", "Water for the Camels", "Genesis 24", "kindness at a well and a long journey to a husband she had never met"),
    ("Rachel and Leah", "Two Sisters, One Husband", "Genesis 29-30", "rivalry, jealousy and the God who remembered both"),
    ("Jochebed", "A Basket of Bulrushes", "Exodus 2:1-10", "a mother who hid her son and trusted God with him"),
    ("Miriam", "The Song by the Sea", "Exodus 15:20-21", "the prophetess who led the women in praise"),
    ("Deborah", "A Judge under the Palm Tree", "Judges 4", "a woman who judged Israel and called Barak to battle"),
    ("Naomi", "Call Me Mara", "Ruth 1", "bitterness, loss and the return to Bethlehem"),
    ("Hannah", "A Song of Thanksgiving", "1 Samuel 2:1-10", "the prayer of a mother who gave her son to the Lord"),
    ("The Widow of Zarephath", "The Last Handful of Meal", "1 Kings 17:8-24", "a widow who fed a prophet and saw her son raised"),
    ("The Shunammite Woman", "A Room on the Wall", "2 Kings 4:8-37", "a great woman's hospitality and her faith when her son died"),
    ("Esther", "A Queen's Courage", "Esther 4-5", "a queen who risked her life for her people"),
    ("The Virtuous Woman", "Her Price Is Far above Rubies", "Proverbs 31", "a portrait of diligence, kindness and the fear of the Lord"),
    ("Elizabeth", "Blessed Art Thou among Women", "Luke 1:39-45", "an old woman's joy and her greeting to Mary"),
    ("Mary of Nazareth", "Be It unto Me", "Luke 1:26-56", "the faith and the song of the mother of Jesus"),
    ("Anna the Prophetess", "Waiting in the Temple", "Luke 2:36-38", "an aged widow who served God with fastings and prayers night and day"),
    ("The Woman with the Issue of Blood", "If I May but Touch His Garment", "Mark 5:25-34", "twelve years of suffering ended by one touch of faith"),
    ("The Syrophoenician Woman", "Crumbs from the Table", "Mark 7:24-30", "a mother's persistence and the great faith Jesus praised"),
    ("Mary Magdalene", "The First to See the Risen Lord", "John 20:11-18", "a woman set free who stood by the cross and came early to the tomb"),
    ("Dorcas", "Full of Good Works", "Acts 9:36-42", "a disciple whose coats and garments told of her love"),
    ("Lydia", "A Heart the Lord Opened", "Acts 16:13-15", "a seller of purple by the river at Philippi"),
    ("Priscilla", "A Tentmaker and Teacher", "Acts 18", "a wife who with her husband taught Apollos the way of God more perfectly"),
    ("Lois and Eunice", "Unfeigned Faith", "2 Timothy 1:5", "a grandmother and a mother who raised Timothy in the Scriptures"),
]



# --------------------------------------------------------------------------
# Series 21: the daily Bible study
# --------------------------------------------------------------------------

DAILY_THEMES = [
    ("prayer", "1 Thessalonians 5:17"), ("forgiveness", "Matthew 6:14-15"), ("faith", "Hebrews 11:1-6"),
    ("hope", "Romans 5:1-5"), ("love", "1 John 4:7-21"), ("humility", "Philippians 2:3-8"),
    ("patience", "James 5:7-11"), ("obedience", "John 14:15-24"), ("worship", "John 4:23-24"),
    ("praise", "Psalm 103"), ("holiness", "1 Peter 1:13-16"), ("wisdom", "James 3:13-18"),
    ("gratitude", "Colossians 3:15-17"), ("mercy", "Luke 6:36"), ("generosity", "2 Corinthians 9:6-11"),
    ("courage", "Joshua 1:6-9"), ("faithfulness", "Luke 16:10-12"), ("joy", "Philippians 4:4"),
    ("peace", "John 14:27"), ("contentment", "Philippians 4:11-13"), ("self-control", "Proverbs 25:28"),
    ("kindness", "Ephesians 4:32"), ("honesty", "Proverbs 12:22"), ("service", "Mark 10:42-45"),
    ("fellowship", "Acts 2:42-47"), ("repentance", "Acts 3:19"), ("discipleship", "Luke 9:23-26"),
    ("stewardship", "1 Peter 4:10"), ("perseverance", "Hebrews 12:1-3"), ("compassion", "Matthew 9:36"),
    ("purity", "Psalm 51:10"), ("trust in God", "Proverbs 3:5-6"), ("meekness", "Matthew 5:5"),
    ("diligence", "Proverbs 6:6-11"), ("hospitality", "Hebrews 13:2"), ("reverence", "Ecclesiastes 5:1-2"),
    ("thanksgiving", "Psalm 100"), ("sincerity", "Romans 12:9"), ("gentleness", "Galatians 6:1"),
    ("the fear of the Lord", "Proverbs 9:10"), ("obedience to parents", "Ephesians 6:1-4"),
    ("watchfulness", "Mark 13:33-37"),
]
# (title, gist, the part of the Bible studied, or None for the theme's own verse)
DAILY_ASPECTS = [
    ("{T} in the Psalms", "how the psalmists sang and prayed about {t}", "the Psalms"),
    ("{T} in the teaching of Jesus", "what the Lord taught about {t}", "the Gospels"),
    ("{T} in the early church", "how the first believers practised {t}", "the Book of Acts"),
    ("{T}: first steps", "a plain beginning for new believers on {t}", None),
    ("{T} at home", "living out {t} in the family, day by day", None),
    ("Lessons on {t} from the Old Testament", "the stories of Israel and what they teach about {t}", "the historical books"),
    ("{T} when times are hard", "{t} in sickness, loss and disappointment", None),
    ("Questions about {t}", "questions sent in by viewers about {t}", None),
    ("{T} in the letters of Paul", "what the apostle wrote to the churches about {t}", "the letters of Paul"),
    ("{T} in the prophets", "the prophets' call to {t}", "the Prophets"),
    ("The reward of {t}", "the promises God attaches to {t}", None),
    ("{T} at work", "{t} among colleagues, customers and employers", None),
    ("{T} and the life to come", "{t} in the light of eternity", None),
    ("Growing in {t}", "how {t} deepens through the years of a Christian life", None),
]


def daily_word():
    writer = ExcerptWriter("study")
    teachers = Pool(["Brother Samuel Okafor", "Pastor Caleb Mwangi", "Sister Grace Abiodun", "Minister Jonah Whitcombe"])
    combos = [(t, a) for t in range(len(DAILY_THEMES)) for a in range(len(DAILY_ASPECTS))]
    rng.shuffle(combos)
    while True:
        # Twenty-five at a time, no theme twice and no angle more than twice in a run.
        themes, aspects, batch = set(), {}, []
        for t, a in list(combos):
            if t in themes or aspects.get(a, 0) >= 2:
                continue
            batch.append((t, a))
            combos.remove((t, a))
            themes.add(t)
            aspects[a] = aspects.get(a, 0) + 1
            if len(batch) == 25:
                break
        for t, a in batch:
            theme, verse = DAILY_THEMES[t]
            title_t, gist_t, part_of_bible = DAILY_ASPECTS[a]
            title = cap(title_t.format(T=cap(theme), t=theme))
            fields = {"ref": part_of_bible or verse, "gist": gist_t.format(t=theme), "teacher": teachers.take(),
                      "title": title}
            yield {"title": title if part_of_bible else f"{title} ({verse})", "excerpt": writer.write(fields)}


# --------------------------------------------------------------------------
# Series 23: Psalms and Proverbs
# --------------------------------------------------------------------------

PSALMS = [
    ("Psalm 1", "The Two Ways", "the blessed man and the way of the ungodly"),
    ("Psalm 2", "Why Do the Nations Rage?", "the Lord's anointed King set upon Zion"),
    ("Psalm 8", "What Is Man?", "the glory of the Creator and the place of man in creation"),
    ("Psalm 19", "The Heavens Declare", "God's glory in the skies and perfection in his law"),
    ("Psalm 22", "My God, My God", "the psalm of the cross, from forsaken cry to praise"),
    ("Psalm 23", "The Lord Is My Shepherd", "green pastures, still waters and the valley of the shadow"),
    ("Psalm 24", "The King of Glory", "who may ascend the hill of the Lord"),
    ("Psalm 27", "The Lord Is My Light", "confidence in the face of enemies"),
    ("Psalm 32", "The Joy of Forgiveness", "the blessedness of the man whose sin is covered"),
    ("Psalm 34", "Taste and See", "David's praise after his escape from Abimelech"),
    ("Psalm 37", "Fret Not Thyself", "patience while the wicked seem to prosper"),
    ("Psalm 40", "A New Song", "waiting patiently and being lifted out of the horrible pit"),
    ("Psalm 42", "As the Hart Panteth", "thirst for God in a time of exile"),
    ("Psalm 46", "God Is Our Refuge", "a very present help in trouble"),
    ("Psalm 51", "Create in Me a Clean Heart", "David's confession after his sin with Bathsheba"),
    ("Psalm 63", "Early Will I Seek Thee", "longing for God in a dry and thirsty land"),
    ("Psalm 73", "The Prosperity of the Wicked", "envy cured in the sanctuary of God"),
    ("Psalm 84", "How Amiable Are Thy Tabernacles", "the joy of the house of God"),
    ("Psalm 90", "Teach Us to Number Our Days", "the prayer of Moses on the shortness of life"),
    ("Psalm 91", "Under His Wings", "the secret place of the Most High"),
    ("Psalm 100", "Make a Joyful Noise", "entering his gates with thanksgiving"),
    ("Psalm 103", "Bless the Lord, O My Soul", "forgetting not all his benefits"),
    ("Psalm 110", "Sit Thou at My Right Hand", "the priest-king after the order of Melchizedek"),
    ("Psalm 119", "Thy Word Is a Lamp", "the longest psalm and its love for the law of God"),
    ("Psalm 121", "I Will Lift Up Mine Eyes", "the keeper who neither slumbers nor sleeps"),
    ("Psalm 127", "Except the Lord Build the House", "labour, rest and children as a heritage"),
    ("Psalm 133", "Brethren Dwelling in Unity", "the good and pleasant life together"),
    ("Psalm 137", "By the Rivers of Babylon", "the grief of the captives and the memory of Zion"),
    ("Psalm 139", "Search Me, O God", "the God who knows us and formed us"),
    ("Psalm 145", "Great Is the Lord", "praise from one generation to another"),
    ("Psalm 150", "Let Everything That Hath Breath", "the closing call to praise"),
    ("Proverbs 1", "The Beginning of Knowledge", "the fear of the Lord and the call of wisdom in the streets"),
    ("Proverbs 3", "Trust in the Lord", "trust, humility and honouring the Lord with your substance"),
    ("Proverbs 4", "Keep Thy Heart", "guarding the heart, from which are the issues of life"),
    ("Proverbs 6", "Go to the Ant", "laziness, debt and the seven things the Lord hates"),
    ("Proverbs 10", "The Tongue of the Just", "words, wealth and the memory of the righteous"),
    ("Proverbs 12", "A Virtuous Wife Is a Crown", "marriage, work and truthful lips"),
    ("Proverbs 15", "A Soft Answer", "turning away wrath and the better little with the fear of the Lord"),
    ("Proverbs 16", "Pride Goeth before Destruction", "man's plans and the Lord's directing"),
    ("Proverbs 18", "A Friend That Sticketh Closer", "friendship, quarrels and the strong tower of the Lord's name"),
    ("Proverbs 20", "Wine Is a Mocker", "drink, honesty in trade and the lamp of the Lord"),
    ("Proverbs 22", "A Good Name", "riches, children and the poor"),
    ("Proverbs 23", "Buy the Truth and Sell It Not", "gluttony, envy and the counsel of a father"),
    ("Proverbs 27", "Boast Not of Tomorrow", "faithful wounds of a friend and the care of the flock"),
    ("Proverbs 31", "The Words of King Lemuel", "a mother's counsel to a king"),
]



# --------------------------------------------------------------------------
# Series 24: heroes of faith
# --------------------------------------------------------------------------

HEROES = [
    ("Adam and Eve", "The Garden and the Fall", "Genesis 3", "the first temptation and the first promise of a Redeemer"),
    ("Cain and Abel", "Two Brothers, Two Offerings", "Genesis 4", "worship God accepted, worship he refused, and the first murder"),
    ("Enoch", "The Man Who Walked with God", "Genesis 5:21-24", "a man who walked with God and was not, for God took him"),
    ("Noah", "Building the Ark", "Genesis 6", "a preacher of righteousness in a violent world"),
    ("Noah", "The Flood and the Rainbow", "Genesis 7-9", "judgement on the earth and the covenant with every living creature"),
    ("Abraham", "The Call to Leave Ur", "Genesis 12", "a man who went out not knowing where he went"),
    ("Abraham", "Lot's Choice", "Genesis 13-14", "a generous uncle and a nephew who pitched his tent toward Sodom"),
    ("Abraham", "Three Visitors at Mamre", "Genesis 18", "hospitality to strangers and intercession for Sodom"),
    ("Abraham", "The Offering of Isaac", "Genesis 22", "the hardest test and 'God will provide himself a lamb'"),
    ("Isaac", "Digging Wells in Gerar", "Genesis 26", "a peaceable man who moved on rather than fight"),
    ("Jacob", "The Stolen Blessing", "Genesis 27", "a mother's plan, a blind father and a brother's fury"),
    ("Jacob", "The Ladder at Bethel", "Genesis 28", "a fugitive's dream and his vow to the God of his fathers"),
    ("Jacob", "Wrestling at Peniel", "Genesis 32", "a night of struggle and a new name, Israel"),
    ("Joseph", "The Coat and the Dreams", "Genesis 37", "a favourite son sold by his brothers"),
    ("Joseph", "Faithful in Potiphar's House", "Genesis 39", "temptation refused and a prison cell as the reward"),
    ("Joseph", "From Prison to Palace", "Genesis 40-41", "dreams interpreted and a slave made ruler of Egypt"),
    ("Joseph", "Forgiving His Brothers", "Genesis 45; 50", "'ye thought evil against me; but God meant it unto good'"),
    ("Job", "Patience in Loss", "Job 1-2", "a righteous man who lost everything and did not curse God"),
    ("Job", "Out of the Whirlwind", "Job 38-42", "God's answer to Job and the end of the Lord"),
    ("Moses", "Drawn from the Water", "Exodus 2", "a Hebrew child raised in Pharaoh's palace"),
    ("Moses", "The Burning Bush", "Exodus 3-4", "a shepherd called to lead a nation, and his excuses"),
    ("Moses", "Let My People Go", "Exodus 5-11", "the plagues on Egypt and a hardened king"),
    ("Moses", "The Passover", "Exodus 12", "the blood on the doorposts and the night of deliverance"),
    ("Moses", "Crossing the Red Sea", "Exodus 14-15", "a way through the sea and the song of victory"),
    ("Moses", "Bread from Heaven", "Exodus 16-17", "manna, quails and water from the rock"),
    ("Moses", "The Law Given at Sinai", "Exodus 19-20", "thunder on the mountain and the ten commandments"),
    ("Aaron", "The Golden Calf", "Exodus 32", "a people who could not wait and a priest who gave in"),
    ("Caleb and Joshua", "The Report of the Twelve Spies", "Numbers 13-14", "giants in the land and two men who trusted God"),
    ("Moses", "Striking the Rock", "Numbers 20", "a moment of anger that cost Moses the promised land"),
    ("Rahab", "The Scarlet Cord", "Joshua 2", "a woman of Jericho who hid the spies and believed"),
    ("Joshua", "The Walls of Jericho", "Joshua 6", "marching, trumpets and walls that fell flat"),
    ("Achan", "Sin in the Camp", "Joshua 7", "stolen treasure and a defeat at Ai"),
    ("Joshua", "As for Me and My House", "Joshua 23-24", "an old leader's farewell and the covenant renewed at Shechem"),
    ("Deborah and Barak", "Victory at Mount Tabor", "Judges 4-5", "a prophetess, a reluctant general and a tent peg"),
    ("Gideon", "The Fleece and the Three Hundred", "Judges 6-7", "a fearful farmer made a mighty man of valour"),
    ("Samson", "Strength and Weakness", "Judges 13-16", "a Nazirite from birth who played with temptation"),
    ("Ruth", "Whither Thou Goest", "Ruth 1-4", "a Moabite widow's loyalty and a kinsman-redeemer"),
    ("Hannah", "A Prayer Answered", "1 Samuel 1", "a barren woman's prayer and a child lent to the Lord"),
    ("Samuel", "Speak, Lord, for Thy Servant Heareth", "1 Samuel 3", "a boy in the tabernacle who heard God's voice"),
    ("Saul", "The King Who Would Not Wait", "1 Samuel 13-15", "impatience, partial obedience and a kingdom torn away"),
    ("David", "Anointed in Bethlehem", "1 Samuel 16", "the youngest son chosen because the Lord looks on the heart"),
    ("David", "David and Goliath", "1 Samuel 17", "a sling, five stones and the name of the Lord of hosts"),
    ("Jonathan", "A Covenant of Friendship", "1 Samuel 18-20", "a prince who loved David as his own soul"),
    ("David", "Sparing Saul in the Cave", "1 Samuel 24", "mercy to an enemy who was still the Lord's anointed"),
    ("Abigail", "Wisdom That Turned Away Wrath", "1 Samuel 25", "a wise woman who kept David from shedding blood"),
    ("David", "Mephibosheth at the King's Table", "2 Samuel 9", "kindness for Jonathan's sake to a lame prince"),
    ("David", "Bathsheba and Nathan's Parable", "2 Samuel 11-12", "a king's great sin and the prophet who said 'Thou art the man'"),
    ("Solomon", "A Prayer for Wisdom", "1 Kings 3", "a young king who asked for an understanding heart"),
    ("Solomon", "The Temple Dedicated", "1 Kings 8", "the glory of the Lord filling the house and Solomon's prayer"),
    ("Elijah", "Fed by Ravens", "1 Kings 17", "a drought, a brook and a widow's jar that did not run dry"),
    ("Elijah", "Fire on Mount Carmel", "1 Kings 18", "one prophet against four hundred and fifty and the fire of the Lord"),
    ("Elijah", "The Still Small Voice", "1 Kings 19", "a discouraged prophet under a juniper tree and on Horeb"),
    ("Naboth", "The Vineyard Ahab Coveted", "1 Kings 21", "a faithful man, a greedy king and a wicked queen"),
    ("Elisha", "The Double Portion", "2 Kings 2", "the chariot of fire and the mantle that fell"),
    ("Naaman", "Dipped Seven Times in the Jordan", "2 Kings 5", "a proud general healed by humble obedience"),
    ("Jehoshaphat", "The Battle Is the Lord's", "2 Chronicles 20", "a king who set singers before the army"),
    ("Isaiah", "Here Am I; Send Me", "Isaiah 6", "a vision of the Lord high and lifted up, a live coal and a prophet's answer"),
    ("Hezekiah", "A Letter Spread before the Lord", "2 Kings 18-19", "Sennacherib's threats and a king's prayer"),
    ("Josiah", "The Book Found in the Temple", "2 Kings 22-23", "a young king's reform when the law was read again"),
    ("Jeremiah", "The Weeping Prophet", "Jeremiah 1; 38", "a prophet called as a child and thrown into a pit"),
    ("Daniel", "Faithful at the King's Table", "Daniel 1", "four young captives who would not defile themselves"),
    ("Shadrach, Meshach and Abednego", "The Fiery Furnace", "Daniel 3", "three men who would not bow, and the fourth in the fire"),
    ("Daniel", "In the Lions' Den", "Daniel 6", "prayer at an open window and the mouths of lions shut"),
    ("Jonah", "Running from God", "Jonah 1-2", "a ship to Tarshish, a storm and a great fish"),
    ("Jonah", "Mercy for Nineveh", "Jonah 3-4", "a city that repented and a prophet who sulked"),
    ("Ezra", "A Scribe Who Set His Heart on the Law", "Ezra 7-10", "the return from exile and the law taught again"),
    ("Nehemiah", "Rebuilding the Walls", "Nehemiah 1-6", "prayer, planning and a wall finished in fifty-two days"),
    ("Esther", "For Such a Time as This", "Esther 4-7", "a queen who risked her life for her people"),
]



# --------------------------------------------------------------------------
# The catalogue
# --------------------------------------------------------------------------

SERIES = [
    ("The Great Debates", debates),
    ("Pulpit Hour", sermons),
    ("Youth Rally Live", youth),
    ("Walk Through the Gospels", lambda: numbered(GOSPELS, "Brother Samuel Okafor")),
    ("Truth in Focus", lambda: truth_in_focus(BANK)),
    ("Hymn Stories", hymn_stories),
    ("Lands of the Bible", lambda: documentary(LANDS, "Dr. Stephen Okonkwo")),
    ("Kids' Bible Corner", kids),
    ("Prophecy Unveiled", lambda: numbered(PROPHECY, "Evangelist Aaron Pike")),
    ("Family Matters", lambda: talk_topics(FAMILY, "Sister Naomi Hartley")),
    ("Voices of Testimony", testimonies),
    ("Songs of Zion in Concert", concert),
    ("Emmanuel: A Christmas Cantata", cantata),
    ("Questions from the Street", lambda: street(BANK)),
    ("Harvest Choir Festival", choir_festival),
    ("Church History Chronicles", lambda: documentary(
        ((f"Chapter {n}: {title}", place, gist) for n, (title, place, gist) in enumerate(CHURCH_HISTORY, start=1)),
        "Dr. Stephen Okonkwo")),
    ("Missions Report", lambda: documentary(
        ((f"Missions Report: {title}", place, gist) for title, place, gist in MISSIONS), "Brother Andrew Tembo")),
    ("Letters of Paul", lambda: study(
        ((f"{ref}: {title}", title, ref, gist) for title, ref, gist in PAUL), ["Pastor Caleb Mwangi"])),
    ("Women of the Bible", lambda: study(
        ((f"{name}: {title}", title, ref, gist) for name, title, ref, gist in WOMEN), ["Sister Grace Abiodun"])),
    ("Faith and Health", lambda: talk_topics(HEALTH, "Dr. Rachel Iversen")),
    ("The Daily Word", daily_word),
    ("Open Forum", lambda: open_forum(BANK)),
    ("Psalms and Proverbs", lambda: study(
        ((f"{ref}: {title}", title, ref, gist) for ref, title, gist in PSALMS),
        ["Minister Jonah Whitcombe", "Sister Naomi Hartley"])),
    ("Heroes of Faith", lambda: study(
        ((f"{person}: {title}", title, ref, gist) for person, title, ref, gist in HEROES),
        ["Brother Samuel Okafor", "Pastor Gideon Alcaraz", "Evangelist Aaron Pike"])),
]

BANK = None


def series_clips(topics, episodes):
    """Lays the episodes of one series out over its topics: one clip per
    episode, except where SHARED_EXCERPTS joins clips into the parts of one
    programme. Returns {topic: [clip, ...]}."""
    out = {}
    current = None
    for topic in topics:
        groups = {first: last for first, last in SHARED_EXCERPTS.get(topic, [])}
        clips = []
        k = 1
        while k <= CLIP_COUNTS[topic]:
            last = groups.get(k, k)
            if topic in CONTINUED and k == 1:
                before_topic, before_clip = CONTINUED[topic]
                episode = current
                out[before_topic][before_clip - 1] = part(episode, 1)
            else:
                episode = next(episodes)
            parts = last - k + 1
            for p in range(parts):
                clips.append(part(episode, p + 1) if parts > 1 or topic in CONTINUED and k == 1 else dict(episode))
            current = episode
            k = last + 1
        out[topic] = clips
    return out


def part(episode, n):
    return {"title": f"{episode['title']} (Part {n})", "excerpt": episode["excerpt"]}


def prose():
    """The texts of every topic's clips: {topic: [{"title", "excerpt"}, ...]},
    and the series' names."""
    global BANK
    BANK = QuestionBank()
    topics = {}
    names = []
    for (name, make), numbers in zip(SERIES, SERIES_TOPICS):
        names.append(name)
        topics.update(series_clips(numbers, iter(make())))
    for topic, clip in NO_EXCERPT:
        del topics[topic][clip - 1]["excerpt"]

    question = 0
    for topic in QUESTION_TOPICS:
        BANK.new_scope()
        clips = []
        for _ in range(len(keys_of(TOPICS[topic - 1][7], TOPICS[topic - 1][8]))):
            question += 1
            clips.append({"title": str(question), "excerpt": f"{question}. {BANK.ask()}"})
        topics[topic] = clips
    return names, topics


def with_range(text, range_):
    return f"{text} {range_}" if range_ else text


def build():
    names, texts = prose()
    topics = []
    for number, series, tooltip, title, mode, layout, _, prefix, numbers in TOPICS:
        if series:
            tooltip = with_range(names[series - 1], tooltip)
            title = with_range(f"{number}. {names[series - 1]}", title)
        clips = []
        for key, picture, text in zip(keys_of(prefix, numbers), topic_pictures(number), texts[number]):
            clips.append({"key": key, "picture": picture, **text})
        topics.append({"number": number, "tooltip": tooltip, "title": title, "mode": mode,
                       "layout": layout, "clips": clips})
    return {"series": names, "topics": topics, "collections": collections()}


def check(catalogue):
    check_collections(catalogue["collections"])
    assert len(catalogue["series"]) == 24
    assert [t["number"] for t in catalogue["topics"]] == list(range(1, 65))
    assert sum(CLIP_COUNTS.values()) == 675 and QUESTION_COUNT == 645
    for t in catalogue["topics"]:
        assert 4 <= len(t["clips"]) <= CAPACITY[t["layout"]], t["number"]
        assert t["mode"] == ("Paksa" if t["number"] <= 38 else "Ask"), t["number"]
    clips = [c for t in catalogue["topics"] for c in t["clips"]]
    assert len(clips) == 1320 and len({c["key"] for c in clips}) == 1301
    layouts = [t["layout"] for t in catalogue["topics"]]
    assert {name: layouts.count(name) for name in CAPACITY} == {
        "SixButtons": 4, "EightButtons": 1, "TenButtons": 2, "TwelveButtons": 1,
        "FifteenButtons": 3, "TwentyButtons": 8, "TwentyFiveButtons": 45}
    titles = [c["title"] for t in catalogue["topics"][:38] for c in t["clips"]]
    excerpts = [c["excerpt"] for t in catalogue["topics"][:38] for c in t["clips"] if "excerpt" in c]
    questions = [c["excerpt"] for t in catalogue["topics"][38:] for c in t["clips"]]
    assert len(titles) == 675 and len(excerpts) == 674 and len(questions) == QUESTION_COUNT
    assert all(e.startswith("EXCERPT: ") for e in excerpts)
    assert len(set(q.split(". ", 1)[1] for q in questions)) == QUESTION_COUNT
    for i, q in enumerate(questions, start=1):
        assert q.startswith(f"{i}. "), q
    # Only the parts of one programme share an excerpt within a topic.
    for t in catalogue["topics"][:38]:
        n = t["number"]
        texts = [c.get("excerpt") for c in t["clips"]]
        groups = SHARED_EXCERPTS.get(n, [])
        for k, text in enumerate(texts, start=1):
            same = [j for j, other in enumerate(texts, start=1) if other == text and text is not None]
            group = next((list(range(a, b + 1)) for a, b in groups if a <= k <= b), [k])
            assert same == group or text is None, (n, k, same, group)


def main():
    catalogue = build()
    check(catalogue)
    text = json.dumps(catalogue, ensure_ascii=False, indent=1) + "\n"
    if "--check" in sys.argv[1:]:
        if not OUTPUT.exists() or OUTPUT.read_text(encoding="utf-8") != text:
            sys.exit(f"{OUTPUT} is out of date; run {Path(__file__).name}")
        return
    OUTPUT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
