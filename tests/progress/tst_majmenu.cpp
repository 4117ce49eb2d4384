// The menu's date and score columns painted from the user's history, through
// the real menu window and its category buttons.
#include "application.h"
#include "drill/fichiersexercice.h"
#include "menu/catalogue.h"
#include "menu/form3.h"
#include "progress/majmenu.h"
#include "releves.h"
#include "soutien.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kUtil = QStringLiteral("Camille");
const QString kHist = kUtil + QStringLiteral("/hist.dat");

QString nomCouleur(const QLabel *l)
{
    const QColor c = l->palette().color(QPalette::WindowText);
    if (c == QColor(0, 192, 0))
        return QStringLiteral("vert");
    if (c == QColor(255, 128, 0))
        return QStringLiteral("orange");
    if (c == QColor(255, 0, 0))
        return QStringLiteral("rouge");
    return QString();
}

// One row as the test sees it: "date|score|colour", "" for a blank row.
QString rangee(const Form3 &m, int k)
{
    if (m.Label5[k]->text().isEmpty() && m.Label6[k]->text().isEmpty())
        return QString();
    return m.Label5[k]->text() + u'|' + m.Label6[k]->text() + u'|' + nomCouleur(m.Label6[k]);
}

QStringList rangees(const Form3 &m)
{
    QStringList r;
    for (int k = 0; k < menu::kLignesMax; ++k)
        r << rangee(m, k);
    return r;
}

} // namespace

class TstMajMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void categorie_data();
    void categorie();
    void retourSansRedessin();
    void listePersonnelle();
    void groupeApresCategorie();
    void historiqueAbsent();
    void dossierHorsDuDossierDeTravail();

private:
    Form3 &ouvrir();
    void cliquer(const QString &nom);

    std::unique_ptr<soutien::DossierTravail> dossier_;
    std::unique_ptr<Application> app_;
};

void TstMajMenu::init()
{
    QLocale::setDefault(QLocale::c());
    dossier_ = std::make_unique<soutien::DossierTravail>();
    preparerMenu(*dossier_, kUtil);
    app_ = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
    app_->contexte().util = kUtil;
}

void TstMajMenu::cleanup()
{
    app_.reset();
    dossier_.reset();
    QLocale::setDefault(QLocale::c());
}

Form3 &TstMajMenu::ouvrir()
{
    Form3 &m = app_->form3();
    m.show();
    return m;
}

void TstMajMenu::cliquer(const QString &nom)
{
    auto *b = app_->form3().findChild<QPushButton *>(nom);
    QVERIFY2(b && b->isVisible(), qPrintable(nom));
    QTest::mouseClick(b, Qt::LeftButton);
}

void TstMajMenu::categorie_data()
{
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<QStringList>("historique");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("attendu");

    const QStringList bt{
        rec(1, 949, "T", "3lc.txt"),
        rec(2, 1000, "R", "3lt.txt"),
        rec(3, 800, "E", "vb45.txt"),
        rec(4, 800, "", "vb6_a.txt"),
        rec(6, 905, "", "vb6_c.txt"),
        rec(5, 1000, "", "vb6_b.txt"),
        rec(7, 950, "T", "4lc.txt"),
        rec(8, 799, "", "5lc_b.txt"),
    };
    // The whole-list rows copy the record's "."; the roll-ups follow the
    // desktop's decimal separator, with ASCII digits whatever the desktop
    // (Eastern Arabic ones would read as 0 and turn the cell red).
    for (const auto &[locale, sep] :
         {std::pair{"C", "."}, std::pair{"fr_FR", ","}, std::pair{"ar_EG", "\u066B"}}) {
        QTest::addRow("bt, locale %s", locale)
            << QStringList{"Command1"} << bt << QString::fromLatin1(locale)
            << QStringList{date(1) + "|94.9% - T|orange",
                           "",
                           date(3) + "|80% - E|orange",
                           date(6) + "|90" + sep + "2% - Ts|orange",
                           date(7) + "|95% - T|vert",
                           date(8) + "|79" + sep + "9% - b|rouge",
                           "",
                           ""};
    }
    QTest::addRow("8: four parts rolled up")
        << QStringList{"Command3", "Command7_3"}
        << QStringList{rec(1, 1000, "", "8v3_a.txt"), rec(2, 900, "", "8v3_b.txt"),
                       rec(3, 800, "", "8v3_c.txt"), rec(4, 700, "", "8v3_d.txt"),
                       rec(5, 600, "T", "8up.txt"), rec(6, 1000, "", "8up_a.txt")}
        << "C"
        << QStringList{date(5) + "|60% - T|rouge", "", "", "", "", "", "",
                       date(4) + "|85% - Ts|orange"};
    QTest::addRow("conja: 8at's part beside z8")
        << QStringList{"Command3", "Command7_0"}
        << QStringList{rec(1, 500, "T", "z8.txt"), rec(2, 960, "", "8at_a.txt")} << "C"
        << QStringList{"", "", date(2) + "|96% - a|vert", "", "", "",
                       date(1) + "|50% - T|rouge", ""};
    QTest::addRow("lc78 has no rows")
        << QStringList{"Command3", "Command7_4"} << QStringList{rec(1, 500, "T", "78v7.txt")}
        << "C" << QStringList(8, QString());
}

