// The main menu driven through its own buttons, from the start-up window's
// "LANCER" to a launch and back.
#include "application.h"
#include "core/twips.h"
#include "drill/form1.h"
#include "drill/multi.h"
#include "menu/catalogue.h"
#include "menu/form3.h"
#include "listesessai.h"
#include "soutien.h"
#include "users/dialog1.h"
#include "users/dialog2.h"
#include "users/form2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The user typed at the start-up window. It also names the folder that holds settings.dat,
// hist.dat and the rev- files.
const QString kUtil = QStringLiteral("Camille");

// Every list of the catalogue, each with its own number of lines, and two
// lines in every part file.
QHash<QString, int> ecrireCatalogue(const soutien::DossierTravail &d)
{
    // Lists get 3, 5, 7, … lines in catalogue order, so each whole list has its own odd count. A
    // row's Label4 therefore shows which file it counted; for example, the third file has 7 lines.
    QHash<QString, int> comptes;
    int n = 3;
    for (const QString &f : menu::tousLesFichiers()) {
        comptes.insert(f, n);
        d.ecrire("listes/" + f, lignesListe(n));
        n += 2;
    }
    // Every part file gets two lines whatever its list, so only whole-list counts tell rows apart.
    for (const QString &p : menu::toutesLesParties())
        d.ecrire("listes/" + p, lignesListe(2));
    return comptes;
}

// The path of buttons that shows a category.
QStringList chemin(const QString &code)
{
    // The path climbs from the category's own button. Each groupe is prepended and then looked up
    // as another category's bouton to find the next level up. The walk stops when no category owns
    // the button or the groupe is empty. The code must name a known category, as c is dereferenced
    // unchecked.
    const menu::Categorie *c = menu::categorie(code);
    QStringList boutons{c->bouton};
    for (QString b = c->groupe; !b.isEmpty();) {
        boutons.prepend(b);
        QString suivant;
        for (const menu::Categorie &autre : menu::categories())
            if (autre.bouton == b)
                suivant = autre.groupe;
        b = suivant;
    }
    return boutons;
}

// isHidden reflects the widget's own shown state even while the menu itself is hidden after a
// launch, where isVisible would be false for every child.
bool montre(const QWidget *w)
{
    return !w->isHidden();
}

} // namespace

// Each test gets a fresh working folder, catalogue files and Application from init, and cleanup
// tears them down.
class TstForm3 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void chargement_data();
    void chargement();
    void utilisateurVide();
    void categories_data();
    void categories();
    void septApresSix();
    void basesTechniques();
    void lettreChere();
    void groupeApresCategorie();
    void listePersonnelle_data();
    void listePersonnelle();
    void textePersoSansOk();
    void okRefuse_data();
    void okRefuse();
    void persoNonOrdinaire_data();
    void persoNonOrdinaire();
    void echantillon_data();
    void echantillon();
    void toutRallongeEtRetour();
    void partieBasesTechniques();
    void revisionJamaisTravaillee();
    void fenetreMulti();
    void listeAbsente();
    void apprentissage();
    void etiquettesCliquables();
    void boutonsDesFenetres();
    void finDuProgramme();

private:
    Form3 &ouvrir(const QString &nom = kUtil);
    void cliquer(const QString &nom);
    void montrer(const QString &code);
    Form3 &menu() { return app_->form3(); }

    // The folder is created before the application in init, and cleanup resets app_ first, so the
    // application never outlives its folder.
    std::unique_ptr<soutien::DossierTravail> dossier_;
    std::unique_ptr<Application> app_;
    QHash<QString, int> comptes_;
    // Counts calls of the end-of-program callback that init installs on the menu.
    int fins_ = 0;
};

void TstForm3::init()
{
    // All catalogue files are written before the Application exists, and comptes_ keeps each whole
    // list's line count for the expected totals.
    dossier_ = std::make_unique<soutien::DossierTravail>();
    comptes_ = ecrireCatalogue(*dossier_);
    app_ = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
    fins_ = 0;
    menu().setFinProgramme([this] { ++fins_; });
}

void TstForm3::cleanup()
{
    app_.reset();
    dossier_.reset();
}

// Goes through the start-up window the way a player does. It types the name into the editable
// "user" box and clicks Command1. chargement shows that this hides Form2 and shows the menu.
Form3 &TstForm3::ouvrir(const QString &nom)
{
    Form2 &depart = app_->form2();
    depart.show();
    depart.findChild<QComboBox *>("user")->setEditText(nom);
    QTest::mouseClick(depart.findChild<QPushButton *>("Command1"), Qt::LeftButton);
    return menu();
}

