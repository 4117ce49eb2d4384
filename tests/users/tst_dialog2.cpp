// The options dialog: its checks as plain functions, then the window driven
// through its boxes and buttons in a throw-away working folder.
#include "application.h"
#include "core/nombres.h"
#include "core/polices.h"
#include "drill/fichiersexercice.h"
#include "menu/form3.h"
#include "soutien.h"
#include "users/dialog2.h"
#include "users/options.h"
#include "users/reglages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace users::messages;

namespace {

// The user folder name; the settings file lives inside it.
const QString kUtil = QStringLiteral("Camille");
const QString kReglages = kUtil + QStringLiteral("/settings.dat");
// The five stored lines in file order: green threshold, red threshold, seconds per word, level,
// sound.
const QStringList kDefauts{"95", "80", "8", "5", "1"};
// Stands for "the message line is left as it was" in the tables.
const QString kInchange = QStringLiteral("<inchangé>");

// An empty optional means the message line is left as it was; an empty string means it was
// cleared.
QString attenduDe(const std::optional<QString> &m)
{
    return m ? *m : kInchange;
}

// A run with the settings file given, the record loaded from it as the menu
// does, and the dialog opened.
struct Banc {
    soutien::DossierTravail dossier;
    std::unique_ptr<Application> app;
    Dialog2 *d = nullptr;

    // The files are written before the Application is built; the record is loaded like the menu
    // does; ouvrir false leaves the dialog closed so that a test can open it from the menu.
    void demarrer(const QStringList &reglages = kDefauts, bool ouvrir = true)
    {
        dossier.ecrire(kReglages, reglages);
        dossier.ecrire(kUtil + "/hist.dat", {});
        app = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
        app->contexte().util = kUtil;
        users::chargerReglages(kReglages, app->reglages());
        d = &app->dialog2();
        if (ouvrir)
            d->ouvrir();
    }
    // Found by object name; returns null when no box has that name.
    QLineEdit *boite(const QString &nom) { return d->findChild<QLineEdit *>(nom); }
    // Typed as a player would, key by key, over what the box held.
    void taper(const QString &nom, const QString &texte)
    {
        QLineEdit *b = boite(nom);
        // If the box is missing, the failure is recorded and only taper returns.
        QVERIFY2(b, qPrintable(nom));
        // The selection makes typing replace the old text; for an empty text, Delete clears it.
        // Each key runs the dialog's per-key checks, so "31" is checked first as "3".
        b->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, texte);
    }
    QList<int> stockes() const
    {
        const users::Reglages &r = app->reglages();
        // Same order as the file lines, so it can be compared directly with kDefauts or with a
        // row's expected values.
        return {r.seuilch, r.seuilcb, r.tempsparmot, r.nbechantillon, r.son};
    }
    QStringList figures() const
    {
        QStringList f;
        // The nbechan labels in order: single solution, duos, trios, quatuors, quintets.
        for (const QLabel *l : d->nbechan)
            f << l->text();
        return f;
    }
};

} // namespace

class TstDialog2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        core::installerPolices();
        soutien::taireRestackage();
    }

    // The checks without the window.
    void seuils_data();
    void seuils();
    void secondesEtNiveau_data();
    void secondesEtNiveau();
    void verificationOK_data();
    void verificationOK();
    void figures_data();
    void figures();
    void cheminReglages_data();
    void cheminReglages();

    // The window.
    void miseEnPage_data();
    void miseEnPage();
    void sansChevauchement();
    void chargement_data();
    void chargement();
    void saisie_data();
    void saisie();
    void okEnregistre_data();
    void okEnregistre();
    void okRefuse_data();
    void okRefuse();
    void entreeSurOK();
    void ordreTabulation();
    void ecritureImpossible_data();
    void ecritureImpossible();
    void annuler_data();
    void annuler();
    void reouverture();
    void son_data();
    void son();
    void okRecolorieLeMenu();
    void revientDevant();
};

void TstDialog2::seuils_data()
{
    // Index 0 checks the green box and index 1 the red box; an empty message means the check
    // passed.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("vert");
    QTest::addColumn<QString>("rouge");
    QTest::addColumn<QString>("message");

    QTest::addRow("green: defaults") << 0 << "95" << "80" << "";
    QTest::addRow("green: 100") << 0 << "100" << "80" << "";
    QTest::addRow("green: 101") << 0 << "101" << "80" << kPlusDe100;
    QTest::addRow("green: 100.5") << 0 << "100.5" << "80" << kPlusDe100;
    QTest::addRow("green: 10, red 5") << 0 << "10" << "5" << "";
    QTest::addRow("green: 9.9, red 5") << 0 << "9.9" << "5" << kMoinsDe10;
    // The order check is made last, so its message replaces the lower-bound warning for 9.
    QTest::addRow("green: 9, red 80: order last") << 0 << "9" << "80" << kOrdreVert;
    // An empty green box gets no lower-bound warning, but it still fails the order check against
    // red 80.
    QTest::addRow("green: empty, no lower warning, order test") << 0 << "" << "80" << kOrdreVert;
    QTest::addRow("green: empty, red empty") << 0 << "" << "" << "";
    // Letters are not treated as empty: "abc" reads as 0 and gets the lower-bound warning, while
    // red 0 keeps the order check quiet.
    QTest::addRow("green: letters are not empty") << 0 << "abc" << "0" << kMoinsDe10;
    QTest::addRow("green: equal to red") << 0 << "90" << "90" << "";
    // Blanks are removed before parsing, so " 9 5 " reads as 95.
    QTest::addRow("green: blanks ignored") << 0 << " 9 5 " << "80" << "";
    // The order check compares fractional values, so 79.5 is below 80.
    QTest::addRow("green: below red by a fraction") << 0 << "79.5" << "80" << kOrdreVert;

    QTest::addRow("red: defaults") << 1 << "95" << "80" << "";
    QTest::addRow("red: 100 under 100") << 1 << "100" << "100" << "";
    QTest::addRow("red: 101 under 120") << 1 << "120" << "101" << kPlusDe100;
    // Both over 100 and above green; the order message, checked last, wins.
    QTest::addRow("red: 101 under 100: order last") << 1 << "100" << "101" << kOrdreRouge;
    QTest::addRow("red: 5") << 1 << "95" << "5" << "";
    QTest::addRow("red: 4.9") << 1 << "95" << "4.9" << kMoinsDe5;
    // An empty red box reads as no value: no lower-bound warning, and no order conflict with green
    // 95.
    QTest::addRow("red: empty") << 1 << "95" << "" << "";
    QTest::addRow("red: letters") << 1 << "95" << "x" << kMoinsDe5;
    QTest::addRow("red: above green") << 1 << "80" << "90" << kOrdreRouge;
}

