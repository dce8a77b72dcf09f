// Build tool: merges the language fragments of one language (one file per area of the programs)
// into a single profile file with one block per section, keeping the order of first appearance.
//   merge_lang <out.ini> <fragment.ini>... [--over <fragment.ini>...]
// A key given twice among the fragments fails the merge. The fragments after "--over" belong to
// one program only: their keys replace the shared text of the same key in place (or are added),
// and a replacement that repeats the shared text fails, so every text has one source.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

static std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

namespace {

struct Section {
  std::vector<std::string> lines;
  std::map<std::string, std::size_t> keyLine;  // key -> index in lines
};

struct Merge {
  std::vector<std::string> order;
  std::map<std::string, Section> sections;
  std::map<std::string, std::string> seen;  // section/key -> fragment
  std::map<std::string, std::string> overSeen;

  bool Read(const std::string& f, bool over) {
    std::ifstream in(f, std::ios::binary);
    if (!in) {
      std::cerr << "cannot read " << f << "\n";
      return false;
    }
    std::string line, cur;
    while (std::getline(in, line)) {
      std::string t = trim(line);
      if (t.rfind("\xEF\xBB\xBF", 0) == 0) t = trim(t.substr(3));
      if (t.empty() || t[0] == ';') continue;
      if (t.front() == '[' && t.back() == ']') {
        cur = t.substr(1, t.size() - 2);
        if (!sections.count(cur)) {
          order.push_back(cur);
          sections[cur];
        }
        continue;
      }
      if (cur.empty()) continue;
      Section& s = sections[cur];
      const auto eq = t.find('=');
      if (eq == std::string::npos) {
        s.lines.push_back(t);
        continue;
      }
      const std::string name = trim(t.substr(0, eq));
      const std::string key = cur + "/" + name;
      auto& given = over ? overSeen : seen;
      if (given.count(key)) {
        std::cerr << f << ": " << key << " already given in " << given[key] << "\n";
        return false;
      }
      given[key] = f;
      const auto at = s.keyLine.find(name);
      if (over && at != s.keyLine.end()) {
        if (trim(s.lines[at->second].substr(s.lines[at->second].find('=') + 1)) ==
            trim(t.substr(eq + 1))) {
          std::cerr << f << ": " << key << " repeats the text of " << seen[key] << "\n";
          return false;
        }
        s.lines[at->second] = t;
        continue;
      }
      s.keyLine[name] = s.lines.size();
      s.lines.push_back(t);
    }
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::vector<std::string> frags, overs;
  bool over = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--over") over = true;
    else (over ? overs : frags).push_back(a);
  }
  std::sort(frags.begin(), frags.end());
  std::sort(overs.begin(), overs.end());
  Merge m;
  for (const auto& f : frags)
    if (!m.Read(f, false)) return 1;
  for (const auto& f : overs)
    if (!m.Read(f, true)) return 1;
  std::string out;
  for (const auto& name : m.order) {
    out += "[" + name + "]\r\n";
    for (const auto& l : m.sections[name].lines) out += l + "\r\n";
    out += "\r\n";
  }
  std::string tmp = std::string(argv[1]) + ".tmp";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o << out;
    if (!o) return 1;
  }
  return std::rename(tmp.c_str(), argv[1]) == 0 ? 0 : 1;
}
