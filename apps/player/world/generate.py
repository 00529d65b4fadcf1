#!/usr/bin/env python3
"""The sample world of the desktop player's walk on the stand-ins, written from this folder.

    generate.py package DIR   the static tables, the blocked-word list, the walkable-map texts, the
                              music and sound clips and the textures the tables name, as the files
                              of a package source below DIR (Assets/PackageResources/…)
    generate.py role FILE     the role the stand-in logic server gives every account: its
                              messages at login and at the world login, as a C++ header

A table is defined once, in the module of its area, with its columns by name; the role takes its
heroes, items, formations and maps from the same modules, so the two agree.
"""

import os
import shutil
import sys

# The modules beside this one, compiled nowhere: the source folder stays as it is.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import battle  # noqa: E402
import collection  # noqa: E402
import competitive  # noqa: E402
import economy  # noqa: E402
import exploration  # noqa: E402
import heroes  # noqa: E402
import role  # noqa: E402
import systems  # noqa: E402

ROOT = "Assets/PackageResources"


def all_tables():
    tables = (heroes.tables() + battle.tables() + exploration.tables() + economy.tables() + collection.tables()
              + competitive.tables() + systems.tables())
    seen = set()
    for table in tables:
        if table.name in seen:
            raise ValueError(f"Config/{table.name} is defined twice")
        seen.add(table.name)
    return tables


def write(path, text):
    """Writes `text` as it is (the tables' lines end with CR LF); a file that already holds it is left
    alone, so what is built from it is not built again."""
    data = text.encode("utf-8")
    if os.path.exists(path):
        with open(path, "rb") as held:
            if held.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def package(out):
    # A table taken out of the world leaves no file behind.
    shutil.rmtree(out, ignore_errors=True)
    for table in all_tables():
        write(os.path.join(out, ROOT, "Config", table.name + ".csv"), table.text())
    write(os.path.join(out, ROOT, "Config", "pbz.txt"), systems.word_list())
    for name, text in {**exploration.map_texts(), **battle.map_texts()}.items():
        write(os.path.join(out, ROOT, "MapData", name + ".txt"), text)
    for name, clip in systems.music_clips().items():
        write(os.path.join(out, ROOT, "music", name + ".clip"), clip)
    # Textures without pixels ("width height 0": not readable back), enough for the screens.
    for path, (width, height) in {**heroes.textures(), **exploration.textures(), **battle.textures()}.items():
        write(os.path.join(out, ROOT, path + ".tex"), "%d %d 0\n" % (width, height))


def main(argv):
    if len(argv) == 3 and argv[1] == "package":
        package(argv[2])
    elif len(argv) == 3 and argv[1] == "role":
        write(argv[2], role.header())
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
