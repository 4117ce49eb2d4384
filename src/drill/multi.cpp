/*
 * Builds and runs the window of the multi-solution drill. construire places the shared controls,
 * fifty answer cells in five columns of ten rows and three marker pictures per cell, all
 * positioned in twips. commencer loads a list into the MoteurMulti engine, sets fonts, pause state
 * and threshold box, samples in "E" runs and opens the first page. nouvelleserie fills a new
 * page's draws. corrigerserie hands every cell's text to the engine and paints verdicts, revealed
 * solutions, markers, notes and scores. Cells are numbered column × 10 + row, and keyboard moves
 * stay within the nbsol columns in use.
 */
#include "drill/multi.h"

#include "application.h"
#include "core/nombres.h"
#include "core/polices.h"
#include "core/twips.h"
#include "drill/duree.h"
#include "drill/moteurunique.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

using core::policePoints;
using core::px;
using core::rectTwips;
using drill::MoteurMulti;

namespace {

constexpr int kLignes = MoteurMulti::kLignesPage;
// Five columns of ten rows, 50 cells.
constexpr int kCases = MoteurMulti::kColonnesMax * kLignes;

// Row 3's top is 600 + 3·480 = 2040 twips.
int hautLigne(int r)
{
    return 600 + 480 * r;
}
// Column 0 starts at 1920 twips and column 4 at 9600; the draws sit left of column 0, at 240.
int gaucheColonne(int c)
{
    return 1920 * (c + 1);
}

void legende(QLabel *l, const QString &texte)
{
    l->setText(texte);
    l->adjustSize();
}

// The palette's base colour, used to put boxes back to their normal background.
QColor couleurSysteme()
{
    return QApplication::palette().color(QPalette::Base);
}

// The window's 22 x 22 marker pictures: white lower-case letters on a
// coloured square, one or two lines.
QPixmap imageMarqueur(const QString &haut, const QString &bas, const QColor &fond)
{
    constexpr int cote = 22;
    QPixmap image(cote, cote);
    image.fill(fond);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // Two-line pictures use 9 pixels so both lines fit in 22.
    f.setPixelSize(bas.isEmpty() ? 10 : 9);
    p.setFont(f);
    if (bas.isEmpty()) {
        p.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, haut);
    } else {
        // The upper line sits at the bottom of the top half (12 pixels high), the lower line at
        // the top of the bottom half.
        p.drawText(QRect(0, 0, cote, cote / 2 + 1), Qt::AlignHCenter | Qt::AlignBottom, haut);
        p.drawText(QRect(0, cote / 2, cote, cote / 2), Qt::AlignHCenter | Qt::AlignTop, bas);
    }
    return image;
}

} // namespace

Multi::Multi(Application &app, QWidget *parent) : drill::FenetreExercice(app, parent)
{
    construire();
    chiffresEntiers();
    brancher();
    // Runs last, since the tab chain links widgets that construire has created.
    ordreTabulation();
}

QString Multi::CalcDuree(int TpsSec)
{
    return drill::CalcDuree(TpsSec);
}

