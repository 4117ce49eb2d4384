/*
 * Qt Test cases drive the drill window returned by the application's form1(). Each test builds a
 * Banc over a temporary list, starts a drill with commencer(), then presses keys, clicks buttons
 * or calls the timer slots by hand. It then checks layout, typing limits, row movement, correction
 * colours, the clocks, the elimination rule, the tiles, the end of the list and what reaches the
 * user's files. Banc extends soutien::ExerciceEssai, whose dossier, son, reglages and contexte the
 * tests read back or change before starting. Most tests wait on pret() before commencer(), so that
 * checks on keyboard focus run against an active window.
 */
#include "apparence.h"
#include "application.h"
#include "core/polices.h"
#include "drill/form1.h"
#include "menu/form3.h"
#include "retourmenu.h"
#include "soutien.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

using drill::FenetreExercice;
namespace couleurs = drill::couleurs;

namespace {

// A working folder with a list, the user's folder, and the application
// with a sound recorder and a fixed seed; the window is shown active.
struct Banc : soutien::ExerciceEssai {
    // Set in the constructor from app->form1(); every check reaches the window's widgets, timers
    // and counters through this pointer.
    Form1 *f = nullptr;

    // lignes holds the list's lines in the form draw;answer. toue picks the drill kind: the tests
    // use "T", "E", "R" and empty. typ is the list type, and "rallong" marks extension lists.
    explicit Banc(const QStringList &lignes, const QString &toue = QStringLiteral("T"),
                  const QString &typ = QString())
        : ExerciceEssai(lignes, toue, typ, QStringLiteral("Liste d'essai"))
    {
        // The window is shown and activated here so that pret() can wait for it to become the
        // active window.
        f = &app->form1();
        f->show();
        f->activateWindow();
    }
    // qWaitForWindowActive gives up after its timeout and returns false, so wrapping it in QVERIFY
    // stops a test early instead of letting focus checks fail for the wrong reason.
    bool pret() { return QTest::qWaitForWindowActive(f); }
    void commencer(const QString &fichier = QStringLiteral("listes/l.txt"))
    {
        // The default path is the list written for the fixture, whose file name "l.txt" ends the
        // history record checked in finDeListe.
        f->commencer(fichier);
    }
    // The row showing a draw, -1 when none.
    int ligneDe(const QString &tir) const
    {
        // The test cannot assume which row holds a draw, so all 30 rows are scanned by text.
        for (int r = 0; r < 30; ++r)
            if (f->tirage[size_t(r)]->text() == tir)
                return r;
        return -1;
    }
    // Asks the window's engine for the expected answer on row r of the page now shown.
    QString attendu(int r) const { return f->moteur.solutionDeLigne(r); }
};

// Builds n distinct lines, so a page of 30 never repeats a draw.
QStringList liste(int n)
{
    // Seven-letter draws and answers, like the lists.
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("TIR%1;SOL%1").arg(i, 4, 10, QLatin1Char('0'));
    return l;
}

// Types one character at a time; lower-case accented letters cannot go
// through QTest::keyClicks.
void taper(QWidget *w, const QString &texte)
{
    // Each character is sent as its own click with Key_unknown and the character as text, so the
    // window's key filter sees only the text.
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QWidget *focusCourant()
{
    return QApplication::focusWidget();
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name; QFETCH reads one row
// per run.
class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { core::installerPolices(); } // the program's fonts
    void miseEnPage_data();
    void miseEnPage();
    void ordreDeTabulation();
    void titre_data();
    void titre();
    void premierePage();
    void lancement_data();
    void lancement();
    void filtreTouches_data();
    void filtreTouches();
    void plafond_data();
    void plafond();
    void plafondRecherche();
    void deplacements_data();
    void deplacements();
    void touchesF12F8();
    void correctionAffichee();
    void marqueursEtNotes();
    void pageDeDouze();
    void compteARebours();
    void horlogeTotale();
    void horlogesCachees();
    void pause();
    void pauseEntrePages();
    void regleSecondes();
    void regleSecondesParValider();
    void seuilDecimal_data();
    void seuilDecimal();
    void cyclePolices();
    void basculeRegle();
    void regleRemiseHorsRevision();
    void tuiles_data();
    void tuiles();
    void rallongeAPlusieursReponses();
    void echangeTuiles();
    void finDeListe_data();
    void finDeListe();
    void chiffresEntiers_data();
    void chiffresEntiers();
    void listeVide();
    void echecsDEcriture_data();
    void echecsDEcriture();
    void pageEntiereAuClavier();
    void fermetureRefusee();
    void retourAuSommaire();
    void sablier();
    void captures();
};

void TestForm1::miseEnPage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("rect");
    // Each row names a widget by objectName with its expected geometry: first, middle and last
    // rows, a tile, the buttons, both clocks and two markers.
    QTest::addRow("tirage_0") << "tirage_0" << QRect(32, 56, 188, 37);
    QTest::addRow("tirage_15") << "tirage_15" << QRect(488, 296, 188, 39);
    QTest::addRow("solution_29") << "solution_29" << QRect(1144, 488, 188, 37);
    QTest::addRow("Command1_8") << "Command1_8" << QRect(880, 560, 56, 56);
    QTest::addRow("restart") << "restart" << QRect(45, 560, 145, 41);
    QTest::addRow("corriger") << "corriger" << QRect(1088, 560, 113, 41);
    QTest::addRow("Command2") << "Command2" << QRect(904, 576, 9, 33);
    QTest::addRow("recherche") << "recherche" << QRect(536, 632, 188, 39);
    QTest::addRow("valider") << "valider" << QRect(736, 637, 65, 31);
    QTest::addRow("quitter") << "quitter" << QRect(1272, 0, 89, 40);
    QTest::addRow("Command4") << "Command4" << QRect(29, 717, 193, 20);
    QTest::addRow("temps") << "temps" << QRect(1272, 600, 41, 26);
    QTest::addRow("tempstot") << "tempstot" << QRect(1264, 632, 64, 26);
    QTest::addRow("Image2_11") << "Image2_11" << QRect(880, 108, 28, 28);
    QTest::addRow("Image1_0") << "Image1_0" << QRect(424, 60, 29, 29);
}

void TestForm1::miseEnPage()
{
    QFETCH(QString, nom);
    QFETCH(QRect, rect);
    Banc b(liste(3));
    QCOMPARE(b.f->size(), QSize(1384, 744));
    // A minimum size equal to the maximum means the window cannot be resized.
    QCOMPARE(b.f->minimumSize(), b.f->maximumSize());
    QCOMPARE(b.f->windowTitle(), QStringLiteral("ENTRAINEMENT SCRABBLE - Varlune"));
    // Geometry is read after a drill has started, since starting can move widgets, as basculeRegle
    // shows for seuiltxt.
    b.commencer();
    auto *w = b.f->findChild<QWidget *>(nom);
    QVERIFY2(w, qPrintable(nom));
    QCOMPARE(w->geometry(), rect);
}

void TestForm1::ordreDeTabulation()
{
    Banc b(liste(3));
    QCOMPARE(b.f->Command2->nextInFocusChain(), b.f->quitter);
    // The tab order runs from each row's answer box to the next row's draw box, and after row 29
    // it goes on to corriger.
    QCOMPARE(b.f->solution[9]->nextInFocusChain(), b.f->tirage[10]);
    QCOMPARE(b.f->solution[29]->nextInFocusChain(), b.f->corriger);
}

void TestForm1::titre_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("note");
    QTest::addRow("good list") << QStringList{"ABC;CAB"} << true << "";
    // With no lines, the missing file listes/absente.txt is opened instead and only the file note
    // appears.
    QTest::addRow("missing file") << QStringList{} << false << "(fichier introuvable)";
    QTest::addRow("one bad line") << QStringList{"ABC;CAB", ""} << true << "(1 ligne ignorée)";
    // The empty line, "X" and ";Y" give the three ignored lines, while "ABC;CAB" is kept.
    QTest::addRow("three bad lines") << QStringList{"ABC;CAB", "", "X", ";Y"} << true
                                     << "(3 lignes ignorées)";
}

