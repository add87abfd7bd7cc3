// The page's bindings (plandrix.js, the first argument) under node: the
// window model driven through them, the platform's calls arriving as
// callbacks, the plot read as typed arrays; the names they know held to the
// page's tables (tables.js, the second argument).
//
// Usage: node bindings_test.js PLANDRIX.js TABLES.js
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const { test, before } = require('node:test');

const modulePath = path.resolve(process.argv[2]);
let plandrix;

// tables.js as the page runs it: a classic script adding to self.Plandrix;
// its data copied out of the script's own realm, to compare as this one's.
function readTables(file) {
  const context = { self: {} };
  vm.runInNewContext(fs.readFileSync(file, 'utf8'), context, { filename: file });
  return JSON.parse(JSON.stringify(context.self.Plandrix.tables));
}
const tables = readTables(path.resolve(process.argv[3]));
const tableBoxes = tables.controls.filter((c) => c.kind === 'box').map((c) => c.name);

before(async () => {
  plandrix = await require(modulePath)();
});

// A loaded window whose callbacks record every call as [name, ...args].
function openWindow() {
  const calls = [];
  const record = (name) => (...args) => calls.push([name, ...args]);
  const callbacks = {
    windowRect: () => ({ left: 0, top: 0, right: 800, bottom: 600 }),
  };
  for (const name of ['showMessage', 'showError', 'beep', 'drawOnScreen', 'closeWindow',
    'exitProgram', 'boxChanged', 'captionChanged', 'plotChanged', 'stepsChanged', 'toolsChanged',
    'errorDismissed', 'teacherChanged']) {
    callbacks[name] = record(name);
  }
  const window = new plandrix.Window(callbacks);
  assert.ok(window.raise('frmPlandrix', plandrix.Event.Load, 0));
  return { window, calls };
}

function typeInto(window, first, texts) {
  texts.forEach((text, i) => assert.ok(window.setText(`Text${first + i}`, text), `Text${first + i}`));
}

function click(window, control, index = 0) {
  assert.ok(window.raise(control, plandrix.Event.Click, index), control);
}

const named = (calls, name) => calls.filter((c) => c[0] === name);

test('start-up: the zoom from the window rectangle, a beep and two greetings', () => {
  const { window, calls } = openWindow();
  const zoom = named(calls, 'drawOnScreen');
  assert.equal(zoom.length, 1);
  assert.equal(zoom[0][1], 'I');
  assert.ok(zoom[0][2].length > 1);
  assert.deepEqual(zoom[0][2].at(-1), { left: 0, top: 0, right: 800, bottom: 600 });
  assert.equal(named(calls, 'beep').length, 1);
  assert.equal(named(calls, 'showMessage').length, 2);
  assert.equal(window.curveKind(), 'x');
  window.delete();
});

test('|2x - 3| = 5 gives 4 and -1, with its steps in both languages', () => {
  const { window, calls } = openWindow();
  typeInto(window, 1, ['1', '2', '-3', '0', '5']);
  click(window, 'Command1');
  assert.equal(window.text('Text6'), '4');
  assert.equal(window.text('Text7'), '-1');
  assert.deepEqual(named(calls, 'boxChanged').map((c) => c[1]), ['Text6', 'Text7']);
  assert.equal(named(calls, 'stepsChanged').length, 1);
  assert.equal(named(calls, 'showError').length, 0);

  const steps = window.steps();
  assert.equal(steps[0].kind, 'equation');
  const kept = steps.filter((s) => s.status === plandrix.StepStatus.Kept);
  assert.ok(kept.length >= 2, JSON.stringify(steps.map((s) => s.english)));
  for (const step of steps) {
    assert.match(step.arabic, /[\u0600-\u06FF]/, step.arabic);
    assert.doesNotMatch(step.english, /[\u0600-\u06FF]/, step.english);
  }

  // The same steps as HTML, each formula MathML, right to left in Arabic.
  const html = window.stepsMathml();
  assert.equal(html.length, steps.length);
  for (const step of html) {
    assert.match(step.arabic, /<math dir="rtl">/, step.arabic);
    assert.doesNotMatch(step.arabic, /<math>/, step.arabic);
    assert.match(step.english, /<math>/, step.english);
  }
  const check = html[steps.findIndex((s) => s.kind === 'check')];
  assert.match(check.english, /<mn>2<\/mn><mo>×<\/mo><mn>4<\/mn>/, check.english);
  window.delete();
});

