#include "plot/plotter.h"

namespace plandrix {

void PlotCurve(std::string_view, const BoxTextOf&, Canvas& canvas) { canvas.ClearPlot(); }

}  // namespace plandrix
