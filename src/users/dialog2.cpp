/*
 * Builds and drives the options window: twips-placed labels, line edits, a check box and two
 * buttons, each edit checked through functions of users, with the latest message shown in Label4.
 * ouvrir refills the boxes from the application's settings only when the window was hidden, then
 * centres it. OK gathers the four boxes, lets verifierOK decide, writes the settings file, and
 * only after a successful write replaces the application's settings and calls maj. Annuler and the
 * close box only hide the window, so the next opening reloads the stored values. While shown, the
 * window raises itself whenever focus moves to another window of the program.
 */
#include "users/dialog2.h"

#include "application.h"
#include "core/nombres.h"
#include "core/polices.h"
#include "core/twips.h"
#include "users/reglages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

namespace {

const QColor kFond(255, 224, 192);

// setAutoFillBackground is what makes the palette's Window colour actually fill the widget.
void peindreFond(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kFond);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A child of `parent` named `nom`, its rectangle given in twips and converted by rectTwips.
template <typename W>
W *placer(QWidget *parent, const QString &nom, int l, int t, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(nom);
    widget->setGeometry(core::rectTwips(l, t, w, h));
    return widget;
}

// Object names for array members, e.g. indexe("nbechan", 0) gives "nbechan_0".
QString indexe(const char *nom, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

} // namespace

Dialog2::Dialog2(Application &app, QWidget *parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("Dialog2"));
    // A tool window keeps out of the taskbar; no minimise or maximise box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Options"));
    // Width 7440 and height 5385 twips, turned into pixels by px.
    setFixedSize(core::px(7440), core::px(5385));
    peindreFond(this);
    // The look-alike of the dialog font runs a little wider than the font
    // the layout was drawn for: narrowed, each caption stays clear of the
    // box after it.
    QFont etroite = font();
    // Stretch is a percentage of the normal width, so 94 draws each caption about 6% narrower.
    etroite.setStretch(94);
    setFont(etroite);

    // One label: where its pointer is stored, its object name, its UTF-8 text and its twips
    // rectangle.
    struct Etiquette {
        QLabel **cible;
        QString nom;
        const char *texte;
        int l, t, w, h;
    };
    const Etiquette etiquettes[] = {
        {&Label1[1], indexe("Label1", 1), "Chronomètre", 360, 120, 1335, 240},
        {&Label2[2], indexe("Label2", 2), "Temps moyen par mot =", 360, 480, 1695, 195},
        {&Label3[2], indexe("Label3", 2), "secondes (de 2 à 15)", 2520, 480, 1500, 195},
        {&Label2[3], indexe("Label2", 3), "Temps pour 30 mots = ", 360, 840, 1620, 195},
        {&tps30mots, QStringLiteral("tps30mots"), "", 2040, 840, 45, 195},
        {&Label1[2], indexe("Label1", 2), "Taille des échantillons", 360, 1200, 2370, 240},
        {&Label2[4], indexe("Label2", 4), "Echantillon de base (séries de 30 tirages) =", 360, 1560,
         3030, 195},
        {&Label3[3], indexe("Label3", 3), "série(s) (de 1 à 30)", 3915, 1560, 1305, 195},
        {&Label2[5], indexe("Label2", 5), "Nombre de mots solution unique =", 360, 1920, 2400, 195},
        {&nbechan[0], indexe("nbechan", 0), "", 2880, 1920, 45, 195},
        {&Label2[6], indexe("Label2", 6), "Nombre de mots duos =", 360, 2160, 1680, 195},
        {&nbechan[1], indexe("nbechan", 1), "", 2160, 2160, 45, 195},
        {&Label2[7], indexe("Label2", 7), "Nombre de mots trios =", 360, 2400, 1620, 195},
        {&nbechan[2], indexe("nbechan", 2), "", 2040, 2400, 45, 195},
        {&Label2[8], indexe("Label2", 8), "Nombre de mots quatuors =", 360, 2640, 1950, 195},
        {&nbechan[3], indexe("nbechan", 3), "", 2400, 2640, 45, 195},
        {&Label2[9], indexe("Label2", 9), "Nombre de mots quintets =", 360, 2880, 1890, 195},
        {&nbechan[4], indexe("nbechan", 4), "", 2400, 2880, 45, 195},
        {&Label1[0], indexe("Label1", 0), "Seuils de pourcentages", 360, 3240, 2475, 240},
        {&Label2[0], indexe("Label2", 0), "Vert à partir de", 360, 3645, 1035, 195},
        // One pixel right of its place, which the green box would cover.
        {&Label3[0], indexe("Label3", 0), "%", 1815, 3645, 120, 195},
        {&Label2[1], indexe("Label2", 1), "Rouge en dessous de", 360, 4005, 1560, 195},
        {&Label3[1], indexe("Label3", 1), "%", 2355, 4005, 120, 195},
        {&Label4, QStringLiteral("Label4"), "", 2040, 4680, 45, 195},
    };
    // Entries with an empty text (tps30mots, nbechan, Label4) get theirs later; poser's adjustSize
    // fits each label to its text, so the widths and heights above mostly fix only the position.
    for (const Etiquette &e : etiquettes) {
        *e.cible = placer<QLabel>(this, e.nom, e.l, e.t, e.w, e.h);
        peindreFond(*e.cible);
        poser(*e.cible, QString::fromUtf8(e.texte));
    }
    // The three section titles, Label1[0] to Label1[2], all set by the table, get the title font
    // with an underline and are resized to it.
    for (QLabel *titre : Label1) {
        QFont f = core::policePoints(QStringLiteral("MS Sans Serif"), 9.75, true);
        f.setUnderline(true);
        titre->setFont(f);
        titre->adjustSize();
    }