test('an empty box: an error callback naming it, the result boxes left alone', () => {
  const { window, calls } = openWindow();
  typeInto(window, 1, ['', '2', '-3', '0', '5']);
  window.setText('Text6', 'kept');
  click(window, 'Command1');
  const errors = named(calls, 'showError');
  assert.equal(errors.length, 1);
  assert.equal(errors[0][1], plandrix.ErrorKind.NotANumber);
  assert.match(errors[0][2], /\(Text1\): the box is empty/);
  // The page returns the caret to the box the error names, once its dialog closes.
  const dismissed = calls.findIndex((c) => c[0] === 'errorDismissed');
  assert.deepEqual(calls[dismissed], ['errorDismissed', 'Text1']);
  assert.ok(dismissed > calls.findIndex((c) => c[0] === 'showError'));
  assert.equal(window.text('Text6'), 'kept');
  assert.equal(window.steps().at(-1).status, plandrix.StepStatus.Error);
  window.delete();
});

test('the cubic (x - 3)^3: one run of 16,000 points through (4, 1)', () => {
  const { window, calls } = openWindow();
  click(window, 'mnuFunc', 1);
  assert.equal(window.curveKind(), 'x^2');
  typeInto(window, 8, ['1', '1', '-3', '0', '0', '3']);  // a, b, c, d, e, n
  click(window, 'Command4');
  assert.ok(named(calls, 'plotChanged').length >= 1);
  const points = window.plotPoints();
  assert.ok(points instanceof Float32Array);
  assert.equal(points.length, 2 * 16000);
  assert.deepEqual(Array.from(window.plotRunStarts()), [0]);
  // Sample 12,000 is x = -8 + 12 = 4.
  assert.deepEqual([points[2 * 12000], points[2 * 12000 + 1]], [4, 1]);
  window.delete();
});

test('a pole at a sample splits the hyperbola into two runs', () => {
  const { window } = openWindow();
  click(window, 'mnuFunc', 1);
  typeInto(window, 8, ['1', '1', '-3.0000000000007865', '0', '0', '-1']);
  click(window, 'Command4');
  assert.equal(window.plotPoints().length, 2 * 15999);
  const starts = Array.from(window.plotRunStarts());
  assert.equal(starts.length, 2);
  assert.equal(starts[0], 0);
  // The second run starts where x has just passed 3.
  assert.ok(window.plotPoints()[2 * starts[1]] > 3, String(window.plotPoints()[2 * starts[1]]));
  window.delete();
});

test('names the window does not have are refused', () => {
  const { window } = openWindow();
  // The box after the last numbered one, and names far beyond.
  const numbered = tableBoxes.filter((name) => /^Text\d+$/.test(name));
  const unknown = [`Text${numbered.length + 1}`, 'Text99'];
  assert.ok(numbered.length > 0 && unknown.every((name) => !tableBoxes.includes(name)));
  for (const name of unknown) {
    assert.equal(window.setText(name, '1'), false, name);
    assert.equal(window.text(name), undefined, name);
    assert.equal(window.panelButton(name), undefined, name);
  }
  assert.equal(window.caption('Label99'), undefined);
  assert.equal(window.raise('Command9', plandrix.Event.Click, 0), false);
  assert.equal(window.raise('mnuFunc', plandrix.Event.Click, 7), false);
  assert.equal(typeof window.caption('Label4'), 'string');
  window.delete();
});

test('the names the bindings list are the tables\' boxes and banners', () => {
  const boxes = plandrix.Window.boxNames();
  // Every box of the layout, the numbered ones first, in their order.
  assert.deepEqual([...boxes].sort(), [...tableBoxes].sort());
  const numbered = boxes.filter((name) => /^Text\d+$/.test(name));
  assert.deepEqual(numbered, numbered.map((_, i) => `Text${i + 1}`));
  assert.deepEqual(boxes.slice(numbered.length), ['txtTop', 'txtBottom']);
  assert.deepEqual([...plandrix.Window.labelNames()].sort(),
    tables.controls.filter((c) => c.banner).map((c) => c.name).sort());
  assert.deepEqual(plandrix.Window.labelNames(), ['Label4', 'Label5', 'Label6', 'Label16', 'Label25']);
  // Each box reads back what is typed into it.
  const { window } = openWindow();
  for (const name of boxes) {
    assert.ok(window.setText(name, '7'), name);
    assert.equal(window.text(name), '7', name);
  }
  window.delete();
});

