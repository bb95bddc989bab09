/*
 * Converts text between UTF-8 and Windows-1252 by hand: bytes below 0x80 and from 0xA0 to 0xFF map
 * to the code point of the same value, and kHigh supplies the rest. ToWindows1252 decodes each
 * UTF-8 sequence and asks EncodeOne for a byte; FromWindows1252 looks each byte up and re-encodes
 * it with AppendUtf8.
 */
#include "files/code_page.h"

#include <cstdint>

namespace bravik {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is unused).
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes at most, enough for every value passed here, all below 0x10000: 0x20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char EncodeOne(char32_t c) {
    // Code points 0x80 to 0x9F are not passed through but looked up in kHigh like the rest.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }                                                          // stray continuation byte
        // Fewer than extra + 1 bytes remain, so everything from this lead byte to the end becomes
        // one '?'.
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) {  // cut-off sequence
            out += '?';
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<std::uint8_t>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        // Only the lead byte is consumed, so the byte that broke the sequence is read again as a
        // lead: C3 followed by 'A' gives "?A".
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        // An overlong form ("\xC0\xAF" for '/') names no character of its own.
        constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
        // C3 A9 gives c = (0x03 << 6) | 0x29 = 0xE9, written as the single byte 0xE9; C0 AF gives
        // 0x2F, below 0x80, so '?'.
        out += c < kShortest[extra] ? '?' : EncodeOne(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        // Bytes 0x80 to 0x9F go through kHigh, unused ones becoming '?'; bytes 0xA0 to 0xFF equal
        // their code points and take two UTF-8 bytes, 0xE9 becoming C3 A9.
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            AppendUtf8(out, kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : char32_t{'?'});
        else
            AppendUtf8(out, b);
    }
    return out;
}

}  // namespace bravik
