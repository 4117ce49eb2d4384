/*
 * Builds and runs the main menu window: construire places every control at fixed twip positions
 * and wires it, and a category click calls montrerCategorie. montrerCategorie clears the screen
 * with effacer and fills the eight-row table from the catalogue. It also records each row's list
 * file in fichierscat under codecat, then calls maj to refresh the score columns. Row and part
 * buttons go through actionLigne or actionPartie, which build a request from codecat, fichierscat
 * and the visible labels; a successful Lancement opens a drill window through lancer and hides the
 * menu. Form_Load runs once, on the first show, and poser and ajusterEtiquettes keep the table
 * labels sized to their text.
 */
#include "menu/form3.h"

#include "application.h"
#include "core/twips.h"
#include "drill/fichiersexercice.h"
#include "drill/form1.h"
#include "drill/multi.h"
#include "menu/actionsligne.h"
#include "menu/badges.h"
#include "menu/comptage.h"
#include "menu/survols.h"
#include "progress/dialog.h"
#include "progress/majmenu.h"
#include "users/dialog1.h"
#include "users/dialog2.h"
#include "users/reglages.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <utility>

namespace menu {

Etiquette::Etiquette(QWidget *parent) : QLabel(parent)
{
    // Without tracking, move events arrive only while a button is held, so survol would not fire
    // on plain hovering.
    setMouseTracking(true);
}

void Etiquette::mousePressEvent(QMouseEvent *e)
{
    // Taken, so that the release comes back here.
    doubleClic_ = false;
    // Resetting the flag here means a stale double-click mark can never swallow a later single
    // click.
    e->accept();
}

void Etiquette::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt sends press, release, double-click, release for a double click, so the first release
    // emits clique and the second is dropped by the flag.
    QLabel::mouseReleaseEvent(e);
    // A double click is one click: its second press only makes it double.
    if (std::exchange(doubleClic_, false))
        return;
    // A release dragged outside the label cancels the click.
    if (rect().contains(e->position().toPoint()))
        emit clique();
}

void Etiquette::mouseDoubleClickEvent(QMouseEvent *e)
{
    doubleClic_ = true;
    e->accept();
}

void Etiquette::mouseMoveEvent(QMouseEvent *e)
{
    QLabel::mouseMoveEvent(e);
    // Emitted on every move, so listeners get repeated signals while the pointer travels over the
    // label.
    emit survol();
}

namespace {

// Captions wrap onto several lines when the button is too narrow for them.
class Bouton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the frame with an empty caption, and the caption is then drawn with word
    // wrap, inset one pixel on each side. The pen takes the Disabled colour group for a disabled
    // button, so its text greys out.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(rect().adjusted(1, 0, -1, 0), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// Twips: a row's "Tout" is 495 high. In a divided row it shrinks to 255, the gap between a row's
// top and the part buttons that montrerCategorie moves into that column.
constexpr int kHautTout = 495;
constexpr int kHautToutDivise = 255;
// Top of table row r in twips, rows 720 apart: r=0 gives 2760 and r=2 gives 4200. The row labels
// sit 120 lower, at 2880+720r.
constexpr int hautLigne(int r) { return 2760 + 720 * r; }

const QColor kFond(255, 224, 192);

QFont comic(double points, bool gras = false)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

QFont timesItalique(double points)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setItalic(true);
    return f;
}

// For example ("Label1", 3) gives "Label1_3". These names are what the catalogue lists and
// findChild looks up.
QString nomIndexe(const char *nom, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(i);
}

} // namespace

} // namespace menu

using core::px;

Form3::Form3(Application &app, QWidget *parent) : QWidget(parent), app_(app)
{
    // Default end of the program: leave the event loop with code 0; setFinProgramme can replace
    // it.
    finProgramme_ = [] { QCoreApplication::exit(0); };
    construire();
}

