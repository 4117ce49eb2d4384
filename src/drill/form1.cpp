/*
 * Builds and runs the single-solution drill window: thirty draw rows with their answer boxes in
 * three columns of ten, the nine letter buttons, the rule line and the score panel, all laid out
 * in twips. commencer loads a list into the MoteurUnique engine, sets the title notes, fonts and
 * rule line, then draws the first page through nouvelleserie. corrigerserie sends the answers and
 * the rule settings to the engine and paints each corrected row from the result it returns.
 * numeroPage_ and pageDeLaCase_ are shared by the focus handlers and the correction, so an answer
 * box that got the focus on an earlier page is never judged on the current one.
 */
#include "drill/form1.h"

#include "application.h"
#include "core/nombres.h"
#include "core/polices.h"
#include "core/twips.h"
#include "drill/duree.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

using drill::couleurs::fond;
using core::policePoints;
using core::px;
using core::rectTwips;

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kTimes = QStringLiteral("Times New Roman");

// The five markers by Marqueur bit: picture file, size (twips), tooltip.
struct ImageMarqueur {
    const char *fichier;
    int taille;
    const char *infobulle;
};
// Indexed by marker bit m: corrigerserie shows row r's picture of entry m when bit (1u << m) of
// the row's marqueurs is set, and imagesParMarqueur must list the label vectors in this same
// order.
const ImageMarqueur kImages[drill::kNbMarqueurs] = {
    {"images/ods5_28x28.bmp", 440, "Entré en janvier 2008"},
    {"images/ods6_28x28.bmp", 440, "Entré en janvier 2012"},
    {"images/ods7_28x28.bmp", 440, "Entré en janvier 2016"},
    {"images/ppi_28x28.bmp", 420, "Participe passé invariable !"},
    {"images/inv_28x28.bmp", 420, "Mot invariable !"},
};

// Rows fill three columns of ten: r / 10 picks the column, 6840 twips apart. For r = 13 the draw
// starts at 480 + 6840 = 7320 and its answer at 3480 + 6840 = 10320, which leaves 180 twips after
// the 2820-wide draw box.
int gaucheTirage(int r)
{
    return 480 + 6840 * (r / 10);
}
int gaucheSolution(int r)
{
    return 3480 + 6840 * (r / 10);
}
// r % 10 picks the line within its column, 720 twips apart: r = 13 gives 840 + 3 * 720 = 3000.
int hautLigne(int r)
{
    return 840 + 720 * (r % 10);
}

void placer(QWidget *w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(rectTwips(gauche, haut, largeur, hauteur));
}

// A label only moves; adjustSize then sets its size from its text, so any width or height asked
// for a label is ignored.
void placer(QLabel *l, int gauche, int haut)
{
    l->move(px(gauche), px(haut));
    l->adjustSize();
}

void legende(QLabel *l, const QString &texte)
{
    l->setText(texte);
    l->adjustSize();
}

// Changes a copy of the box's font and sets it back, so only the strike-out flag changes and the
// family and size stay.
void barrer(QLineEdit *b, bool oui)
{
    QFont f = b->font();
    f.setStrikeOut(oui);
    b->setFont(f);
}

// The palette's Base colour, used to take a box back to its normal background after it has been
// painted.
QColor couleurSysteme()
{
    return QApplication::palette().color(QPalette::Base);
}

} // namespace

Form1::Form1(Application &app, QWidget *parent) : drill::FenetreExercice(app, parent)
{
    construire();
    chiffresEntiers();
    brancher();
    ordreTabulation();
}

