// The shape of tables.js, which plandrix-tables (tables.cpp) writes at build
// time as `Plandrix.tables`: the window's own tables, from which the page
// builds the sheet, the menus, the panels and the steps' window. The writer
// and this file change together; the page's type check holds the scripts to it.

/** A colour as "#RRGGBB". */
type TableColour = string;

/** A text in both of the program's languages. */
interface Words {
  arabic: string;
  english: string;
}

interface TableFont {
  family: string;  // "Arial", "MS Sans Serif"
  points: number;
  bold: boolean;
}

/**
 * One control as the designer placed it, in stacking order. Geometry in
 * twips inside the design client area; a line's two end points stand where a
 * box has its corner and size (left, top = x1, y1; width, height = x2, y2).
 */
interface TableControl {
  name: string;   // designer name: "Text2", "Label1", "Command1"
  index: number;  // control-array index, -1 outside one
  kind: 'box' | 'label' | 'button' | 'line' | 'list';
  left: number;
  top: number;
  width: number;
  height: number;
  caption: string;
  fore: TableColour;
  back: TableColour;
  font: TableFont;
  align: 'left' | 'centre' | 'right';
  lineWidth: number;  // a line's, in design pixels
  layer: 'axisLines' | 'background' | 'labels' | 'controls';
  focus: number;  // place in the tab order, 0 first; -1 outside it
  rightToLeft: boolean;
  /** A tick label's axis ('' for any other control) and the unit it marks. */
  tickAxis: '' | 'x' | 'y';
  tickUnit: number;
  roleArabic: string;  // what a screen reader calls a box or button
  roleEnglish: string;
  banner: boolean;  // a label whose caption the model changes
}

interface TableMenuItem {
  name: string;
  index: number;  // -1 for an item that is not in a control array
  /** Answered by the front end itself, with no event of the window model. */
  front: boolean;
  caption: string;  // "&" before the access letter
  keys: string;     // "Ctrl+1", "F2", or ''
  kind: 'command' | 'toggle' | 'choice';
  group: string;  // the caption of a set of choices, '' for none
}

interface TableMenu {
  name: string;
  caption: string;
  items: TableMenuItem[];
}

/** A box of a panel, what it holds and what a screen reader says of it. */
interface TableRole {
  box: string;
  use: 'input' | 'result' | 'shared';
  says: Words;
}

interface TablePress {
  button: string;
  says: Words;
}

interface TablePanel {
  name: Words;
  boxes: TableRole[];
  button: string;    // the button Enter presses in the panel's boxes
  chooses: boolean;  // ... chosen by the typed text (the model's panelButton says which)
  presses: TablePress[];
  focus: string[];   // its tab stops, boxes and buttons, in order
}

/** A plotted family: its function menu item and the boxes the plot button reads, in order. */
interface TableFamily {
  kind: string;  // the curve, as the driver names it: "x^2", "absx"
  menuIndex: number;
  caption: string;
  keys: string;
  boxes: string[];
}

/** The steps' window's own words, in one language. */
interface TableSteps {
  menuItem: string;
  title: string;
  none: string;  // what the panel says before any press
  copy: string;
  close: string;
}

/** What the graph draws in a theme's inks, by name: sheet, mark, markOutline,
 * pole, trace, caption, boxBorder, buttonFocus; an ink the theme does not draw
 * is left out. */
type TableInks = Record<string, TableColour>;

/** One theme's palette: the curve's colour, the graph's inks and each control's colours, in the order of "controls". */
interface TableTheme {
  plotColour: TableColour;
  inks: TableInks;
  controls: { fore: TableColour; back: TableColour }[];
}

/** Teacher mode's hint under the steps and its buttons' captions, in one language. */
interface TableTeacher {
  hint: string;
  next: string;
  back: string;
  all: string;
}

/** A panel's words in one language: its name, its boxes' and its presses' in the panel's order. */
interface TablePanelWords {
  name: string;
  boxes: string[];
  presses: string[];
}

/** The page's own texts, beyond the window's. */
interface TablePageTexts {
  menus: string;    // the menu bar, for a screen reader
  panels: string;   // the phone's tab bar
  graph: string;    // the graph's name
  values: string;   // the values table's heading
  ended: string;    // after closing
  restart: string;  // its button
  failed: string;   // the module could not start
  ok: string;       // a message's one button
}

/** Every text the page writes in one language. */
interface TableLanguage {
  code: LanguageCode;
  rightToLeft: boolean;  // the interface reads right to left
  windowCaption: string;
  menus: TableMenu[];
  helpLines: string[];
  steps: TableSteps;
  teacher: TableTeacher;
  /** What a screen reader calls each control, in the order of "controls" ('' for none). */
  roles: string[];
  /** In the order of "panels". */
  panels: TablePanelWords[];
  page: TablePageTexts;
}

type LanguageCode = 'ar' | 'en' | 'fr';
type NotationName = 'mashriq' | 'international' | 'maghreb';

/** How a notation writes what the page writes itself. */
interface TableNotation {
  rightToLeft: boolean;   // formulas read right to left and the sheet keeps its design
  decimalComma: boolean;  // 2,5
  x: string;   // the values table's column heads
  fx: string;
}

/** A control's place as a notation lays the sheet out: mirrored in a left-to-right one. */
interface TablePlace {
  left: number;
  top: number;
  width: number;
  height: number;
  align: 'left' | 'centre' | 'right';
  rightToLeft: boolean;
}

/** The sheet in one language and notation: its captions and places, by their pools' index. */
interface TableLook {
  language: LanguageCode;
  notation: NotationName;
  captions: number;  // into captionSets
  places: number;    // into placeSets
}

interface Tables {
  /** The design client area, in twips. */
  designWidth: number;
  designHeight: number;
  twipsPerPixel: number;
  /** The least share of its design size a font is lowered to, and of its width a caption narrowed to. */
  leastFontShare: number;
  /** How far the x axis's tick labels stand below it, and the y axis's keep to its left, in twips. */
  tickBelow: number;
  tickBeside: number;
  /** How far a caption keeps from the sheet's right edge, and the help list's scroll bar's width, in design pixels. */
  edgeClearance: number;
  scrollBarWidth: number;
  /** How near the pointer a mark draws the trace to it, in CSS pixels, and an arrow key's step of the trace, in user units. */
  traceSnapPixels: number;
  traceStep: number;
  plotColour: TableColour;
  /** The design's own: its Arabic captions, read right to left. */
  controls: TableControl[];
  panels: TablePanel[];
  families: TableFamily[];
  /** By Theme's index: the dark sheet, then the white board. */
  themes: TableTheme[];
  /** By code, in the order of the model's indexes (mnuLanguage's, mnuSecond's). */
  languages: Record<LanguageCode, TableLanguage>;
  /** By name, in the order of mnuNotation's indexes. */
  notations: Record<NotationName, TableNotation>;
  /** Every language in every notation. */
  looks: TableLook[];
  /** Each control's caption, in the order of "controls". */
  captionSets: string[][];
  /** Each control's place, in the order of "controls". */
  placeSets: TablePlace[][];
}