// A missing or hidden button fails the test instead of being clicked silently. The failure returns
// from this helper only, and the caller goes on already marked failed.
void TstForm3::cliquer(const QString &nom)
{
    auto *b = menu().findChild<QPushButton *>(nom);
    QVERIFY2(b, qPrintable(nom));
    QVERIFY2(b->isVisible(), qPrintable(nom + " hidden"));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks the buttons of chemin(code) from the top bar down, failing at the first one that is not
// on screen.
void TstForm3::montrer(const QString &code)
{
    for (const QString &b : chemin(code))
        cliquer(b);
}

// A new user gets the defaults 95, 80, 8, 5, 1. An existing user is given settings.dat and an
// empty hist.dat, and only the first five settings lines are read.
void TstForm3::chargement_data()
{
    QTest::addColumn<QStringList>("reglages"); // empty: a new user
    QTest::addColumn<QList<int>>("attendus");
    QTest::addRow("new user") << QStringList() << QList<int>{95, 80, 8, 5, 1};
    QTest::addRow("existing user, sixth line ignored")
        << QStringList{"90", "70", "12", "3", "0", "99"} << QList<int>{90, 70, 12, 3, 0};
}

void TstForm3::chargement()
{
    QFETCH(QStringList, reglages);
    QFETCH(QList<int>, attendus);
    if (!reglages.isEmpty()) {
        dossier_->ecrire(kUtil + "/settings.dat", reglages);
        dossier_->ecrire(kUtil + "/hist.dat", {});
    }
    Form3 &m = ouvrir();
    QVERIFY(m.isVisible());
    QVERIFY(!app_->form2().isVisible());
    QCOMPARE(m.windowTitle(), "Varlune - Menu - " + kUtil);
    QCOMPARE(m.Label11->text(), QStringLiteral("Bienvenue Camille. Les infos utiles s'afficheront "
                                               "ici. Bon entraînement !"));
    const users::Reglages &r = app_->reglages();
    // The five values are compared in the settings file's line order: seuilch, seuilcb,
    // tempsparmot, nbechantillon, son.
    QCOMPARE((QList<int>{r.seuilch, r.seuilcb, r.tempsparmot, r.nbechantillon, r.son}), attendus);
    QVERIFY(m.codecat.isEmpty());
    QVERIFY(!m.app->isChecked());
    QVERIFY(m.Label12->text().isEmpty());
    QVERIFY(m.Label13->text().isEmpty());
    // Only the top bar and the general buttons.
    for (auto *b : m.findChildren<QPushButton *>()) {
        const bool general = QStringList{"Command1", "Command2", "Command3", "Command4", "Command5",
                                         "Command10", "Command12", "Command13"}
                                 .contains(b->objectName());
        QCOMPARE(b->isVisible(), general);
    }
    for (int k = 0; k < menu::kLignesMax; ++k) {
        QVERIFY(m.Label1[k]->text().isEmpty());
        QVERIFY(m.Label4[k]->text().isEmpty());
        // Every row button starts at the undivided height of 495 twips.
        QCOMPARE(m.Command14[k]->height(), core::px(495));
    }
    for (QLabel *i : m.Image2)
        QVERIFY(!i->isVisible());
    for (QLabel *i : m.Image3)
        QVERIFY(!i->isVisible());
    QVERIFY(!m.Text2->isVisible());
}

// Showing the menu without the start-up window leaves the user as "h", and that user's
// settings.dat is read: seuilch 91 and nbechantillon 2 come from its first and fourth lines.
void TstForm3::utilisateurVide()
{
    dossier_->ecrire("h/settings.dat", {"91", "81", "9", "2", "0"});
    Form3 &m = menu();
    m.show();
    QCOMPARE(app_->contexte().util, QStringLiteral("h"));
    QCOMPARE(m.windowTitle(), QStringLiteral("Varlune - Menu - h"));
    QVERIFY(m.Label11->text().startsWith("Bienvenue h."));
    QCOMPARE(app_->reglages().seuilch, qint16(91));
    QCOMPARE(app_->reglages().nbechantillon, qint16(2));
}

// sousBoutons lists the second-level buttons left on screen. focus is the object expected to hold
// the focus afterwards. An empty focus, for "bt" and "ta", means the screen must not move it.
void TstForm3::categories_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("sousBoutons"); // visible under the top bar
    QTest::addColumn<QString>("focus");           // empty: not moved
    const QStringList uniques{"Command7_0", "Command7_1", "Command7_2", "Command7_3", "Command7_4"};
    const QStringList multiples{"Command7_5", "Command7_6", "Command7_7", "Command7_8", "Command7_9"};
    const QStringList autres{"Command15_0", "Command15_1", "Command15_2"};
    const QStringList lettres{"Command7_4", "Command8", "Command9"};
    QTest::newRow("bt") << "bt" << QStringList() << "";
    QTest::newRow("ta") << "ta" << QStringList() << "";
    QTest::newRow("conja") << "conja" << uniques << "Command7_0";
    QTest::newRow("6") << "6" << uniques << "Command7_1";
    QTest::newRow("7") << "7" << uniques << "Command7_2";
    QTest::newRow("8") << "8" << uniques << "Command7_3";
    QTest::newRow("lc78") << "lc78" << lettres << "Command7_4";
    QTest::newRow("78lca") << "78lca" << lettres << "Command8";
    QTest::newRow("78lcb") << "78lcb" << lettres << "Command9";
    QTest::newRow("duos7") << "duos7" << multiples << "Command7_5";
    QTest::newRow("duos8") << "duos8" << multiples << "Command7_6";
    QTest::newRow("trios") << "trios" << multiples << "Command7_7";
    QTest::newRow("quatquin") << "quatquin" << multiples << "Command7_8";
    QTest::newRow("conjm") << "conjm" << multiples << "Command7_9";
    QTest::newRow("formdif") << "formdif" << autres << "Command15_0";
    QTest::newRow("rallong") << "rallong" << autres << "Command15_1";
    QTest::newRow("autres") << "autres" << autres << "Command15_2";
}

