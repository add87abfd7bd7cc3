// The black design sheet, built from the layout table: every control at its
// design place, scaled by one factor to fit the stage, anchored top left.
// Creation order is focus order (what the tab key and a screen reader walk),
// then the banners, then what only draws the formulas; stacking follows the
// table, lowest first, as z-index.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  const { fitCaption, fitButton, fitList, fontOf, pixelSize } = Plandrix.fit;


  /** @param {TableControl} spec */
  function controlId(spec) {
    return spec.index < 0 ? spec.name : `${spec.name}_${spec.index}`;
  }

  // A box, button or the list: named by its role, in the design's colours.
  /**
   * @template {HTMLElement} E
   * @param {E} el
   * @param {TableControl} spec
   * @param {string} className
   * @returns {E}
   */
  function styled(el, spec, className) {
    el.className = className;
    el.setAttribute('aria-label', `${spec.roleArabic} — ${spec.roleEnglish}`);
    el.style.backgroundColor = spec.back;
    el.style.color = spec.fore;
    return el;
  }

  class Sheet {
    /**
     * @param {HTMLElement} element
     * @param {Tables} tables
     */
    constructor(element, tables) {
      this.element = element;
      this.tables = tables;
      this.designWide = tables.designWidth / tables.twipsPerPixel;
      this.designHigh = tables.designHeight / tables.twipsPerPixel;
      this.scale = 1;
      /** @type {{spec: TableControl, element: HTMLElement}[]} */
      this.placed = [];
      /** @type {Map<string, HTMLInputElement>} */
      this.boxes = new Map();
      /** @type {Map<string, HTMLElement>} */
      this.banners = new Map();
      /** @type {Map<string, HTMLButtonElement>} */
      this.buttons = new Map();
      this.leastText = 0;  // the least text size in CSS pixels, 0 for none
      /** @type {Record<string, HTMLElement>} */
      this.axes = {};  // the axis lines' elements, and their widths
      /** @type {Record<string, number>} */
      this.axisWidth = {};
      /** @type {string | null} */
      this.mapping = null;  // the mapping the axes and ticks were placed for
      /** @type {LabelBox[]} */
      this.tickBoxes = [];  // where the tick labels stand, for the marks' labels to clear
      this.plot = /** @type {HTMLCanvasElement} */ (element.querySelector('canvas.plot'));
      this.traceCanvas = /** @type {HTMLCanvasElement} */ (element.querySelector('canvas.trace'));
      this.graph = /** @type {HTMLElement} */ (element.querySelector('.graph'));
      this.build();
    }

    build() {
      const specs = this.tables.controls;
      const focusable = specs.filter((s) => s.focus >= 0).sort((a, b) => a.focus - b.focus);
      const banners = specs.filter((s) => s.banner);
      const rest = specs.filter((s) => s.focus < 0 && !s.banner);
      const built = new Map();
      for (const spec of [...focusable, ...banners, ...rest]) {
        const el = this.make(spec);
        el.id = controlId(spec);
        el.dataset.name = spec.name;
        this.element.appendChild(el);
        built.set(spec, el);
      }
      specs.forEach((spec, z) => {
        const el = built.get(spec);
        el.style.zIndex = String(z + 1);
        this.placed.push({ spec, element: el });
      });
    }

    /**
     * @param {TableControl} spec
     * @returns {HTMLElement}
     */
    make(spec) {
      switch (spec.kind) {
        case 'box': {
          const input = styled(document.createElement('input'), spec, 'box');
          input.type = 'text';
          input.autocomplete = 'off';
          input.spellcheck = false;
          input.dir = 'auto';
          input.setAttribute('enterkeyhint', 'go');
          // A phone's number keys, with the minus and the decimal point; the
          // number to convert may be a fraction ("3 1/2"), which needs letters' keys.
          input.inputMode = spec.name === 'txtTop' ? 'text' : 'decimal';
          this.boxes.set(spec.name, input);
          return input;
        }
        case 'button': {
          const button = styled(document.createElement('button'), spec, 'button');
          button.type = 'button';
          button.textContent = spec.caption;
          button.dir = spec.rightToLeft ? 'rtl' : 'ltr';
          button.style.borderColor = spec.back;
          this.buttons.set(spec.name, button);
          return button;
        }
        case 'list': {
          const list = styled(document.createElement('div'), spec, 'list');
          list.tabIndex = 0;
          list.dir = 'rtl';
          list.setAttribute('role', 'list');
          return list;  // its lines come with the language
        }
        case 'line': {
          const line = document.createElement('div');
          line.className = 'rule';
          line.setAttribute('aria-hidden', 'true');
          line.style.backgroundColor = spec.fore;
          const axis = { Line1: 'x', Line2: 'y' }[spec.name];
          if (axis) {
            this.axes[axis] = line;
            this.axisWidth[axis] = spec.lineWidth;
          }
          return line;
        }
        default: {
          const label = document.createElement('div');
          label.className = 'label';
          label.style.backgroundColor = spec.back;
          const caption = document.createElement('span');
          caption.className = 'caption';
          caption.style.color = spec.fore;
          // A caption drawn in its own back colour (Label13's) is never seen.
          caption.textContent = spec.fore === spec.back ? '' : spec.caption;
          caption.dir = spec.rightToLeft ? 'rtl' : 'ltr';
          label.appendChild(caption);
          if (spec.banner) {
            this.banners.set(spec.name, caption);
            label.setAttribute('role', 'note');
          } else {
            label.setAttribute('aria-hidden', 'true');
          }
          return label;
        }
      }
    }

    // The sheet as a language and a notation show it: each control's caption
    // and place (mirrored in a left-to-right notation) and what a screen
    // reader calls it, in the order of the tables' controls; the help list's
    // lines. The elements stay, with their events and the model's texts.
    /**
     * @param {string[]} captions
     * @param {TablePlace[]} places
     * @param {string[]} roles
     * @param {string[]} helpLines
     * @param {boolean} formulasRightToLeft whether the notation's formulas
     *   read right to left: otherwise a box's "-1" reads left to right even
     *   on an Arabic page
     */
    relook(captions, places, roles, helpLines, formulasRightToLeft) {
      this.placed.forEach((p, i) => {
        const design = this.tables.controls[i];
        const spec = { ...design, ...places[i], caption: captions[i] };
        p.spec = spec;
        const dir = spec.rightToLeft ? 'rtl' : 'ltr';
        if (spec.kind === 'box' || spec.kind === 'button' || spec.kind === 'list') {
          p.element.setAttribute('aria-label', roles[i]);
        }
        if (spec.kind === 'box') {
          p.element.dir = formulasRightToLeft ? 'auto' : 'ltr';
        } else if (spec.kind === 'button') {
          p.element.textContent = spec.caption;
          p.element.dir = dir;
        } else if (spec.kind === 'label') {
          const caption = /** @type {HTMLElement} */ (p.element.firstChild);
          // A caption drawn in its own back colour (Label13's) is never seen.
          if (!spec.banner) caption.textContent = design.fore === design.back ? '' : spec.caption;
          caption.dir = dir;
        } else if (spec.kind === 'list') {
          p.element.dir = dir;
          p.element.replaceChildren(...helpLines.map((text) => {
            const item = document.createElement('div');
            item.className = 'line';
            item.setAttribute('role', 'listitem');
            item.textContent = text;
            return item;
          }));
        }
      });
      this.mapping = null;  // the tick labels placed again
    }

    // Fits the sheet into width x height CSS pixels by one factor, or lays
    // it out at the scale given.
    /**
     * @param {number} width
     * @param {number} height
     * @param {number} [scale]
     */
    layOut(width, height, scale) {
      this.scale = scale || Math.max(0.25, Math.min(width / this.designWide, height / this.designHigh));
      const k = this.scale;
      this.element.style.width = `${Math.round(this.designWide * k)}px`;
      this.element.style.height = `${Math.round(this.designHigh * k)}px`;
      this.element.style.setProperty('--scroll-bar', `${Math.max(8, Math.round(this.tables.scrollBarWidth * k))}px`);
      const area = this.area();
      const dpr = window.devicePixelRatio || 1;
      this.plot.width = Math.round(area.width * dpr);
      this.plot.height = Math.round(area.height * dpr);
      this.plot.style.width = `${area.width}px`;
      this.plot.style.height = `${area.height}px`;
      for (const p of this.placed) {
        const s = p.spec;
        if (s.kind === 'line') {
          if (p.element !== this.axes.x && p.element !== this.axes.y) {
            this.placeLine(p.element, s.left, s.top, s.width, s.height, s.lineWidth, 1 / this.tables.twipsPerPixel);
          }
          continue;
        }
        if (s.tickAxis) continue;  // placed with the graph
        this.place(p.element, this.box(s));
        this.fit(p);
      }
    }

    // The design client area in CSS pixels.
    area() {
      return {
        width: Math.round(this.designWide * this.scale),
        height: Math.round(this.designHigh * this.scale),
      };
    }

    // A control's design box, rounded as the desktop rounds it.
    /** @param {TableControl} spec */
    box(spec) {
      const k = this.scale / this.tables.twipsPerPixel;
      const l = Math.round(spec.left * k);
      const t = Math.round(spec.top * k);
      const r = Math.round((spec.left + spec.width) * k);
      const b = Math.round((spec.top + spec.height) * k);
      return { left: l, top: t, width: Math.max(1, r - l), height: Math.max(1, b - t) };
    }

    /**
     * @param {HTMLElement} el
     * @param {PageBox} box
     */
    place(el, box) {
      el.style.left = `${box.left}px`;
      el.style.top = `${box.top}px`;
      el.style.width = `${box.width}px`;
      el.style.height = `${box.height}px`;
    }

    // A line from (x1, y1) to (x2, y2), in twips times unit per design pixel.
    /**
     * @param {HTMLElement} el
     * @param {number} x1
     * @param {number} y1
     * @param {number} x2
     * @param {number} y2
     * @param {number} lineWidth in design pixels
     * @param {number} unit design pixels to one unit of the ends
     */
    placeLine(el, x1, y1, x2, y2, lineWidth, unit) {
      const k = this.scale * unit;
      const ax = x1 * k;
      const ay = y1 * k;
      const length = Math.hypot(x2 * k - ax, y2 * k - ay);
      const thick = Math.max(1, lineWidth * this.scale);
      el.style.left = `${ax}px`;
      el.style.top = `${ay - thick / 2}px`;
      el.style.width = `${length}px`;
      el.style.height = `${thick}px`;
      el.style.transform = `rotate(${Math.atan2(y2 * k - ay, x2 * k - ax)}rad)`;
    }

    /** @param {PlacedControl} p */
    fit(p) {
      const s = p.spec;
      const font = fontOf(s.font, this.scale);
      if (s.kind === 'label') {
        fitCaption(p.element, this.box(s), font, s.align, this.room(p));
      } else if (s.kind === 'button') {
        fitButton(p.element, font, this.scale);
      } else if (s.kind === 'list') {
        fitList(p.element, font);
      } else {
        p.element.style.font = font;
        p.element.style.setProperty('--frame', `${Math.max(2, Math.round(this.box(s).height / 12))}px`);
        p.element.dataset.fontSize = String(pixelSize(s.font.points, this.scale));
      }
    }

    // Where a label's caption may stand: its box, within the sheet and clear
    // of its edge (a centred caption about the box's centre).
    /** @param {PlacedControl} p */
    room(p) {
      const box = this.box(p.spec);
      const area = this.area();
      const clear = Math.round(this.tables.edgeClearance * this.scale);
      let left = Math.max(box.left, 0);
      let right = Math.min(box.left + box.width, area.width - clear);
      // A box or button of the label's row that reaches into its box at one
      // of its ends would cover the caption's first or last letter there:
      // the room stops at it.
      for (const other of this.placed) {
        const kind = other.spec.kind;
        if (kind !== 'box' && kind !== 'button') continue;
        const o = this.box(other.spec);
        const middle = o.top + o.height / 2;
        if (middle < box.top || middle > box.top + box.height) continue;
        if (o.left > box.left && o.left < right && o.left + o.width >= box.left + box.width) right = o.left;
        if (o.left + o.width < box.left + box.width && o.left + o.width > left && o.left <= box.left) left = o.left + o.width;
      }
      if (p.spec.align === 'centre') {
        const centre = box.left + box.width / 2;
        const half = Math.min(centre - left, right - centre);
        left = centre - half;
        right = centre + half;
      }
      return { left: left - box.left, width: Math.max(1, right - left), height: box.height };
    }

    // The axis lines and the tick labels, where the model's mapping puts
    // them; hidden until start-up has set it. They move only when the
    // mapping or the sheet's size does, not at every plot.
    /** @param {ModelWindow} model */
    placeGraph(model) {
      const area = this.area();
      const at = (/** @type {number} */ x, /** @type {number} */ y) => model.toPixel(x, y, area.width, area.height);
      const axes = model.axes();
      const mapping = JSON.stringify([at(0, 0), at(1, 1), axes]);
      if (mapping === this.mapping) return;
      this.mapping = mapping;
      const graph = this.graphArea(model);
      this.place(this.graph, {
        left: Math.round(graph.left), top: Math.round(graph.top),
        width: Math.round(graph.right - graph.left), height: Math.round(graph.bottom - graph.top),
      });
      for (const [which, line] of Object.entries(axes)) {
        const el = this.axes[which];
        const from = at(line.x1, line.y1);
        const to = at(line.x2, line.y2);
        const shown = [from.column, from.row, to.column, to.row].every((v) => Math.abs(v) < 1e6);
        el.hidden = !shown;
        if (shown) this.placeLine(el, from.column, from.row, to.column, to.row, this.axisWidth[which], 1 / this.scale);
      }
      const k = this.scale / this.tables.twipsPerPixel;
      this.tickBoxes = [];
      for (const p of this.placed) {
        const s = p.spec;
        if (!s.tickAxis) continue;
        const unit = s.tickAxis === 'x' ? at(s.tickUnit, 0) : at(0, s.tickUnit);
        const shown = Math.abs(unit.column) < 1e6 && Math.abs(unit.row) < 1e6;
        p.element.hidden = !shown;
        if (!shown) continue;
        const width = s.width * k;
        const height = s.height * k;
        const left = s.tickAxis === 'x' ? unit.column - width / 2 : unit.column - this.tables.tickBeside * k - width;
        const top = s.tickAxis === 'x' ? unit.row + this.tables.tickBelow * k : unit.row - height / 2;
        const box = { left: Math.round(left), top: Math.round(top), width: Math.round(width), height: Math.round(height) };
        this.place(p.element, box);
        this.tickBoxes.push(box);
        fitCaption(p.element, box, fontOf(s.font, this.scale), 'centre', null);
      }
    }

    // The graph itself in CSS pixels of the sheet: x from -8 to 8, y from 6
    // down to -8, where the axes end.
    /** @param {ModelWindow} model */
    graphArea(model) {
      const area = this.area();
      const from = model.toPixel(-8, 6, area.width, area.height);
      const to = model.toPixel(8, -8, area.width, area.height);
      return { left: from.column, top: from.row, right: to.column, bottom: to.row };
    }

    // The user x under a column of the sheet, and how many user units a
    // CSS pixel spans: the model's mapping read backwards.
    /**
     * @param {ModelWindow} model
     * @param {number} column
     */
    userX(model, column) {
      const area = this.area();
      const a = model.toPixel(-8, 0, area.width, area.height).column;
      const b = model.toPixel(8, 0, area.width, area.height).column;
      const perPixel = 16 / (b - a);
      return { x: -8 + (column - a) * perPixel, perPixel };
    }

    // Every box's text at this size in CSS pixels, whatever the scale.
    /** @param {number} size */
    setBoxFontSize(size) {
      for (const input of this.boxes.values()) {
        input.dataset.fontSize = String(size);
        input.style.font = Plandrix.fit.fontOf({ points: 1, bold: true }, 1, size);
      }
    }

    /**
     * @param {string} name
     * @param {string | undefined} text
     */
    setCaption(name, text = '') {
      const caption = this.banners.get(name);
      if (!caption || caption.textContent === text) return;
      caption.textContent = text;
      const p = this.placed.find((q) => q.spec.name === name);
      if (p) this.fit(p);
    }

    // The boxes and buttons the tab key walks, in order.
    focusOrder() {
      return this.placed.filter((p) => p.spec.focus >= 0)
        .sort((a, b) => a.spec.focus - b.spec.focus).map((p) => p.element);
    }
  }

  Plandrix.Sheet = Sheet;
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
