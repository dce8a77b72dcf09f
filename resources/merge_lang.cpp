// Build tool: merges the language fragments of one language (one file per area of the programs)
// into a single profile file with one block per section, keeping the order of first appearance.
//   merge_lang <out.ini> <fragment.ini>...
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

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::vector<std::string> frags(argv + 2, argv + argc);
  std::sort(frags.begin(), frags.end());
  std::vector<std::string> order;
  std::map<std::string, std::string> body;
  std::map<std::string, std::string> seen;  // section/key -> fragment
  for (const auto& f : frags) {
    std::ifstream in(f, std::ios::binary);
    if (!in) { std::cerr << "cannot read " << f << "\n"; return 1; }
    std::string line, cur;
    while (std::getline(in, line)) {
      std::string t = trim(line);
      if (t.rfind("\xEF\xBB\xBF", 0) == 0) t = trim(t.substr(3));
      if (t.empty() || t[0] == ';') continue;
      if (t.front() == '[' && t.back() == ']') {
        cur = t.substr(1, t.size() - 2);
        if (!body.count(cur)) { order.push_back(cur); body[cur]; }
        continue;
      }
      if (cur.empty()) continue;
      auto eq = t.find('=');
      if (eq != std::string::npos) {
        std::string key = cur + "/" + trim(t.substr(0, eq));
        if (seen.count(key)) {
          std::cerr << f << ": " << key << " already given in " << seen[key] << "\n";
          return 1;
        }
        seen[key] = f;
      }
      body[cur] += t + "\r\n";
    }
  }
  std::string out;
  for (const auto& s : order) out += "[" + s + "]\r\n" + body[s] + "\r\n";
  std::string tmp = std::string(argv[1]) + ".tmp";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o << out;
    if (!o) return 1;
  }
  return std::rename(tmp.c_str(), argv[1]) == 0 ? 0 : 1;
}