void TstForm3::categories()
{
    QFETCH(QString, code);
    QFETCH(QStringList, sousBoutons);
    QFETCH(QString, focus);
    Form3 &m = ouvrir();
    // Start from another screen so nothing is left over by chance.
    montrer(code == "7" ? "ta" : "7");
    QWidget *avant = m.focusWidget();
    // The last button is pressed without the mouse, whose click would give
    // it the focus anyway: the focus checked is the one the screen gives.
    const QStringList boutons = chemin(code);
    // Clicking the intermediate buttons with the mouse moves the focus, so the reference is taken
    // again after them when the path has more than one button.
    for (int i = 0; i < boutons.size() - 1; ++i)
        cliquer(boutons.at(i));
    if (boutons.size() > 1)
        avant = m.focusWidget();
    m.findChild<QPushButton *>(boutons.last())->click();

    QCOMPARE(m.codecat, code);
    const menu::Categorie *cat = menu::categorie(code);
    const QList<menu::Ligne> &lignes = menu::lignes(code);
    int total = 0;
    int badges = 0;
    int parties = 0;
    // Rows past the category's count hide all three row buttons and keep empty labels. A shown row
    // shows its title and its file's line count, left empty on the personal row. Divided rows are
    // 255 twips high instead of 495.
    for (int r = 0; r < menu::kLignesMax; ++r) {
        const bool ligne = r < lignes.size();
        QCOMPARE(montre(m.Command14[r]), ligne);
        QCOMPARE(montre(m.Command22[r]), ligne);
        QCOMPARE(montre(m.Command6[r]), ligne);
        if (!ligne) {
            QVERIFY(m.Label1[r]->text().isEmpty());
            QVERIFY(m.Label4[r]->text().isEmpty());
            continue;
        }
        const menu::Ligne &l = lignes.at(r);
        QCOMPARE(m.Label1[r]->text(), l.titre);
        // fichierscat stores "perso.txt" for the personal row, since the catalogue leaves that
        // row's file empty.
        QCOMPARE(m.fichierscat.value(code).at(r), l.perso() ? QStringLiteral("perso.txt") : l.fichier);
        if (l.perso()) {
            QVERIFY(m.Label4[r]->text().isEmpty());
        } else {
            QCOMPARE(m.Label4[r]->text(), QString::number(comptes_.value(l.fichier)));
            total += comptes_.value(l.fichier);
        }
        QCOMPARE(m.Command14[r]->height(), core::px(l.divisee() ? 255 : 495));
        badges += l.badge != menu::Badge::Aucun;
        parties += l.parties;
    }
    // fichierscat holds at least kLignesMax entries per category, with empty strings past the last
    // row.
    for (int r = int(lignes.size()); r < menu::kLignesMax; ++r)
        QVERIFY(m.fichierscat.value(code).at(r).isEmpty());
    // Only categories flagged total show "Tot="; its sum excludes the personal row, whose count
    // never enters total.
    QCOMPARE(m.Label12->text(), cat->total ? "Tot=" + QString::number(total) : QString());

    // One badge label is shown per row with a badge, and one part button per part in the category.
    // Labels and buttons left over from the previous screen would break either count.
    int badgesVus = 0;
    for (QLabel *i : m.Image2)
        badgesVus += montre(i);
    for (QLabel *i : m.Image3)
        badgesVus += montre(i);
    QCOMPARE(badgesVus, badges);
    int partiesVues = 0;
    for (int e = 0; e < menu::kLignesMax; ++e)
        for (QPushButton *b : {m.coma[e], m.comb[e], m.comc[e], m.comd[e]})
            partiesVues += montre(b);
    QCOMPARE(partiesVues, parties);

    // The visible second-level buttons are gathered by name and compared as sorted lists, so their
    // order in the widget tree does not matter.
    QStringList vus;
    for (auto *b : m.findChildren<QPushButton *>())
        if (b->objectName().startsWith("Command7_") || b->objectName().startsWith("Command15_")
            || b->objectName() == "Command8" || b->objectName() == "Command9")
            if (montre(b))
                vus << b->objectName();
    vus.sort();
    sousBoutons.sort();
    QCOMPARE(vus, sousBoutons);
    // The two picture buttons appear only for "quatquin"; the personal-list name box and its OK
    // button appear only for "autres".
    QCOMPARE(montre(m.Command11[0]), code == "quatquin");
    QCOMPARE(montre(m.Command11[1]), code == "quatquin");
    QCOMPARE(montre(m.Text2), code == "autres");
    QCOMPARE(montre(m.Command16), code == "autres");
    if (focus.isEmpty())
        QCOMPARE(m.focusWidget(), avant);
    else
        QCOMPARE(m.focusWidget()->objectName(), focus);
}

