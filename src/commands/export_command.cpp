/*
 * Provides the save dialog, the busy pointer and the failure message box that every export uses.
 * AskExportFile asks for a path. AttemptExport runs the work and turns any std::exception into one
 * message box after the pointer is restored. WriteExportFile and SaveExportFile write a single
 * file through these. ExportBatch stages several files in an AtomicFileSet and writes them in one
 * Commit, stopping at the first failure.
 */
#include "commands/export_command.h"

#include <exception>

#include "files/data_file_names.h"

namespace bravik {

std::string HullNameFromFileTitle(const std::string& fileTitle) { return NameBeforeExtension(fileTitle); }

// Counts characters by stepping past UTF-8 continuation bytes (those matching 10xxxxxx). For
// example, "é" takes two bytes, so a count of 1 ends after both. Stops early when the text runs
// out.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    }
    return std::string(text.substr(0, pos));
}

std::string ExportFileBase(const std::string& hullName) { return FileNamePart(FirstCharacters(hullName, 15)); }

std::optional<FileChoice> AskExportFile(Ui& ui, Dialogs& dialogs, const FileDialogRequest& request,
                                        std::string_view failureTitle) {
    std::optional<FileChoice> choice;
    {
        // The busy pointer lives only in this block. It is therefore restored before any message
        // box below.
        BusyPointer busy(ui);
        choice = dialogs.ShowSave(request);
    }
    // The name is checked only when a file was chosen. A cancel returns std::nullopt with no
    // message.
    if (choice && !IsUsableFileName(choice->fileTitle)) {
        dialogs.MessageBox(MessageKind::error, UnusableFileNameMessage(choice->fileTitle),
                           std::string(kProgramName) + std::string(failureTitle));
        return std::nullopt;
    }
    return choice;
}

std::optional<FileChoice> AskHullLinesFile(Ui& ui, Dialogs& dialogs, HullDesign& d, FileDialogRequest request,
                                           std::string_view extension, std::string_view failureTitle) {
    request.fileName = FileNamePart(d.hullName) + std::string(extension);
    auto choice = AskExportFile(ui, dialogs, request, failureTitle);
    // The hull is renamed only when a usable file was chosen. A cancel or a refused name leaves
    // the name unchanged.
    if (choice) d.hullName = HullNameFromFileTitle(choice->fileTitle);
    return choice;
}

bool AttemptExport(Ui& ui, Dialogs& dialogs, std::string_view failureTitle, const std::function<void()>& work) {
    std::string failure;
    {
        BusyPointer busy(ui);
        // Only std::exception is caught here. Anything else thrown by `work` passes through with
        // no message box.
        try {
            work();
            return true;
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    // This runs after the block, so the pointer is already restored when the message appears.
    dialogs.MessageBox(MessageKind::error, failure, std::string(kProgramName) + std::string(failureTitle));
    return false;
}

bool WriteExportFile(Ui& ui, Dialogs& dialogs, const std::string& path, std::string_view failureTitle,
                     const std::function<void(TextFileWriter&)>& write) {
    return AttemptExport(ui, dialogs, failureTitle, [&] {
        TextFileWriter out;
        write(out);
        out.Commit(path);
    });
}

bool ExportBatch::Save(const FileDialogRequest& request, std::string_view failureTitle,
                       const std::function<void(TextFileWriter&)>& write) {
    // Once a file has failed, later calls show no dialog.
    if (failed_) return false;
    const auto choice = AskExportFile(ui_, dialogs_, request, failureTitle);
    if (!choice) return false;
    const bool staged = AttemptExport(ui_, dialogs_, failureTitle, [&] {
        TextFileWriter out;
        write(out);
        files_.Stage(choice->path, out.Bytes());
    });
    if (!staged) {
        // Dropping every staged file means Commit writes nothing for this batch.
        failed_ = true;
        files_.Discard();
        return false;
    }
    // The first staged file's title is kept to head the message box of a failed Commit.
    if (firstTitle_.empty()) firstTitle_ = failureTitle;
    return true;
}

bool ExportBatch::Commit() {
    // An empty batch, with every file cancelled, returns false and shows no message.
    if (failed_ || files_.Empty()) return false;
    return AttemptExport(ui_, dialogs_, firstTitle_, [&] { files_.CommitAll(); });
}

bool SaveExportFile(Ui& ui, Dialogs& dialogs, const FileDialogRequest& request, std::string_view failureTitle,
                    const std::function<void(TextFileWriter&)>& write) {
    const auto choice = AskExportFile(ui, dialogs, request, failureTitle);
    // The file is built and written only when a usable path was chosen.
    return choice && WriteExportFile(ui, dialogs, choice->path, failureTitle, write);
}

}  // namespace bravik
