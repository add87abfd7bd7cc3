#pragma once

namespace plandrix::app {

class CommandLine;

// plandrix --script FILE [--export OUT [--graph] [--scale K]]: runs FILE's
// commands in the window, with no greetings, zoom or beeps, then writes what
// it shows to OUT. Returns the exit status: 0 when done, 2 when the script
// cannot be read, a command fails (an error a message box would show
// included) or OUT cannot be written, having said which on standard error.
int RunScriptMode(const CommandLine& command_line);

// plandrix --worksheet KIND --count N --seed S [--level L] --export OUT.pdf:
// writes the worksheet with no window. 0 when done, 2 when the seed gives
// too few exercises or OUT cannot be written, having said why.
int RunWorksheetMode(const CommandLine& command_line);

}  // namespace plandrix::app