void Form3::construire()
{
    using menu::Bouton;
    using menu::Etiquette;
    using core::rectTwips;

    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Varlune - Menu"));
    move(px(1635), px(630));
    // All coordinates in this method are twip values passed through px or rectTwips.
    setFixedSize(px(11295), px(10590));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, menu::kFond);
    setPalette(pal);
    setAutoFillBackground(true);

    // The object name matters: category, group and extra buttons are later found by it through
    // findChild.
    const auto bouton = [this](const QString &nom, const QString &texte, const QRect &r) {
        auto *b = new Bouton(texte, this);
        b->setObjectName(nom);
        b->setGeometry(r);
        return b;
    };
    const auto etiquette = [this](const QString &nom, int l, int t) {
        auto *e = new Etiquette(this);
        e->setObjectName(nom);
        e->move(px(l), px(t));
        return e;
    };

    // Top bar.
    struct Place {
        int gauche, largeur;
    };
    // Five column slots of the top bar; the category rows below reuse the same left edges and
    // widths.
    constexpr Place places[5] = {{120, 1935}, {2160, 2055}, {4320, 2055}, {6480, 1935}, {8520, 1695}};
    // Pointers to the member pointers let the loop fill Command1 to Command5; menu::groupes() must
    // hold at least five entries.
    QPushButton **groupes[5] = {&Command1, &Command2, &Command3, &Command4, &Command5};
    for (int i = 0; i < 5; ++i) {
        const menu::Groupe &g = menu::groupes().at(i);
        auto *b = bouton(g.bouton, g.legende, rectTwips(places[i].gauche, 120, places[i].largeur, 735));
        b->setFont(menu::comic(12));
        b->setToolTip(g.infobulle);
        *groupes[i] = b;
    }

    // Category buttons, three groups sharing the five places.
    const auto legende = [](const QString &nom) {
        for (const menu::Categorie &c : menu::categories())
            if (c.bouton == nom)
                return c.legende;
        return QString();
    };
    for (int i = 0; i < 10; ++i) {
        const QString nom = menu::nomIndexe("Command7", i);
        // Indices 0-4 and 5-9 share slots, so Command7_7 takes places[2] at left 4320.
        const Place &p = places[i % 5];
        Command7[i] = bouton(nom, legende(nom), rectTwips(p.gauche, 960, p.largeur, 615));
        Command7[i]->setFont(menu::comic(9.75, true));
    }
    for (int i = 0; i < 3; ++i) {
        const QString nom = menu::nomIndexe("Command15", i);
        Command15[i] = bouton(nom, legende(nom), rectTwips(places[i].gauche, 960, places[i].largeur, 615));
        Command15[i]->setFont(menu::comic(9.75, true));
    }
    // Two narrow buttons on a third line at y 1560, under the fifth slot.
    Command8 = bouton(QStringLiteral("Command8"), legende(QStringLiteral("Command8")),
                      rectTwips(8520, 1560, 855, 495));
    Command9 = bouton(QStringLiteral("Command9"), legende(QStringLiteral("Command9")),
                      rectTwips(9360, 1560, 855, 495));
    Command8->setFont(menu::comic(8.25, true));
    Command9->setFont(menu::comic(8.25, true));

    // Table heads.
    struct Tete {
        const char *nom;
        const char *texte;
        int gauche, haut;
        bool souligne;
    };
    // "Dernier pourcentage" sits higher, at 1920, spanning the Date and % heads; paintEvent frames
    // that span.
    const Tete tetes[] = {
        {"Label2", "Listes", 840, 2280, true},
        {"Label3", "Nombre", 2640, 2280, true},
        {"Label9", "Dernier pourcentage", 4560, 1920, true},
        {"Label7", "Date", 4800, 2280, false},
        {"Label8", "%", 6360, 2280, false},
        {"Label10", "Entraînement", 8040, 2280, true},
    };
    for (const Tete &t : tetes) {
        auto *e = etiquette(QString::fromLatin1(t.nom), t.gauche, t.haut);
        QFont f = menu::comic(12);
        f.setUnderline(t.souligne);
        e->setFont(f);
        // poser sizes each label to its text, so the heads need no fixed width.
        poser(e, QString::fromUtf8(t.texte));
    }

    // The eight rows.
    QFont gras = font();
    gras.setBold(true);
    const QString lettres = QStringLiteral("abcd");
    // Left edges of the four part buttons, about 210 twips apart, inside the "Tout" column that
    // starts at 8400.
    constexpr int gauchesParties[4] = {8400, 8615, 8825, 9035};
    // Pointers to the four row arrays, so the letter index x selects coma, comb, comc or comd.
    std::array<Rangee<QPushButton> *, 4> parties = {&coma, &comb, &comc, &comd};
    for (int k = 0; k < menu::kLignesMax; ++k) {
        const int haut = 2880 + 720 * k;
        Label1[k] = etiquette(menu::nomIndexe("Label1", k), 840, haut);
        Label4[k] = etiquette(menu::nomIndexe("Label4", k), 2880, haut);
        Label5[k] = etiquette(menu::nomIndexe("Label5", k), 4200, haut);
        Label6[k] = etiquette(menu::nomIndexe("Label6", k), 6120, haut);
        Label1[k]->setFont(gras);
        Label5[k]->setFont(gras);
        Label6[k]->setFont(gras);
        // Only the score column reacts to clicks; the row index goes to progress::Label6_Click.
        connect(Label6[k], &Etiquette::clique, this, [this, k] { progress::Label6_Click(*this, k); });
        Command6[k] = bouton(menu::nomIndexe("Command6", k), QStringLiteral("Echantillon"),
                             rectTwips(7320, menu::hautLigne(k), 975, 495));
        Command14[k] = bouton(menu::nomIndexe("Command14", k), QStringLiteral("Tout"),
                              rectTwips(8400, menu::hautLigne(k), 855, menu::kHautTout));
        Command22[k] = bouton(menu::nomIndexe("Command22", k), QStringLiteral("Révision"),
                              rectTwips(9360, menu::hautLigne(k), 855, 495));
        connect(Command14[k], &QPushButton::clicked, this,
                [this, k] { actionLigne(int(menu::Action::Tout), k); });
        connect(Command22[k], &QPushButton::clicked, this,
                [this, k] { actionLigne(int(menu::Action::Revision), k); });
        connect(Command6[k], &QPushButton::clicked, this,
                [this, k] { actionLigne(int(menu::Action::Echantillon), k); });
        // Part button k is addressed later by element index through elementParties, not by row.
        // montrerCategorie moves it onto whichever row uses that element.
        for (int x = 0; x < 4; ++x) {
            const QChar lettre = lettres.at(x);
            const QString nom = QString(QStringLiteral("com")) + lettre;
            auto *b = bouton(menu::nomIndexe(nom.toLatin1().constData(), k), QString(lettre),
                             rectTwips(gauchesParties[x], menu::hautLigne(k), 220, 240));
            (*parties[x])[k] = b;
            connect(b, &QPushButton::clicked, this, [this, lettre, k] { actionPartie(lettre, k); });
        }
    }

    // Badges, placed by the category screens.
    const QPixmap verbes = menu::badgeVerbes();
    const QPixmap chere = menu::badgeLettreChere();
    const auto badge = [this](const QString &nom, const QPixmap &image) {
        auto *l = new QLabel(this);
        l->setObjectName(nom);
        l->setPixmap(image);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(px(240), 0, px(450), px(450));
        return l;
    };
    for (int i = 0; i < int(Image2.size()); ++i)
        Image2[i] = badge(menu::nomIndexe("Image2", i), verbes);
    for (int i = 0; i < int(Image3.size()); ++i)
        Image3[i] = badge(menu::nomIndexe("Image3", i), chere);

    // The line of row 7, and below the table.
    Label12 = etiquette(QStringLiteral("Label12"), 3360, 8160);
    Command11[0] = bouton(QStringLiteral("Command11_0"), QStringLiteral("8L, + de 5 anagrammes"),
                          rectTwips(1920, 7920, 1335, 495));
    Command11[1] = bouton(QStringLiteral("Command11_1"), QStringLiteral("7L, + de 5 anagrammes"),
                          rectTwips(600, 7920, 1335, 495));
    for (QPushButton *b : Command11)
        b->setFont(menu::comic(8.25, true));
    // Starts with the default personal list name. Its current text is read by montrerCategorie for
    // personal rows and by Command16_Click.
    Text2 = new QLineEdit(QString::fromLatin1(menu::kFichierPersoDefaut), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(rectTwips(840, 7920, 1215, 285));
    Command16 = bouton(QStringLiteral("Command16"), QStringLiteral("OK"), rectTwips(2040, 7920, 375, 285));

    Label11 = etiquette(QStringLiteral("Label11"), 120, 8520);
    // The later geometry replaces the size from etiquette. ajusterEtiquettes leaves Label11 and
    // Label13 alone, so these fixed boxes keep their wrapping area.
    Label11->setGeometry(rectTwips(120, 8520, 7215, 615));
    Label11->setFont(menu::timesItalique(12));
    Label13 = etiquette(QStringLiteral("Label13"), 120, 9240);
    Label13->setGeometry(rectTwips(120, 9240, 7215, 495));
    Label13->setFont(menu::timesItalique(9.75));
    for (QLabel *l : {static_cast<QLabel *>(Label11), static_cast<QLabel *>(Label13)}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    app = new QCheckBox(QStringLiteral("Apprentissage"), this);
    app->setObjectName(QStringLiteral("app"));
    app->setGeometry(rectTwips(7440, 8520, 1335, 495));
    Command12 = bouton(QStringLiteral("Command12"), QStringLiteral("Options"),
                       rectTwips(7440, 8880, 1215, 495));
    Command10 = bouton(QStringLiteral("Command10"), QStringLiteral("Quitter"),
                       rectTwips(9000, 8880, 1215, 495));
    Command13 = bouton(QStringLiteral("Command13"), QStringLiteral("A propos de Varlune"),
                       rectTwips(9000, 9360, 1215, 495));

    // What the buttons do.
    for (const menu::Categorie &c : menu::categories()) {
        auto *b = findChild<QPushButton *>(c.bouton);
        Q_ASSERT(b);
        connect(b, &QPushButton::clicked, this, [this, code = c.code, b] { montrerCategorie(code, b); });
    }
    for (const menu::Groupe &g : menu::groupes()) {
        // Groups that name a category are left to the category loop above. The others clear the
        // screen and show the buttons they list.
        if (!g.categorie.isEmpty())
            continue;
        connect(findChild<QPushButton *>(g.bouton), &QPushButton::clicked, this,
                [this, noms = g.boutons] {
                    effacer();
                    for (const QString &nom : noms)
                        findChild<QWidget *>(nom)->show();
                });
    }
    connect(Command16, &QPushButton::clicked, this, &Form3::Command16_Click);
    // Goes through finProgramme_ at click time, so a function set later with setFinProgramme is
    // the one used.
    connect(Command10, &QPushButton::clicked, this, [this] { finProgramme_(); });
    connect(app, &QCheckBox::toggled, this, [this](bool coche) { app_.contexte().app = coche; });
    connect(Command12, &QPushButton::clicked, this, [this] { app_.dialog2().ouvrir(); });
    connect(Command13, &QPushButton::clicked, this, [this] { app_.dialog1().montrerApropos(); });
    for (int i = 0; i < int(Command11.size()); ++i)
        connect(Command11[i], &QPushButton::clicked, this,
                [this, i] { app_.dialog1().montrerImage(i); });

    // The help line follows the pointer.
    new menu::Survols(*this);
    // Leaves only the top bar and the fixed bottom controls visible.
    effacer();
}

void Form3::showEvent(QShowEvent *e)
{
    // charge_ keeps Form_Load to the first show; otherwise the title would gain another " - user"
    // suffix each time.
    if (!charge_) {
        charge_ = true;
        Form_Load();
    }
    // Runs on every show, so labels whose text changed while hidden are resized.
    ajusterEtiquettes();
    QWidget::showEvent(e);
}

void Form3::Form_Load()
{
    ContexteExercice &ctx = app_.contexte();
    if (ctx.util.isEmpty())
        ctx.util = QStringLiteral("h");
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + ctx.util);
    Label11->setText(QStringLiteral("Bienvenue ") + ctx.util
                     + QStringLiteral(". Les infos utiles s'afficheront ici. Bon entraînement !"));
    for (int k = 0; k < menu::kLignesMax; ++k)
        for (QLabel *l : {Label1[k], Label4[k], Label5[k], Label6[k]})
            poser(l, {});
    poser(Label12, {});
    // A missing or short file leaves the defaults a new user gets.
    users::chargerReglages(ctx.util + QStringLiteral("/settings.dat"), app_.reglages());
    // setChecked(false) emits toggled only when the box was checked, so the context flag is also
    // cleared directly.
    app->setChecked(false);
    ctx.app = false;
    effacer();
}