void TestForm1::titre()
{
    QFETCH(QStringList, lignes);
    QFETCH(bool, present);
    QFETCH(QString, note);
    Banc b(lignes);
    QVERIFY(b.pret());
    b.commencer(present ? QStringLiteral("listes/l.txt") : QStringLiteral("listes/absente.txt"));
    // The title may hold the apostrophe as the escape &#x27; or as itself, so both forms pass.
    QVERIFY(b.f->Label7->text().startsWith(QStringLiteral("Liste d&#x27;essai"))
            || b.f->Label7->text().startsWith(QStringLiteral("Liste d'essai")));
    // Notes are joined with spaces, so a drill with no note gives the empty string the first row
    // expects.
    QCOMPARE(b.f->notesTitre().join(u' '), note);
    if (!note.isEmpty())
        QVERIFY(b.f->Label7->text().contains(note));
    // The title stays clear of the buttons at the top right.
    QVERIFY(b.f->Label7->geometry().right() < b.f->Command3->x());
}

void TestForm1::premierePage()
{
    Banc b(liste(45));
    QVERIFY(b.pret());
    // A wait cursor is set first, so the arrow cursor checked below proves commencer() resets it.
    b.f->setCursor(Qt::WaitCursor);
    b.commencer();
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("45"));
    QVERIFY(b.f->corriger->isEnabled());
    QVERIFY(!b.f->restart->isEnabled());
    QVERIFY(b.f->Timer1->isActive());
    QVERIFY(b.f->Timer2->isActive());
    QCOMPARE(b.f->tempsrestant, 240);
    QCOMPARE(b.f->tempsserie, 240);
    QCOMPARE(b.f->casecourante, 0);
    // The drill starts with focus in row 0's answer box, and that row takes the current colours.
    QCOMPARE(focusCourant(), b.f->solution[0]);
    QCOMPARE(FenetreExercice::couleur(b.f->solution[0]), couleurs::solutionCourante);
    QCOMPARE(FenetreExercice::couleur(b.f->tirage[0]), couleurs::tirageCourant);
    QCOMPARE(FenetreExercice::couleur(b.f->solution[1]), couleurs::solutionNormale);
    QCOMPARE(FenetreExercice::couleur(b.f->tirage[1]), couleurs::tirageNormal);
    // The first tile shows the first letter of the current row's draw.
    QCOMPARE(b.f->Command1[0]->text(), b.f->tirage[0]->text().left(1));
    QCOMPARE(b.f->boutonParDefaut(), b.f->Command2);
    QCOMPARE(b.f->cursor().shape(), Qt::ArrowCursor);
    // 30 distinct draws of the list, 20-point draws for 7-letter draws.
    QSet<QString> vus;
    for (QLineEdit *t : b.f->tirage)
        vus.insert(t->text());
    // The 45 lines are distinct, so a page holding 30 distinct texts shows no draw twice.
    QCOMPARE(vus.size(), 30);
    QCOMPARE(b.f->tirage[0]->font().pixelSize(), 27);
    QCOMPARE(b.f->solution[0]->font().family(), QStringLiteral("Times New Roman"));
    // The settings' time per word is read at every page.
    b.app->reglages().tempsparmot = 10;
    // F12 corrects the page and F8 draws the next one, which rereads tempsparmot.
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    // 300 is 30 rows times the 10 seconds set, the same rule that turns 15 s a word into 7:30 in
    // chiffresEntiers_data.
    QCOMPARE(b.f->tempsrestant, 300);
}

void TestForm1::lancement_data()
{
    QTest::addColumn<QString>("toue");
    QTest::addColumn<bool>("apprentissage");
    QTest::addColumn<QString>("restants");
    QTest::addColumn<bool>("regleOuverte");
    QTest::addRow("whole list") << "T" << false << "200" << false;
    // Kind "E" draws a sample of 150 from the 200 lines; an empty kind keeps all 200.
    QTest::addRow("sample of 150") << "E" << false << "150" << false;
    QTest::addRow("part") << "" << false << "200" << false;
    // Only the revision kind and learning mode open the rule controls and the verdict light.
    QTest::addRow("revision") << "R" << false << "200" << true;
    QTest::addRow("learning mode") << "T" << true << "200" << true;
}

void TestForm1::lancement()
{
    QFETCH(QString, toue);
    QFETCH(bool, apprentissage);
    QFETCH(QString, restants);
    QFETCH(bool, regleOuverte);
    Banc b(liste(200), toue);
    b.app->contexte().app = apprentissage;
    QVERIFY(b.pret());
    b.commencer();
    QCOMPARE(b.f->motsleft->text(), restants);
    // nbmots is compared as a number parsed from the expected text.
    QCOMPARE(b.f->moteur.nbmots, restants.toLongLong());
    QCOMPARE(b.f->Command4->isEnabled(), regleOuverte);
    QCOMPARE(b.f->seuiltxt->isEnabled(), regleOuverte);
    QCOMPARE(b.f->voyant->isVisible(), regleOuverte);
}

void TestForm1::filtreTouches_data()
{
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("attendu");
    QTest::addRow("lower case to capitals") << "abz" << "ABZ";
    QTest::addRow("capitals stay") << "ABZ" << "ABZ";
    QTest::addRow("accented letter unchanged") << "é" << "é";
    QTest::addRow("digit and punctuation unchanged") << "1?" << "1?";
}

void TestForm1::filtreTouches()
{
    QFETCH(QString, frappe);
    QFETCH(QString, attendu);
    // The draw has twelve letters, so no typed string here reaches the length cap and no beep is
    // due.
    Banc b({"ABCDEFGHIJKL;X"});
    QVERIFY(b.pret());
    b.commencer();
    // The answer box and the search box go through the same filter, so each row of data is checked
    // on both.
    for (QLineEdit *w : {b.f->solution[0], b.f->recherche}) {
        // é goes through taper(), since keyClicks cannot send lower-case accented letters.
        if (frappe == u"é")
            taper(w, frappe);
        else
            QTest::keyClicks(w, frappe);
        QCOMPARE(w->text(), attendu);
    }
    QCOMPARE(b.son->bips, 0);
}

void TestForm1::plafond_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("coller");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("bips");
    // The draw EFGHIJ has six letters. Typing seven keeps six with one beep for the seventh, and
    // pasting ten keeps six with four beeps, one for each letter dropped.
    QTest::addRow("seventh letter typed") << "" << false << "ABCDEF" << 1;
    QTest::addRow("ten letters pasted") << "" << true << "ABCDEF" << 4;
    // On an extension list nothing is cut and nothing beeps, whether typed or pasted.
    QTest::addRow("extension list, typed") << "rallong" << false << "ABCDEFG" << 0;
    QTest::addRow("extension list, pasted") << "rallong" << true << "ABCDEFGHIJ" << 0;
}

