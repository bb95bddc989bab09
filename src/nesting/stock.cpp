/*
 * Checks stock settings and derives blank geometry from them. JointLoss gives the length one joint
 * costs, and BlankLength, SheetsForLength and JointPositions build on it, so a change of scarf
 * ratio or thickness moves every figure together.
 */
#include "nesting/stock.h"

#include <cmath>
#include <sstream>

#include "nesting/nesting_error.h"

namespace bravik {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Uses the stream's default format, so whole values such as 2440 print without decimals in the
// error messages.
std::string Mm(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

void ValidateStock(const StockSettings& stock) {
    // Finite is tested because NaN fails every comparison and would otherwise pass the range
    // tests.
    if (!Finite(stock.sheetLength) || !Finite(stock.sheetWidth) || stock.sheetLength < 100 || stock.sheetWidth < 100 ||
        stock.sheetLength > 20000 || stock.sheetWidth > 20000)
        throw NestingError("Feuilles de " + Mm(stock.sheetLength) + " x " + Mm(stock.sheetWidth) +
                               " mm impossibles : chaque côté doit faire de 100 à 20000 mm.",
                           "Sheet size " + Mm(stock.sheetLength) + " x " + Mm(stock.sheetWidth) +
                               " mm cannot be used: each side must be 100 to 20000 mm.");
    if (!Finite(stock.gap) || stock.gap < 0 || stock.gap > stock.sheetWidth / 4)
        throw NestingError(
            "Trait de scie de " + Mm(stock.gap) +
                " mm impossible : il doit faire de 0 au quart de la largeur des feuilles.",
            "Saw gap " + Mm(stock.gap) + " mm cannot be used: it must be 0 to a quarter of the sheet width.");
    if (stock.joint == JointKind::Scarf && (!Finite(stock.scarfRatio) || stock.scarfRatio < 1 || stock.scarfRatio > 50))
        throw NestingError("Rapport d'enture " + Mm(stock.scarfRatio) + " impossible : il doit être de 1 à 50.",
                           "Scarf ratio " + Mm(stock.scarfRatio) + " cannot be used: it must be 1 to 50.");
}

double JointLoss(const StockSettings& stock, double thickness) {
    return stock.joint == JointKind::Scarf ? stock.scarfRatio * thickness : 0.0;
}

double BlankLength(const StockSettings& stock, double thickness, int sheets) {
    // A blank of n sheets has n − 1 joints. Three 2440 mm sheets at 6 mm with an 8:1 scarf give
    // 7320 − 2 × 48 = 7224 mm.
    return sheets * stock.sheetLength - (sheets - 1) * JointLoss(stock, thickness);
}

int SheetsForLength(const StockSettings& stock, double thickness, double length) {
    for (int n = 1; n <= kMaxSheetsPerBlank; ++n)
        if (BlankLength(stock, thickness, n) >= length) return n;
    return 0;
}

std::vector<double> JointPositions(const StockSettings& stock, double thickness, int sheets) {
    const double loss = JointLoss(stock, thickness);
    std::vector<double> x;
    // Each joint sits half a scarf into its overlap. With those settings the joints fall at 2416
    // and 4808 mm.
    for (int i = 1; i < sheets; ++i) x.push_back(i * (stock.sheetLength - loss) + loss / 2);
    return x;
}

}  // namespace bravik
