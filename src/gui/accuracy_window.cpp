/*
 * A top-level window that reports, per developed panel, how well it will lie on the hull, and lets
 * the builder edit the verdict limits and the bend table. Every edit is checked first: a usable
 * value is saved to QSettings at once and Recompute rebuilds the report; an unusable one only
 * shows a message in problem_. While visible the window follows the program through Sync, which
 * recomputes only when the application's revision has moved. filling_ is raised while
 * ShowPreferences writes into the editors, so those writes are not taken for edits, and FitLabel
 * sizes the wrapping labels by hand.
 */
#include "gui/accuracy_window.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "accuracy/accuracy_report.h"
#include "app/error.h"
#include "gui/desktop_program.h"
#include "gui/screen_fit.h"

namespace bravik::gui {

namespace {

// Column order of the report; the headers and tips lists in Captions are read by these indices and
// must hold exactly kColumns entries in this order.
enum Column {
    kPanel,
    kVerdict,
    kWorstMm,
    kWorstWhere,
    kWorstPerMille,
    kPerMilleWhere,
    kRms,
    kArea,
    kRadius,
    kRadiusWhere,
    kAllowed,
    kColumns
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Cell background of the verdict column; a value outside the four cases falls through to white.
QColor VerdictColour(Verdict v) {
    switch (v) {
        case Verdict::Fair: return QColor(205, 240, 205);
        case Verdict::Forced: return QColor(255, 225, 150);
        case Verdict::NotDevelopable: return QColor(255, 185, 185);
        case Verdict::TooTightToBend: return QColor(255, 205, 165);
    }
    return Qt::white;
}

// Shared setup of the four limit boxes: three decimals, a floor of 0.001 so no limit can be zero,
// and the C locale so the decimal mark is a point whatever the system uses.
QDoubleSpinBox* Limit(QWidget* parent, const char* name) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLocale(QLocale::c());
    box->setDecimals(3);
    box->setRange(0.001, 1e6);
    box->setSingleStep(0.5);
    // A limit applies when the builder has finished typing it.
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

// With no width given, FitIntro measures from the window's own width, so the intro rewraps as the
// window is resized.
void AccuracyWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitIntro();
}

bool AccuracyWindow::eventFilter(QObject* watched, QEvent* event) {
    // A label's own width, once the layout has given it one, is the exact one.
    if (event->type() == QEvent::Resize) {
        if (watched == intro_) FitIntro(intro_->width());
        if (watched == tableLabel_) FitLabel(tableLabel_, tableLabel_->width());
    }
    return QWidget::eventFilter(watched, event);
}

// Example: a window 800 px wide with 11 px margins on each side and an average character of 7 px
// fits the intro to 800 − 22 − 7 = 771 px.
void AccuracyWindow::FitIntro(int width) {
    const QMargins margins = layout()->contentsMargins();
    // A character's width to spare, so that the wrap measured from the
    // window never takes fewer lines than the one the label paints.
    FitLabel(intro_, width > 0
                         ? width
                         : this->width() - margins.left() - margins.right() - intro_->fontMetrics().averageCharWidth());
}

// Both labels have a Fixed vertical policy, so the height set here is the one the layout gives
// them.
void AccuracyWindow::FitLabel(QLabel* label, int width) {
    // A label never answers a height below its minimum: measure without it.
    const int fitted = label->minimumHeight();
    label->setMinimumHeight(0);
    const int height = label->heightForWidth(width);
    // Nothing to do when no height is known or the label is already fixed at it. Returning here
    // also ends the chain in which setFixedHeight and activate resize the label and its Resize
    // event calls FitLabel again.
    if (height <= 0 || (fitted == height && label->maximumHeight() == height)) {
        label->setMinimumHeight(fitted);
        return;
    }
    label->setFixedHeight(height);
    // Applies the new height at once rather than at the next layout pass.
    layout()->activate();
}

AccuracyWindow::AccuracyWindow(QWidget* parent, DesktopProgram& program, AccuracyPreferences& preferences,
                               std::function<void()> changed)
    : QWidget(parent, Qt::Window), program_(program), preferences_(preferences), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("accuracy"));
    auto* layout = new QVBoxLayout(this);

