#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// What the test tables hold, gathered for the tests that reuse it: the typing
// tests type every text into a box, the Normalize test tries every number,
// and the fuzz targets start from both.
namespace plandrix::tables {

// The numbers written in text: digits with an optional point, fraction and
// exponent (2, 0.75, .5, 1.79769313486231E+308), read with strtod. Digits
// that continue a name (the 13 of Text13) are not a number; signs are left
// out, and so are numbers beyond the double range.
inline std::vector<double> NumbersIn(std::string_view text) {
  auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  auto word = [&](std::size_t i) {
    return std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_';
  };
  std::vector<double> found;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool starts = digit(i) || (text[i] == '.' && digit(i + 1));
    if (!starts || (i > 0 && word(i - 1))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (digit(j)) ++j;
    if (j < text.size() && text[j] == '.') {
      ++j;
      while (digit(j)) ++j;
    }
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
      std::size_t k = j + 1;
      if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
      if (digit(k)) {
        while (digit(k)) ++k;
        j = k;
      }
    }
    const double value = std::strtod(std::string(text.substr(i, j - i)).c_str(), nullptr);
    if (std::isfinite(value)) found.push_back(value);
    i = j;
  }
  return found;
}

// The texts of some tables, and their numbers: those written in the texts
// and those the tables hold as numbers.
struct Gathered {
  std::set<std::string> texts;
  std::set<double> numbers;

  void Text(std::string_view text) {
    texts.emplace(text);
    for (double v : NumbersIn(text)) numbers.insert(v);
  }
  // The texts a row types into a panel's boxes.
  void Typed(std::span<const std::string_view> typed) {
    for (std::string_view text : typed) Text(text);
  }
  void Number(double x) {
    if (std::isfinite(x)) numbers.insert(std::fabs(x));
  }
};

inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The driver scenarios' scripts, the texts they type included, and their
// expected outputs, in a fixed order.
inline std::vector<std::filesystem::path> ScenarioFiles(const std::filesystem::path& dir,
                                                        bool with_expected) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const auto ext = entry.path().extension();
    if (ext == ".script" || (with_expected && ext == ".expected")) files.insert(entry.path());
  }
  return {files.begin(), files.end()};
}

// Every prefix of every text, as a box holds it while the text is being
// typed, each once; the empty text too. Texts longer than longest are left
// out: those are messages, not box texts.
inline std::set<std::string> Prefixes(const std::set<std::string>& texts,
                                      std::size_t longest = 4096) {
  std::set<std::string> prefixes;
  for (const std::string& text : texts) {
    if (text.size() > longest) continue;
    for (std::size_t n = 0; n <= text.size(); ++n) prefixes.insert(text.substr(0, n));
  }
  return prefixes;
}

}  // namespace plandrix::tables
