#pragma once
// A printer that keeps every page it is given, for tests and for anything
// that wants to inspect a print job. Its font is monospaced: every
// character is one column wide, so a recorded text line reads back as the
// columns it was laid out in.

#include <string>
#include <vector>

#include "drawing/recording_surface.h"
#include "print/printer.h"

namespace bravik {

class RecordingPrinter : public Printer {
public:
    using Primitive = RecordingSurface::Primitive;
    using Kind = RecordingSurface::Kind;

    static constexpr double kA4Width = 11906, kA4Height = 16838;  // twips
    static constexpr double kColumn = 111;                        // twips per character
    static constexpr double kLine = 230;                          // twips per text line

    explicit RecordingPrinter(double widthTwips = kA4Width, double heightTwips = kA4Height)
        : width_(widthTwips), height_(heightTwips) {}

    double WidthTwips() const override { return width_; }
    double HeightTwips() const override { return height_; }

    // Every document ended so far, each a list of pages.
    using PageContent = std::vector<Primitive>;
    const std::vector<std::vector<PageContent>>& Documents() const { return documents_; }
    // The pages of the document being printed (not yet ended).
    const std::vector<PageContent>& OpenPages() const { return open_; }
    // The pages of the last document ended.
    const std::vector<PageContent>& LastDocument() const;

    // The texts of one page as lines: texts at the same height joined, each
    // starting at its character column (column 1 is the first character).
    static std::vector<std::string> TextLines(const PageContent& page);
    // The primitives of one kind on a page.
    static std::vector<Primitive> Of(const PageContent& page, Kind kind);

protected:
    void DrawSegment(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void DrawDot(double x, double y, const Pen& pen) override;
    void DrawCircle(double cx, double cy, double radius, const Pen& pen) override;
    void DrawText(double x, double y, std::string_view text, Colour colour) override;
    void Erase() override { Current().clear(); }
    void DrawOverlaySegment(double, double, double, double, Colour) override {}
    void EraseOverlay() override {}
    double TextWidthTwips(std::string_view text) const override;
    double TextHeightTwips(std::string_view) const override { return kLine; }
    double ColumnWidthTwips() const override { return kColumn; }
    void StartNewPage() override;
    void FinishDocument() override;

private:
    PageContent& Current();

    double width_, height_;
    std::vector<PageContent> open_;
    std::vector<std::vector<PageContent>> documents_;
};

}  // namespace bravik