void TstDialog2::seuils()
{
    QFETCH(int, index);
    QFETCH(QString, vert);
    QFETCH(QString, rouge);
    QFETCH(QString, message);
    QCOMPARE(users::verifierSeuil(index, vert, rouge), message);
}

void TstDialog2::secondesEtNiveau_data()
{
    // Seconds rows test verifierSecondes and level rows test verifierNiveau; suivre says whether
    // the derived display should follow the value.
    QTest::addColumn<bool>("niveau"); // false: seconds per word
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("suivre");

    QTest::addRow("seconds: 16") << false << "16" << kPlusDe15s << false;
    QTest::addRow("seconds: 15") << false << "15" << "" << true;
    QTest::addRow("seconds: 2") << false << "2" << "" << true;
    QTest::addRow("seconds: 1") << false << "1" << kMoinsDe2s << false;
    // A fraction inside the limits: the warning line is cleared and the display follows.
    QTest::addRow("seconds: 15.5 warned then cleared") << false << "15.5" << "" << true;
    QTest::addRow("seconds: 1.5 warned then cleared") << false << "1.5" << "" << true;
    QTest::addRow("seconds: 16.0") << false << "16.0" << kPlusDe15s << false;
    // An empty box leaves the message line unchanged and the display does not follow.
    QTest::addRow("seconds: empty") << false << "" << kInchange << false;
    QTest::addRow("seconds: letters") << false << "abc" << kMoinsDe2s << false;
    // Parsing stops at the comma, so "8,5" reads as 8, which is in range.
    QTest::addRow("seconds: comma stops the number") << false << "8,5" << "" << true;
    QTest::addRow("seconds: negative") << false << "-4" << kMoinsDe2s << false;

    // Level 31 is above 30, the highest level; kPlusDe900 is its warning.
    QTest::addRow("level: 31") << true << "31" << kPlusDe900 << false;
    QTest::addRow("level: 30") << true << "30" << "" << true;
    QTest::addRow("level: 1") << true << "1" << "" << true;
    QTest::addRow("level: 0") << true << "0" << kMoinsDe30 << false;
    QTest::addRow("level: 0.5 warned then cleared") << true << "0.5" << "" << true;
    QTest::addRow("level: 30.5 warned then cleared") << true << "30.5" << "" << true;
    QTest::addRow("level: empty") << true << "" << kInchange << false;
    QTest::addRow("level: negative") << true << "-3" << kMoinsDe30 << false;
}

void TstDialog2::secondesEtNiveau()
{
    QFETCH(bool, niveau);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    QFETCH(bool, suivre);
    const users::Verification v = niveau ? users::verifierNiveau(texte) : users::verifierSecondes(texte);
    QCOMPARE(attenduDe(v.message), message);
    QCOMPARE(v.suivre, suivre);
}

void TstDialog2::verificationOK_data()
{
    // The four boxes in order: green, red, seconds, level; the sound box is not part of the check.
    QTest::addColumn<QStringList>("valeurs"); // green, red, seconds, level
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("message");

    QTest::addRow("defaults") << QStringList{"95", "80", "8", "5"} << true << kInchange;
    QTest::addRow("lower edges") << QStringList{"10", "5", "2", "1"} << true << kInchange;
    QTest::addRow("upper edges") << QStringList{"100", "100", "15", "30"} << true << kInchange;
    QTest::addRow("equal thresholds") << QStringList{"90", "90", "8", "5"} << true << kInchange;
    QTest::addRow("fractions inside") << QStringList{"95.5", "80.5", "8.5", "29.9"} << true
                                      << kInchange;
    QTest::addRow("red above green") << QStringList{"80", "90", "8", "5"} << false << kOrdreRouge;
    // An empty green box reads as below red 80, so the order message is given.
    QTest::addRow("green empty") << QStringList{"", "80", "8", "5"} << false << kOrdreRouge;
    // Out-of-range values are refused with the message left unchanged, so the per-box warning
    // stays.
    QTest::addRow("green 9.9") << QStringList{"9.9", "5", "8", "5"} << false << kInchange;
    QTest::addRow("green 100.1") << QStringList{"100.1", "80", "8", "5"} << false << kInchange;
    QTest::addRow("red 4.9") << QStringList{"95", "4.9", "8", "5"} << false << kInchange;
    // The thresholds are equal, so there is no order message; 100.1 is refused only by its range.
    QTest::addRow("red 100.1 above green 100.1")
        << QStringList{"100.1", "100.1", "8", "5"} << false << kInchange;
    QTest::addRow("seconds 1.9") << QStringList{"95", "80", "1.9", "5"} << false << kInchange;
    QTest::addRow("seconds 15.1") << QStringList{"95", "80", "15.1", "5"} << false << kInchange;
    QTest::addRow("level 0.9") << QStringList{"95", "80", "8", "0.9"} << false << kInchange;
    QTest::addRow("level 30.1") << QStringList{"95", "80", "8", "30.1"} << false << kInchange;
    QTest::addRow("level empty") << QStringList{"95", "80", "8", ""} << false << kInchange;
}

