// What the model asks of the world, shown one thing after another: a page
// cannot wait inside a call, so the zoom, the beep and each message join a
// queue and are played in order (the two greetings come one after the
// other). Nothing is shown inside the model's call: the queue plays after
// it returns. While the zoom runs the sheet and the menus are inert, while a
// message is open its dialog is modal; the captions go on turning.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  /**
   * What waits to be shown.
   * @typedef {QueuedMessage | {kind: 'zoom', direction: string, rects: ScreenRect[]} |
   *   {kind: 'beep'} | {kind: 'call', fn: () => void}} Queued
   */

  class Presenter {
    /**
     * @param {{dialog: HTMLDialogElement, zoom: PageZoom, blocked: HTMLElement[], onIdle(): void}} parts
     */
    constructor({ dialog, zoom, blocked, onIdle }) {
      this.dialog = dialog;  // the <dialog> of messages
      this.zoom = zoom;      // a Plandrix.Zoom
      this.blocked = blocked;  // the elements made inert while something waits
      this.onIdle = onIdle;
      /** @type {Queued[]} */
      this.queue = [];
      this.playing = false;
      /** @type {AudioContext | null} */
      this.audio = null;
    }

    get busy() {
      return this.playing || this.queue.length > 0;
    }

    /**
     * @param {string} text
     * @param {{error?: boolean, lines?: {lang: string, dir: string}[]}} [options] lines:
     *   the language and direction of each of the text's lines, when known
     */
    message(text, { error = false, lines = [] } = {}) {
      /** @type {QueuedMessage} */
      const item = { kind: 'message', text, error, box: null, lines };
      this.push(item);
      return item;
    }

    /**
     * @param {string} direction
     * @param {ScreenRect[]} rects
     */
    zoomRects(direction, rects) {
      this.push({ kind: 'zoom', direction, rects });
    }

    beep() {
      this.push({ kind: 'beep' });
    }

    // Runs fn once everything queued before it has been shown.
    /** @param {() => void} fn */
    then(fn) {
      this.push({ kind: 'call', fn });
    }

    // Drops whatever still waits (the program was ended from the menu).
    clear() {
      this.queue.length = 0;
      this.zoom.stop();
      if (this.dialog.open) this.dialog.close();
    }

    /** @param {Queued} item */
    push(item) {
      this.queue.push(item);
      if (!this.playing) this.playNext();
    }

    /** @param {boolean} on */
    setBlocked(on) {
      for (const el of this.blocked) el.inert = on;
    }

    async playNext() {
      this.playing = true;
      await Promise.resolve();
      for (let item = this.queue.shift(); item; item = this.queue.shift()) {
        try {
          await this.play(item);
        } catch (e) {
          console.error(e);
        }
      }
      this.playing = false;
      this.onIdle();
    }

    /**
     * @param {Queued} item
     * @returns {Promise<void>}
     */
    play(item) {
      switch (item.kind) {
        case 'zoom':
          this.setBlocked(true);
          return this.zoom.run(item.rects).finally(() => this.setBlocked(false));
        case 'beep':
          this.sound();
          return Promise.resolve();
        case 'call':
          item.fn();
          return Promise.resolve();
        default:
          return this.show(item);
      }
    }

    /**
     * @param {QueuedMessage} item
     * @returns {Promise<void>}
     */
    show(item) {
      const dialog = this.dialog;
      const body = /** @type {HTMLElement} */ (dialog.querySelector('.text'));
      body.replaceChildren();
      const texts = item.text.split('\n');
      // A line's language is known when the model wrote one line for each;
      // otherwise the line's own letters give its direction.
      const known = item.lines.length === texts.length;
      texts.forEach((line, i) => {
        const p = document.createElement('p');
        p.dir = known ? item.lines[i].dir : 'auto';
        if (known) p.lang = item.lines[i].lang;
        p.textContent = line;
        body.appendChild(p);
      });
      dialog.classList.toggle('error', item.error);
      dialog.setAttribute('role', item.error ? 'alertdialog' : 'dialog');
      const before = /** @type {HTMLElement | null} */ (document.activeElement);
      return new Promise((resolve) => {
        // After an error the caret waits in the box it named, its text
        // selected; otherwise it goes back where it was. A task later: the
        // browser puts the focus back itself as the dialog closes.
        dialog.addEventListener('close', () => setTimeout(() => {
          const box = item.box && /** @type {HTMLInputElement | null} */ (document.getElementById(item.box));
          const back = box || before;
          if (back && back.focus) {
            back.focus();
            if (box) box.select();
          }
          resolve();
        }), { once: true });
        dialog.showModal();
        /** @type {HTMLButtonElement} */ (dialog.querySelector('button')).focus();
      });
    }

    sound() {
      const Context = self.AudioContext || /** @type {any} */ (self).webkitAudioContext;
      // Before the user's first gesture a browser keeps sound off: stay silent.
      const active = !navigator.userActivation || navigator.userActivation.hasBeenActive;
      if (!Context || !active) return;
      try {
        if (!this.audio) this.audio = new Context();
        const osc = this.audio.createOscillator();
        const gain = this.audio.createGain();
        gain.gain.value = 0.08;
        osc.frequency.value = 880;
        osc.connect(gain).connect(this.audio.destination);
        osc.start();
        osc.stop(this.audio.currentTime + 0.12);
      } catch (e) {
        // A machine without sound simply does not beep.
      }
    }
  }

  Plandrix.Presenter = Presenter;
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
