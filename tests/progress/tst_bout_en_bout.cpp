// From the start-up window on, through the real windows: one series up to
// the menu's score column (a new user, a category, "Tout" on a list of three
// draws, every answer right, F12, and back to the menu), and the writes of a
// run whose files stand behind the player's links.
#include "application.h"
#include "core/polices.h"
#include "core/textfile.h"
#include "drill/form1.h"
#include "menu/catalogue.h"
#include "menu/form3.h"
#include "soutien.h"
#include "users/dialog2.h"
#include "users/form2.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kUtil = QStringLiteral("Nouvelle");

// The list drilled: row 0 of "BASES TECHNIQUES".
const QHash<QString, QString> kListe{
    {QStringLiteral("AEIL"), QStringLiteral("ILEA")},
    {QStringLiteral("ENRT"), QStringLiteral("RENT")},
    {QStringLiteral("AGNS"), QStringLiteral("SANG")},
};

// The lists of "BASES TECHNIQUES", row 0 being kListe.
void ecrireListes(const soutien::DossierTravail &dossier)
{
    QStringList lignes;
    for (auto it = kListe.cbegin(); it != kListe.cend(); ++it)
        lignes << it.key() + u';' + it.value();
    dossier.ecrire("listes/3lc.txt", lignes);
    for (const menu::Ligne &l : menu::lignes("bt")) {
        if (l.fichier != u"3lc.txt")
            dossier.ecrire("listes/" + l.fichier, {"ABC;CAB"});
        for (const QString &p : menu::fichiersParties(l))
            dossier.ecrire("listes/" + p, {"ABC;CAB"});
    }
}

void ecrireFichier(const QString &chemin, const QStringList &lignes)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) {
        for (const QString &l : lignes)
            f.write(l.toLatin1() + "\r\n");
    }
}

} // namespace

class TstBoutEnBout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        core::installerPolices();
        soutien::taireRestackage();
    }
    void serieJusquAuMenu();
    void fichiersDerriereDesLiens_data();
    void fichiersDerriereDesLiens();
};

void TstBoutEnBout::serieJusquAuMenu()
{
    soutien::DossierTravail dossier;
    ecrireListes(dossier);

    Application app(std::make_unique<soutien::SonEnregistreur>());

    // A new user and "LANCER".
    Form2 &depart = app.form2();
    depart.show();
    auto *user = depart.findChild<QComboBox *>("user");
    QVERIFY(user);
    user->setEditText(kUtil);
    QTest::mouseClick(depart.findChild<QPushButton *>("Command1"), Qt::LeftButton);
    Form3 &menu = app.form3();
    QVERIFY(menu.isVisible());
    QVERIFY(dossier.existe(kUtil + "/hist.dat"));

    // "BASES TECHNIQUES", then "Tout" on row 0.
    QTest::mouseClick(menu.Command1, Qt::LeftButton);
    QCOMPARE(menu.Label4[0]->text(), QStringLiteral("3"));
    QVERIFY(menu.Label6[0]->text().isEmpty());
    QTest::mouseClick(menu.Command14[0], Qt::LeftButton);
    Form1 &exercice = app.form1();
    QVERIFY(exercice.isVisible());
    QVERIFY(!menu.isVisible());

    // Every draw answered right, then F12.
    int tirages = 0;
    for (size_t r = 0; r < exercice.tirage.size(); ++r) {
        const QString tir = exercice.tirage[r]->text();
        if (tir.isEmpty())
            continue;
        QVERIFY2(kListe.contains(tir), qPrintable(tir));
        QTest::keyClicks(exercice.solution[r], kListe.value(tir));
        ++tirages;
    }
    QCOMPARE(tirages, 3);
    QTest::keyClick(exercice.solution[0], Qt::Key_F12);
    QString tuiles;
    for (QPushButton *t : exercice.Command1)
        tuiles += t->text();
    QCOMPARE(tuiles, QStringLiteral("BRAVO!"));

    // One record, in the history's exact format.
    const QStringList hist = dossier.lire(kUtil + "/hist.dat");
    QCOMPARE(hist.size(), 1);
    const QString aujourdhui = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QRegularExpression format(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(aujourdhui)
                                            + QStringLiteral(" - \\d\\d:\\d\\d - 100% - T - 3lc\\.txt")));
    QVERIFY2(format.match(hist[0]).hasMatch(), qPrintable(hist[0]));
    QVERIFY(dossier.lireOctets(kUtil + "/hist.dat").endsWith("3lc.txt\r\n"));

    // "Retour au sommaire": the row shows the series, in green.
    auto *retour = exercice.findChild<QPushButton *>("quitter");
    QVERIFY(retour);
    QCOMPARE(retour->text(), QStringLiteral("Retour au sommaire"));
    QTest::mouseClick(retour, Qt::LeftButton);
    QVERIFY(menu.isVisible());
    QVERIFY(!exercice.isVisible());
    QCOMPARE(menu.Label5[0]->text(), hist[0].left(18));
    QVERIFY(menu.Label5[0]->text().startsWith(aujourdhui));
    QCOMPARE(menu.Label6[0]->text(), QStringLiteral("100% - T"));
    QCOMPARE(menu.Label6[0]->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    for (int k = 1; k < menu::kLignesMax; ++k)
        QVERIFY(menu.Label6[k]->text().isEmpty());
}

