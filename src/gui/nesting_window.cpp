/*
 * Builds the nesting window: setting controls above a splitter holding the layout picture and a
 * text summary. Nest reads the controls, stores them, has the program confirm a request, runs the
 * nesting and keeps the result together with a fingerprint of the design taken at that moment.
 * Refresh, run on each program refresh while the window is visible and before it opens, rewrites
 * every caption in the interface language, relabels the picture when the language changed and
 * marks it stale once the fingerprint no longer matches. Save nests again first when the layout is
 * missing or stale.
 */
#include "gui/nesting_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

#include "app/error.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "gui/nesting_settings_store.h"
#include "gui/nesting_view.h"
#include "gui/screen_fit.h"
#include "nesting/nesting_error.h"
#include "nesting/nesting_words.h"

namespace bravik::gui {

namespace {

// The sheet sizes most plywood is sold in, length × width in mm.
struct SheetSize {
    double length, width;
};
// Their order matches the combo's first entries.
constexpr SheetSize kCommonSizes[] = {{2440, 1220}, {2500, 1250}, {3050, 1525}};
// Equal to the count of kCommonSizes, so the combo's four entries are the three sizes and Other
// size.
constexpr int kOtherSize = 3;  // the combo's last entry

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Six significant digits without trailing zeros: 2440 shows as "2440", 6.5 as "6.5".
QString Number(double v) { return QString::number(v, 'g', 6); }

QDoubleSpinBox* SpinBox(QWidget* parent, const char* name, double most, int decimals) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Wide ranges: a value that cannot work is refused with a message
    // saying why, not silently changed by the box.
    box->setRange(0, most);
    box->setDecimals(decimals);
    // With keyboard tracking off, valueChanged fires when editing ends, not at each keystroke.
    box->setKeyboardTracking(false);
    return box;
}

// Entries start empty; Refresh gives them their text in the interface language.
QComboBox* Combo(QWidget* parent, const char* name, int entries) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < entries; ++i) combo->addItem(QString());
    return combo;
}

}  // namespace