    intro_ = new QLabel(this);
    intro_->setObjectName(QStringLiteral("intro"));
    intro_->setWordWrap(true);
    // Fixed vertical policy: only FitLabel decides the intro's height.
    intro_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The filter hands the label's own Resize events to eventFilter.
    intro_->installEventFilter(this);
    layout->addWidget(intro_);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("report"));
    tree_->setColumnCount(kColumns);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    // No eliding: with ResizeToContents each column widens to its full text instead.
    tree_->setTextElideMode(Qt::ElideNone);
    tree_->setAlternatingRowColors(false);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    layout->addWidget(tree_, 1);

    limits_ = new QGroupBox(this);
    // The limits beside the bend table, and under both, across the whole
    // width, how to write the table and what is wrong with it.
    auto* limitsLayout = new QVBoxLayout(limits_);
    auto* limitsRow = new QHBoxLayout;
    auto* grid = new QGridLayout;
    fairLabel_ = new QLabel(limits_);
    notDevelopableLabel_ = new QLabel(limits_);
    fairAnd_ = new QLabel(limits_);
    notDevelopableOr_ = new QLabel(limits_);
    fairMm_ = Limit(limits_, "fairMm");
    fairPerMille_ = Limit(limits_, "fairPerMille");
    notDevelopableMm_ = Limit(limits_, "notDevelopableMm");
    notDevelopablePerMille_ = Limit(limits_, "notDevelopablePerMille");
    grid->addWidget(fairLabel_, 0, 0);
    grid->addWidget(fairMm_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), limits_), 0, 2);
    grid->addWidget(fairAnd_, 0, 3);
    grid->addWidget(fairPerMille_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("‰"), limits_), 0, 5);
    grid->addWidget(notDevelopableLabel_, 1, 0);
    grid->addWidget(notDevelopableMm_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), limits_), 1, 2);
    grid->addWidget(notDevelopableOr_, 1, 3);
    grid->addWidget(notDevelopablePerMille_, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("‰"), limits_), 1, 5);
    defaults_ = new QPushButton(limits_);
    defaults_->setObjectName(QStringLiteral("defaults"));
    defaults_->setAutoDefault(false);
    grid->addWidget(defaults_, 2, 0);
    // An empty stretching row keeps the grid's rows at the top when the table beside it is taller.
    grid->setRowStretch(3, 1);
    limitsRow->addLayout(grid);

    tableLabel_ = new QLabel(limits_);
    tableLabel_->setObjectName(QStringLiteral("bendHelp"));
    tableLabel_->setWordWrap(true);
    tableLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tableLabel_->installEventFilter(this);
    table_ = new QPlainTextEdit(limits_);
    table_->setObjectName(QStringLiteral("bendTable"));
    // Tab moves focus on instead of typing a tab character into the table.
    table_->setTabChangesFocus(true);
    // At most six lines tall; longer tables scroll.
    table_->setMaximumHeight(table_->fontMetrics().lineSpacing() * 6);
    problem_ = new QLabel(limits_);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: rgb(190, 0, 0);"));
    limitsRow->addWidget(table_, 1);
    limitsLayout->addLayout(limitsRow);
    limitsLayout->addWidget(tableLabel_);
    limitsLayout->addWidget(problem_);
    // The report takes any height to spare; the limits only what they need.
    limits_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(limits_);

    // Every box change goes through LimitsEdited, which checks all four together.
    for (QDoubleSpinBox* box : {fairMm_, fairPerMille_, notDevelopableMm_, notDevelopablePerMille_})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { LimitsEdited(); });
    connect(table_, &QPlainTextEdit::textChanged, this, [this] { TableEdited(); });
    // Defaults: the built-in limits and an empty table, written to the editors under filling_ so
    // no edit handler runs, then saved, and the report rebuilt.
    connect(defaults_, &QPushButton::clicked, this, [this] {
        preferences_.thresholds = AccuracyThresholds();
        preferences_.bendTable.clear();
        ShowPreferences();
        problem_->clear();
        SaveAccuracyPreferences(preferences_);
        Recompute();
        if (changed_) changed_();
    });

    // Fills the editors before the window is first shown; the report itself waits for Open.
    ShowPreferences();
    // Wide enough for every column on a common screen.
    ResizeWithinScreen(this, {1480, 640});
}