void Form1::construire()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ENTRAINEMENT SCRABBLE - Varlune"));
    setFixedSize(px(20760), px(11160));
    // Both counts are kLignesPage, so the window has one answer box for each draw row.
    creerCommun(drill::MoteurUnique::kLignesPage, drill::MoteurUnique::kLignesPage);
    corriger->setText(QStringLiteral("Corriger (F12)"));
    quitter->setText(QStringLiteral("Retour au sommaire"));

    Command4 = new drill::Bouton(QStringLiteral("Changer de critère"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(true);
    Command4->setEnabled(false);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    auto etiquette = [this](const char *nom, const QString &texte) {
        auto *l = new QLabel(texte, this);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    voyant = etiquette("voyant", QString());
    Label7 = etiquette("Label7", QString());
    Label7->setTextFormat(Qt::RichText);
    Label8 = etiquette("Label8", QStringLiteral("Nombre de fautes :"));
    nbftot = etiquette("nbftot", QString());

    // The layout: left, top, width, height in twips (labels size themselves:
    // no width), font and size in points (none: the window's font).
    struct Place {
        QWidget *w;
        int gauche, haut, largeur, hauteur;
        const char *police;
        double points;
    };
    // Labels are listed with a zero width and height, since the loop below sizes them from their
    // text.
    const Place places[] = {
        {restart, 675, 8400, 2175, 615, "Arial", 12},
        {corriger, 16320, 8400, 1695, 615, "Arial", 12},
        {Command2, 13560, 8640, 135, 495, nullptr, 0},
        {recherche, 8040, 9480, 2820, 585, "Times New Roman", 20.25},
        {valider, 11040, 9555, 975, 465, "Arial", 12},
        {Label4, 675, 9300, 0, 0, "Arial", 12},
        {motsleft, 2640, 9240, 735, 390, "Arial", 12},
        {nbseries, 675, 9840, 0, 0, "Arial", 12},
        {Label5, 435, 10440, 0, 0, "Arial", 9.75},
        {seuiltxt, 2600, 10365, 255, 390, "Arial", 12},
        {Label6, 3000, 10440, 0, 0, "Arial", 9.75},
        {Command4, 435, 10755, 2895, 300, "Arial", 9.75},
        {voyant, 3720, 9960, 0, 0, nullptr, 0},
        {Label7, 9120, 10, 0, 0, "Arial", 20.25},
        {Command3, 16635, 0, 2175, 300, "Arial", 9.75},
        {police, 18840, 0, 0, 0, "Arial", 12},
        {quitter, 19080, 0, 1335, 600, "Arial", 12},
        {Label3, 18480, 8520, 0, 0, "Arial", 12},
        {Check1, 19440, 8535, 255, 255, nullptr, 0},
        {Label1, 18240, 9000, 0, 0, "Arial", 12},
        {temps, 19080, 9000, 615, 390, "Arial", 12},
        {Label2, 18240, 9480, 0, 0, "Arial", 12},
        {tempstot, 18960, 9480, 960, 390, "Arial", 12},
        {score, 16800, 9240, 0, 0, "Comic Sans MS", 14.25},
        {tps, 16800, 9840, 0, 0, "Comic Sans MS", 14.25},
        {Command5, 18480, 9960, 1455, 375, "Arial", 12},
        {Label8, 16560, 10440, 0, 0, "Arial", 12},
        {nbftot, 18720, 10440, 0, 0, "Arial", 12},
    };
    for (const Place &p : places) {
        if (p.police)
            p.w->setFont(policePoints(QString::fromLatin1(p.police), p.points));
        // A label only moves and takes its size from its text; every other widget gets the full
        // rectangle from its row.
        if (auto *l = qobject_cast<QLabel *>(p.w))
            placer(l, p.gauche, p.haut);
        else
            placer(p.w, p.gauche, p.haut, p.largeur, p.hauteur);
    }
    for (QLabel *l : {score, tps}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 192, 192));
        l->setPalette(p);
    }
    peindre(seuiltxt, QColor(255, 255, 255));
    // Its place lies within tile 8: kept beneath, it never hides a ninth
    // letter.
    Command2->lower();

    for (int r = 0; r < drill::MoteurUnique::kLignesPage; ++r) {
        // The draw boxes of rows 11 to 19 are 585 twips high, 30 more than every other box.
        placer(tirage[static_cast<size_t>(r)], gaucheTirage(r), hautLigne(r), 2820,
               r >= 11 && r <= 19 ? 585 : 555);
        placer(solution[static_cast<size_t>(r)], gaucheSolution(r), hautLigne(r), 2820, 555);
        solution[static_cast<size_t>(r)]->setFont(policePoints(QStringLiteral("Lucida Sans"), 18));
    }
    for (int k = 0; k < 9; ++k) {
        QPushButton *t = Command1[static_cast<size_t>(k)];
        placer(t, 6480 + 840 * k, 8400, 840, 840);
        t->setFont(policePoints(kArial, 27.75));
    }
    // These must match the button loop above: the first letter button at 6480 twips, each 840
    // wide.
    gauchelettre = 6480;
    largeurlettre = 840;

    std::array<std::vector<QLabel *> *, drill::kNbMarqueurs> images = imagesParMarqueur();
    for (int m = 0; m < drill::kNbMarqueurs; ++m) {
        // Gives each marker index the number in its labels' object names, so entry 0 builds
        // Image1_r, entry 1 Image4_r, entry 3 Image2_r, which agrees with the vector each goes
        // into through imagesParMarqueur.
        static const int numeros[drill::kNbMarqueurs] = {1, 4, 5, 2, 3};
        for (int r = 0; r < drill::MoteurUnique::kLignesPage; ++r) {
            auto *im = new QLabel(this);
            im->setObjectName(QStringLiteral("Image%1_%2").arg(numeros[m]).arg(r));
            im->setScaledContents(true);
            im->setToolTip(QString::fromUtf8(kImages[m].infobulle));
            im->hide();
            images[static_cast<size_t>(m)]->push_back(im);
        }
    }
}