void Form3::closeEvent(QCloseEvent *e)
{
    e->accept();
    finProgramme_();
}

// Frame lines in twips: verticals at 4080 and 7080 from 1920 to 8400, and a separator at 6000
// between Date and %. The separator starts at 2400, below the heads.
void Form3::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    // The frame of the two columns under "Dernier pourcentage".
    QPainter p(this);
    p.setPen(Qt::black);
    const auto ligne = [&p](int x1, int y1, int x2, int y2) {
        p.drawLine(px(x1), px(y1), px(x2), px(y2));
    };
    ligne(4080, 1920, 4080, 8400);
    ligne(7080, 1920, 7080, 8400);
    ligne(6000, 2400, 6000, 8400);
    ligne(4080, 1920, 7080, 1920);
    ligne(4080, 8400, 7080, 8400);
}

bool Form3::event(QEvent *e)
{
    // A label whose text changed asks its parent for room: labels here size
    // themselves to their text, whoever wrote it.
    if (e->type() == QEvent::LayoutRequest)
        ajusterEtiquettes();
    return QWidget::event(e);
}

// Setting the text alone would leave the old width and clip a longer value.
void Form3::poser(QLabel *etiquette, const QString &texte)
{
    etiquette->setText(texte);
    etiquette->adjustSize();
}

