/*
 * The shared base of the two drill windows. creerCommun builds the controls and the one-second
 * timers, the subclass places them, then chiffresEntiers fits the clock boxes and brancher
 * installs the filters and signals, in that order. A single event filter routes keys (F12, F8,
 * Enter to the default button, lower-case letters raised to capitals). It also keeps a logical
 * focus, focusLogique_, apart from Qt's, so that the enter and leave handlers of boxes run exactly
 * once per move. donnerFocus also runs them when Qt sends no event. The subclass supplies the
 * drill itself through the virtual hooks, and pageEnCours reads its state from the corriger
 * button.
 */
#include "drill/fenetreexercice.h"

#include "application.h"
#include "core/twips.h"
#include "drill/son.h"
#include "menu/form3.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <qdrawutil.h>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <cmath>
#include <utility>

namespace drill {

void Bouton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString texte = opt.text;
    if (graphique_) {
        // The style would shade the colour; it is painted as it is, inside
        // a plain raised edge that sinks while pressed.
        p.fillRect(rect(), palette().color(QPalette::Button));
        // The last argument sinks the edge while the button is held down.
        qDrawWinButton(&p, rect(), palette(), isDown());
        if (hasFocus()) {
            QStyleOptionFocusRect f;
            f.initFrom(this);
            // The focus frame sits 3 pixels inside the edge, over the flat colour.
            f.rect = rect().adjusted(3, 3, -3, -3);
            f.backgroundColor = palette().color(QPalette::Button);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, f);
        }
    } else {
        // The style draws only the bezel here, so the caption is drawn once, below, with word
        // wrapping for both kinds of button.
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
    }
    // TextShowMnemonic turns a single "&" into an underline marker, which is why afficherlettres
    // doubles it.
    style()->drawItemText(&p, rect().adjusted(2, 1, -2, -1),
                          Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, opt.palette,
                          isEnabled(), texte, QPalette::ButtonText);
}

FenetreExercice::FenetreExercice(Application &app, QWidget *parent) : QWidget(parent), app_(app) {}

FenetreExercice::~FenetreExercice() = default;

QColor FenetreExercice::couleur(const QWidget *w)
{
    // Reads the same role peindre writes, so couleur(w) after peindre(w, c) gives c.
    return w->palette().color(w->backgroundRole());
}

void FenetreExercice::peindre(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    w->setPalette(p);
}

bool FenetreExercice::pageEnCours() const
{
    // Whether a page is open is read from corriger's enabled state: the subclass must enable
    // corriger while a page runs and disable it once corrected. F12, the focus handlers, the
    // clocks and the pause all rely on this.
    return corriger->isEnabled();
}