// Recompute first, because Sync skips a hidden window and the report may date from before it was
// hidden.
void AccuracyWindow::Open() {
    Recompute();
    show();
    raise();
    activateWindow();
}

void AccuracyWindow::Sync() {
    // A hidden window is not recomputed; Open catches up.
    if (!isVisible()) return;
    if (program_.App().revision != shownRevision_) Recompute();
}

void AccuracyWindow::ShowPreferences() {
    // While filling_ is set, LimitsEdited and TableEdited return at once.
    filling_ = true;
    const AccuracyThresholds& t = preferences_.thresholds;
    fairMm_->setValue(t.fairMm);
    fairPerMille_->setValue(t.fairPerMille);
    notDevelopableMm_->setValue(t.notDevelopableMm);
    notDevelopablePerMille_->setValue(t.notDevelopablePerMille);
    // An empty stored table shows the built-in one in the current language; tableLanguage_ records
    // which language, so Recompute can redraw it after a switch.
    table_->setPlainText(
        Q(preferences_.bendTable.empty() ? BuiltInBendTableText(program_.App().Language) : preferences_.bendTable));
    tableLanguage_ = program_.App().Language;
    filling_ = false;
}

void AccuracyWindow::LimitsEdited() {
    if (filling_) return;
    // Built from all four boxes, so one edited value is checked against the other three as they
    // stand.
    AccuracyThresholds t;
    t.fairMm = fairMm_->value();
    t.fairPerMille = fairPerMille_->value();
    t.notDevelopableMm = notDevelopableMm_->value();
    t.notDevelopablePerMille = notDevelopablePerMille_->value();
    // Limits out of order are not applied: the boxes keep what was typed, while preferences_ keeps
    // the last usable set.
    if (!ThresholdsUsable(t)) {
        problem_->setText(Q(program_.App().Text(
            "Les limites « non développable » ne peuvent pas être plus petites que les limites « correct ».",
            "The \"not developable\" limits cannot be smaller than the \"fair\" ones.")));
        return;
    }
    problem_->clear();
    preferences_.thresholds = t;
    SaveAccuracyPreferences(preferences_);
    Recompute();
    if (changed_) changed_();
}

void AccuracyWindow::TableEdited() {
    if (filling_) return;
    const std::string text = table_->toPlainText().toStdString();
    try {
        // Parsed only to validate; Allowance parses the stored text again each time it is needed.
        BendAllowance::Parse(text);
    } catch (const BravikError& e) {
        // The table in use stays until the typed one can be read.
        problem_->setText(Q(program_.App().Text("Table de cintrage illisible : ", "Bend table not used: ")) +
                          Q(e.what()));
        return;
    }
    problem_->clear();
    // A text equal to the built-in table in either language is stored as empty, so it keeps
    // following the program's language and Allowance takes the built-in rule.
    preferences_.bendTable = IsBuiltInBendTableText(text) ? std::string() : text;
    SaveAccuracyPreferences(preferences_);
    Recompute();
    if (changed_) changed_();
}

void AccuracyWindow::Recompute() {
    Application& app = program_.App();
    // The report reads the design and the board's definition stage with the current allowance and
    // limits.
    report_ = MeasureDevelopmentAccuracy(app.design, program_.Board().definitionStage, preferences_.Allowance(),
                                         preferences_.thresholds);
    shownRevision_ = app.revision;
    // Redraws the editors only when the built-in table is on show and the language has changed
    // since; a typed table is left as written.
    if (preferences_.bendTable.empty() && tableLanguage_ != app.Language) ShowPreferences();
    Captions();
    FillReport();
}

