#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "numtext/boxread.h"
#include "steps/step.h"

namespace plandrix {

// What a panel's button hands its solver: the texts of the panel's input
// boxes, each with its box, in the order the panel lists them.
using Inputs = std::span<const BoxText>;
// No panel has more result boxes than this; the panel table's checks hold
// it to that.
inline constexpr std::size_t kMostResults = 2;

// What the solver hands back: the texts of the panel's result boxes, in the
// order the panel lists them, each with its exact form where it has one. They
// are kept in place, not on the heap, for a press is made often.
class Answer {
 public:
  // The next result box's text (ToText's 15 digits) and its exact form in
  // ASCII that a maths library can evaluate ("-2/3", "(-1 + sqrt(13))/2",
  // "ln(5)/ln(2)"), or "" when the box holds no number.
  void Add(std::string text, std::string exact = {}) {
    if (count_ == kMostResults) throw std::length_error("more answers than any panel's boxes");
    exacts_[count_] = std::move(exact);
    texts_[count_++] = std::move(text);
  }
  std::size_t size() const { return count_; }
  std::string& operator[](std::size_t i) { return texts_[i]; }
  const std::string& operator[](std::size_t i) const { return texts_[i]; }
  const std::string& Exact(std::size_t i) const { return exacts_[i]; }

 private:
  std::array<std::string, kMostResults> texts_;
  std::array<std::string, kMostResults> exacts_;
  std::size_t count_ = 0;
};

// The inputs as N named ones, for a solver that takes N; a panel that lists
// another number is a fault of the panel table.
template <std::size_t N>
std::array<BoxText, N> Take(Inputs in) {
  if (in.size() != N) {
    throw std::invalid_argument("a panel gives " + std::to_string(in.size()) +
                                " boxes to a solver that takes " + std::to_string(N));
  }
  std::array<BoxText, N> named{};
  std::copy(in.begin(), in.end(), named.begin());
  return named;
}

// The inputs read as numbers (ToNumber) in order, so that an error names the
// first box that cannot be read.
template <std::size_t N>
std::array<double, N> ReadNumbers(Inputs in) {
  const std::array<BoxText, N> named = Take<N>(in);
  std::array<double, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) numbers[i] = ReadNumber(named[i]);
  return numbers;
}

// Whether any input was typed with Eastern Arabic or Persian digits, which the
// Arabic steps then show.
inline bool TypedInEasternDigits(Inputs in) {
  for (const BoxText& typed : in) {
    if (HasEasternDigits(typed.text)) return true;
  }
  return false;
}

}  // namespace plandrix
