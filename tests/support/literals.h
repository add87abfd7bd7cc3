#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace plandrix {

// The string literals of a C++ source, adjacent ones joined as the compiler
// joins them, with their escapes decoded. The test tables hold the inputs
// that people have thought worth trying, so these serve as typing and fuzzing
// material without a second copy of every table.
inline std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> found;
  std::string current;
  bool open = false;  // current holds a literal that a later one may continue
  auto close = [&] {
    if (open) found.push_back(current);
    current.clear();
    open = false;
  };
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
  };
  const std::size_t n = source.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = source[i];
    if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      while (i < n && source[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      const std::size_t end = source.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
    } else if (c == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(source[i - 1]))) {
      ++i;  // a digit separator: 1'000
    } else if (c == '\'') {
      ++i;
      while (i < n && source[i] != '\'' && source[i] != '\n') i += source[i] == '\\' ? 2 : 1;
      ++i;
      close();
    } else if (c == 'R' && i + 1 < n && source[i + 1] == '"') {
      const std::size_t paren = source.find('(', i + 2);
      if (paren == std::string::npos) break;
      const std::string end =
          std::string(")").append(source.substr(i + 2, paren - i - 2)).append("\"");
      const std::size_t stop = source.find(end, paren + 1);
      if (stop == std::string::npos) break;
      current += source.substr(paren + 1, stop - paren - 1);
      open = true;
      i = stop + end.size();
    } else if (c == '"') {
      ++i;
      while (i < n && source[i] != '"') {
        if (source[i] != '\\' || i + 1 >= n) {
          current += source[i++];
          continue;
        }
        const char e = source[i + 1];
        i += 2;
        switch (e) {
          case 'n':
            current += '\n';
            break;
          case 't':
            current += '\t';
            break;
          case 'r':
            current += '\r';
            break;
          case 'x': {
            int v = 0;
            while (i < n && std::isxdigit(static_cast<unsigned char>(source[i]))) {
              v = v * 16 + hex(source[i++]);
            }
            current += static_cast<char>(v);
            break;
          }
          default:
            if (e >= '0' && e <= '7') {
              int v = e - '0';
              for (int k = 0; k < 2 && i < n && source[i] >= '0' && source[i] <= '7'; ++k) {
                v = v * 8 + (source[i++] - '0');
              }
              current += static_cast<char>(v);
            } else {
              current += e;  // \" \\ \' \?
            }
        }
      }
      ++i;
      open = true;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else {
      close();
      ++i;
    }
  }
  close();
  return found;
}

inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The distinct string literals of every .cpp file in dir, in a fixed order.
inline std::set<std::string> TableInputs(const std::filesystem::path& dir) {
  std::set<std::string> inputs;
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".cpp") files.insert(entry.path());
  }
  for (const auto& file : files) {
    for (std::string& s : StringLiterals(FileText(file))) inputs.insert(std::move(s));
  }
  return inputs;
}

// The numbers written in text, in code and in quotes alike: digits with an
// optional point, fraction and exponent (2, 0.75, .5, 1.79769313486231E+308),
// read with strtod. Digits that continue a name (the 13 of Text13) are not a
// number; signs are left out, and so are numbers beyond the double range.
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

// The distinct numbers of every .cpp, .script and .expected file under dir
// and its folders: the values that the tests' tables and scripts use.
inline std::set<double> TableNumbers(const std::filesystem::path& dir) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    const auto ext = entry.path().extension();
    if (ext == ".cpp" || ext == ".script" || ext == ".expected") files.insert(entry.path());
  }
  std::set<double> numbers;
  for (const auto& file : files) {
    for (double v : NumbersIn(FileText(file))) numbers.insert(v);
  }
  return numbers;
}

// Every prefix of every input, as a box holds it while the input is being
// typed, each once; the empty text too. Inputs longer than longest are left
// out: those are messages, not box texts.
inline std::set<std::string> Prefixes(const std::set<std::string>& inputs,
                                      std::size_t longest = 4096) {
  std::set<std::string> prefixes;
  for (const std::string& input : inputs) {
    if (input.size() > longest) continue;
    for (std::size_t n = 0; n <= input.size(); ++n) prefixes.insert(input.substr(0, n));
  }
  return prefixes;
}

}  // namespace plandrix
