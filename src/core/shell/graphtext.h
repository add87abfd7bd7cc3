#pragma once

#include <string>

#include "i18n/language.h"
#include "shell/frmplandrix.h"

namespace plandrix {

// What the graph shows, said in words for a screen reader: the plotted
// function, then its roots, its y intercept and its vertical asymptotes, as
// the marks found them (whether or not they are drawn), in the language.
std::string DescribeGraph(const frmPlandrix& window, Language language);

// The graph's description as both front ends give it after each plot: in the
// interface's language, then, on a line of its own, in the second language
// when one is set and is another.
std::string DescribeGraphLines(const frmPlandrix& window);

}  // namespace plandrix
