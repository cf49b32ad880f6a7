#!/usr/bin/env node
// Build step: takes from the Noto icon set (@iconify-json/noto) only the pictures the game's
// sources name, and writes them as a C++ table compiled into the program, so nothing reads or
// parses the 25 MB icon file at start-up.
//
//   node extract_emoji_svg.js ICON_DIR OUT.cpp SOURCE_DIR...
//
// A symbol is any run of code points in a source file that the set's code point table knows
// (longest match first, variation selectors ignored). Each entry holds one SVG document: made
// fit for nanosvg, which knows neither <use> nor SVG 2's plain href, or, for a picture with clip
// paths (which nanosvg would draw unclipped), as written and marked for the full renderer.
'use strict';
const fs = require('fs');
const path = require('path');

const [iconDir, outFile, ...roots] = process.argv.slice(2);
if (!iconDir || !outFile || roots.length === 0) {
  console.error('usage: extract_emoji_svg.js ICON_DIR OUT.cpp SOURCE_DIR...');
  process.exit(2);
}
const icons = JSON.parse(fs.readFileSync(path.join(iconDir, 'icons.json'), 'utf8'));
const chars = JSON.parse(fs.readFileSync(path.join(iconDir, 'chars.json'), 'utf8'));
const viewW = icons.width || 128, viewH = icons.height || 128;

// ---- which symbols the sources use
const keyOf = (cps) => cps.filter((c) => c !== 0xfe0f).map((c) => c.toString(16)).join('-');
const maxLen = Math.max(...Object.keys(chars).map((k) => k.split('-').length));
const used = new Map();   // key -> icon name
function scan(file) {
  const cps = Array.from(fs.readFileSync(file, 'utf8'), (ch) => ch.codePointAt(0));
  for (let i = 0; i < cps.length;) {
    if (cps[i] < 0x80) { ++i; continue; }
    let took = 1;
    for (let n = Math.min(maxLen * 2, cps.length - i); n >= 1; --n) {
      const k = keyOf(cps.slice(i, i + n));
      if (k && chars[k]) { used.set(k, chars[k]); took = n; break; }
    }
    i += took;
  }
}
function walk(dir) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p);
    else if (/\.(cpp|h)$/.test(e.name)) scan(p);   // the files CMake watches for it
  }
}
roots.forEach(walk);