// "7" is reached from "6" through the sibling button Command7_2, without the top bar. Rows 3 to 7
// are divided and drop to 255 twips. Part buttons sit at 3015 + 720 × row, so row 5 is at 6615
// twips and row 3 at 5175.
void TstForm3::septApresSix()
{
    Form3 &m = ouvrir();
    montrer("6");
    cliquer("Command7_2");
    const QString attendues[8] = {"", "", "", "ab", "ab", "abc", "abcd", "abcd"};
    int total = 0;
    for (int r = 0; r < 8; ++r) {
        total += comptes_.value(menu::ligne("7", r)->fichier);
        QCOMPARE(m.Command14[r]->height(), core::px(attendues[r].isEmpty() ? 495 : 255));
        QString vues;
        for (QPushButton *b : {m.coma[r], m.comb[r], m.comc[r], m.comd[r]})
            if (montre(b)) {
                vues += b->text();
                QCOMPARE(b->y(), core::px(3015 + 720 * r));
            }
        QCOMPARE(vues, attendues[r]);
    }
    QCOMPARE(m.Label12->text(), "Tot=" + QString::number(total));
    for (int i = 0; i < 5; ++i)
        QVERIFY(montre(m.Command7[i]));
    QCOMPARE(m.focusWidget(), m.Command7[2]);
}

// "8" is shown first so that part buttons are on screen. Command1 then brings up the "bt" rows,
// and only elements 0 and 1 must remain: a, b, c at row 3 (5175 twips) and a, b at row 5 (6615).
// Badges sit at 2760 + 720 × row, so Image3[1] on row 4 is at 5640.
void TstForm3::basesTechniques()
{
    Form3 &m = ouvrir();
    montrer("8"); // every part button of every row was shown here
    cliquer("Command1");
    QStringList vus;
    for (int e = 0; e < 8; ++e)
        for (QPushButton *b : {m.coma[e], m.comb[e], m.comc[e], m.comd[e]})
            if (montre(b))
                vus << QStringLiteral("%1%2@%3").arg(b->text()).arg(e).arg(b->y());
    const int l3 = core::px(5175);
    const int l5 = core::px(6615);
    QCOMPARE(vus, (QStringList{QStringLiteral("a0@%1").arg(l3), QStringLiteral("b0@%1").arg(l3),
                               QStringLiteral("c0@%1").arg(l3), QStringLiteral("a1@%1").arg(l5),
                               QStringLiteral("b1@%1").arg(l5)}));
    QVERIFY(m.Label12->text().isEmpty());
    // Badges: the red one on rows 0, 4 and 5, the verb one on rows 2 and 3.
    QVERIFY(montre(m.Image3[0]) && montre(m.Image3[1]) && montre(m.Image3[2]));
    QCOMPARE(m.Image3[1]->y(), core::px(2760 + 720 * 4));
    QCOMPARE(m.Image2[1]->y(), core::px(2760 + 720 * 3));
    // Badge labels past those "bt" uses must be hidden again after the previous screen.
    QVERIFY(!montre(m.Image3[3]) && !montre(m.Image2[2]));
}

// Command7_4 shows lc78, which has no rows. The table empties and Tot stays blank, while the
// letter buttons appear. Command8 then shows 78lca with an Image3 badge on all eight rows and
// moves the focus to Command8.
void TstForm3::lettreChere()
{
    Form3 &m = ouvrir();
    montrer("7");
    cliquer("Command7_4");
    QCOMPARE(m.codecat, QStringLiteral("lc78"));
    for (int r = 0; r < 8; ++r) {
        QVERIFY(m.Label1[r]->text().isEmpty());
        QVERIFY(!montre(m.Command14[r]));
    }
    QVERIFY(m.Label12->text().isEmpty());
    QVERIFY(!montre(m.Command7[0]) && !montre(m.Command7[3]));
    QVERIFY(montre(m.Command7[4]) && montre(m.Command8) && montre(m.Command9));

    cliquer("Command8");
    QCOMPARE(m.codecat, QStringLiteral("78lca"));
    for (int r = 0; r < 8; ++r) {
        QVERIFY(montre(m.Image3[r]));
        QCOMPARE(m.Image3[r]->y(), core::px(2760 + 720 * r));
    }
    QVERIFY(m.Label12->text().startsWith("Tot="));
    QCOMPARE(m.focusWidget(), m.Command8);
}