test('callbacks may be left out, and closing ends the window', () => {
  const window = new plandrix.Window({});
  assert.ok(window.raise('frmPlandrix', plandrix.Event.Load, 0));
  typeInto(window, 1, ['1', '2', '-3', '0', '5']);
  click(window, 'Command1');
  assert.equal(window.text('Text6'), '4');
  click(window, 'Command3');
  assert.equal(window.running(), false);
  window.delete();
});

test('plotPixels puts each point where toPixel does, the mapping of the graph', () => {
  const { window } = openWindow();
  click(window, 'mnuFunc', 1);
  typeInto(window, 8, ['1', '1', '-3', '0', '0', '3']);
  click(window, 'Command4');
  const [width, height] = [1000, 700];
  const points = Float32Array.from(window.plotPoints());
  const pixels = Float32Array.from(window.plotPixels(width, height));
  assert.equal(pixels.length, points.length);
  for (const i of [0, 5000, 11000, 12000, 15999]) {
    const at = window.toPixel(points[2 * i], points[2 * i + 1], width, height);
    assert.deepEqual([pixels[2 * i], pixels[2 * i + 1]], [Math.fround(at.column), Math.fround(at.row)], `point ${i}`);
  }
  // (0, 0) at 8/38 of the width and 6/19 of the height; the axes through it.
  const origin = window.toPixel(0, 0, 380, 190);
  assert.deepEqual([origin.column, origin.row], [80, 60]);
  assert.deepEqual(window.axes(), { x: { x1: -8, y1: 0, x2: 8, y2: 0 }, y: { x1: 0, y1: -8, x2: 0, y2: 8 } });
  window.delete();
});

test('plotMarks and valuesTable: the last plot press\'s marks and values, as the model has them', () => {
  const { window, calls } = openWindow();
  assert.deepEqual(window.plotMarks(), []);
  assert.deepEqual(window.valuesTable(), []);
  // 1/(x - 3): the intercept, a pole at 3 and no root; undefined at 3.
  click(window, 'mnuFunc', 1);
  typeInto(window, 8, ['1', '1', '-3', '0', '0', '-1']);
  click(window, 'Command4');
  assert.deepEqual(window.plotMarks(), [
    { kind: 'intercept', x: 0, y: -0.333333333333333, visible: true, label: '(0, -0.333333333333333)' },
    { kind: 'pole', x: 3, y: 0, visible: true, label: '(3, 0)' },
  ]);
  const rows = window.valuesTable();
  assert.equal(rows.length, 17);
  assert.deepEqual(rows[0], { x: '-8', y: '-0.0909090909090909' });
  assert.equal(rows[11].x, '3');
  assert.equal(rows[11].y, 'غير معرّفة');
  assert.match(rows[11].why, /division by zero/);
  // In French, in its own notation and with no second line: its words alone.
  click(window, 'mnuLanguage', 2);
  const french = window.valuesTable()[11];
  assert.equal(french.y, 'non définie');
  assert.equal(french.why, 'division par zéro\u00a0: 0 à une puissance négative');
  click(window, 'mnuLanguage', 0);
  // (x - 3)^3: its intercept -27 lies below the graph, listed but not drawn.
  typeInto(window, 13, ['3']);
  click(window, 'Command4');
  assert.deepEqual(window.plotMarks().map((m) => [m.kind, m.x, m.y, m.visible]),
    [['intercept', 0, -27, false], ['root', 3, 0, true]]);
  // The Tools menu's digits: the table in Eastern Arabic ones, and the page told.
  const told = calls.length;
  click(window, 'mnuDigits', 2);
  assert.ok(calls.slice(told).some((c) => c[0] === 'toolsChanged'));
  assert.equal(window.valuesTable()[0].x, '-٨');
  window.delete();
});

test('panelButton: the button Enter presses, by the text the box holds', () => {
  const { window } = openWindow();
  const cases = [
    ['Text1', '', 'Command1'], ['Text7', '', 'Command1'], ['Text8', '', 'Command4'],
    ['Text19', '', 'Command4'], ['Text20', '', 'Command5'], ['Text28', '', 'Command5'],
    ['Text29', '', 'Command6'], ['Text37', '', 'Command6'],
    ['txtTop', '0.75', 'cmdDecimal'], ['txtTop', '3 1/2', 'cmdFraction'], ['txtBottom', '3/4', 'cmdFraction'],
  ];
  const got = cases.map(([box, text]) => (window.setText(box, text), [box, text, window.panelButton(box)]));
  assert.deepEqual(got, cases);
  assert.equal(window.panelButton('Text99'), undefined);
  window.delete();
});

