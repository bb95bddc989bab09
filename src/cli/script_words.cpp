/*
 * Splits a script line into words: blanks separate words, and a '#' where a word would begin ends
 * the line. Double quotes, which may open and close anywhere inside a word, keep blanks in it, and
 * \" inside quotes gives a literal quote.
 */
#include "cli/script_words.h"

#include "app/error.h"

namespace bravik::cli {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // Only at a word's start: "a#b" stays one word.
        if (c == '#') break;
        std::string word;
        bool quoted = false;
        while (i < line.size()) {
            const char w = line[i];
            if (quoted) {
                // Only \" is an escape; any other backslash is kept as it stands.
                if (w == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
                    word += '"';
                    i += 2;
                    continue;
                }
                if (w == '"')
                    quoted = false;
                else
                    word += w;
                ++i;
                continue;
            }
            if (w == ' ' || w == '\t' || w == '\r' || w == '\n') break;
            if (w == '"')
                quoted = true;
            else
                word += w;
            ++i;
        }
        if (quoted) throw BravikError("unterminated quote");
        // A lone "" yields an empty word, which is kept as an argument.
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace bravik::cli