void Multi::construire()
{
    setObjectName(QStringLiteral("Multi"));
    setWindowTitle(QStringLiteral("ENTRAINEMENT SCRABBLE"));
    setFixedSize(px(17145), px(11310));
    creerCommun(kLignes, kCases);
    corriger->setText(QStringLiteral("Corriger(F12)"));
    quitter->setText(QStringLiteral("Sommaire"));
    Command2->hide();

    auto etiquette = [this](const char *nom, const QString &texte) {
        auto *l = new QLabel(texte, this);
        l->setObjectName(QString::fromLatin1(nom));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    Label7 = etiquette("Label7", QStringLiteral("Nombre de fautes :"));
    Label8 = etiquette("Label8", QString());
    nbftotal = etiquette("nbftotal", QString());

    // The layout: left, top, width, height in twips (labels size themselves:
    // no width); controls without a font keep the window's.
    struct Place {
        QWidget *w;
        int gauche, haut, largeur, hauteur;
    };
    // A width and height of 0 belong to labels, which are only moved and then sized to their text.
    const Place places[] = {
        {restart, 200, 6000, 1455, 375},
        {corriger, 8880, 6000, 1095, 375},
        {Command2, 9480, 8160, 135, 495},
        {Label8, 195, 6600, 0, 0},
        {recherche, 3960, 6840, 1600, 350},
        {valider, 5640, 6840, 975, 350},
        {Label4, 195, 7005, 0, 0},
        {motsleft, 1440, 6960, 495, 285},
        {nbseries, 195, 7440, 0, 0},
        {Label5, 200, 7920, 0, 0},
        {seuiltxt, 1800, 7920, 255, 225},
        {Label6, 2160, 7920, 0, 0},
        {Command3, 9600, 0, 1455, 255},
        {police, 9360, 0, 0, 0},
        {quitter, 10080, 8040, 1215, 495},
        {Label3, 10560, 6000, 0, 0},
        {Check1, 10200, 6000, 255, 255},
        {Label1, 10005, 6360, 0, 0},
        {temps, 10485, 6360, 495, 285},
        {Label2, 10005, 6720, 0, 0},
        {tempstot, 10485, 6720, 735, 285},
        {score, 9120, 6720, 0, 0},
        {tps, 9120, 7080, 0, 0},
        {Command5, 10080, 7080, 975, 255},
        {Label7, 8820, 7560, 0, 0},
        {nbftotal, 10320, 7560, 0, 0},
    };
    const QFont titre = policePoints(QStringLiteral("MS Sans Serif"), 9.75);
    Label8->setFont(titre);
    for (QLabel *l : {score, tps}) {
        l->setFont(policePoints(QStringLiteral("MS Sans Serif"), 9.75, true));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
        l->setPalette(p);
    }
    for (const Place &p : places) {
        if (auto *l = qobject_cast<QLabel *>(p.w)) {
            l->move(px(p.gauche), px(p.haut));
            l->adjustSize();
        } else {
            p.w->setGeometry(rectTwips(p.gauche, p.haut, p.largeur, p.hauteur));
        }
    }
    // The look-alike of the layout's font runs wider than it: the label
    // before the draws-left box is narrowed until its colon shows.
    for (int etirement = 98; Label4->geometry().right() >= motsleft->x() && etirement >= 70;
         etirement -= 2) {
        // The stretch drops from 98 by steps of 2. It stops once the label ends left of motsleft,
        // or at 70 even if it still overlaps.
        QFont f = Label4->font();
        f.setStretch(etirement);
        Label4->setFont(f);
        Label4->adjustSize();
    }
    peindre(seuiltxt, QColor(255, 128, 255));

    for (int r = 0; r < kLignes; ++r)
        tirage[static_cast<size_t>(r)]->setGeometry(rectTwips(240, hautLigne(r), 1500, 350));
    for (int i = 0; i < kCases; ++i)
        solution[static_cast<size_t>(i)]->setGeometry(
            rectTwips(gaucheColonne(i / kLignes), hautLigne(i % kLignes), 1500, 350));
    // Nine letter buttons, 600 twips apart from 2640. gauchelettre and largeurlettre repeat these
    // two values and must follow if the buttons move.
    for (int k = 0; k < 9; ++k) {
        QPushButton *t = Command1[static_cast<size_t>(k)];
        t->setGeometry(rectTwips(2640 + 600 * k, 6000, 600, 600));
        t->setFont(policePoints(QStringLiteral("Arial"), 20.25));
    }
    gauchelettre = 2640;
    largeurlettre = 600;

    struct Marqueur {
        std::vector<QLabel *> *images;
        int numero;
        int decalage; // twips below the row's top
        QPixmap image;
        const char *infobulle;
    };
    const Marqueur marqueurs[] = {
        {&Image1, 1, 10,
         imageMarqueur(QStringLiteral("ods"), QStringLiteral("5"), QColor(51, 153, 102)),
         "Entré en janvier 2008"},
        {&Image2, 2, 0, imageMarqueur(QStringLiteral("ppi"), QString(), QColor(255, 0, 0)),
         "Participe passé invariable !"},
        {&Image3, 3, 0, imageMarqueur(QStringLiteral("inv"), QString(), QColor(255, 0, 0)),
         "Mot invariable !"},
    };
    for (const Marqueur &m : marqueurs) {
        for (int i = 0; i < kCases; ++i) {
            // Cell 23 is column 2, row 3: its picture starts at 5760 + 1485 twips across and at
            // 2040 plus the marker's offset down.
            auto *im = new QLabel(this);
            im->setObjectName(QStringLiteral("Image%1_%2").arg(m.numero).arg(i));
            im->setPixmap(m.image);
            im->setToolTip(QString::fromUtf8(m.infobulle));
            // Against the right edge of the cell, on its row.
            im->setGeometry(px(gaucheColonne(i / kLignes) + 1500 - 15),
                            px(hautLigne(i % kLignes) + m.decalage), m.image.width(),
                            m.image.height());
            // Hidden until corrigerserie shows it from the cell's marker bits.
            im->hide();
            m.images->push_back(im);
        }
    }
}

void Multi::ordreTabulation()
{
    std::vector<QWidget *> ordre{quitter, tempstot, temps, Check1, valider, recherche};
    for (QLineEdit *t : tirage)
        ordre.push_back(t);
    for (int r = 0; r < kLignes; ++r)
        for (int c = 0; c < MoteurMulti::kColonnesMax; ++c)
            ordre.push_back(solution[static_cast<size_t>(c * kLignes + r)]);
    for (QWidget *w : {static_cast<QWidget *>(corriger), static_cast<QWidget *>(restart),
                       static_cast<QWidget *>(motsleft), static_cast<QWidget *>(seuiltxt),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command5)})
        ordre.push_back(w);
    // The letter buttons come last, from the ninth back to the first.
    for (int k = 8; k >= 0; --k)
        ordre.push_back(Command1[static_cast<size_t>(k)]);
    for (size_t i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void Multi::paintEvent(QPaintEvent *e)
{
    drill::FenetreExercice::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Frame around the timing and score controls, from 8760, 5880 to 11280, 7920 twips.
    p.drawRect(QRect(QPoint(px(8760), px(5880)), QPoint(px(11280), px(7920))));
}

// ---------------------------------------------------------------- loading

void Multi::commencer(const QString &fichier)
{
    const ContexteExercice &ctx = app_.contexte();
    titre_ = ctx.nombase;
    notes_.clear();

    const MoteurMulti::Chargement ch = moteur.charger(fichier);
    // At most one load note: a missing file hides the count of ignored lines.
    if (ch.introuvable)
        notes_ << QStringLiteral("(fichier introuvable)");
    else if (ch.ignorees == 1)
        notes_ << QStringLiteral("(1 ligne ignorée)");
    else if (ch.ignorees > 1)
        notes_ << QStringLiteral("(%1 lignes ignorées)").arg(ch.ignorees);
    majTitre();

    // The smaller size when the last draw loaded has nine characters or more.
    const QFont f = policePoints(QStringLiteral("Georgia"), moteur.dernierTirageLong() ? 10 : 11);
    for (QLineEdit *t : tirage)
        t->setFont(f);
    for (int i = 0; i < nbCases(); ++i)
        solution[static_cast<size_t>(i)]->setFont(f);
    // A window left paused starts paused: the columns this list adds too.
    const bool enPause = Command5->text() == u"Reprendre";
    // Pause is read from the pause button's text.
    for (int i = 0; i < nbCases(); ++i)
        solution[static_cast<size_t>(i)]->setReadOnly(enPause);
    peindre(tempstot, couleurSysteme());
    // The rule is always the success count; its threshold is the user's to
    // change only in revision or learning mode, and keeps its text between
    // drills.
    seuiltxt->setEnabled(ctx.toue == u"R" || ctx.app);

    // Sets the page time for this list's column count and hides the cells beyond it.
    reglerduree();
    // In "E" runs the sample size is the setting that matches nbsol.
    if (ctx.toue == u"E")
        moteur.echantillonner(moteur.tailleEchantillon(app_.reglages()), app_.hasard());
    nouvelleserie();
}

void Multi::majTitre()
{
    // Title, a space, then the notes: "Base (1 ligne ignorée) (score non enregistré)".
    QString t = titre_;
    if (!notes_.isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + notes_.join(u' ');
    legende(Label8, t);
}

void Multi::ajouterNote(const QString &note)
{
    // A note already shown is not added again, so repeated failures leave one note.
    if (notes_.contains(note))
        return;
    notes_ << note;
    majTitre();
}

// ---------------------------------------------------------------- pages

bool Multi::ligneAvecTirage(int ligne) const
{
    return !tirage[static_cast<size_t>(ligne)]->text().isEmpty();
}

QString Multi::lettresDuTirage(const QString &tir) const
{
    QString s = tir;
    // The '+' signs are dropped: "AB+C" gives "ABC".
    return s.remove(u'+');
}

int Multi::longueurMax(const QLineEdit *box) const
{
    // A cell's text is capped at the length of its row's draw.
    const int i = indexSolution(box);
    if (i < 0) // the search box is not capped
        return -1;
    return static_cast<int>(tirage[static_cast<size_t>(ligneDeCase(i))]->text().size());
}

int Multi::caseSuivante(int i) const
{
    // With nbsol 3: cell 5 goes to 15, cell 25 (last used column, row 5) goes to 6, and cell 29
    // wraps to 0.
    const int c = i / kLignes, r = i % kLignes, L = moteur.nbsol - 1;
    if (c < L)
        return (c + 1) * kLignes + r;
    return r < kLignes - 1 ? r + 1 : 0;
}

bool Multi::toucheCase(int i, int touche)
{
    // Recorded for every key, handled or not.
    casecourante = i;
    const int c = i / kLignes, r = i % kLignes, L = moteur.nbsol - 1;
    int vers = -1;
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        vers = caseSuivante(i);
        break;
    case Qt::Key_Left:
        // Left from column 0 wraps to the last column in use, same row.
        vers = c > 0 ? (c - 1) * kLignes + r : L * kLignes + r;
        break;
    case Qt::Key_Down:
        // Down follows the numbering, so cell 9 goes to 10, the top of the next column. The last
        // cell goes back to the top of the last column in use.
        vers = i == L * kLignes + kLignes - 1 ? L * kLignes : i + 1;
        break;
    case Qt::Key_Up:
        // Up from cell 0 goes to 9; otherwise cell 10 goes to 9, the bottom of the previous
        // column.
        vers = i == 0 ? kLignes - 1 : i - 1;
        break;
    default:
        // Other keys are left to the caller.
        return false;
    }
    donnerFocus(solution[static_cast<size_t>(vers)]);
    return true;
}

void Multi::reglerduree()
{
    // Ten rows of nbsol words: 6 seconds per word with 3 columns gives 180 seconds.
    tempsserie = tempsrestant = moteur.tempsPage(app_.reglages().tempsparmot);
    // nouvelleserie first shows all fifty cells, then this hides those past the columns in use.
    for (int i = nbCases(); i < kCases; ++i)
        solution[static_cast<size_t>(i)]->hide();
}

void Multi::nouvelleserie()
{
    for (QLineEdit *t : tirage) {
        t->setToolTip(QString());
        t->setFrame(true);
    }
    for (int i = 0; i < kCases; ++i) {
        Image1[static_cast<size_t>(i)]->hide();
        Image2[static_cast<size_t>(i)]->hide();
        Image3[static_cast<size_t>(i)]->hide();
        QLineEdit *s = solution[static_cast<size_t>(i)];
        s->setToolTip(QString());
        s->setFrame(true);
        s->show();
    }
    motsleft->setText(QString::number(moteur.nbtirages));
    score->hide();
    tps->hide();

    // Draws are written only into the page's rows; the rows below stay empty.
    const int lignes = moteur.nouvellePage(app_.hasard());
    lettre = -1;
    for (QLineEdit *t : tirage)
        t->clear();
    for (int i = 0; i < nbCases(); ++i) {
        QLineEdit *s = solution[static_cast<size_t>(i)];
        s->clear();
        QFont f = s->font();
        f.setStrikeOut(false);
        s->setFont(f);
    }
    for (int r = 0; r < lignes; ++r)
        tirage[static_cast<size_t>(r)]->setText(moteur.tirageDeLigne(r));

    retirerSablier();
    peindre(seuiltxt, couleurSysteme());
    peindre(temps, couleurSysteme());
    corriger->setEnabled(true);
    restart->setEnabled(false);
    reglerduree();
    donnerFocus(solution[0], true);
    Timer1->start();
    // Timer2 is started once and left running across pages.
    if (!Timer2->isActive())
        Timer2->start();
}

// ---------------------------------------------------------------- correction

double Multi::seuil() const
{
    // Read at each correction, so editing the box during a run changes later eliminations.
    return core::lireNombre(seuiltxt->text());
}

void Multi::corrigerserie()
{
    if (!pageEnCours())
        return;
    Timer1->stop();
    peindre(temps, drill::couleurs::rouge);
    restart->setEnabled(true);
    corriger->setEnabled(false);

    const ContexteExercice &ctx = app_.contexte();
    drill::ReglesMulti regles;
    regles.toue = ctx.toue;
    regles.util = ctx.util;
    regles.app = ctx.app;
    regles.seuil = seuil();
    QStringList cases;
    // All fifty cells are sent, hidden ones included; the engine reads only the first nsol cells
    // of each row.
    for (QLineEdit *s : solution)
        cases << s->text();

    const drill::CorrectionMulti c = moteur.corriger(cases, regles);
    for (int r = 0; r < c.lignes; ++r) {
        const drill::RangeeMulti &l = c.rangees[static_cast<size_t>(r)];
        tirage[static_cast<size_t>(r)]->setToolTip(l.infobulleTirage);
        for (int k = 0; k < l.nsol; ++k) {
            const int i = r + kLignes * k;
            QLineEdit *s = solution[static_cast<size_t>(i)];
            if (l.juste[static_cast<size_t>(k)]) {
                peindre(s, drill::couleurs::juste);
                continue;
            }
            peindre(s, drill::couleurs::tirageNormal);
            // A revealed solution is never cut back to the draw's length.
            const QSignalBlocker sansPlafond(s);
            // The engine has replaced a wrong cell's text with a missing solution.
            s->setText(c.cases[static_cast<size_t>(i)]);
            s->setCursorPosition(0);
        }
    }
    for (QLineEdit *t : tirage)
        peindre(t, drill::couleurs::tirageNormal);
    // Distinct missed words over cells shown so far, e.g. "3/60".
    legende(nbftotal, QStringLiteral("%1/%2").arg(moteur.nbfautes).arg(moteur.nbmots));
    if (c.revisionEchouee)
        ajouterNote(QStringLiteral("(révision non enregistrée)"));

    if (c.finDeListe)
        finDeListe();

    for (int i = 0; i < nbCases(); ++i) {
        const auto n = static_cast<size_t>(i);
        // Only the Ods5, Vbi and Inv bits have pictures.
        Image1[n]->setVisible(c.marqueurs[n] & drill::MarqueurOds5);
        Image2[n]->setVisible(c.marqueurs[n] & drill::MarqueurVbi);
        Image3[n]->setVisible(c.marqueurs[n] & drill::MarqueurInv);
        if (c.notee[n]) {
            solution[n]->setToolTip(c.notes[n]);
            // A cell with a note loses its frame as the visible sign of its tooltip.
            solution[n]->setFrame(false);
        }
    }
    legende(score, QStringLiteral("%1/%2").arg(c.trouves).arg(c.lignes));
    score->show();
    ++nbseriesfaites;
    legende(nbseries, QStringLiteral("%1 série(s) déjà réalisée(s).").arg(nbseriesfaites));
    // The countdown's own count: its text is stale until the page's first
    // tick.
    legende(tps, CalcDuree(tempsserie - tempsrestant));
    tps->show();
}

void Multi::finDeListe()
{
    afficherFinDeListe(/*sonDAbord=*/true);

    const ContexteExercice &ctx = app_.contexte();
    // Only a failed record adds a note.
    if (moteur.enregistrerFin(QDateTime::currentDateTime(), ctx.toue, ctx.util)
        == drill::Historique::Echec)
        ajouterNote(QStringLiteral("(score non enregistré)"));
}
