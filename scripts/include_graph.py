#!/usr/bin/env python3
"""Class-level include graph of a source tree and its cycles.

A class is a header/source pair (game/stock/Box.h with game/stock/Box.cpp, plus
any Box*.cpp that continues it, such as StoreManagerDay.cpp). An #include "X.h"
in either file makes the class depend on X. Prints the strongly connected
components with more than one class (the include cycles) and exits 1 when any
exist, so a build check can reuse it.

Usage: include_graph.py [--root REPO] [--edges] [DIR ...]   (default DIR: game)
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def class_of(path, headers):
    """Repository-relative header path (without .h) that a file belongs to."""
    stem, ext = os.path.splitext(path)
    if ext == ".h":
        return stem
    if stem in headers:
        return stem
    # A source continuing a class in the same folder: StoreManagerDay.cpp -> StoreManager.
    folder, name = os.path.split(stem)
    best = None
    for h in headers:
        hf, hn = os.path.split(h)
        if hf == folder and name.startswith(hn) and (best is None or len(hn) > len(os.path.split(best)[1])):
            best = h
    return best or stem


def collect(root, dirs):
    files = []
    for d in dirs:
        for base, _, names in os.walk(os.path.join(root, d)):
            for n in names:
                if n.endswith((".h", ".cpp")):
                    files.append(os.path.relpath(os.path.join(base, n), root))
    headers = {os.path.splitext(f)[0] for f in files if f.endswith(".h")}
    graph = {}
    for f in sorted(files):
        owner = class_of(f, headers)
        graph.setdefault(owner, set())
        with open(os.path.join(root, f), encoding="utf-8") as fh:
            text = fh.read()
        for inc in INCLUDE.findall(text):
            target = os.path.splitext(os.path.normpath(inc))[0]
            if target not in headers:
                # Includes relative to the including file's folder.
                local = os.path.splitext(os.path.normpath(os.path.join(os.path.dirname(f), inc)))[0]
                if local not in headers:
                    continue
                target = local
            if target != owner:
                graph[owner].add(target)
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, iterative so deep trees do not hit the recursion limit."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                out.append(sorted(component))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--edges", action="store_true", help="also print the edges inside each cycle")
    parser.add_argument("--pairs", action="store_true", help="also print the classes that include each other")
    parser.add_argument("dirs", nargs="*", default=["game"])
    args = parser.parse_args()
    root = os.path.normpath(args.root)
    graph = collect(root, args.dirs)
    cycles = [c for c in strongly_connected(graph) if len(c) > 1]
    if args.pairs:
        pairs = [(a, b) for a in sorted(graph) for b in sorted(graph[a]) if a < b and a in graph.get(b, ())]
        print(f"{len(pairs)} pair(s) of classes include each other:")
        for a, b in pairs:
            print(f"  {os.path.basename(a)} <-> {os.path.basename(b)}")
    cycles.sort(key=lambda c: (-len(c), c))
    if not cycles:
        print(f"no include cycles among {len(graph)} classes in {', '.join(args.dirs)}")
        return 0
    print(f"{len(cycles)} include cycle(s) among {len(graph)} classes in {', '.join(args.dirs)}:")
    for c in cycles:
        print(f"  [{len(c)}] " + " <-> ".join(os.path.basename(m) for m in c))
        if args.edges:
            members = set(c)
            for m in c:
                for t in sorted(graph[m] & members):
                    print(f"      {m} -> {t}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
