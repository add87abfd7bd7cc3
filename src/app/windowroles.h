#pragma once

namespace plandrix::app {

// What each of the program's top-level windows is, for the window system
// (X11's WM_WINDOW_ROLE) and so for scripts and tests that look for them.
inline constexpr char kMainWindowRole[] = "plandrix-main";
inline constexpr char kMessageRole[] = "plandrix-message";
inline constexpr char kZoomRole[] = "plandrix-zoom";
inline constexpr char kStepsRole[] = "plandrix-steps";
inline constexpr char kValuesRole[] = "plandrix-values";
inline constexpr char kHelpRole[] = "plandrix-help";

}  // namespace plandrix::app
