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

/** The steps' window's own words. */
interface TableSteps {
  menuItem: string;
  title: string;
  noneArabic: string;
  noneEnglish: string;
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

/** Teacher mode's hint under the steps and its buttons' captions. */
interface TableTeacher {
  hintArabic: string;
  hintEnglish: string;
  next: string;
  back: string;
  all: string;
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
  windowCaption: string;
  plotColour: TableColour;
  controls: TableControl[];
  menus: TableMenu[];
  helpLines: string[];
  panels: TablePanel[];
  families: TableFamily[];
  steps: TableSteps;
  /** By Theme's index: the dark sheet, then the white board. */
  themes: TableTheme[];
  teacher: TableTeacher;
}
