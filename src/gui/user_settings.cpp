/*
 * Keeps the recent-file list and last folder in QSettings, reading and writing the stored values
 * on every call.
 */
#include "gui/user_settings.h"

#include <QSettings>

namespace bravik::gui {

QStringList RecentFiles() { return QSettings().value("recentFiles").toStringList(); }

void AddRecentFile(const QString& path) {
    QStringList files = RecentFiles();
    // Removing existing copies first makes a reopened file move to the front rather than appear
    // twice.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles) files.removeLast();
    QSettings().setValue("recentFiles", files);
}

QString LastFolder() { return QSettings().value("lastFolder").toString(); }

void SetLastFolder(const QString& folder) { QSettings().setValue("lastFolder", folder); }

}  // namespace bravik::gui