    Text2 = placer<QLineEdit>(this, QStringLiteral("Text2"), 2100, 435, 375, 285);
    Text3 = placer<QLineEdit>(this, QStringLiteral("Text3"), 3480, 1515, 375, 285);
    Text1[0] = placer<QLineEdit>(this, indexe("Text1", 0), 1440, 3600, 375, 285);
    Text1[1] = placer<QLineEdit>(this, indexe("Text1", 1), 1950, 3960, 375, 285);

    Check1 = placer<QCheckBox>(this, QStringLiteral("Check1"), 4440, 360, 1215, 495);
    Check1->setText(QStringLiteral("Son"));
    // Checked by design; Form_Load sets it from the stored setting each time ouvrir finds the
    // window hidden.
    Check1->setChecked(true);
    Check1->setBackgroundRole(QPalette::Window);
    peindreFond(Check1);

    // One pixel narrower than "Annuler", so the two buttons meet without
    // overlapping.
    OKButton = placer<QPushButton>(this, QStringLiteral("OKButton"), 2640, 4920, 1200, 375);
    OKButton->setText(QStringLiteral("OK"));
    Command1 = placer<QPushButton>(this, QStringLiteral("Command1"), 3840, 4920, 1215, 375);
    Command1->setText(QStringLiteral("Annuler"));
    // Enter presses the button that has the focus, as the space bar does;
    // in a text box it does nothing, as no button is the default one.
    for (QPushButton *b : {OKButton, Command1})
        b->setAutoDefault(true);

    // Tab goes OK, seconds, samples, Annuler, red threshold, green threshold, sound.
    setTabOrder(OKButton, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command1);
    setTabOrder(Command1, Text1[1]);
    setTabOrder(Text1[1], Text1[0]);
    setTabOrder(Text1[0], Check1);

    connect(Text1[0], &QLineEdit::textChanged, this, [this] { Text1_Change(0); });
    connect(Text1[1], &QLineEdit::textChanged, this, [this] { Text1_Change(1); });
    connect(Text2, &QLineEdit::textChanged, this, &Dialog2::Text2_Change);
    connect(Text3, &QLineEdit::textChanged, this, &Dialog2::Text3_Change);
    connect(OKButton, &QPushButton::clicked, this, &Dialog2::OKButton_Click);
    connect(Command1, &QPushButton::clicked, this, &Dialog2::Command1_Click);
    // Every change of the program's focused window reaches Form_Deactivate, even while this window
    // is hidden.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Dialog2::Form_Deactivate);
}

void Dialog2::ouvrir()
{
    // Only a hidden window is refilled and recentred; a second opening of a shown window keeps the
    // user's edits and place.
    if (!isVisible()) {
        Form_Load();
        if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
            QRect r = rect();
            // Centred on the primary screen's free area; without a primary screen the window stays
            // where it was.
            r.moveCenter(ecran->availableGeometry().center());
            move(r.topLeft());
        }
        OKButton->setFocus();
    }
    show();
    raise();
    activateWindow();
}

