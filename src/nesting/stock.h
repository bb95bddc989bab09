#pragma once
// Plywood stock: sheets of one size with the face grain along their length,
// joined end to end into blanks long enough for the planks. A scarf joint
// takes ratio × thickness of length from each joint (the two sheets
// overlap by the scarf), a butt strap takes none. Millimetres.

#include <vector>

namespace bravik {

enum class JointKind { Scarf, Butt };

struct StockSettings {
    double sheetLength = 2440;  // along the grain
    double sheetWidth = 1220;
    double gap = 6;  // saw gap kept between parts
    JointKind joint = JointKind::Scarf;
    double scarfRatio = 8;
};

// The most sheets one blank is made of.
inline constexpr int kMaxSheetsPerBlank = 10;

// Refuses settings that cannot work, with a message naming the value:
// throws BravikError.
void ValidateStock(const StockSettings& stock);

// Length one joint takes from the blank at this thickness.
double JointLoss(const StockSettings& stock, double thickness);

// Length of a blank of `sheets` sheets joined end to end.
double BlankLength(const StockSettings& stock, double thickness, int sheets);

// The fewest sheets whose blank reaches `length`; 0 when no blank of at most
// kMaxSheetsPerBlank sheets does.
int SheetsForLength(const StockSettings& stock, double thickness, double length);

// Where the joints of a blank lie, from its aft end: the middle of each
// scarf, or the meeting line of two butted sheets.
std::vector<double> JointPositions(const StockSettings& stock, double thickness, int sheets);

}  // namespace bravik