void TstDialog2::verificationOK()
{
    QFETCH(QStringList, valeurs);
    QFETCH(bool, accepte);
    QFETCH(QString, message);
    const users::DecisionOK d =
        users::verifierOK({valeurs[0], valeurs[1], valeurs[2], valeurs[3]});
    QCOMPARE(d.accepte, accepte);
    QCOMPARE(attenduDe(d.message), message);
}

void TstDialog2::figures_data()
{
    // The table's sample sizes grow with the level. Level 5 gives 150 single-solution words and 80
    // duos, shown as "160 (80 duos)"; at level 1 the smaller groups hold at least 20 duos, 20
    // trios, 10 quatuors and 10 quintets.
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QList<int>>("tailles"); // nbechuni to nbechqui

    QTest::addRow("1") << "1"
                       << QStringList{"30", "40 (20 duos)", "60 (20 trios)", "40 (10 quatuors)",
                                      "50 (10 quintets)"}
                       << QList<int>{30, 20, 20, 10, 10};
    QTest::addRow("2") << "2"
                       << QStringList{"60", "64 (32 duos)", "60 (20 trios)", "64 (16 quatuors)",
                                      "50 (10 quintets)"}
                       << QList<int>{60, 32, 20, 16, 10};
    QTest::addRow("5") << "5"
                       << QStringList{"150", "160 (80 duos)", "150 (50 trios)",
                                      "160 (40 quatuors)", "125 (25 quintets)"}
                       << QList<int>{150, 80, 50, 40, 25};
    QTest::addRow("30") << "30"
                        << QStringList{"900", "960 (480 duos)", "900 (300 trios)",
                                       "960 (240 quatuors)", "750 (150 quintets)"}
                        << QList<int>{900, 480, 300, 240, 150};
    // 2.5 rounds to the even level 2, so the row matches the level 2 row.
    QTest::addRow("2.5 rounds to even") << "2.5"
                                        << QStringList{"60", "64 (32 duos)", "60 (20 trios)",
                                                       "64 (16 quatuors)", "50 (10 quintets)"}
                                        << QList<int>{60, 32, 20, 16, 10};
    // A hand-edited level far out of range: the figures say what a sample
    // would hold, without wrapping round.
    QTest::addRow("32767") << "32767"
                           << QStringList{"983010", "65534 (32767 duos)", "98301 (32767 trios)",
                                          "131068 (32767 quatuors)", "163835 (32767 quintets)"}
                           << QList<int>{32767, 32767, 32767, 32767, 32767};
}

void TstDialog2::figures()
{
    QFETCH(QString, niveau);
    QFETCH(QStringList, figures);
    QFETCH(QList<int>, tailles);
    users::Reglages r;
    // r is filled as a side effect with the derived sizes, which the second check reads back.
    const auto f = users::figuresEchantillons(niveau, r);
    QCOMPARE(QStringList(f.begin(), f.end()), figures);
    QCOMPARE((QList<int>{r.nbechuni, r.nbechduo, r.nbechtri, r.nbechqua, r.nbechqui}), tailles);
}

void TstDialog2::cheminReglages_data()
{
    QTest::addColumn<QString>("util");
    // Only a plain name inside the working folder gets a path; an empty name, a parent folder, a
    // climbing path or an absolute path gets none.
    QTest::addColumn<QString>("chemin"); // empty: no path

    QTest::addRow("user") << "Camille" << "Camille/settings.dat";
    QTest::addRow("accented user") << "Hélène" << "Hélène/settings.dat";
    QTest::addRow("no user yet") << "" << "";
    QTest::addRow("parent folder") << ".." << "";
    QTest::addRow("climbs out") << "../x" << "";
    QTest::addRow("absolute") << "/tmp" << "";
}

void TstDialog2::cheminReglages()
{
    QFETCH(QString, util);
    QFETCH(QString, chemin);
    // A fresh working folder is made current, so that relative paths resolve inside it.
    soutien::DossierTravail dossier;
    QCOMPARE(users::cheminReglages(util).value_or(QString()), chemin);
}

