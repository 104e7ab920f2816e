#!/usr/bin/env python3
"""GraphML between eulerpath and NetworkX: what the program writes reads back in read_graphml as
the same graph, and what NetworkX writes (and a hand-written file with string ids) the program
opens as the same graph. Usage: networkx_check.py GRAPH_FILE_TOOL"""
import os
import subprocess
import sys
import tempfile

import networkx as nx

TOOL = sys.argv[1]

MATRICES = ["0", "01/10", "000/000/000", "011/101/110", "01100/10100/11011/00101/00110",
            "0111/1011/1101/1110", "/".join(["0100000000", "1000000000"] + ["0" * 10] * 8),
            "/".join("".join("0" if r == c else "1" for c in range(10)) for r in range(10))]


def graph_of(matrix):
    rows = matrix.split("/")
    g = nx.Graph()
    g.add_nodes_from(range(1, len(rows) + 1))
    for u, row in enumerate(rows, 1):
        for v, cell in enumerate(row, 1):
            if cell == "1" and u < v:
                g.add_edge(u, v)
    return g


def matrix_of(g, order):
    index = {node: i for i, node in enumerate(order)}
    cells = [["0"] * len(order) for _ in order]
    for a, b in g.edges():
        cells[index[a]][index[b]] = cells[index[b]][index[a]] = "1"
    return "/".join("".join(row) for row in cells)


def opened(path):
    run = subprocess.run([TOOL, "open", path], capture_output=True, text=True)
    if run.returncode != 0:
        raise AssertionError(f"{path} did not open: {run.stdout}{run.stderr}")
    return run.stdout.strip()


faults = []
with tempfile.TemporaryDirectory() as folder:
    for matrix in MATRICES:
        path = os.path.join(folder, "ours.graphml")
        subprocess.run([TOOL, "save", matrix, path], check=True)
        theirs = nx.read_graphml(path, node_type=int)
        expected = graph_of(matrix)
        if theirs.is_directed() or theirs.is_multigraph():
            faults.append(f"{matrix}: NetworkX reads a directed or multi graph")
        if sorted(theirs.nodes()) != sorted(expected.nodes()) or \
                {frozenset(e) for e in theirs.edges()} != {frozenset(e) for e in expected.edges()}:
            faults.append(f"{matrix}: NetworkX reads {sorted(theirs.edges())}")

        # NetworkX's own file, its nodes renamed to words and with attributes, read by the program.
        named = nx.relabel_nodes(expected, {v: f"v{v}" for v in expected.nodes()})
        for v in named.nodes():
            named.nodes[v]["label"] = f"Вершина {v}"
        for a, b in named.edges():
            named.edges[a, b]["weight"] = 1.5
        path = os.path.join(folder, "networkx.graphml")
        nx.write_graphml(named, path)
        got = opened(path)
        if got != matrix:
            faults.append(f"NetworkX's file of {matrix} opens as {got}")

    hand = os.path.join(folder, "hand.graphml")
    with open(hand, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0"?>\n<graphml xmlns="http://graphml.graphdrawing.org/xmlns">\n'
                '<graph edgedefault="undirected">\n<node id="Север"/><node id="Юг"/>\n'
                '<node id="Запад"/>\n<edge source="Юг" target="Север"/>\n'
                '<edge source="Запад" target="Юг"/>\n</graph>\n</graphml>\n')
    if opened(hand) != "010/101/010":
        faults.append(f"the hand-written file opens as {opened(hand)}")
    # And NetworkX agrees with the program on it, in file order.
    theirs = nx.read_graphml(hand)
    if matrix_of(theirs, list(theirs.nodes())) != "010/101/010":
        faults.append("NetworkX reads the hand-written file otherwise")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
