// The menu's help line: the texts by category and row, and what coming over
// each control writes into the two lines under the table.
#include "application.h"
#include "menu/actionsligne.h"
#include "menu/aide.h"
#include "menu/catalogue.h"
#include "menu/form3.h"
#include "listesessai.h"
#include "soutien.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Put in the second line (`Label13`) before a hover, so the test can tell whether the hover
// cleared it.
const QString kAvertissement = QStringLiteral("un avertissement en place");
// Help text for Command10; `texteReste` also uses it as the last text that must stay.
const QString kQuitter = QStringLiteral("Reprendre une activité normale !");
// Put in the info line (`Label11`) before a hover, so the test can tell that the line did not
// change.
const QString kAvant = QStringLiteral("texte d'avant");

// One move of the pointer over the control, no button pressed.
void bouger(QWidget *w)
{
    // On failure `QVERIFY` only returns from this helper. The calling test is marked failed and
    // keeps running.
    QVERIFY(w);
    // Local point (1, 1) with its global match and no buttons, like a plain pointer move.
    QMouseEvent e(QEvent::MouseMove, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    // `sendEvent` delivers at once without the event loop, so the labels can be read right after
    // the call.
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// `init` and `cleanup` also run around the pure lookup tests, so each of them starts a full menu
// over fresh lists.
class TstAide : public QObject {
    Q_OBJECT
private slots:
    void textes_data();
    void textes();
    void chaqueLigneDuCatalogue();
    void fixes_data();
    void fixes();

    void init();
    void cleanup();
    void survols_data();
    void survols();
    void avertissementEchantillon();
    void texteReste();
    void pointeurReel();
    void chaqueMouvement();
    void textesEntiers();

private:
    // The menu belongs to `app_`, so this reference is valid only between `init` and `cleanup`.
    Form3 &menu() { return app_->form3(); }
    void montrer(const QString &code);

    // The folder is declared before the application, and `cleanup` resets the application first.
    std::unique_ptr<soutien::DossierTravail> dossier_;
    std::unique_ptr<Application> app_;
};

// `tout` selects `aideTout`, otherwise `aideTitre`. The edge rows show that codes match
// case-sensitively ("BT" gives nothing). They also show that row -1, row 8, an empty code and the
// rows the help leaves silent all give an empty text.
void TstAide::textes_data()
{
    QTest::addColumn<bool>("tout"); // the "Tout" button, else the title
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("attendu"); // empty: no text

    QTest::addRow("title bt 0") << false << "bt" << 0
                                << "Sans doute les mots les plus utiles du scrabbleur qui débute !";
    QTest::addRow("title bt 3") << false << "bt" << 3
                                << "Première liste un peu difficile à maîtriser, mais tellement "
                                   "pratique...";
    QTest::addRow("title bt 5") << false << "bt" << 5
                                << "5L avec une lettre chère : le petit plus sympa.";
    QTest::addRow("title ta 3")
        << false << "ta" << 3
        << "La dernière base de verbes utile pour scrabbler en 8L. Seulement 2 "
           "formes (-E et -A) mais c'est déjà ça. Le début du perfectionnisme.";
    QTest::addRow("title ta 5")
        << false << "ta" << 5
        << "Une base très difficile et il faut bien le dire peu utile (même "
           "pour les N1). Pour ceux qui visent la super série !";
    QTest::addRow("title conja 0")
        << false << "conja" << 0 << "Les formes sans anagrammes des verbes défectifs";
    // Rows 5 and 6 of "conja" share one text.
    for (int r : {5, 6})
        QTest::addRow("title conja %d", r)
            << false << "conja" << r
            << "Retrouvez l'unique solution non conjuguée ayant au moins "
               "2 anagrammes conjuguées !";
    QTest::addRow("title conja 7") << false << "conja" << 7
                                   << "Retrouvez l'unique solution non conjuguée ayant au moins 2 "
                                      "anagrammes conjuguées (sélection).";
    // Categories 6, 7 and 8 share their title texts on these rows.
    for (const char *c : {"6", "7", "8"}) {
        QTest::addRow("title %s 0", c)
            << false << c << 0
            << "Les tirages les plus lourds sans lettre chère. Plusieurs "
               "lettres semi-chères donc. Ca ne sort pas souvent mais ça fait "
               "mal.";
        QTest::addRow("title %s 6", c)
            << false << c << 6
            << "Le poids le plus dur : B C P DG DM GM DD GG MM avec lettres à "
               "1 pt.";
        QTest::addRow("title %s 7", c)
            << false << c << 7 << "Difficile également : 1+1+1 ou 2+1 ou 3.";
    }
    for (const char *c : {"duos7", "duos8"}) {
        QTest::addRow("title %s 1", c)
            << false << c << 1 << "Duos impurs : au moins une autre anagramme conjuguée";
        QTest::addRow("title %s 6", c)
            << false << c << 6 << "Duos : le tirage est l'une des 2 anagrammes";
        // Duo categories give no title for row 7.
        QTest::addRow("title %s 7, no row", c) << false << c << 7 << "";
    }
    QTest::addRow("title trios 3")
        << false << "trios" << 3 << "Trios impurs 8L : au moins une autre anagramme conjuguée";
    QTest::addRow("title quatquin 4")
        << false << "quatquin" << 4 << "Quintets purs 7L : aucune autre anagramme";
    QTest::addRow("title quatquin 6") << false << "quatquin" << 6 << "Quintets 8L purs et impurs";
    QTest::addRow("title conjm 6")
        << false << "conjm" << 6 << "Quintets de 5 formes conjuguées 7 et 8L";
    QTest::addRow("title formdif 3")
        << false << "formdif" << 3
        << "Mots courants difficiles à former. De AAAINOPR à AEGIOTUZ en "
           "passant évidemment par CEIINOPT ! Ne pas conjuguer si possible.";
    QTest::addRow("title formdif 4")
        << false << "formdif" << 4
        << "Formations rares et atypiques (algorithme Brisande) (solutions "
           "uniques, parfois conjuguées)";
    for (int r : {0, 7})
        QTest::addRow("title rallong %d", r)
            << false << "rallong" << r
            << "Rallonges particulières à privilégier (CELEBRET plutôt "
               "que CELEBRER). ?=plusieurs solutions";
    QTest::addRow("title autres 3, inner quotes")
        << false << "autres" << 3
        << "Ce qu'il faut jouer avec une \"fausse transitivité\" (ACEENOT ne donne pas canotée "
           "mais ACETONE par exple) (aides de Ostral et Corvel)";
    QTest::addRow("title autres 6")
        << false << "autres" << 6 << "Tirages sous la forme VERBE+1 qui donnent aussi un verbe.";
    QTest::addRow("title autres 7, personal row") << false << "autres" << 7 << "";
    QTest::addRow("title 78lca 0") << false << "78lca" << 0 << "";
    QTest::addRow("title 78lcb 7") << false << "78lcb" << 7 << "";
    QTest::addRow("title lc78") << false << "lc78" << 0 << "";
    QTest::addRow("title no category yet") << false << "" << 0 << "";
    QTest::addRow("title code case") << false << "BT" << 0 << "";
    QTest::addRow("title row -1") << false << "bt" << -1 << "";
    QTest::addRow("title row 8") << false << "rallong" << 8 << "";

    QTest::addRow("Tout bt 0") << true << "bt" << 0 << "Sauf 2-3 conjugaisons, exhaustif";
    // Two-line texts are joined with "\r\n".
    QTest::addRow("Tout bt 3, two lines")
        << true << "bt" << 3
        << "Sélection (total=712)\r\nLa base a été divisée en 3 pour être travaillée plus "
           "facilement.";
    QTest::addRow("Tout bt 4") << true << "bt" << 4 << "Presque exhaustif";
    QTest::addRow("Tout bt 5, two lines")
        << true << "bt" << 5
        << "Presque exhaustif\r\nLa base a été divisée en 2 pour être travaillée plus facilement.";
    QTest::addRow("Tout ta 0") << true << "ta" << 0 << "Sélection (total=970). Divisée en 2.";
    QTest::addRow("Tout ta 3, two lines")
        << true << "ta" << 3
        << "Sélection (total=1300). Mettez la police 2 !\r\nSeulement "
           "1er et 2ème groupe. Divisée en 4.";
    QTest::addRow("Tout ta 5")
        << true << "ta" << 5
        << "Sélection (total=3676). Sans lettre chère ni anagrammes trop "
           "multiples. Préférez un nom de 5L (pas conj ni pluriel). Divisée en 4.";
    QTest::addRow("Tout conja 1") << true << "conja" << 1 << "Sélection. Solution unique.";
    QTest::addRow("Tout conja 2") << true << "conja" << 2
                                  << "Sélection. Solution unique. Divisée en 2.";
    QTest::addRow("Tout conja 6") << true << "conja" << 6
                                  << "Exhaustif. Solution non conjuguée unique.";
    QTest::addRow("Tout conja 7") << true << "conja" << 7
                                  << "Sélection. Solution non conjuguée unique.";
    for (const char *c : {"6", "7", "8"})
        QTest::addRow("Tout %s 5", c) << true << c << 5 << "Sélection. Solutions uniques.";
    QTest::addRow("Tout 78lca 7") << true << "78lca" << 7
                                  << "Exhaustif, c'est pour ça qu'il y en a autant !";
    QTest::addRow("Tout 78lcb 4")
        << true << "78lcb" << 4
        << "Exhaustif sans conjugaison, c'est pour ça qu'il y en a autant !";
    // Rows 5 to 7 of "78lcb" have no Tout text, unlike row 4.
    for (int r : {5, 6, 7})
        QTest::addRow("Tout 78lcb %d", r) << true << "78lcb" << r << "";
    QTest::addRow("Tout duos7 1") << true << "duos7" << 1 << "Exhaustif";
    QTest::addRow("Tout duos8 1") << true << "duos8" << 1
                                  << "Exhaustif sans les duos de 7L au pluriel";
    QTest::addRow("Tout duos8 5") << true << "duos8" << 5
                                  << "Sans solutions évidentes ou redondantes";
    QTest::addRow("Tout duos7 6") << true << "duos7" << 6 << "Purs et impurs exhaustifs";
    QTest::addRow("Tout trios 2") << true << "trios" << 2 << "Sans les trios de 7L au pluriel";
    QTest::addRow("Tout quatquin 3")
        << true << "quatquin" << 3 << "Sans les quatuors de 7L au pluriel";
    QTest::addRow("Tout quatquin 5") << true << "quatquin" << 5 << "Exhaustif";
    QTest::addRow("Tout quatquin 6")
        << true << "quatquin" << 6 << "Sans les quintets de 7L au pluriel";
    QTest::addRow("Tout conjm 6") << true << "conjm" << 6 << "Exhaustif";
    QTest::addRow("Tout conjm 7, no row") << true << "conjm" << 7 << "";
    QTest::addRow("Tout formdif 0") << true << "formdif" << 0 << "";
    QTest::addRow("Tout rallong 0") << true << "rallong" << 0 << "";
    QTest::addRow("Tout autres 2") << true << "autres" << 2 << "";
}

void TstAide::textes()
{
    QFETCH(bool, tout);
    QFETCH(QString, code);
    QFETCH(int, ligne);
    QFETCH(QString, attendu);
    QCOMPARE(tout ? menu::aideTout(code, ligne) : menu::aideTitre(code, ligne), attendu);
}

// Every row of the catalogue has its texts, save those the help leaves
// silent, and nothing answers for a row the catalogue does not have.
void TstAide::chaqueLigneDuCatalogue()
{
    // Categories with no title text, then categories with no Tout text. Rows 5 and up of "78lcb"
    // and every personal row are also silent. Each other catalogue row must give both texts.
    const QStringList titresMuets{"78lca", "78lcb"};
    const QStringList toutMuets{"formdif", "rallong", "autres"};
    for (const menu::Ligne &l : menu::toutesLesLignes()) {
        const QString ou = QStringLiteral("%1 %2").arg(l.code).arg(l.ligne);
        const bool titre = !titresMuets.contains(l.code) && !l.perso();
        const bool tout = !toutMuets.contains(l.code) && !(l.code == "78lcb" && l.ligne >= 5);
        QVERIFY2(menu::aideTitre(l.code, l.ligne).isEmpty() != titre, qPrintable(ou));
        QVERIFY2(menu::aideTout(l.code, l.ligne).isEmpty() != tout, qPrintable(ou));
    }
    // From the row count of each category up to `kLignesMax`, the rows do not exist and must give
    // no text at all.
    for (const QString &code : menu::codes())
        for (int r = int(menu::lignes(code).size()); r < menu::kLignesMax; ++r) {
            const QString ou = QStringLiteral("%1 %2").arg(code).arg(r);
            QVERIFY2(menu::aideTitre(code, r).isEmpty(), qPrintable(ou));
            QVERIFY2(menu::aideTout(code, r).isEmpty(), qPrintable(ou));
        }
}

// Fixed controls by object name. `videSeconde` says whether hovering empties the second line; in
// this table only the Révision button (Command22) does.
void TstAide::fixes_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("videSeconde");

    QTest::addRow("app") << "app"
                         << "Mode apprentissage : les erreurs ne sont pas stockées dans le fichier "
                            "de révisions"
                         << false;
    QTest::addRow("Quitter") << "Command10" << kQuitter << false;
    QTest::addRow("Options") << "Command12"
                             << "Régler les options : chronomètre, taille des échantillons, "
                                "couleurs des pourcentages."
                             << false;
    QTest::addRow("about") << "Command13"
                           << "A propos du logiciel" << false;
    QTest::addRow("Echantillon") << "Command6"
                                 << "Echantillon aléatoire (150 mots par défaut, voir les options)"
                                 << false;
    QTest::addRow("Révision") << "Command22"
                              << "Toutes les erreurs que vous faites sont ajoutées dans un fichier "
                                 "de révisions retravaillable ici."
                              << true;
    QTest::addRow("score") << "Label6"
                           << "Dernier score réalisé. Clic = historique.\r\nT=tout ; "
                              "E=échantillon ; Ts=tout en plusieurs fois ; R=révisions"
                           << false;
}

// `aideFixe` gives a pointer checked before use and text held as UTF-8 bytes.
void TstAide::fixes()
{
    QFETCH(QString, controle);
    QFETCH(QString, texte);
    QFETCH(bool, videSeconde);
    const menu::AideFixe *a = menu::aideFixe(controle);
    QVERIFY(a);
    QCOMPARE(QString::fromUtf8(a->texte), texte);
    QCOMPARE(a->videSeconde, videSeconde);
}

// Every catalogue list is written before the application starts, with 3 lines each. That is short
// enough that any sample is refused, which `avertissementEchantillon` and `chaqueMouvement` rely
// on.
void TstAide::init()
{
    dossier_ = std::make_unique<soutien::DossierTravail>();
    // Lists too short for a sample of the default size.
    for (const QString &f : menu::tousLesFichiers())
        dossier_->ecrire("listes/" + f, lignesListe(3));
    app_ = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
    menu().setFinProgramme([] {});
    menu().show();
}

// The application goes first, while its lists still exist, then the folder.
void TstAide::cleanup()
{
    app_.reset();
    dossier_.reset();
}

// Clicks the category's button, found by the object name stored in the category table, and checks
// that `codecat` followed.
void TstAide::montrer(const QString &code)
{
    const menu::Categorie *c = menu::categorie(code);
    QVERIFY(c);
    auto *b = menu().findChild<QPushButton *>(c->bouton);
    QVERIFY(b);
    b->click();
    QCOMPARE(menu().codecat, code);
}

// Controls carry the row as an "_n" suffix, so `Label1_1` is the title of row 1. An "" second line
// means the hover cleared it. A title with no text, like row 2 of "78lca", leaves the info line
// but still clears the second line. A blank title on the personal row or past the last row touches
// neither line.
void TstAide::survols_data()
{
    QTest::addColumn<QString>("code");     // category shown first
    QTest::addColumn<QString>("controle"); // object name of the control hovered
    QTest::addColumn<QString>("info");     // `Label11` after: kAvant when unchanged
    QTest::addColumn<QString>("seconde");  // `Label13` after: kAvertissement when untouched

    QTest::addRow("title") << "bt"
                           << "Label1_1"
                           << "Juste après les mots de 2 lettres, l'outil indispensable du "
                              "scrabbleur !"
                           << "";
    for (const char *c : {"6", "7", "8"})
        QTest::addRow("title, weights %s", c)
            << c << "Label1_6"
            << "Le poids le plus dur : B C P DG DM GM DD GG MM avec lettres à 1 pt."
            << "";
    QTest::addRow("title without text") << "78lca"
                                        << "Label1_2" << kAvant << "";
    QTest::addRow("blank title of the personal row") << "autres"
                                                     << "Label1_7" << kAvant << kAvertissement;
    QTest::addRow("blank title past the last row") << "trios"
                                                   << "Label1_5" << kAvant << kAvertissement;
    QTest::addRow("Tout, two lines")
        << "ta"
        << "Command14_1"
        << "Sélection (total=1215)\r\nSeulement 1er et 2ème groupe. Divisée en 4."
        << "";
    QTest::addRow("Tout, duos8") << "duos8"
                                 << "Command14_0"
                                 << "Exhaustif sans les duos de 7L au pluriel"
                                 << "";
    QTest::addRow("Tout without text") << "78lcb"
                                       << "Command14_5" << kAvant << "";
    QTest::addRow("Tout, rallong") << "rallong"
                                   << "Command14_3" << kAvant << "";
    QTest::addRow("Echantillon") << "bt"
                                 << "Command6_4"
                                 << "Echantillon aléatoire (150 mots par défaut, voir les options)"
                                 << kAvertissement;
    QTest::addRow("Révision") << "trios"
                              << "Command22_3"
                              << "Toutes les erreurs que vous faites sont ajoutées dans un fichier "
                                 "de révisions retravaillable ici."
                              << "";
    QTest::addRow("score") << "conjm"
                           << "Label6_2"
                           << "Dernier score réalisé. Clic = historique.\r\nT=tout ; "
                              "E=échantillon ; Ts=tout en plusieurs fois ; R=révisions"
                           << kAvertissement;
    QTest::addRow("Apprentissage") << "bt"
                                   << "app"
                                   << "Mode apprentissage : les erreurs ne sont pas stockées dans "
                                      "le fichier de révisions"
                                   << kAvertissement;
    QTest::addRow("Quitter") << "bt"
                             << "Command10" << kQuitter << kAvertissement;
    QTest::addRow("Options") << "bt"
                             << "Command12"
                             << "Régler les options : chronomètre, taille des échantillons, "
                                "couleurs des pourcentages."
                             << kAvertissement;
    QTest::addRow("about") << "bt"
                           << "Command13"
                           << "A propos du logiciel" << kAvertissement;
    QTest::addRow("personal list name")
        << "autres"
        << "Text2"
        << "Fichier personnel, à placer dans le répertoire /listes"
        << QStringLiteral("Fabriquez vos propres listes ! Allez faire un tour sur le site de "
                          "Corvel :\r\n") +
               QLatin1String(menu::kAdresseCorvel);
}

// Sentinels are set in both lines before the hover, so "unchanged" and "cleared" can be told
// apart. A second move over the same control must write the same text again.
void TstAide::survols()
{
    QFETCH(QString, code);
    QFETCH(QString, controle);
    QFETCH(QString, info);
    QFETCH(QString, seconde);
    montrer(code);
    Form3 &m = menu();
    m.Label11->setText(kAvant);
    m.Label13->setText(kAvertissement);
    auto *w = m.findChild<QWidget *>(controle);
    QVERIFY2(w, qPrintable(controle));
    bouger(w);
    QCOMPARE(m.Label11->text(), info);
    QCOMPARE(m.Label13->text(), seconde);
    // Coming back over it writes the same again.
    bouger(w);
    QCOMPARE(m.Label11->text(), info);
}

// A refused sample's warning survives the pointer on "Echantillon" and goes
// with the first control that clears the second line.
void TstAide::avertissementEchantillon()
{
    montrer("bt");
    Form3 &m = menu();
    const QString avertissement = QString::fromUtf8(menu::kAvertissementEchantillon);
    for (const char *videur : {"Command22_0", "Label1_0", "Command14_0"}) {
        QTest::mouseClick(m.Command6[0], Qt::LeftButton);
        QCOMPARE(m.Label13->text(), avertissement);
        bouger(m.Command6[0]);
        QCOMPARE(m.Label13->text(), avertissement);
        bouger(m.Command12);
        QCOMPARE(m.Label13->text(), avertissement);
        bouger(m.findChild<QWidget *>(videur));
        QVERIFY2(m.Label13->text().isEmpty(), videur);
    }
}

// Leaving a control, changing category or clearing the table keeps the
// last text.
void TstAide::texteReste()
{
    Form3 &m = menu();
    QVERIFY(m.Label11->text().startsWith("Bienvenue h."));
    bouger(m.Command10);
    QEvent sortie(QEvent::Leave);
    QCoreApplication::sendEvent(m.Command10, &sortie);
    bouger(&m);
    QCOMPARE(m.Label11->text(), kQuitter);
    montrer("quatquin");
    QCOMPARE(m.Label11->text(), kQuitter);
    // A group button empties the table but keeps `codecat`: the blank
    // titles no longer speak for the category's rows.
    QTest::mouseClick(m.Command4, Qt::LeftButton);
    QCOMPARE(m.codecat, QStringLiteral("quatquin"));
    bouger(m.Label1[0]);
    QCOMPARE(m.Label11->text(), kQuitter);
}

// The pointer itself, moved over a row title and then a button.
void TstAide::pointeurReel()
{
    Form3 &m = menu();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    montrer("trios");
    QTest::mouseMove(m.Label1[2], QPoint(3, 3));
    QTRY_COMPARE(m.Label11->text(), QStringLiteral("Trios purs 8L : aucune autre anagramme"));
    QTest::mouseMove(m.Command14[2], QPoint(5, 5));
    QTRY_COMPARE(m.Label11->text(), QStringLiteral("Sans les trios de 7L au pluriel"));
}

// Every move over a control writes again: a warning that came back while
// the pointer rested on a title goes with the next move within it.
void TstAide::chaqueMouvement()
{
    Form3 &m = menu();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    montrer("bt");
    const QString avertissement = QString::fromUtf8(menu::kAvertissementEchantillon);
    QTest::mouseClick(m.Command6[0], Qt::LeftButton);
    QCOMPARE(m.Label13->text(), avertissement);
    QTest::mouseMove(m.Label1[1], QPoint(3, 3));
    QTRY_VERIFY(m.Label13->text().isEmpty());
    QVERIFY(m.Command6[0]->hasFocus());
    QTest::keyClick(m.Command6[0], Qt::Key_Space);
    QCOMPARE(m.Label13->text(), avertissement);
    m.Label11->setText(kAvant);
    QTest::mouseMove(m.Label1[1], QPoint(6, 3));
    QTRY_VERIFY(m.Label13->text().isEmpty());
    QCOMPARE(m.Label11->text(), QStringLiteral("Juste après les mots de 2 lettres, l'outil "
                                               "indispensable du scrabbleur !"));
}

// Every help text reads whole in its line of the menu, at the line's size.
void TstAide::textesEntiers()
{
    Form3 &m = menu();
    // The personal-row info text goes first, followed by the fixed texts by object name.
    QStringList infos{menu::aidePersoInformation()};
    for (const char *c : {"app", "Command10", "Command12", "Command13", "Command6", "Command22",
                          "Label6"})
        infos << QString::fromUtf8(menu::aideFixe(QString::fromLatin1(c))->texte);
    for (const menu::Categorie &c : menu::categories())
        for (int k = 0; k < menu::kLignesMax; ++k)
            infos << menu::aideTitre(c.code, k) << menu::aideTout(c.code, k);
    for (const QString &t : std::as_const(infos)) {
        m.Label11->setText(t);
        QVERIFY2(soutien::texteEntier(m.Label11), qPrintable(t));
    }
    m.Label13->setText(menu::aidePersoSeconde());
    QVERIFY2(soutien::texteEntier(m.Label13), qPrintable(m.Label13->text()));
}

// Widgets are shown here, so the test needs a full GUI application.
QTEST_MAIN(TstAide)
#include "tst_aide.moc"
