#pragma once

#include <string>
#include <vector>

namespace plandrix {

// One line of how an answer was reached, in both of the window's languages.
struct Note {
  std::string arabic;
  std::string english;
};
using Working = std::vector<Note>;

}  // namespace plandrix
