// The page's front end of the window model: builds the sheet, the menus and
// the panels, forwards every event to the model and shows what it changes.
// Data flows one way: an event of the page, an operation of the model, the
// model's change, the page's update.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  const TICK = 1000;  // both caption timers, in milliseconds
  // How near the pointer a mark draws the trace to it, in CSS pixels, as the
  // desktop draws it (a finger is broader); how far an arrow key moves it,
  // in user units.
  const { traceSnapPixels, traceStep: TRACE_STEP } = Plandrix.tables;
  /** @type {Record<string, number>} */
  const SNAP = { mouse: traceSnapPixels, pen: traceSnapPixels, touch: 12 };

  /**
   * The page's one element this selector names (index.html has them all).
   * @template {HTMLElement} [T=HTMLElement]
   * @param {string} selector
   * @returns {T}
   */
  const $ = (selector) => /** @type {T} */ (document.querySelector(selector));

  class App {
    /** @param {PlandrixModule} module */
    constructor(module) {
      this.module = module;
      /** @type {ModelWindow | null} */
      this.model = null;
      this.tables = Plandrix.tables;
      this.settings = Plandrix.settings.load();
      this.sheet = new Plandrix.Sheet($('#sheet'), this.tables);
      /** @type {{language: number, notation: number, second: number} | null} */
      this.look = null;  // the language and notation the page shows, and the second line's
      this.texts = this.tables.languages.ar;
      this.phone = new Plandrix.PhoneLayout(this.sheet, this.tables, this.texts, true);
      this.presenter = new Plandrix.Presenter({
        dialog: $('#message'),
        zoom: new Plandrix.Zoom($('#zoom')),
        blocked: [$('#stage'), $('#menubar'), $('#side')],
        onIdle: () => this.idle(),
      });
      // The desktop's own items that a page has: printing is the browser's,
      // and its print dialog also saves the sheet as a PDF; the values table
      // stands in the side panel, beside the steps.
      /** @type {Record<string, () => void>} */
      const pageCommands = { mnuPrint: () => window.print(), mnuValues: () => this.steps.toggle(true) };
      this.pageCommands = pageCommands;
      this.menus = this.makeMenus(this.texts);
      this.steps = new Plandrix.StepsPanel($('#side'), {
        onToggle: (open) => {
          this.keep({ stepsOpen: open });
          this.layOut();
        },
        copyText: () => (this.model ? this.model.stepsText() : ''),
      });
      this.teacher = new Plandrix.Teacher(this);
      this.whiteboard = new Plandrix.Whiteboard(this.sheet, this.tables);
      /** @type {number[]} */
      this.timers = [];
      /** @type {TracePoint | null} */
      this.trace = null;  // the point the trace stands on: {x, y, label}
      /** @type {string[]} */
      this.spoken = [];   // what waits to be announced
      // The boxes a press writes, by name, with where the languages' tables
      // say what a screen reader calls them: [panel, box].
      /** @type {Map<string, [number, number]>} */
      this.results = new Map(this.tables.panels.flatMap((p, i) => p.boxes.map((b, j) => ({ b, at: /** @type {[number, number]} */ ([i, j]) })))
        .filter(({ b }) => b.use !== 'input' && b.says.arabic).map(({ b, at }) => [b.box, at]));
      this.wire();
      this.start();
    }

    // A new window model, loaded: the zoom, a beep and the two greetings.
    start() {
      $('#ended').hidden = true;
      this.presenter.setBlocked(false);
      this.model = new this.module.Window(this.callbacks());
      // The language before the greetings, which are said in it.
      this.restoreTools();
      this.relook();
      this.refresh();
      this.model.raise('frmPlandrix', this.module.Event.Load, 0);
      this.timers = ['Timer3', 'Timer4'].map((name) => setInterval(() => this.tick(name), TICK));
      this.steps.toggle(this.settings.stepsOpen, { focus: false });
      this.layOut();
      document.body.dataset.state = 'running';
    }

    // Nothing waits any more: the caret starts in the first box of the focus
    // order, unless it is somewhere already.
    idle() {
      const active = document.activeElement;
      if (this.model && (!active || active === document.body)) {
        // The first stop that is shown: in the column, of the chosen panel.
        const first = this.sheet.focusOrder().find((e) => e.getClientRects().length > 0);
        if (first) first.focus();
      }
    }

    // The model's callbacks. An exception must never cross back into the
    // model: it would pass its C++ frames without unwinding them and leave it
    // busy for good, so each is caught and reported here.
    /** @returns {WindowCallbacks} */
    callbacks() {
      const p = this.presenter;
      const safe = (/** @type {Function} */ f) => (/** @type {unknown[]} */ ...args) => {
        try {
          return f(...args);
        } catch (e) {
          console.error(e);
          return undefined;
        }
      };
      return Object.fromEntries(Object.entries(this.rawCallbacks(p)).map(([k, f]) => [k, safe(f)]));
    }

    /**
     * @param {PagePresenter} p
     * @returns {Required<WindowCallbacks>}
     */
    rawCallbacks(p) {
      return {
        showMessage: (text) => p.message(text),
        // Its lines in the interface's language, then the second line's,
        // each reading its own way.
        showError: (kind, text) => {
          const lines = this.lineLanguages().map((l) => ({ lang: l.code, dir: l.rightToLeft ? 'rtl' : 'ltr' }));
          this.lastError = p.message(text, { error: true, lines });
          this.announce(text);
        },
        // Follows showError at once: the caret goes to the box once the
        // message is closed.
        errorDismissed: (name) => {
          this.phone.reveal(name);
          if (this.lastError) this.lastError.box = name;
        },
        beep: () => p.beep(),
        windowRect: () => ({ left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight }),
        drawOnScreen: (direction, rects) => p.zoomRects(direction, rects),
        closeWindow: () => p.then(() => this.end()),
        // At once, but after the model's call has returned.
        exitProgram: () => {
          p.clear();
          setTimeout(() => this.end());
        },
        boxChanged: (name) => {
          this.showBox(name);
          const at = this.results.get(name);
          const text = this.live.shownText(name);
          if (at && text && !this.live.hidden(name)) this.announce(`${this.texts.panels[at[0]].boxes[at[1]]}: ${text}`);
        },
        captionChanged: (name) => this.sheet.setCaption(name, this.live.caption(name)),
        plotChanged: () => {
          this.drawGraph();
          this.describeGraph();
        },
        // The marks shown or not, the curve's width, tracing, the digits.
        toolsChanged: () => {
          this.relook();
          this.whiteboard.show(this.live.theme());
          this.showTools();
          // Kept between visits, as the desktop keeps them between runs.
          if (this.keepTools) this.keep({ tools: { ...this.live.tools(), theme: this.live.theme() } });
          this.drawGraph();
          this.describeGraph();
        },
        stepsChanged: () => this.teacher.stepsChanged(),
        // Which answers are hidden and how many steps show.
        teacherChanged: () => {
          for (const name of this.module.Window.boxNames()) this.showBox(name);
          this.teacher.showSteps();
          this.showTools();
        },
      };
    }

    // The Tools as the last visit left them, chosen again through the model,
    // which refuses a value it does not take (an edited entry).
    restoreTools() {
      const saved = this.settings.tools;
      this.keepTools = false;
      const Click = this.module.Event.Click;
      const whole = (/** @type {unknown} */ v) => typeof v === 'number' && Number.isInteger(v);
      // A first visit speaks the browser's language; a language chosen since
      // is kept, then the notation and the second line chosen apart from it.
      const language = saved && typeof saved === 'object' && whole(saved.language) ? saved.language
        : this.module.Window.languageOfLocale((navigator.languages && navigator.languages[0]) || navigator.language || '');
      this.live.raise('mnuLanguage', Click, /** @type {number} */ (language));
      if (saved && typeof saved === 'object') {
        if (whole(saved.notation)) this.live.raise('mnuNotation', Click, /** @type {number} */ (saved.notation));
        if (whole(saved.second)) this.live.raise('mnuSecond', Click, /** @type {number} */ (saved.second));
        const now = this.live.tools();
        const { digits, curveWidth, theme } = saved;
        if (typeof digits === 'number' && Number.isInteger(digits)) this.live.raise('mnuDigits', Click, digits);
        if (typeof curveWidth === 'number' && Number.isInteger(curveWidth)) this.live.raise('mnuWidth', Click, curveWidth);
        if (typeof theme === 'number' && Number.isInteger(theme)) this.live.raise('mnuTheme', Click, theme);
        if (typeof saved.marks === 'boolean' && saved.marks !== now.marks) this.live.raise('mnuMarks', Click, 0);
        if (typeof saved.tracing === 'boolean' && saved.tracing !== now.tracing) this.live.raise('mnuTrace', Click, 0);
      }
      this.keepTools = true;
    }

    /**
     * The menu bar in a language's words, with the page's own items.
     * @param {TableLanguage} texts
     */
    makeMenus(texts) {
      const nav = $('#menubar');
      nav.replaceChildren();
      nav.dir = texts.rightToLeft ? 'rtl' : 'ltr';
      const menus = texts.menus.map((m) => ({
        ...m,
        items: [
          ...m.items.filter((i) => !i.front || i.name in this.pageCommands),
          ...(m.name === 'mnuHelp' ? [{ name: 'mnuSteps', index: -1, caption: texts.steps.menuItem, keys: 'F2' }] : []),
        ],
      }));
      return new Plandrix.Menus(nav, menus, (item) => this.chooseMenu(item), texts.page.menus);
    }

    // The page in the language and notation the model holds: the sheet's
    // captions and places, the menus, the steps panel, the phone's tabs and
    // the page's own words; nothing is rebuilt while they stay the same.
    relook() {
      const tools = this.live.tools();
      const look = { language: tools.language, notation: tools.notation, second: tools.second };
      if (this.look && JSON.stringify(look) === JSON.stringify(this.look)) return;
      const { languages, notations, looks } = this.tables;
      const code = /** @type {LanguageCode} */ (Object.keys(languages)[look.language]);
      const name = /** @type {NotationName} */ (Object.keys(notations)[look.notation]);
      const shown = looks.find((l) => l.language === code && l.notation === name);
      if (!shown) throw new Error(`no look for ${code} in ${name}`);
      const texts = languages[code];
      const notation = notations[name];
      const lines = this.lineLanguages();
      const sheetChanged = !this.look || this.look.language !== look.language || this.look.notation !== look.notation;
      this.look = look;
      this.texts = texts;
      this.steps.speak(lines, notation);
      this.teacher.speak(lines);
      if (!sheetChanged) return;
      const html = document.documentElement;
      html.lang = code;
      html.dir = texts.rightToLeft ? 'rtl' : 'ltr';
      document.title = texts.windowCaption.trim();
      // The column is left first, giving back the captions it shortened; its
      // lines then read as the formulas now do, and the next layout enters
      // it again where the screen is narrow.
      const selected = this.phone.selected;
      this.phone.leave();
      this.sheet.relook(this.tables.captionSets[shown.captions], this.tables.placeSets[shown.places],
        texts.roles, texts.helpLines, notation.rightToLeft);
      this.menus = this.makeMenus(texts);
      this.phone = new Plandrix.PhoneLayout(this.sheet, this.tables, texts, notation.rightToLeft);
      this.phone.selected = selected;
      const page = texts.page;
      this.sheet.graph.setAttribute('aria-label', page.graph);
      $('#message button').textContent = page.ok;
      $('#ended .said').textContent = page.ended;
      $('#restart').textContent = page.restart;
      $('#failed .said').textContent = page.failed;
      for (const region of [$('#ended'), $('#failed'), $('#message')]) region.dir = html.dir;
      if (this.model) this.refresh();
      if (this.model) this.layOut();
      // The caret was in the menu just replaced: it goes where the sheet starts.
      if (!document.activeElement || document.activeElement === document.body) this.idle();
    }

    // Said by a screen reader once the model's call has returned: the
    // results of one press together.
    /** @param {string} text */
    announce(text) {
      this.spoken.push(text);
      if (this.spoken.length > 1) return;
      queueMicrotask(() => {
        const region = $('#announce');
        region.textContent = this.spoken.join('\n');
        this.spoken = [];
      });
    }

    describeGraph() {
      if (!this.model) return;
      const words = this.model.graphDescription();
      // In the interface's language, then the second line's when there is one.
      const [first, second] = /** @type {HTMLElement[]} */ ([...$('#graph-words').children]);
      const [one, two] = this.lineLanguages();
      first.lang = one.code;
      first.dir = one.rightToLeft ? 'rtl' : 'ltr';
      first.textContent = words.first;
      second.hidden = !two || !words.second;
      second.lang = two ? two.code : '';
      second.dir = two && two.rightToLeft ? 'rtl' : 'ltr';
      second.textContent = two ? words.second : '';
    }

    // The languages of the lines the model writes in twos (the steps, a
    // message, the graph in words): the interface's, then the second line's
    // when it is another.
    /** @returns {TableLanguage[]} */
    lineLanguages() {
      const tools = this.live.tools();
      const { languages } = this.tables;
      const codes = /** @type {LanguageCode[]} */ (Object.keys(languages));
      const code = codes[tools.language];
      const second = codes[tools.second];
      return [languages[code], ...(second && second !== code ? [languages[second]] : [])];
    }

    // Each Tools item's mark, as the model holds the choices.
    showTools() {
      const tools = this.live.tools();
      /** @type {Record<string, (index: number) => boolean>} */
      const holds = {
        mnuMarks: () => tools.marks,
        mnuTrace: () => tools.tracing,
        mnuDigits: (i) => tools.digits === i,
        mnuWidth: (i) => tools.curveWidth === i,
        mnuTheme: (i) => this.live.theme() === i,
        mnuTeacher: () => this.live.teacher(),
        mnuLanguage: (i) => tools.language === i,
        mnuNotation: (i) => tools.notation === i,
        mnuSecond: (i) => tools.second === i,
      };
      this.menus.showChecked((item) => Boolean(holds[item.name] && holds[item.name](item.index)));
      this.traceAt(this.trace && this.trace.x, 0);
    }

    // The trace at user x (none clears it); false where the curve has no point.
    /**
     * @param {number | null | undefined} x
     * @param {number} [snap] in user units
     */
    traceAt(x, snap) {
      const point = x === null || x === undefined || !this.model ? undefined : this.model.traceAt(x, snap ?? 0);
      this.trace = point || null;
      Plandrix.graph.drawTrace(this.sheet, this.model, this.sheet.traceCanvas, this.trace, this.whiteboard.inks);
      return Boolean(point);
    }

    // The pointer, a finger or a pen over the graph moves the trace; off
    // the graph it goes.
    /** @param {MouseEvent} e */
    insideGraph(e) {
      // The canvas stands at the sheet's origin, on the sheet or in the column.
      const rect = this.sheet.plot.getBoundingClientRect();
      const column = e.clientX - rect.left;
      const row = e.clientY - rect.top;
      const graph = this.sheet.graphArea(this.live);
      return column >= graph.left && column <= graph.right && row >= graph.top && row <= graph.bottom;
    }

    /** @param {PointerEvent} e */
    pointerAt(e) {
      if (!this.model || this.presenter.busy) return;
      if (!this.insideGraph(e)) {
        this.traceAt(null);
        return;
      }
      const column = e.clientX - this.sheet.plot.getBoundingClientRect().left;
      const { x, perPixel } = this.sheet.userX(this.model, column);
      this.traceAt(x, (SNAP[e.pointerType] || SNAP.mouse) * perPixel);
    }

    // The arrow keys walk the trace along x, past a gap to the next point;
    // at the curve's last point it stays.
    /** @param {KeyboardEvent} e */
    traceKey(e) {
      if ((e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') || !this.model) return;
      e.preventDefault();
      if (!this.model.tools().tracing) return;
      const step = e.key === 'ArrowRight' ? TRACE_STEP : -TRACE_STEP;
      const from = this.trace ? this.trace.x : 0;
      for (let x = from + step; x >= -8 && x <= 8; x += step) {
        if (this.model.traceAt(x, 0)) {
          this.traceAt(x, 0);
          break;
        }
      }
    }

    // Everything the page shows, read again from the model.
    refresh() {
      for (const name of this.module.Window.boxNames()) this.showBox(name);
      for (const name of this.module.Window.labelNames()) {
        this.sheet.setCaption(name, this.live.caption(name));
      }
      this.teacher.showSteps();
      this.showTools();
      this.describeGraph();
    }

    wire() {
      for (const [name, input] of this.sheet.boxes) {
        input.addEventListener('input', () => {
          if (!this.model) return;
          // Refused while an operation waits: the box shows the model's text again.
          if (!this.model.setText(name, input.value)) this.showBox(name);
        });
        input.addEventListener('keydown', (e) => {
          if (e.key !== 'Enter' || e.isComposing) return;
          e.preventDefault();
          this.raise(this.live.panelButton(name));
        });
        input.addEventListener('focus', () => Plandrix.fit.fitBoxText(input));
        input.addEventListener('blur', () => Plandrix.fit.fitBoxText(input));
      }
      for (const [name, button] of this.sheet.buttons) {
        button.addEventListener('click', () => this.raise(name));
      }
      const list = /** @type {HTMLElement} */ (this.sheet.element.querySelector('.list'));
      list.addEventListener('keydown', (e) => {
        if (e.key !== 'ArrowDown' && e.key !== 'ArrowUp') return;
        e.preventDefault();
        list.scrollTop += (e.key === 'ArrowDown' ? 1 : -1) * list.clientHeight;
      });
      const sheet = this.sheet.element;
      sheet.addEventListener('pointermove', (e) => this.pointerAt(e));
      const onGraph = (/** @type {MouseEvent} */ e) => this.model && !/** @type {Element} */ (e.target).closest('input, button, .list') && this.insideGraph(e);
      // A finger's touch traces at once; a press on the graph gives it the
      // arrow keys, as the desktop's sheet takes them.
      sheet.addEventListener('pointerdown', (e) => this.pointerAt(e));
      sheet.addEventListener('click', (e) => {
        if (onGraph(e)) this.sheet.graph.focus();
      });
      sheet.addEventListener('pointerleave', (e) => {
        if (e.pointerType !== 'touch') this.traceAt(null);
      });
      this.sheet.graph.addEventListener('keydown', (e) => this.traceKey(e));
      document.addEventListener('keydown', (e) => this.key(e));
      window.addEventListener('resize', () => this.layOut());
      // Paper is printed on the white board, whatever the screen shows.
      window.addEventListener('beforeprint', () => {
        this.whiteboard.show(Plandrix.Whiteboard.PAPER);
        this.layOut(Plandrix.PRINT_WIDTH, Plandrix.PRINT_HEIGHT);
      });
      window.addEventListener('afterprint', () => {
        if (this.model) this.whiteboard.show(this.model.theme());
        this.layOut();
      });
      $('#restart').addEventListener('click', () => this.start());
    }

    get open() {
      return Boolean(this.model && this.model.running());
    }

    // The model where only a live one can be asking or asked: in its own
    // callbacks, and in what runs while the sheet takes events.
    /** @returns {ModelWindow} */
    get live() {
      if (!this.model) throw new Error('the program has ended');
      return this.model;
    }

    /**
     * @param {string | undefined} control none where a box has no button
     * @param {number} [index]
     */
    raise(control, index = 0) {
      if (!control || this.presenter.busy || !this.open) return;
      this.live.raise(control, this.module.Event.Click, index);
    }

    /** @param {string} name */
    tick(name) {
      if (this.model) this.model.raise(name, this.module.Event.Tick, 0);
    }

    /** @param {PageMenuItem} item */
    chooseMenu(item) {
      if (item.name === 'mnuSteps') {
        this.steps.toggle(true);
      } else if (item.front) {
        this.pageCommands[item.name]();
      } else {
        this.raise(item.name, item.index < 0 ? 0 : item.index);
        // A family chosen: its boxes come into view in the column.
        const family = this.tables.families.find((f) => item.name === 'mnuFunc' && f.menuIndex === item.index);
        if (family) this.phone.reveal(family.boxes[0]);
      }
    }

    // The window's keys: F10 the menu bar, the items' shortcuts, Alt with a
    // menu's letter. Browsers keep some keys for themselves; keydown's
    // preventDefault takes those it lets a page have.
    /** @param {KeyboardEvent} e */
    key(e) {
      if (this.presenter.busy || !this.open) return;
      if (e.key === 'F10' && !e.ctrlKey && !e.altKey) {
        e.preventDefault();
        if (this.menus.isOpen) this.menus.close(true); else this.menus.openFirst();
        return;
      }
      if (e.altKey && !e.ctrlKey && this.menus.openByKey(e.key)) {
        e.preventDefault();
        return;
      }
      const item = this.menus.items.find((i) => Plandrix.matchesShortcut(i.spec.keys, e));
      if (item) {
        e.preventDefault();
        this.chooseMenu(item.spec);
      }
    }

    /** @param {string} name */
    showBox(name) {
      const input = this.sheet.boxes.get(name);
      if (!input || !this.model) return;
      const text = this.teacher.shownText(input, name);
      if (input.value === text) return;
      input.value = text;
      // A written result shows from its first character, even in the box being edited.
      input.setSelectionRange(0, 0);
      input.scrollLeft = 0;
      Plandrix.fit.fitBoxText(input);
    }

    drawGraph() {
      if (!this.model) return;
      this.sheet.placeGraph(this.model);
      Plandrix.graph.drawPlot(this.sheet, this.model, this.whiteboard.palette.plotColour, this.whiteboard.inks);
      this.steps.showValues(this.model.valuesTable());
      this.traceAt(this.trace && this.trace.x, 0);
    }

    // The sheet scaled to the stage; on a narrow screen the column, at the
    // scale where the graph fills the width. Printing always lays out the sheet.
    /**
     * @param {number} [width] in CSS pixels, the stage's when left out
     * @param {number} [height]
     */
    layOut(width, height) {
      const stage = $('#stage');
      const narrow = !width && this.model && Plandrix.PhoneLayout.wanted(window.innerWidth);
      document.body.classList.toggle('narrow', Boolean(narrow));
      if (narrow) {
        this.phone.enter();
        const at = this.phone.layOut(stage.clientWidth, this.live);
        this.sheet.layOut(stage.clientWidth, stage.clientHeight, at.scale);
        this.phone.placeGraph(at);
        this.sheet.setBoxFontSize(Plandrix.PHONE_TEXT);
        this.sheet.leastText = Plandrix.LEAST_TEXT;
      } else {
        this.sheet.leastText = 0;
        this.phone.leave();
        this.sheet.layOut(width || stage.clientWidth, height || stage.clientHeight);
      }
      for (const input of this.sheet.boxes.values()) Plandrix.fit.fitBoxText(input);
      this.drawGraph();
    }

    // A page cannot close itself: it says the program has ended and offers
    // to start again.
    end() {
      if (!this.model) return;
      for (const t of this.timers) clearInterval(t);
      this.timers = [];
      this.menus.close(false);
      this.model.delete();
      this.model = null;
      this.presenter.setBlocked(true);
      document.body.dataset.state = 'ended';
      $('#ended').hidden = false;
      $('#restart').focus();
    }

    /** @param {Partial<PageSettings>} change */
    keep(change) {
      Object.assign(this.settings, change);
      Plandrix.settings.save(this.settings);
    }
  }

  // The sheet's size on a printed landscape page, in CSS pixels.
  Plandrix.PRINT_WIDTH = 1000;
  Plandrix.PRINT_HEIGHT = 700;
  // The boxes' text in the column, in CSS pixels: readable on a phone, and
  // large enough that a phone does not zoom in on a box as it is typed in.
  Plandrix.PHONE_TEXT = 18;
  // The least text size in the column, the graph's labels included.
  Plandrix.LEAST_TEXT = 16;

  // From a web server the page can be installed and works offline after
  // one visit; a folder opened from file:// (a USB stick) has no service
  // worker, and a manifest there could not be read.
  function installable() {
    if (!/^https?:$/.test(location.protocol)) return;
    const link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'manifest.webmanifest';
    document.head.appendChild(link);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  }

  async function main() {
    installable();
    const failed = $('#failed');
    try {
      // Every face before the first layout, which measures the captions: a
      // face is otherwise loaded only once some text first needs it.
      if (document.fonts) await Promise.all([...document.fonts].map((face) => face.load()));
      const module = await createPlandrix();
      Plandrix.app = new App(module);
    } catch (e) {
      failed.hidden = false;
      const detail = /** @type {HTMLElement} */ (failed.querySelector('.detail'));
      detail.textContent = e instanceof Error && e.message ? e.message : String(e);
      throw e;
    }
  }

  main();
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