void TstDialog2::miseEnPage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QPoint>("coin"); // pixels
    QTest::addColumn<QSize>("taille"); // invalid for the labels, which fit their text
    QTest::addColumn<QString>("texte");

    // An invalid size skips the size check, because labels size themselves to their text.
    const QSize etiquette;
    QTest::addRow("Label1_1") << "Label1_1" << QPoint(24, 8) << etiquette << "Chronomètre";
    QTest::addRow("Label2_2") << "Label2_2" << QPoint(24, 32) << etiquette << "Temps moyen par mot =";
    QTest::addRow("Text2") << "Text2" << QPoint(140, 29) << QSize(25, 19) << "8";
    QTest::addRow("Label3_2") << "Label3_2" << QPoint(168, 32) << etiquette << "secondes (de 2 à 15)";
    QTest::addRow("Check1") << "Check1" << QPoint(296, 24) << QSize(81, 33) << "Son";
    QTest::addRow("Label2_3") << "Label2_3" << QPoint(24, 56) << etiquette << "Temps pour 30 mots = ";
    // Default 8 seconds times 30 words is 240 s, shown as 04:00.
    QTest::addRow("tps30mots") << "tps30mots" << QPoint(136, 56) << etiquette << "04:00";
    QTest::addRow("Label1_2") << "Label1_2" << QPoint(24, 80) << etiquette
                              << "Taille des échantillons";
    QTest::addRow("Label2_4") << "Label2_4" << QPoint(24, 104) << etiquette
                              << "Echantillon de base (séries de 30 tirages) =";
    QTest::addRow("Text3") << "Text3" << QPoint(232, 101) << QSize(25, 19) << "5";
    QTest::addRow("Label3_3") << "Label3_3" << QPoint(261, 104) << etiquette << "série(s) (de 1 à 30)";
    QTest::addRow("Label2_5") << "Label2_5" << QPoint(24, 128) << etiquette
                              << "Nombre de mots solution unique =";
    // Default level 5 gives 150 single-solution words.
    QTest::addRow("nbechan_0") << "nbechan_0" << QPoint(192, 128) << etiquette << "150";
    QTest::addRow("Label2_6") << "Label2_6" << QPoint(24, 144) << etiquette << "Nombre de mots duos =";
    QTest::addRow("nbechan_1") << "nbechan_1" << QPoint(144, 144) << etiquette << "160 (80 duos)";
    QTest::addRow("Label2_7") << "Label2_7" << QPoint(24, 160) << etiquette << "Nombre de mots trios =";
    QTest::addRow("nbechan_2") << "nbechan_2" << QPoint(136, 160) << etiquette << "150 (50 trios)";
    QTest::addRow("Label2_8") << "Label2_8" << QPoint(24, 176) << etiquette
                              << "Nombre de mots quatuors =";
    QTest::addRow("nbechan_3") << "nbechan_3" << QPoint(160, 176) << etiquette
                               << "160 (40 quatuors)";
    QTest::addRow("Label2_9") << "Label2_9" << QPoint(24, 192) << etiquette
                              << "Nombre de mots quintets =";
    QTest::addRow("nbechan_4") << "nbechan_4" << QPoint(160, 192) << etiquette
                               << "125 (25 quintets)";
    QTest::addRow("Label1_0") << "Label1_0" << QPoint(24, 216) << etiquette << "Seuils de pourcentages";
    QTest::addRow("Label2_0") << "Label2_0" << QPoint(24, 243) << etiquette << "Vert à partir de";
    QTest::addRow("Text1_0") << "Text1_0" << QPoint(96, 240) << QSize(25, 19) << "95";
    QTest::addRow("Label3_0") << "Label3_0" << QPoint(121, 243) << etiquette << "%";
    QTest::addRow("Label2_1") << "Label2_1" << QPoint(24, 267) << etiquette << "Rouge en dessous de";
    QTest::addRow("Text1_1") << "Text1_1" << QPoint(130, 264) << QSize(25, 19) << "80";
    QTest::addRow("Label3_1") << "Label3_1" << QPoint(157, 267) << etiquette << "%";
    QTest::addRow("Label4") << "Label4" << QPoint(136, 312) << etiquette << "";
    QTest::addRow("OKButton") << "OKButton" << QPoint(176, 328) << QSize(80, 25) << "OK";
    QTest::addRow("Command1") << "Command1" << QPoint(256, 328) << QSize(81, 25) << "Annuler";
}

void TstDialog2::miseEnPage()
{
    QFETCH(QString, nom);
    QFETCH(QPoint, coin);
    QFETCH(QSize, taille);
    QFETCH(QString, texte);
    Banc b;
    b.demarrer();
    QCOMPARE(b.d->windowTitle(), QStringLiteral("Options"));
    // The dialog's fixed size, which sansChevauchement also uses for its bounds.
    QCOMPARE(b.d->size(), QSize(496, 359));
    auto *w = b.d->findChild<QWidget *>(nom);
    QVERIFY2(w, qPrintable(nom));
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), coin);
    if (taille.isValid())
        QCOMPARE(w->size(), taille);
    QString lu;
    // The text is read according to the widget's kind; any other widget gives an empty string.
    if (auto *l = qobject_cast<QLabel *>(w))
        lu = l->text();
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        lu = e->text();
    else if (auto *a = qobject_cast<QAbstractButton *>(w))
        lu = a->text();
    QCOMPARE(lu, texte);
}

