// The solution steps as a side panel that follows every solving or
// converting press: each step's line in the interface's language with the
// second line's under it (Arabic with English by default), their formulas
// typeset as the core writes them in MathML; kept roots green with ✔, rejected ones red with ✘, an error with
// ⚠; a button that copies them as plain text. Below them the values table of
// the last plot, when it has one.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  const MARKS = ['', '✔ ', '✘ ', '⚠ '];  // by StepStatus: Plain, Kept, Rejected, Error
  const CLASSES = ['plain', 'kept', 'rejected', 'error'];
  // What the core's step HTML is made of; anything else is shown as text.
  const ELEMENTS = new Set(['bdi', 'math', 'mrow', 'mi', 'mn', 'mo', 'mtext', 'msup', 'msub', 'mfrac',
    'msqrt', 'mover']);
  const ATTRIBUTES = new Set(['dir', 'separator', 'fence', 'form', 'accent']);

  // The step's sentence as nodes: its words and MathML formulas, parsed in
  // a document of their own that runs and applies nothing, or null when it
  // holds anything else.
  /** @param {string} html */
  function typeset(html) {
    const body = new DOMParser().parseFromString(`<!DOCTYPE html><body>${html}`, 'text/html').body;
    for (const e of body.querySelectorAll('*')) {
      if (!ELEMENTS.has(e.localName) || [...e.attributes].some((a) => !ATTRIBUTES.has(a.name))) return null;
    }
    // The Maghreb separates a set's members with " ; ": a space before the
    // semicolon too, which MathML's operator table leaves out.
    for (const mo of body.querySelectorAll('mo[separator]')) {
      if (mo.textContent === ';') mo.setAttribute('lspace', '0.2777em');
    }
    const nodes = document.createDocumentFragment();
    nodes.append(...[...body.childNodes].map((n) => document.adoptNode(n)));
    return nodes;
  }

  class StepsPanel {
    /**
     * @param {HTMLElement} aside
     * @param {{onToggle(open: boolean): void, copyText(): string}} actions
     */
    constructor(aside, { onToggle, copyText }) {
      this.aside = aside;
      this.onToggle = onToggle;
      this.copyText = copyText;
      this.list = /** @type {HTMLElement} */ (aside.querySelector('.steps'));
      this.values = /** @type {HTMLElement} */ (aside.querySelector('.values'));
      this.heading = /** @type {HTMLElement} */ (aside.querySelector('h2'));
      this.copyButton = /** @type {HTMLButtonElement} */ (aside.querySelector('button.copy'));
      this.copyButton.addEventListener('click', () => this.copy(this.copyButton));
      this.closeButton = /** @type {HTMLButtonElement} */ (aside.querySelector('button.close'));
      this.closeButton.addEventListener('click', () => this.toggle(false));
      /** @type {TableLanguage[]} */
      this.languages = [];
      /** @type {TableNotation | null} */
      this.notation = null;
      aside.addEventListener('keydown', (e) => {
        if (e.key === 'Escape') {
          this.toggle(false);
          e.stopPropagation();
        }
      });
    }

    // The panel's words in the interface's language, and the languages of
    // its lines: the interface's, then the second line's when there is one.
    /**
     * @param {TableLanguage[]} languages
     * @param {TableNotation} notation
     */
    speak(languages, notation) {
      const texts = languages[0];
      this.languages = languages;
      this.notation = notation;
      this.aside.dir = texts.rightToLeft ? 'rtl' : 'ltr';
      this.aside.lang = texts.code;
      this.heading.textContent = texts.steps.title;
      this.aside.setAttribute('aria-label', texts.steps.title);
      this.copyButton.textContent = texts.steps.copy;
      this.closeButton.textContent = texts.steps.close;
      const heading = /** @type {HTMLElement} */ (this.values.querySelector('h3'));
      heading.textContent = texts.page.values;
      this.values.setAttribute('aria-label', texts.page.values);
      const [x, fx] = this.values.querySelectorAll('th');
      x.textContent = notation.x;
      fx.textContent = notation.fx;
      this.show([]);
    }

    get isOpen() {
      return !this.aside.hidden;
    }

    // Opened by the user, the panel takes the caret; opened as the settings
    // left it, at start-up, the caret stays where the sheet puts it.
    /**
     * @param {boolean} open
     * @param {{focus?: boolean}} [options]
     */
    toggle(open, { focus = true } = {}) {
      if (open === this.isOpen) return;
      this.aside.hidden = !open;
      document.body.classList.toggle('with-steps', open);
      if (open && focus) this.heading.focus();
      this.onToggle(open);
    }

    // steps: the model's [{status, kind, lines}]; html, in the same order,
    // the same lines with their formulas typeset.
    /**
     * @param {ModelStep[]} steps
     * @param {StepHtml[]} [html]
     */
    show(steps, html = []) {
      this.list.replaceChildren();
      document.body.dataset.steps = steps.length ? 'some' : 'none';  // printed only when some
      if (steps.length === 0) {
        for (const texts of this.languages) {
          this.list.append(this.line(texts, texts.rightToLeft, texts.steps.none, 'plain', ''));
        }
        return;
      }
      for (const [i, step] of steps.entries()) {
        const item = document.createElement('li');
        const kind = CLASSES[step.status.value];
        item.className = kind;
        item.dataset.kind = step.kind;
        const mark = MARKS[step.status.value];
        for (const [texts, rtl, text, typed] of this.lines(step, html[i])) {
          item.append(this.line(texts, rtl, text, kind, mark, typed));
        }
        this.list.appendChild(item);
      }
    }

    // A step's lines as the model writes them, in the order it gives them
    // (the interface's language, then the second line's): the text of each,
    // its way of reading, and its typeset HTML when the model gives the same
    // line's.
    /**
     * @param {ModelStep} step
     * @param {StepHtml | undefined} typed
     * @returns {[TableLanguage, boolean, string, string | undefined][]}
     */
    lines(step, typed) {
      const html = (typed && typed.lines) || [];
      return step.lines.map((line, i) => {
        const texts = Plandrix.tables.languages[/** @type {LanguageCode} */ (line.language)];
        const same = html[i] && html[i].language === line.language ? html[i].html : undefined;
        return /** @type {[TableLanguage, boolean, string, string | undefined]} */ ([texts, line.rtl, line.wrapped, same]);
      });
    }

    /**
     * @param {TableLanguage} texts the line's language
     * @param {boolean} rtl whether its words read right to left
     * @param {string} text
     * @param {string} kind
     * @param {string} mark
     * @param {string} [html] the same sentence with its formulas typeset
     */
    line(texts, rtl, text, kind, mark, html) {
      const p = document.createElement('p');
      p.className = `${texts.code} ${kind}`;
      p.dir = rtl ? 'rtl' : 'ltr';
      p.lang = texts.code;
      const typed = html && typeset(html);
      if (typed) p.append(mark, typed);
      else p.textContent = mark + text;
      return p;
    }

    // rows: [{x, y}] as the boxes write numbers; none hides the table.
    /** @param {ValueRow[]} rows */
    showValues(rows) {
      this.values.hidden = rows.length === 0;
      const body = /** @type {HTMLElement} */ (this.values.querySelector('tbody'));
      body.replaceChildren();
      for (const row of rows) {
        const tr = document.createElement('tr');
        for (const value of [row.x, row.y]) {
          const td = document.createElement('td');
          td.dir = 'ltr';
          td.textContent = value;
          tr.appendChild(td);
        }
        // Where the function is undefined, why.
        if (row.why) /** @type {HTMLElement} */ (tr.lastChild).title = row.why;
        body.appendChild(tr);
      }
    }

    /** @param {HTMLButtonElement} button */
    async copy(button) {
      const text = this.copyText();
      try {
        await navigator.clipboard.writeText(text);
        button.classList.add('done');
      } catch (e) {
        // Without clipboard access (an old browser, file:// in some) the
        // text is selected for the user's own copy key.
        const range = document.createRange();
        range.selectNodeContents(this.list);
        const selection = getSelection();
        if (!selection) return;
        selection.removeAllRanges();
        selection.addRange(range);
      }
    }
  }

  Plandrix.StepsPanel = StepsPanel;
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
