// The peer finder on the benchmark grids: A* with 8 neighbours and no corner rule, run twice per
// grid: at its default heuristic for that movement (octile, weight 1) and at ours (Manhattan
// weighted by 0.1, so a straight step of 1 against an estimate of 0.1 per cell, as our 10 against
// 1). Each grid is built once; before every search its nodes are reset outside the timed region.
//   node peer.js GRID_DIR REPETITIONS OUT.json
'use strict';
const fs = require('fs');
const path = require('path');
const PF = require('pathfinding');

const [dir, repetitionsText, out] = process.argv.slice(2);
const repetitions = Number(repetitionsText || 5);
const names = fs.readFileSync(path.join(dir, 'grids.txt'), 'utf8').split('\n').filter((n) => n);

// The options take the heuristic as a function; without one, diagonal movement means octile.
const settings = {
  default: { diagonalMovement: PF.DiagonalMovement.Always },
  same: { diagonalMovement: PF.DiagonalMovement.Always, heuristic: PF.Heuristic.manhattan, weight: 0.1 },
};

function readGrid(name) {
  const lines = fs.readFileSync(path.join(dir, name + '.grid'), 'utf8').split('\n');
  const [, width, height] = lines[0].split(' ');
  const matrix = [];
  for (let y = 0; y < Number(height); ++y) matrix.push(Array.from(lines[1 + y], (c) => (c === '1' ? 1 : 0)));
  const count = Number(lines[1 + Number(height)].split(' ')[1]);
  const queries = [];
  for (let i = 0; i < count; ++i) queries.push(lines[2 + Number(height) + i].split(' ').map(Number));
  return { name, width: Number(width), height: Number(height), matrix, queries };
}

// Every field the finder writes, back to a fresh node's meaning; `h` too, since the finder keeps
// an estimate it finds already set.
function reset(grid) {
  for (const row of grid.nodes)
    for (const node of row) {
      node.opened = false;
      node.closed = false;
      node.g = 0;
      node.h = 0;
      node.f = 0;
      node.parent = null;
    }
}

function closedCount(grid) {
  let n = 0;
  for (const row of grid.nodes) for (const node of row) n += node.closed ? 1 : 0;
  return n;
}

function cost(p) {
  if (p.length === 0) return -1;
  let total = 0;
  for (let i = 1; i < p.length; ++i) total += p[i][0] !== p[i - 1][0] && p[i][1] !== p[i - 1][1] ? 14 : 10;
  return total;
}

// Median over repetitions of the mean time per search, after one untimed warm-up pass; the
// expansions (nodes closed, the goal included) and costs come from the last pass.
function run(grid, pfGrid, options) {
  const finder = new PF.AStarFinder(options);
  const nsPerSearch = [];
  let costs = [];
  let expanded = 0;
  for (let r = -1; r < repetitions; ++r) {
    let total = 0n;
    const runCosts = [];
    let runExpanded = 0;
    for (const [sx, sy, ex, ey] of grid.queries) {
      reset(pfGrid);
      const begin = process.hrtime.bigint();
      const found = finder.findPath(sx, sy, ex, ey, pfGrid);
      total += process.hrtime.bigint() - begin;
      runCosts.push(cost(found));
      runExpanded += closedCount(pfGrid);
    }
    if (r < 0) continue;
    nsPerSearch.push(Number(total) / grid.queries.length);
    costs = runCosts;
    expanded = runExpanded / grid.queries.length;
  }
  nsPerSearch.sort((a, b) => a - b);
  return { ns: nsPerSearch[Math.floor(nsPerSearch.length / 2)], expanded, costs };
}

const result = {};
for (const name of names) {
  const grid = readGrid(name);
  const pfGrid = new PF.Grid(grid.width, grid.height, grid.matrix);
  result[name] = {};
  for (const [setting, options] of Object.entries(settings)) {
    const r = run(grid, pfGrid, options);
    result[name][setting] = r;
    process.stderr.write(`peer ${name} ${setting}: ${(r.ns / 1e3).toFixed(1)} us per search, ${r.expanded} expanded\n`);
  }
}
fs.writeFileSync(out, JSON.stringify(result, null, 1));