// The group button Command4 clears the table, hides the part buttons and resets the row heights to
// 495, but codecat stays "7". Only the five multi-length buttons, elements 5 to 9, remain.
void TstForm3::groupeApresCategorie()
{
    Form3 &m = ouvrir();
    montrer("7");
    QWidget *focus = m.focusWidget();
    cliquer("Command4");
    QCOMPARE(m.codecat, QStringLiteral("7"));
    for (int r = 0; r < 8; ++r) {
        QVERIFY(m.Label1[r]->text().isEmpty());
        QVERIFY(m.Label4[r]->text().isEmpty());
        QVERIFY(!montre(m.Command14[r]));
        QCOMPARE(m.Command14[r]->height(), core::px(495));
        QVERIFY(!montre(m.comd[r]));
    }
    QVERIFY(m.Label12->text().isEmpty());
    for (int i = 0; i < 10; ++i)
        QCOMPARE(montre(m.Command7[i]), i >= 5);
    Q_UNUSED(focus);
}

// The last line decides: two or more semicolons mean several solutions. "AB;C;D" then "ABC;DEF"
// gives one, and a trailing ";" counts as a second. An empty last line or an empty file gives
// none.
void TstForm3::listePersonnelle_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<bool>("persomulti");
    QTest::addRow("one solution") << QStringList{"AB;C;D", "ABC;DEF"} << false;
    QTest::addRow("two solutions") << QStringList{"ABC;DEF", "ABC;DEF;GHI"} << true;
    QTest::addRow("trailing semicolon") << QStringList{"ABC;DEF;"} << true;
    QTest::addRow("empty last line") << QStringList{"ABC;D;E;F", ""} << false;
    QTest::addRow("empty file") << QStringList() << false;
}

void TstForm3::listePersonnelle()
{
    QFETCH(QStringList, lignes);
    QFETCH(bool, persomulti);
    dossier_->ecrire("listes/perso.txt", lignes);
    Form3 &m = ouvrir();
    // Starting from the opposite value shows that the OK button recomputes persomulti instead of
    // keeping it.
    m.persomulti = !persomulti; // the "OK" decides afresh
    montrer("autres");
    QCOMPARE(m.Text2->text(), QStringLiteral("perso.txt"));
    QVERIFY(m.Label1[7]->text().isEmpty());
    QVERIFY(m.Label4[7]->text().isEmpty());
    QVERIFY(montre(m.Image2[0]) && montre(m.Image2[1]));
    QCOMPARE(m.Image2[0]->y(), core::px(2760 + 720 * 2));
    QCOMPARE(m.Image2[1]->y(), core::px(2760 + 720 * 6));
    // A date is planted in the score cell of row 7 to show that OK clears it along with writing
    // the new count.
    m.Label5[7]->setText("01/01/2020 - 10:00");
    cliquer("Command16");
    QCOMPARE(m.Label4[7]->text(), QString::number(lignes.size()));
    QCOMPARE(m.persomulti, persomulti);
    QVERIFY(m.Label5[7]->text().isEmpty());
    QCOMPARE(m.codecat, QStringLiteral("autres"));

    // The decision stands for every row of "autres".
    dossier_->ecrire("listes/invar.txt", lignesListe(5));
    cliquer("Command14_0");
    QCOMPARE(app_->form1().isVisible(), !persomulti);
    QCOMPARE(app_->multi().isVisible(), persomulti);
    QVERIFY(!m.isVisible());
}

// Typing a new name without OK leaves the count, fichierscat and persomulti alone. Showing
// "autres" again picks the typed name into fichierscat with an empty count, and persomulti keeps
// the value that perso.txt gave.
void TstForm3::textePersoSansOk()
{
    dossier_->ecrire("listes/perso.txt", {"A;B;C"});
    dossier_->ecrire("listes/autre.txt", {"A;B", "C;D"});
    Form3 &m = ouvrir();
    montrer("autres");
    cliquer("Command16");
    QVERIFY(m.persomulti);
    QCOMPARE(m.Label4[7]->text(), QStringLiteral("1"));
    m.Text2->setText("autre.txt");
    QCOMPARE(m.Label4[7]->text(), QStringLiteral("1"));
    QCOMPARE(m.fichierscat.value("autres").at(7), QStringLiteral("perso.txt"));
    cliquer("Command5");
    cliquer("Command15_2");
    QCOMPARE(m.fichierscat.value("autres").at(7), QStringLiteral("autre.txt"));
    QVERIFY(m.Label4[7]->text().isEmpty());
    QVERIFY(m.persomulti);
}

