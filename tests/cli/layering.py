#!/usr/bin/env python3
"""Keeps the libraries' graph: each library includes only its own headers and
those of the libraries below it, and links every library it includes.

    layering.py SOURCE_DIR            checks, and fails on the first report
    layering.py SOURCE_DIR --diagram  prints the graph as docs/architecture.md
                                      shows it

The graph is the table below. docs/architecture.md holds its diagram between
two marker lines; the check fails when that diagram is not the table's.
"""
import pathlib
import re
import sys

# Each library and the libraries whose headers it may include. model, assets,
# web and widgets lie beside the chain model <- playback <- catalogue <- bible
# <- app; the engine's player (vlc) and the program sit on top.
GRAPH = {
    "model": [],
    "assets": [],
    "web": [],
    "widgets": ["assets"],
    "playback": ["model", "assets"],
    "vlc": ["playback", "model", "assets"],
    "catalogue": ["playback", "model", "assets", "widgets", "web"],
    "bible": ["catalogue", "playback", "model", "assets", "widgets", "web"],
    "search": ["catalogue", "playback", "model", "assets", "widgets"],
    "app": ["search", "bible", "catalogue", "playback", "model", "assets", "widgets", "web"],
    "webengine": ["web"],
    "program": ["app", "vlc", "search", "bible", "catalogue", "playback", "model", "assets", "widgets", "web"],
}

# The broadcaster's hosts are a header of assets that the build writes from
# the hosts file; libraries that need only them link this target of it.
TARGET_OF = {"endpoints": "assets"}
# Libraries that are no vimora_<name> target of their own folder.
VLC_FILE = re.compile(r"^(Vlc|PlayerControlBar)")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([a-z]+)/([^"]+)"', re.M)
# The web engine module implements an interface of web's headers alone; it
# links none of web's code, which the program holds.
HEADERS_ONLY = {("webengine", "web")}


def library_of(folder, name):
    """The library a file of src/<folder>/<name> belongs to."""
    if folder == "playback" and VLC_FILE.match(name):
        return "vlc"
    if folder == "web" and name.startswith("WebEngine"):
        return "webengine"
    if folder == "app" and name == "main.cpp":
        return "program"
    return folder


def linked(cmake_text):
    """What each vimora library links, as CMakeLists.txt says, closed over."""
    direct = {}
    for m in re.finditer(r"vimora_library\((\w+)([^)]*)\)", cmake_text):
        name, rest = m.group(1), m.group(2)
        direct[name] = {TARGET_OF.get(t, t) for t in re.findall(r"vimora_(\w+)", rest)}
    direct.setdefault("program", set())
    program = re.search(r"target_link_libraries\(vimora PRIVATE([^)]*)\)", cmake_text)
    if program:
        direct["program"] = set(re.findall(r"vimora_(\w+)", program.group(1)))
    direct.setdefault("webengine", set())
    closed = {}

    def close(name, seen=()):
        if name in closed:
            return closed[name]
        out = set()
        for dep in direct.get(name, ()):
            if dep in seen:
                continue
            out |= {dep} | close(dep, seen + (name,))
        closed[name] = out
        return out

    for name in direct:
        close(name)
    return closed


def diagram():
    lines = ["```mermaid", "graph BT"]
    for lib, deps in GRAPH.items():
        # Only the edges that no longer path implies: the diagram stays legible.
        implied = set()
        for dep in deps:
            implied |= reachable(dep)
        for dep in deps:
            if dep not in implied:
                lines.append(f"    {lib} --> {dep}")
    lines.append("```")
    return "\n".join(lines)


def reachable(lib):
    out = set()
    for dep in GRAPH[lib]:
        out |= {dep} | reachable(dep)
    return out


def main():
    root = pathlib.Path(sys.argv[1])
    if "--diagram" in sys.argv:
        print(diagram())
        return 0
    reports = []
    links = linked((root / "CMakeLists.txt").read_text())
    for path in sorted((root / "src").glob("*/*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        lib = library_of(path.parent.name, path.name)
        if lib not in GRAPH:
            reports.append(f"{path.relative_to(root)}: library {lib} is not in the graph (tests/cli/layering.py)")
            continue
        text = path.read_text(encoding="utf-8")
        for m in INCLUDE.finditer(text):
            dep = library_of(m.group(1), m.group(2))
            if dep == lib:
                continue
            line = text.count("\n", 0, m.start()) + 1
            where = f"{path.relative_to(root)}:{line}"
            if dep not in GRAPH[lib]:
                reports.append(f'{where}: {lib} includes "{m.group(1)}/{m.group(2)}" of {dep}, against the graph')
            elif lib in links and dep not in links[lib] and (lib, dep) not in HEADERS_ONLY:
                reports.append(f'{where}: {lib} includes "{m.group(1)}/{m.group(2)}" of {dep} without linking it')
    doc = root / "docs" / "architecture.md"
    text = doc.read_text() if doc.exists() else ""
    block = re.search(r"<!-- graph -->\n(.*?)\n<!-- /graph -->", text, re.S)
    if not block or block.group(1) != diagram():
        reports.append("docs/architecture.md: its graph is not the table's; put there what "
                       "`tests/cli/layering.py . --diagram` prints, between <!-- graph --> and <!-- /graph -->")
    for r in reports:
        print(r, file=sys.stderr)
    return 1 if reports else 0


if __name__ == "__main__":
    sys.exit(main())
