// @ts-check
// Teacher mode on the page, as the model holds it: a hidden result box is an
// empty frame with "?" that takes no typing; the steps open at a press and
// show as many steps as the model says, with the line that says which step
// of how many shows. Space or the arrow pointing the way the steps read
// shows the next, the other arrow the one before, End all of them: the
// model reveals, and the answer comes into its boxes with the last step.
// Buttons under them do the same for a screen with no keys.
'use strict';
(function (Plandrix) {
  // mnuReveal's index: what a key asks the model to show.
  const NEXT = 0;
  const BACK = 1;
  const ALL = 2;

  /**
   * @typedef {{shown: number, total: number, lines: {language: string, rtl: boolean, text: string}[]}} Teaching
   * @typedef {{
   *   model: any,
   *   steps: {aside: HTMLElement, heading: HTMLElement, isOpen: boolean,
   *     show(steps: object[], html?: object[]): void, toggle(open: boolean): void},
   *   raise(control: string, index?: number): void,
   * }} Front
   */

  class Teacher {
    /** @param {Front} app the page's front end */
    constructor(app) {
      this.app = app;
      /** @type {{code: string, rightToLeft: boolean, teacher: {hint: string, next: string, back: string, all: string}}[]} */
      this.languages = [];
      /** @type {HTMLElement[]} */
      this.lines = [];
      const aside = app.steps.aside;
      // Under the steps, before the values table.
      this.note = document.createElement('div');
      this.note.className = 'teaching';
      this.note.hidden = true;
      // Said as it changes; the buttons stand outside what is said.
      this.said = document.createElement('div');
      this.said.setAttribute('role', 'status');
      // In the way the steps read: the one before first.
      const buttons = document.createElement('div');
      buttons.className = 'reveal';
      this.buttons = [BACK, NEXT, ALL].map((how) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.addEventListener('click', () => this.app.raise('mnuReveal', how));
        buttons.appendChild(button);
        return button;
      });
      this.note.append(this.said, buttons);
      const list = aside.querySelector('.steps');
      if (list) list.after(this.note);
      // Whichever holds the caret in the panel: a button there would take
      // Space for a click, so its key up is taken too.
      aside.addEventListener('keydown', (e) => this.key(e), true);
      aside.addEventListener('keyup', (e) => {
        if (this.teaching && e.key === ' ') e.preventDefault();
      }, true);
    }

    /**
     * The buttons in the interface's language; the count and the hint in it
     * and in the second line's.
     * @param {{code: string, rightToLeft: boolean, teacher: {hint: string, next: string, back: string, all: string}}[]} languages
     */
    speak(languages) {
      this.languages = languages;
      const { back, next, all } = languages[0].teacher;
      [back, next, all].forEach((caption, i) => { this.buttons[i].textContent = caption; });
      this.lines = languages.map((texts) => line(texts.code, texts.rightToLeft ? 'rtl' : 'ltr'));
      this.said.replaceChildren(...this.lines);
      this.showSteps();
    }

    get teaching() {
      return Boolean(this.app.model && this.app.model.teacher());
    }

    /**
     * The panel's steps as the model shows them now: in teacher mode as many
     * as it has revealed, and the count under them.
     */
    showSteps() {
      const model = this.app.model;
      if (!model) return;
      const steps = model.steps();
      // Each step's sentence with its formulas typeset, in the same order.
      const html = model.stepsMathml();
      /** @type {Teaching | undefined} */
      const teaching = model.teaching();
      this.app.steps.show(teaching ? steps.slice(0, teaching.shown) : steps,
        teaching ? html.slice(0, teaching.shown) : html);
      this.note.hidden = !teaching || teaching.total === 0;
      if (!teaching || this.note.hidden) return;
      const more = teaching.shown < teaching.total;
      // The count as the model writes it, one line in each of the steps'
      // languages, each with the hint in its own language.
      /** @type {Record<string, {teacher: {hint: string}}>} */
      const languages = Plandrix.tables.languages;
      const lines = teaching.lines.map((count) => {
        const p = line(count.language, count.rtl ? 'rtl' : 'ltr');
        p.textContent = count.text + (more ? ` — ${languages[count.language].teacher.hint}` : '');
        return p;
      });
      this.lines = lines;
      this.said.replaceChildren(...lines);
      const [back, next, all] = this.buttons;
      back.disabled = teaching.shown <= 1;
      next.disabled = !more;
      all.disabled = !more;
      // A button that went out keeps the keys in the panel.
      if (this.buttons.some((b) => b.disabled && b === document.activeElement)) this.app.steps.heading.focus();
      // The step just revealed stays in sight.
      this.note.scrollIntoView({ block: 'nearest' });
    }

    // A press's new steps: in teacher mode they are what the class looks at
    // next, so the panel opens with the caret in it for the keys.
    stepsChanged() {
      this.showSteps();
      if (!this.teaching) return;
      const steps = this.app.steps;
      if (steps.isOpen) steps.heading.focus(); else steps.toggle(true);
    }

    /**
     * A box as the model shows it: "?" in an empty frame, read-only, while
     * its answer is hidden.
     * @param {HTMLInputElement} input
     * @param {string} name
     * @returns {string} the text it shows
     */
    shownText(input, name) {
      const model = this.app.model;
      const hidden = Boolean(model.hidden(name));
      input.readOnly = hidden;
      input.toggleAttribute('data-hidden', hidden);
      return model.shownText(name);
    }

    /**
     * The reveal keys, in teacher mode only.
     * @param {KeyboardEvent} e
     */
    key(e) {
      if (!this.teaching || e.ctrlKey || e.altKey || e.metaKey) return;
      // The steps read right to left: the left arrow points to the next one.
      const rtl = getComputedStyle(this.app.steps.aside).direction === 'rtl';
      const how = {
        ' ': NEXT,
        [rtl ? 'ArrowLeft' : 'ArrowRight']: NEXT,
        [rtl ? 'ArrowRight' : 'ArrowLeft']: BACK,
        End: ALL,
      }[e.key];
      if (how === undefined) return;
      e.preventDefault();
      e.stopPropagation();
      this.app.raise('mnuReveal', how);
    }
  }

  /**
   * @param {string} language
   * @param {string} dir
   */
  function line(language, dir) {
    const p = document.createElement('p');
    p.lang = language;
    p.dir = dir;
    p.className = language;
    return p;
  }

  Plandrix.Teacher = Teacher;
}(/** @type {any} */ (self).Plandrix || (/** @type {any} */ (self).Plandrix = {})));
