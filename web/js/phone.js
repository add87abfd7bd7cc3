// The sheet on a narrow screen (a phone held upright): a column of the graph
// at the full width, a tab bar with the panels' names, and the chosen panel
// alone, its formula reflowed in lines that read as the sheet's rows do
// (right to left in the design, left to right in a mirrored notation), every box and button large enough for a thumb. The same
// controls as the sheet's, moved, so that the model sees no difference;
// leaving the column puts each back in its place.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  // Narrower than this, in CSS pixels, the page lays out as a column.
  const NARROW = 700;
  // In twips: controls whose middles lie this close in height share a line;
  // a line of boxes alone this close above or below one joins it, raised or
  // lowered (an exponent, a logarithm's base).
  const SAME_LINE = 250;
  const ATTACHED = 700;
  // A bracket or bar taller than this spans its line and more.
  const TALL = 600;
  // How far beside a panel's boxes a symbol still belongs to it, in twips.
  const REACH_X = 1000;
  const REACH_Y = 400;
  // A label wider than this is a heading, which the tab's name stands for.
  const HEADING = 3000;
  const MARGIN = 10;  // around the graph, in CSS pixels
  const WIDE = 1000;  // a box this wide in twips holds a long number

  /**
   * @param {string} tag
   * @param {string} className
   * @param {Record<string, string>} [attributes]
   * @returns {HTMLElement}
   */
  const el = (tag, className, attributes = {}) => {
    const e = document.createElement(tag);
    if (className) e.className = className;
    for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
    return e;
  };

  /** @param {PageBox} s */
  const middle = (s) => ({ x: s.left + s.width / 2, y: s.top + s.height / 2 });
  // A line control's box: its two ends.
  /**
   * @param {TableControl} s
   * @returns {PageBox}
   */
  const extent = (s) => (s.kind === 'line'
    ? { left: Math.min(s.left, s.width), top: Math.min(s.top, s.height),
      width: Math.abs(s.width - s.left), height: Math.abs(s.height - s.top) }
    : s);

  /**
   * A control in a line of the column; an exponent raised, a base lowered.
   * @typedef {{p: PlacedControl, shift?: 'raised' | 'lowered'}} LineItem
   */

  class PhoneLayout {
    /**
     * @param {PageSheet} sheet
     * @param {Tables} tables
     * @param {TableLanguage} texts the interface's words
     * @param {boolean} rightToLeft whether the formulas read right to left
     */
    constructor(sheet, tables, texts, rightToLeft) {
      this.sheet = sheet;
      this.tables = tables;
      this.rightToLeft = rightToLeft;
      // The tabs read as the interface's words do.
      this.tabsRightToLeft = texts.rightToLeft;
      this.on = false;
      this.selected = 0;
      this.order = [...sheet.element.children];  // the sheet's own order, to go back to
      const byName = new Map(sheet.placed.map((p) => [controlKey(p.spec), p]));
      this.byName = byName;
      this.panels = tables.panels.map((panel) => this.panelItems(panel));
      for (const panel of tables.panels) {
        for (const b of panel.boxes) {
          const input = known(sheet.boxes.get(b.box), b.box);
          if (b.use !== 'input') input.dataset.use = 'result';
          // A box the design draws wide (a number to convert) stays wide.
          if (known(this.byName.get(b.box), b.box).spec.width >= WIDE) input.dataset.wide = '';
        }
      }
      // A caption's end that a box covers on the sheet (the lead "د ( س) = 3"
      // under Text8) is not written in the column.
      const boxes = sheet.placed.filter((p) => p.spec.kind === 'box').map((p) => p.spec);
      this.covered = this.panels.flatMap((q) => q.lines.flat()).map((x) => x.p)
        .filter((p) => p.spec.kind === 'label' && boxes.some((b) => overlap(p.spec, b)))
        .map((p) => {
          const caption = /** @type {HTMLElement} */ (p.element.firstChild);
          const whole = caption.textContent || '';
          const at = whole.lastIndexOf('=');
          return { caption, whole, shown: at >= 0 ? whole.slice(0, at + 1) : whole };
        });
      // The column's own parts, built once and kept while the sheet is shown.
      this.graphView = el('div', 'graph-view');
      this.graphLayer = el('div', 'graph-layer');
      this.graphView.appendChild(this.graphLayer);
      this.tabs = el('div', 'tabs', { role: 'tablist', 'aria-label': texts.page.panels });
      this.tabButtons = texts.panels.map((panel, i) => {
        const tab = el('button', 'tab', { type: 'button', role: 'tab', id: `tab-${i}`,
          'aria-controls': 'panel-view', 'aria-selected': 'false' });
        tab.textContent = panel.name;
        tab.lang = texts.code;
        tab.addEventListener('click', () => this.select(i));
        tab.addEventListener('keydown', (e) => this.tabKey(e, i));
        this.tabs.appendChild(tab);
        return tab;
      });
      const dir = rightToLeft ? 'rtl' : 'ltr';
      this.panelView = el('section', 'panel-view', { role: 'tabpanel', id: 'panel-view', dir });
      this.common = el('div', 'common', { dir });
      this.extras = el('div', 'extras', { dir: texts.rightToLeft ? 'rtl' : 'ltr' });
      this.park = el('div', 'park');
      this.park.hidden = true;
    }

    /** @param {number} width */
    static wanted(width) {
      return width < NARROW;
    }

    // A panel's boxes, its buttons and the symbols drawn among them, in lines.
    /** @param {TablePanel} panel */
    panelItems(panel) {
      const placed = this.sheet.placed;
      const find = (/** @type {string} */ name) => placed.find((p) => p.spec.name === name && p.spec.kind !== 'label');
      const boxes = panel.boxes.map((b) => find(b.box)).filter((p) => p !== undefined);
      const buttons = panel.presses.map((p) => find(p.button));
      // A plotted family's boxes are read by the plot button.
      const family = this.tables.families.some((f) => f.boxes.every((b) => panel.boxes.some((r) => r.box === b)));
      if (family) buttons.push(find('Command4'));
      // Each symbol goes with the panels whose boxes stand nearest it (two
      // where the box is shared), if near enough.
      const symbols = placed.filter((p) => {
        const s = p.spec;
        if (s.banner || s.tickAxis || s.layer === 'background' || s.layer === 'axisLines') return false;
        const drawn = s.kind === 'label' ? s.fore !== s.back && s.width <= HEADING
          : s.kind === 'line' && s.lineWidth === 4;  // the absolute-value bars
        if (!drawn) return false;
        const all = this.tables.panels.map((q) => this.distance(s, q));
        const mine = this.distance(s, panel);
        return mine <= 1 && mine <= Math.min(...all);
      });
      return { panel, lines: this.lines([...boxes, ...symbols]), buttons: buttons.filter((p) => p !== undefined) };
    }

    // How far a symbol's middle stands from a panel's nearest box, in reaches.
    /**
     * @param {TableControl} spec
     * @param {TablePanel} panel
     */
    distance(spec, panel) {
      const c = middle(extent(spec));
      const far = panel.boxes.map((b) => {
        const r = known(this.sheet.placed.find((p) => p.spec.name === b.box && p.spec.kind === 'box'), b.box).spec;
        const dx = Math.max(r.left - c.x, 0, c.x - (r.left + r.width));
        const dy = Math.max(r.top - c.y, 0, c.y - (r.top + r.height));
        return Math.max(dx / REACH_X, dy / REACH_Y);
      });
      return Math.min(...far);
    }

    // Items grouped in the design's rows, each row in the way its formula reads.
    /**
     * @param {PlacedControl[]} items
     * @returns {LineItem[][]}
     */
    lines(items) {
      /** @type {{y: number, items: LineItem[]}[]} */
      const rows = [];
      const tall = items.filter((p) => extent(p.spec).height > TALL);
      const small = items.filter((p) => !tall.includes(p));
      for (const p of small.sort((a, b) => middle(extent(a.spec)).y - middle(extent(b.spec)).y)) {
        const y = middle(extent(p.spec)).y;
        const row = rows.find((r) => Math.abs(r.y - y) <= SAME_LINE);
        if (row) row.items.push({ p }); else rows.push({ y, items: [{ p }] });
      }
      const boxesOnly = (/** @type {{items: LineItem[]}} */ r) => r.items.every((i) => i.p.spec.kind === 'box');
      for (const row of [...rows]) {
        if (!boxesOnly(row)) continue;
        const host = rows.filter((r) => r !== row && !boxesOnly(r))
          .sort((a, b) => Math.abs(a.y - row.y) - Math.abs(b.y - row.y))[0];
        if (!host || Math.abs(host.y - row.y) > ATTACHED) continue;
        for (const i of row.items) host.items.push({ p: i.p, shift: row.y < host.y ? 'raised' : 'lowered' });
        rows.splice(rows.indexOf(row), 1);
      }
      // A tall bracket or bar joins the line it overlaps most.
      for (const p of tall) {
        const e = extent(p.spec);
        const overlap = (/** @type {{y: number}} */ r) => Math.min(e.top + e.height, r.y + SAME_LINE) - Math.max(e.top, r.y - SAME_LINE);
        const host = [...rows].sort((a, b) => overlap(b) - overlap(a))[0];
        if (host) host.items.push({ p });
      }
      const way = this.rightToLeft ? -1 : 1;
      for (const row of rows) row.items.sort((a, b) => way * (middle(extent(a.p.spec)).x - middle(extent(b.p.spec)).x));
      return rows.map((r) => r.items);
    }

    // The arrow pointing the way the tabs read walks to the next tab.
    /**
     * @param {KeyboardEvent} e
     * @param {number} i
     */
    tabKey(e, i) {
      const n = this.tabButtons.length;
      const next = this.tabsRightToLeft ? 'ArrowLeft' : 'ArrowRight';
      const before = this.tabsRightToLeft ? 'ArrowRight' : 'ArrowLeft';
      const step = /** @type {Record<string, number>} */ ({ [next]: 1, [before]: -1 })[e.key];
      if (!step) return;
      e.preventDefault();
      this.select((i + step + n) % n);
      this.tabButtons[this.selected].focus();
    }

    enter() {
      if (this.on) return;
      this.on = true;
      const sheet = this.sheet;
      const root = sheet.element;
      root.classList.add('phone');
      const graphParts = sheet.placed.filter((p) => p.spec.tickAxis || p.spec.layer === 'axisLines')
        .map((p) => p.element);
      this.graphLayer.append(sheet.plot, sheet.traceCanvas, sheet.graph, ...graphParts);
      this.common.append(...['Command2', 'Command3'].map((n) => known(this.byName.get(n), n).element));
      for (const p of sheet.placed) {
        if (p.spec.banner || p.spec.kind === 'list') this.extras.appendChild(p.element);
      }
      // What the column does not show (headings, separators, the hidden
      // background) waits out of sight.
      for (const child of [...root.children]) this.park.appendChild(child);
      root.append(this.graphView, this.tabs, this.panelView, this.common, this.extras, this.park);
      for (const c of this.covered) c.caption.textContent = c.shown;
      this.select(this.selected);
    }

    leave() {
      if (!this.on) return;
      this.on = false;
      const root = this.sheet.element;
      root.classList.remove('phone');
      for (const c of this.covered) c.caption.textContent = c.whole;
      for (const p of this.sheet.placed) p.element.classList.remove('raised', 'lowered');
      for (const e of this.order) root.appendChild(e);
      for (const e of [this.graphView, this.tabs, this.panelView, this.common, this.extras, this.park]) e.remove();
    }

    // Shows panel i alone, its lines built from the controls themselves.
    /** @param {number} i */
    select(i) {
      this.selected = i;
      this.tabButtons.forEach((t, k) => {
        t.setAttribute('aria-selected', String(k === i));
        t.tabIndex = k === i ? 0 : -1;
      });
      this.panelView.setAttribute('aria-labelledby', `tab-${i}`);
      if (!this.on) return;
      for (const p of this.panels.flatMap((q) => [...q.lines.flat().map((x) => x.p), ...q.buttons])) {
        if (this.panelView.contains(p.element)) this.park.appendChild(p.element);
      }
      this.panelView.replaceChildren();
      const { lines, buttons } = this.panels[i];
      for (const items of lines) {
        const line = el('div', 'row');
        for (const { p, shift } of items) {
          p.element.classList.toggle('raised', shift === 'raised');
          p.element.classList.toggle('lowered', shift === 'lowered');
          line.appendChild(p.element);
        }
        this.panelView.appendChild(line);
      }
      const actions = el('div', 'row actions');
      actions.append(...buttons.map((p) => p.element));
      this.panelView.appendChild(actions);
    }

    // Brings the panel that holds this box or button into view.
    /** @param {string} name */
    reveal(name) {
      if (!this.on) return;
      const at = this.panels.findIndex((q) => q.lines.flat().some((x) => x.p.spec.name === name) ||
        q.buttons.some((p) => p.spec.name === name));
      if (at >= 0 && at !== this.selected) this.select(at);
    }

    // The scale at which the graph fills the width, and the graph's place
    // in the sheet at it.
    /**
     * @param {number} width
     * @param {ModelWindow} model
     */
    layOut(width, model) {
      const sheet = this.sheet;
      const design = { width: sheet.designWide, height: sheet.designHigh };
      const from = model.toPixel(-8, 6, design.width, design.height);
      const to = model.toPixel(8, -8, design.width, design.height);
      const scale = (width - 2 * MARGIN) / (to.column - from.column);
      return {
        scale,
        // The tick labels below the x axis and beside the y axis stand within the margins.
        left: from.column * scale - MARGIN,
        top: from.row * scale - MARGIN,
        width,
        height: (to.row - from.row) * scale + 2 * MARGIN,
      };
    }

    /** @param {PhonePlace} at */
    placeGraph(at) {
      this.graphView.style.height = `${Math.round(at.height)}px`;
      this.graphLayer.style.left = `${-Math.round(at.left)}px`;
      this.graphLayer.style.top = `${-Math.round(at.top)}px`;
    }
  }

  /**
   * A control the tables name, which the sheet has built: one it lacks is a
   * fault of the tables, named here rather than met later as a null.
   * @template T
   * @param {T | undefined} found
   * @param {string} name
   * @returns {T}
   */
  function known(found, name) {
    if (found === undefined) throw new Error(`${name}: not on the sheet`);
    return found;
  }

  /**
   * @param {PageBox} a
   * @param {PageBox} b
   */
  function overlap(a, b) {
    return a.left < b.left + b.width && b.left < a.left + a.width &&
      a.top < b.top + b.height && b.top < a.top + a.height;
  }

  /** @param {TableControl} spec */
  function controlKey(spec) {
    return spec.index < 0 ? spec.name : `${spec.name}_${spec.index}`;
  }

  Plandrix.PhoneLayout = PhoneLayout;
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
