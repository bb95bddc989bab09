// The file commands through the desktop program's windows and menus, with
// the file dialogs answered from a script, write the very bytes that
// bravik-cli writes for the same steps on the same design.

#include <gtest/gtest.h>

#include <QProcess>

#include "desktop_program_fixture.h"

namespace bravik::gui {
namespace {

using namespace testing;

// Runs bravik-cli on `script`; its log on failure.
std::string RunCli(const std::string& script) {
    QProcess cli;
    cli.setProcessChannelMode(QProcess::MergedChannels);
    cli.start(QStringLiteral(BRAVIK_CLI_PATH), {QStringLiteral("-")});
    cli.write(script.c_str());
    cli.closeWriteChannel();
    if (!cli.waitForFinished(60000)) return "bravik-cli did not finish";
    const std::string log = cli.readAll().toStdString();
    return cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0 ? std::string() : log;
}

TEST_F(DesktopProgramTest, FileCommandsWriteTheSameBytesAsTheCommandLine) {
    const fs::path gui = dir_ / "gui", cli = dir_ / "cli";
    fs::create_directories(gui);
    fs::create_directories(cli);
    auto in = [](const fs::path& folder, const char* name) { return (folder / name).string(); };

    // A design of its own: a shorter bottom, then the side planks.
    WithModal(
        Form::bouchain1, [&] { Press(Form::menu2, "Create"); },
        [&] {
            Type(Form::bouchain1, "Text1_0", "5.5");
            Press(Form::bouchain1, "Valider");
        });
    ValidatePlanks();
    dialogs_.Answer(in(gui, "hull.D50"));
    Trigger("fmenu_S_Data");
    // The first dialog, with no folder remembered yet, opens in one that exists.
    ASSERT_FALSE(dialogs_.requests.empty());
    EXPECT_TRUE(fs::is_directory(dialogs_.requests.front().initialDir)) << dialogs_.requests.front().initialDir;
    dialogs_.Answer(in(gui, "lines.DXF"));
    Trigger("fmenu_S_DXF2D");
    dialogs_.Answer(in(gui, "planks.DXF"));
    dialogs_.Answer(in(gui, "decks.DXF"));
    WithModal(
        Form::overlap1, [&] { Trigger("fmenu_SD_DXF"); }, [&] { Press(Form::overlap1, "Command1_2"); });
    // New and Open both leave the bottom screen open over the board.
    WithModal(
        Form::bouchain1, [&] { Trigger("fmenu_New"); }, [&] { Press(Form::bouchain1, "Valider"); });
    dialogs_.Answer(in(gui, "new.D50"));
    Trigger("fmenu_S_Data");
    dialogs_.Answer(in(gui, "hull.D50"));
    WithModal(
        Form::bouchain1, [&] { Trigger("fmenu_Open"); }, [&] { Press(Form::bouchain1, "Valider"); });
    dialogs_.Answer(in(gui, "reopened.D50"));
    Trigger("fmenu_S_Data");
    for (const auto& m : dialogs_.messages) EXPECT_NE(m.kind, MessageKind::error) << m.title << ": " << m.text;

    const std::string log = RunCli(
        "bottom length=5.5\n"
        "planks\n"
        "save " +
        in(cli, "hull.D50") +
        "\n"
        "export lines-dxf2d " +
        in(cli, "lines.DXF") +
        "\n"
        "overlap choice=lap\n"
        "export dev-dxf " +
        in(cli, "planks.DXF") + " " + in(cli, "decks.DXF") +
        "\n"
        "new\n"
        "save " +
        in(cli, "new.D50") +
        "\n"
        "open " +
        in(cli, "hull.D50") +
        "\n"
        "save " +
        in(cli, "reopened.D50") + "\n");
    ASSERT_EQ(log, "");
    for (const char* file : {"hull.D50", "lines.DXF", "planks.DXF", "decks.DXF", "new.D50", "reopened.D50"}) {
        const std::string written = ReadFile(gui / file);
        EXPECT_FALSE(written.empty()) << file;
        EXPECT_TRUE(written == ReadFile(cli / file)) << file << " differs from bravik-cli's";
    }
    // The design is its own: not the defaults the new file holds.
    EXPECT_NE(ReadFile(gui / "hull.D50"), ReadFile(gui / "new.D50"));
}

}  // namespace
}  // namespace bravik::gui