NestingWindow::NestingWindow(DesktopProgram& program) : QWidget(nullptr, Qt::Window), program_(program) {
    setObjectName(QStringLiteral("nesting"));
    ResizeWithinScreen(this, {1200, 900});

    sheetSize_ = Combo(this, "sheetSize", 4);
    for (int i = 0; i < kOtherSize; ++i)
        sheetSize_->setItemText(i,
                                Number(kCommonSizes[i].length) + QStringLiteral(" × ") + Number(kCommonSizes[i].width));
    sheetLength_ = SpinBox(this, "sheetLength", 99999, 1);
    sheetWidth_ = SpinBox(this, "sheetWidth", 99999, 1);
    gap_ = SpinBox(this, "gap", 9999, 1);
    joint_ = Combo(this, "joint", 2);
    scarfRatio_ = SpinBox(this, "scarfRatio", 999, 1);
    decks_ = Combo(this, "decks", 3);
    cut_ = Combo(this, "cut", 3);
    nest_ = new QPushButton(this);
    nest_->setObjectName(QStringLiteral("Nest"));
    nest_->setAutoDefault(false);
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Save"));
    save_->setAutoDefault(false);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    message_->hide();
    view_ = new NestingView(this);
    view_->setObjectName(QStringLiteral("layout"));
    summary_ = new QPlainTextEdit(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setReadOnly(true);
    summary_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Captions are collected in creation order, which must match the texts list in Refresh: sheet,
    // gap, joint, ratio, decks, cut.
    auto caption = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        captions_.push_back(label);
        return label;
    };
    auto* settings = new QGridLayout;
    settings->addWidget(caption("sheetCaption"), 0, 0);
    auto* size = new QHBoxLayout;
    size->addWidget(sheetSize_);
    size->addWidget(sheetLength_);
    size->addWidget(new QLabel(QStringLiteral("×"), this));
    size->addWidget(sheetWidth_);
    size->addWidget(new QLabel(QStringLiteral("mm"), this));
    size->addStretch();
    settings->addLayout(size, 0, 1);
    settings->addWidget(caption("gapCaption"), 0, 2);
    auto* gap = new QHBoxLayout;
    gap->addWidget(gap_);
    gap->addWidget(new QLabel(QStringLiteral("mm"), this));
    gap->addStretch();
    settings->addLayout(gap, 0, 3);
    settings->addWidget(caption("jointCaption"), 1, 0);
    auto* joint = new QHBoxLayout;
    joint->addWidget(joint_);
    joint->addWidget(caption("ratioCaption"));
    joint->addWidget(scarfRatio_);
    joint->addWidget(new QLabel(QStringLiteral(": 1"), this));
    joint->addStretch();
    settings->addLayout(joint, 1, 1);
    settings->addWidget(caption("decksCaption"), 1, 2);
    settings->addWidget(decks_, 1, 3);
    settings->addWidget(caption("cutCaption"), 2, 2);
    settings->addWidget(cut_, 2, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(nest_);
    buttons->addWidget(save_);
    buttons->addStretch();
    settings->addLayout(buttons, 2, 0, 1, 2);
    settings->setColumnStretch(1, 1);
    settings->setColumnStretch(3, 1);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(view_);
    split->addWidget(summary_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({560, 220});
    split->setChildrenCollapsible(false);

    auto* top = new QVBoxLayout(this);
    top->addLayout(settings);
    top->addWidget(message_);
    top->addWidget(split, 1);

    // Loading the settings before the connections below keeps the loaded values from firing them;
    // ShowSettings sets the ratio's enabled state itself for that reason.
    ShowSettings(LoadNestingSettings());
    // activated fires only on a user's choice, so sizeTyped setting the index does not call back
    // into SheetSizeChosen.
    connect(sheetSize_, &QComboBox::activated, this, &NestingWindow::SheetSizeChosen);
    // Picks the entry whose length and width both match, or Other size; while SheetSizeChosen sets
    // the length first it may pass through Other size until the width matches.
    auto sizeTyped = [this] {
        int match = kOtherSize;
        for (int i = 0; i < kOtherSize; ++i)
            if (sheetLength_->value() == kCommonSizes[i].length && sheetWidth_->value() == kCommonSizes[i].width)
                match = i;
        sheetSize_->setCurrentIndex(match);
    };
    connect(sheetLength_, &QDoubleSpinBox::valueChanged, this, sizeTyped);
    connect(sheetWidth_, &QDoubleSpinBox::valueChanged, this, sizeTyped);
    // Index 0 is Scarf; only a scarf joint uses the ratio.
    connect(joint_, &QComboBox::currentIndexChanged, this, [this](int index) { scarfRatio_->setEnabled(index == 0); });
    connect(nest_, &QPushButton::clicked, this,
            [this] { program_.RunEvent("nesting.Nest_Click", [this] { Nest(); }); });
    connect(save_, &QPushButton::clicked, this,
            [this] { program_.RunEvent("nesting.Save_Click", [this] { Save(); }); });
    connect(&program_, &DesktopProgram::Refreshed, this, [this] {
        if (isVisible()) Refresh();
    });
}

void NestingWindow::ShowSettings(const NestingSettings& s) {
    sheetLength_->setValue(s.stock.sheetLength);
    sheetWidth_->setValue(s.stock.sheetWidth);
    gap_->setValue(s.stock.gap);
    // Joint index 0 is Scarf and 1 Butt strap; decks 0 None, 1 At the sheer, 2 At every line.
    joint_->setCurrentIndex(s.stock.joint == JointKind::Scarf ? 0 : 1);
    scarfRatio_->setValue(s.stock.scarfRatio);
    scarfRatio_->setEnabled(s.stock.joint == JointKind::Scarf);
    decks_->setCurrentIndex(s.decks == DeckChoice::None ? 0 : s.decks == DeckChoice::Sheer ? 1 : 2);
    // Cut index 0 stands for an empty lapStrake, 1 for plain, 2 for lap strake.
    cut_->setCurrentIndex(!s.lapStrake ? 0 : *s.lapStrake ? 2 : 1);
}

NestingSettings NestingWindow::Settings() const {
    NestingSettings s;
    s.stock.sheetLength = sheetLength_->value();
    s.stock.sheetWidth = sheetWidth_->value();
    s.stock.gap = gap_->value();
    s.stock.joint = joint_->currentIndex() == 1 ? JointKind::Butt : JointKind::Scarf;
    s.stock.scarfRatio = scarfRatio_->value();
    s.decks = decks_->currentIndex() == 1   ? DeckChoice::Sheer
              : decks_->currentIndex() == 2 ? DeckChoice::All
                                            : DeckChoice::None;
    // Index 0 leaves lapStrake as default-constructed, as ShowSettings shows an empty lapStrake at
    // index 0.
    if (cut_->currentIndex() == 1)
        s.lapStrake = false;
    else if (cut_->currentIndex() == 2)
        s.lapStrake = true;
    return s;
}

void NestingWindow::SheetSizeChosen(int index) {
    // Other size and an index of −1 change nothing.
    if (index < 0 || index >= kOtherSize) return;
    sheetLength_->setValue(kCommonSizes[index].length);
    sheetWidth_->setValue(kCommonSizes[index].width);
}

// Gathers everything of the design the layout depends on; a different fingerprint marks the shown
// layout stale.
NestingWindow::Fingerprint NestingWindow::Take() const {
    const Application& app = program_.App();
    const HullDesign& d = app.design;
    Fingerprint f;
    f.linesRevision = d.linesRevision;
    f.hullName = d.hullName;
    f.overlapChoice = d.overlapChoice;
    f.definitionStage = program_.Board().definitionStage;
    f.values = {d.transomThickness, d.bowPlateThickness};
    // Bounded by kMaxLine as well, so a large lastLine cannot read past the last line.
    for (int k = 0; k <= d.lastLine && k <= kMaxLine; ++k) {
        f.values.push_back(d.plankThickness(k));
        // Each line adds its plank thickness and 91 lap widths, at points 0 to 90.
        for (int i = 0; i <= 90; ++i) f.values.push_back(d.lapWidth(k, i));
    }
    return f;
}

// With no layout shown there is nothing to be stale.
bool NestingWindow::Stale() const { return shown_ && !(shown_->fingerprint == Take()); }

void NestingWindow::ShowMessage(const std::string& text) {
    message_->setText(Q(text));
    // An empty text hides the message line.
    message_->setVisible(!text.empty());
}

void NestingWindow::Nest() {
    const NestingSettings settings = Settings();
    // Stored before validation, so a refused setting is still remembered for the next run.
    StoreNestingSettings(settings);
    ShowMessage({});
    std::optional<NestRequest> request;
    try {
        ValidateStock(settings.stock);
        request = ConfirmNestRequest(program_.App(), program_.Board(), program_, settings);
        // A declined request keeps whatever layout was shown before.
        if (!request) return;
        BusyPointer busy(program_);
        // Paint the pointer before the seconds of work.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Layout layout;
        layout.result = RunNesting(program_.App().design, *request);
        layout.request = *request;
        layout.drawing = DrawLayout(layout.result.parts, layout.result.layout, request->stock);
        // The fingerprint is taken when the nesting ran, for Stale to compare with later.
        layout.fingerprint = Take();
        shown_ = std::move(layout);
    } catch (const BravikError& e) {
        // A refused setting or a part too big for the sheets: nothing to show.
        shown_.reset();
        view_->Clear();
        summary_->clear();
        ShowMessage(MessageIn(e, program_.App().Language));
        return;
    }
    // ShowLayout skips when the language equals the last one shown, so this forces it to relabel
    // the new layout.
    shownLanguage_ = -1;
    ShowLayout();
}

void NestingWindow::Save() {
    // A missing or stale layout is nested first; if that leaves no layout, nothing is saved.
    if (!shown_ || Stale()) {
        Nest();
        if (!shown_) return;
    }
    SaveNestingDrawing(program_.App(), program_, program_, [this] { return shown_->drawing; });
}

void NestingWindow::ShowLayout() {
    const std::int16_t language = program_.App().Language;
    // Labels and summary are rebuilt only for a new layout or a change of language.
    if (!shown_ || shownLanguage_ == language) return;
    shownLanguage_ = language;
    const bool fr = language == kFrench;
    const NestResult& r = shown_->result;
    QStringList labels;
    for (const LabelSpot& spot : shown_->drawing.labels) {
        if (spot.blank >= 0) {
            const Blank& b = r.layout.blanks[spot.blank];
            // Blank 0 of 6 mm on 2 sheets reads "Blank 1 — 6 mm — 2 sheets"; one sheet drops the
            // plural s.
            labels << (fr ? QStringLiteral("Panneau abouté %1 — %2 mm — %3 feuille%4")
                          : QStringLiteral("Blank %1 — %2 mm — %3 sheet%4"))
                          .arg(spot.blank + 1)
                          .arg(Number(b.thickness))
                          .arg(b.sheets)
                          .arg(b.sheets == 1 ? "" : "s");
        } else {
            // A part's label place refers to a placement, which names the part.
            const NestPart& part = r.parts[r.layout.placements[spot.placement].part];
            labels << Q(PartLabelIn(part, language)) + QStringLiteral(" — ") + Number(part.thickness) +
                          QStringLiteral(" mm");
        }
    }
    view_->SetLayout(shown_->drawing, labels);
    QStringList lines;
    for (const std::string& line : SummaryLines(r.parts, r.layout, r.summary, shown_->request.stock, language))
        lines << Q(line);
    summary_->setPlainText(lines.join('\n'));
}

void NestingWindow::Refresh() {
    const Application& app = program_.App();
    auto T = [&app](const char* french, const char* english) { return QString::fromUtf8(app.Text(french, english)); };
    setWindowTitle(T("Imbrication sur feuilles", "Nesting on sheets") + QStringLiteral(" — ") + Q(app.design.hullName));
    const std::pair<const char*, const char*> texts[] = {
        {"Feuilles :", "Sheets:"}, {"Trait de scie :", "Saw gap:"}, {"Joints :", "Joints:"},
        {"rapport", "ratio"},      {"Ponts :", "Decks:"},           {"Découpe des bordés :", "Plank cut:"},
    };
    // Indexes captions_ and texts together, so their orders must agree.
    for (std::size_t i = 0; i < captions_.size(); ++i) captions_[i]->setText(T(texts[i].first, texts[i].second));
    sheetSize_->setItemText(kOtherSize, T("Autre format", "Other size"));
    joint_->setItemText(0, T("Enture", "Scarf"));
    joint_->setItemText(1, T("Couvre-joint", "Butt strap"));
    decks_->setItemText(0, T("Aucun", "None"));
    decks_->setItemText(1, T("Au livet", "At the sheer"));
    decks_->setItemText(2, T("À chaque lisse", "At every line"));
    cut_->setItemText(0, T("Comme l'écran des épaisseurs", "As on the thickness screen"));
    cut_->setItemText(1, T("Simple", "Plain"));
    cut_->setItemText(2, T("Clin (à recouvrement)", "Lap strake"));
    nest_->setText(T("Imbriquer", "Nest"));
    save_->setText(T("Enregistrer le DXF…", "Save DXF…"));
    view_->SetHint(T("Cliquez sur Imbriquer pour disposer les pièces développées sur les feuilles.",
                     "Press Nest to lay the developed parts on the sheets."));
    nest_->setToolTip(T("Dispose les pièces développées sur le moins de feuilles possible",
                        "Lay the developed parts on as few sheets as possible"));
    // The captions' new lengths take effect now, not at the next event.
    layout()->activate();
    // Relabels the picture and summary when the language changed since the last layout was shown.
    ShowLayout();
    view_->SetStale(Stale() ? T("La carène a changé depuis cette imbrication : cliquez sur Imbriquer pour la refaire.",
                                "The hull has changed since this layout: press Nest to lay it out again.")
                            : QString());
}

void InstallNesting(DesktopProgram& program, BoardWindow& board) {
    auto* window = new NestingWindow(program);
    // Made without a parent, then reparented as a Window: a separate top-level window that the
    // board owns.
    window->setParent(&board, Qt::Window);
    board.Bind("tmenu_Nesting", [window] {
        // Refreshed only while visible, the window is brought up to date before it shows.
        window->Refresh();
        window->show();
        window->raise();
        window->activateWindow();
    });
    // Saves the DXF from the stored settings, without the window's controls.
    board.Bind("fmenu_S_Nesting",
               [&program] { SaveNestingDxf(program.App(), program.Board(), program, program, LoadNestingSettings()); });
}

}  // namespace bravik::gui