void TestForm1::plafond()
{
    QFETCH(QString, typ);
    QFETCH(bool, coller);
    QFETCH(QString, attendu);
    QFETCH(int, bips);
    Banc b({"EFGHIJ;FIGHEJ"}, QStringLiteral("T"), typ);
    QVERIFY(b.pret());
    b.commencer();
    QLineEdit *s = b.f->solution[0];
    if (coller) {
        // The text is pasted from the system clipboard with Ctrl+V, so the cap must also hold for
        // text that arrives in one piece.
        QApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJ"));
        QTest::keyClick(s, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(s, QStringLiteral("abcdefg"));
    }
    QCOMPARE(s->text(), attendu);
    QCOMPARE(b.son->bips, bips);
}

void TestForm1::plafondRecherche()
{
    // The search box is held to the current row's draw; the empty rows of a
    // short page take nothing.
    Banc b({"EFGHIJ;FIGHEJ"});
    QVERIFY(b.pret());
    b.commencer();
    // Eight letters against the six-letter draw: six kept and two beeps.
    QTest::keyClicks(b.f->recherche, QStringLiteral("abcdefgh"));
    QCOMPARE(b.f->recherche->text(), QStringLiteral("ABCDEF"));
    QCOMPARE(b.son->bips, 2);
    // Row 3 is empty on this one-draw page, so the letter is refused with a third beep.
    QTest::keyClicks(b.f->solution[3], QStringLiteral("a"));
    QCOMPARE(b.f->solution[3]->text(), QString());
    QCOMPARE(b.son->bips, 3);
}

void TestForm1::deplacements_data()
{
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("arrivee");
    // Moves wrap at the 30 rows: Up from row 0 lands on 29, and Down or Return from 29 lands on 0.
    QTest::addRow("Up in row 0") << 0 << int(Qt::Key_Up) << 29;
    QTest::addRow("Up in row 12") << 12 << int(Qt::Key_Up) << 11;
    QTest::addRow("Down in row 29") << 29 << int(Qt::Key_Down) << 0;
    QTest::addRow("Enter in row 29") << 29 << int(Qt::Key_Return) << 0;
    // The keypad Enter key moves down just as Return does.
    QTest::addRow("Enter in row 9") << 9 << int(Qt::Key_Enter) << 10;
    QTest::addRow("Down in row 4") << 4 << int(Qt::Key_Down) << 5;
}

void TestForm1::deplacements()
{
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, arrivee);
    // Forty lines make sure the page fills all 30 rows, so row 29 holds a draw.
    Banc b(liste(40));
    QVERIFY(b.pret());
    b.commencer();
    // A mouse click on an answer box makes its row current before the key is pressed.
    QTest::mouseClick(b.f->solution[size_t(depart)], Qt::LeftButton);
    QCOMPARE(b.f->casecourante, depart);
    QTest::keyClick(b.f->solution[size_t(depart)], Qt::Key(touche));
    QCOMPARE(b.f->casecourante, arrivee);
    QCOMPARE(focusCourant(), b.f->solution[size_t(arrivee)]);
    QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(arrivee)]), couleurs::solutionCourante);
    QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(depart)]), couleurs::solutionNormale);
    QCOMPARE(FenetreExercice::couleur(b.f->tirage[size_t(arrivee)]), couleurs::tirageCourant);
    // After a move, the first tile follows the new current row's draw.
    QCOMPARE(b.f->Command1[0]->text(), b.f->tirage[size_t(arrivee)]->text().left(1));
}

void TestForm1::touchesF12F8()
{
    Banc b(liste(40));
    QVERIFY(b.pret());
    b.commencer();
    const QString premier = b.f->tirage[0]->text();
    // F8 during a page does nothing.
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    QCOMPARE(b.f->tirage[0]->text(), premier);
    QVERIFY(b.f->corriger->isEnabled());
    // F12 in an answer box corrects once.
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    // After F12 the countdown Timer1 stops and the total Timer2 keeps running. All 30 boxes were
    // empty, so the score is 0/30 and nbftot counts 30 misses.
    QCOMPARE(b.f->nbseriesfaites, 1);
    QVERIFY(!b.f->corriger->isEnabled());
    QVERIFY(b.f->restart->isEnabled());
    QVERIFY(!b.f->Timer1->isActive());
    QVERIFY(b.f->Timer2->isActive());
    QCOMPARE(b.f->score->text(), QStringLiteral("0/30"));
    QCOMPARE(b.f->nbseries->text(), QStringLiteral("1 série(s) déjà réalisée(s)."));
    QCOMPARE(b.f->nbftot->text(), QStringLiteral("30"));
    QCOMPARE(FenetreExercice::couleur(b.f->temps), couleurs::rouge);
    // F12 with no page in progress does nothing, whatever has the focus.
    QTest::keyClick(b.f->Command5, Qt::Key_F12);
    QCOMPARE(b.f->nbseriesfaites, 1);
    // F8 from anywhere draws the next page, once.
    QTest::keyClick(b.f->Command3, Qt::Key_F8);
    QVERIFY(b.f->corriger->isEnabled());
    QCOMPARE(b.f->nbseriesfaites, 1);
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("40"));
    QVERIFY(b.f->score->isHidden());
}

void TestForm1::correctionAffichee()
{
    // Of four draws one is answered right, one left empty and one wrong, and AABCE is never
    // touched. That gives a score of 1/4, three misses and three revision lines.
    Banc b({"BCEEELR;CELEBRE", "AEILMNU;ALUMINE", "AEINR;REINA", "AABCE;ABACA"});
    QVERIFY(b.pret());
    b.commencer();
    const int juste = b.ligneDe("BCEEELR"), vide = b.ligneDe("AEILMNU"),
              faux = b.ligneDe("AEINR");
    // setText puts the answers straight into the boxes without going through the key filter.
    b.f->solution[size_t(juste)]->setText(QStringLiteral("CELEBRE"));
    b.f->solution[size_t(faux)]->setText(QStringLiteral("RAINE"));
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);

    QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(juste)]), couleurs::juste);
    QCOMPARE(b.f->tirage[size_t(juste)]->text(), QStringLiteral("BCEEELR"));

    // An empty answer swaps the boxes: the answer box shows the draw and the draw box shows the
    // answer in the right-answer colour.
    QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(vide)]), couleurs::faux);
    QCOMPARE(b.f->solution[size_t(vide)]->text(), QStringLiteral("AEILMNU"));
    QCOMPARE(b.f->tirage[size_t(vide)]->text(), QStringLiteral("ALUMINE"));
    QCOMPARE(FenetreExercice::couleur(b.f->tirage[size_t(vide)]), couleurs::juste);
    QVERIFY(!b.f->solution[size_t(vide)]->font().strikeOut());

    // A wrong answer stays in place, struck through, with the draw as its tooltip, while the draw
    // box shows the expected word.
    QCOMPARE(b.f->solution[size_t(faux)]->text(), QStringLiteral("RAINE"));
    QVERIFY(b.f->solution[size_t(faux)]->font().strikeOut());
    QCOMPARE(b.f->solution[size_t(faux)]->toolTip(), QStringLiteral("Tirage: AEINR"));
    QCOMPARE(b.f->tirage[size_t(faux)]->text(), QStringLiteral("REINA"));

    QCOMPARE(b.f->score->text(), QStringLiteral("1/4"));
    QCOMPARE(b.f->nbftot->text(), QStringLiteral("3"));
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("4")); // until the next page
    // The three missed lines go to the revision file of user alice, named after the list l.txt.
    QCOMPARE(b.dossier.lire("alice/rev-l.txt").size(), 3);
    // The next page clears the strike-through, the tooltips and colours.
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    // Only the one right answer leaves the list, so 4 drops to 3 once the next page is drawn.
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("3"));
    for (int r = 0; r < 30; ++r) {
        QVERIFY(!b.f->solution[size_t(r)]->font().strikeOut());
        QVERIFY(b.f->solution[size_t(r)]->toolTip().isEmpty());
        QVERIFY(b.f->solution[size_t(r)]->text().isEmpty());
        QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(r)]),
                 r == 0 ? couleurs::solutionCourante : couleurs::solutionNormale);
    }
}

// A one-letter extension with several answers: another right word is
// still a miss, since the list asks for the one to privilege, and the line
// goes to the revision file as it stands.
void TestForm1::rallongeAPlusieursReponses()
{
    Banc b({"+ARDAS?;BARDAS", "CROUP+?;CROUPI"}, QStringLiteral("T"), QStringLiteral("rallong"));
    QVERIFY(b.pret());
    b.commencer();
    const int autre = b.ligneDe("+ARDAS?"), juste = b.ligneDe("CROUP+?");
    // CARDAS is a real word but not the listed one, so the row counts as a miss.
    b.f->solution[size_t(autre)]->setText(QStringLiteral("CARDAS"));
    b.f->solution[size_t(juste)]->setText(QStringLiteral("CROUPI"));
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(juste)]), couleurs::juste);
    QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(autre)]), couleurs::faux);
    // The answer box shows the draw again, and the tooltip keeps what was typed for comparison.
    QCOMPARE(b.f->solution[size_t(autre)]->text(), QStringLiteral("+ARDAS?"));
    QCOMPARE(b.f->solution[size_t(autre)]->toolTip(), QStringLiteral("Vous aviez saisi: CARDAS"));
    QCOMPARE(b.f->tirage[size_t(autre)]->text(), QStringLiteral("BARDAS"));
    QCOMPARE(b.dossier.lire("alice/rev-l.txt"), QStringList{"+ARDAS?;BARDAS"});
}