void FenetreExercice::creerCommun(int lignes, int cases)
{
    auto boite = [this](const QString &nom) {
        auto *b = new QLineEdit(this);
        b->setObjectName(nom);
        b->setAlignment(Qt::AlignCenter);
        return b;
    };
    auto bouton = [this](const QString &nom, const QString &texte) {
        auto *b = new Bouton(texte, this);
        b->setObjectName(nom);
        b->setAutoDefault(true); // Enter presses a button that has the focus
        return b;
    };
    auto etiquette = [this](const QString &nom, const QString &texte) {
        auto *l = new QLabel(texte, this);
        l->setObjectName(nom);
        l->setTextFormat(Qt::PlainText);
        return l;
    };

    // Draw rows are read-only: they show a draw and are never typed in.
    for (int r = 0; r < lignes; ++r) {
        QLineEdit *t = boite(QStringLiteral("tirage_%1").arg(r));
        t->setReadOnly(true);
        peindre(t, couleurs::tirageNormal);
        tirage.push_back(t);
    }
    for (int i = 0; i < cases; ++i) {
        QLineEdit *s = boite(QStringLiteral("solution_%1").arg(i));
        peindre(s, couleurs::solutionNormale);
        solution.push_back(s);
    }
    // Exactly nine tiles, matching afficherlettres' limit of nine characters.
    for (int k = 0; k < 9; ++k) {
        auto *t = bouton(QStringLiteral("Command1_%1").arg(k), QString());
        t->setGraphique(true);
        peindre(t, couleurs::tuile);
        Command1[static_cast<size_t>(k)] = t;
    }
    restart = bouton(QStringLiteral("restart"), QStringLiteral("Nouvelle série(F8)"));
    // restart and corriger start disabled, so neither F8 nor F12 acts before the subclass opens a
    // page.
    restart->setEnabled(false);
    corriger = bouton(QStringLiteral("corriger"), QString());
    corriger->setEnabled(false);
    Command2 = bouton(QStringLiteral("Command2"), QStringLiteral("Command2"));
    recherche = boite(QStringLiteral("recherche"));
    peindre(recherche, couleurs::solutionNormale);
    valider = bouton(QStringLiteral("valider"), QStringLiteral("Valider"));
    Label4 = etiquette(QStringLiteral("Label4"), QStringLiteral("Tirages restants :"));
    motsleft = boite(QStringLiteral("motsleft"));
    motsleft->setEnabled(false);
    nbseries = etiquette(QStringLiteral("nbseries"), QStringLiteral("0 série déjà réalisée"));
    Label5 = etiquette(QStringLiteral("Label5"), QStringLiteral("Eliminer un mot après "));
    seuiltxt = boite(QStringLiteral("seuiltxt"));
    seuiltxt->setText(QStringLiteral("1"));
    seuiltxt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The threshold shows 1 but stays disabled here.
    seuiltxt->setEnabled(false);
    Label6 = etiquette(QStringLiteral("Label6"), QStringLiteral("réussites."));
    Command3 = bouton(QStringLiteral("Command3"), QStringLiteral("Changer de police"));
    police = etiquette(QStringLiteral("police"), QStringLiteral("1"));
    quitter = bouton(QStringLiteral("quitter"), QString());
    Label3 = etiquette(QStringLiteral("Label3"), QStringLiteral("TEMPS"));
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Label1 = etiquette(QStringLiteral("Label1"), QStringLiteral("Série"));
    // The clocks are shown, not typed in.
    temps = boite(QStringLiteral("temps"));
    temps->setText(QStringLiteral("4:00"));
    temps->setReadOnly(true);
    Label2 = etiquette(QStringLiteral("Label2"), QStringLiteral("Total"));
    tempstot = boite(QStringLiteral("tempstot"));
    tempstot->setText(QStringLiteral("0:00:00"));
    tempstot->setReadOnly(true);
    score = etiquette(QStringLiteral("score"), QString());
    score->hide();
    tps = etiquette(QStringLiteral("tps"), QString());
    tps->hide();
    Command5 = bouton(QStringLiteral("Command5"), QStringLiteral("Pause"));

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    // Each timer ticks once a second; each handler counts one second per tick.
    for (QTimer *t : {Timer1, Timer2, Timer3})
        t->setInterval(1000);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3->setObjectName(QStringLiteral("Timer3"));

    QPalette p = palette();
    p.setColor(QPalette::Window, couleurs::fond);
    setPalette(p);
    setAutoFillBackground(true);

    numpolice = 1;
    tempstotal = 0;
    // -1 means no tile has been picked yet for a swap.
    lettre = -1;
    nbseriesfaites = 0;
    // At first, Enter in an answer box presses Command2, which moves to the next box.
    definirBoutonParDefaut(Command2);
}

void FenetreExercice::chiffresEntiers()
{
    // The boxes keep their layout size: the text margins give way first
    // (the text may come within a pixel of the box's edge), then the font
    // narrows, until the longest text each shows fits whole beside the room
    // the line edit keeps for its cursor: five digits of draws left (a list
    // holds up to 15,000 lines), minutes up to two digits, a two-digit
    // threshold.
    const std::pair<QLineEdit *, QString> boites[] = {
        {motsleft, QStringLiteral("00000")},
        {temps, QStringLiteral("00:00")},
        {tempstot, QStringLiteral("0:00:00")},
        {seuiltxt, QStringLiteral("00")},
    };
    for (const auto &[b, modele] : boites) {
        const int cadre = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        constexpr int margeInterne = 2; // the line edit's own, inside the frame
        // With a frame width of 2, for example, marge = 1 - 2 - 2 = -3. The negative margin pulls
        // the text out to within a pixel of the box's edge.
        const int marge = 1 - cadre - margeInterne;
        b->setTextMargins(marge, 0, marge, 0);
        constexpr int bords = 2, curseur = 2; // a pixel on either side; the cursor and its pixel
        // For example, a box 60 pixels wide leaves 56 pixels for the model text.
        const int place = b->width() - bords - curseur;
        // The stretch goes 98, 96 … down to 60 percent and stops as soon as the model fits. A text
        // that still does not fit keeps the 60 percent font.
        for (int etirement = 98;
             QFontMetrics(b->font()).horizontalAdvance(modele) > place && etirement >= 60;
             etirement -= 2) {
            QFont f = b->font();
            f.setStretch(etirement);
            b->setFont(f);
        }
    }
}

