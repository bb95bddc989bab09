#pragma once
// The printer: a drawing surface that is a sheet of paper. Positions are in
// twips (1440 per inch) from the top left corner of the printable page, Y
// downward, with one unit per twip. On top of the surface it has pages
// (a page number, new page, end of document), a font name, and text laid
// out in character columns of the printer font, printed either as whole
// lines or piece by piece on the same line.
//
// Text that would run below the foot of the page continues on a new page,
// so long tables never fall off the paper.

#include <string>
#include <string_view>

#include "drawing/surface.h"

namespace bravik {

class Printer : public Surface {
public:
    // Paper of the current page, twips.
    double PageWidth() const { return WidthTwips(); }
    double PageHeight() const { return HeightTwips(); }

    // The page being printed, counted from 1 within the current document.
    int Page() const { return page_; }
    // Ends the page; the next one starts at its top left corner.
    void NewPage();
    // Ends the document and sends it; the next drawing starts a new one.
    void EndDoc();

    void SetFontName(std::string name);
    const std::string& FontName() const { return fontName_; }

    // Text at the current position; the position then moves to the end of
    // the text on the same line.
    void PrintInline(std::string_view text);
    // Text at the current position, then the position moves to the start of
    // the next line.
    void PrintLine(std::string_view text = {});
    // Moves to character column `column` (1 is the left edge of the page) of
    // the current line, or of the next line when the text already passed it.
    void Tab(int column);
    // Width of one character column of the printer font, twips.
    double ColumnWidth() const { return ColumnWidthTwips(); }
    // Height of one line of text, twips.
    double LineHeight() const { return TextHeight("0"); }

    // Where text continues after a page break, and how close to the foot of
    // the page a line of text may stand (twips).
    static constexpr double kTopLine = 200;
    static constexpr double kFootMargin = 200;

protected:
    virtual void StartNewPage() = 0;
    virtual void FinishDocument() = 0;
    virtual void FontNameChanged() {}
    virtual double ColumnWidthTwips() const = 0;

private:
    void BreakPageWhenFull();

    int page_ = 1;
    std::string fontName_ = "Arial";
};

}  // namespace bravik
