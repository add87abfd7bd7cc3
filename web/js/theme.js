// @ts-check
// The sheet's colours as the View menu chooses them: the dark design or the
// white board, each palette from the core's theme table (tables.themes, by
// the model's index). Every control takes its themed colours; what no
// control carries (the sheet itself, the boxes' borders, a button's focus
// frame) the stylesheet reads from custom properties set here.
'use strict';
(function (Plandrix) {
  /**
   * @typedef {{fore: string, back: string}} Colours
   * @typedef {{plotColour: string, inks: Record<string, string>, controls: Colours[]}} Palette
   * @typedef {{spec: {kind: string}, element: HTMLElement}} Placed
   */

  // The custom properties, by the ink each one takes.
  const PROPERTIES = { sheet: '--sheet', boxBorder: '--box-border', buttonFocus: '--button-focus' };

  class Whiteboard {
    /**
     * @param {{placed: Placed[]}} sheet the page's sheet, its controls in the table's order
     * @param {{themes: Palette[]}} tables
     */
    constructor(sheet, tables) {
      this.sheet = sheet;
      this.themes = tables.themes;
      /** @type {number} */
      this.shown = -1;
      this.show(0);
    }

    /** @returns {Palette} the palette shown now */
    get palette() {
      return this.themes[this.shown];
    }

    /** @returns {Record<string, string>} the inks of what the graph draws */
    get inks() {
      return this.palette.inks;
    }

    /**
     * Paints the sheet in the theme of this index; an index the table lacks
     * changes nothing.
     * @param {number} theme
     * @returns {boolean} whether the colours changed
     */
    show(theme) {
      if (theme === this.shown || !this.themes[theme]) return false;
      this.shown = theme;
      const { controls, inks } = this.palette;
      this.sheet.placed.forEach((p, i) => paint(p, controls[i]));
      const root = document.documentElement.style;
      for (const [ink, property] of Object.entries(PROPERTIES)) {
        // An ink the theme does not draw leaves the stylesheet's own.
        if (inks[ink]) root.setProperty(property, inks[ink]); else root.removeProperty(property);
      }
      document.body.dataset.theme = String(theme);
      return true;
    }
  }

  /**
   * One control in its colours, as the sheet first coloured it.
   * @param {Placed} p
   * @param {Colours} c
   */
  function paint(p, c) {
    const style = p.element.style;
    if (p.spec.kind === 'line') {
      style.backgroundColor = c.fore;
      return;
    }
    if (p.spec.kind === 'label') {
      style.backgroundColor = c.back;
      const caption = /** @type {HTMLElement | null} */ (p.element.querySelector('.caption'));
      if (caption) caption.style.color = c.fore;
      return;
    }
    if (p.spec.kind === 'button') style.borderColor = c.back;
    style.backgroundColor = c.back;
    style.color = c.fore;
  }

  // The theme a page is printed in, by the model's index: the white board,
  // for toner on paper.
  Whiteboard.PAPER = 1;

  Plandrix.Whiteboard = Whiteboard;
}(/** @type {any} */ (self).Plandrix || (/** @type {any} */ (self).Plandrix = {})));
