#!/usr/bin/env python3
"""The static-table load in plain Python, the yardstick for veyrun-bench-tables.

Reads the same corpora (DIR/scale1, DIR/scale5, DIR/scale10, each with its manifest.txt) and
does what the C++ reader does per layout: UTF-8 decode, rows split by the csv module (",", no
quoting, CR LF lines), header and lines of two characters or fewer skipped, every cell converted
(int(), float(), reward and attribute lists split at "#" and "|"), rows kept in a list per table.
One thread, the cycle collector off while timing; file reading is outside the timing, as it is
for the C++ cases.

    python3 baseline.py DIR [--scales 1,5,10] [--repeat 3] [--json OUT]
"""

import argparse
import csv
import gc
import io
import json
import os
import sys
import time


def rewards(cell):
    if cell in ("", "0|0", "0#0", "0|0|0"):
        return []
    out = []
    for item in cell.split("#"):
        if item:
            f = item.split("|")
            if len(f) < 3:
                raise ValueError("reward item needs type|id|count")
            out.append((int(f[0]), int(f[1]), int(f[2])))
    return out


def attributes(cell):
    out = []
    for entry in cell.split("#"):
        if entry and entry != "0":
            f = entry.split("|", 3)
            if len(f) < 2:
                raise ValueError("attribute entry needs code|value")
            out.append((int(f[0]), float(f[1]), float(f[2]) if len(f) > 2 else 0.0))
    return out


def bonuses(cell):
    out = []
    for entry in cell.split("#"):
        if entry:
            f = entry.split("|", 3)
            if len(f) < 3:
                raise ValueError("bonus entry needs level|code|value")
            out.append((int(f[0]), int(f[1]), float(f[2])))
    return out


def common(c):
    return (int(c[0]), int(c[1]), int(c[2]), int(c[3]), int(c[4]), c[5])


def achievement(c):
    target = c[3].split("|")
    if len(target) < 2:
        raise ValueError("needs param|target")
    row_id, group, kind = int(c[0]), int(c[1]), int(c[2])
    if kind == 36 and row_id > 10289:
        kind, group = group + 1000, 6
    return (row_id, group, kind, int(target[0]), int(target[1]), rewards(c[4]), c[5], c[6], c[7], int(c[8]))


def saodang(c):
    return (int(c[0]), int(c[1]), int(c[2]))


def numeric(c):
    return (int(c[0]), int(c[1]), int(c[2]), int(c[3]), int(c[4]), int(c[5]), int(c[6]), int(c[7]),
            int(c[8]), int(c[9]), int(c[10]),
            float(c[11]), float(c[12]), float(c[13]), float(c[14]), float(c[15]),
            float(c[16]), float(c[17]), float(c[18]), float(c[19]))


def text(c):
    return (int(c[0]), c[1], c[2], c[3], c[4], c[5], c[6], "" if c[7] == "null" else c[7], c[8] == "TRUE", int(c[9]))


def lists(c):
    return (int(c[0]), int(c[1]), rewards(c[2]), [] if c[3] == "0" else rewards(c[3]), attributes(c[4]),
            bonuses(c[5]), [int(x) for x in c[6].split("|") if x], [float(x) for x in c[7].split("|") if x],
            [x for x in c[8].split("#") if x])


def lenient_int(cell):
    try:
        return int(cell)
    except ValueError:
        return 0


def lenient_float(cell):
    try:
        return float(cell)
    except ValueError:
        return 0.0


def guidestep(c):
    li = lenient_int
    return (li(c[0]), li(c[1]), li(c[2]), [li(x) for x in c[3].split("#")], li(c[4]), li(c[5]), c[6], li(c[7]),
            li(c[8]), lenient_float(c[9]), li(c[10]), c[11], c[12], c[13] == "TRUE", c[14] == "TRUE",
            c[15] == "TRUE", c[16] == "TRUE", c[17] == "TRUE")


def packet(cell):
    parts = cell.split("#")
    code = int(parts[0])
    params = {}
    for part in parts[1:]:
        kv = part.split("|")
        if len(kv) < 2 or kv[0] in params:
            raise ValueError("bad packet key")
        params[kv[0]] = int(kv[1])
    return code, params


def guideopen(c):
    li = lenient_int
    return (li(c[0]), c[1], li(c[2]), li(c[3]), li(c[4]), li(c[5]), li(c[6]), c[7] == "1", c[8] == "TRUE",
            packet(c[9]), packet(c[10]))


def talk(cell):
    if not cell:
        return (0, "", "")
    p = cell.split("@")
    return (int(p[0]), p[1] if len(p) > 1 else "", p[2] if len(p) > 2 else "")


