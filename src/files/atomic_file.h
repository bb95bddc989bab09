#pragma once
// Every file the program writes goes through here: the content is written
// to a temporary file in the target folder, flushed to disk and renamed over
// the target. A failure throws BravikError naming the file and the system's
// description, and leaves any earlier file of that name untouched and no
// temporary file behind.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bravik {

//
// The target is the file a symbolic link at `path` points to (the link
// stays a link). An existing target the user may not write is refused, as
// opening it for output would be. Temporary files that an earlier, killed
// write of the same target left behind (".NAME.XXXXXX", untouched for
// kStaleTemporarySeconds) are removed.
//
// Every failure message names the file: "Cannot write PATH: REASON".
void WriteFileAtomically(const std::string& path, std::string_view bytes);

inline constexpr int kStaleTemporarySeconds = 60;

// Several files that are written together or not at all: Stage writes each
// one's temporary file (throwing BravikError and dropping every file staged
// so far when it fails), CommitAll renames them all over their targets. A
// set destroyed before CommitAll leaves every target untouched and no
// temporary file.
class AtomicFileSet {
public:
    AtomicFileSet() = default;
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;
    ~AtomicFileSet();

    void Stage(const std::string& path, std::string_view bytes);
    void CommitAll();
    bool Empty() const { return staged_.empty(); }
    void Discard();

private:
    struct Staged {
        std::string path;    // as given, for messages
        std::string target;  // the file written (symbolic links followed)
        std::string temporary;
    };
    std::vector<Staged> staged_;
};

// Test seam: makes the next writes fail after this many bytes (as a full
// disk would); std::nullopt restores normal writing.
void InjectWriteFailureAfter(std::optional<std::size_t> bytes);

// Collects the lines of a text file (UTF-8 in memory) and writes them in
// Windows-1252 with CR LF line ends, atomically.
class TextFileWriter {
public:
    void Line(std::string_view utf8);  // one line, CR LF appended
    void Raw(std::string_view utf8);   // text without a line end
    const std::string& Bytes() const { return bytes_; }
    void Commit(const std::string& path) const { WriteFileAtomically(path, bytes_); }

private:
    std::string bytes_;
};

}  // namespace bravik
