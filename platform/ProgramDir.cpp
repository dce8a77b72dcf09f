/*
 * Keeps the chosen program folder in file-scope state and fills it from the program's built-in
 * resources. InitProgramDir picks the folder from the environment, creates it and passes it to
 * SetProgramDir, which also forgets any earlier seeding; then SeedResourceFolder copies each named
 * folder in and records the resource root it came from. BuiltInFile relies on that record to map a
 * folder file back to its ":/" source, so it gives "" until SeedResourceFolder has run for that
 * folder.
 */
#include "platform/ProgramDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <map>

namespace platform {
namespace {
std::string g_appPath = ".";
bool g_chosen = false;
std::map<std::string, std::string> g_seededFrom;  // folder name -> resource root it was seeded from
}

void SetProgramDir(const std::string& dir) {
  g_appPath = dir;
  g_chosen = true;
  g_seededFrom.clear();
  while (g_appPath.size() > 1 && g_appPath.back() == '/') g_appPath.pop_back();
}

const std::string& AppPath() { return g_appPath; }

bool ProgramDirChosen() { return g_chosen; }

void SeedResourceFolder(const std::string& name, const std::string& resourceRoot) {
  const std::string from = resourceRoot.empty() ? name : resourceRoot + "/" + name;
  const QString src = QStringLiteral(":/") + QString::fromStdString(from);
  const QString dst = QString::fromStdString(g_appPath) + "/" + QString::fromStdString(name);
  // A resource folder that does not exist is not recorded, so BuiltInFile gives "" for its files.
  if (!QDir(src).exists()) return;
  g_seededFrom[name] = resourceRoot;
  QDir().mkpath(dst);
  QDirIterator it(src, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    // The part below src: size + 1 skips the root and its separator, so ":/language/english.ini"
    // under ":/language" gives "english.ini".
    const QString rel = from.mid(src.size() + 1);
    const QString to = dst + "/" + rel;
    // A file already in the folder is kept, so edits made there survive every later seeding.
    if (QFile::exists(to)) continue;
    QDir().mkpath(QFileInfo(to).absolutePath());
    // The copy gets owner write permission so it can be changed like any other settings file.
    if (QFile::copy(from, to))
      QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
  }
}

std::string BuiltInFile(const std::string& rel) {
  const std::size_t start = rel.find_first_not_of('/');
  if (start == std::string::npos) return "";
  const std::string file = rel.substr(start);
  // The first path component picks the seeded folder: "language/english.ini" looks up "language".
  const auto root = g_seededFrom.find(file.substr(0, file.find('/')));
  // A bare name without "/" names a folder, not a file in one, and gives "".
  if (root == g_seededFrom.end() || file.find('/') == std::string::npos) return "";
  // With root "model2", "language/english.ini" becomes ":/model2/language/english.ini"; with an
  // empty root, ":/language/english.ini".
  const std::string path = ":/" + (root->second.empty() ? "" : root->second + "/") + file;
  return QFile::exists(QString::fromStdString(path)) ? path : "";
}

bool InitProgramDir(const std::string& programName, const std::string& resourceRoot,
                    const std::vector<std::string>& seed) {
  QString dir = qEnvironmentVariable("VQ_PROGRAM_DIR");
  if (dir.isEmpty()) {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    dir = base + "/" + QString::fromStdString(programName);
  }
  if (!QDir().mkpath(dir)) return false;
  // Stored as an absolute path, so a relative VQ_PROGRAM_DIR is resolved once against the current
  // folder.
  SetProgramDir(QDir(dir).absolutePath().toStdString());
  for (const std::string& name : seed) SeedResourceFolder(name, resourceRoot);
  return true;
}

}  // namespace platform