void TstDialog2::sansChevauchement()
{
    // The longest texts the labels take: the largest figures, the longest
    // warning and a long time.
    Banc b;
    // Seconds 15 and level 30 give the largest time and figures: 30 × 15 = 450 s, shown as 07:30.
    b.demarrer({"95", "80", "15", "30", "1"});
    // Green 9 under red 80 shows kOrdreVert, the longest warning.
    b.taper("Text1_0", "9");
    QCOMPARE(b.d->Label4->text(), kOrdreVert);
    QVERIFY2(soutien::texteEntier(b.d->Label4), qPrintable(b.d->Label4->text()));
    QList<QWidget *> controles;
    // Only direct, visible children are compared, so hidden or nested widgets cannot cause false
    // overlaps.
    for (QWidget *w : b.d->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            controles << w;
    const QRect fenetre = b.d->rect();
    for (int i = 0; i < controles.size(); ++i) {
        const QRect a = controles[i]->geometry();
        QVERIFY2(fenetre.contains(a), qPrintable(controles[i]->objectName() + " leaves the window"));
        // Starting j at i + 1 checks each pair once.
        for (int j = i + 1; j < controles.size(); ++j)
            QVERIFY2(!a.intersects(controles[j]->geometry()),
                     qPrintable(controles[i]->objectName() + " overlaps " +
                                controles[j]->objectName()));
    }
}

void TstDialog2::chargement_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QStringList>("boites"); // green, red, seconds, level
    QTest::addColumn<bool>("son");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QString>("unique"); // nbechan(0)

    // Defaults: 8 s × 30 = 04:00, and level 5 gives 150 single-solution words.
    QTest::addRow("new user") << kDefauts << QStringList{"95", "80", "8", "5"} << true << ""
                              << "04:00" << "150";
    QTest::addRow("sound off") << QStringList{"90", "70", "12", "3", "0"}
                               << QStringList{"90", "70", "12", "3"} << false << "" << "06:00"
                               << "90";
    // Hand-edited values out of range are shown as they are; the later
    // checks overwrite the earlier warnings, the level's coming last.
    QTest::addRow("level 40") << QStringList{"95", "80", "8", "40", "1"}
                              << QStringList{"95", "80", "8", "40"} << true << kPlusDe900
                              << "04:00" << "1200";
    QTest::addRow("level 0") << QStringList{"95", "80", "8", "0", "1"}
                             << QStringList{"95", "80", "8", "0"} << true << kMoinsDe30 << "04:00"
                             << "0";
    // 20 × 30 = 600 s, shown as 10:00; the seconds warning is then cleared by the valid level
    // check that comes after it.
    QTest::addRow("20 seconds, cleared by the level")
        << QStringList{"95", "80", "20", "5", "1"} << QStringList{"95", "80", "20", "5"} << true
        << "" << "10:00" << "150";
    // 32767 × 30 = 983010 s, which is 16383 minutes and 30 seconds.
    QTest::addRow("huge seconds") << QStringList{"95", "80", "32767", "5", "1"}
                                  << QStringList{"95", "80", "32767", "5"} << true << ""
                                  << "16383:30" << "150";
    // Only the value 1 ticks the sound box.
    QTest::addRow("sound 2 is not on") << QStringList{"95", "80", "8", "5", "2"}
                                       << QStringList{"95", "80", "8", "5"} << false << ""
                                       << "04:00" << "150";
    // Empty lines load as 0: the time is 00:00, there are no words, and level 0 gives the last
    // warning, kMoinsDe30.
    QTest::addRow("empty lines read as 0") << QStringList{"", "", "", "", ""}
                                           << QStringList{"0", "0", "0", "0"} << false
                                           << kMoinsDe30 << "00:00" << "0";
}

void TstDialog2::chargement()
{
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, boites);
    QFETCH(bool, son);
    QFETCH(QString, message);
    QFETCH(QString, temps);
    QFETCH(QString, unique);
    Banc b;
    b.demarrer(fichier);
    QCOMPARE((QStringList{b.d->Text1[0]->text(), b.d->Text1[1]->text(), b.d->Text2->text(),
                          b.d->Text3->text()}),
             boites);
    QCOMPARE(b.d->Check1->isChecked(), son);
    QCOMPARE(b.d->Label4->text(), message);
    QVERIFY2(soutien::texteEntier(b.d->Label4), qPrintable(b.d->Label4->text()));
    QCOMPARE(b.d->tps30mots->text(), temps);
    QCOMPARE(b.d->nbechan[0]->text(), unique);
    QVERIFY(b.d->isVisible());
    // The dialog opens with the focus on OK.
    QCOMPARE(b.d->focusWidget(), b.d->OKButton);
    // Loading derives the record's sample sizes from the level shown.
    users::Reglages attendu;
    // The expected record is built the same way, from the level text parsed as a 16-bit integer.
    attendu.affecterechantillons(core::lireEntier16(boites[3]));
    QCOMPARE(b.app->reglages().nbechuni, attendu.nbechuni);
    QCOMPARE(b.app->reglages().nbechqui, attendu.nbechqui);
}

void TstDialog2::saisie_data()
{
    QTest::addColumn<QList<QStringList>>("frappes"); // box, text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("temps");
    QTest::addColumn<QStringList>("figures");

    const QStringList niveau5{"150", "160 (80 duos)", "150 (50 trios)", "160 (40 quatuors)",
                              "125 (25 quintets)"};
    // The time follows only accepted values, so 16 s leaves it at 04:00.
    QTest::addRow("16 seconds keep the time") << QList<QStringList>{{"Text2", "16"}} << kPlusDe15s
                                              << "04:00" << niveau5;
    // 15 × 30 = 450 s, shown as 07:30; 2 s gives 60 s, shown as 01:00.
    QTest::addRow("15 seconds") << QList<QStringList>{{"Text2", "15"}} << "" << "07:30" << niveau5;
    QTest::addRow("2 seconds") << QList<QStringList>{{"Text2", "2"}} << "" << "01:00" << niveau5;
    // Emptying the box leaves the line unchanged, so the earlier warning stays.
    QTest::addRow("16 then emptied keeps the warning")
        << QList<QStringList>{{"Text2", "16"}, {"Text2", ""}} << kPlusDe15s << "04:00" << niveau5;
    // Typed key by key: "3" is a level the figures follow, "31" is not.
    QTest::addRow("level 31 keeps the figures of 3")
        << QList<QStringList>{{"Text3", "31"}} << kPlusDe900 << "04:00"
        << QStringList{"90", "96 (48 duos)", "90 (30 trios)", "96 (24 quatuors)",
                       "75 (15 quintets)"};
    QTest::addRow("level 1") << QList<QStringList>{{"Text3", "1"}} << "" << "04:00"
                             << QStringList{"30", "40 (20 duos)", "60 (20 trios)",
                                            "40 (10 quatuors)", "50 (10 quintets)"};
    // Red is set to 5 first, so green 9 fails only its lower bound and no order check fires.
    QTest::addRow("green 9 over red 5")
        << QList<QStringList>{{"Text1_1", "5"}, {"Text1_0", "9"}} << kMoinsDe10 << "04:00"
        << niveau5;
    QTest::addRow("green 9 over red 80")
        << QList<QStringList>{{"Text1_0", "9"}} << kOrdreVert << "04:00" << niveau5;
    QTest::addRow("red 90 under green 80")
        << QList<QStringList>{{"Text1_0", "80"}, {"Text1_1", "90"}} << kOrdreRouge << "04:00"
        << niveau5;
    // Any passing check clears the line, even the warning of another box.
    QTest::addRow("a threshold clears a seconds warning")
        << QList<QStringList>{{"Text2", "16"}, {"Text1_0", "96"}} << "" << "04:00" << niveau5;
}