void FenetreExercice::brancher()
{
    // Every key reaches the window's filter before the control that has the
    // focus: F8 and F12 act once whatever has the focus.
    installEventFilter(this);
    // Only the children that exist now get the filter, so brancher must run after every control
    // has been created.
    const QList<QWidget *> enfants = findChildren<QWidget *>();
    for (QWidget *w : enfants)
        w->installEventFilter(this);
    // Labels that size themselves to their text.
    for (QLabel *l : findChildren<QLabel *>()) {
        // Labels take the window's background colour and then size themselves to their current
        // text.
        peindre(l, couleurs::fond);
        l->adjustSize();
    }
    peindre(Check1, couleurs::fond);

    for (QLineEdit *s : solution)
        connect(s, &QLineEdit::textChanged, this, [this, s] { plafonner(s); });
    connect(recherche, &QLineEdit::textChanged, this, [this] { plafonner(recherche); });

    connect(Timer1, &QTimer::timeout, this, &FenetreExercice::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &FenetreExercice::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &FenetreExercice::Timer3_Timer);
    connect(Check1, &QCheckBox::toggled, this, &FenetreExercice::Check1_Click);
    connect(Command5, &QPushButton::clicked, this, &FenetreExercice::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &FenetreExercice::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &FenetreExercice::Command2_Click);
    connect(valider, &QPushButton::clicked, this, &FenetreExercice::valider_Click);
    connect(corriger, &QPushButton::clicked, this, &FenetreExercice::corriger_Click);
    connect(restart, &QPushButton::clicked, this, &FenetreExercice::restart_Click);
    connect(quitter, &QPushButton::clicked, this, &FenetreExercice::quitter_Click);
    // Each tile passes its own index, 0 to 8, to Command1_Click.
    for (int k = 0; k < 9; ++k)
        connect(Command1[static_cast<size_t>(k)], &QPushButton::clicked, this,
                [this, k] { Command1_Click(k); });
}

int FenetreExercice::indexSolution(const QObject *o) const
{
    // Searches all the answer boxes, not only the first nbCases(); any other object, or null,
    // gives -1.
    for (size_t i = 0; i < solution.size(); ++i) {
        if (solution[i] == o)
            return static_cast<int>(i);
    }
    return -1;
}

void FenetreExercice::definirBoutonParDefaut(QPushButton *b)
{
    // At most one button is the default at a time: the previous one is cleared before the new one
    // is set.
    if (boutonDefaut_ == b)
        return;
    if (boutonDefaut_)
        boutonDefaut_->setDefault(false);
    boutonDefaut_ = b;
    b->setDefault(true);
}

void FenetreExercice::retirerSablier()
{
    // Pops every override cursor that was pushed, such as restart_Click's wait cursor, however
    // deeply they are nested.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    unsetCursor();
}

void FenetreExercice::afficherFinDeListe(bool sonDAbord)
{
    const auto jouer = [this] {
        // The sound plays only when the application's sound is on.
        if (app_.sonActif())
            app_.son().jouerSynchrone(QString::fromLatin1(kSonFinDeListe));
    };
    // With sonDAbord the sound comes before the total clock stops and before "BRAVO!" is shown;
    // otherwise it comes after the tiles change.
    if (sonDAbord)
        jouer();
    Timer2->stop();
    peindre(tempstot, couleurs::rouge);
    for (QPushButton *t : Command1)
        peindre(t, couleurs::tuileFin);
    motsleft->setText(QStringLiteral("0"));
    afficherlettres(QStringLiteral("BRAVO!"));
    if (!sonDAbord)
        jouer();
    // With restart disabled, F8 does nothing, and resuming from a pause leaves the total clock
    // stopped.
    restart->setEnabled(false);
}

// ---------------------------------------------------------------- focus

void FenetreExercice::donnerFocus(QWidget *w, bool relancer)
{
    // A disabled widget cannot take the focus, so no handler runs.
    if (!w->isEnabled())
        return;
    // deja is read before setFocus because a FocusIn delivered through the filter updates
    // focusLogique_ at once.
    const bool deja = focusLogique_ == w;
    w->setFocus(Qt::OtherFocusReason);
    // When Qt sent no focus event (inactive window), the handlers run here. When it did,
    // focusLogique_ is already w, and they run again only if relancer asks and w already had the
    // focus.
    if (focusLogique_ != w || (deja && relancer))
        focusEntre(w, true);
}