void AccuracyWindow::Captions() {
    const Application& app = program_.App();
    const QString title = Q(app.Text("Précision des développés", "Development accuracy")) + QStringLiteral(" — ") +
                          Q(app.design.hullName);
    // Setters run only on a change, here and for the header texts below, so a recompute with the
    // same texts leaves them untouched.
    if (windowTitle() != title) setWindowTitle(title);
    const bool builtIn = preferences_.bendTable.empty();
    const QString bending =
        builtIn ? Q(app.Text("règle empirique pour le contreplaqué marine cintré à froid : rayon de 100 épaisseurs "
                             "dans le sens du fil, 150 en travers",
                             "rule of thumb for marine plywood bent cold: a radius of 100 thicknesses along the "
                             "face grain, 150 across it"))
                : Q(app.Text("la table de cintrage ci-dessous", "the bend table below"));
    intro_->setText(
        Q(app.Text("Comment chaque panneau développé se posera sur la coque. Pour le fond et les bordés : la "
                   "diagonale de chaque quadrilatère que le développement n'a pas utilisée, à plat moins sur la "
                   "coque ; pour les ponts : le bord le long de la ligne ; pour les tableaux : la distance de chaque "
                   "point à un même plan. Cintrage : ",
                   "How each developed panel will lie on the hull. Bottom and planks: the diagonal of each quad "
                   "that the development did not use, flat minus on the hull; half decks: the edge along the "
                   "line; transom and bow plate: how far each point lies from one plane. Bending: ")) +
        bending + QStringLiteral("."));
    // The new intro text may wrap to a different number of lines.
    FitIntro();
    const QStringList headers = {
        Q(app.Text("Panneau", "Panel")),
        Q(app.Text("Verdict", "Verdict")),
        Q(app.Text("Écart max (mm)", "Worst (mm)")),
        Q(app.Text("où", "where")),
        Q(app.Text("Écart max (‰)", "Worst (‰)")),
        Q(app.Text("où", "where")),
        Q(app.Text("Écart quadr. (mm)", "RMS (mm)")),
        Q(app.Text("Écart surface (cm²)", "Area diff. (cm²)")),
        Q(app.Text("Plus petit rayon (m)", "Smallest radius (m)")),
        Q(app.Text("où", "where")),
        Q(app.Text("Rayon admis (m)", "Allowed radius (m)")),
    };
    // An empty entry leaves that column without a tooltip.
    const QStringList tips = {
        {},
        {},
        Q(app.Text("Le plus grand écart, à plat moins sur la coque : positif, la forme découpée est plus longue.",
                   "The largest difference, flat minus on the hull: positive, the cut shape is longer.")),
        Q(app.Text("Les points de la ligne entre lesquels il se trouve, et son X sur la coque.",
                   "The points of the line it lies between, and its X on the hull.")),
        Q(app.Text("Le plus grand écart rapporté à la longueur mesurée, pour mille.",
                   "The largest difference as a part of the length measured, per mille.")),
        {},
        Q(app.Text("Écart quadratique moyen de toutes les mesures du panneau.",
                   "Root mean square of every difference measured on the panel.")),
        Q(app.Text("Surface développée moins surface du panneau sur la coque.",
                   "Developed area minus the panel's area on the hull.")),
        Q(app.Text("Le rayon le plus serré auquel la tôle doit se cintrer.",
                   "The tightest radius the sheet must bend to.")),
        {},
        Q(app.Text("D'après la table de cintrage et l'épaisseur donnée sur l'écran des épaisseurs et "
                   "recouvrements (Sauvegarde ▸ Développés DXF).",
                   "From the bend table and the thickness given on the thickness and overlap screen (Save ▸ "
                   "Development DXF).")),
    };
    for (int c = 0; c < kColumns; ++c) {
        if (tree_->headerItem()->text(c) != headers[c]) tree_->headerItem()->setText(c, headers[c]);
        tree_->headerItem()->setToolTip(c, tips[c]);
    }
    limits_->setTitle(Q(app.Text("Limites du verdict et cintrage", "Verdict limits and bending")));
    fairLabel_->setText(Q(app.Text("Correct si chaque écart est au plus de", "Fair when every difference is within")));
    fairAnd_->setText(Q(app.Text("et", "and")));
    notDevelopableLabel_->setText(Q(app.Text("Non développable au-delà de", "Not developable beyond")));
    notDevelopableOr_->setText(Q(app.Text("ou", "or")));
    defaults_->setText(Q(app.Text("Valeurs par défaut", "Defaults")));
    tableLabel_->setText(
        Q(app.Text("Table de cintrage : une ligne par épaisseur, « épaisseur  rayon dans le sens du "
                   "fil  rayon en travers », en mm ; entre deux lignes les rayons sont interpolés.",
                   "Bend table: one line per thickness, \"thickness  radius along the face grain  "
                   "radius across it\", in mm; between two lines the radii are interpolated.")));
    // Refits the bend help at its current width, as its text may have changed with the language.
    FitLabel(tableLabel_, tableLabel_->width());
}