void TstDialog2::saisie()
{
    QFETCH(QList<QStringList>, frappes);
    QFETCH(QString, message);
    QFETCH(QString, temps);
    QFETCH(QStringList, figures);
    Banc b;
    b.demarrer();
    // Each entry is a box name and the text typed into it, applied in order.
    for (const QStringList &f : frappes)
        b.taper(f[0], f[1]);
    QCOMPARE(b.d->Label4->text(), message);
    QVERIFY2(soutien::texteEntier(b.d->Label4), qPrintable(b.d->Label4->text()));
    QCOMPARE(b.d->tps30mots->text(), temps);
    QCOMPARE(b.figures(), figures);
    // Typing never reaches the record's stored values nor the file.
    QCOMPARE(b.stockes(), (QList<int>{95, 80, 8, 5, 1}));
    QCOMPARE(b.dossier.lire(kReglages), kDefauts);
}

void TstDialog2::okEnregistre_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QStringList>("saisie"); // green, red, seconds, level; empty: as loaded
    QTest::addColumn<bool>("son");
    QTest::addColumn<QStringList>("attendu");

    QTest::addRow("OK at once") << kDefauts << QStringList() << true << kDefauts;
    // Only the five known lines are written back; the extra lines are dropped.
    QTest::addRow("extra lines dropped")
        << QStringList{"90", "70", "12", "3", "0", "99", "x"} << QStringList() << false
        << QStringList{"90", "70", "12", "3", "0"};
    QTest::addRow("lower edges, sound off") << kDefauts << QStringList{"10", "5", "2", "1"} << false
                                            << QStringList{"10", "5", "2", "1", "0"};
    QTest::addRow("upper edges") << kDefauts << QStringList{"100", "100", "15", "30"} << true
                                 << QStringList{"100", "100", "15", "30", "1"};
    QTest::addRow("equal thresholds") << kDefauts << QStringList{"90", "90", "8", "5"} << true
                                      << QStringList{"90", "90", "8", "5", "1"};
    // Halves round to even: 95.5→96, 80.5→80, 8.5→8, 2.5→2.
    QTest::addRow("halves to even") << kDefauts << QStringList{"95.5", "80.5", "8.5", "2.5"} << true
                                    << QStringList{"96", "80", "8", "2", "1"};
    // The other halves: 94.5→94, 79.5→80, 9.5→10, 3.5→4.
    QTest::addRow("other halves to even")
        << kDefauts << QStringList{"94.5", "79.5", "9.5", "3.5"} << true
        << QStringList{"94", "80", "10", "4", "1"};
    // Blanks inside are removed, so " 9 0" saves as 90.
    QTest::addRow("blanks inside") << kDefauts << QStringList{" 9 0", "7 0 ", "1 2", " 3"} << true
                                   << QStringList{"90", "70", "12", "3", "1"};
}

void TstDialog2::okEnregistre()
{
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, saisie);
    QFETCH(bool, son);
    QFETCH(QStringList, attendu);
    Banc b;
    b.demarrer(fichier);
    // An empty input list keeps the loaded values, so OK saves them as they stand.
    if (!saisie.isEmpty()) {
        b.taper("Text1_0", saisie[0]);
        b.taper("Text1_1", saisie[1]);
        b.taper("Text2", saisie[2]);
        b.taper("Text3", saisie[3]);
    }
    // Sound is set directly and saved as 1 or 0.
    b.d->Check1->setChecked(son);
    QTest::mouseClick(b.d->OKButton, Qt::LeftButton);
    QVERIFY(!b.d->isVisible());
    QByteArray octets;
    for (const QString &l : attendu)
        octets += l.toLatin1() + "\r\n";
    QCOMPARE(b.dossier.lireOctets(kReglages), octets);
    QList<int> valeurs;
    for (const QString &l : attendu)
        valeurs << l.toInt();
    // The record holds the same integers as the file.
    QCOMPARE(b.stockes(), valeurs);
}

void TstDialog2::okRefuse_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QList<QStringList>>("frappes");
    QTest::addColumn<QString>("message");

    // Refusal keeps the dialog open, and leaves the record and the file unchanged.
    QTest::addRow("green 80, red 90")
        << kDefauts << QList<QStringList>{{"Text1_0", "80"}, {"Text1_1", "90"}} << kOrdreRouge;
    // The order message replaces the green box's own warning.
    QTest::addRow("green 9 over red 80")
        << kDefauts << QList<QStringList>{{"Text1_0", "9"}} << kOrdreRouge;
    QTest::addRow("green empty") << kDefauts << QList<QStringList>{{"Text1_0", ""}} << kOrdreRouge;
    QTest::addRow("16 seconds keep their warning")
        << kDefauts << QList<QStringList>{{"Text2", "16"}} << kPlusDe15s;
    // The per-key check clears the warning for 15.5, but OK's range check still refuses the value.
    QTest::addRow("15.5 seconds, warning gone, still refused")
        << kDefauts << QList<QStringList>{{"Text2", "15.5"}} << "";
    QTest::addRow("level 0.5, still refused") << kDefauts << QList<QStringList>{{"Text3", "0.5"}}
                                              << "";
    QTest::addRow("red 4") << kDefauts << QList<QStringList>{{"Text1_1", "4"}} << kMoinsDe5;
    // No typing at all: the warning shown on loading stays, and OK is refused.
    QTest::addRow("hand-edited level 40, untouched")
        << QStringList{"95", "80", "8", "40", "1"} << QList<QStringList>() << kPlusDe900;
}

