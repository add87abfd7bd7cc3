#pragma once

#include "support/tables/absolute.h"
#include "support/tables/exponential.h"
#include "support/tables/gather.h"
#include "support/tables/logarithmic.h"

namespace plandrix::tables {

// Every text and number of the three solvers' tables.
inline Gathered SolverTables() {
  Gathered g = AbsoluteTables();
  for (const Gathered& more : {ExponentialTables(), LogarithmicTables()}) {
    g.texts.insert(more.texts.begin(), more.texts.end());
    g.numbers.insert(more.numbers.begin(), more.numbers.end());
  }
  return g;
}

}  // namespace plandrix::tables