void AccuracyWindow::FillReport() {
    const std::int16_t language = program_.App().Language;
    // Rebuilt from scratch each time; clear deletes the previous report's items.
    tree_->clear();
    // A report with no panels gets one spanning row saying the design has no lines yet.
    if (report_.panels.empty()) {
        auto* item = new QTreeWidgetItem(tree_);
        item->setFirstColumnSpanned(true);
        item->setText(0, Q(program_.App().Text("Aucun panneau : la carène n'a pas encore de lignes.",
                                               "No panel to report: the design has no lines yet.")));
        return;
    }
    for (const PanelAccuracy& p : report_.panels) {
        // Each panel gives two rows: its figures, then its verdict sentence spanning the row
        // beneath.
        const PanelCells c = AccuracyCells(p, language);
        auto* item = new QTreeWidgetItem(tree_);
        item->setText(kPanel, Q(PanelTitle(p, language)));
        item->setText(kVerdict, Q(VerdictTitle(p.verdict, language)));
        item->setBackground(kVerdict, VerdictColour(p.verdict));
        item->setText(kWorstMm, Q(c.worstMm));
        item->setText(kWorstWhere, Q(c.worstWhere));
        item->setText(kWorstPerMille, Q(c.worstPerMille));
        item->setText(kPerMilleWhere, Q(c.perMilleWhere));
        item->setText(kRms, Q(c.rmsMm));
        item->setText(kArea, Q(c.areaCm2));
        item->setText(kRadius, Q(c.radiusM));
        item->setText(kRadiusWhere, Q(c.radiusWhere));
        // Allowed radius with its note: the value alone when there is no note, the dash followed
        // by the note in brackets when the value is "-", otherwise value and note separated by a
        // space.
        item->setText(kAllowed, Q(c.allowedNote.empty() ? c.allowedM
                                  : c.allowedM == "-"   ? c.allowedM + " (" + c.allowedNote + ")"
                                                        : c.allowedM + " " + c.allowedNote));
        // Numeric columns are right-aligned so their digits line up.
        for (int col : {kWorstMm, kWorstPerMille, kRms, kArea, kRadius})
            item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = item->font(kPanel);
        bold.setBold(true);
        item->setFont(kPanel, bold);
        item->setFont(kVerdict, bold);

        auto* sentence = new QTreeWidgetItem(tree_);
        sentence->setFirstColumnSpanned(true);
        // Four leading spaces set the sentence in under its panel's name.
        sentence->setText(0, QStringLiteral("    ") + Q(VerdictSentence(p, report_.thresholds, language)));
        // Enabled only, so the sentence row cannot be selected.
        sentence->setFlags(Qt::ItemIsEnabled);
        sentence->setForeground(0, QColor(60, 60, 60));
    }
}

}  // namespace bravik::gui
