#include "convert/fractiontodecimal.h"

#include "numtext/runerror.h"

namespace plandrix {

std::string ConvertFractionToDecimal(std::string_view) {
  throw RunError(ErrorKind::InvalidArgument, "not built yet", "not built yet");
}

}  // namespace plandrix
