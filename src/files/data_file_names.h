#pragma once
// Names around the project data file: the hull name a chosen file gives, the
// path Save Data writes to, and the hull name made safe for the file names
// the dialogs propose.

#include <string>
#include <string_view>

namespace bravik {

// The part of a file name before its first point; the whole name when it has
// no point or starts with one ("boat.txt" -> "boat", ".hidden.txt" ->
// ".hidden.txt").
std::string NameBeforeExtension(std::string_view fileName);

// The chosen path with its file name cut as NameBeforeExtension cuts it and
// ".D50" appended: whatever extension was typed, data is written as .D50.
std::string DataFilePath(std::string_view path);

// The hull name as part of a proposed file name: every path separator ('/'
// or '\\') becomes '_', so the name never leaves the folder it is saved in.
std::string FileNamePart(std::string_view hullName);

// False for a chosen file name that names no file of its own: empty, "." or
// "..". The message a refused name ends in.
bool IsUsableFileName(std::string_view fileName);
std::string UnusableFileNameMessage(std::string_view fileName);

}  // namespace bravik