void TestForm1::marqueursEtNotes()
{
    Banc b({"AEILMNU;ALUMINE", "AEINR;REINA"});
    // The test sets up a 28x28 picture for the ods5 marker, the word lists ods5, vbi and inv, and
    // a notes file whose lines pair a word with its note.
    QImage image(28, 28, QImage::Format_RGB32);
    image.fill(Qt::green);
    QDir().mkdir("images");
    QVERIFY(image.save("images/ods5_28x28.bmp"));
    b.dossier.ecrire("listes/ods5.txt", {"ALUMINE"});
    b.dossier.ecrire("listes/vbi.txt", {"ALUMINE"});
    b.dossier.ecrire("listes/inv.txt", {"REINA"});
    b.dossier.ecrire("infosouris.txt", {"ALUMINE", "nom féminin, oxyde d'aluminium"});
    QVERIFY(b.pret());
    b.commencer();
    const int a = b.ligneDe("AEILMNU"), r = b.ligneDe("AEINR");
    // Markers stay hidden until the page is corrected.
    QVERIFY(b.f->Image1[size_t(a)]->isHidden());
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QVERIFY(b.f->Image1[size_t(a)]->isVisible());
    QVERIFY(b.f->Image2[size_t(a)]->isVisible());
    // The second marker is placed on the first marker's spot.
    QCOMPARE(b.f->Image2[size_t(a)]->geometry().topLeft(),
             b.f->Image1[size_t(a)]->geometry().topLeft());
    QVERIFY(b.f->Image3[size_t(a)]->isHidden());
    // REINA is in the inv list, so only its row shows the third marker with its tooltip.
    QVERIFY(b.f->Image3[size_t(r)]->isVisible());
    QCOMPARE(b.f->Image3[size_t(r)]->toolTip(), QStringLiteral("Mot invariable !"));
    // The picture that exists is shown; a missing one is an empty frame.
    QVERIFY(!b.f->Image1[size_t(a)]->pixmap().isNull());
    QVERIFY(b.f->Image2[size_t(a)]->pixmap().isNull());
    QCOMPARE(b.f->Image2[size_t(a)]->frameShape(), QFrame::Box);
    // Notes: both boxes flat with the note as tooltip.
    QCOMPARE(b.f->tirage[size_t(a)]->toolTip(), QStringLiteral("nom féminin, oxyde d'aluminium"));
    QVERIFY(!b.f->tirage[size_t(a)]->hasFrame());
    QVERIFY(!b.f->solution[size_t(a)]->hasFrame());
    // A row with no note keeps its frames.
    QVERIFY(b.f->solution[size_t(r)]->hasFrame());
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    // Drawing the next page hides the markers and gives row 0 back its frame and an empty tooltip.
    QVERIFY(b.f->Image1[size_t(0)]->isHidden());
    QVERIFY(b.f->tirage[size_t(0)]->hasFrame());
    QVERIFY(b.f->tirage[size_t(0)]->toolTip().isEmpty());
}

void TestForm1::pageDeDouze()
{
    Banc b(liste(12));
    QVERIFY(b.pret());
    b.commencer();
    // The first nine rows get their right answers from the engine.
    for (int r = 0; r < 9; ++r)
        b.f->solution[size_t(r)]->setText(b.attendu(r));
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    // The score is out of the 12 draws shown, not the 30 rows.
    QCOMPARE(b.f->score->text(), QStringLiteral("9/12"));
    // Rows 12 to 29 stay empty and keep their normal colours through the correction.
    for (int r = 12; r < 30; ++r) {
        QVERIFY(b.f->tirage[size_t(r)]->text().isEmpty());
        QCOMPARE(FenetreExercice::couleur(b.f->tirage[size_t(r)]), couleurs::tirageNormal);
        QCOMPARE(FenetreExercice::couleur(b.f->solution[size_t(r)]), couleurs::solutionNormale);
    }
    // The count of draws left changes only when the next page is drawn.
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("12"));
}

void TestForm1::compteARebours()
{
    Banc b(liste(5));
    QVERIFY(b.pret());
    b.commencer();
    // Timer1_Timer is called by hand, one call per second: 240 becomes 239, shown as 3:59.
    b.f->Timer1_Timer();
    QCOMPARE(b.f->temps->text(), QStringLiteral("3:59"));
    // 228 more calls leave 11 seconds, shown as 0:11.
    for (int i = 0; i < 228; ++i)
        b.f->Timer1_Timer();
    QCOMPARE(b.f->temps->text(), QStringLiteral("0:11"));
    // Two more calls leave 9 seconds, and the page is still open.
    b.f->Timer1_Timer();
    b.f->Timer1_Timer();
    QCOMPARE(b.f->temps->text(), QStringLiteral("0:09"));
    QVERIFY(b.f->corriger->isEnabled());
    // Nine more calls reach 0. The page is then corrected as if F12 were pressed, and tps shows
    // the full four minutes used.
    for (int i = 0; i < 9; ++i)
        b.f->Timer1_Timer();
    QCOMPARE(b.f->temps->text(), QStringLiteral("0:00"));
    QVERIFY(!b.f->corriger->isEnabled());
    QVERIFY(!b.f->Timer1->isActive());
    QCOMPARE(b.f->tps->text(), QStringLiteral("04:00"));
    QVERIFY(b.f->tps->isVisible());
    QCOMPARE(b.f->nbseriesfaites, 1);
}

void TestForm1::horlogeTotale()
{
    Banc b(liste(5));
    QVERIFY(b.pret());
    b.commencer();
    // tempstotal is set directly. One tick adds a second, so 3725 s is 1 h 2 min 5 s and shows as
    // "1:02:05"; 424 then becomes 425, which is 7 min 5 s.
    b.f->tempstotal = 3724;
    b.f->Timer2_Timer();
    QCOMPARE(b.f->tempstot->text(), QStringLiteral("1:02:05"));
    b.f->tempstotal = 424;
    b.f->Timer2_Timer();
    QCOMPARE(b.f->tempstot->text(), QStringLiteral("0:07:05"));
    // A correction leaves the total running, a page does not restart it.
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    QVERIFY(b.f->Timer2->isActive());
    // The key presses leave the total at 425; only ticks add to it.
    QCOMPARE(b.f->tempstotal, 425);
}

void TestForm1::horlogesCachees()
{
    Banc b(liste(5));
    QVERIFY(b.pret());
    b.commencer();
    // Check1 hides both clocks and their labels Label1 and Label2, but leaves Label3 shown.
    b.f->Check1->click();
    for (QWidget *w : {static_cast<QWidget *>(b.f->temps), static_cast<QWidget *>(b.f->tempstot),
                       static_cast<QWidget *>(b.f->Label1), static_cast<QWidget *>(b.f->Label2)})
        QVERIFY(w->isHidden());
    QVERIFY(b.f->Label3->isVisible());
    // With one second left, a single tick reaches zero.
    b.f->tempsrestant = 1;
    b.f->Timer1_Timer(); // the hidden countdown still corrects the page
    QVERIFY(!b.f->corriger->isEnabled());
    // A second click on Check1 shows the clocks again.
    b.f->Check1->click();
    QVERIFY(b.f->temps->isVisible());
}

void TestForm1::pause()
{
    Banc b(liste(5));
    QVERIFY(b.pret());
    b.commencer();
    // Pausing stops both clocks, disables the search box and makes every answer box read-only; row
    // 7 stands for them all.
    QTest::mouseClick(b.f->Command5, Qt::LeftButton);
    QCOMPARE(b.f->Command5->text(), QStringLiteral("Reprendre"));
    QVERIFY(!b.f->Timer1->isActive());
    QVERIFY(!b.f->Timer2->isActive());
    QVERIFY(!b.f->recherche->isEnabled());
    QVERIFY(b.f->solution[7]->isReadOnly());
    QTest::mouseClick(b.f->Command5, Qt::LeftButton);
    QCOMPARE(b.f->Command5->text(), QStringLiteral("Pause"));
    QVERIFY(b.f->Timer1->isActive());
    QVERIFY(b.f->Timer2->isActive());
    QVERIFY(b.f->recherche->isEnabled());
    QVERIFY(!b.f->solution[7]->isReadOnly());
}

