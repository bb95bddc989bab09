#pragma once
// The common dialogs on Qt: QFileDialog for open and save, QMessageBox for
// messages. The program writes without asking where it was chosen to, so the
// save dialog never asks about replacing a file.

#include <QString>

#include "app/dialogs.h"

class QWidget;

namespace bravik::gui {

// "Desc|*.x|Desc2|*.y" as Qt's "Desc (*.x);;Desc2 (*.y)".
QString QtFileFilter(const std::string& filter);

class QtDialogs : public Dialogs {
public:
    std::optional<FileChoice> ShowOpen(const FileDialogRequest& request) override;
    std::optional<FileChoice> ShowSave(const FileDialogRequest& request) override;
    void MessageBox(MessageKind kind, const std::string& text, const std::string& title) override;
    bool PrinterSetup() override { return false; }
};

}  // namespace bravik::gui
