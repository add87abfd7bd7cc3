/*
 * Builds a German locale in a temporary directory, switches the process to it and checks that the
 * number conversions still write and read a decimal point. The fixture does this before the test
 * body and goes back to the C locale afterwards. Where the locale can't be loaded or doesn't write
 * a comma, the test is skipped rather than failed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "numtext/numtext.h"
#include "support/tables/numtext.h"

namespace plandrix {
namespace {

// A Qt program takes LC_NUMERIC from the environment; under a German locale
// printf writes 0,5 and strtod stops at the point. The number texts must not
// notice.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("plandrix-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    std::string command =
        "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());
    // Must come before setlocale, which searches this directory for the locale just built.
    setenv("LOCPATH", dir_.c_str(), 1);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      GTEST_SKIP() << "cannot make or load a de_DE.UTF-8 locale with localedef here "
                      "(is the locales package installed?)";
    }
    // A locale that loads but still writes 0.5 would let the test pass without proving anything.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    if (std::string(buf) != "0,5") {
      GTEST_SKIP() << "the de_DE.UTF-8 locale loaded but writes " << buf;
    }
  }
  // Runs after a skip as well, so the process locale and the directory are cleaned up either way.
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::filesystem::path dir_;
};

TEST_F(CommaLocale, ConversionsStayWithThePoint) {
  for (const tables::Shown& c : tables::kShownInAnyLocale) {
    EXPECT_EQ(ToText(c.x), c.text) << c.name;
  }
  for (const tables::Reading& r : tables::kStrictInAnyLocale) {
    EXPECT_EQ(ToNumber(r.text), r.value) << r.name << ": " << r.text;
  }
  for (const tables::Reading& r : tables::kLenientInAnyLocale) {
    EXPECT_EQ(ValOf(r.text), r.value) << r.name << ": " << r.text;
  }
  EXPECT_EQ(Normalize(2.0 / 3), 0.666666666666667);
  EXPECT_THROW(ToNumber(tables::kCommaIsNoPoint), RunError);
}

}  // namespace
}  // namespace plandrix