std::array<std::vector<QLabel *> *, drill::kNbMarqueurs> Form1::imagesParMarqueur()
{
    // The order must follow kImages: ods5, ods6, ods7, then the participle and invariable markers.
    return {&Image1, &Image4, &Image5, &Image2, &Image3};
}

void Form1::ordreTabulation()
{
    // Tab goes through the fixed controls first, then the letter buttons from 7 down to 0, then
    // each column's ten draws followed by its ten answers; the ninth letter button comes last.
    std::vector<QWidget *> ordre{Command2, quitter, tempstot, temps, Check1, valider, recherche};
    for (int k = 7; k >= 0; --k)
        ordre.push_back(Command1[static_cast<size_t>(k)]);
    for (int c = 0; c < 3; ++c) {
        for (int r = 10 * c; r < 10 * c + 10; ++r)
            ordre.push_back(tirage[static_cast<size_t>(r)]);
        for (int r = 10 * c; r < 10 * c + 10; ++r)
            ordre.push_back(solution[static_cast<size_t>(r)]);
    }
    for (QWidget *w : {static_cast<QWidget *>(corriger), static_cast<QWidget *>(restart),
                       static_cast<QWidget *>(motsleft), static_cast<QWidget *>(seuiltxt),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4),
                       static_cast<QWidget *>(Command5), static_cast<QWidget *>(Command1[8])})
        ordre.push_back(w);
    // Each call links one widget to the next, so the whole vector becomes one tab chain in its own
    // order.
    for (size_t i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void Form1::paintEvent(QPaintEvent *e)
{
    drill::FenetreExercice::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // The base paint runs first so the two frames, around the left controls and around the score
    // panel, are drawn over it.
    p.drawRect(QRect(QPoint(px(480), px(8280)), QPoint(px(3480), px(10320))));
    p.drawRect(QRect(QPoint(px(16200), px(8280)), QPoint(px(20040), px(10800))));
}

// ---------------------------------------------------------------- loading

void Form1::commencer(const QString &fichier)
{
    const ContexteExercice &ctx = app_.contexte();
    titre_ = ctx.nombase;
    notes_.clear();

    const drill::MoteurUnique::Chargement ch = moteur.charger(fichier);
    // At most one note comes from loading: a missing file wins over the ignored-line count, and
    // zero ignored lines adds nothing.
    if (ch.introuvable)
        notes_ << QStringLiteral("(fichier introuvable)");
    else if (ch.ignorees == 1)
        notes_ << QStringLiteral("(1 ligne ignorée)");
    else if (ch.ignorees > 1)
        notes_ << QStringLiteral("(%1 lignes ignorées)").arg(ch.ignorees);
    majTitre();

    // Every draw and answer box shares one Times font, one point smaller when the engine reports a
    // long last draw.
    const QFont f = policePoints(kTimes, moteur.dernierTirageLong() ? 19 : 20);
    for (QLineEdit *t : tirage)
        t->setFont(f);
    for (QLineEdit *s : solution)
        s->setFont(f);
    peindre(tempstot, couleurSysteme());

    // The rule can only be changed for a revision run or when ctx.app is set; otherwise it is
    // fixed at one success and hidden from the indicator.
    if (ctx.toue == u"R" || ctx.app) {
        Command4->setEnabled(true);
        seuiltxt->setEnabled(true);
        voyant->show();
    } else {
        Command4->setEnabled(false);
        seuiltxt->setEnabled(false);
        legende(Label5, QStringLiteral("Eliminer un mot après"));
        seuiltxt->setText(QStringLiteral("1"));
        // Converts the label's right edge in pixels to twips by multiplying by 15, then leaves 120
        // twips: x = 29 and width = 150 give 179 * 15 + 120 = 2805, and the word after the field
        // goes at 3165.
        seuilGauche_ = (Label5->x() + Label5->width()) * 15 + 120;
        label6Gauche_ = seuilGauche_ + 360;
        legende(Label6, QStringLiteral("réussites."));
        placerLigneRegle();
        voyant->hide();
    }

    // A run of toue "E" draws a sample of nbechuni draws from the loaded list before the first
    // page.
    if (ctx.toue == u"E")
        moteur.echantillonner(app_.reglages().nbechuni, app_.hasard());

    chargerImages();
    nouvelleserie();
}

void Form1::placerLigneRegle()
{
    // Only the horizontal place changes; each widget keeps its own height on the rule line.
    seuiltxt->move(px(seuilGauche_), seuiltxt->y());
    Label6->move(px(label6Gauche_), Label6->y());
}

void Form1::chargerImages()
{
    std::array<std::vector<QLabel *> *, drill::kNbMarqueurs> images = imagesParMarqueur();
    for (int m = 0; m < drill::kNbMarqueurs; ++m) {
        // A missing picture leaves an empty frame that still carries its
        // tooltip.
        const QPixmap image(QString::fromLatin1(kImages[m].fichier));
        for (int r = 0; r < drill::MoteurUnique::kLignesPage; ++r) {
            QLabel *im = (*images[static_cast<size_t>(m)])[static_cast<size_t>(r)];
            im->setPixmap(image);
            im->setFrameShape(image.isNull() ? QFrame::Box : QFrame::NoFrame);
            // The marker sits just right of the answer box, 60 twips past its 2820-twip width and
            // 60 below the row's top.
            placer(im, gaucheSolution(r) + 2820 + 60, hautLigne(r) + 60, kImages[m].taille,
                   kImages[m].taille);
        }
    }
}

void Form1::majTitre()
{
    const auto texte = [this](const QString &separateur) {
        // The title is escaped because Label7 uses rich text; the notes go in a span sized to
        // Arial 12 pixels.
        QString t = titre_.toHtmlEscaped();
        if (!notes_.isEmpty())
            t += separateur
                 + QStringLiteral("<span style=\"font-size:%1px\">%2</span>")
                       .arg(policePoints(kArial, 12).pixelSize())
                       .arg(notes_.join(u' ').toHtmlEscaped());
        return t;
    };
    legende(Label7, texte(QStringLiteral(" ")));
    // Notes that would run under the buttons at the top right go to a line
    // of their own, above the first row.
    if (Label7->geometry().right() >= Command3->x())
        legende(Label7, texte(QStringLiteral("<br>")));
}

// ---------------------------------------------------------------- pages

bool Form1::ligneAvecTirage(int ligne) const
{
    return moteur.ligneRemplie(ligne);
}

QString Form1::lettresDuTirage(const QString &tir) const
{
    // Only a draw longer than nine characters loses its '+' signs: "ABCDEFGH+I" becomes
    // "ABCDEFGHI", while a draw of nine or fewer keeps any '+'.
    if (tir.size() > 9) {
        QString s = tir;
        return s.remove(u'+');
    }
    return tir;
}

int Form1::longueurMax(const QLineEdit *box) const
{
    // -1 means no length limit: a "rallong" run, or a box that is neither the search box nor an
    // answer box.
    if (app_.contexte().typ == u"rallong")
        return -1;
    const int ligne = box == recherche ? casecourante : indexSolution(box);
    if (ligne < 0)
        return -1;
    // The limit is the length of the draw text as shown in the row's box, so a '+' in it counts
    // too.
    return static_cast<int>(tirage[static_cast<size_t>(ligne)]->text().size());
}

bool Form1::toucheCase(int i, int touche)
{
    if (touche == Qt::Key_Down) {
        Command2_Click();
        return true;
    }
    if (touche == Qt::Key_Up) {
        // Wraps around the thirty boxes: Up from box 0 goes to (0 + 30 - 1) % 30 = 29.
        donnerFocus(solution[static_cast<size_t>((i + nbCases() - 1) % nbCases())]);
        return true;
    }
    return false;
}

void Form1::nouvelleserie()
{
    const int n = drill::MoteurUnique::kLignesPage;
    std::array<std::vector<QLabel *> *, drill::kNbMarqueurs> images = imagesParMarqueur();
    for (int r = 0; r < n; ++r) {
        for (auto *liste : images)
            (*liste)[static_cast<size_t>(r)]->hide();
        for (QLineEdit *b : {tirage[static_cast<size_t>(r)], solution[static_cast<size_t>(r)]}) {
            b->setToolTip(QString());
            b->setFrame(true);
        }
    }
    // The words left are shown before the engine draws the new page.
    motsleft->setText(QString::number(moteur.nbtirages));
    score->hide();
    tps->hide();

    // c is the number of rows the engine filled; rows from c on keep empty draws, and
    // ligneAvecTirage reports them from the engine.
    const int c = moteur.nouvellePage(app_.hasard());
    lettre = -1;
    for (int r = 0; r < n; ++r) {
        tirage[static_cast<size_t>(r)]->clear();
        solution[static_cast<size_t>(r)]->clear();
        barrer(solution[static_cast<size_t>(r)], false);
    }
    for (int r = 0; r < c; ++r)
        tirage[static_cast<size_t>(r)]->setText(moteur.tirageDeLigne(r));

    retirerSablier();
    peindre(seuiltxt, couleurSysteme());
    corriger->setEnabled(true);
    restart->setEnabled(false);
    // A new page number makes pageDeLaCase_ stale for any box that still holds the focus from the
    // page before.
    ++numeroPage_;
    donnerFocus(solution[0], true);
    peindre(temps, couleurSysteme());
    // Both the countdown and its starting value are set here, since corrigerserie shows their
    // difference as the page's time.
    tempsserie = tempsrestant = 30 * app_.reglages().tempsparmot;
    Timer1->start();
    // Timer2 keeps running from page to page; it is only started when it is not already active.
    if (!Timer2->isActive())
        Timer2->start();
}

// ---------------------------------------------------------------- rule

bool Form1::regleSecondes() const
{
    // The rule reads seconds while Label6 says "secondes." and successes while it says
    // "réussites.", so the label's first letter is the rule's state.
    return Label6->text().startsWith(u's');
}

double Form1::seuil() const
{
    return core::lireNombre(seuiltxt->text());
}

void Form1::Command4_Click()
{
    // Switching to seconds moves the field and its word 1100 twips right, after the longer label,
    // and sets the default to 5; switching back recomputes the place from the label's width and
    // sets 1.
    if (Label6->text().startsWith(u'r')) {
        legende(Label5, QStringLiteral("Eliminer un mot trouvé en moins de"));
        seuilGauche_ += 1100;
        seuiltxt->setText(QStringLiteral("5"));
        label6Gauche_ += 1100;
        legende(Label6, QStringLiteral("secondes."));
    } else {
        legende(Label5, QStringLiteral("Eliminer un mot après"));
        legende(Label6, QStringLiteral("réussites."));
        seuilGauche_ = (Label5->x() + Label5->width()) * 15 + 120;
        seuiltxt->setText(QStringLiteral("1"));
        label6Gauche_ = seuilGauche_ + 350;
    }
    placerLigneRegle();
}

void Form1::entreeCaseSecondes(int)
{
    // The page is recorded even under the success rule, since corrigerserie also reads it to know
    // whether the current box belongs to this page.
    pageDeLaCase_ = numeroPage_;
    if (regleSecondes()) {
        tempscase = 0;
        Timer3->start();
    }
}

void Form1::sortieCaseSecondes(int i, bool versRecherche)
{
    Timer3->stop();
    // A box entered on an earlier page was not answered on this one; a box
    // left for the search box gets its answer from there, through "Valider",
    // which judges it then (it would otherwise fail every row the search
    // box fills, and the row "Valider" passes through on its way back).
    if (!pageEnCours() || !moteur.ligneRemplie(i) || !regleSecondes() || versRecherche
        || pageDeLaCase_ != numeroPage_)
        return;
    // A box is judged as it is left: the engine gets its text, the time it held the focus and the
    // threshold, and returns the indicator to show.
    afficherVoyant(moteur.juger(i, solution[static_cast<size_t>(i)]->text(), tempscase, seuil()));
}

void Form1::afficherVoyant(drill::Voyant v)
{
    // Any other Voyant value leaves the indicator's last text in place.
    if (v == drill::Voyant::OK)
        legende(voyant, QStringLiteral("OK"));
    else if (v == drill::Voyant::NON)
        legende(voyant, QStringLiteral("NON"));
}

void Form1::remettreCompteARebours()
{
    // Only the remaining time is reset; tempsserie keeps the page's start value, so the time shown
    // at correction still counts from the start of the page.
    tempsrestant = 30 * app_.reglages().tempsparmot;
}

// ---------------------------------------------------------------- correction

void Form1::corrigerserie()
{
    if (!pageEnCours())
        return;
    // Timer3 stops too, so the current box's time ends with the correction.
    Timer1->stop();
    Timer3->stop();
    peindre(temps, drill::couleurs::rouge);
    restart->setEnabled(true);

    const ContexteExercice &ctx = app_.contexte();
    drill::ReglesCorrection regles;
    regles.toue = ctx.toue;
    regles.typ = ctx.typ;
    regles.util = ctx.util;
    regles.app = ctx.app;
    regles.secondes = regleSecondes();
    regles.seuil = seuil();
    // Only a box still holding the focus was never left, hence never judged.
    regles.casecourante = pageDeLaCase_ == numeroPage_ ? casecourante : -1;
    regles.tempscase = tempscase;
    QStringList reponses;
    for (QLineEdit *s : solution)
        reponses << s->text();

    const drill::Correction c = moteur.corriger(reponses, regles);
    afficherVoyant(c.voyant);
    corriger->setEnabled(false);

    std::array<std::vector<QLabel *> *, drill::kNbMarqueurs> images = imagesParMarqueur();
    for (int r = 0; r < c.lignes; ++r) {
        const drill::LigneCorrigee &l = c.rangees[static_cast<size_t>(r)];
        QLineEdit *t = tirage[static_cast<size_t>(r)];
        QLineEdit *s = solution[static_cast<size_t>(r)];
        for (int m = 0; m < drill::kNbMarqueurs; ++m)
            if (l.marqueurs & (1u << m))
                (*images[static_cast<size_t>(m)])[static_cast<size_t>(r)]->show();
        t->setToolTip(l.infobulleTirage);
        s->setToolTip(l.infobulleSolution);
        if (l.plat) {
            t->setFrame(false);
            s->setFrame(false);
        }
        // A right answer keeps the typed text and only gets the right colour; the row goes on to
        // the next one.
        if (l.juste) {
            peindre(s, drill::couleurs::juste);
            continue;
        }
        // A wrong answer is replaced by the engine's answer text, struck out when it says so, and
        // the draw box is repainted with the right colour too.
        peindre(s, drill::couleurs::faux);
        s->setText(l.texteSolution);
        barrer(s, l.barre);
        t->setText(l.texteTirage);
        peindre(t, drill::couleurs::juste);
    }
    // The revision note is added only once, however many pages fail to save.
    if (c.revisionEchouee && !notes_.contains(QStringLiteral("(révision non enregistrée)"))) {
        notes_ << QStringLiteral("(révision non enregistrée)");
        majTitre();
    }

    if (c.finDeListe)
        finDeListe();

    // Shows found over the rows drawn, for example "27/30" when three of thirty are wrong.
    legende(score, QStringLiteral("%1/%2").arg(c.trouves).arg(c.lignes));
    score->show();
    ++nbseriesfaites;
    legende(nbseries, QStringLiteral("%1 série(s) déjà réalisée(s).").arg(nbseriesfaites));
    legende(nbftot, QString::number(moteur.nbfautes));
    // The countdown's own count: its text is stale until the page's first
    // tick.
    legende(tps, drill::CalcDuree(tempsserie - tempsrestant));
    tps->show();
}

void Form1::finDeListe()
{
    // The end-of-list message is shown before the score is written, without the sound first.
    afficherFinDeListe(/*sonDAbord=*/false);

    const ContexteExercice &ctx = app_.contexte();
    // Only a failure adds a note to the title; any other result leaves the title unchanged.
    if (moteur.enregistrerFin(QDateTime::currentDateTime(), ctx.toue, ctx.util)
        == drill::Historique::Echec) {
        notes_ << QStringLiteral("(score non enregistré)");
        majTitre();
    }
}
