#include "solvers/exponential.h"

#include "numtext/runerror.h"

namespace plandrix {

ExponentialSolution SolveExponential(const ExponentialBoxes&) {
  throw RunError(ErrorKind::InvalidArgument, "not built yet", "not built yet");
}

}  // namespace plandrix
