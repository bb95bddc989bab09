#pragma once
// What the desktop program remembers between runs (QSettings): the files
// opened or saved last, newest first, and the folder of the last file chosen.

#include <QString>
#include <QStringList>

namespace bravik::gui {

inline constexpr int kRecentFiles = 8;

QStringList RecentFiles();
void AddRecentFile(const QString& path);
QString LastFolder();
void SetLastFolder(const QString& folder);

}  // namespace bravik::gui