void TestForm1::pauseEntrePages()
{
    Banc b(liste(40));
    QVERIFY(b.pret());
    b.commencer();
    // After a correction, pausing and resuming bring back only the total, since no page is
    // counting down.
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    b.f->Command5_Click();
    b.f->Command5_Click();
    QVERIFY(!b.f->Timer1->isActive());
    QVERIFY(b.f->Timer2->isActive());
    // A window left paused starts its next drill paused, clocks running.
    b.f->Command5_Click();
    b.f->quitter_Click();
    b.app->contexte().util = QStringLiteral("alice");
    b.app->reglages().tempsparmot = 8;
    b.f->show();
    b.commencer();
    QCOMPARE(b.f->Command5->text(), QStringLiteral("Reprendre"));
    QVERIFY(b.f->Timer1->isActive());
    // The new page opens locked: answers are read-only and the search box is disabled.
    QVERIFY(b.f->solution[0]->isReadOnly());
    QVERIFY(!b.f->recherche->isEnabled());
}

void TestForm1::regleSecondes()
{
    // The revision kind "R" enables the rule button and shows the verdict light.
    Banc b(liste(40), QStringLiteral("R"));
    QVERIFY(b.pret());
    b.commencer();
    QVERIFY(b.f->voyant->isVisible());
    // Clicking Command4 switches to the seconds rule, with 5 as the starting threshold.
    QTest::mouseClick(b.f->Command4, Qt::LeftButton);
    QVERIFY(b.f->regleSecondes());
    QCOMPARE(b.f->seuil(), 5.0);
    // Clicking a row starts Timer3, and tempscase counts that row's seconds from 0.
    QTest::mouseClick(b.f->solution[0], Qt::LeftButton);
    QVERIFY(b.f->Timer3->isActive());
    QCOMPARE(b.f->tempscase, 0);

    // Row 0: right in 4 seconds passes.
    QTest::keyClicks(b.f->solution[0], b.attendu(0).toLower());
    // Four ticks give 4 s, which is under the threshold of 5, so the row passes with etatligne 1.
    for (int i = 0; i < 4; ++i)
        b.f->Timer3_Timer();
    QTest::keyClick(b.f->solution[0], Qt::Key_Return);
    QCOMPARE(b.f->voyant->text(), QStringLiteral("OK"));
    QCOMPARE(b.f->moteur.etatligne[0], 1);
    // Row 1: right in 5 seconds fails.
    QCOMPARE(b.f->tempscase, 0);
    QTest::keyClicks(b.f->solution[1], b.attendu(1));
    // Five ticks give 5 s, which is not under 5, so the row fails with etatligne 0 when Down
    // leaves it.
    for (int i = 0; i < 5; ++i)
        b.f->Timer3_Timer();
    QTest::keyClick(b.f->solution[1], Qt::Key_Down);
    QCOMPARE(b.f->voyant->text(), QStringLiteral("NON"));
    QCOMPARE(b.f->moteur.etatligne[1], 0);
    // Row 2 passed through empty fails for the page, even answered later.
    QTest::keyClick(b.f->solution[2], Qt::Key_Return);
    QCOMPARE(b.f->moteur.etatligne[2], 0);
    // Up from row 3 returns to row 2; answering it right afterwards still leaves it failed.
    QTest::keyClick(b.f->solution[3], Qt::Key_Up);
    QTest::keyClicks(b.f->solution[2], b.attendu(2));
    QTest::keyClick(b.f->solution[2], Qt::Key_Return);
    QCOMPARE(b.f->moteur.etatligne[2], 0);
    QCOMPARE(b.f->voyant->text(), QStringLiteral("NON"));
    // Row 4 right and F12 at once: judged by the correction.
    QCOMPARE(b.f->casecourante, 3);
    // Return on the empty row 3 moves on to row 4.
    QTest::keyClick(b.f->solution[3], Qt::Key_Return);
    QTest::keyClicks(b.f->solution[4], b.attendu(4));
    const QString t0 = b.f->tirage[0]->text(), t4 = b.f->tirage[4]->text();
    // F12 stops Timer3, and row 4 is judged by the correction itself.
    QTest::keyClick(b.f->solution[4], Qt::Key_F12);
    QVERIFY(!b.f->Timer3->isActive());
    QCOMPARE(b.f->voyant->text(), QStringLiteral("OK"));
    // Rows 0, 1, 2 and 4 hold right answers, which gives 4/30; the rule affects only elimination.
    QCOMPARE(b.f->score->text(), QStringLiteral("4/30"));
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("40"));
    QTest::keyClick(b.f->solution[4], Qt::Key_F8);
    // Only rows 0 and 4 passed the rule, so 40 drops to 38 and their draws leave the engine's
    // tirages.
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("38"));
    const std::vector<QString> &restants = b.f->moteur.tirages;
    QVERIFY(std::find(restants.begin(), restants.end(), t0) == restants.end());
    QVERIFY(std::find(restants.begin(), restants.end(), t4) == restants.end());
    // The box left on the previous page gives no verdict on the new one.
    for (int r = 0; r < 30; ++r)
        QCOMPARE(b.f->moteur.etatligne[size_t(r)], -1);
}

// The threshold typed in the box is read with "." as the decimal point,
// under a French desktop too.
void TestForm1::seuilDecimal_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("seuil");
    QTest::addColumn<QString>("verdict"); // a right answer after 5 seconds
    // An answer given after 5 seconds: 5 is under 5.5, so it passes; "5,5" is read as 5, and 5 is
    // not under 5.
    QTest::addRow("decimal point") << "5.5" << 5.5 << "OK";
    QTest::addRow("comma stops the number") << "5,5" << 5.0 << "NON";
    QTest::addRow("whole") << "6" << 6.0 << "OK";
    // Text that is not a number reads as 0, so every answer fails.
    QTest::addRow("not a number") << "x" << 0.0 << "NON";
}

void TestForm1::seuilDecimal()
{
    QFETCH(QString, texte);
    QFETCH(double, seuil);
    QFETCH(QString, verdict);
    Banc b(liste(40), QStringLiteral("R"));
    QVERIFY(b.pret());
    b.commencer();
    QTest::mouseClick(b.f->Command4, Qt::LeftButton);
    QVERIFY(b.f->regleSecondes());
    // selectAll makes the typed text replace the default "5".
    b.f->seuiltxt->selectAll();
    QTest::keyClicks(b.f->seuiltxt, texte);
    QCOMPARE(b.f->seuil(), seuil);
    QTest::mouseClick(b.f->solution[0], Qt::LeftButton);
    QTest::keyClicks(b.f->solution[0], b.attendu(0));
    for (int i = 0; i < 5; ++i)
        b.f->Timer3_Timer();
    QTest::keyClick(b.f->solution[0], Qt::Key_Return);
    QCOMPARE(b.f->voyant->text(), verdict);
}

void TestForm1::regleSecondesParValider()
{
    // Answers sent from the search box are judged by their rightness; the
    // box "Valider" passes through on its way back is not failed.
    Banc b(liste(40), QStringLiteral("R"));
    QVERIFY(b.pret());
    b.commencer();
    b.f->Command4_Click();
    QTest::mouseClick(b.f->recherche, Qt::LeftButton);
    // Each answer is typed in the search box and sent with Return after 9 ticks, far over 5 s, yet
    // every verdict is OK.
    for (int r = 0; r < 3; ++r) {
        QTest::keyClicks(b.f->recherche, b.attendu(r));
        for (int i = 0; i < 9; ++i) // slow typing in the search box
            b.f->Timer3_Timer();
        QTest::keyClick(b.f->recherche, Qt::Key_Return);
        QCOMPARE(b.f->voyant->text(), QStringLiteral("OK"));
    }
    QCOMPARE(b.f->moteur.etatligne[0], 1);
    QCOMPARE(b.f->moteur.etatligne[2], 1);
    // Row 3 is never reached, so it keeps -1 while it becomes the current row.
    QCOMPARE(b.f->moteur.etatligne[3], -1);
    QCOMPARE(b.f->casecourante, 3);
}

