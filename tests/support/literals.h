#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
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

// The distinct string literals of every .cpp file in dir, in a fixed order.
inline std::set<std::string> TableInputs(const std::filesystem::path& dir) {
  std::set<std::string> inputs;
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".cpp") files.insert(entry.path());
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (std::string& s : StringLiterals(text.str())) inputs.insert(std::move(s));
  }
  return inputs;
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