void Dialog2::Form_Load()
{
    const users::Reglages &r = app_.reglages();
    // Filled with the checks held back and then run in order, so that they
    // run even when a box already holds the same text from an earlier
    // opening, and the message line ends as the last check leaves it.
    auto remplir = [](QLineEdit *boite, qint16 valeur) {
        const QSignalBlocker bloque(boite);
        boite->setText(QString::number(valeur));
    };
    remplir(Text1[0], r.seuilch);
    Text1_Change(0);
    remplir(Text1[1], r.seuilcb);
    Text1_Change(1);
    remplir(Text2, r.tempsparmot);
    Text2_Change();
    // The 30-word time is set from the stored seconds here, as Text2_Change writes it only when
    // its check lets it go on.
    poser(tps30mots, users::tempsPour30Mots(r.tempsparmot));
    Check1->setChecked(users::sonCoche(r.son));
    remplir(Text3, r.nbechantillon);
    Text3_Change();
    // Run even when Text3_Change did not go on, so the sample figures always follow the box's text
    // after loading.
    majechantillons();
}

void Dialog2::Text1_Change(int Index)
{
    // Both boxes' texts go with the index, so the check sees the pair whichever box changed.
    message(users::verifierSeuil(Index, Text1[0]->text(), Text1[1]->text()));
}

void Dialog2::Text2_Change()
{
    const users::Verification v = users::verifierSecondes(Text2->text());
    // A check may bring a message, a go-ahead, both or neither; with no message the previous one
    // stays in Label4.
    if (v.message)
        message(*v.message);
    if (v.suivre)
        poser(tps30mots, users::tempsPour30Mots(core::lireNombre(Text2->text())));
}

void Dialog2::Text3_Change()
{
    const users::Verification v = users::verifierNiveau(Text3->text());
    if (v.message)
        message(*v.message);
    if (v.suivre)
        majechantillons();
}

void Dialog2::majechantillons()
{
    const auto figures = users::figuresEchantillons(Text3->text(), app_.reglages());
    // One label per figure, in order, starting at nbechan[0].
    for (int i = 0; i < int(figures.size()); ++i)
        poser(nbechan[i], figures[i]);
}

void Dialog2::OKButton_Click()
{
    const users::SaisieOptions s = saisie();
    const users::DecisionOK d = users::verifierOK(s);
    // The message shows whether or not the entry is accepted.
    if (d.message)
        message(*d.message);
    if (!d.accepte)
        return;
    // A copy is changed, so a failed write leaves the application's settings as they were and the
    // window stays open with the error.
    users::Reglages r = app_.reglages();
    users::appliquerSaisie(s, Check1->isChecked(), r);
    // No settings path for the user and a failed save both end in the same message.
    const std::optional<QString> chemin = users::cheminReglages(app_.contexte().util);
    if (!chemin || !users::sauverReglages(*chemin, r)) {
        message(users::messages::kEcritureImpossible);
        return;
    }
    // The new settings are in place before maj runs and before the window hides.
    app_.reglages() = r;
    app_.maj();
    hide();
}

void Dialog2::Command1_Click()
{
    // Hidden without saving: the boxes keep their text, but the next ouvrir refills them from the
    // stored settings.
    hide();
}

void Dialog2::closeEvent(QCloseEvent *e)
{
    // The close box cancels, like "Annuler".
    e->accept();
}

void Dialog2::Form_Deactivate(QWindow *active)
{
    // Only for the program's own windows: another program may come on top.
    if (!isVisible() || !active || active == windowHandle())
        return;
    raise();
    // Emitted each time the window brings itself back to the front.
    emit revenuDevant();
}

void Dialog2::message(const QString &texte)
{
    // Label4 holds one message at a time; each new one replaces the last.
    poser(Label4, texte);
}

void Dialog2::poser(QLabel *etiquette, const QString &texte)
{
    etiquette->setText(texte);
    // Fits the label to its new text, as the design widths of the value labels (45 twips) are only
    // placeholders.
    etiquette->adjustSize();
}

users::SaisieOptions Dialog2::saisie() const
{
    // In order: green threshold, red threshold, seconds per word, number of series.
    return {Text1[0]->text(), Text1[1]->text(), Text2->text(), Text3->text()};
}
