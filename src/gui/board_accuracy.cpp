/*
 * Measures how far each developed panel strays from the designed hull and reports it in the board
 * window's status bar, optionally colouring the plan as well. Developed keeps the report together
 * with the lines revision and definition stage it was measured at, and Sync drops it as soon as
 * either of them changes. ColoursSwitched either redraws the developments through the board's own
 * clicks or records the switch so that the status can say when the colours will show. StatusText
 * reads the kept report first, then the recorded switch, and returns an empty text when neither is
 * set.
 */
#include "gui/board_accuracy.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <cmath>

#include "accuracy/accuracy_wording.h"
#include "accuracy/coloured_developments.h"
#include "drawing/development_view.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"

namespace bravik::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// What a panel that is not fair is off by, in a few words.
QString Why(const PanelAccuracy& p) {
    // A panel too tight to bend cites its tightest radius against the allowed one, in metres to
    // three decimals; any other verdict cites the signed worst difference, so a worstMm of 1.234
    // reads "+1.23 mm".
    if (p.verdict == Verdict::TooTightToBend)
        return QStringLiteral("R %1 m < %2 m").arg(p.tightest.radius, 0, 'f', 3).arg(p.allowedRadius, 0, 'f', 3);
    return QStringLiteral("%1 mm").arg(QString::asprintf("%+.2f", p.worstMm));
}

}  // namespace

BoardAccuracy::BoardAccuracy(DesktopProgram& program, BoardWindow& board, const AccuracyPreferences& preferences)
    : QObject(&board), program_(program), preferences_(preferences) {
    // Parented to the board, so the label goes with the window; a stretch of 1 lets it take the
    // free width of the status bar.
    status_ = new QLabel(&board);
    status_->setObjectName(QStringLiteral("accuracyStatus"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    board.statusBar()->addWidget(status_, 1);
    // Redraw lines clears the developments, and with them what was said of them.
    if (auto* redraw = qobject_cast<QPushButton*>(board.Controls().Widget("dessine")))
        connect(redraw, &QPushButton::clicked, this, [this] {
            // With the report gone, Sync leaves the status empty unless switched_ still holds a
            // colours message.
            developed_.reset();
            Sync();
        });
}

void BoardAccuracy::Developed() {
    HullDesign& d = program_.App().design;
    const int stage = program_.Board().definitionStage;
    DevelopmentAccuracy report =
        MeasureDevelopmentAccuracy(d, stage, preferences_.Allowance(), preferences_.thresholds);
    if (preferences_.colours) {
        QImageSurface& plan = program_.Plan1();
        DrawColouredDevelopments(d, report, plan, plan.TwipsPerPixel(), program_.App().Language);
        // The outlines over the colours, as Develop drew them.
        DrawDevelopments(d, stage, plan);
    }
    developed_ = std::move(report);
    // The revision and stage kept here are what Sync compares against to tell that the report no
    // longer matches the lines.
    linesRevision_ = d.linesRevision;
    stage_ = stage;
    // The colours message spoke of the next Develop, which has now run.
    switched_.reset();
}

void BoardAccuracy::ColoursSwitched() {
    // This first Sync drops a stale report, so the redraw below runs only for developments that
    // still match the lines.
    Sync();
    if (developed_) {
        dessin& board = program_.Board();
        // Drawn afresh, as Redraw lines then Develop would.
        board.dessine_Click();
        board.Developer_Click();
        return;
    }
    // With nothing developed, the switch is only noted; the second Sync then puts its message into
    // the status bar.
    switched_ = preferences_.colours;
    Sync();
}

void BoardAccuracy::Sync() {
    if (developed_ &&
        (program_.App().design.linesRevision != linesRevision_ || program_.Board().definitionStage != stage_))
        developed_.reset();
    const QString text = StatusText();
    if (status_->text() != text) status_->setText(text);
}

QString BoardAccuracy::StatusText() const {
    const Application& app = program_.App();
    const std::int16_t language = app.Language;
    if (!developed_) {
        if (!switched_) return {};
        return *switched_
                   ? Q(app.Text("Couleurs de précision : elles s'affichent au prochain « Développer ».",
                                "Accuracy colours on: they show from the next Develop."))
                   : Q(app.Text("Couleurs de précision retirées : « Redessiner » puis « Développer » pour "
                                "les développés sans couleurs.",
                                "Accuracy colours off: Redraw lines, then Develop, for the plain developments."));
    }
    // The panels Develop draws: the bottom, the planks, the transom and the bow plate.
    std::vector<const PanelAccuracy*> drawn;
    for (const PanelAccuracy& p : developed_->panels)
        if (p.kind != PanelKind::Deck) drawn.push_back(&p);
    const QString head = Q(app.Text("Développer : ", "Develop: "));
    if (drawn.empty()) return head + Q(app.Text("aucun panneau.", "no panel."));
    // A single panel gets its full explaining sentence; several get a summary.
    if (drawn.size() == 1) {
        const PanelAccuracy& p = *drawn.front();
        return head + Q(PanelTitle(p, language)) + QStringLiteral(" ") + Q(VerdictTitle(p.verdict, language)) +
               QStringLiteral(" — ") + Q(VerdictSentence(p, developed_->thresholds, language));
    }
    QStringList notFair;
    double worst = 0;
    for (const PanelAccuracy* p : drawn) {
        // The worst diagonal is the largest absolute difference over the strip panels only: strips
        // at -0.3 and 0.2 mm give 0.3000, and with no strips it stays 0.
        if (p->kind == PanelKind::Strip) worst = std::max(worst, std::abs(p->worstMm));
        if (p->verdict != Verdict::Fair)
            notFair << Q(PanelTitle(*p, language)) + QStringLiteral(" ") + Q(VerdictTitle(p->verdict, language)) +
                           QStringLiteral(" (") + Why(*p) + QStringLiteral(")");
    }
    const int count = static_cast<int>(drawn.size());
    if (notFair.isEmpty())
        return head + QString::fromUtf8(app.Text("les %1 panneaux dessinés sont corrects (pire diagonale %2 mm).",
                                                 "all %1 panels drawn are fair (worst diagonal %2 mm)."))
                          .arg(count)
                          .arg(worst, 0, 'f', 4);
    // For example, 5 panels drawn with 2 of them not fair read "3 of 5 panels fair; " followed by
    // the two panels with their reasons.
    return head +
           QString::fromUtf8(app.Text("%1 panneaux corrects sur %2 ; ", "%1 of %2 panels fair; "))
               .arg(count - notFair.size())
               .arg(count) +
           notFair.join(QStringLiteral(", ")) + QStringLiteral(".");
}

}  // namespace bravik::gui