// Each name is refused at OK, and message is a piece of the text expected in Label13. A missing
// file is the one name that is still taken.
void TstForm3::okRefuse_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message"); // a piece of it
    QTest::addRow("empty") << "" << "nom de votre liste";
    QTest::addRow("outside listes") << "../users.dat" << "sans / \\ : , ni \"";
    QTest::addRow("absolute") << "/etc/hostname" << "sans / \\ : , ni \"";
    QTest::addRow("missing file") << "absente.txt" << "listes/absente.txt";
    QTest::addRow("comma") << "mes,mots.txt" << "sans / \\ : , ni \"";
    QTest::addRow("double quote") << "\"perso\".txt" << "sans / \\ : , ni \"";
}

// perso.txt holds "A;B;C", so the first OK gives a count of 1 and persomulti true. A refused name
// keeps both, and perso.txt stays in fichierscat. "absente.txt" is taken with a count of 0, which
// turns persomulti false.
void TstForm3::okRefuse()
{
    QFETCH(QString, nom);
    QFETCH(QString, message);
    dossier_->ecrire("listes/perso.txt", {"A;B;C"});
    Form3 &m = ouvrir();
    montrer("autres");
    cliquer("Command16");
    QVERIFY(m.persomulti);
    m.Text2->setText(nom);
    cliquer("Command16");
    QVERIFY2(m.Label13->text().contains(message), qPrintable(m.Label13->text()));
    QVERIFY2(soutien::texteEntier(m.Label13), qPrintable(m.Label13->text()));
    if (nom == "absente.txt") {
        // Taken, but counted empty.
        QCOMPARE(m.Label4[7]->text(), QStringLiteral("0"));
        QVERIFY(!m.persomulti);
    } else {
        QCOMPARE(m.Label4[7]->text(), QStringLiteral("1"));
        QCOMPARE(m.fichierscat.value("autres").at(7), QStringLiteral("perso.txt"));
        QVERIFY(m.persomulti);
    }
    // The row buttons refuse the same names and launch nothing.
    montrer("autres");
    cliquer("Command14_7");
    QVERIFY(m.isVisible());
    QVERIFY(!app_->form1().isVisible());
    QVERIFY(m.Label13->text().contains(message));
    QVERIFY2(soutien::texteEntier(m.Label13), qPrintable(m.Label13->text()));
}

// A personal list that is not a regular file is a missing one, at "OK" and
// at the row buttons: no hang, nothing launched, no revision file.
void TstForm3::persoNonOrdinaire_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addRow("pipe") << "pipe";
    QTest::addRow("folder") << "folder";
    QTest::addRow("link to a device that never ends") << "zero";
}

// listes/x.txt is made a pipe, a folder or a link to /dev/zero. OK reports the personal list as
// missing with a count of 0. Both row 7 buttons report the list as missing and open neither
// window, and no rev-x.txt is created.
void TstForm3::persoNonOrdinaire()
{
    QFETCH(QString, genre);
    const QString liste = QStringLiteral("listes/x.txt");
    if (genre == u"pipe")
        QVERIFY(soutien::creerTube(liste));
    else if (genre == u"folder")
        QVERIFY(QDir().mkpath(liste));
    else
        QVERIFY(soutien::creerLien(liste, "/dev/zero"));
    Form3 &m = ouvrir();
    montrer("autres");
    m.Text2->setText("x.txt");
    cliquer("Command16");
    QCOMPARE(m.Label13->text(), QStringLiteral("Liste personnelle introuvable : listes/x.txt."));
    QCOMPARE(m.Label4[7]->text(), QStringLiteral("0"));
    for (const char *bouton : {"Command14_7", "Command6_7"}) {
        // Label13 is cleared before each click so the message checked comes from that button.
        m.Label13->clear();
        cliquer(bouton);
        QCOMPARE(m.Label13->text(),
                 QStringLiteral("Liste introuvable : listes/x.txt. Rien n'a été lancé."));
        QVERIFY(m.isVisible());
        QVERIFY(!app_->form1().isVisible());
        QVERIFY(!app_->multi().isVisible());
    }
    QVERIFY(!dossier_->existe(kUtil + "/rev-x.txt"));
}

// The default level is 5 (see chargement). At that level a base of 150 lines is refused as smaller
// than the sample and 151 lines is launched.
void TstForm3::echantillon_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<bool>("lance");
    QTest::addRow("150 lines at level 5") << 150 << false;
    QTest::addRow("151 lines at level 5") << 151 << true;
}

