#pragma once
// Text files on disk use the Windows-1252 code page; the program's strings
// are UTF-8. These convert at the file boundary.

#include <string>
#include <string_view>

namespace bravik {

// Characters that Windows-1252 cannot hold become '?', and so does each
// piece of text that is not UTF-8 (a stray or missing continuation byte, an
// overlong form, a sequence cut off by the end of the text). Bytes that
// Windows-1252 leaves unused read as '?'.
std::string ToWindows1252(std::string_view utf8);
std::string FromWindows1252(std::string_view bytes);

}  // namespace bravik
