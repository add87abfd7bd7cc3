// The page's one namespace, `Plandrix`, which each classic script of web/js
// adds to (a page opened from file:// may load no module script).

interface PageSettings {
  stepsOpen: boolean;
  /** The Tools' choices, and the View menu's theme, as the last visit left them. */
  tools?: Partial<ModelTools & { theme: number }>;
}

interface PageTeacher {
  stepsChanged(): void;
  showSteps(): void;
  /** Its words in the interface's language, the count in it and the second line's. */
  speak(languages: TableLanguage[]): void;
  shownText(input: HTMLInputElement, name: string): string;
}

interface PageWhiteboard {
  /** Repaints the sheet in a theme's palette (by Theme's index). */
  show(theme: number): void;
  readonly inks: TableInks;
  readonly palette: TableTheme;
}

/** A menu item as the page's menu bar shows it: the tables' own, or one the page adds. */
type PageMenuItem = Pick<TableMenuItem, 'name' | 'index' | 'caption' | 'keys'> & Partial<TableMenuItem>;

/** A control of the sheet and the element the page made for it. */
interface PlacedControl {
  spec: TableControl;
  element: HTMLElement;
}

/** A box in CSS pixels. */
interface PageBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

// What each of the page's parts offers the others: the classes of
// web/js, each checked against its interface where its script adds it to
// the namespace.

/** sheet.js: the design sheet, built from the tables. */
interface PageSheet {
  element: HTMLElement;
  tables: Tables;
  designWide: number;  // the design's size in design pixels
  designHigh: number;
  scale: number;
  leastText: number;  // the least text size in CSS pixels, 0 for none
  placed: PlacedControl[];
  boxes: Map<string, HTMLInputElement>;
  buttons: Map<string, HTMLButtonElement>;
  plot: HTMLCanvasElement;
  traceCanvas: HTMLCanvasElement;
  graph: HTMLElement;
  tickBoxes: LabelBox[];  // the tick labels' boxes, where placeGraph put them
  layOut(width: number, height: number, scale?: number): void;
  area(): { width: number; height: number };
  placeGraph(model: ModelWindow): void;
  graphArea(model: ModelWindow): { left: number; top: number; right: number; bottom: number };
  userX(model: ModelWindow, column: number): { x: number; perPixel: number };
  setBoxFontSize(size: number): void;
  setCaption(name: string, text: string | undefined): void;
  focusOrder(): HTMLElement[];
  /** Each control's caption, place and role as a language and notation show them, in the tables' order. */
  relook(captions: string[], places: TablePlace[], roles: string[], helpLines: string[], formulasRightToLeft: boolean): void;
}

/** The graph's place in the column on a phone, and the sheet's scale there. */
interface PhonePlace {
  scale: number;
  left: number;
  top: number;
  width: number;
  height: number;
}

/** phone.js: the same controls as a column on a narrow screen. */
interface PagePhoneLayout {
  selected: number;  // the panel shown, by its place in the tables
  enter(): void;
  leave(): void;
  layOut(width: number, model: ModelWindow): PhonePlace;
  placeGraph(at: PhonePlace): void;
  reveal(name: string): void;
}

/** A message waiting in the presenter's queue; box, once known, takes the caret after it. */
interface QueuedMessage {
  kind: 'message';
  text: string;
  error: boolean;
  box: string | null;
  /** Each line's language and direction, when the model wrote one line per language. */
  lines: { lang: string; dir: string }[];
}

/** zoom.js: the opening and closing zoom. */
interface PageZoom {
  run(rects: ScreenRect[]): Promise<void>;
  stop(): void;
}

/** presenter.js: what the model asks of the world, played one after another. */
interface PagePresenter {
  readonly busy: boolean;
  message(text: string, options?: { error?: boolean; lines?: { lang: string; dir: string }[] }): QueuedMessage;
  zoomRects(direction: string, rects: ScreenRect[]): void;
  beep(): void;
  then(fn: () => void): void;
  clear(): void;
  setBlocked(on: boolean): void;
}

/** menus.js: the menu bar. */
interface PageMenus {
  items: { spec: PageMenuItem; button: HTMLButtonElement }[];
  readonly isOpen: boolean;
  showChecked(checked: (item: PageMenuItem) => boolean): void;
  close(restore: boolean): void;
  openFirst(): void;
  openByKey(letter: string): boolean;
}

/** steps.js: the steps panel and the values table. */
interface PageStepsPanel {
  readonly isOpen: boolean;
  toggle(open: boolean, options?: { focus?: boolean }): void;
  show(steps: ModelStep[], html?: StepHtml[]): void;
  showValues(rows: ValueRow[]): void;
  /** Its words in the interface's language (the first), its lines in each, the values table's heads in the notation's. */
  speak(languages: TableLanguage[], notation: TableNotation): void;
}

interface PlandrixNamespace {
  tables: Tables;
  fit: {
    pixelSize(points: number, scale: number): number;
    fontOf(spec: Pick<TableFont, 'points' | 'bold'>, scale: number, size?: number): string;
    fitCaption(label: HTMLElement, box: { width: number; height: number }, font: string,
      align: TableControl['align'], room: { left: number; width: number } | null): void;
    fitButton(button: HTMLElement, font: string, scale: number): void;
    fitList(list: HTMLElement, font: string): void;
    fitBoxText(input: HTMLInputElement): void;
  };
  graph: {
    drawPlot(sheet: PageSheet, model: ModelWindow, colour: TableColour, inks: TableInks): void;
    drawTrace(sheet: PageSheet, model: ModelWindow | null, canvas: HTMLCanvasElement,
      point: TracePoint | null, inks: TableInks): void;
  };
  settings: { load(): PageSettings; save(settings: PageSettings): void };
  matchesShortcut(keys: string, event: KeyboardEvent): boolean;
  Sheet: new (element: HTMLElement, tables: Tables) => PageSheet;
  /** rightToLeft: the notation's formulas read right to left (the design's own). */
  PhoneLayout: { new (sheet: PageSheet, tables: Tables, texts: TableLanguage, rightToLeft: boolean): PagePhoneLayout;
    wanted(width: number): boolean };
  Zoom: new (canvas: HTMLCanvasElement) => PageZoom;
  Presenter: new (parts: { dialog: HTMLDialogElement; zoom: PageZoom; blocked: HTMLElement[];
    onIdle(): void }) => PagePresenter;
  Menus: new (nav: HTMLElement, menus: { name: string; caption: string; items: PageMenuItem[] }[],
    onChoose: (item: PageMenuItem) => void, label: string) => PageMenus;
  StepsPanel: new (aside: HTMLElement,
    actions: { onToggle(open: boolean): void; copyText(): string }) => PageStepsPanel;
  /** Teacher mode on the page (teacher.js): the steps shown one at a time, hidden answers as "?". */
  Teacher: new (app: unknown) => PageTeacher;
  /** The sheet's colours from the theme table (theme.js); PAPER is the theme printed. */
  Whiteboard: { new (sheet: PageSheet, tables: Tables): PageWhiteboard; PAPER: number };
  /** The menu bar shown now (menus.js): a click outside it closes it. */
  menusShown?: PageMenus;
  /** The running page (app.js), for the browser test to reach. */
  app: unknown;
  PRINT_WIDTH: number;
  PRINT_HEIGHT: number;
  PHONE_TEXT: number;
  LEAST_TEXT: number;
}

declare var Plandrix: PlandrixNamespace;
interface Window {
  Plandrix: PlandrixNamespace;
}
