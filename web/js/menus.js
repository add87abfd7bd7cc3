// The menu bar, in the way the interface's language reads (right to left in
// Arabic, "&ملف" at the right), from the menu table: reachable by keyboard (F10 opens it, the arrows walk it, Enter
// chooses, Escape closes), each item's shortcut shown beside it.
// @ts-check
'use strict';
(function (/** @type {PlandrixNamespace} */ Plandrix) {
  /**
   * A menu of the bar: its button, its list and its items' buttons.
   * @typedef {{top: HTMLButtonElement, list: HTMLElement, buttons: HTMLButtonElement[], key: string | null}} MenuEntry
   */

  // "&ملف": the letter after "&" is the access key.
  /** @param {string} caption */
  function accessKey(caption) {
    const at = caption.indexOf('&');
    return at >= 0 ? caption[at + 1] : null;
  }

  /** @param {string} caption */
  function captionNode(caption) {
    const span = document.createElement('span');
    const at = caption.indexOf('&');
    if (at < 0) {
      span.textContent = caption;
      return span;
    }
    const key = document.createElement('u');
    key.textContent = caption[at + 1];
    span.append(caption.slice(0, at), key, caption.slice(at + 2));
    return span;
  }

  // Whether a keydown is this shortcut ("Ctrl+1", "F2"), by the key's place
  // (code), so that any keyboard layout reaches it.
  /**
   * @param {string} keys
   * @param {KeyboardEvent} event
   */
  function matches(keys, event) {
    if (!keys) return false;
    const parts = keys.split('+');
    const key = parts.pop() || '';
    const ctrl = parts.includes('Ctrl');
    if (event.ctrlKey !== ctrl || event.altKey || event.metaKey) return false;
    return /^\d$/.test(key) ? event.code === `Digit${key}` : event.key === key;
  }

  class Menus {
    /**
     * @param {HTMLElement} nav
     * @param {{name: string, caption: string, items: PageMenuItem[]}[]} menus
     * @param {(item: PageMenuItem) => void} onChoose
     * @param {string} label what a screen reader calls the bar
     */
    constructor(nav, menus, onChoose, label) {
      this.nav = nav;
      this.onChoose = onChoose;
      /** @type {MenuEntry[]} */
      this.tops = [];
      /** @type {{spec: PageMenuItem, button: HTMLButtonElement}[]} */
      this.items = [];
      /** @type {HTMLElement | null} */
      this.returnTo = null;  // where the caret goes back to
      const bar = document.createElement('ul');
      bar.setAttribute('role', 'menubar');
      bar.setAttribute('aria-label', label);
      for (const menu of menus) bar.appendChild(this.makeMenu(menu));
      nav.appendChild(bar);
      // Once for the bar, whichever menus it holds now.
      if (!nav.dataset.closes) {
        nav.dataset.closes = 'yes';
        document.addEventListener('pointerdown', (e) => {
          if (!nav.contains(/** @type {Node} */ (e.target))) Plandrix.menusShown?.close(false);
        });
      }
      Plandrix.menusShown = this;
    }

    /** @param {{name: string, caption: string, items: PageMenuItem[]}} menu */
    makeMenu(menu) {
      const li = document.createElement('li');
      li.setAttribute('role', 'none');
      const top = document.createElement('button');
      top.type = 'button';
      top.id = menu.name;
      top.className = 'top';
      top.setAttribute('role', 'menuitem');
      top.setAttribute('aria-haspopup', 'menu');
      top.setAttribute('aria-expanded', 'false');
      top.setAttribute('aria-label', menu.caption.replace('&', ''));
      top.tabIndex = -1;
      top.appendChild(captionNode(menu.caption));
      const list = document.createElement('ul');
      list.setAttribute('role', 'menu');
      list.setAttribute('aria-label', menu.caption.replace('&', ''));
      list.hidden = true;
      /** @type {MenuEntry} */
      const entry = { top, list, buttons: [], key: accessKey(menu.caption) };
      // A set of choices stands in a group under its caption, as the
      // desktop's submenu names it.
      let group = null;
      for (const item of menu.items) {
        if (item.group && (!group || group.dataset.caption !== item.group)) {
          const groupLi = document.createElement('li');
          groupLi.setAttribute('role', 'none');
          const heading = document.createElement('div');
          heading.className = 'group-caption';
          heading.id = `${item.name}-group`;
          heading.textContent = item.group;
          group = document.createElement('ul');
          group.setAttribute('role', 'group');
          group.setAttribute('aria-labelledby', heading.id);
          group.dataset.caption = item.group;
          groupLi.append(heading, group);
          list.appendChild(groupLi);
        } else if (!item.group) {
          group = null;
        }
        const itemLi = document.createElement('li');
        itemLi.setAttribute('role', 'none');
        const button = document.createElement('button');
        button.type = 'button';
        button.id = item.index < 0 ? item.name : `${item.name}_${item.index}`;
        /** @type {Record<string, string>} */
        const roles = { toggle: 'menuitemcheckbox', choice: 'menuitemradio' };
        const role = (item.kind && roles[item.kind]) || 'menuitem';
        button.setAttribute('role', role);
        if (role !== 'menuitem') button.setAttribute('aria-checked', 'false');
        button.tabIndex = -1;
        button.appendChild(captionNode(item.caption));
        if (item.keys) {
          const keys = document.createElement('span');
          keys.className = 'keys';
          keys.dir = 'ltr';
          keys.textContent = item.keys;
          button.appendChild(keys);
          button.setAttribute('aria-keyshortcuts', item.keys.replace('Ctrl', 'Control'));
        }
        button.addEventListener('click', () => this.choose(item));
        button.addEventListener('keydown', (e) => this.itemKey(e, entry, button));
        itemLi.appendChild(button);
        (group || list).appendChild(itemLi);
        entry.buttons.push(button);
        this.items.push({ spec: item, button });
      }
      top.addEventListener('click', () => (list.hidden ? this.open(entry, false) : this.close(false)));
      top.addEventListener('keydown', (e) => this.topKey(e, entry));
      li.append(top, list);
      this.tops.push(entry);
      return li;
    }

    // Each toggle and choice shows whether it holds: checked(item) says.
    /** @param {(item: PageMenuItem) => boolean} checked */
    showChecked(checked) {
      for (const { spec, button } of this.items) {
        if (button.hasAttribute('aria-checked')) button.setAttribute('aria-checked', String(checked(spec)));
      }
    }

    get isOpen() {
      return this.tops.some((t) => !t.list.hidden) || this.nav.contains(document.activeElement);
    }

    // Opens one menu; with focusItem its first item takes the caret.
    /**
     * @param {MenuEntry} entry
     * @param {boolean} focusItem
     */
    open(entry, focusItem) {
      if (!this.nav.contains(document.activeElement)) this.returnTo = /** @type {HTMLElement} */ (document.activeElement);
      for (const t of this.tops) {
        t.list.hidden = t !== entry;
        t.top.setAttribute('aria-expanded', String(t === entry));
      }
      (focusItem ? entry.buttons[0] : entry.top).focus();
    }

    /** @param {boolean} restore */
    close(restore) {
      for (const t of this.tops) {
        t.list.hidden = true;
        t.top.setAttribute('aria-expanded', 'false');
      }
      if (restore && this.returnTo && this.returnTo.focus) this.returnTo.focus();
      if (restore) this.returnTo = null;
    }

    openFirst() {
      this.open(this.tops[0], true);
    }

    // Alt with a menu's access letter opens it.
    /** @param {string} letter */
    openByKey(letter) {
      const entry = this.tops.find((t) => t.key === letter);
      if (entry) this.open(entry, true);
      return Boolean(entry);
    }

    /** @param {PageMenuItem} item */
    choose(item) {
      this.close(true);
      this.onChoose(item);
    }

    // The arrow pointing the way the bar reads walks on to the next menu.
    /**
     * @param {MenuEntry} entry
     * @param {KeyboardEvent} event
     */
    neighbour(entry, event) {
      const i = this.tops.indexOf(entry);
      const rtl = getComputedStyle(this.nav).direction === 'rtl';
      const step = (event.key === 'ArrowLeft') === rtl ? 1 : -1;
      return this.tops[(i + step + this.tops.length) % this.tops.length];
    }

    /**
     * @param {KeyboardEvent} event
     * @param {MenuEntry} entry
     */
    topKey(event, entry) {
      if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        this.open(this.neighbour(entry, event), !entry.list.hidden);
      } else if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
        this.open(entry, true);
      } else if (event.key === 'Escape' || event.key === 'F10') {
        this.close(true);
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    }

    /**
     * @param {KeyboardEvent} event
     * @param {MenuEntry} entry
     * @param {HTMLButtonElement} button
     */
    itemKey(event, entry, button) {
      const i = entry.buttons.indexOf(button);
      const n = entry.buttons.length;
      if (event.key === 'ArrowDown') {
        entry.buttons[(i + 1) % n].focus();
      } else if (event.key === 'ArrowUp') {
        entry.buttons[(i - 1 + n) % n].focus();
      } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        this.open(this.neighbour(entry, event), true);
      } else if (event.key === 'Escape' || event.key === 'F10') {
        this.close(true);
      } else if (event.key === 'Tab') {
        this.close(true);
      } else {
        return;  // Enter and Space press the focused item as a button
      }
      event.preventDefault();
      event.stopPropagation();
    }
  }

  Plandrix.Menus = Menus;
  Plandrix.matchesShortcut = matches;
}(self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}))));
