// Fonts as the sheet draws them, and the fitting of captions, buttons, the
// help list and the boxes' texts into the boxes the layout gives them: a
// caption too wide is narrowed, then lowered, never below 60 % and never
// clipped; a box shows its text from the first character, in a smaller font
// where it is too long, then as its start and an ellipsis.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  // The smallest share of its design size a font is lowered to, and of its
  // glyphs' width they are narrowed to: the desktop's, from the tables.
  const SMALLEST = Plandrix.tables.leastFontShare;
  // Liberation Sans has Arial's widths and stands for MS Sans Serif too; the
  // Arabic letters come from Noto Sans Arabic UI, the rare signs from DejaVu.
  const FAMILIES = '"Liberation Sans", "Noto Sans Arabic UI", "DejaVu Sans", sans-serif';

  // Whole pixels, as the desktop rounds them.
  /**
   * @param {number} points
   * @param {number} scale
   */
  function pixelSize(points, scale) {
    return Math.max(1, Math.round(points * 96 / 72 * scale));
  }

  /**
   * @param {Pick<TableFont, 'points' | 'bold'>} spec
   * @param {number} scale
   * @param {number} [size] in CSS pixels, the design's at scale when left out
   */
  function fontOf(spec, scale, size = pixelSize(spec.points, scale)) {
    return `${spec.bold ? 'bold' : 'normal'} ${size}px ${FAMILIES}`;
  }

  /**
   * @param {string} font
   * @param {number} size in CSS pixels
   */
  function resized(font, size) {
    return font.replace(/\d+(\.\d+)?px/, `${size}px`);
  }

  /** @type {CanvasRenderingContext2D | null} */
  let measurer = null;
  /**
   * @param {string} text
   * @param {string} font
   */
  function textWidth(text, font) {
    if (!measurer) measurer = /** @type {CanvasRenderingContext2D} */ (document.createElement('canvas').getContext('2d'));
    measurer.font = font;
    return measurer.measureText(text).width;
  }

  /** @param {string} font a CSS font with its size in px */
  function sizeOf(font) {
    const size = /(\d+(?:\.\d+)?)px/.exec(font);
    if (!size) throw new Error(`${font}: no size in pixels`);
    return Number(size[1]);
  }

  // label: the label of this box ({width, height}); its caption stands
  // within room ({left, width} inside the box), or centred on the whole box
  // when room is null (a tick). Measured without a layout of the page.
  /**
   * @param {HTMLElement} label
   * @param {{width: number, height: number}} box
   * @param {string} font
   * @param {TableControl['align']} align
   * @param {{left: number, width: number} | null} room
   */
  function fitCaption(label, box, font, align, room) {
    const caption = /** @type {HTMLElement} */ (label.firstChild);
    const at = room || { left: 0, width: box.width };
    const text = caption.textContent || '';
    let shown = font;
    let wide = text.trim() ? textWidth(text, font) : 0;
    let narrow = 1;
    if (room && wide > at.width) {
      narrow = Math.max(SMALLEST, at.width / wide);
      if (wide * narrow > at.width) {
        const size = sizeOf(font);
        shown = resized(font, Math.max(Math.ceil(size * SMALLEST),
          Math.floor(size * at.width / (wide * narrow))));
        wide = textWidth(text, shown);
      }
    }
    const drawn = wide * narrow;
    const free = at.width - drawn;
    const offset = { left: 0, right: free, centre: free / 2 }[align];
    caption.style.font = shown;
    caption.style.left = `${at.left + offset}px`;
    caption.style.transform = narrow < 1 ? `scaleX(${narrow})` : '';
    caption.style.lineHeight = room ? '1.15' : `${box.height}px`;
  }

  // A button's caption wraps at blanks, lowered until it fits its face.
  /**
   * @param {HTMLElement} button
   * @param {string} font
   * @param {number} scale
   */
  function fitButton(button, font, scale) {
    const least = Math.ceil(sizeOf(font) * SMALLEST);
    button.style.font = font;
    button.style.setProperty('--frame', `${Math.max(2, Math.round(button.clientHeight / 12))}px`);
    button.style.borderWidth = `${Math.max(1, Math.round(2 * scale))}px`;
    for (let size = sizeOf(font); size > least; --size) {
      if (button.scrollHeight <= button.clientHeight + 1 && button.scrollWidth <= button.clientWidth + 1) break;
      button.style.font = resized(font, size - 1);
    }
  }

  // One line shown at a time: each line as high as the list's inside, its
  // letters whole.
  /**
   * @param {HTMLElement} list
   * @param {string} font
   */
  function fitList(list, font) {
    const line = list.clientHeight;
    const size = Math.min(sizeOf(font), Math.floor(line / 1.25));
    list.style.font = resized(font, Math.max(1, size));
    list.style.setProperty('--line', `${line}px`);
  }

  // A box not being edited: its whole text from the first character, the
  // font lowered to fit (to 60 %), then an ellipsis; the text itself stays
  // whole (copying, the tooltip and a screen reader get all of it).
  /** @param {HTMLInputElement} input */
  function fitBoxText(input) {
    const full = Number(input.dataset.fontSize);
    const font = resized(input.style.font || getComputedStyle(input).font, full);
    input.title = input.value;
    input.classList.remove('elided');
    input.style.font = font;
    if (document.activeElement === input || !input.value) return;
    const style = getComputedStyle(input);
    const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const wide = textWidth(input.value, font);
    if (wide > room) {
      const share = room / wide;
      const size = share >= SMALLEST ? Math.floor(full * share) : Math.ceil(full * SMALLEST);
      input.style.font = resized(font, Math.max(1, size));
      if (share < SMALLEST) input.classList.add('elided');
    }
    input.setSelectionRange(0, 0);
    input.scrollLeft = 0;
  }

  Plandrix.fit = { pixelSize, fontOf, fitCaption, fitButton, fitList, fitBoxText };
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
