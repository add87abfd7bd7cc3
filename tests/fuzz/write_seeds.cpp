// plandrix-fuzz-seeds ROOT: writes the fuzz targets' seed corpora under
// ROOT/tests/fuzz/corpus from the project's own test tables: the texts of the
// number texts' tables for the readers, those of the conversions' tables for
// both converters, for the window the driver scenarios and scripts that type
// the number texts into its boxes, and for Normalize the numbers of the
// number texts' tables, as the 8 bytes of each double.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "support/tables/convert.h"
#include "support/tables/gather.h"
#include "support/tables/numtext.h"

namespace {

namespace fs = std::filesystem;

// Longer inputs teach the fuzzer nothing that a prefix of them does not.
constexpr std::size_t kLongest = 4096;

std::string NameOf(const std::string& contents) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (char c : contents) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char name[24];
  std::snprintf(name, sizeof name, "seed-%016llx", static_cast<unsigned long long>(h));
  return name;
}

int Write(const fs::path& dir, const std::set<std::string>& seeds) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  int written = 0;
  for (const std::string& s : seeds) {
    if (s.empty() || s.size() > kLongest) continue;
    std::ofstream(dir / NameOf(s), std::ios::binary) << s;
    ++written;
  }
  std::cout << dir.string() << ": " << written << " seeds\n";
  return written;
}

// The scenarios, and two scripts per table input that holds no line break:
// one types it into the conversion box and presses both converters, the other
// into a coefficient box of one solver or plot family (each in turn), the
// rest holding 2, and presses.
std::set<std::string> WindowSeeds(const fs::path& root, const std::set<std::string>& inputs) {
  std::set<std::string> seeds;
  for (const fs::path& script : plandrix::tables::ScenarioFiles(root / "tests/scenarios", false)) {
    seeds.insert(plandrix::tables::FileText(script));
  }
  struct Panel {
    int first, last;
    const char* press;
  };
  const Panel panels[] = {{1, 5, "click Command1\n"},
                          {20, 27, "click Command5\n"},
                          {29, 36, "click Command6\n"},
                          {8, 13, "menu mnuFunc 1\nclick Command4\n"},
                          {14, 19, "menu mnuFunc 5\nclick Command4\n"},
                          {1, 5, "menu mnuFunc 12\nclick Command4\n"}};
  std::size_t turn = 0;
  for (const std::string& s : inputs) {
    if (s.find_first_of("\r\n") != std::string::npos || s.size() > 200) continue;
    seeds.insert("type txtTop " + s + "\nclick cmdDecimal\nclick cmdFraction\n");
    const Panel& p = panels[turn++ % std::size(panels)];
    std::string script;
    for (int n = p.first; n <= p.last; ++n) script += "type Text" + std::to_string(n) + " 2\n";
    script += "type Text" + std::to_string(p.first + 1) + " " + s + "\n";
    seeds.insert(script + p.press);
  }
  return seeds;
}

std::set<std::string> DoubleSeeds(const std::set<double>& numbers) {
  std::set<std::string> seeds;
  for (double x : numbers) {
    char bytes[sizeof x];
    std::memcpy(bytes, &x, sizeof x);
    seeds.emplace(bytes, sizeof x);
  }
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: plandrix-fuzz-seeds SOURCE_ROOT\n";
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path corpus = root / "tests/fuzz/corpus";
  const plandrix::tables::Gathered numtext = plandrix::tables::NumtextTables();
  const std::set<std::string> convert = plandrix::tables::ConvertTables().texts;
  Write(corpus / "readers", numtext.texts);
  Write(corpus / "decimal", convert);
  Write(corpus / "fraction", convert);
  Write(corpus / "window", WindowSeeds(root, numtext.texts));
  Write(corpus / "normalize", DoubleSeeds(numtext.numbers));
  return 0;
}
