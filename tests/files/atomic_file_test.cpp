/*
 * Checks WriteFileAtomically, AtomicFileSet and TextFileWriter on a real folder per test.
 * InjectWriteFailureAfter makes a later write fail part way. With it, the tests show that a failed
 * write keeps the old file and leaves no temporary, that failures raise BravikError naming the
 * system error and the path, that permissions and symbolic links survive a replacement, and that
 * stale temporaries of the same target are removed. AtomicFileSet stages several files and
 * replaces them all on CommitAll, or none if it is dropped or a stage fails.
 */
#include "files/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/error.h"
#include "files_test_support.h"

namespace bravik {
namespace {

using testing::FileNames;
using testing::ReadBytes;
using testing::TestFolder;
using testing::WriteBytes;

class AtomicFile : public ::testing::Test {
protected:
    // Clears the injected failure even when a test ends early, so it cannot leak into the next
    // test.
    void TearDown() override { InjectWriteFailureAfter(std::nullopt); }
};

TEST_F(AtomicFile, WriteThatFailsPartWayLeavesTheOldFileAndNoTemporary) {
    const auto folder = TestFolder();
    const auto path = folder / "boat.D50";
    WriteBytes(path, "old content\r\n");
    // Each failure point lies below the 10000 characters written, from the very first upward.
    for (std::size_t failAfter : {0u, 1u, 4096u, 9000u}) {
        InjectWriteFailureAfter(failAfter);
        EXPECT_THROW(WriteFileAtomically(path.string(), std::string(10000, 'x')), BravikError);
        EXPECT_EQ(ReadBytes(path), "old content\r\n") << failAfter;
        // The folder still holds only the target; the failed write's temporary file is gone.
        EXPECT_EQ(FileNames(folder), std::vector<std::string>{"boat.D50"}) << failAfter;
    }
    // With injection off, the same call succeeds and still leaves a single file.
    InjectWriteFailureAfter(std::nullopt);
    WriteFileAtomically(path.string(), "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"boat.D50"});
}

TEST_F(AtomicFile, FailureNamesTheSystemErrorAndThePath) {
    const auto path = TestFolder() / "missing" / "boat.D50";
    try {
        WriteFileAtomically(path.string(), "x");
        FAIL() << "no error";
    } catch (const BravikError& e) {
        // The message is "Cannot write <path>: " followed by the system's error text, and path()
        // returns the target as given.
        EXPECT_EQ(std::string(e.what()), "Cannot write " + path.string() + ": No such file or directory");
        EXPECT_EQ(e.path(), path.string());
    }
}

TEST_F(AtomicFile, ReplacedFileKeepsItsPermissions) {
    const auto path = TestFolder() / "boat.D50";
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    WriteFileAtomically(path.string(), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(AtomicFile, WritesThroughASymbolicLink) {
    namespace fs = std::filesystem;
    const auto folder = TestFolder();
    fs::create_directories(folder / "real");
    WriteBytes(folder / "real" / "boat.D50", "old");
    // The link's target is relative and is resolved against the link's own folder.
    fs::create_symlink("real/boat.D50", folder / "link.D50");
    // A dangling link: the write must create the file it points to while leaving the link in
    // place.
    fs::create_symlink(folder / "real" / "new.D50", folder / "dangling.D50");
    WriteFileAtomically((folder / "link.D50").string(), "new");
    WriteFileAtomically((folder / "dangling.D50").string(), "made");
    EXPECT_TRUE(fs::is_symlink(folder / "link.D50"));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.D50"));
    EXPECT_EQ(ReadBytes(folder / "real" / "boat.D50"), "new");
    EXPECT_EQ(ReadBytes(folder / "real" / "new.D50"), "made");
    auto names = FileNames(folder / "real");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"boat.D50", "new.D50"}));
}

TEST_F(AtomicFile, AFileTheUserMayNotWriteIsRefusedInAWritableFolder) {
    namespace fs = std::filesystem;
    const auto folder = TestFolder();
    // The folder is open to every user, so only the file's own permissions can block the write.
    fs::permissions(folder, fs::perms::all);
    const auto path = folder / "theirs.D50";
    WriteBytes(path, "theirs");
    // Root may write anything: the write is tried as another user. Anyone
    // else tries a file of their own made read-only.
    const bool root = ::geteuid() == 0;
    if (!root) fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The write runs in a child process so that setuid does not change the user of the test
    // process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit 3 reports that the uid could not be switched.
        if (root && ::setuid(65534) != 0) ::_exit(3);
        try {
            WriteFileAtomically(path.string(), "mine");
        } catch (const BravikError& e) {
            ::_exit(std::string(e.what()) == "Cannot write " + path.string() + ": Permission denied" ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    // The child's exit code tells which outcome happened, as listed in the message below.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced, 2: another message, 3: no other user";
    // The refused write leaves the content and the folder listing untouched.
    EXPECT_EQ(ReadBytes(path), "theirs");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"theirs.D50"});
}

TEST_F(AtomicFile, TemporariesThatAKilledWriteLeftAreRemoved) {
    namespace fs = std::filesystem;
    const auto folder = TestFolder();
    // Old enough to pass the age limit by 5 seconds.
    const auto stale = fs::file_time_type::clock::now() - std::chrono::seconds(kStaleTemporarySeconds + 5);
    for (const char* name :
         {".boat.D50.Ab12Cd", ".boat.D50.zzzzzz", ".boat.D50.fresh1", ".other.D50.Ab12Cd", ".boat.D50.toolong1"}) {
        WriteBytes(folder / name, "left over");
        if (std::string(name) != ".boat.D50.fresh1") fs::last_write_time(folder / name, stale);
    }
    // Writing boat.D50 is what sweeps its stale temporaries.
    WriteFileAtomically((folder / "boat.D50").string(), "new");
    auto names = FileNames(folder);
    std::sort(names.begin(), names.end());
    // A fresh one may be another write at work; other targets' and other
    // names are not ours.
    EXPECT_EQ(names,
              (std::vector<std::string>{".boat.D50.fresh1", ".boat.D50.toolong1", ".other.D50.Ab12Cd", "boat.D50"}));
}

TEST_F(AtomicFile, AFileSetReplacesAllItsFilesOrNone) {
    const auto folder = TestFolder();
    const auto a = folder / "a.XYZ", b = folder / "b.XYZ";
    WriteBytes(a, "old a");
    WriteBytes(b, "old b");
    {
        AtomicFileSet set;
        set.Stage(a.string(), "new a");
        // The failed stage throws, and afterwards the set is empty: the file already staged for a
        // is dropped with it.
        EXPECT_THROW(set.Stage((folder / "missing" / "c.XYZ").string(), "c"), BravikError);
        EXPECT_TRUE(set.Empty());
        // Committing the empty set replaces nothing, so a keeps its old content.
        set.CommitAll();
    }
    {
        // Destroyed without CommitAll, the set discards both staged files.
        AtomicFileSet dropped;
        dropped.Stage(a.string(), "new a");
        dropped.Stage(b.string(), "new b");
    }
    EXPECT_EQ(ReadBytes(a), "old a");
    EXPECT_EQ(ReadBytes(b), "old b");
    EXPECT_EQ(FileNames(folder).size(), 2u) << "no temporary file left";

    AtomicFileSet set;
    set.Stage(a.string(), "new a");
    set.Stage(b.string(), "new b");
    // Staging writes only temporaries; the targets change at CommitAll.
    EXPECT_EQ(ReadBytes(a), "old a") << "nothing replaced before the commit";
    set.CommitAll();
    EXPECT_EQ(ReadBytes(a), "new a");
    EXPECT_EQ(ReadBytes(b), "new b");
    EXPECT_EQ(FileNames(folder).size(), 2u);
}

TEST_F(AtomicFile, TextFileWriterUsesCrLfAndWindows1252) {
    TextFileWriter out;
    // Line ends its text with CR LF, Raw adds none, and both convert UTF-8 to Windows-1252 bytes.
    out.Line("Dérive");
    out.Raw("€");
    EXPECT_EQ(out.Bytes(), "D\xE9rive\r\n\x80");
}

}  // namespace
}  // namespace bravik
