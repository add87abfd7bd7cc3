#pragma once

#include "numtext/runerror.h"
#include "shell/frmplandrix.h"

namespace plandrix {

// What the graph shows, said in words for a screen reader: the plotted
// function, then its roots, its y intercept and its vertical asymptotes, as
// the marks found them (whether or not they are drawn). Both front ends
// give it as the graph's description after each plot.
Bilingual DescribeGraph(const frmPlandrix& window);

}  // namespace plandrix
