/*
 * Tests DxfWriter and its number format. FormatDxfNumber writes four fixed decimals with a point,
 * a leading space for non-negative values and a trailing space. The writer emits exact group-code
 * and value line pairs, each line ended by CR LF. A comment is kept to one line, and the bytes do
 * not change when the decimal separator is a comma.
 */
#include "export/dxf_writer.h"

#include <gtest/gtest.h>

#include "app/number_text.h"
#include "decimal_separator.h"

namespace bravik {
namespace {

TEST(FormatDxfNumber, FourDecimalsPointAndSignColumn) {
    // 0.00005 rounds up to 0.0001 and 0.00004 down to 0.0000. A tiny negative keeps its minus
    // sign, −0.00001 giving −0.0000, while −0.0 is written as plain zero.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {1.5, " 1.5000 "},     {-0.25, "-0.2500 "},    {12, " 12.0000 "},         {0, " 0.0000 "},
        {0.00004, " 0.0000 "}, {-0.00001, "-0.0000 "}, {123.45678, " 123.4568 "}, {-123.45678, "-123.4568 "},
        {0.00005, " 0.0001 "}, {-0.0, " 0.0000 "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDxfNumber(c.v), c.text) << c.v;
}

// Builds the expected bytes, with every line ended by CR LF.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

// Per the DXF standard, group 8 is the layer, 62 the colour, 66 1 announces vertices and 70 holds
// the flags. Here 8 marks a 3D polyline and 32 a 3D polyline vertex. The polyline with no vertices
// still gets its header and SEQEND.
TEST(DxfWriter, WritesEachPrimitiveWithItsExactGroupCodeLines) {
    TextFileWriter out;
    DxfWriter dxf(out);
    dxf.WriteComment("2D lines of Hull");
    dxf.BeginEntities();
    dxf.BeginPolyline(1, 7);
    dxf.WriteVertex(1, 7, 1.5, -0.25, 0);
    dxf.EndPolyline();
    dxf.BeginPolyline(13, 12);
    dxf.EndPolyline();
    dxf.EndSection();
    dxf.EndFile();
    // The expected bytes pin the spacing exactly: most group codes are right-aligned in three
    // columns, but SEQEND's code is written as " 0 ", and colours and flags take six columns.
    EXPECT_EQ(out.Bytes(), Lines({"999", "2D lines of Hull",
                                  "  0", "SECTION",
                                  "  2", "ENTITIES",
                                  "  0", "POLYLINE",
                                  "  8", "1",
                                  " 62", "     7",
                                  " 66", "      1",
                                  "  6", "CONTINUOUS",
                                  " 70", "      8",
                                  "  0", "VERTEX",
                                  "  8", "1",
                                  " 70", "     32",
                                  " 10", " 1.5000 ",
                                  " 20", "-0.2500 ",
                                  " 30", " 0.0000 ",
                                  " 0 ", "SEQEND",
                                  "  0", "POLYLINE",
                                  "  8", "13",
                                  " 62", "     12",
                                  " 66", "      1",
                                  "  6", "CONTINUOUS",
                                  " 70", "      8",
                                  " 0 ", "SEQEND",
                                  "  0", "ENDSEC",
                                  "  0", "EOF"}));
}

TEST(DxfWriter, CommentStaysOnOneLine) {
    TextFileWriter out;
    DxfWriter dxf(out);
    dxf.WriteComment("2D lines of two\r\nlines");
    // CR and LF each become one space, hence two spaces between "two" and "lines".
    EXPECT_EQ(out.Bytes(), Lines({"999", "2D lines of two  lines"}));
}

TEST(DxfWriter, SameBytesUnderACommaLocale) {
    auto write = [] {
        TextFileWriter out;
        DxfWriter dxf(out);
        dxf.BeginEntities();
        dxf.BeginPolyline(2, 5);
        dxf.WriteVertex(2, 5, 3.14159, -2.71828, 0.5);
        dxf.EndPolyline();
        dxf.EndSection();
        dxf.EndFile();
        return out.Bytes();
    };
    const std::string point = write();
    const std::string comma = [&] {
        // The separator is switched only while the lambda runs and is restored on leaving it.
        testing::ScopedDecimalSeparator separator(',');
        return write();
    }();
    EXPECT_EQ(comma, point);
    // 3.14159 is rounded to 3.1416 and keeps a point under either separator.
    EXPECT_NE(point.find(" 3.1416 \r\n"), std::string::npos);
}

}  // namespace
}  // namespace bravik