def triples(cell):
    out = []
    for entry in cell.split("#"):
        if entry:
            f = entry.split("|")
            if len(f) != 3:
                raise ValueError("needs three numbers")
            out.append((int(f[0]), int(f[1]), int(f[2])))
    return out


def npc(c):
    x, y = int(c[2]), int(c[3])
    edge = tuple(int(v) for v in c[18].split("|")) if c[18] else (0, 0, 0, 0)
    if len(edge) != 4:
        raise ValueError("needs four edges")
    opening = c[20].split("|")
    return (int(c[0]), int(c[1]), x, y, int(x / 32), int(y / 41.7728), int(c[4]), int(c[5]), int(c[6]),
            [int(v) for v in c[7].split("#") if v], int(c[8]), int(c[9]), int(c[10]), int(c[11]), talk(c[12]),
            triples(c[13]), c[14] == "1", c[15], int(c[16]), int(c[17]), edge, c[19] == "1",
            (int(opening[0]), int(opening[1])), [int(v) for v in c[21].split("#") if v and int(v) != 0],
            c[22] == "1", [int(v) for v in c[23].split("|") if v], c[24])


def follow(c):
    ids, lines, sounds = [], [], []
    for group in c[3].split("#"):
        if group:
            p = group.split("@")
            talk_id, said, heard = int(p[0]), p[1].split("|"), p[2].split("|")
            if len(heard) < len(said):
                raise ValueError("a line without its sound")
            for i, line in enumerate(said):
                ids.append(talk_id)
                lines.append(line)
                sounds.append(heard[i])
    return (int(c[0]), int(c[1]), int(c[2]), ids, lines, sounds, int(c[4]), int(c[5]),
            c[6] if len(c) > 6 else "", c[7] if len(c) > 7 else "")


LAYOUTS = {"common": common, "achievement": achievement, "saodang": saodang,
           "numeric": numeric, "text": text, "list": lists, "guidestep": guidestep,
           "guideopen": guideopen, "npc": npc, "follow": follow}


def load_table(data, convert):
    rows = []
    reader = csv.reader(io.StringIO(data.decode("utf-8"), newline=""),
                        delimiter=",", quoting=csv.QUOTE_NONE, lineterminator="\r\n", strict=False)
    next(reader, None)  # header
    append = rows.append
    for cells in reader:
        # A line of two characters or fewer is no row (at most three cells then).
        if len(cells) <= 3 and sum(map(len, cells)) + len(cells) - 1 <= 2:
            continue
        try:
            append(convert(cells))
        except (ValueError, IndexError):
            pass  # a bad row is skipped, as the C++ reader does
    return rows


def read_corpus(directory):
    tables = []
    with open(os.path.join(directory, "manifest.txt"), encoding="utf-8") as manifest:
        for line in manifest:
            name, _, layout = line.rstrip("\n").partition("\t")
            with open(os.path.join(directory, name), "rb") as f:
                tables.append((name, f.read(), LAYOUTS[layout]))
    return tables


def measure(tables, repeat):
    best = None
    rows = 0
    for _ in range(repeat):
        pools = []
        # The cycle collector would rescan the growing pools again and again; none of them
        # holds a cycle, and leaving it on only makes the yardstick slower.
        gc.disable()
        start = time.perf_counter()
        for _name, data, convert in tables:
            pools.append(load_table(data, convert))
        elapsed = time.perf_counter() - start
        gc.enable()
        rows = sum(len(p) for p in pools)
        del pools
        best = elapsed if best is None else min(best, elapsed)
    return best, rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpus", help="folder holding scale1/, scale5/, scale10/")
    parser.add_argument("--scales", default="1,5,10")
    parser.add_argument("--repeat", type=int, default=3, help="passes per scale; the fastest counts")
    parser.add_argument("--json", help="also write the figures here")
    args = parser.parse_args()
    csv.field_size_limit(1 << 30)
    results = []
    print(f"{'scale':>5} {'MB':>8} {'rows':>9} {'seconds':>8} {'MB/s':>8} {'rows/s':>11}")
    for scale in (int(s) for s in args.scales.split(",")):
        tables = read_corpus(os.path.join(args.corpus, f"scale{scale}"))
        size = sum(len(d) for _, d, _ in tables)
        seconds, rows = measure(tables, args.repeat)
        r = {"scale": scale, "bytes": size, "rows": rows, "seconds": seconds,
             "mb_per_s": size / 1e6 / seconds, "rows_per_s": rows / seconds}
        results.append(r)
        print(f"{scale:>5} {size / 1e6:>8.1f} {rows:>9} {seconds:>8.3f} {r['mb_per_s']:>8.1f} {r['rows_per_s']:>11.0f}")
        sys.stdout.flush()
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(results, f, indent=1)


if __name__ == "__main__":
    main()