void FenetreExercice::focusEntre(QWidget *w, bool relancer)
{
    // A repeated FocusIn for the holder is ignored unless relancer is set.
    if (w == focusLogique_ && !relancer)
        return;
    // The previous holder's leave handler runs first and is told where the focus is going.
    if (focusLogique_ && focusLogique_ != w)
        focusSort(focusLogique_, w);
    focusLogique_ = w;
    const int i = indexSolution(w);
    if (i >= 0)
        solution_GotFocus(i);
    else if (w == recherche)
        recherche_GotFocus();
}

void FenetreExercice::focusSort(QWidget *w, const QWidget *vers)
{
    // Only the holder can leave: a FocusOut for any other widget is ignored, so each leave handler
    // runs once per entry.
    if (w != focusLogique_)
        return;
    focusLogique_ = nullptr;
    const int i = indexSolution(w);
    if (i >= 0)
        solution_LostFocus(i, vers);
}

void FenetreExercice::repeindrePage()
{
    const int ligneCourante = ligneDeCase(casecourante);
    for (size_t r = 0; r < tirage.size(); ++r)
        peindre(tirage[r], static_cast<int>(r) == ligneCourante ? couleurs::tirageCourant
                                                                : couleurs::tirageNormal);
    const int n = nbCases();
    for (int i = 0; i < n; ++i)
        peindre(solution[static_cast<size_t>(i)],
                i == casecourante ? couleurs::solutionCourante : couleurs::solutionNormale);
}

void FenetreExercice::repeindreLigneCourante()
{
    peindre(tirage[static_cast<size_t>(ligneDeCase(casecourante))], couleurs::tirageCourant);
    peindre(solution[static_cast<size_t>(casecourante)], couleurs::solutionCourante);
}

void FenetreExercice::solution_GotFocus(int i)
{
    // casecourante moves even with no page open, so the tiles still follow the row of the focused
    // box.
    casecourante = i;
    if (pageEnCours()) {
        definirBoutonParDefaut(Command2);
        entreeCaseSecondes(i);
        repeindrePage();
    }
    // The tiles show the draw of the focused box's row; afficherlettres ignores an empty draw.
    afficherlettres(tirage[static_cast<size_t>(ligneDeCase(i))]->text());
}

void FenetreExercice::solution_LostFocus(int i, const QWidget *vers)
{
    const int ligne = ligneDeCase(i);
    // Rows go back to normal colours only while a page runs and only when the row holds a draw;
    // empty rows keep their paint.
    const bool remplie = pageEnCours() && ligneAvecTirage(ligne);
    sortieCaseSecondes(i, vers == recherche);
    if (remplie) {
        peindre(tirage[static_cast<size_t>(ligne)], couleurs::tirageNormal);
        peindre(solution[static_cast<size_t>(i)], couleurs::solutionNormale);
    }
}

void FenetreExercice::recherche_GotFocus()
{
    definirBoutonParDefaut(valider);
    // A subclass can decline, leaving the page's colours as they are while the search box has the
    // focus.
    if (repeindreSurRecherche())
        repeindrePage();
}

// ---------------------------------------------------------------- keys

bool FenetreExercice::touche(QObject *o, QKeyEvent *k)
{
    // F12 and F8 act only when their button is enabled; otherwise the key goes on to the control.
    if (k->key() == Qt::Key_F12 && corriger->isEnabled()) {
        corriger_Click();
        return true;
    }
    if (k->key() == Qt::Key_F8 && restart->isEnabled()) {
        restart_Click();
        return true;
    }
    auto *boite = qobject_cast<QLineEdit *>(o);
    const bool entree = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter in a text box presses the default button; a hidden one leaves
    // the key to the box.
    if (boite && entree && boutonDefaut_ && !boutonDefaut_->isHidden()) {
        // A disabled default button still swallows Enter.
        if (boutonDefaut_->isEnabled())
            boutonDefaut_->click();
        return true;
    }
    const int i = indexSolution(o);
    // The subclass sees the key first, for example to move between boxes, before any letter is
    // raised to a capital.
    if (i >= 0 && toucheCase(i, k->key()))
        return true;
    if (i >= 0 || o == recherche) {
        const QString texte = k->text();
        const bool sansModif =
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // A lower-case a–z letter without Ctrl, Alt or Meta is sent again with capital text to the
        // same object. That copy passes through this filter again, but its text is no longer
        // lower-case, so it is delivered as is.
        if (sansModif && texte.size() == 1 && texte[0] >= u'a' && texte[0] <= u'z') {
            QKeyEvent majuscule(k->type(), k->key(), k->modifiers(), texte.toUpper(),
                                k->isAutoRepeat(), k->count());
            QCoreApplication::sendEvent(o, &majuscule);
            return true;
        }
    }
    // Any Enter not handled above is swallowed in a text box; all other keys reach the control.
    return boite && entree;
}

