// The solution steps as a right-to-left side panel that follows every
// solving or converting press: each step's Arabic line with its English line
// under it, left to right, their formulas typeset as the core writes them in
// MathML; kept roots green with ✔, rejected ones red with ✘, an error with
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
    const nodes = document.createDocumentFragment();
    nodes.append(...[...body.childNodes].map((n) => document.adoptNode(n)));
    return nodes;
  }

  class StepsPanel {
    /**
     * @param {HTMLElement} aside
     * @param {TableSteps} texts
     * @param {{onToggle(open: boolean): void, copyText(): string}} actions
     */
    constructor(aside, texts, { onToggle, copyText }) {
      this.aside = aside;
      this.texts = texts;
      this.onToggle = onToggle;
      this.copyText = copyText;
      this.list = /** @type {HTMLElement} */ (aside.querySelector('.steps'));
      this.values = /** @type {HTMLElement} */ (aside.querySelector('.values'));
      this.heading = /** @type {HTMLElement} */ (aside.querySelector('h2'));
      this.heading.textContent = texts.title;
      aside.setAttribute('aria-label', texts.title);
      const copy = /** @type {HTMLButtonElement} */ (aside.querySelector('button.copy'));
      copy.textContent = texts.copy;
      copy.addEventListener('click', () => this.copy(copy));
      const close = /** @type {HTMLButtonElement} */ (aside.querySelector('button.close'));
      close.textContent = texts.close;
      close.addEventListener('click', () => this.toggle(false));
      aside.addEventListener('keydown', (e) => {
        if (e.key === 'Escape') {
          this.toggle(false);
          e.stopPropagation();
        }
      });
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

    // steps: the model's [{status, arabic, englishWrapped}]; html, in the same
    // order, the same sentences with their formulas typeset.
    /**
     * @param {ModelStep[]} steps
     * @param {StepHtml[]} [html]
     */
    show(steps, html = []) {
      this.list.replaceChildren();
      document.body.dataset.steps = steps.length ? 'some' : 'none';  // printed only when some
      if (steps.length === 0) {
        this.list.append(this.line('ar', this.texts.noneArabic, 'plain', ''),
          this.line('en', this.texts.noneEnglish, 'plain', ''));
        return;
      }
      for (const [i, step] of steps.entries()) {
        const item = document.createElement('li');
        const kind = CLASSES[step.status.value];
        item.className = kind;
        item.dataset.kind = step.kind;
        const mark = MARKS[step.status.value];
        const typed = html[i];
        item.append(this.line('ar', step.arabic, kind, mark, typed && typed.arabic),
          this.line('en', step.englishWrapped, kind, mark, typed && typed.english));
        this.list.appendChild(item);
      }
    }

    /**
     * @param {'ar' | 'en'} language
     * @param {string} text
     * @param {string} kind
     * @param {string} mark
     * @param {string} [html] the same sentence with its formulas typeset
     */
    line(language, text, kind, mark, html) {
      const p = document.createElement('p');
      p.className = `${language} ${kind}`;
      p.dir = language === 'ar' ? 'rtl' : 'ltr';
      p.lang = language;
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
