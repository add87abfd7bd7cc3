#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "controls/controls.h"
#include "numtext/runerror.h"

namespace plandrix {

// The RunError that a call raised, or nothing when it returned, so that a
// table of wrong inputs can check the kind, the box and the words.
template <class Call>
std::optional<RunError> RaisedBy(Call&& call) {
  try {
    call();
  } catch (const RunError& e) {
    return e;
  }
  return std::nullopt;
}

// The designer name of the box an error names, "" for none.
inline std::string_view BoxOf(const RunError& e) { return e.box() ? BoxName(*e.box()) : ""; }

// How an error reads in a failing test: its kind, its box and its words.
inline std::string Told(const RunError& e) {
  return std::string(KindName(e.kind())).append(" at '").append(BoxOf(e)).append("': ") +
         e.detail(Language::English);
}

// A wrong input's error: raised at all, of this kind, naming this box ("" for
// none), holding these English words, and said in Arabic and French too.
inline void ExpectRaised(const std::optional<RunError>& e, ErrorKind kind, std::string_view box,
                         std::string_view words = {}) {
  ASSERT_TRUE(e.has_value()) << "no error";
  EXPECT_EQ(KindName(e->kind()), KindName(kind)) << Told(*e);
  EXPECT_EQ(BoxOf(*e), box) << Told(*e);
  EXPECT_NE(e->detail(Language::English).find(words), std::string::npos) << Told(*e);
  EXPECT_FALSE(e->detail(Language::Arabic).empty()) << Told(*e);
  EXPECT_FALSE(e->detail(Language::French).empty()) << Told(*e);
}

}  // namespace plandrix