bool FenetreExercice::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        return touche(o, static_cast<QKeyEvent *>(e));
    case QEvent::FocusIn:
        // The window's own focus is ignored; only its children become the logical focus.
        if (auto *w = qobject_cast<QWidget *>(o); w && w != this)
            focusEntre(w);
        break;
    case QEvent::FocusOut: {
        // Another window taking the activation is no move between boxes.
        const auto raison = static_cast<QFocusEvent *>(e)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
            if (auto *w = qobject_cast<QWidget *>(o)) // Qt names the new focus first
                focusSort(w, QApplication::focusWidget());
        break;
    }
    case QEvent::MouseButtonRelease:
        // A click in the search box, even one that already has the focus, makes Enter press
        // valider and keeps the current answer box highlighted.
        if (o == recherche) {
            definirBoutonParDefaut(valider);
            peindre(solution[static_cast<size_t>(casecourante)], couleurs::solutionCourante);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

void FenetreExercice::plafonner(QLineEdit *b)
{
    // A value of -1 means no cap.
    const int max = longueurMax(b);
    if (max < 0 || b->text().size() <= max)
        return;
    // The removal is itself a change: a paste too long by n characters is cut
    // back one character, and one beep, at a time.
    b->setText(b->text().chopped(1));
    // One beep for each character removed.
    app_.son().bip();
}

// ---------------------------------------------------------------- commands

void FenetreExercice::Command2_Click()
{
    // caseSuivante decides where the focus goes, for example the next row or wrapping round.
    donnerFocus(solution[static_cast<size_t>(caseSuivante(casecourante))]);
}

void FenetreExercice::valider_Click()
{
    // cc is kept because the focus moves below change casecourante. Focusing the filled box runs
    // its enter handlers. Command2_Click then moves to the following box, and the focus returns to
    // the search box for the next answer.
    const int cc = casecourante;
    solution[static_cast<size_t>(cc)]->setText(recherche->text());
    recherche->clear();
    donnerFocus(solution[static_cast<size_t>(cc)]);
    Command2_Click();
    definirBoutonParDefaut(Command2);
    donnerFocus(recherche);
}

void FenetreExercice::afficherlettres(const QString &tir)
{
    const QString s = lettresDuTirage(tir);
    // An empty draw, or one longer than the nine tiles, leaves the tiles as they are.
    if (s.isEmpty() || s.size() > 9)
        return;
    for (int k = 0; k < 9; ++k) {
        QPushButton *t = Command1[static_cast<size_t>(k)];
        // Tiles beyond the draw's length are blanked.
        QString c = k < s.size() ? QString(s[k]) : QString();
        if (c == u"&")
            c = QStringLiteral("&&");
        t->setText(c);
        // Each tile is placed from twips at gauchelettre + k·largeurlettre, which also undoes
        // earlier swaps. For example, 300 + 2·450 = 1200 twips puts tile 2 at 80 pixels.
        t->move(core::px(gauchelettre + k * largeurlettre), t->y());
    }
}

void FenetreExercice::Command1_Click(int k)
{
    // The click took the focus from the current box, which went back to
    // its normal colours.
    repeindreLigneCourante();
    // The first click remembers the tile. The second swaps the two tiles' x positions, but only if
    // both show a letter, and then clears the pick. Picking the same tile twice swaps it with
    // itself.
    if (lettre == -1) {
        lettre = k;
        return;
    }
    QPushButton *a = Command1[static_cast<size_t>(lettre)];
    QPushButton *b = Command1[static_cast<size_t>(k)];
    if (!a->text().isEmpty() && !b->text().isEmpty()) {
        const int xa = a->x();
        a->move(b->x(), a->y());
        b->move(xa, b->y());
    }
    lettre = -1;
}

void FenetreExercice::appliquerPolice(const QString &famille)
{
    auto changer = [&famille](QLineEdit *b) {
        QFont f = b->font();
        f.setFamily(famille);
        f.setItalic(false);
        b->setFont(f);
    };
    for (QLineEdit *t : tirage)
        changer(t);
    const int n = nbCases();
    for (int i = 0; i < n; ++i)
        changer(solution[static_cast<size_t>(i)]);
}

void FenetreExercice::Command3_Click()
{
    static const char *const familles[] = {"Arial", "Verdana", "Times New Roman", "Lucida Sans",
                                           "Georgia"};
    // numpolice 1..5 selects family numpolice - 1 and then moves on cyclically. For example,
    // numpolice 5 applies Georgia and the label then shows 1, the next font to come.
    appliquerPolice(QString::fromLatin1(familles[(numpolice - 1) % 5]));
    numpolice = numpolice % 5 + 1;
    police->setText(QString::number(numpolice));
    police->adjustSize();
}

void FenetreExercice::corriger_Click()
{
    // Does nothing between pages, even when called directly.
    if (pageEnCours())
        corrigerserie();
}

void FenetreExercice::restart_Click()
{
    // The check also covers callers other than F8, such as the menu or tests.
    if (!restart->isEnabled())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    nouvelleserie();
}

void FenetreExercice::quitter_Click()
{
    // All three clocks stop, and the tiles, countdown, counters and misses label are reset, so the
    // next opening starts fresh.
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    for (QPushButton *t : Command1)
        peindre(t, couleurs::tuile);
    remettreCompteARebours();
    tempstotal = 0;
    lettre = -1;
    nbseriesfaites = 0;
    nbseries->setText(QStringLiteral("0 série déjà réalisée."));
    nbseries->adjustSize();
    labelFautes()->setText(QStringLiteral("0"));
    labelFautes()->adjustSize();
    // Pending events other than user input, such as the repaints just queued, are handled before
    // the window hides.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    hide();
    app_.form3().show();
    app_.maj();
}

void FenetreExercice::closeEvent(QCloseEvent *e)
{
    // The window is hidden and shown again, never closed by the player.
    e->ignore();
}

// ---------------------------------------------------------------- clocks

void FenetreExercice::Timer1_Timer()
{
    --tempsrestant;
    // floor keeps the seconds in 0..59 even below zero: 125 shows "2:05", and -5 gives m = -1, s =
    // 55.
    const int m = static_cast<int>(std::floor(tempsrestant / 60.0));
    const int s = tempsrestant - 60 * m;
    temps->setText(QString::number(m) + (s < 10 ? QStringLiteral(":0") : QStringLiteral(":"))
                   + QString::number(s));
    // Reaching zero corrects the page, but only while a page is open.
    if (tempsrestant <= 0 && pageEnCours())
        corrigerserie();
}

void FenetreExercice::Timer2_Timer()
{
    ++tempstotal;
    // For example, 3725 seconds shows "1:02:05"; the hours are not padded.
    const int h = tempstotal / 3600;
    const int m = (tempstotal - 3600 * h) / 60;
    const int s = tempstotal % 60;
    tempstot->setText(QStringLiteral("%1:%2:%3")
                          .arg(h)
                          .arg(m, 2, 10, QLatin1Char('0'))
                          .arg(s, 2, 10, QLatin1Char('0')));
}

void FenetreExercice::Timer3_Timer()
{
    // Only counts seconds: the per-box display and rule are the subclass's business.
    ++tempscase;
}

void FenetreExercice::Check1_Click()
{
    // Hides or shows both clocks and their labels; the timers keep running either way.
    const bool montrer = Check1->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(temps), static_cast<QWidget *>(tempstot),
                       static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2)})
        w->setVisible(montrer);
}

void FenetreExercice::Command5_Click()
{
    const int n = nbCases();
    // The caption is the state. Pause stops the countdown and the total but not Timer3, disables
    // the search box and makes the answer boxes read-only.
    if (Command5->text() == u"Pause") {
        Timer1->stop();
        Timer2->stop();
        recherche->setEnabled(false);
        Command5->setText(QStringLiteral("Reprendre"));
        for (int i = 0; i < n; ++i)
            solution[static_cast<size_t>(i)]->setReadOnly(true);
        return;
    }
    // Resuming restarts the countdown only while a page is open.
    if (pageEnCours())
        Timer1->start();
    // After "BRAVO!" (no page in progress, none to come) the total stays
    // stopped.
    if (pageEnCours() || restart->isEnabled())
        Timer2->start();
    recherche->setEnabled(true);
    Command5->setText(QStringLiteral("Pause"));
    for (int i = 0; i < n; ++i)
        solution[static_cast<size_t>(i)]->setReadOnly(false);
}

} // namespace drill
