/*
 * QtPrinter draws through a QPainter that is made and begun on the first drawing call. Painter()
 * asks the subclass for its device through BeginDevice and scales so that one unit is one twip
 * times the calibration factor. FinishDocument ends the painter and then calls DocumentEnded.
 * Abandon cancels, ends and then calls DocumentAbandoned. PdfPrinter paints into a memory buffer
 * through a QPdfWriter and writes the file only once the document ends. SystemPrinter paints
 * straight onto the caller's QPrinter and gives back its orientation when destroyed.
 */
#include "print/qt/qt_printer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "app/error.h"
#include "files/atomic_file.h"

namespace bravik {

namespace {

// Points to twips.
constexpr double kTwipsPerPoint = 20;
// A pen of width 1 is a fine line on paper: 0.18 mm.
constexpr double kFineLineTwips = 10;

// The pixel size is in twips because Painter() scales one unit to one twip. Hinting is off, so
// measured widths follow the outlines rather than a pixel grid.
QFont PrinterFont(const std::string& family) {
    // fontconfig maps Arial to Liberation Sans; say it once more for systems
    // whose configuration does not.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont font(QString::fromStdString(family));
    font.setPixelSize(kPrintFontTwips);  // one pixel is one twip on the page
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Colour keeps red in its low byte, green in the next and blue in the third. For example, 0x0000FF
// gives red 255, green 0, blue 0.
QColor ToQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace

// The font comes from the base Printer's FontName, so it is ready before any document begins.
QtPrinter::QtPrinter() : font_(PrinterFont(FontName())) {}

// Ends any painter still active, so the QPainter is not destroyed in the middle of a page.
QtPrinter::~QtPrinter() {
    if (painter_ && painter_->isActive()) painter_->end();
}

// The printable width in points is turned into twips and then divided by the calibration, because
// everything drawn is stretched by it. On A4 with no margins, 595.3 pt gives 11906 twips; with a
// factor of 1.02 it gives about 11672.
double QtPrinter::WidthTwips() const {
    return Layout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint / calibrationX_;
}

double QtPrinter::HeightTwips() const {
    return Layout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint / calibrationY_;
}

// Zero or negative factors are ignored and the previous ones stay, so WidthTwips and HeightTwips
// never divide by zero.
void QtPrinter::SetCalibration(double x, double y) {
    if (x > 0 && y > 0) {
        calibrationX_ = x;
        calibrationY_ = y;
    }
}

// Does nothing when no document is open. CancelDocument runs while the device is still open (a
// system printer aborts its job) and before the painter ends.
void QtPrinter::Abandon() {
    if (!painter_ || !painter_->isActive()) return;
    CancelDocument();
    painter_->end();
    DocumentAbandoned();
}

// Each call after the first returns the same active painter. A new document begins only when none
// is active, for example after FinishDocument.
QPainter& QtPrinter::Painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) {
        device_ = &BeginDevice();
        if (!painter_->begin(device_)) throw BravikError("The printer could not start a document.");
        // Device units per twip, so that the page is drawn in twips.
        const double perTwip = device_->logicalDpiX() / 1440.0;
        // For a PDF at 1440 dpi perTwip is 1; at 600 dpi it is about 0.417. The calibration
        // factors then multiply it.
        const double perTwipY = device_->logicalDpiY() / 1440.0;
        painter_->scale(perTwip * calibrationX_, perTwipY * calibrationY_);
        painter_->setRenderHint(QPainter::Antialiasing);
        painter_->setFont(font_);
    }
    return *painter_;
}

// A pen of width 2 is 20 twips wide. Qt measures dashes in pen widths, so a Dash becomes 6 and 3
// widths, which is still 120 and 60 twips on paper. Flat caps make segments stop exactly at their
// end points.
void QtPrinter::ApplyPen(const Pen& pen) {
    QPen qpen(ToQColor(pen.colour));
    const double width = kFineLineTwips * pen.width;
    qpen.setWidthF(width);
    qpen.setCapStyle(Qt::FlatCap);
    // Dash patterns in twips, divided by the width as Qt measures them.
    switch (pen.style) {
        case LineStyle::Solid: break;
        case LineStyle::Dash: qpen.setDashPattern({120 / width, 60 / width}); break;
        case LineStyle::Dot: qpen.setDashPattern({20 / width, 40 / width}); break;
        case LineStyle::DashDot: qpen.setDashPattern({120 / width, 50 / width, 20 / width, 50 / width}); break;
    }
    Painter().setPen(qpen);
}

void QtPrinter::DrawSegment(double x1, double y1, double x2, double y2, const Pen& pen) {
    ApplyPen(pen);
    Painter().drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPrinter::DrawDot(double x, double y, const Pen& pen) {
    ApplyPen(pen);
    // With a round cap, a zero-length line is drawn as a disk as wide as the pen.
    QPen round = Painter().pen();
    round.setCapStyle(Qt::RoundCap);
    Painter().setPen(round);
    Painter().drawPoint(QPointF(x, y));
}

void QtPrinter::DrawCircle(double cx, double cy, double radius, const Pen& pen) {
    ApplyPen(pen);
    // Without a brush only the outline is drawn. The brush stays set on the painter for later
    // calls.
    Painter().setBrush(Qt::NoBrush);
    Painter().drawEllipse(QPointF(cx, cy), radius, radius);
}

void QtPrinter::DrawText(double x, double y, std::string_view text, Colour colour) {
    // Returning before Painter() means an empty text never begins a document.
    if (text.empty()) return;
    QPainter& p = Painter();
    p.setPen(ToQColor(colour));
    const QFontMetricsF metrics(font_);
    // y is the top of the text, while QPainter places text by its baseline, so the ascent is
    // added.
    p.drawText(QPointF(x, y + metrics.ascent()), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double QtPrinter::TextWidthTwips(std::string_view text) const {
    // Measured on font_ rather than on the painter, so it works before any document begins. The
    // result is in twips because the font's pixel size is in twips.
    return QFontMetricsF(font_).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double QtPrinter::TextHeightTwips(std::string_view) const { return QFontMetricsF(font_).height(); }

double QtPrinter::ColumnWidthTwips() const { return QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0')); }

void QtPrinter::StartNewPage() {
    // Begins the document when needed, so the page being left is counted even if nothing was drawn
    // on it.
    Painter();  // a document that starts with a new page keeps its empty first page
    if (!device_->newPage()) throw BravikError("The printer could not start a new page.");
}

void QtPrinter::FinishDocument() {
    // DocumentEnded runs only after end(), when a PDF buffer holds the whole file.
    if (!painter_ || !painter_->isActive()) return;  // nothing printed: no document
    painter_->end();
    DocumentEnded();
}

void QtPrinter::FontNameChanged() {
    font_ = PrinterFont(FontName());
    // A document already open switches font at once.
    if (painter_ && painter_->isActive()) painter_->setFont(font_);
}

// ---- PDF ---------------------------------------------------------------------

struct PdfPrinter::Writer {
    // The PDF bytes stay in memory until the document ends. The buffer is declared before pdf, so
    // the writer is destroyed first.
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> pdf;
};

namespace {

// A4 is the result for A4 and for any value not listed.
QPageSize::PageSizeId PageSizeOf(PaperSize paper) {
    switch (paper) {
        case PaperSize::A3: return QPageSize::A3;
        case PaperSize::Letter: return QPageSize::Letter;
        case PaperSize::A4: break;
    }
    return QPageSize::A4;
}

}  // namespace

PdfPrinter::PdfPrinter(std::string path, PaperSize paper, QPageLayout::Orientation orientation)
    : PdfPrinter(std::move(path), QPageLayout(QPageSize(PageSizeOf(paper)), orientation, QMarginsF())) {}

// The margins are dropped and the units are points, so the paint rectangle is the whole page and
// positions start at its corner.
PdfPrinter::PdfPrinter(std::string path, const QPageLayout& layout)
    : path_(std::move(path)),
      layout_(layout.pageSize(), layout.orientation(), QMarginsF(0, 0, 0, 0), QPageLayout::Point) {}

// A document never ended writes no file; the painter lets go of the
// writer before the writer goes.
PdfPrinter::~PdfPrinter() { Abandon(); }

QPagedPaintDevice& PdfPrinter::BeginDevice() {
    // Each document gets a fresh writer and an empty buffer.
    writer_ = std::make_unique<Writer>();
    writer_->buffer.open(QIODevice::WriteOnly);
    writer_->pdf = std::make_unique<QPdfWriter>(&writer_->buffer);
    // With 1440 dpi, perTwip in Painter() is exactly 1.
    writer_->pdf->setResolution(1440);  // one device unit per twip
    writer_->pdf->setPageLayout(layout_);
    writer_->pdf->setCreator("Bravik");
    return *writer_->pdf;
}

void PdfPrinter::DocumentEnded() {
    // The bytes are copied out before the writer goes. The document is counted only after the
    // write call returns.
    const QByteArray bytes = writer_->buffer.data();
    writer_.reset();
    WriteFileAtomically(path_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    ++documents_;
}

void PdfPrinter::DocumentAbandoned() { writer_.reset(); }

// ---- System printer ------------------------------------------------------------

SystemPrinter::SystemPrinter(QPrinter& printer, std::optional<QPageLayout::Orientation> orientation)
    : printer_(printer), ownOrientation_(printer.pageLayout().orientation()) {
    // Only an orientation that was given is applied. The constructor has already saved the
    // printer's own orientation for the destructor.
    if (orientation) printer_.setPageOrientation(*orientation);
}

SystemPrinter::~SystemPrinter() {
    Abandon();  // a document never ended is not sent half printed
    // Runs after Abandon, so a document still open is cancelled while the temporary orientation is
    // still set.
    printer_.setPageOrientation(ownOrientation_);
}

void SystemPrinter::CancelDocument() { printer_.abort(); }

QPageLayout SystemPrinter::Layout() const { return printer_.pageLayout(); }

QPagedPaintDevice& SystemPrinter::BeginDevice() { return printer_; }

}  // namespace bravik