// Only the table labels and Label12; Label11 and Label13 keep the fixed boxes set in construire.
void Form3::ajusterEtiquettes()
{
    for (int k = 0; k < menu::kLignesMax; ++k)
        for (QLabel *l : {Label1[k], Label4[k], Label5[k], Label6[k]})
            l->adjustSize();
    Label12->adjustSize();
}

void Form3::avertir(const QString &texte)
{
    // Label13 is the second line. effacer and the hover help clear it.
    Label13->setText(texte);
}

void Form3::maj()
{
    progress::majMenu(*this);
}

void Form3::effacer()
{
    Label13->clear();
    for (int k = 0; k < menu::kLignesMax; ++k) {
        for (QLabel *l : {Label1[k], Label4[k], Label5[k], Label6[k]})
            poser(l, {});
        Command6[k]->hide();
        Command14[k]->hide();
        // A divided row shrinks "Tout" to 255 twips, so each clear restores the full 495 before
        // any row is shown again.
        Command14[k]->resize(Command14[k]->width(), px(menu::kHautTout));
        Command22[k]->hide();
        for (QPushButton *b : {coma[k], comb[k], comc[k], comd[k]})
            b->hide();
    }
    poser(Label12, {});
    for (QPushButton *b : Command7)
        b->hide();
    Command8->hide();
    Command9->hide();
    for (QLabel *i : Image2)
        i->hide();
    for (QLabel *i : Image3)
        i->hide();
    for (QPushButton *b : Command11)
        b->hide();
    for (QPushButton *b : Command15)
        b->hide();
    Text2->hide();
    Command16->hide();
}

