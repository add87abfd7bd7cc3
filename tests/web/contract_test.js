// The bindings' declared contract (src/web/types/bindings.d.ts, which the
// page is type-checked against) against the module itself: every call the
// declaration gives the Window, its class functions and each enum's values
// are the module's, and the module has none the declaration leaves out.
//
// Usage: node contract_test.js PLANDRIX.js BINDINGS.d.ts
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');
const ts = require('typescript');

const [modulePath, declarations] = process.argv.slice(2).map((p) => path.resolve(p));
let plandrix;

before(async () => {
  plandrix = await require(modulePath)();
});

const source = ts.createSourceFile(declarations, fs.readFileSync(declarations, 'utf8'),
  ts.ScriptTarget.Latest, true);
const nameOf = (member) => member.name && member.name.getText(source);

// The members an interface of the file declares, by name.
function members(interfaceName) {
  const found = source.statements.find((s) => ts.isInterfaceDeclaration(s) && s.name.text === interfaceName);
  assert.ok(found, `${interfaceName} is declared`);
  return found.members;
}

// A property's type written in place ({ ... }), as its members.
function literalMembers(interfaceName, property) {
  const member = members(interfaceName).find((m) => nameOf(m) === property);
  assert.ok(member && member.type && ts.isTypeLiteralNode(member.type), `${interfaceName}.${property}`);
  return member.type.members;
}

const sorted = (names) => [...names].sort();
const methods = (list) => list.filter((m) => ts.isMethodSignature(m)).map(nameOf);

test('the Window\'s calls are the declared ones', () => {
  const declared = methods(members('ModelWindow'));
  // delete is every embind object's own, from the class it derives from.
  const own = Object.getOwnPropertyNames(plandrix.Window.prototype).filter((n) => n !== 'constructor');
  assert.deepEqual(sorted(declared.filter((n) => n !== 'delete')), sorted(own));
  assert.ok(declared.includes('delete'));
  assert.equal(typeof plandrix.Window.prototype.delete, 'function');
});

test('the Window\'s class functions are the declared ones', () => {
  const declared = methods(literalMembers('PlandrixModule', 'Window'));
  const own = Object.getOwnPropertyNames(plandrix.Window)
    .filter((n) => typeof plandrix.Window[n] === 'function');
  assert.deepEqual(sorted(declared), sorted(own));
});

test('each enum\'s values are the declared ones', () => {
  const enums = members('PlandrixModule').map(nameOf).filter((n) => n !== 'Window');
  assert.ok(enums.length > 0);
  for (const name of enums) {
    const declared = literalMembers('PlandrixModule', name).map(nameOf);
    // values is embind's own table of them, by number.
    const own = Object.keys(plandrix[name]).filter((n) => n !== 'values');
    assert.deepEqual(sorted(declared), sorted(own), name);
    for (const value of own) assert.equal(typeof plandrix[name][value].value, 'number', `${name}.${value}`);
  }
});
