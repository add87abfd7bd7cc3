// The page's one namespace, `Plandrix`, which each classic script of web/js
// adds to (a page opened from file:// may load no module script).

interface PageSettings {
  stepsOpen: boolean;
  tools?: Partial<ModelTools>;
}

/** A menu item as the page's menu bar shows it: the tables' own, or one the page adds. */
type PageMenuItem = Pick<TableMenuItem, 'name' | 'index' | 'caption' | 'keys'> & Partial<TableMenuItem>;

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
    drawPlot(sheet: any, model: ModelWindow, colour: TableColour): void;
    drawTrace(sheet: any, model: ModelWindow, canvas: HTMLCanvasElement, point: TracePoint | null): void;
  };
  settings: { load(): PageSettings; save(settings: PageSettings): void };
  matchesShortcut(keys: string, event: KeyboardEvent): boolean;
  // The page's parts, each a class of its own script.
  Sheet: new (element: HTMLElement, tables: Tables) => any;
  PhoneLayout: { new (sheet: any, tables: Tables): any; wanted(width: number): boolean };
  Zoom: new (canvas: HTMLCanvasElement) => any;
  Presenter: new (parts: { dialog: HTMLDialogElement; zoom: any; blocked: HTMLElement[]; onIdle(): void }) => any;
  Menus: new (nav: HTMLElement, menus: { name: string; caption: string; items: PageMenuItem[] }[],
    onChoose: (item: PageMenuItem) => void) => any;
  StepsPanel: new (aside: HTMLElement, texts: TableSteps,
    actions: { onToggle(open: boolean): void; copyText(): string }) => any;
  app: any;
  PRINT_WIDTH: number;
  PRINT_HEIGHT: number;
  PHONE_TEXT: number;
  LEAST_TEXT: number;
}

declare var Plandrix: PlandrixNamespace;
interface Window {
  Plandrix: PlandrixNamespace;
}