void Form3::montrerCategorie(const QString &code, QPushButton *source)
{
    // cat is dereferenced below, so every code passed here must exist in the catalogue.
    const menu::Categorie *cat = menu::categorie(code);
    const QList<menu::Ligne> &lignes = menu::lignes(code);
    codecat = code;
    if (lignes.isEmpty()) {
        // The expensive-letter button only opens its two sub-categories.
        effacer();
        // effacer hid this button too, so it is shown again with its sub-category buttons.
        source->show();
        for (const QString &nom : cat->extras)
            findChild<QWidget *>(nom)->show();
        source->setFocus();
        return;
    }

    // operator[] creates the entry on a first visit, and the reset drops names left from the
    // previous visit. Personal rows take Text2's text as it is now.
    auto &fichiers = fichierscat[code];
    fichiers = {};
    for (const menu::Ligne &l : lignes)
        fichiers[l.ligne] = l.perso() ? Text2->text() : l.fichier;

    effacer();

    // Reshowing the group's buttons lets the user switch to a sibling category without going back
    // to the top bar.
    if (!cat->groupe.isEmpty()) {
        bool groupe = false;
        for (const menu::Groupe &g : menu::groupes())
            if (g.bouton == cat->groupe) {
                groupe = true;
                for (const QString &nom : g.boutons)
                    findChild<QWidget *>(nom)->show();
            }
        if (!groupe) {
            // Reached through a category button without rows: that button
            // and its own sub-buttons stay.
            findChild<QWidget *>(cat->groupe)->show();
            for (const menu::Categorie &c : menu::categories())
                if (c.bouton == cat->groupe)
                    for (const QString &nom : c.extras)
                        findChild<QWidget *>(nom)->show();
        }
        source->setFocus();
    }

    qint64 total = 0;
    for (const menu::Ligne &l : lignes) {
        const int r = l.ligne;
        poser(Label1[r], l.titre);
        // A negative element means the row has no badge. Otherwise l.badge picks Image2 or Image3,
        // and the label moves to the row's top.
        const int e = menu::elementBadge(code, r);
        if (e >= 0) {
            QLabel *image = l.badge == menu::Badge::Image2 ? Image2[e] : Image3[e];
            image->move(px(240), px(menu::hautLigne(r)));
            image->show();
        }
        Command6[r]->show();
        Command14[r]->show();
        Command22[r]->show();
        // A personal row's count stays empty, as effacer left it, until Command16_Click writes it.
        if (!l.perso()) {
            // A list that cannot be read counts no line; its launch says why.
            const auto compte = menu::compterFichier(QString::fromLatin1(drill::kDossierListes)
                                                     + l.fichier);
            const qint64 n = compte ? compte->lignes : 0;
            // Only readable shared lists add to the total, which appears as "Tot=" only for
            // categories marked total.
            total += n;
            poser(Label4[r], QString::number(n));
        }
        // The part buttons land 255 twips under the row top: for r=1 they go to 3015+720=3735,
        // which is hautLigne(1) 3480 plus 255. l.parties may not exceed the four letters.
        if (l.divisee()) {
            Command14[r]->resize(Command14[r]->width(), px(menu::kHautToutDivise));
            const int element = menu::elementParties(code, r);
            const std::array<Rangee<QPushButton> *, 4> parties = {&coma, &comb, &comc, &comd};
            for (int x = 0; x < l.parties; ++x) {
                QPushButton *b = (*parties[x])[element];
                b->move(b->x(), px(3015 + 720 * r));
                b->show();
            }
        }
    }
    if (cat->total)
        poser(Label12, QStringLiteral("Tot=") + QString::number(total));
    for (const QString &nom : cat->extras)
        findChild<QWidget *>(nom)->show();

    // Runs last, so the score columns read the files just stored in fichierscat.
    maj();
}

