// The contract of plandrix.js, the window model compiled to WebAssembly
// (bindings.cpp): createPlandrix() and the Window it makes. The bindings and
// this file change together; the page's type check holds the scripts to it.

/** A value of an embind enum: an object, compared by identity, its number in value. */
interface EnumValue {
  readonly value: number;
}

interface ScreenRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** What the model asks of the world and tells of its changes; each may be left out. */
interface WindowCallbacks {
  showMessage?(text: string): void;
  showError?(kind: EnumValue, text: string): void;
  beep?(): void;
  windowRect?(): ScreenRect;
  /** 'I' as the window opens, 'O' as it closes. */
  drawOnScreen?(direction: 'I' | 'O', rects: ScreenRect[]): void;
  closeWindow?(): void;
  exitProgram?(): void;
  boxChanged?(name: string): void;
  captionChanged?(name: string): void;
  plotChanged?(): void;
  stepsChanged?(): void;
  toolsChanged?(): void;
  /** Teacher mode turned on or off, or a step revealed: which answers are hidden and how many steps show. */
  teacherChanged?(): void;
  /** Follows showError at once: the caret goes back to this box. */
  errorDismissed?(name: string): void;
}

/** The graph in words: the interface language's line, the second
 * language's ("" when none), and the Arabic and English lines. */
interface GraphWords extends Words {
  first: string;
  second: string;
}

interface PixelPoint {
  column: number;
  row: number;
}

interface UserLine {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

/** A box on the graph, in pixels from its top-left corner. */
interface LabelBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

interface LabelSize {
  width: number;
  height: number;
}

interface PlotMark {
  kind: 'root' | 'intercept' | 'pole';
  x: number;
  y: number;
  visible: boolean;  // on the graph, so drawn
  label: string;
}

/** A row of the values table, as the boxes write numbers; why where y is undefined. */
interface ValueRow {
  x: string;
  y: string;
  why?: string;
}

interface ModelTools {
  digits: number;  // 0 Western, 1 as typed, 2 Eastern Arabic
  marks: boolean;
  tracing: boolean;
  curveWidth: number;  // 1 to 3 design pixels
  language: number;  // the interface's, as mnuLanguage's index: 0 Arabic, 1 English, 2 French
  notation: number;  // as mnuNotation's index: 0 Mashriq, 1 international, 2 Maghreb
  second: number;    // the steps' second line's language, as mnuSecond's index; 3 for none
}

interface TracePoint {
  x: number;
  y: number;
  label: string;
}

/** One line of a step as HTML with MathML formulas, in the steps' lines. */
interface StepHtmlLine {
  language: string;  // "ar", "en" or "fr"
  rtl: boolean;      // whether its words read right to left
  html: string;
}

/**
 * One step's sentence as HTML with MathML formulas: the steps' lines (the
 * interface's language, then the second line's), and the Arabic and English
 * as their own schools write them.
 */
interface StepHtml {
  lines: StepHtmlLine[];
  arabic: string;
  english: string;
}

/** One line that says how many steps show, in one of the steps' languages. */
interface TeachingLine {
  language: string;  // "ar", "en" or "fr"
  rtl: boolean;      // whether its words read right to left
  text: string;
}

/** How many of the steps show, and the lines that say so: the steps'
 * lines' languages (the interface's, then the second line's), and the
 * Arabic and English. */
interface TeachingCount {
  shown: number;
  total: number;
  lines: TeachingLine[];
  arabic: string;
  english: string;
}

/** One line of a step: the interface's language, then the second line's. */
interface StepLine {
  language: string;  // "ar", "en" or "fr"
  rtl: boolean;      // whether its words read right to left
  text: string;
  wrapped: string;  // broken between words, never in a formula
}

interface ModelStep {
  kind: string;  // as the driver prints it: "equation", "root"
  status: EnumValue;  // a StepStatus
  lines: StepLine[];  // in the Tools' languages and notation
  arabic: string;
  english: string;
  englishWrapped: string;  // broken between words, never in a formula
}

/** A window of the model. Names it does not have are refused (false) or read as undefined. */
interface ModelWindow {
  raise(control: string, event: EnumValue, index: number): boolean;
  setText(box: string, text: string): boolean;
  text(box: string): string | undefined;
  caption(label: string): string | undefined;
  curveKind(): string;
  bannerCount(): number;
  running(): boolean;
  /** x, y pairs: a view into the module's memory, good until the next call into it. */
  plotPoints(): Float32Array;
  /** Where each run of plotPoints begins, in points. */
  plotRunStarts(): Uint32Array;
  /** Column, row pairs on a graph of that size; a view like plotPoints. */
  plotPixels(width: number, height: number): Float32Array;
  toPixel(x: number, y: number, width: number, height: number): PixelPoint;
  axes(): { x: UserLine; y: UserLine };
  plotMarks(): PlotMark[];
  valuesTable(): ValueRow[];
  tools(): ModelTools;
  traceAt(x: number, snap: number): TracePoint | undefined;
  graphDescription(): GraphWords;
  panelButton(box: string): string | undefined;
  steps(): ModelStep[];
  /**
   * The last press's steps as HTML, each formula a MathML element (right to
   * left in the Mashriq's notation), in the order of steps().
   */
  stepsMathml(): StepHtml[];
  stepsText(): string;
  /** The sheet's colours as the View menu chose them: 0 dark, 1 the white board. */
  theme(): number;
  teacher(): boolean;
  /** What a box shows: its text, or "?" while teacher mode hides its answer. */
  shownText(box: string): string | undefined;
  hidden(box: string): boolean;
  /** Teacher mode's count of the steps shown; undefined outside the mode. */
  teaching(): TeachingCount | undefined;
  /** The marks' label boxes on a graph of width x height pixels at scale, as the
   * desktop places them: sizes[i] is plotMarks()[i]'s label's, covers the
   * boxes drawn over the graph (the tick labels). Empty for a pole or a mark
   * off the graph. */
  placeMarkLabels(width: number, height: number, scale: number, sizes: LabelSize[], covers: LabelBox[]): LabelBox[];
  /** The trace's label box of labelWidth x labelHeight beside its point (x, y), inside the graph. */
  placeTraceLabel(x: number, y: number, width: number, height: number, scale: number,
    labelWidth: number, labelHeight: number): LabelBox;
  /** Frees the window. */
  delete(): void;
}

interface PlandrixModule {
  Window: {
    new (callbacks: WindowCallbacks): ModelWindow;
    /** The designer names of every box, and of the labels whose captions change. */
    boxNames(): string[];
    labelNames(): string[];
    /** The interface language of a browser's language tag ("fr-FR"), as mnuLanguage's index. */
    languageOfLocale(locale: string): number;
  };
  Event: { Load: EnumValue; Unload: EnumValue; Click: EnumValue; Tick: EnumValue };
  ErrorKind: { NotANumber: EnumValue; DivisionByZero: EnumValue; Overflow: EnumValue; InvalidArgument: EnumValue };
  StepStatus: { Plain: EnumValue; Kept: EnumValue; Rejected: EnumValue; Error: EnumValue };
}

declare function createPlandrix(): Promise<PlandrixModule>;
