/*
 * Shows the program's file and message dialogs with Qt, parented to the active window, and turns
 * the chosen path into a FileChoice.
 */
#include "gui/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace bravik::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::optional<FileChoice> Choice(const QString& path) {
    if (path.isEmpty()) return std::nullopt;  // cancelled
    // The full path in the platform's separators, and the bare file name.
    return FileChoice{QDir::toNativeSeparators(path).toStdString(), QFileInfo(path).fileName().toStdString()};
}

// The dialog opens on the request's file name within its initial directory.
QString StartPath(const FileDialogRequest& r) { return QDir(Q(r.initialDir)).filePath(Q(r.fileName)); }

}  // namespace

QString QtFileFilter(const std::string& filter) {
    const QStringList parts = Q(filter).split('|');
    QStringList out;
    // Descriptions and patterns come in pairs; a last description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // Patterns separated by ';' become space separated, as Qt lists them.
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        // A description that already lists its pattern keeps it once.
        if (description.contains('(')) description = description.left(description.indexOf('(')).trimmed();
        out << description + " (" + patterns + ")";
    }
    return out.join(";;");
}

std::optional<FileChoice> QtDialogs::ShowOpen(const FileDialogRequest& r) {
    return Choice(
        QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(r.title), StartPath(r), QtFileFilter(r.filter)));
}

std::optional<FileChoice> QtDialogs::ShowSave(const FileDialogRequest& r) {
    return Choice(QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(r.title), StartPath(r),
                                               QtFileFilter(r.filter), nullptr, QFileDialog::DontConfirmOverwrite));
}

void QtDialogs::MessageBox(MessageKind kind, const std::string& text, const std::string& title) {
    // Errors show as a warning box, and every other kind as an information box.
    if (kind == MessageKind::error)
        QMessageBox::warning(QApplication::activeWindow(), Q(title), Q(text));
    else
        QMessageBox::information(QApplication::activeWindow(), Q(title), Q(text));
}

}  // namespace bravik::gui