void Form3::Command16_Click()
{
    const QString nom = Text2->text();
    const QString motif = menu::refusNomPerso(nom);
    // A refused name changes nothing but the warning line.
    if (!motif.isEmpty()) {
        avertir(motif);
        return;
    }
    const QString chemin = QString::fromLatin1(drill::kDossierListes) + nom;
    const auto compte = menu::compterFichier(chemin);
    poser(Label4[menu::kLignePerso], QString::number(compte ? compte->lignes : 0));
    // The name is stored in the "autres" slot whichever category is on screen.
    fichierscat[QString::fromLatin1(menu::kCodeAutres)][menu::kLignePerso] = nom;
    // True only when the list's last line holds at least two semicolons; an unreadable file gives
    // false.
    persomulti = compte && compte->pointsVirgulesDerniere >= 2;
    // Date and score belonged to the previous personal list, so they are blanked.
    poser(Label5[menu::kLignePerso], {});
    poser(Label6[menu::kLignePerso], {});
    // A missing file is still recorded, with count 0 and a warning.
    if (!compte)
        avertir(QStringLiteral("Liste personnelle introuvable : %1.").arg(chemin));
    maj();
}

void Form3::actionLigne(int action, int ligne)
{
    menu::EtatLigne etat;
    etat.codecat = codecat;
    etat.ligne = ligne;
    // value() yields empty names if codecat has no entry, and at() checks the row index.
    etat.fichier = fichierscat.value(codecat).at(ligne);
    // The title and count are taken from the labels as displayed, so the request matches what the
    // user saw.
    etat.titre = Label1[ligne]->text();
    etat.compte = Label4[ligne]->text();
    etat.persomulti = persomulti;
    const menu::Lancement l = menu::actionLigne(static_cast<menu::Action>(action), etat,
                                                app_.contexte(), app_.reglages());
    if (!l.lance) {
        avertir(l.avertissement);
        return;
    }
    // Multi runs multi-solution lists; everything else runs in Form1.
    if (l.fenetre == menu::Fenetre::Multi)
        lancermulti(l.fichier);
    else
        lancerunique(l.fichier);
}

void Form3::actionPartie(QChar lettre, int element)
{
    const int ligne = menu::ligneDePartie(codecat, element);
    // A negative ligne gives an empty title rather than an out-of-range label read.
    const QString titre = ligne >= 0 ? Label1[ligne]->text() : QString();
    const menu::Lancement l = menu::actionPartie(codecat, element, lettre, titre, app_.contexte());
    if (!l.lance) {
        avertir(l.avertissement);
        return;
    }
    lancerunique(l.fichier);
}

void Form3::lancer(QWidget &fenetre, const std::function<void()> &commencer)
{
    // The drill's first page puts the normal pointer back.
    fenetre.setCursor(Qt::WaitCursor);
    // The drill window is shown before it starts, and the menu hides only after commencer returns.
    fenetre.show();
    commencer();
    hide();
}

void Form3::lancerunique(const QString &fichier)
{
    // The file name is captured by value; lancer calls the lambda before returning.
    Form1 &f = app_.form1();
    lancer(f, [&f, fichier] { f.commencer(fichier); });
}

void Form3::lancermulti(const QString &fichier)
{
    Multi &f = app_.multi();
    lancer(f, [&f, fichier] { f.commencer(fichier); });
}