void TstMajMenu::categorie()
{
    QFETCH(QStringList, boutons);
    QFETCH(QStringList, historique);
    QFETCH(QString, locale);
    QFETCH(QStringList, attendu);
    QLocale::setDefault(QLocale(locale));
    dossier_->ecrire(kHist, historique);
    Form3 &m = ouvrir();
    for (const QString &b : boutons)
        cliquer(b);
    QCOMPARE(rangees(m), attendu);
}

// The drill's return calls maj on the table as it stands: a part finished
// since shows without the category being drawn again, and nothing already
// shown is blanked when the history has nothing for it.
void TstMajMenu::retourSansRedessin()
{
    dossier_->ecrire(kHist, {rec(1, 970, "", "vb6_a.txt"), rec(1, 900, "T", "3lc.txt")});
    Form3 &m = ouvrir();
    cliquer("Command1");
    QCOMPARE(rangee(m, 3), date(1) + "|97% - a|vert");

    dossier_->ecrire(kHist, {rec(1, 970, "", "vb6_a.txt"), rec(2, 700, "", "vb6_b.txt")});
    m.maj();
    QCOMPARE(rangee(m, 3), date(2) + "|70% - b|rouge");
    QCOMPARE(rangee(m, 0), date(1) + "|90% - T|orange");

    // New thresholds recolour what stays.
    app_->reglages().seuilch = 90;
    app_->reglages().seuilcb = 60;
    dossier_->ecrire(kHist, {});
    m.maj();
    QCOMPARE(rangee(m, 3), date(2) + "|70% - b|orange");
    QCOMPARE(rangee(m, 0), date(1) + "|90% - T|vert");
}

// Row 7 of "autres" follows the text of Text2 at each call, OK or not.
void TstMajMenu::listePersonnelle()
{
    dossier_->ecrire(kHist, {rec(1, 700, "T", "perso.txt"), rec(2, 990, "E", "autre.txt"),
                             rec(3, 100, "T", "monperso.txt")});
    Form3 &m = ouvrir();
    cliquer("Command5");
    cliquer("Command15_2");
    QCOMPARE(rangee(m, 7), date(1) + "|70% - T|rouge");

    m.Text2->setText("autre.txt");
    m.maj();
    QCOMPARE(rangee(m, 7), date(2) + "|99% - E|vert");

    for (const QString &nom : {QStringLiteral("rien.txt"), QString()}) {
        m.Text2->setText(nom);
        m.maj();
        QCOMPARE(rangee(m, 7), date(2) + "|99% - E|vert");
    }
}

// An options "OK" after a group button fills the emptied rows with the
// category shown before; the titles stay empty.
void TstMajMenu::groupeApresCategorie()
{
    dossier_->ecrire(kHist, {rec(1, 850, "T", "4lc.txt")});
    Form3 &m = ouvrir();
    cliquer("Command1");
    cliquer("Command3");
    QCOMPARE(rangee(m, 4), QString());
    m.maj();
    QCOMPARE(rangee(m, 4), date(1) + "|85% - T|orange");
    QVERIFY(m.Label1[4]->text().isEmpty());
}

void TstMajMenu::historiqueAbsent()
{
    QVERIFY(QFile::remove(kHist));
    Form3 &m = ouvrir();
    cliquer("Command1");
    QCOMPARE(rangees(m), QStringList(8, QString()));
}

// A user name is a folder of the working folder, never a way out of it.
void TstMajMenu::dossierHorsDuDossierDeTravail()
{
    dossier_->ecrire("hist.dat", {rec(1, 850, "T", "3lc.txt")});
    QVERIFY(progress::calculerColonnes(".", "bt", "", 95, 80)[0].score.isEmpty());
    dossier_->ecrire("a/b/hist.dat", {rec(1, 850, "T", "3lc.txt")});
    QVERIFY(progress::calculerColonnes("a/b", "bt", "", 95, 80)[0].score.isEmpty());
    QCOMPARE(progress::calculerColonnes(kUtil, "bt", "", 95, 80)[0].score, QString());
    dossier_->ecrire(kHist, {rec(1, 850, "T", "3lc.txt")});
    QCOMPARE(progress::calculerColonnes(kUtil, "bt", "", 95, 80)[0].score,
             QStringLiteral("85% - T"));
}

QTEST_MAIN(TstMajMenu)
#include "tst_majmenu.moc"