void TestForm1::cyclePolices()
{
    Banc b(liste(5));
    QVERIFY(b.pret());
    b.commencer();
    const int taille = b.f->tirage[0]->font().pixelSize();
    // Six clicks run through five families and back to Arial, while the shown number runs 2, 3, 4,
    // 5, 1, 2.
    const QStringList familles{"Arial", "Verdana", "Times New Roman", "Lucida Sans", "Georgia",
                               "Arial"};
    const QStringList numeros{"2", "3", "4", "5", "1", "2"};
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(b.f->Command3, Qt::LeftButton);
        QCOMPARE(b.f->tirage[29]->font().family(), familles[i]);
        QCOMPARE(b.f->solution[0]->font().family(), familles[i]);
        QCOMPARE(b.f->police->text(), numeros[i]);
    }
    // Cycling changes only the family: the pixel size and the upright style stay the same.
    QCOMPARE(b.f->tirage[0]->font().pixelSize(), taille);
    QVERIFY(!b.f->tirage[0]->font().italic());
    // The cycle's place carries over to the next drill; the fonts are set anew.
    b.commencer();
    QCOMPARE(b.f->police->text(), QStringLiteral("2"));
    QCOMPARE(b.f->numpolice, 2);
    QCOMPARE(b.f->tirage[0]->font().family(), QStringLiteral("Times New Roman"));
}

void TestForm1::basculeRegle()
{
    Banc b(liste(5), QStringLiteral("R"));
    QVERIFY(b.pret());
    b.commencer();
    QVERIFY(b.f->Command4->isEnabled());
    QVERIFY(b.f->seuiltxt->isEnabled());
    QCOMPARE(b.f->seuiltxt->x(), 173); // 2600 and 3000 twips
    QCOMPARE(b.f->Label6->x(), 200);
    QTest::mouseClick(b.f->Command4, Qt::LeftButton);
    QCOMPARE(b.f->Label5->text(), QStringLiteral("Eliminer un mot trouvé en moins de"));
    QCOMPARE(b.f->seuiltxt->text(), QStringLiteral("5"));
    QCOMPARE(b.f->Label6->text(), QStringLiteral("secondes."));
    QCOMPARE(b.f->seuiltxt->x(), 247); // 1100 twips further
    QCOMPARE(b.f->Label6->x(), 273);
    // Label5 ends before seuiltxt begins, so the longer text does not overlap the box.
    QVERIFY(b.f->Label5->geometry().right() < b.f->seuiltxt->x());
    QTest::mouseClick(b.f->Command4, Qt::LeftButton);
    QCOMPARE(b.f->Label5->text(), QStringLiteral("Eliminer un mot après"));
    QCOMPARE(b.f->seuiltxt->text(), QStringLiteral("1"));
    QCOMPARE(b.f->Label6->text(), QStringLiteral("réussites."));
    // Back on the success rule, seuiltxt sits 8 px after Label5's right edge and Label6 about 23
    // px after seuiltxt, within one pixel.
    QCOMPARE(b.f->seuiltxt->x(), b.f->Label5->x() + b.f->Label5->width() + 8);
    QVERIFY(qAbs(b.f->Label6->x() - (b.f->seuiltxt->x() + 23)) <= 1);
    QVERIFY(!b.f->regleSecondes());
}

void TestForm1::regleRemiseHorsRevision()
{
    // A revision drill keeps the rule the user chose; a whole-list drill
    // forces one success.
    Banc b(liste(5), QStringLiteral("R"));
    QVERIFY(b.pret());
    b.commencer();
    b.f->Command4_Click();
    // The seconds rule with threshold 7 is set on a revision drill, then the drill is started
    // again.
    b.f->seuiltxt->setText(QStringLiteral("7"));
    b.commencer();
    QVERIFY(b.f->regleSecondes());
    QCOMPARE(b.f->seuiltxt->text(), QStringLiteral("7"));
    // Switching the kind to "T" before the next start forces the success rule back.
    b.app->contexte().toue = QStringLiteral("T");
    b.commencer();
    QCOMPARE(b.f->Label5->text(), QStringLiteral("Eliminer un mot après"));
    QCOMPARE(b.f->seuiltxt->text(), QStringLiteral("1"));
    QCOMPARE(b.f->Label6->text(), QStringLiteral("réussites."));
    QCOMPARE(b.f->seuiltxt->x(), b.f->Label5->x() + b.f->Label5->width() + 8);
    // Here the gap to Label6 is exactly 24 px.
    QCOMPARE(b.f->Label6->x(), b.f->seuiltxt->x() + 24);
    QVERIFY(!b.f->Command4->isEnabled());
    QVERIFY(!b.f->seuiltxt->isEnabled());
    QVERIFY(b.f->voyant->isHidden());
    // Learning mode opens the rule again.
    b.app->contexte().app = true;
    b.commencer();
    QVERIFY(b.f->Command4->isEnabled());
}

void TestForm1::tuiles_data()
{
    QTest::addColumn<QString>("tirage");
    QTest::addColumn<QString>("tuiles");
    // Expected tiles are written as nine characters, with '_' for an empty tile. Seven letters
    // fill tiles 0 to 6 and leave 7 and 8 empty.
    QTest::addRow("seven letters") << "AEILMNU" << "AEILMNU__";
    QTest::addRow("nine with + on the eighth tile") << "ABCDEFG+H" << "ABCDEFG+H";
    // Ten characters drop the '+' to fit nine tiles.
    QTest::addRow("ten: the + is left out") << "ABCDEFGH+I" << "ABCDEFGHI";
    // Twelve characters are still eleven after dropping '+', over nine, so the tiles keep BRAVO!.
    QTest::addRow("still too long: tiles unchanged") << "ABCDEFGHIJ+K" << "BRAVO!___";
    // An extension with several answers shows its "?" like its "+".
    QTest::addRow("extension with several answers") << "+ARDAS?" << "+ARDAS?__";
    QTest::addRow("ten with ?: the + is left out") << "+RAILLANT?" << "RAILLANT?";
    QTest::addRow("empty: tiles unchanged") << "" << "BRAVO!___";
}

void TestForm1::tuiles()
{
    QFETCH(QString, tirage);
    QFETCH(QString, tuiles);
    Banc b(liste(3));
    QVERIFY(b.pret());
    b.commencer();
    // The tiles are seeded with BRAVO! and tiles 1 and 3 are swapped, so the checks show whether
    // afficherlettres puts new letters on the tiles and moves them back.
    b.f->afficherlettres(QStringLiteral("BRAVO!"));
    b.f->Command1_Click(1);
    b.f->Command1_Click(3); // moved
    b.f->afficherlettres(tirage);
    for (int k = 0; k < 9; ++k) {
        const QString attendu = tuiles[k] == u'_' ? QString() : QString(tuiles[k]);
        QCOMPARE(b.f->Command1[size_t(k)]->text(), attendu);
        // When the tiles keep BRAVO!, their positions are not checked.
        if (tuiles.startsWith(u"BRAVO!"))
            continue;
        // Tile k sits at 432 + 56k; tile 3, for example, returns to 600.
        QCOMPARE(b.f->Command1[size_t(k)]->x(), 432 + 56 * k); // back home
    }
    // The tile colour shows flat, letters or not.
    verifierTuilesAplat(*b.f, couleurs::tuile);
}

