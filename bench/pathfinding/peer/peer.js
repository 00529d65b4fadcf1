// The peer finder on the benchmark grids: A* with 8 neighbours and no corner rule, each search
// on a fresh clone of its grid made outside the timed region.
//   node peer.js GRID_DIR REPETITIONS OUT.json
'use strict';
const fs = require('fs');
const path = require('path');
const PF = require('pathfinding');

const [dir, repetitionsText, out] = process.argv.slice(2);
const repetitions = Number(repetitionsText || 5);
const names = ['open512', 'random20_256', 'random20_512', 'random20_1024', 'rooms512', 'maze511', 'unreachable512'];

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

function cost(p) {
  if (p.length === 0) return -1;
  let total = 0;
  for (let i = 1; i < p.length; ++i) total += p[i][0] !== p[i - 1][0] && p[i][1] !== p[i - 1][1] ? 14 : 10;
  return total;
}

const result = {};
for (const name of names) {
  const grid = readGrid(name);
  const base = new PF.Grid(grid.width, grid.height, grid.matrix);
  const finder = new PF.AStarFinder({ diagonalMovement: PF.DiagonalMovement.Always });
  const nsPerSearch = [];
  let costs = [];
  for (let r = 0; r < repetitions; ++r) {
    let total = 0n;
    const runCosts = [];
    for (const [sx, sy, ex, ey] of grid.queries) {
      const clone = base.clone();
      const begin = process.hrtime.bigint();
      const found = finder.findPath(sx, sy, ex, ey, clone);
      total += process.hrtime.bigint() - begin;
      runCosts.push(cost(found));
    }
    nsPerSearch.push(Number(total) / grid.queries.length);
    costs = runCosts;
  }
  nsPerSearch.sort((a, b) => a - b);
  result[name] = { ns: nsPerSearch[Math.floor(nsPerSearch.length / 2)], costs };
  process.stderr.write(`peer ${name}: ${(result[name].ns / 1e3).toFixed(1)} us per search\n`);
}
fs.writeFileSync(out, JSON.stringify(result, null, 1));