// The player keeps their files on another disk behind links, one by one or
// the whole user's folder: "LANCER", the options' "OK", a missed line and a
// finished list all write to the links' targets, and the links stay links.
void TstBoutEnBout::fichiersDerriereDesLiens_data()
{
    QTest::addColumn<bool>("dossierLie"); // else each file is linked
    QTest::addRow("files linked one by one") << false;
    QTest::addRow("user's folder linked") << true;
}

void TstBoutEnBout::fichiersDerriereDesLiens()
{
    QFETCH(bool, dossierLie);
    const QTemporaryDir ailleurs;
    soutien::DossierTravail dossier;
    ecrireListes(dossier);
    const QString users = ailleurs.filePath("users.dat");
    ecrireFichier(users, {kUtil, "Autre"});
    QVERIFY(soutien::creerLien("users.dat", users));
    const QStringList fichiers{"settings.dat", "hist.dat", "rev-3lc.txt"};
    const QString cibles = dossierLie ? ailleurs.filePath(kUtil) : ailleurs.path();
    ecrireFichier(cibles + "/settings.dat", {"95", "80", "8", "5", "1"});
    ecrireFichier(cibles + "/hist.dat", {});
    ecrireFichier(cibles + "/rev-3lc.txt", {});
    if (dossierLie) {
        QVERIFY(soutien::creerLien(kUtil, cibles));
    } else {
        for (const QString &f : fichiers)
            QVERIFY(soutien::creerLien(kUtil + u'/' + f, cibles + u'/' + f));
    }

    Application app(std::make_unique<soutien::SonEnregistreur>());
    Form2 &depart = app.form2();
    depart.show();
    depart.findChild<QComboBox *>("user")->setEditText(kUtil);
    QTest::mouseClick(depart.findChild<QPushButton *>("Command1"), Qt::LeftButton);
    Form3 &menu = app.form3();
    QVERIFY(menu.isVisible());

    // Options: 12 seconds a word, then "OK".
    QTest::mouseClick(menu.Command12, Qt::LeftButton);
    Dialog2 &options = app.dialog2();
    QVERIFY(options.isVisible());
    options.Text2->selectAll();
    QTest::keyClicks(options.Text2, "12");
    QTest::mouseClick(options.OKButton, Qt::LeftButton);
    QVERIFY(!options.isVisible());

    // "Tout" on row 0: the first draw missed, the others found; then the
    // missed one found on the next page.
    QTest::mouseClick(menu.Command1, Qt::LeftButton);
    QTest::mouseClick(menu.Command14[0], Qt::LeftButton);
    Form1 &exercice = app.form1();
    QVERIFY(exercice.isVisible());
    const QString manque = exercice.tirage[0]->text();
    QVERIFY(kListe.contains(manque));
    for (size_t r = 1; r < exercice.tirage.size(); ++r) {
        if (!exercice.tirage[r]->text().isEmpty())
            QTest::keyClicks(exercice.solution[r], kListe.value(exercice.tirage[r]->text()));
    }
    QTest::keyClick(exercice.solution[0], Qt::Key_F12);
    QTest::keyClick(exercice.solution[0], Qt::Key_F8);
    QCOMPARE(exercice.tirage[0]->text(), manque);
    QTest::keyClicks(exercice.solution[0], kListe.value(manque));
    QTest::keyClick(exercice.solution[0], Qt::Key_F12);
    QCOMPARE(exercice.Command1[0]->text(), QStringLiteral("B"));

    auto lire = [](const QString &chemin) {
        QStringList lignes;
        core::readLines(chemin, lignes);
        return lignes;
    };
    QCOMPARE(lire(users), (QStringList{"Autre", kUtil}));
    QCOMPARE(lire(cibles + "/settings.dat"), (QStringList{"95", "80", "12", "5", "1"}));
    QCOMPARE(lire(cibles + "/rev-3lc.txt"), QStringList{manque + u';' + kListe.value(manque)});
    const QStringList hist = lire(cibles + "/hist.dat");
    QCOMPARE(hist.size(), 1);
    QVERIFY2(hist[0].endsWith(" - T - 3lc.txt"), qPrintable(hist[0]));
    QVERIFY(QFileInfo("users.dat").isSymLink());
    if (dossierLie) {
        QVERIFY(QFileInfo(kUtil).isSymLink());
    } else {
        for (const QString &f : fichiers)
            QVERIFY2(QFileInfo(kUtil + u'/' + f).isSymLink(), qPrintable(f));
    }
    // Each rewrite replaced its target from beside it and left nothing there.
    const auto entrees = [](const QString &d) {
        return QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    QStringList attendues = fichiers;
    if (dossierLie)
        QCOMPARE(entrees(ailleurs.path()), (QStringList{kUtil, "users.dat"}));
    else
        attendues << "users.dat";
    attendues.sort();
    QCOMPARE(entrees(cibles), attendues);
}

QTEST_MAIN(TstBoutEnBout)
#include "tst_bout_en_bout.moc"
