#include "solvers/logarithmic.h"

#include "numtext/runerror.h"

namespace plandrix {

LogarithmicSolution SolveLogarithmic(const LogarithmicBoxes&) {
  throw RunError(ErrorKind::InvalidArgument, "not built yet", "not built yet");
}

}  // namespace plandrix