void TestForm1::echangeTuiles()
{
    Banc b({"AEIL;LIAE"});
    QVERIFY(b.pret());
    b.commencer();
    auto x = [&b](int k) { return b.f->Command1[size_t(k)]->x(); };
    // A first click selects tile 2 (lettre 2), and a second click on tile 0 swaps their places:
    // tile 2 moves to 432 and tile 0 to 544. The selection then clears to -1.
    QTest::mouseClick(b.f->Command1[2], Qt::LeftButton);
    QCOMPARE(b.f->lettre, 2);
    QTest::mouseClick(b.f->Command1[0], Qt::LeftButton);
    QCOMPARE(x(2), 432);
    QCOMPARE(x(0), 432 + 2 * 56);
    QCOMPARE(b.f->lettre, -1);
    // The same tile twice, or an empty tile, moves nothing.
    QTest::mouseClick(b.f->Command1[1], Qt::LeftButton);
    QTest::mouseClick(b.f->Command1[1], Qt::LeftButton);
    QCOMPARE(x(1), 432 + 56);
    // The draw AEIL fills only tiles 0 to 3, so tile 6 is empty and clicking it moves nothing.
    QTest::mouseClick(b.f->Command1[3], Qt::LeftButton);
    QTest::mouseClick(b.f->Command1[6], Qt::LeftButton);
    QCOMPARE(x(3), 432 + 3 * 56);
    QCOMPARE(x(6), 432 + 6 * 56);
    QCOMPARE(b.f->lettre, -1);
    // The current row keeps its colours during the page.
    QCOMPARE(FenetreExercice::couleur(b.f->solution[0]), couleurs::solutionCourante);
    QCOMPARE(FenetreExercice::couleur(b.f->tirage[0]), couleurs::tirageCourant);
    // A selection does not survive a new page.
    QTest::mouseClick(b.f->Command1[1], Qt::LeftButton);
    b.f->solution[0]->setText(QStringLiteral("LIAE"));
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    b.f->restart_Click(); // the list is over: nothing
    QCOMPARE(b.f->Command1[0]->text(), QStringLiteral("B"));
}

void TestForm1::finDeListe_data()
{
    QTest::addColumn<bool>("sonActif");
    QTest::addColumn<bool>("apprentissage");
    QTest::addRow("sound on") << true << false;
    QTest::addRow("sound off") << false << false;
    QTest::addRow("learning mode") << true << true;
}

void TestForm1::finDeListe()
{
    QFETCH(bool, sonActif);
    QFETCH(bool, apprentissage);
    Banc b({"AEILMNU;ALUMINE", "BCEEELR;CELEBRE", "AEINR;REINA"});
    // son is set to 1 or 0 to turn the end sound on or off.
    b.app->reglages().son = sonActif ? 1 : 0;
    b.app->contexte().app = apprentissage;
    QVERIFY(b.pret());
    b.commencer();
    for (int r = 0; r < 3; ++r)
        b.f->solution[size_t(r)]->setText(b.attendu(r));
    // This window shows "BRAVO!" and stops the total before the sound.
    QString tuileAuSon;
    bool totalAuSon = true;
    // pendant runs while the recorder plays, saving the first tile and whether the total clock is
    // running at that moment.
    b.son->pendant = [&] {
        tuileAuSon = b.f->Command1[0]->text();
        totalAuSon = b.f->Timer2->isActive();
    };
    QTest::mouseClick(b.f->corriger, Qt::LeftButton);
    // With sound off nothing is played and joues stays empty, so the saved values are only checked
    // with sound on.
    if (sonActif) {
        QCOMPARE(tuileAuSon, QStringLiteral("B"));
        QVERIFY(!totalAuSon);
    }
    QCOMPARE(b.f->score->text(), QStringLiteral("3/3"));
    const QString bravo = QStringLiteral("BRAVO!");
    for (int k = 0; k < 9; ++k) {
        // BRAVO! fills the first six tiles and the last three stay empty, all in the end colour.
        QCOMPARE(b.f->Command1[size_t(k)]->text(), k < 6 ? QString(bravo[k]) : QString());
        QCOMPARE(FenetreExercice::couleur(b.f->Command1[size_t(k)]), couleurs::tuileFin);
    }
    verifierTuilesAplat(*b.f, couleurs::tuileFin);
    QCOMPARE(FenetreExercice::couleur(b.f->tempstot), couleurs::rouge);
    QVERIFY(!b.f->Timer2->isActive());
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("0"));
    QVERIFY(!b.f->restart->isEnabled());
    QVERIFY(!b.f->corriger->isEnabled());
    // Learning mode plays the end sound too; only turning sound off silences it.
    QCOMPARE(b.son->joues, sonActif ? QStringList{"APP05.WAV"} : QStringList{});
    const QStringList h = b.dossier.lire("alice/hist.dat");
    QCOMPARE(h.size(), 1);
    // The record ends with the score percentage, the drill kind and the list file name.
    QVERIFY2(h[0].endsWith(" - 100% - T - l.txt"), qPrintable(h[0]));
    QCOMPARE(b.f->pourc(), 100.0);
    // F8 and F12 do nothing now; pausing does not restart the total.
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    b.f->Command5_Click();
    b.f->Command5_Click();
    QVERIFY(!b.f->Timer2->isActive());
    QCOMPARE(b.dossier.lire("alice/hist.dat").size(), 1);
    // The next launch clears the red of the total.
    b.commencer();
    QVERIFY(FenetreExercice::couleur(b.f->tempstot) != couleurs::rouge);
}

void TestForm1::chiffresEntiers_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    // Each row names a box and a sample text at the widest value it can hold;
    // verifierChiffresEntiers checks them against the window.
    QTest::addRow("draws left, the most a list holds") << "motsleft" << "15000";
    QTest::addRow("draws left, 12,000") << "motsleft" << "12000";
    QTest::addRow("countdown, 15 s a word") << "temps" << "7:30";
    QTest::addRow("total") << "tempstot" << "9:59:59";
    QTest::addRow("threshold, two digits") << "seuiltxt" << "15";
}

void TestForm1::chiffresEntiers()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    Banc b(liste(3));
    QVERIFY(b.pret());
    b.commencer();
    verifierChiffresEntiers(*b.f, boite, texte);
}

void TestForm1::listeVide()
{
    // No lines are given. The drill runs in revision on alice's revision file, from which nothing
    // is drawn.
    Banc b({});
    QVERIFY(b.pret());
    b.app->contexte().toue = QStringLiteral("R");
    b.commencer(QStringLiteral("alice/rev-l.txt"));
    QVERIFY(b.f->Timer1->isActive());
    QCOMPARE(b.f->tirage[0]->font().pixelSize(), 27);
    // F12 on the empty page ends the drill at once: tiles show BRAVO!, the end sound plays and the
    // score is 0/0, but no record is written.
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QCOMPARE(b.f->Command1[0]->text(), QStringLiteral("B"));
    QCOMPARE(b.son->joues, QStringList{"APP05.WAV"});
    QCOMPARE(b.f->score->text(), QStringLiteral("0/0"));
    QVERIFY(b.dossier.lire("alice/hist.dat").isEmpty());
}

void TestForm1::echecsDEcriture_data()
{
    QTest::addColumn<QString>("cas");
    // Three ways for writing to fail: a user with no folder, a disk too full, and files replaced
    // by named pipes.
    QTest::addRow("no user folder") << "sans dossier";
    QTest::addRow("disk full") << "disque plein";
    QTest::addRow("files that are pipes") << "tubes";
}