void TstDialog2::okRefuse()
{
    QFETCH(QStringList, fichier);
    QFETCH(QList<QStringList>, frappes);
    QFETCH(QString, message);
    Banc b;
    b.demarrer(fichier);
    for (const QStringList &f : frappes)
        b.taper(f[0], f[1]);
    // Taken after typing, because typing does not reach the stored values.
    const QList<int> avant = b.stockes();
    QTest::mouseClick(b.d->OKButton, Qt::LeftButton);
    QVERIFY(b.d->isVisible());
    QCOMPARE(b.d->Label4->text(), message);
    QVERIFY2(soutien::texteEntier(b.d->Label4), qPrintable(b.d->Label4->text()));
    QCOMPARE(b.stockes(), avant);
    // The file still holds exactly the lines it was loaded from.
    QCOMPARE(b.dossier.lire(kReglages), fichier);
    // Each box keeps what was typed, so the player can correct it.
    for (const QStringList &f : frappes)
        QCOMPARE(b.boite(f[0])->text(), f[1]);
}

void TstDialog2::entreeSurOK()
{
    // The dialog opens with the focus on "OK": Enter accepts what is shown.
    Banc b;
    // The extra sixth line is dropped when the file is saved.
    b.demarrer({"90", "70", "12", "3", "1", "extra"});
    QTest::keyClick(b.d->focusWidget(), Qt::Key_Return);
    QVERIFY(!b.d->isVisible());
    QCOMPARE(b.dossier.lire(kReglages), (QStringList{"90", "70", "12", "3", "1"}));

    // Enter in a box presses nothing: no button is the default one.
    b.d->ouvrir();
    b.taper("Text2", "10");
    QTest::keyClick(b.boite("Text2"), Qt::Key_Return);
    QVERIFY(b.d->isVisible());
    // The stored seconds stay 12, which shows that Enter in the box saved nothing.
    QCOMPARE(b.stockes().at(2), 12);
}

void TstDialog2::ordreTabulation()
{
    Banc b;
    b.demarrer();
    // Key events reach the focus widget only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(b.d));
    QStringList ordre{b.d->focusWidget()->objectName()};
    // Seven tabs pass through all seven controls and come back to OK.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(b.d->focusWidget(), Qt::Key_Tab);
        ordre << b.d->focusWidget()->objectName();
    }
    QCOMPARE(ordre, (QStringList{"OKButton", "Text2", "Text3", "Command1", "Text1_1", "Text1_0",
                                 "Check1", "OKButton"}));
}

void TstDialog2::ecritureImpossible_data()
{
    QTest::addColumn<QString>("util");
    QTest::addColumn<QString>("cas"); // what stands at the settings file
    // A missing user folder is not created.
    QTest::addRow("user folder gone") << "Absent" << "";
    QTest::addRow("no user") << "" << "";
    QTest::addRow("name climbing out") << "../dehors" << "";
    // A 5-byte limit is smaller than the saved content, so the write fails partway.
    QTest::addRow("disk full") << kUtil << "disque plein";
    QTest::addRow("pipe") << kUtil << "tube";
}

void TstDialog2::ecritureImpossible()
{
    QFETCH(QString, util);
    QFETCH(QString, cas);
    Banc b;
    b.demarrer();
    // The user is changed after loading, so the record keeps the loaded values while the save
    // targets the new name.
    b.app->contexte().util = util;
    if (cas == u"tube") {
        // The settings file is replaced by a named pipe at the same path.
        QVERIFY(QFile::remove(kReglages));
        QVERIFY(soutien::creerTube(kReglages));
    }
    b.taper("Text2", "12");
    {
        // The optional ties the limit to the click only; the limit is lifted before the file is
        // read back.
        std::optional<soutien::DisquePlein> plein;
        if (cas == u"disque plein")
            plein.emplace(5);
        QTest::mouseClick(b.d->OKButton, Qt::LeftButton);
    }
    // Told, kept open, and nothing changed for the run either.
    QVERIFY(b.d->isVisible());
    QCOMPARE(b.d->Label4->text(), kEcritureImpossible);
    QVERIFY2(soutien::texteEntier(b.d->Label4), qPrintable(b.d->Label4->text()));
    QCOMPARE(b.stockes(), (QList<int>{95, 80, 8, 5, 1}));
    // No file or folder appears outside the working folder.
    QVERIFY(!QFileInfo::exists(b.dossier.chemin() + "/../dehors"));
    if (cas != u"tube") // a pipe is not read back
        QCOMPARE(b.dossier.lire(kReglages), kDefauts);
}

void TstDialog2::annuler_data()
{
    QTest::addColumn<bool>("boiteFermeture");
    QTest::addRow("Annuler") << false;
    QTest::addRow("close box") << true;
}

void TstDialog2::annuler()
{
    QFETCH(bool, boiteFermeture);
    Banc b;
    b.demarrer();
    const QByteArray avant = b.dossier.lireOctets(kReglages);
    b.taper("Text1_0", "90");
    b.taper("Text1_1", "60");
    b.taper("Text2", "12");
    b.taper("Text3", "2");
    b.d->Check1->setChecked(false);
    if (boiteFermeture)
        b.d->close();
    else
        QTest::mouseClick(b.d->Command1, Qt::LeftButton);
    QVERIFY(!b.d->isVisible());
    QCOMPARE(b.stockes(), (QList<int>{95, 80, 8, 5, 1}));
    // The file's bytes are unchanged.
    QCOMPARE(b.dossier.lireOctets(kReglages), avant);
    // The sizes derived from the level typed stay until the next sample
    // recomputes them.
    QCOMPARE(b.app->reglages().nbechuni, qint16(60));
    QCOMPARE(b.app->reglages().nbechduo, qint16(32));
}