// ---- a small XML tree: the bodies are generated, plain elements and attributes only
function parse(xml) {
  const root = { tag: '#root', attrs: [], kids: [] };
  const stack = [root];
  const re = /<(\/?)([A-Za-z][\w:-]*)((?:\s+[\w:-]+="[^"]*")*)\s*(\/?)>|([^<]+)/g;
  let m;
  while ((m = re.exec(xml))) {
    if (m[5] !== undefined) { if (m[5].trim()) stack[stack.length - 1].kids.push({ text: m[5] }); continue; }
    if (m[1]) { stack.pop(); continue; }
    const attrs = [...m[3].matchAll(/([\w:-]+)="([^"]*)"/g)].map((a) => [a[1], a[2]]);
    const el = { tag: m[2], attrs, kids: [] };
    stack[stack.length - 1].kids.push(el);
    if (!m[4]) stack.push(el);
  }
  return root;
}
const attr = (el, name) => (el.attrs.find((a) => a[0] === name) || [])[1];
function serialise(el) {
  if (el.text !== undefined) return el.text;
  const inner = el.kids.map(serialise).join('');
  if (el.tag === '#root') return inner;
  const a = el.attrs.map(([k, v]) => ` ${k}="${v}"`).join('');
  return inner ? `<${el.tag}${a}>${inner}</${el.tag}>` : `<${el.tag}${a}/>`;
}
function byId(root) {
  const ids = new Map();
  (function visit(el) {
    if (el.attrs) { const id = attr(el, 'id'); if (id) ids.set(id, el); }
    (el.kids || []).forEach(visit);
  })(root);
  return ids;
}
const clone = (el) => JSON.parse(JSON.stringify(el));

// nanosvg's dialect: every <use> replaced by a group holding a copy of what it names, and
// plain href (gradients inheriting stops) spelled xlink:href.
function forNanosvg(body) {
  const root = parse(body);
  const ids = byId(root);
  function resolve(el, depth) {
    if (el.text !== undefined) return el;
    if (el.tag === 'use' && depth < 8) {
      const ref = (attr(el, 'href') || attr(el, 'xlink:href') || '').replace(/^#/, '');
      const target = ids.get(ref);
      if (!target) return { text: '' };
      const copy = resolve(clone(target), depth + 1);
      copy.attrs = copy.attrs.filter(([k]) => k !== 'id');
      const g = { tag: 'g', attrs: [], kids: [copy] };
      const x = Number(attr(el, 'x') || 0), y = Number(attr(el, 'y') || 0);
      const t = [attr(el, 'transform'), x || y ? `translate(${x} ${y})` : ''].filter(Boolean).join(' ');
      if (t) g.attrs.push(['transform', t]);
      for (const [k, v] of el.attrs)
        if (!['href', 'xlink:href', 'id', 'x', 'y', 'transform'].includes(k)) g.attrs.push([k, v]);
      return g;
    }
    el.kids = el.kids.map((k) => resolve(k, depth));
    if (/Gradient$/.test(el.tag)) el.attrs = el.attrs.map(([k, v]) => [k === 'href' ? 'xlink:href' : k, v]);
    return el;
  }
  return serialise(resolve(root, 0));
}

function iconBody(name) {
  let flip = false;
  for (let hops = 0; hops < 8; ++hops) {
    if (icons.icons[name]) return { body: icons.icons[name].body, flip };
    const alias = icons.aliases && icons.aliases[name];
    if (!alias) return null;
    if (alias.hFlip) flip = !flip;
    name = alias.parent;
  }
  return null;
}
const svgDoc = (body, flip) =>
  `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${viewW}" height="${viewH}" viewBox="0 0 ${viewW} ${viewH}">` +
  (flip ? `<g transform="matrix(-1 0 0 1 ${viewW} 0)">${body}</g>` : body) + '</svg>';

const entries = [];
const regionalLetter = (k) => /^1f1[ef][0-9a-f]$/.test(k) && k >= '1f1e6';   // half a flag, never a picture
for (const [key, name] of [...used.entries()].sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0))) {
  if (regionalLetter(key)) continue;
  const icon = iconBody(name);
  if (!icon) continue;
  const clipped = /clip-path|<clipPath|<mask/.test(icon.body);
  entries.push({ key, name, clipped, svg: svgDoc(clipped ? icon.body : forNanosvg(icon.body), icon.flip) });
}

// ---- the table
const lit = (s) => {   // raw string literal, cut in pieces the compiler takes happily
  const parts = [];
  for (let i = 0; i < s.length; i += 4000) parts.push(`R"svg(${s.slice(i, i + 4000)})svg"`);
  return parts.join('\n        ');
};
let out = '// Generated by cmake/extract_emoji_svg.js from @iconify-json/noto (Apache-2.0); do not edit.\n';
out += '#include "engine/platform/internal/emoji_svg.h"\n\nnamespace engine::sdl {\n';
out += 'const EmojiSvg kEmojiSvgTable[] = {\n';
for (const e of entries)
  out += `    {"${e.key}", "${e.name}", ${e.clipped}, ${Buffer.byteLength(e.svg, "utf8")},\n        ${lit(e.svg)}},\n`;
if (entries.length === 0) out += '    {"", "", false, 0, ""},\n';
out += '};\n';
out += `const size_t kEmojiSvgCount = ${entries.length};\n} // namespace engine::sdl\n`;
const old = fs.existsSync(outFile) ? fs.readFileSync(outFile, 'utf8') : null;
if (old !== out) fs.writeFileSync(outFile, out);   // unchanged: nothing recompiles
console.log(`emoji pictures: ${entries.length} of the set's ${Object.keys(chars).length} taken (${entries.filter((e) => e.clipped).length} with clip paths)`);