void TestForm1::echecsDEcriture()
{
    // The drill goes on and the title line says what was not written; what
    // the files held is left whole.
    QFETCH(QString, cas);
    // The empty second line gives the "(1 ligne ignorée)" note.
    Banc b({"AEILMNU;ALUMINE", ""});
    // The long base name makes the longest title, used to check that it still fits.
    b.app->contexte().nombase = QStringLiteral("Quintets conjugués 7-8l");
    const QStringList fichiers{"alice/hist.dat", "alice/rev-l.txt"};
    // User "personne" has no folder, so both writes fail.
    if (cas == u"sans dossier")
        b.app->contexte().util = QStringLiteral("personne");
    if (cas == u"tubes") {
        // Each file is removed and recreated as a pipe with soutien::creerTube.
        for (const QString &f : fichiers) {
            QVERIFY(QFile::remove(f));
            QVERIFY(soutien::creerTube(f));
        }
    }
    // The disk limit lives in an optional, so it exists only in its own case and ends when reset
    // after the checks.
    std::optional<soutien::DisquePlein> plein;
    if (cas == u"disque plein")
        plein.emplace(10); // less than the revision line or the record
    QVERIFY(b.pret());
    b.commencer();
    // The first correction misses ALUMINE, so writing its revision line fails and a note is added.
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QCOMPARE(b.f->notesTitre(), (QStringList{"(1 ligne ignorée)", "(révision non enregistrée)"}));
    // Nothing was eliminated, so the next page offers ALUMINE again. Answering it ends the list,
    // and writing the record fails, which adds the third note after the first two.
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    QTest::keyClicks(b.f->solution[0], QStringLiteral("ALUMINE"));
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QCOMPARE(b.f->Command1[0]->text(), QStringLiteral("B"));
    QCOMPARE(b.f->notesTitre(), (QStringList{"(1 ligne ignorée)", "(révision non enregistrée)",
                                             "(score non enregistré)"}));
    QVERIFY(b.f->Label7->text().contains("(score non enregistré)"));
    // The longest title and every note read whole, clear of the buttons at
    // the top right and above the first row.
    QVERIFY(soutien::texteEntier(b.f->Label7));
    QVERIFY(b.f->Label7->geometry().right() < b.f->Command3->x());
    QVERIFY(b.f->Label7->geometry().bottom() < b.f->tirage[0]->y());
    // Once the disk limit is lifted, both files read back empty, meaning no partial write stayed
    // behind.
    plein.reset();
    if (cas == u"disque plein") {
        for (const QString &f : fichiers)
            QCOMPARE(b.dossier.lireOctets(f), QByteArray());
    }
}

void TestForm1::pageEntiereAuClavier()
{
    // 33 draws: a full page, then three; every answer typed in the search
    // box and sent with Enter, the pages corrected with F12 and drawn with F8.
    Banc b(liste(33));
    QVERIFY(b.pret());
    b.commencer();
    // From row 0 back through the tab order to the search box.
    auto versRecherche = [&b] {
        // Shift+Tab is pressed at most 40 times, so a broken focus chain fails the check below
        // instead of looping forever.
        for (int i = 0; i < 40 && focusCourant() != b.f->recherche; ++i)
            QTest::keyClick(focusCourant(), Qt::Key_Backtab, Qt::ShiftModifier);
    };
    versRecherche();
    QCOMPARE(focusCourant(), b.f->recherche);
    int pages = 0;
    // The loop stops when the first tile shows "B", the start of BRAVO!, or after five pages; two
    // pages are expected.
    while (b.f->Command1[0]->text() != u"B" && pages < 5) {
        ++pages;
        // lignesPage gives 30 on the first page and 3 on the second.
        const int lignes = b.f->moteur.lignesPage();
        for (int r = 0; r < lignes; ++r) {
            QCOMPARE(b.f->casecourante, r);
            // Each answer is typed in lower case in the search box. Return sends it to the current
            // row, which moves on while focus stays in the search box.
            QTest::keyClicks(focusCourant(), b.attendu(r).toLower());
            QTest::keyClick(focusCourant(), Qt::Key_Return);
            QCOMPARE(focusCourant(), b.f->recherche);
        }
        QTest::keyClick(focusCourant(), Qt::Key_F12);
        QCOMPARE(b.f->score->text(), QStringLiteral("%1/%1").arg(lignes));
        QTest::keyClick(focusCourant(), Qt::Key_F8);
        // Once the list is over, F8 draws nothing and corriger stays disabled, so focus is not
        // moved again.
        if (b.f->corriger->isEnabled()) // the next page starts in row 0
            versRecherche();
    }
    QCOMPARE(pages, 2);
    // "!" on the sixth tile confirms BRAVO! in full.
    QCOMPARE(b.f->Command1[5]->text(), QStringLiteral("!"));
    // No miss, so nbftot is 0 and the revision file stays empty.
    QCOMPARE(b.f->nbftot->text(), QStringLiteral("0"));
    const QStringList h = b.dossier.lire("alice/hist.dat");
    QCOMPARE(h.size(), 1);
    QVERIFY(h[0].endsWith(" - 100% - T - l.txt"));
    QVERIFY(b.dossier.lire("alice/rev-l.txt").isEmpty());
}

void TestForm1::fermetureRefusee()
{
    Banc b(liste(5));
    QVERIFY(b.pret());
    b.commencer();
    // Closing is refused mid-page: the window stays open and the page keeps running.
    QVERIFY(!b.f->close());
    QVERIFY(b.f->isVisible());
    QVERIFY(b.f->Timer1->isActive());
    QVERIFY(b.f->corriger->isEnabled());
}

void TestForm1::retourAuSommaire()
{
    Banc b(liste(40));
    QVERIFY(b.pret());
    b.commencer();
    // The first page is corrected with every box empty, which writes 30 revision lines. The second
    // page is then left with a wrong answer, a moved tile and 100 s on the total before quitting.
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    QTest::keyClick(b.f->solution[0], Qt::Key_F8);
    b.f->solution[0]->setText(QStringLiteral("FAUX"));
    b.f->Command1_Click(3);
    b.f->tempstotal = 100;
    QTest::mouseClick(b.f->quitter, Qt::LeftButton);
    // verifierRetourAuMenu checks the return to the menu. The test returns at once if it failed,
    // so the file checks never run on a window in an unknown state.
    verifierRetourAuMenu(*b.f, *b.app, b.f->nbftot);
    if (QTest::currentTestFailed())
        return;
    // The page left is dropped: no revision line, no record.
    QCOMPARE(b.dossier.lire("alice/rev-l.txt").size(), 30);
    QVERIFY(b.dossier.lire("alice/hist.dat").isEmpty());
}

void TestForm1::sablier()
{
    Banc b(liste(40));
    QVERIFY(b.pret());
    b.commencer();
    QTest::keyClick(b.f->solution[0], Qt::Key_F12);
    // The next page takes the hourglass off again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    b.f->setCursor(Qt::WaitCursor);
    QTest::mouseClick(b.f->restart, Qt::LeftButton);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(b.f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(b.f->corriger->isEnabled());
}

void TestForm1::captures()
{
    // VARLUNE_CAPTURES=<folder> writes the window mid-page and after a
    // correction, to look at.
    const QString dossierCaptures = qEnvironmentVariable("VARLUNE_CAPTURES");
    // Skipped unless the variable names a folder, so normal runs write no pictures.
    if (dossierCaptures.isEmpty())
        QSKIP("VARLUNE_CAPTURES not set");
    // Eight lines, one with a nine-letter draw, drilled in revision so that the rule controls are
    // on screen.
    Banc b({"AEILMNU;ALUMINE", "BCEEELR;CELEBRE", "AEINR;REINA", "ABCDEFGHI;ABCDEFGHI",
            "EEINRST;ETREINS", "AEIRST;ARETIS", "AELRST;ALERTS", "EILNOS;ELISON"},
           QStringLiteral("R"));
    b.dossier.ecrire("listes/ods5.txt", {"ALUMINE"});
    b.dossier.ecrire("listes/vbi.txt", {"ALUMINE"});
    b.dossier.ecrire("infosouris.txt", {"REINA", "nom féminin"});
    QImage image(28, 28, QImage::Format_RGB32);
    image.fill(QColor(51, 153, 102));
    QDir().mkdir("images");
    image.save("images/ods5_28x28.bmp");
    QVERIFY(b.pret());
    b.commencer();
    // The seconds rule is on, row 0 is answered right and row 1 holds wrong letters.
    b.f->Command4_Click();
    QTest::keyClicks(b.f->solution[0], b.attendu(0));
    QTest::keyClick(b.f->solution[0], Qt::Key_Return);
    QTest::keyClicks(b.f->solution[1], QStringLiteral("xyz"));
    // Seventeen ticks take 17 seconds off the countdown before the first capture.
    for (int i = 0; i < 17; ++i)
        b.f->Timer1_Timer();
    QVERIFY(b.f->grab().save(dossierCaptures + "/form1-page.png"));
    QTest::keyClick(b.f->solution[1], Qt::Key_F12);
    QVERIFY(b.f->grab().save(dossierCaptures + "/form1-correction.png"));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
