// The page's settings, the only thing it keeps: one entry in localStorage,
// with whether the steps are open and the Tools' choices once made.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  const KEY = 'plandrix.settings';
  const DEFAULTS = { stepsOpen: false };

  /** @returns {PageSettings} */
  function load() {
    try {
      const saved = JSON.parse(localStorage.getItem(KEY) || '{}');
      return { ...DEFAULTS, ...(saved && typeof saved === 'object' ? saved : {}) };
    } catch (e) {
      return { ...DEFAULTS };  // storage off or the entry unreadable
    }
  }

  /** @param {PageSettings} settings */
  function save(settings) {
    try {
      localStorage.setItem(KEY, JSON.stringify(settings));
    } catch (e) {
      // Storage off (a private window, a locked-down profile): nothing kept.
    }
  }

  Plandrix.settings = { load, save };
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