test('stepsText: the Arabic lines, then the English, as the copy button gives them', () => {
  const { window } = openWindow();
  window.setText('txtTop', '0.75');
  click(window, 'cmdDecimal');
  const steps = window.steps();
  const expected = `${steps.map((s) => `${s.arabic}\n`).join('')}\n${steps.map((s) => `${s.english}\n`).join('')}`;
  assert.equal(window.stepsText(), expected);
  // The wrapped English keeps every character but the blanks it joins.
  for (const s of steps) assert.equal(s.englishWrapped.replace(/[\u00A0\u2060]/g, (c) => (c === '\u00A0' ? ' ' : '')), s.english);
  window.delete();
});

// The language, the notation and the steps' second line, chosen as the
// page's menus choose them: a language brings its notation and drops the
// second line; either may be chosen again apart from it.
test('the language, the notation and the second line are Tools choices', () => {
  const { window, calls } = openWindow();
  const none = 3;  // mnuSecond's index for no second line
  const changes = [
    ['mnuLanguage', 2, { language: 2, notation: 2, second: none }],
    ['mnuNotation', 1, { language: 2, notation: 1 }],
    ['mnuSecond', 0, { second: 0 }],
    ['mnuLanguage', 1, { language: 1, notation: 1, second: none }],
    ['mnuLanguage', 0, { language: 0, notation: 0, second: 1 }],
    ['mnuNotation', 2, { language: 0, notation: 2 }],
    ['mnuSecond', none, { second: none }],
  ];
  for (const [control, index, want] of changes) {
    const before = named(calls, 'toolsChanged').length;
    click(window, control, index);
    assert.equal(named(calls, 'toolsChanged').length, before + 1, `${control} ${index}`);
    for (const [key, value] of Object.entries(want)) assert.equal(window.tools()[key], value, `${control} ${index}: ${key}`);
  }
  window.delete();
});

test('a browser\'s language tag gives the interface language', () => {
  const cases = [['fr', 2], ['fr-FR', 2], ['fr-CA', 2], ['en', 1], ['en-GB', 1], ['ar-EG', 0], ['ar', 0],
    ['de-DE', 0], ['', 0], ['french', 0]];
  for (const [tag, want] of cases) assert.equal(plandrix.Window.languageOfLocale(tag), want, tag);
});

test('the Tools as the model holds them; the trace and the graph\'s words follow them', () => {
  const { window, calls } = openWindow();
  assert.deepEqual({ ...window.tools() },
    { digits: 0, marks: true, tracing: true, curveWidth: 1, language: 0, notation: 0, second: 1 });
  assert.equal(window.traceAt(3, 0), undefined);  // nothing plotted yet
  assert.equal(window.graphDescription().english, 'Nothing is plotted');
  click(window, 'mnuFunc', 1);
  typeInto(window, 8, ['1', '1', '-3', '0', '0', '3']);
  click(window, 'Command4');
  // Near the root the trace snaps onto it; elsewhere it stands on the curve.
  assert.deepEqual({ ...window.traceAt(3.004, 0.01) }, { x: 3, y: 0, label: '(3, 0)' });
  assert.deepEqual({ ...window.traceAt(4, 0) }, { x: 4, y: 1, label: '(4, 1)' });
  assert.match(window.graphDescription().english, /^f\(x\) = \(x − 3\)\^3\. Roots: \(3, 0\)\. y intercept: \(0, -27\)\./);
  assert.match(window.graphDescription().arabic, /الجذور: \(3, 0\)/);
  const changes = [
    ['mnuWidth', 3, { curveWidth: 3 }],
    ['mnuMarks', 0, { marks: false }],
    ['mnuTrace', 0, { tracing: false }],
    ['mnuDigits', 2, { digits: 2 }],
  ];
  for (const [control, index, want] of changes) {
    const before = named(calls, 'toolsChanged').length;
    click(window, control, index);
    assert.equal(named(calls, 'toolsChanged').length, before + 1, control);
    for (const [key, value] of Object.entries(want)) assert.equal(window.tools()[key], value, control);
  }
  // Tracing off: no trace anywhere.
  assert.equal(window.traceAt(4, 0), undefined);
  // Eastern digits in the words too.
  assert.match(window.graphDescription().arabic, /٣/);
  window.delete();
});

