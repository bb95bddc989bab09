/*
 * Maps the command line's plain field names onto the text boxes of the bottom, planks, automatic
 * planking and overlap screens. Words are split into name/value pairs, checked against the name
 * tables, and then typed into the matching boxes. For the bottom, planks and automatic planking
 * screens, CheckScreenFields must run first: their Type functions use the table lookup without
 * checking for null. CorrectedFields reads the same tables back to report boxes whose colour is no
 * longer white.
 */
#include "cli/box_fields.h"

#include <array>
#include <cmath>
#include <string_view>

#include "app/error.h"
#include "cli/number_scanner.h"

namespace bravik::cli {

namespace {

// Locates one box: `column` selects the control array and `index` selects the element within it.
struct BoxName {
    const char* name;
    int column;  // which control array: 1 = Text1, 2 = Text2, ...
    int index;
};

constexpr std::array<BoxName, 15> kBottomBoxes{{
    {"length", 1, 0},
    {"beam-x", 1, 1},
    {"half-beam", 1, 2},
    {"half-width-fwd", 1, 3},
    {"half-width-aft", 1, 4},
    {"power-fwd", 1, 5},
    {"power-aft", 1, 6},
    {"height-fwd", 2, 0},
    {"height-aft", 2, 1},
    {"s-aft", 2, 2},
    {"deadrise", 2, 3},
    {"keel-advance", 2, 4},
    {"stem-rake", 2, 5},
    {"transom-rake", 2, 6},
    {"s-fwd", 2, 7},
}};

// Side planks: ROW.FIELD, the field naming the column.
constexpr std::array<BoxName, 4> kPlankColumns{{{"aft", 1, 0}, {"mid", 2, 0}, {"fwd", 3, 0}, {"angle", 4, 0}}};
// Plank options, matched by position: 0 is sheer, 1 is transom-turn and 2 is bow-turn, the same
// order TypePlankFields dispatches on.
constexpr std::array<const char*, 3> kPlankOptions{"sheer", "transom-turn", "bow-turn"};

// Column 0 and column 4 name the single boxes Text0 and Text4, so their index is not used.
constexpr std::array<BoxName, 7> kAutoPlankBoxes{{
    {"count", 0, 0},
    {"first", 1, 0},
    {"last", 2, 0},
    {"fwd", 2, 1},
    {"mid", 2, 2},
    {"aft", 2, 3},
    {"stem", 4, 0},
}};

constexpr std::array<BoxName, 6> kOverlapBoxes{{
    {"bottom", 1, 0},
    {"first-overlap", 1, 1},
    {"planks", 2, 0},
    {"other-overlap", 2, 1},
    {"transom", 3, 1},
    {"bow", 3, 2},
}};

// Linear search by exact name; returns null when nothing matches.
template <std::size_t N>
const BoxName* Find(const std::array<BoxName, N>& boxes, std::string_view name) {
    for (const auto& b : boxes)
        if (name == b.name) return &b;
    return nullptr;
}

template <std::size_t N>
std::string Names(const std::array<BoxName, N>& boxes) {
    std::string s;
    for (const auto& b : boxes) s += (s.empty() ? "" : ", ") + std::string(b.name);
    return s;
}

// Plank row 1..5 of "3.fwd".
struct PlankBox {
    int row;                // 0..4
    const BoxName* column;  // null for an option
    int option = -1;        // index into kPlankOptions
};

// An option name needs a whole plank number from 1 to 5 as its value, e.g. "sheer=3" gives row 2.
// Otherwise the name must be ROW.FIELD with a single digit 1..5, e.g. "3.fwd" gives row 2 and the
// fwd column. For ROW.FIELD names the value is not read.
PlankBox ParsePlankField(const std::string& name, const std::string& value) {
    for (int o = 0; o < 3; ++o) {
        if (name == kPlankOptions[static_cast<std::size_t>(o)]) {
            const double k = ScanNumber(value, name);
            if (k != std::floor(k) || k < 1 || k > 5) throw BravikError(name + " takes a plank number from 1 to 5");
            return {static_cast<int>(k) - 1, nullptr, o};
        }
    }
    const auto dot = name.find('.');
    const BoxName* column = dot == std::string::npos ? nullptr : Find(kPlankColumns, name.substr(dot + 1));
    const std::string row = dot == std::string::npos ? "" : name.substr(0, dot);
    if (column == nullptr || row.size() != 1 || row[0] < '1' || row[0] > '5')
        throw BravikError("unknown planks field \"" + name +
                          "\" (ROW.FIELD with ROW 1 to 5 and FIELD aft, mid, fwd, "
                          "angle; or sheer=K, transom-turn=K, bow-turn=K)");
    return {row[0] - '1', column, -1};
}

// Typing into a disabled box is refused with an error rather than silently ignored.
void Type(Control& box, const std::string& text, const std::string& name) {
    if (!box.enabled) throw BravikError("the box " + name + " is disabled");
    box.text = text;
}

}  // namespace

// The split is at the first '=', so "a=b=c" gives ("a", "b=c") and "length=" gives an empty value.
// A word that starts with '=' or has no '=' is rejected.
std::pair<std::string, std::string> KeyValue(const std::string& word) {
    const auto eq = word.find('=');
    if (eq == std::string::npos || eq == 0) throw BravikError("expected FIELD=VALUE, got \"" + word + "\"");
    return {word.substr(0, eq), word.substr(eq + 1)};
}

Fields KeyValues(const std::vector<std::string>& words) {
    Fields fields;
    for (const auto& w : words) fields.push_back(KeyValue(w));
    return fields;
}

std::string ScreenTitle(Form form) {
    if (form == Form::bouchain1) return "the bottom screen";
    if (form == Form::bouchain2) return "the planks screen";
    if (form == Form::bouchain3) return "the automatic planking screen";
    return std::string(FormName(form));
}

// Any form other than bouchain1 and bouchain2 is checked against the automatic planking names.
// Plank values are parsed here as well, so a bad option number fails before anything is typed.
void CheckScreenFields(Form form, const std::vector<std::string>& args) {
    for (const auto& [name, value] : KeyValues(args)) {
        if (form == Form::bouchain1) {
            if (Find(kBottomBoxes, name) == nullptr)
                throw BravikError("unknown bottom field \"" + name + "\" (fields: " + Names(kBottomBoxes) + ")");
        } else if (form == Form::bouchain2) {
            ParsePlankField(name, value);
        } else {
            if (Find(kAutoPlankBoxes, name) == nullptr)
                throw BravikError("unknown autoplank field \"" + name + "\" (fields: " + Names(kAutoPlankBoxes) + ")");
        }
    }
}

void TypeBottomFields(bouchain1& screen, const Fields& fields) {
    for (const auto& [name, value] : fields) {
        const BoxName* b = Find(kBottomBoxes, name);
        // Column 1 boxes run Text1_Change after the text is set; column 2 boxes only receive the
        // text.
        if (b->column == 1) {
            Type(screen.Text1[static_cast<std::size_t>(b->index)], value, name);
            screen.Text1_Change(b->index);
        } else {
            Type(screen.Text2[static_cast<std::size_t>(b->index)], value, name);
        }
    }
}

// Words are parsed twice, once in each pass. The first pass applies only the options, so every box
// typed in the second pass meets the enabled state those clicks produced.
void TypePlankFields(bouchain2& screen, const Fields& fields) {
    // Options first: the sheer decides which rows take input.
    for (const auto& [name, value] : fields) {
        const PlankBox p = ParsePlankField(name, value);
        if (p.option == 0)
            screen.OptShear_Click(p.row);
        else if (p.option == 1)
            screen.OptTableau_Click(p.row);
        else if (p.option == 2)
            screen.OptMarotte_Click(p.row);
    }
    for (const auto& [name, value] : fields) {
        const PlankBox p = ParsePlankField(name, value);
        if (p.column == nullptr) continue;
        const auto row = static_cast<std::size_t>(p.row);
        Control& box = p.column->column == 1   ? screen.Text1[row]
                       : p.column->column == 2 ? screen.Text2[row]
                       : p.column->column == 3 ? screen.Text3[row]
                                               : screen.Text4[row];
        Type(box, value, name);
    }
}

void TypeAutoPlankFields(bouchain3& screen, const Fields& fields) {
    for (const auto& [name, value] : fields) {
        const BoxName* b = Find(kAutoPlankBoxes, name);
        const auto i = static_cast<std::size_t>(b->index);
        Control& box = b->column == 0   ? screen.Text0
                       : b->column == 1 ? screen.Text1[i]
                       : b->column == 2 ? screen.Text2[i]
                                        : screen.Text4;
        Type(box, value, name);
    }
}

// Unknown names are rejected here rather than in CheckScreenFields. Each box runs its change
// handler and then its lost-focus handler, in that order, for every field.
void TypeOverlapFields(overlap1& screen, const Fields& fields) {
    for (const auto& [name, value] : fields) {
        const BoxName* b = Find(kOverlapBoxes, name);
        if (b == nullptr)
            throw BravikError("unknown overlap field \"" + name + "\" (fields: " + Names(kOverlapBoxes) + ", choice)");
        const auto i = static_cast<std::size_t>(b->index);
        if (b->column == 1) {
            screen.Text1[i].text = value;
            screen.Text1_Change(b->index);
            screen.Text1_LostFocus(b->index);
        } else if (b->column == 2) {
            screen.Text2[i].text = value;
            screen.Text2_Change(b->index);
            screen.Text2_LostFocus(b->index);
        } else {
            screen.Text3[i].text = value;
            screen.Text3_Change(b->index);
            screen.Text3_LostFocus(b->index);
        }
    }
}

// A box is reported when its back colour differs from kWhite. Plank boxes are named "1.aft"
// through "5.angle" row by row, matching the names ParsePlankField accepts.
std::vector<ShownField> CorrectedFields(Form form, const bouchain1& bottom, const bouchain2& planks,
                                        const bouchain3& autoPlanks) {
    std::vector<ShownField> shown;
    auto add = [&](const std::string& name, const Control& box) {
        if (box.backColour != kWhite) shown.push_back({name, box.text, box.backColour});
    };
    if (form == Form::bouchain1) {
        for (const auto& b : kBottomBoxes) {
            const auto i = static_cast<std::size_t>(b.index);
            add(b.name, b.column == 1 ? bottom.Text1[i] : bottom.Text2[i]);
        }
    } else if (form == Form::bouchain2) {
        for (std::size_t row = 0; row < 5; ++row) {
            const std::string r = std::to_string(row + 1) + ".";
            add(r + "aft", planks.Text1[row]);
            add(r + "mid", planks.Text2[row]);
            add(r + "fwd", planks.Text3[row]);
            add(r + "angle", planks.Text4[row]);
        }
    } else {
        for (const auto& b : kAutoPlankBoxes) {
            const auto i = static_cast<std::size_t>(b.index);
            add(b.name, b.column == 0   ? autoPlanks.Text0
                        : b.column == 1 ? autoPlanks.Text1[i]
                        : b.column == 2 ? autoPlanks.Text2[i]
                                        : autoPlanks.Text4);
        }
    }
    return shown;
}

}  // namespace bravik::cli
