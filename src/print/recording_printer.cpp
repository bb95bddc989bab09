/*
 * Records each drawing call as a primitive on the current open page. StartNewPage adds pages, and
 * FinishDocument moves the open pages into documents_ as one document. TextLines turns positions
 * in twips back into character columns using kColumn, which is also the width reported for each
 * character.
 */
#include "print/recording_printer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bravik {

// The first drawing call of a document creates its first page.
RecordingPrinter::PageContent& RecordingPrinter::Current() {
    if (open_.empty()) open_.emplace_back();
    return open_.back();
}

const std::vector<RecordingPrinter::PageContent>& RecordingPrinter::LastDocument() const {
    // A static empty list lets a reference be returned when no document has ended yet.
    static const std::vector<PageContent> none;
    return documents_.empty() ? none : documents_.back();
}

void RecordingPrinter::DrawSegment(double x1, double y1, double x2, double y2, const Pen& pen) {
    Current().push_back({Kind::Segment, x1, y1, x2, y2, 0, {}, pen});
}

void RecordingPrinter::DrawDot(double x, double y, const Pen& pen) {
    Current().push_back({Kind::Dot, x, y, x, y, 0, {}, pen});
}

void RecordingPrinter::DrawCircle(double cx, double cy, double radius, const Pen& pen) {
    Current().push_back({Kind::Circle, cx, cy, cx, cy, radius, {}, pen});
}

void RecordingPrinter::DrawText(double x, double y, std::string_view text, Colour colour) {
    Pen pen;
    pen.colour = colour;
    Current().push_back({Kind::Text, x, y, x, y, 0, std::string(text), pen});
}

double RecordingPrinter::TextWidthTwips(std::string_view text) const {
    double n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;  // one column per character, not per UTF-8 byte
    // UTF-8 continuation bytes are skipped, so "été" (5 bytes, 3 characters) measures 333 twips.
    return n * kColumn;
}

void RecordingPrinter::StartNewPage() {
    // Makes sure the page being left exists, so a document that starts with a new page keeps an
    // empty first page.
    Current();  // an empty page still counts
    open_.emplace_back();
}

void RecordingPrinter::FinishDocument() {
    if (open_.empty()) return;  // nothing printed: no document
    documents_.push_back(std::move(open_));
    // Clears the moved-from vector so the next document starts from a known empty state.
    open_.clear();
}

std::vector<std::string> RecordingPrinter::TextLines(const PageContent& page) {
    std::map<long, std::vector<const Primitive*>> rows;
    for (const auto& p : page)
        if (p.kind == Kind::Text) rows[std::lround(p.y1)].push_back(&p);
    // Rows come out top to bottom, because the map orders them by y rounded to whole twips.
    std::vector<std::string> lines;
    for (auto& [y, texts] : rows) {
        // A stable sort keeps drawing order for texts at the same x.
        std::stable_sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
        std::string line;
        std::size_t columns = 0;  // characters in `line`, not bytes
        for (const Primitive* t : texts) {
            // Text at x=555 falls in column 5, so five spaces are added after an empty start. Text
            // that overlaps the line so far is appended without padding, and a negative x counts
            // as column 0.
            const auto column = static_cast<std::size_t>(std::max(0L, std::lround(t->x1 / kColumn)));
            if (column > columns) {
                line.append(column - columns, ' ');
                columns = column;
            }
            line += t->text;
            for (unsigned char c : t->text)
                if ((c & 0xC0) != 0x80) ++columns;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<RecordingPrinter::Primitive> RecordingPrinter::Of(const PageContent& page, Kind kind) {
    std::vector<Primitive> out;
    for (const auto& p : page)
        if (p.kind == kind) out.push_back(p);
    return out;
}

}  // namespace bravik
