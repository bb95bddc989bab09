#pragma once
// What every export command shares: the save dialog, the hull name taken from
// the chosen file, the busy pointer and the one message box that ends a
// failed write.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/dialogs.h"
#include "app/hull_design.h"
#include "app/program_name.h"
#include "app/ui.h"
#include "files/atomic_file.h"
#include "files/data_file_names.h"

namespace bravik {

// The hull name a chosen file title gives: the text before its first point
// when that point is not the first character, otherwise the whole title.
std::string HullNameFromFileTitle(const std::string& fileTitle);

// The first `count` characters of a UTF-8 text (never a cut character).
std::string FirstCharacters(std::string_view text, std::size_t count);

// The base of the development and station files' default names: the first
// 15 characters of the hull name, as FileNamePart makes it safe.
std::string ExportFileBase(const std::string& hullName);

// Shows the save dialog under the hourglass; std::nullopt when the user
// cancelled, or chose a name that names no file (empty, "." or ".."), which
// ends in a message box titled "Bravik2005" followed by `failureTitle`.
std::optional<FileChoice> AskExportFile(Ui& ui, Dialogs& dialogs, const FileDialogRequest& request,
                                        std::string_view failureTitle);

// The save dialog of a hull lines export: it offers the hull's name
// (FileNamePart) followed by `extension`, and a file chosen names the hull
// after its title (HullNameFromFileTitle). std::nullopt as AskExportFile.
std::optional<FileChoice> AskHullLinesFile(Ui& ui, Dialogs& dialogs, HullDesign& d, FileDialogRequest request,
                                           std::string_view extension, std::string_view failureTitle);

// Runs `work` (which builds and writes a file) under the hourglass. Any
// failure ends in one message box with the error's text, titled
// "Bravik2005" followed by `failureTitle`, shown after the pointer is
// restored. Returns true when `work` succeeded.
bool AttemptExport(Ui& ui, Dialogs& dialogs, std::string_view failureTitle, const std::function<void()>& work);

// Builds the file content with `write` and commits it atomically to `path`,
// under the hourglass. Any failure, while building or writing, leaves an
// earlier file of that name untouched and ends in one message box with the
// error's text, titled "Bravik2005" followed by `failureTitle`, shown after
// the pointer is restored. Returns true when the file was written.
bool WriteExportFile(Ui& ui, Dialogs& dialogs, const std::string& path, std::string_view failureTitle,
                     const std::function<void(TextFileWriter&)>& write);

// The files of a command that writes several (the development DXF and XYZ
// exports). Each is asked for and built in turn, and written to its
// temporary file; they replace their targets together in Commit, so a
// failure part way replaces none of them. After a failure (one message box,
// as WriteExportFile shows) the command asks for no further file.
class ExportBatch {
public:
    ExportBatch(Ui& ui, Dialogs& dialogs) : ui_(ui), dialogs_(dialogs) {}

    // The save dialog, then the content built with `write` and staged.
    // Returns true when the file is staged; false when cancelled, when it
    // failed, or when an earlier file of the batch failed.
    bool Save(const FileDialogRequest& request, std::string_view failureTitle,
              const std::function<void(TextFileWriter&)>& write);

    // Writes every staged file; returns true when at least one was written.
    // Nothing is written once a file of the batch has failed.
    bool Commit();

private:
    Ui& ui_;
    Dialogs& dialogs_;
    AtomicFileSet files_;
    std::string firstTitle_;  // failure title of the first staged file, for a failed commit
    bool failed_ = false;
};

// AskExportFile then WriteExportFile, for the exports whose content does not
// depend on the file chosen. Returns true when the file was written.
bool SaveExportFile(Ui& ui, Dialogs& dialogs, const FileDialogRequest& request, std::string_view failureTitle,
                    const std::function<void(TextFileWriter&)>& write);

}  // namespace bravik
