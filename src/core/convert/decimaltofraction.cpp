#include "convert/decimaltofraction.h"

#include "numtext/runerror.h"

namespace plandrix {

std::string ConvertDecimalToFraction(std::string_view) {
  throw RunError(ErrorKind::InvalidArgument, "not built yet", "not built yet");
}

}  // namespace plandrix
