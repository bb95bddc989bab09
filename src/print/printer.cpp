/*
 * Implements page counting and text layout for the Printer on top of the surface's pen position.
 * Before each line of text, it breaks to a new page when one more line would pass the foot margin.
 */
#include "print/printer.h"

#include <utility>

namespace bravik {

void Printer::NewPage() {
    StartNewPage();
    ++page_;
    MoveTo(0, 0);
}

void Printer::EndDoc() {
    FinishDocument();
    page_ = 1;
    MoveTo(0, 0);
}

void Printer::SetFontName(std::string name) {
    fontName_ = std::move(name);
    FontNameChanged();
}

void Printer::BreakPageWhenFull() {
    // Breaks only when the line would end below PageHeight - kFootMargin; the pen's X carries over
    // to the new page.
    if (CurrentY() + LineHeight() <= PageHeight() - kFootMargin) return;
    const double x = CurrentX();
    NewPage();
    MoveTo(x, kTopLine);
}

void Printer::PrintInline(std::string_view text) {
    BreakPageWhenFull();
    const double x = CurrentX(), y = CurrentY();
    Print(text);
    MoveTo(x + TextWidth(text), y);
}

void Printer::PrintLine(std::string_view text) {
    BreakPageWhenFull();
    const double y = CurrentY();
    Print(text);
    MoveTo(0, y + LineHeight());
}

void Printer::Tab(int column) {
    const double x = (column - 1) * ColumnWidth();
    // A little slack: text that ends exactly at the column stays on its line.
    if (CurrentX() > x + 0.5) PrintLine();
    MoveTo(x, CurrentY());
}

}  // namespace bravik