// 7v6.txt is row 1 of "7" and Command6_1 is its sample button. The context's toue and nombase are
// set even when the launch is refused. The revision file appears only when Form1 opens.
void TstForm3::echantillon()
{
    QFETCH(int, lignes);
    QFETCH(bool, lance);
    dossier_->ecrire("listes/7v6.txt", lignesListe(lignes));
    Form3 &m = ouvrir();
    montrer("7");
    QCOMPARE(m.Label4[1]->text(), QString::number(lignes));
    cliquer("Command6_1");
    QCOMPARE(app_->contexte().toue, QStringLiteral("E"));
    QCOMPARE(app_->contexte().nombase, QStringLiteral("7L poids 6"));
    QCOMPARE(app_->form1().isVisible(), lance);
    QCOMPARE(m.isVisible(), !lance);
    QCOMPARE(dossier_->existe(kUtil + "/rev-7v6.txt"), lance);
    if (lance) {
        QCOMPARE(app_->form1().fich(), QStringLiteral("listes/7v6.txt"));
    } else {
        QCOMPARE(m.Label13->text(),
                 QStringLiteral("La taille de l'échantillon dépasse la taille de la base !"));
        QVERIFY(soutien::texteEntier(m.Label13));
    }
}

// The whole-list button sets toue "T" and copies the category's typ into the context. It also
// creates the revision file. Form1's "quitter" brings back the menu with the rallong table as it
// was.
void TstForm3::toutRallongeEtRetour()
{
    Form3 &m = ouvrir();
    montrer("rallong");
    cliquer("Command14_0");
    QCOMPARE(app_->contexte().typ, QStringLiteral("rallong"));
    QCOMPARE(app_->contexte().toue, QStringLiteral("T"));
    QCOMPARE(app_->contexte().nombase, QStringLiteral("Rallonges avant 7-8"));
    QCOMPARE(app_->form1().fich(), QStringLiteral("listes/rallonge_av_7a8L.txt"));
    QVERIFY(app_->form1().isVisible());
    QVERIFY(!m.isVisible());
    QVERIFY(dossier_->existe(kUtil + "/rev-rallonge_av_7a8L.txt"));

    // "Retour au sommaire": the table is as the player left it.
    auto *retour = app_->form1().findChild<QPushButton *>("quitter");
    QVERIFY(retour);
    QTest::mouseClick(retour, Qt::LeftButton);
    QVERIFY(m.isVisible());
    QVERIFY(!app_->form1().isVisible());
    QCOMPARE(m.codecat, QStringLiteral("rallong"));
    QCOMPARE(m.Label1[0]->text(), QStringLiteral("Rallonges avant 7-8"));
    QVERIFY(m.Command14[0]->isVisible());

    // A part in another category empties typ again.
    montrer("bt");
    cliquer("coma_0");
    QCOMPARE(app_->contexte().typ, QString());
}

// Element 0 of "bt" is row 3, so Form1 drills vb6_a.txt with an empty toue. The revision file
// takes the folded name rev-vb6.txt, never that of the part.
void TstForm3::partieBasesTechniques()
{
    Form3 &m = ouvrir();
    montrer("bt");
    cliquer("coma_0");
    QCOMPARE(app_->contexte().nombase, QStringLiteral("Verbes 6L"));
    QCOMPARE(app_->contexte().toue, QString());
    QCOMPARE(app_->form1().fich(), QStringLiteral("listes/vb6_a.txt"));
    QVERIFY(dossier_->existe(kUtil + "/rev-vb6.txt"));
    QVERIFY(!dossier_->existe(kUtil + "/rev-vb6_a.txt"));
    QVERIFY(!m.isVisible());
}

// The revision button of "ta" row 2 finds no rev-vb8.txt. It creates the file empty and drills it
// in Form1 with toue "R".
void TstForm3::revisionJamaisTravaillee()
{
    Form3 &m = ouvrir();
    montrer("ta");
    QVERIFY(!dossier_->existe(kUtil + "/rev-vb8.txt"));
    cliquer("Command22_2");
    QCOMPARE(app_->contexte().toue, QStringLiteral("R"));
    QVERIFY(dossier_->existe(kUtil + "/rev-vb8.txt"));
    QCOMPARE(dossier_->lireOctets(kUtil + "/rev-vb8.txt"), QByteArray());
    QCOMPARE(app_->form1().fich(), kUtil + "/rev-vb8.txt");
    QVERIFY(!m.isVisible());
}

// "duos7" row 0 opens Multi on the list, with Label8 copying the row title and corriger enabled.
// Multi's quitter shows the menu again, and the revision button drills rev-7l_duos_purs.txt in the
// same Multi window. Row 6 goes to Form1, as the fenetre table gives for that row.
void TstForm3::fenetreMulti()
{
    Form3 &m = ouvrir();
    montrer("duos7");
    cliquer("Command14_0");
    Multi &multi = app_->multi();
    QVERIFY(multi.isVisible());
    QVERIFY(!m.isVisible());
    QVERIFY(!app_->form1().isVisible());
    QCOMPARE(multi.fich(), QStringLiteral("listes/7l_duos_purs.txt"));
    QCOMPARE(multi.Label8->text(), m.Label1[0]->text());
    QVERIFY(multi.corriger->isEnabled()); // its first page is on screen
    QVERIFY(dossier_->existe(kUtil + "/rev-7l_duos_purs.txt"));
    QVERIFY(m.Label13->text().isEmpty());
    // "Sommaire" brings the menu back; "Révision" drills the revision file
    // in the same window.
    QTest::mouseClick(multi.quitter, Qt::LeftButton);
    QVERIFY(m.isVisible());
    QVERIFY(!multi.isVisible());
    cliquer("Command22_0");
    QVERIFY(multi.isVisible());
    QCOMPARE(multi.fich(), kUtil + "/rev-7l_duos_purs.txt");
    QTest::mouseClick(multi.quitter, Qt::LeftButton);
    // Row 6 is drilled in the single-solution window.
    cliquer("Command14_6");
    QVERIFY(app_->form1().isVisible());
    QVERIFY(!multi.isVisible());
    QCOMPARE(app_->form1().fich(), QStringLiteral("listes/7l_duos_sanstirage.txt"));
}