test('teacher mode through the bindings: "?" for a hidden answer, the steps counted as the model reveals them', () => {
  const { window, calls } = openWindow();
  assert.equal(window.teacher(), false);
  assert.equal(window.teaching(), undefined);
  click(window, 'mnuDigits', 2);  // the count's Arabic line in Eastern digits
  click(window, 'mnuTeacher');
  assert.equal(window.teacher(), true);
  assert.equal(named(calls, 'teacherChanged').length, 1);
  typeInto(window, 1, ['1', '2', '-3', '0', '5']);
  click(window, 'Command1');
  const total = window.steps().length;
  const eastern = (n) => String(n).replace(/\d/g, (d) => '٠١٢٣٤٥٦٧٨٩'[d]);
  // [reveal index or none, steps shown]
  for (const [how, shown] of [[null, 1], [0, 2], [1, 1], [1, 1], [2, total], [1, total - 1], [0, total]]) {
    if (how !== null) click(window, 'mnuReveal', how);
    const answered = shown === total;
    assert.deepEqual({ ...window.teaching() }, {
      shown, total,
      lines: [
        { language: 'ar', rtl: true, text: `وضع المعلم: الخطوة ${eastern(shown)} من ${eastern(total)}` },
        { language: 'en', rtl: false, text: `Teacher mode: step ${shown} of ${total}` },
      ],
      arabic: `وضع المعلم: الخطوة ${eastern(shown)} من ${eastern(total)}`,
      english: `Teacher mode: step ${shown} of ${total}`,
    }, `after ${how}`);
    assert.deepEqual(['Text6', 'Text7'].map((b) => [window.shownText(b), window.hidden(b)]),
      answered ? [['٤', false], ['-١', false]] : [['?', true], ['?', true]], `after ${how}`);
    assert.equal(window.text('Text6'), '٤');  // the model holds the answer all along
    // A copy takes only the steps shown: the Arabic lines, a blank, the English.
    assert.equal(window.stepsText().split('\n').filter(Boolean).length, 2 * shown, `after ${how}`);
  }
  assert.equal(window.hidden('Text1'), false);  // an input is never hidden
  assert.equal(window.shownText('Text99'), undefined);
  assert.equal(window.hidden('Text99'), false);
  click(window, 'mnuTeacher');
  assert.equal(window.teaching(), undefined);
  assert.equal(window.shownText('Text6'), '٤');
  window.delete();
});

// The count's lines follow the steps' lines: [language, second line or
// none (3), the count's lines after the first press of n steps].
const COUNTS = [
  [2, 3, (n) => [{ language: 'fr', rtl: false, text: `Mode enseignant\u00a0: étape 1 sur ${n}` }]],
  [2, 0, (n) => [{ language: 'fr', rtl: false, text: `Mode enseignant\u00a0: étape 1 sur ${n}` },
    { language: 'ar', rtl: true, text: `وضع المعلم: الخطوة 1 من ${n}` }]],
  [1, 3, (n) => [{ language: 'en', rtl: false, text: `Teacher mode: step 1 of ${n}` }]],
];

test('teaching: the count in each of the steps\' languages, each reading its way', () => {
  for (const [language, second, lines] of COUNTS) {
    const { window } = openWindow();
    click(window, 'mnuLanguage', language);
    click(window, 'mnuSecond', second);
    click(window, 'mnuTeacher');
    typeInto(window, 1, ['1', '2', '-3', '0', '5']);
    click(window, 'Command1');
    const steps = window.steps();
    const want = lines(steps.length);
    assert.ok(steps.length > 1, `${language}/${second}`);
    assert.deepEqual(steps[0].lines.map((l) => l.language), want.map((l) => l.language), `${language}/${second}`);
    assert.deepEqual(window.teaching().lines, want, `${language}/${second}`);
    window.delete();
  }
});

test('theme: the View menu\'s colours as the model holds them, an index it lacks refused', () => {
  const { window, calls } = openWindow();
  assert.equal(window.theme(), 0);
  for (const [index, want] of [[1, 1], [2, 1], [-1, 1], [0, 0]]) {
    const told = named(calls, 'toolsChanged').length;
    window.raise('mnuTheme', plandrix.Event.Click, index);
    assert.equal(window.theme(), want, `mnuTheme ${index}`);
    assert.equal(named(calls, 'toolsChanged').length, told + (index === want ? 1 : 0), `mnuTheme ${index}`);
  }
  window.delete();
});
