/*
 * String helpers for data-file paths and proposed file names; none of them touches the file
 * system.
 */
#include "files/data_file_names.h"

namespace bravik {

std::string NameBeforeExtension(std::string_view fileName) {
    // Only the first point counts: when the name starts with it, nothing is cut.
    const auto point = fileName.find('.');
    if (point == 0) return std::string(fileName);
    // With no point, find returns npos and substr keeps the whole name.
    return std::string(fileName.substr(0, point));
}

std::string DataFilePath(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // Only '/' separates folders here: "boats/b.1.txt" becomes "boats/b.D50", and "boats/.x" keeps
    // its name whole, giving "boats/.x.D50".
    return std::string(path.substr(0, nameStart)) + NameBeforeExtension(path.substr(nameStart)) + ".D50";
}

std::string FileNamePart(std::string_view hullName) {
    std::string out(hullName);
    for (char& c : out)
        if (c == '/' || c == '\\') c = '_';
    return out;
}

bool IsUsableFileName(std::string_view fileName) { return !fileName.empty() && fileName != "." && fileName != ".."; }

std::string UnusableFileNameMessage(std::string_view fileName) {
    return "\"" + std::string(fileName) +
           "\" is not a usable file name: give the file a name other than \"\", \".\" or \"..\"";
}

}  // namespace bravik
