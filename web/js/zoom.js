// The opening and closing zoom: the model's rectangles drawn in order on a
// canvas over the page, each filled white with a black outline and none
// erased, as the desktop draws them on the screen; quick, then gone.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  const DURATION = 400;  // milliseconds for the whole run
  const HOLD = 60;       // the last rectangles stay this long before they go

  class Zoom {
    /** @param {HTMLCanvasElement} canvas */
    constructor(canvas) {
      this.canvas = canvas;
      this.frame = 0;
      /** @type {(() => void) | null} */
      this.finish = null;
    }

    // Resolves once the rectangles have been drawn and the overlay is gone.
    /**
     * @param {ScreenRect[]} rects
     * @returns {Promise<void>}
     */
    run(rects) {
      this.stop();
      if (!rects.length) return Promise.resolve();
      const canvas = this.canvas;
      const dpr = window.devicePixelRatio || 1;
      canvas.width = Math.round(window.innerWidth * dpr);
      canvas.height = Math.round(window.innerHeight * dpr);
      canvas.hidden = false;
      const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
      ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
      ctx.clearRect(0, 0, canvas.width, canvas.height);
      ctx.fillStyle = '#FFFFFF';
      ctx.strokeStyle = '#000000';
      ctx.lineWidth = 1;
      let done = 0;
      /** @type {number | null} */
      let start = null;
      return new Promise((resolve) => {
        // A hidden page gets no animation frames: it must not wait for them.
        const guard = setTimeout(() => this.finish && this.finish(), 3 * DURATION);
        this.finish = () => {
          clearTimeout(guard);
          cancelAnimationFrame(this.frame);
          clearTimeout(this.frame);
          canvas.hidden = true;
          this.finish = null;
          resolve();
        };
        /** @param {number} now */
        const step = (now) => {
          if (start === null) start = now;
          const share = Math.min(1, (now - start) / DURATION);
          const count = Math.max(Math.min(done + 1, rects.length), Math.floor(share * rects.length));
          for (; done < count; ++done) {
            // One that the next of this frame covers would be painted over at once.
            if (done + 1 < count && contains(rects[done + 1], rects[done])) continue;
            const r = rects[done];
            const w = r.right - r.left;
            const h = r.bottom - r.top;
            if (w <= 0 || h <= 0) continue;
            ctx.fillRect(r.left, r.top, w, h);
            ctx.strokeRect(r.left + 0.5, r.top + 0.5, w - 1, h - 1);
          }
          if (done < rects.length) {
            this.frame = requestAnimationFrame(step);
          } else {
            this.frame = setTimeout(() => this.finish && this.finish(), HOLD);
          }
        };
        this.frame = requestAnimationFrame(step);
      });
    }

    stop() {
      if (this.finish) this.finish();
    }
  }

  /**
   * @param {ScreenRect} outer
   * @param {ScreenRect} inner
   */
  function contains(outer, inner) {
    return outer.left <= inner.left && outer.top <= inner.top &&
      outer.right >= inner.right && outer.bottom >= inner.bottom;
  }

  Plandrix.Zoom = Zoom;
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
