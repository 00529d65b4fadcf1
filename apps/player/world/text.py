"""The table text format and the cell forms the tables write, in one place.

A table is written as its header line (the column names; the client never reads it) and one line
per row, every line ending with CR LF. Cells are joined by ","; inside a cell "#" joins the items
of a list and "|" the fields of an item.
"""

CELL_BREAKERS = (",", "\r", "\n")


class Table:
    """One table asset: "Config/<name>", its columns by name and its rows in file order."""

    def __init__(self, name, columns, rows):
        self.name = name
        self.columns = list(columns)
        self.rows = [list(row) for row in rows]
        for number, row in enumerate(self.rows, start=2):
            if len(row) != len(self.columns):
                raise ValueError(
                    f"Config/{name} line {number}: {len(row)} cells for {len(self.columns)} columns")
            for column, value in zip(self.columns, row):
                text = cell(value)
                if any(c in text for c in CELL_BREAKERS):
                    raise ValueError(f"Config/{name} line {number} column {column}: {text!r} breaks the row")

    def text(self):
        lines = [",".join(self.columns)] + [",".join(cell(v) for v in row) for row in self.rows]
        return "".join(line + "\r\n" for line in lines)


def cell(value):
    """A cell's text: booleans as the flag columns read them, lists joined by "#"."""
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, (list, tuple)):
        return "#".join(cell(v) for v in value)
    return str(value)


def bars(*fields):
    """The fields of one item joined by "|"."""
    return "|".join(cell(f) for f in fields)


def hashes(*items):
    """Items joined by "#"."""
    return "#".join(cell(i) for i in items)


def rewards(*items):
    """A reward string of (kind, id, amount) items; "0|0" when there are none."""
    return hashes(*(bars(*item) for item in items)) if items else "0|0"


def atts(*entries):
    """An attribute cell of (code, value) or (code, value, per-level) entries; "0" for none."""
    return hashes(*(bars(*entry) for entry in entries)) if entries else "0"