void TstDialog2::reouverture()
{
    Banc b;
    b.demarrer();
    b.taper("Text2", "16");
    // "Options" again while open only brings it forward.
    b.d->ouvrir();
    QCOMPARE(b.d->Text2->text(), QStringLiteral("16"));
    QCOMPARE(b.d->Label4->text(), kPlusDe15s);
    // Once closed, the next opening shows the stored values again.
    b.d->Command1->click();
    // After Annuler, opening again reloads the stored values: 8 s, no warning, 04:00, and the
    // focus on OK.
    b.d->ouvrir();
    QCOMPARE(b.d->Text2->text(), QStringLiteral("8"));
    QCOMPARE(b.d->Label4->text(), QString());
    QCOMPARE(b.d->tps30mots->text(), QStringLiteral("04:00"));
    QCOMPARE(b.d->focusWidget(), b.d->OKButton);
}

void TstDialog2::son_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<bool>("ouvrir");
    QTest::addColumn<int>("boite"); // -1 untouched, 0 untick, 1 tick
    QTest::addColumn<QString>("fin"); // "", "annuler", "fermer", "ok"
    QTest::addColumn<bool>("actif");

    // While the dialog is closed, sonActif follows the stored value, and a stored 2 counts as off.
    QTest::addRow("closed, on") << "1" << false << -1 << "" << true;
    QTest::addRow("closed, off") << "0" << false << -1 << "" << false;
    QTest::addRow("closed, hand-edited 2") << "2" << false << -1 << "" << false;
    QTest::addRow("open as loaded") << "1" << true << -1 << "" << true;
    // While the dialog is open, the tick takes effect at once, before any save.
    QTest::addRow("open, unticked, unsaved") << "1" << true << 0 << "" << false;
    QTest::addRow("open, ticked, unsaved") << "0" << true << 1 << "" << true;
    // Annuler and the close box bring back the stored value.
    QTest::addRow("unticked then Annuler") << "1" << true << 0 << "annuler" << true;
    QTest::addRow("unticked then close box") << "1" << true << 0 << "fermer" << true;
    QTest::addRow("ticked then Annuler") << "0" << true << 1 << "annuler" << false;
    QTest::addRow("unticked then OK") << "1" << true << 0 << "ok" << false;
    QTest::addRow("ticked then OK") << "0" << true << 1 << "ok" << true;
}

void TstDialog2::son()
{
    QFETCH(QString, stocke);
    QFETCH(bool, ouvrir);
    QFETCH(int, boite);
    QFETCH(QString, fin);
    QFETCH(bool, actif);
    Banc b;
    b.demarrer({"95", "80", "8", "5", stocke}, ouvrir);
    if (boite >= 0)
        b.d->Check1->setChecked(boite == 1);
    if (fin == u"annuler")
        b.d->Command1->click();
    else if (fin == u"fermer")
        b.d->close();
    else if (fin == u"ok")
        b.d->OKButton->click();
    QCOMPARE(b.app->sonActif(), actif);
    // OK writes the tick to the fifth line as 1 or 0.
    if (fin == u"ok")
        QCOMPARE(b.dossier.lire(kReglages).value(4), actif ? QStringLiteral("1") : QStringLiteral("0"));
}

void TstDialog2::okRecolorieLeMenu()
{
    // "OK" repaints the menu's scores with the new thresholds at once.
    Banc b;
    // The dialog is left closed so that the menu's button opens it.
    b.demarrer(kDefauts, false);
    b.dossier.ecrire("listes/3lc.txt", {"ABC;CAB"});
    b.dossier.ecrire(kUtil + "/hist.dat",
                     {drill::ligneHistorique(QDateTime(QDate(2024, 3, 1), QTime(14, 35)), 850,
                                             "T", "3lc.txt")});
    Form3 &menu = b.app->form3();
    menu.show();
    QTest::mouseClick(menu.Command1, Qt::LeftButton);
    QCOMPARE(menu.Label6[0]->text(), QStringLiteral("85% - T"));
    // The colour before the change, to be compared after OK.
    const QColor orange = menu.Label6[0]->palette().color(QPalette::WindowText);
    QTest::mouseClick(menu.Command12, Qt::LeftButton);
    QVERIFY(b.d->isVisible());
    // With green lowered to 85, 85% reaches the green threshold.
    b.taper("Text1_0", "85");
    QTest::mouseClick(b.d->OKButton, Qt::LeftButton);
    // The score turns green as soon as OK is pressed, without reopening the menu.
    QCOMPARE(menu.Label6[0]->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    QVERIFY(orange != QColor(0, 192, 0));
}

void TstDialog2::revientDevant()
{
    Banc b;
    b.demarrer(kDefauts, false);
    Form3 &menu = b.app->form3();
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // Counts emissions of revenuDevant from this point on.
    QSignalSpy devant(b.d, &Dialog2::revenuDevant);
    QTest::mouseClick(menu.Command12, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(b.d));
    // Opening the dialog does not emit the signal.
    QCOMPARE(devant.size(), 0);
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // Activating the menu while the dialog is open emits it once; QTRY waits for the window-system
    // events to arrive.
    QTRY_COMPARE(devant.size(), 1);
    // Once closed it leaves the other windows alone.
    b.d->Command1->click();
    b.d->activateWindow();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // After the dialog is closed, switching windows emits nothing more.
    QCOMPARE(devant.size(), 1);
}

QTEST_MAIN(TstDialog2)
#include "tst_dialog2.moc"
