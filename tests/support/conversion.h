#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numtext/runerror.h"
#include "steps/step.h"
#include "support/raised.h"
#include "support/tables/convert.h"

namespace plandrix {

// One of the conversion panel's buttons: txtTop's text in, the result out.
using Conversion = std::string (*)(std::string_view text, Steps& steps);

// The conversion's text, or what it raised, so that a failing row prints both.
inline std::string ShownOrRaised(Conversion convert, const std::string& typed) {
  try {
    Steps steps;
    return convert(typed, steps);
  } catch (const RunError& e) {
    return "raised " + std::string(KindName(e.kind())) + ": " + e.detail(Language::English);
  }
}

inline std::optional<RunError> RaisedConverting(Conversion convert, const std::string& typed) {
  return RaisedBy([&] {
    Steps steps;
    convert(typed, steps);
  });
}

// Each row's text refused with the row's kind of error, naming txtTop.
inline void ExpectEachRefused(Conversion convert, std::span<const tables::Refused> rows) {
  for (const tables::Refused& c : rows) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.typed + " gave \"" + ShownOrRaised(convert, c.typed) + "\"");
    ExpectRaised(RaisedConverting(convert, c.typed), c.kind, "txtTop");
  }
}

// A refusal's English words, whole: they quote the text refused.
inline void ExpectRefusalSays(Conversion convert, const std::string& typed,
                              std::string_view english) {
  const std::optional<RunError> e = RaisedConverting(convert, typed);
  ASSERT_TRUE(e.has_value()) << typed << " was converted";
  EXPECT_EQ(e->detail(Language::English), english);
}

}  // namespace plandrix
