// One series from the start-up window to the menu's score column, through
// the real windows: a new user, a category, "Tout" on a list of three
// draws, every answer right, F12, and back to the menu.
#include "application.h"
#include "core/polices.h"
#include "drill/form1.h"
#include "menu/catalogue.h"
#include "menu/form3.h"
#include "soutien.h"
#include "users/form2.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kUtil = QStringLiteral("Nouvelle");

// The list drilled: row 0 of "BASES TECHNIQUES".
const QHash<QString, QString> kListe{
    {QStringLiteral("AEIL"), QStringLiteral("ILEA")},
    {QStringLiteral("ENRT"), QStringLiteral("RENT")},
    {QStringLiteral("AGNS"), QStringLiteral("SANG")},
};

} // namespace

class TstBoutEnBout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { core::installerPolices(); }
    void serieJusquAuMenu();
};

void TstBoutEnBout::serieJusquAuMenu()
{
    soutien::DossierTravail dossier;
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

QTEST_MAIN(TstBoutEnBout)
#include "tst_bout_en_bout.moc"
