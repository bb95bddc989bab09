#pragma once
// The printer of the desktop program and of bravik-cli: a QPainter on a
// paged paint device, one unit per twip from the top left corner of the
// printable page. A PDF file (PdfPrinter: the page corner, no margins) and
// a system printer chosen in the printer dialog (SystemPrinter: its
// printable area) are the two devices. The printer font "Arial" resolves
// to a metric-compatible font (Liberation Sans on Debian); tab columns are
// that font's digit width.
//
// Calibration factors stretch everything printed along X and Y, so a
// printer that shrinks or stretches the paper still prints true to scale.

#include <memory>
#include <optional>
#include <string>

#include <QFont>
#include <QPageLayout>

#include "print/printer.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace bravik {

// Size of the text of printed pages, twips (10 points).
inline constexpr int kPrintFontTwips = 200;

class QtPrinter : public Printer {
public:
    ~QtPrinter() override;

    double WidthTwips() const override;
    double HeightTwips() const override;

    // Multiplies every printed length along X and Y (1 prints as drawn).
    void SetCalibration(double x, double y);

    // Drops the document in progress after a failure: a system printer
    // cancels its job, a PDF file is not written.
    void Abandon();

protected:
    QtPrinter();

    // The page layout of the device; its paint rectangle is the page.
    virtual QPageLayout Layout() const = 0;
    // The device a document is painted on; called when a document begins.
    virtual QPagedPaintDevice& BeginDevice() = 0;
    // Called after the painter ended a document that has at least one page.
    virtual void DocumentEnded() = 0;
    // Called while an abandoned document is still open, and once it is closed.
    virtual void CancelDocument() {}
    virtual void DocumentAbandoned() {}

    void DrawSegment(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void DrawDot(double x, double y, const Pen& pen) override;
    void DrawCircle(double cx, double cy, double radius, const Pen& pen) override;
    void DrawText(double x, double y, std::string_view text, Colour colour) override;
    void Erase() override {}
    void DrawOverlaySegment(double, double, double, double, Colour) override {}
    void EraseOverlay() override {}
    double TextWidthTwips(std::string_view text) const override;
    double TextHeightTwips(std::string_view text) const override;
    double ColumnWidthTwips() const override;
    void StartNewPage() override;
    void FinishDocument() override;
    void FontNameChanged() override;

private:
    QPainter& Painter();
    void ApplyPen(const Pen& pen);

    std::unique_ptr<QPainter> painter_;
    QPagedPaintDevice* device_ = nullptr;
    QFont font_;
    double calibrationX_ = 1, calibrationY_ = 1;
};

// Paper sizes a PDF can be made on.
enum class PaperSize { A4, A3, Letter };

// A PDF file, written atomically when the document ends. Positions are
// measured from the page corner: no margins.
class PdfPrinter : public QtPrinter {
public:
    PdfPrinter(std::string path, PaperSize paper, QPageLayout::Orientation orientation);
    // On the page size and orientation of `layout`, without its margins.
    PdfPrinter(std::string path, const QPageLayout& layout);
    ~PdfPrinter() override;

    // Documents written so far and the pages of the last one.
    int DocumentsWritten() const { return documents_; }

protected:
    QPageLayout Layout() const override { return layout_; }
    QPagedPaintDevice& BeginDevice() override;
    void DocumentEnded() override;
    void DocumentAbandoned() override;

private:
    struct Writer;
    std::string path_;
    QPageLayout layout_;
    std::unique_ptr<Writer> writer_;
    int documents_ = 0;
};

// A printer of the system, as the printer dialog set it up; it stays owned
// by the caller and must outlive this object. An orientation given here
// holds for this object's documents; the printer gets its own back after.
class SystemPrinter : public QtPrinter {
public:
    explicit SystemPrinter(QPrinter& printer, std::optional<QPageLayout::Orientation> orientation = {});
    ~SystemPrinter() override;

protected:
    QPageLayout Layout() const override;
    QPagedPaintDevice& BeginDevice() override;
    void DocumentEnded() override {}
    void CancelDocument() override;

private:
    QPrinter& printer_;
    QPageLayout::Orientation ownOrientation_;
};

}  // namespace bravik
