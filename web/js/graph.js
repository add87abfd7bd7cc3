// The plotted curve on the sheet's canvas, beneath every control: each run of
// points as a polyline where the model's mapping puts them, a gap between
// runs, and the marks of the plot (roots, intercepts, poles) over it.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  // Neighbouring samples closer than this many pixels (times the scale) are
  // joined, so a steep stretch stays unbroken; a jump across a pole is far
  // longer and stays open, as on the desktop.
  const JOIN = 4;

  // The labels' font size and line height at scale, no smaller than least
  // (the column on a phone asks for 16 pixels).
  /**
   * @param {number} scale
   * @param {number} [least]
   */
  function labelSizes(scale, least = 0) {
    const size = Math.max(least, Math.round(12 * Math.max(1, scale)));
    return { size, line: Math.round(size * 14 / 12) };
  }

  /**
   * @param {CanvasRenderingContext2D} ctx
   * @param {Float32Array} pixels column, row pairs
   * @param {Uint32Array} starts where each run begins, in points
   * @param {number} width
   * @param {number} height
   * @param {number} join
   */
  function drawCurve(ctx, pixels, starts, width, height, join) {
    const count = pixels.length / 2;
    for (let r = 0; r < starts.length; ++r) {
      const end = r + 1 < starts.length ? starts[r + 1] : count;
      let last = null;
      ctx.beginPath();
      for (let i = starts[r]; i < end; ++i) {
        const x = pixels[2 * i];
        const y = pixels[2 * i + 1];
        const near = x > -join && y > -join && x < width + join && y < height + join;
        if (!near) {
          last = null;
          continue;
        }
        const px = Math.floor(x) + 0.5;
        const py = Math.floor(y) + 0.5;
        if (last && Math.abs(last[0] - px) <= join && Math.abs(last[1] - py) <= join) {
          ctx.lineTo(px, py);
        } else {
          ctx.moveTo(px, py);
          ctx.lineTo(px + 0.01, py);  // a lone point still shows
        }
        last = [px, py];
      }
      ctx.stroke();
    }
  }

  // The marks the model found: each pole a dashed line down the graph, each
  // root and the intercept a dot with its (x, y) beside it; those off the
  // graph are not drawn.
  /**
   * @param {CanvasRenderingContext2D} ctx
   * @param {ModelWindow} model
   * @param {{width: number, height: number}} graph the graph's size in CSS pixels
   * @param {number} scale
   * @param {number} least
   * @param {LabelBox[]} covers the tick labels' boxes
   * @param {TableInks} inks
   */
  function drawMarks(ctx, model, graph, scale, least, covers, inks) {
    const { width, height } = graph;
    const size = Math.max(3, 3 * scale);
    const label = labelSizes(scale, least);
    ctx.font = `bold ${label.size}px "Liberation Sans", Arial, sans-serif`;
    ctx.textBaseline = 'middle';
    const marks = model.plotMarks();
    // The core places the labels, as on the desktop: clear of the curve, the
    // axes, the tick labels and each other, inside the graph.
    const sizes = marks.map((m) => ({ width: ctx.measureText(m.label).width, height: label.line }));
    const boxes = model.placeMarkLabels(width, height, Math.max(1, scale), sizes, covers);
    marks.forEach((mark, i) => {
      if (!mark.visible) return;
      const p = model.toPixel(mark.x, mark.y, width, height);
      // In the theme's inks: dots and labels, and asymptotes like the axes.
      ctx.strokeStyle = mark.kind === 'pole' ? inks.pole : inks.mark;
      ctx.fillStyle = ctx.strokeStyle;
      ctx.beginPath();
      if (mark.kind === 'pole') {
        ctx.setLineDash([size, size]);
        ctx.moveTo(p.column, 0);
        ctx.lineTo(p.column, height);
        ctx.stroke();
        ctx.setLineDash([]);
      } else {
        ctx.arc(p.column, p.row, size, 0, 2 * Math.PI);
        ctx.fill();
        const box = boxes[i];
        ctx.fillText(mark.label, box.left, box.top + box.height / 2);
      }
    });
  }

  // Draws the model's plot on the sheet's canvas, in the theme's inks.
  /**
   * @param {PageSheet} sheet
   * @param {ModelWindow} model
   * @param {TableColour} colour
   * @param {TableInks} inks
   */
  function drawPlot(sheet, model, colour, inks) {
    const canvas = sheet.plot;
    const { width, height } = sheet.area();
    const dpr = canvas.width / Math.max(1, width);
    // Opaque, as the sheet: a printed page shows a transparent canvas white.
    const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', { alpha: false }));
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = inks.sheet;
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    const scale = sheet.scale;
    const tools = model.tools();
    // The Tools' width in design pixels, each as whole screen pixels.
    ctx.lineWidth = Math.max(1, Math.round(scale)) * tools.curveWidth;
    ctx.lineCap = 'square';
    ctx.lineJoin = 'miter';
    ctx.strokeStyle = colour;
    const starts = model.plotRunStarts();
    drawCurve(ctx, model.plotPixels(width, height), starts, width, height, JOIN * Math.max(1, scale));
    if (tools.marks) drawMarks(ctx, model, { width, height }, scale, sheet.leastText, sheet.tickBoxes, inks);
  }

  // The trace on its own canvas over the plot: a dot on the curve at the
  // model's point and its label in a box, kept whole on the graph. None
  // clears it.
  /**
   * @param {PageSheet} sheet
   * @param {ModelWindow} model
   * @param {HTMLCanvasElement} canvas
   * @param {TracePoint | null} point
   * @param {TableInks} inks
   */
  function drawTrace(sheet, model, canvas, point, inks) {
    const { width, height } = sheet.area();
    const dpr = window.devicePixelRatio || 1;
    if (canvas.width !== Math.round(width * dpr) || canvas.height !== Math.round(height * dpr)) {
      canvas.width = Math.round(width * dpr);
      canvas.height = Math.round(height * dpr);
      canvas.style.width = `${width}px`;
      canvas.style.height = `${height}px`;
    }
    const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    if (!point) return;
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    const scale = sheet.scale;
    const p = model.toPixel(point.x, point.y, width, height);
    const size = Math.max(3, 3 * scale);
    const pen = Math.max(1, Math.round(scale));
    ctx.lineWidth = pen;
    ctx.beginPath();
    ctx.arc(p.column, p.row, size, 0, 2 * Math.PI);
    ctx.fillStyle = inks.trace;
    ctx.fill();
    ctx.strokeStyle = inks.markOutline;
    ctx.stroke();
    const label = labelSizes(scale, sheet.leastText);
    ctx.font = `bold ${label.size}px "Liberation Sans", Arial, sans-serif`;
    ctx.textBaseline = 'middle';
    const pad = 3 * scale;
    const boxWidth = ctx.measureText(point.label).width + 2 * pad;
    const boxHeight = label.line + pad;
    // Beside its point and inside the graph, placed by the core.
    const { left, top } = model.placeTraceLabel(point.x, point.y, width, height, Math.max(1, scale), boxWidth, boxHeight);
    ctx.fillStyle = inks.sheet;
    ctx.fillRect(left, top, boxWidth, boxHeight);
    ctx.strokeStyle = inks.trace;
    ctx.strokeRect(left, top, boxWidth, boxHeight);
    ctx.fillStyle = inks.trace;
    ctx.textAlign = 'center';
    ctx.fillText(point.label, left + boxWidth / 2, top + boxHeight / 2);
  }

  Plandrix.graph = { drawPlot, drawTrace };
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