void TstForm3::listeAbsente()
{
    // 7v2.txt is the list of row 6 of "7", and 7v3_c.txt is part c of element 7.
    QFile::remove("listes/7v2.txt");
    QFile::remove("listes/7v3_c.txt");
    Form3 &m = ouvrir();
    montrer("7");
    // A missing list counts 0 and adds nothing to Tot; the expected total skips it the same way.
    QCOMPARE(m.Label4[6]->text(), QStringLiteral("0"));
    int total = 0;
    for (const menu::Ligne &l : menu::lignes("7"))
        total += l.fichier == "7v2.txt" ? 0 : comptes_.value(l.fichier);
    QCOMPARE(m.Label12->text(), "Tot=" + QString::number(total));
    // The whole-list, sample and part-c buttons each leave the menu up and Form1 hidden, with a
    // message naming the missing file. No revision file is created for the missing list.
    for (const QString &bouton : QStringList{"Command14_6", "Command6_6", "comc_7"}) {
        m.Label13->clear();
        cliquer(bouton);
        QVERIFY(m.isVisible());
        QVERIFY(!app_->form1().isVisible());
        QVERIFY2(m.Label13->text().contains(bouton == "comc_7" ? "listes/7v3_c.txt"
                                                               : "listes/7v2.txt"),
                 qPrintable(m.Label13->text()));
        QVERIFY2(soutien::texteEntier(m.Label13), qPrintable(m.Label13->text()));
    }
    QVERIFY(!dossier_->existe(kUtil + "/rev-7v2.txt"));
}

// The "app" box writes the context's app flag on each click, and showing a category leaves it as
// set.
void TstForm3::apprentissage()
{
    Form3 &m = ouvrir();
    QVERIFY(!app_->contexte().app);
    QTest::mouseClick(m.app, Qt::LeftButton);
    QVERIFY(m.app->isChecked());
    QVERIFY(app_->contexte().app);
    montrer("7"); // screens leave the box alone
    QVERIFY(app_->contexte().app);
    QTest::mouseClick(m.app, Qt::LeftButton);
    QVERIFY(!app_->contexte().app);
}

void TstForm3::etiquettesCliquables()
{
    // The score cells open the history window on a click.
    Form3 &m = ouvrir();
    montrer("7");
    m.Label6[2]->setText("87% - T");
    // processEvents lets the label resize to the new text before its width is measured.
    QApplication::processEvents();
    // Labels size themselves to a text written by others too.
    QVERIFY(m.Label6[2]->width() >= m.Label6[2]->fontMetrics().horizontalAdvance("87% - T"));
    QSignalSpy clics(m.Label6[2], &menu::Etiquette::clique);
    QTest::mouseClick(m.Label6[2], Qt::LeftButton);
    QCOMPARE(clics.size(), 1);
}

// Command12 opens dialog2 and Command13 opens dialog1 with its title. The first picture button of
// "quatquin" shows dialog1's Image2, while the menu stays visible.
void TstForm3::boutonsDesFenetres()
{
    // "Options", the about button and a picture button open their windows
    // beside the menu, which stays shown.
    Form3 &m = ouvrir();
    cliquer("Command12");
    QVERIFY(app_->dialog2().isVisible());
    cliquer("Command13");
    QVERIFY(app_->dialog1().isVisible());
    QCOMPARE(app_->dialog1().windowTitle(), QStringLiteral("A propos de Varlune"));
    montrer("quatquin");
    cliquer("Command11_0");
    QVERIFY(app_->dialog1().Image2->isVisible());
    QVERIFY(m.isVisible());
}

// Both the Command10 button and closing the menu window call the end-of-program callback, once
// each.
void TstForm3::finDuProgramme()
{
    Form3 &m = ouvrir();
    cliquer("Command10");
    QCOMPARE(fins_, 1);
    m.close();
    QCOMPARE(fins_, 2);
}

// The menu tests create widgets, so they need the full GUI application rather than the GUI-less
// main used by the catalogue test.
QTEST_MAIN(TstForm3)
#include "tst_form3.moc"
