/*
 * Exercises the Multi drill window, where each draw row has two to five solution cells, through Qt
 * Test with real widgets, key presses and mouse clicks. Banc prepares the working folder, user
 * folder and application through soutien::ExerciceEssai and shows the window; a test then calls
 * commencer with a list file and reads the window's public widgets, timers, counters and engine.
 * Cells are numbered column by column: cell 10c + r is column c of row r, so i % 10 gives the row
 * of cell i and tirage[r] shows its draw. Layout, tab order, launch, moving between cells, typing,
 * the correction display, markers, the end of a list and the return to the menu are checked in
 * turn.
 */
#include "apparence.h"
#include "application.h"
#include "core/polices.h"
#include "core/twips.h"
#include "drill/multi.h"
#include "menu/form3.h"
#include "retourmenu.h"
#include "soutien.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using drill::FenetreExercice;
namespace couleurs = drill::couleurs;

namespace {

// A working folder with a list, the user's folder, and the application
// with a sound recorder and a fixed seed; the window is shown active.
struct Banc : soutien::ExerciceEssai {
    // Points at the application's Multi window, set in the constructor from app->multi().
    Multi *f = nullptr;

    explicit Banc(const QStringList &lignes, const QString &toue = QStringLiteral("T"))
        : ExerciceEssai(lignes, toue, QString(), QStringLiteral("Duos d'essai"))
    {
        f = &app->multi();
        f->show();
        f->activateWindow();
    }
    // Keyboard and focus checks need the window active, so tests that send keys verify this first.
    bool pret() { return QTest::qWaitForWindowActive(f); }
    // Loads the list and starts the first page; calling it again loads another list into the same
    // window.
    void commencer(const QString &fichier = QStringLiteral("listes/l.txt"))
    {
        f->commencer(fichier);
    }
    // i follows the column-by-column numbering: cell 13 is column 1 of row 3.
    QLineEdit *cellule(int i) const { return f->solution[size_t(i)]; }
    // Page order is random, so a row is found by its draw text among the ten draw boxes; -1 when
    // no row shows it.
    int ligneDe(const QString &tir) const
    {
        for (int r = 0; r < 10; ++r)
            if (f->tirage[size_t(r)]->text() == tir)
                return r;
        return -1;
    }
};

// n distinct lines of `colonnes` solutions: "TIR001;AAA001;BBB001..."
QStringList liste(int n, int colonnes = 2)
{
    QStringList l;
    for (int i = 0; i < n; ++i) {
        // i = 7 with 3 columns gives "TIR007;AAA007;BBB007;CCC007"; every draw is six characters,
        // which the font checks in lancement rely on.
        const QString numero = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        QString ligne = QStringLiteral("TIR") + numero;
        for (int k = 0; k < colonnes; ++k)
            ligne += u';' + QString(3, QChar(u'A' + k)) + numero;
        l << ligne;
    }
    return l;
}

QWidget *focusCourant()
{
    return QApplication::focusWidget();
}

} // namespace

class TestMulti : public QObject {
    Q_OBJECT
private slots:
    // Fonts are installed once so that font family and pixel size checks give the same result on
    // every machine.
    void initTestCase() { core::installerPolices(); }
    void miseEnPage_data();
    void miseEnPage();
    void ordreDeTabulation();
    void sansRegleNiVoyant_data();
    void sansRegleNiVoyant();
    void lancement_data();
    void lancement();
    void colonnesDUneListeAlAutre();
    void titre_data();
    void titre();
    void notesEntieres();
    void deplacements_data();
    void deplacements();
    void entreeApresRecherche();
    void saisie_data();
    void saisie();
    void tuiles();
    void correctionAffichee();
    void marqueursEtNotes();
    void touchesEtCompteARebours();
    void pageEntiereAuClavier();
    void listeVide();
    void chiffresEntiers_data();
    void chiffresEntiers();
    void fermetureRefusee();
    void retourAuSommaire();
    void calcDuree();
    void captures();
};

void TestMulti::miseEnPage_data()
{
    // Expected geometries in pixels, one row per widget; names ending in _n are element n of a
    // widget array.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("rect");
    QTest::addRow("tirage_0") << "tirage_0" << QRect(16, 40, 100, 23);
    QTest::addRow("solution_0") << "solution_0" << QRect(128, 40, 100, 23);
    QTest::addRow("solution_49") << "solution_49" << QRect(640, 328, 100, 23);
    QTest::addRow("Command1_8") << "Command1_8" << QRect(496, 400, 40, 40);
    QTest::addRow("restart") << "restart" << QRect(13, 400, 97, 25);
    QTest::addRow("corriger") << "corriger" << QRect(592, 400, 73, 25);
    QTest::addRow("recherche") << "recherche" << QRect(264, 456, 107, 23);
    QTest::addRow("valider") << "valider" << QRect(376, 456, 65, 23);
    QTest::addRow("motsleft") << "motsleft" << QRect(96, 464, 33, 19);
    QTest::addRow("seuiltxt") << "seuiltxt" << QRect(120, 528, 17, 15);
    QTest::addRow("Command3") << "Command3" << QRect(640, 0, 97, 17);
    QTest::addRow("quitter") << "quitter" << QRect(672, 536, 81, 33);
    QTest::addRow("Check1") << "Check1" << QRect(680, 400, 17, 17);
    QTest::addRow("temps") << "temps" << QRect(699, 424, 33, 19);
    QTest::addRow("tempstot") << "tempstot" << QRect(699, 448, 49, 19);
    QTest::addRow("Command5") << "Command5" << QRect(672, 472, 65, 17);
    QTest::addRow("Image1_0") << "Image1_0" << QRect(227, 41, 22, 22);
    QTest::addRow("Image2_49") << "Image2_49" << QRect(739, 328, 22, 22);
    QTest::addRow("Image3_13") << "Image3_13" << QRect(355, 136, 22, 22);
}

void TestMulti::miseEnPage()
{
    QFETCH(QString, nom);
    QFETCH(QRect, rect);
    // Five columns, so every one of the 50 cells and every marker image exists.
    Banc b(liste(3, 5));
    QCOMPARE(b.f->size(), QSize(1143, 754));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(b.f->minimumSize(), b.f->maximumSize());
    QCOMPARE(b.f->windowTitle(), QStringLiteral("ENTRAINEMENT SCRABBLE"));
    QCOMPARE(b.f->corriger->text(), QStringLiteral("Corriger(F12)"));
    QCOMPARE(b.f->quitter->text(), QStringLiteral("Sommaire"));
    b.commencer();
    auto *w = b.f->findChild<QWidget *>(nom);
    QVERIFY2(w, qPrintable(nom));
    QCOMPARE(w->geometry(), rect);
    // Each marker sits in the gap after its cell, clear of the next column.
    if (nom.startsWith(u"Image") && !nom.endsWith(u"49")) {
        // "Image1_0" gives cell 0; its marker must start within 3 pixels past the cell's right
        // edge and, for cells 0 to 39, end before the cell one column to the right.
        const int cellule = nom.section(u'_', 1).toInt();
        QVERIFY(rect.left() < b.cellule(cellule)->geometry().right() + 1 + 3);
        if (cellule < 40)
            QVERIFY(rect.right() < b.cellule(cellule + 10)->x());
    }
}

void TestMulti::ordreDeTabulation()
{
    Banc b(liste(3, 5));
    // The next control that Tab can reach: labels take no focus.
    auto suivant = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    QCOMPARE(suivant(b.f->quitter), b.f->tempstot);
    QCOMPARE(suivant(b.f->recherche), b.f->tirage[0]);
    QCOMPARE(suivant(b.f->tirage[9]), b.cellule(0));
    // Row by row: cells 0, 10, 20, 30, 40, then 1, 11 ...
    QCOMPARE(suivant(b.cellule(0)), b.cellule(10));
    QCOMPARE(suivant(b.cellule(40)), b.cellule(1));
    // After the last cell, Tab goes to the correct button.
    QCOMPARE(suivant(b.cellule(49)), b.f->corriger);
    QCOMPARE(suivant(b.f->Command5), b.f->Command1[8]);
    // The tiles are chained in reverse, from Command1[8] down to Command1[0].
    QCOMPARE(suivant(b.f->Command1[1]), b.f->Command1[0]);
}

void TestMulti::sansRegleNiVoyant_data()
{
    QTest::addColumn<QString>("toue");
    QTest::addColumn<bool>("apprentissage");
    QTest::addRow("whole list") << "T" << false;
    QTest::addRow("revision") << "R" << false;
    QTest::addRow("learning mode") << "T" << true;
}

void TestMulti::sansRegleNiVoyant()
{
    QFETCH(QString, toue);
    QFETCH(bool, apprentissage);
    Banc b(liste(5), toue);
    // The learning flag is set on the shared context before the launch reads it.
    b.app->contexte().app = apprentissage;
    QVERIFY(b.pret());
    b.commencer();
    // In every mode the window has no Command4 and no "voyant" widget, and Command2 is hidden, so
    // there is no seconds rule and no OK/NON light.
    QVERIFY(!b.f->findChild<QWidget *>("Command4"));
    QVERIFY(!b.f->findChild<QWidget *>("voyant"));
    QVERIFY(b.f->Command2->isHidden());
    QCOMPARE(b.f->Label5->text(), QStringLiteral("Eliminer un mot après "));
    QCOMPARE(b.f->Label6->text(), QStringLiteral("réussites."));
    for (QLabel *l : b.f->findChildren<QLabel *>())
        QVERIFY2(l->text() != u"OK" && l->text() != u"NON", qPrintable(l->objectName()));
}

void TestMulti::lancement_data()
{
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<QString>("toue");
    QTest::addColumn<bool>("apprentissage");
    QTest::addColumn<int>("restants");
    QTest::addColumn<int>("tempsPage");
    QTest::addColumn<bool>("seuilOuvert");
    // tempsparmot 8; level 5 samples: duos 80, quintets 25.
    QTest::addRow("duos, whole list") << 2 << "T" << false << 100 << 160 << false;
    QTest::addRow("trios, revision") << 3 << "R" << false << 100 << 240 << true;
    QTest::addRow("quatuors, learning mode") << 4 << "T" << true << 100 << 320 << true;
    QTest::addRow("quintets, sample") << 5 << "E" << false << 25 << 400 << false;
    QTest::addRow("duos, sample") << 2 << "E" << false << 80 << 160 << false;
}

void TestMulti::lancement()
{
    QFETCH(int, colonnes);
    QFETCH(QString, toue);
    QFETCH(bool, apprentissage);
    QFETCH(int, restants);
    QFETCH(int, tempsPage);
    QFETCH(bool, seuilOuvert);
    Banc b(liste(100, colonnes), toue);
    b.app->contexte().app = apprentissage;
    QVERIFY(b.pret());
    // The wait cursor set before the launch must be back to the arrow afterwards.
    b.f->setCursor(Qt::WaitCursor);
    b.commencer();
    QCOMPARE(b.f->nbsol(), colonnes);
    QCOMPARE(b.f->motsleft->text(), QString::number(restants));
    // nbmots after the launch is the page's ten rows times the column count, 20 for duos.
    QCOMPARE(b.f->moteur.nbmots, 10 * colonnes);
    QCOMPARE(b.f->tempsrestant, tempsPage);
    // At launch the page countdown and the series time both start at the page time.
    QCOMPARE(b.f->tempsserie, tempsPage);
    QCOMPARE(b.f->seuiltxt->isEnabled(), seuilOuvert);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(b.cellule(i)->isVisible(), i < 10 * colonnes);
    QVERIFY(b.f->corriger->isEnabled());
    QVERIFY(!b.f->restart->isEnabled());
    QVERIFY(b.f->Timer1->isActive());
    QVERIFY(b.f->Timer2->isActive());
    QCOMPARE(b.f->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(focusCourant(), b.cellule(0));
    QCOMPARE(FenetreExercice::couleur(b.cellule(0)), couleurs::solutionCourante);
    QCOMPARE(FenetreExercice::couleur(b.f->tirage[0]), couleurs::tirageCourant);
    QCOMPARE(FenetreExercice::couleur(b.cellule(10)), couleurs::solutionNormale);
    // The tiles show the current row's draw, so the first tile holds "T" from "TIRnnn".
    QCOMPARE(b.f->Command1[0]->text(), QStringLiteral("T"));
    // Six-character draws: Georgia at 11 points on draws and cells.
    QCOMPARE(b.f->tirage[9]->font().family(), QStringLiteral("Georgia"));
    QCOMPARE(b.f->tirage[9]->font().pixelSize(), core::policePoints("Georgia", 11).pixelSize());
    QCOMPARE(b.cellule(10 * colonnes - 1)->font().family(), QStringLiteral("Georgia"));
}

void TestMulti::colonnesDUneListeAlAutre()
{
    // A quintet list, then a duo list in the same window: three columns
    // hidden, nothing of the quintets left; a long last draw gives 10 points.
    Banc b(liste(3, 5));
    QVERIFY(b.pret());
    b.commencer();
    QVERIFY(b.cellule(49)->isVisible());
    // Two duo lines; "ABCDEFGHI" is the nine-letter last draw.
    b.dossier.ecrire("listes/d.txt", {"AB;X;Y", "ABCDEFGHI;XX;YY"});
    b.commencer(QStringLiteral("listes/d.txt"));
    QCOMPARE(b.f->nbsol(), 2);
    for (int i = 20; i < 50; ++i)
        QVERIFY(b.cellule(i)->isHidden());
    // The page time follows the new column count, 8 x 10 x 2 = 160, however few lines the list
    // has.
    QCOMPARE(b.f->tempsrestant, 160);
    QCOMPARE(b.f->tirage[0]->font().pixelSize(), core::policePoints("Georgia", 10).pixelSize());
    // Two lines times two columns gives 4.
    QCOMPARE(b.f->moteur.nbmots, 4);
    // The return to the menu keeps the columns of the list.
    b.f->Command5_Click();
    b.f->quitter_Click();
    QVERIFY(b.cellule(20)->isHidden());
    QCOMPARE(b.f->tempsrestant, 160);
    // Left paused, the window starts the quintets paused, all five columns.
    b.f->show();
    b.commencer();
    // The window left paused starts the new list paused, shown by "Reprendre" and read-only cells.
    QCOMPARE(b.f->Command5->text(), QStringLiteral("Reprendre"));
    QVERIFY(b.cellule(49)->isVisible());
    QVERIFY(b.cellule(49)->isReadOnly());
    b.f->Command5_Click();
    QVERIFY(!b.cellule(49)->isReadOnly());
}

void TestMulti::titre_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("texte");
    // The title is the base name, with the missing file or the count of ignored lines added in
    // brackets.
    QTest::addRow("good list") << QStringList{"ABC;CAB;BAC"} << true << "Duos d'essai";
    QTest::addRow("missing file") << QStringList{} << false
                                  << "Duos d'essai (fichier introuvable)";
    // "", "X" with no solution and "A;1;2;3;4;5;6" with six solutions, more than the five columns,
    // are the three ignored lines.
    QTest::addRow("bad lines") << QStringList{"ABC;CAB;BAC", "", "X", "A;1;2;3;4;5;6"} << true
                               << "Duos d'essai (3 lignes ignorées)";
}

void TestMulti::titre()
{
    QFETCH(QStringList, lignes);
    QFETCH(bool, present);
    QFETCH(QString, texte);
    Banc b(lignes);
    QVERIFY(b.pret());
    b.commencer(present ? QStringLiteral("listes/l.txt") : QStringLiteral("listes/absente.txt"));
    QCOMPARE(b.f->Label8->text(), texte);
    QVERIFY(b.f->corriger->isEnabled()); // a drill all the same, maybe empty
}

// The longest title with every note reads whole on its line, clear of the
// frame of the clocks and above the counters.
void TestMulti::notesEntieres()
{
    Banc b({"ABC;CAB;BAC", "", "X"});
    // A user with no folder makes both the revision and the score writes fail, adding both notes
    // to the title.
    b.app->contexte().util = QStringLiteral("personne"); // no folder: nothing is written
    b.app->contexte().nombase = QStringLiteral("Quintets conjugués 7-8l");
    QVERIFY(b.pret());
    b.commencer();
    // The first F12 corrects an empty page, a miss that cannot be saved; F8 then draws the page
    // again.
    QTest::keyClick(b.cellule(0), Qt::Key_F12);
    QTest::keyClick(b.cellule(0), Qt::Key_F8);
    b.cellule(0)->setText(QStringLiteral("CAB"));
    b.cellule(10)->setText(QStringLiteral("BAC"));
    QTest::keyClick(b.cellule(0), Qt::Key_F12);
    // Both solutions right: the list ends and the tiles spell BRAVO!, starting with "B".
    QCOMPARE(b.f->Command1[0]->text(), QStringLiteral("B"));
    QCOMPARE(b.f->Label8->text(), QStringLiteral("Quintets conjugués 7-8l (2 lignes ignorées) "
                                                 "(révision non enregistrée) (score non "
                                                 "enregistré)"));
    QVERIFY(soutien::texteEntier(b.f->Label8));
    // The title must end before 8760 twips, converted to pixels by core::px.
    QVERIFY(b.f->Label8->geometry().right() < core::px(8760));
    QVERIFY(b.f->Label8->geometry().bottom() < b.f->Label4->y());
}

void TestMulti::deplacements_data()
{
    // Three columns in most rows: Enter goes one column right, and from the last column to the
    // next row's first; Right and Left wrap within the row; Down goes down a column, from the
    // bottom of the last column to its top, elsewhere to the next column's top; Up mirrors it.
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("arrivee");
    QTest::addRow("Enter in cell 22") << 3 << 22 << int(Qt::Key_Return) << 3;
    QTest::addRow("Enter in cell 29") << 3 << 29 << int(Qt::Key_Enter) << 0;
    QTest::addRow("Right in cell 5") << 3 << 5 << int(Qt::Key_Right) << 15;
    QTest::addRow("Left in cell 4") << 3 << 4 << int(Qt::Key_Left) << 24;
    QTest::addRow("Left in cell 14") << 3 << 14 << int(Qt::Key_Left) << 4;
    QTest::addRow("Down in cell 29") << 3 << 29 << int(Qt::Key_Down) << 20;
    QTest::addRow("Down in cell 9") << 3 << 9 << int(Qt::Key_Down) << 10;
    QTest::addRow("Up in cell 10") << 3 << 10 << int(Qt::Key_Up) << 9;
    QTest::addRow("Up in cell 0") << 3 << 0 << int(Qt::Key_Up) << 9;
    QTest::addRow("Enter in the last column of five") << 5 << 47 << int(Qt::Key_Return) << 8;
    QTest::addRow("Down in the last cell of two") << 2 << 19 << int(Qt::Key_Down) << 10;
}

void TestMulti::deplacements()
{
    QFETCH(int, colonnes);
    QFETCH(int, depart);
    QFETCH(int, touche);
    QFETCH(int, arrivee);
    Banc b(liste(40, colonnes));
    QVERIFY(b.pret());
    b.commencer();
    QTest::mouseClick(b.cellule(depart), Qt::LeftButton);
    // A click in a cell makes it the current cell.
    QCOMPARE(b.f->casecourante, depart);
    QTest::keyClick(b.cellule(depart), Qt::Key(touche));
    QCOMPARE(b.f->casecourante, arrivee);
    QCOMPARE(focusCourant(), b.cellule(arrivee));
    QCOMPARE(FenetreExercice::couleur(b.cellule(arrivee)), couleurs::solutionCourante);
    QCOMPARE(FenetreExercice::couleur(b.f->tirage[size_t(arrivee % 10)]), couleurs::tirageCourant);
    // When the row changes, the old row's draw must lose its highlight.
    if (depart % 10 != arrivee % 10)
        QCOMPARE(FenetreExercice::couleur(b.f->tirage[size_t(depart % 10)]),
                 couleurs::tirageNormal);
    QCOMPARE(FenetreExercice::couleur(b.cellule(depart)), couleurs::solutionNormale);
    // Draws are "TIRnnn", so tile 5 shows the sixth letter, the last digit, of the new row's draw.
    QCOMPARE(b.f->Command1[5]->text(), b.f->tirage[size_t(arrivee % 10)]->text().mid(5, 1));
}

void TestMulti::entreeApresRecherche()
{
    // "Valider" fills the current cell and moves on as Enter does; between
    // pages Enter in a cell presses "Valider", the default left there.
    Banc b(liste(20, 3));
    QVERIFY(b.pret());
    b.commencer();
    // Cell 21 is column 2 of row 1, the last column, so Enter sends the current cell to cell 2,
    // row 2's first column.
    QTest::mouseClick(b.cellule(21), Qt::LeftButton);
    QTest::mouseClick(b.f->recherche, Qt::LeftButton);
    QCOMPARE(b.f->boutonParDefaut(), b.f->valider);
    QTest::keyClicks(b.f->recherche, QStringLiteral("ccc"));
    QTest::keyClick(b.f->recherche, Qt::Key_Return);
    // The search box's text, in capitals, fills the current cell, while focus stays in the search
    // box.
    QCOMPARE(b.cellule(21)->text(), QStringLiteral("CCC"));
    QCOMPARE(b.f->casecourante, 2);
    QCOMPARE(focusCourant(), b.f->recherche);
    QCOMPARE(b.f->boutonParDefaut(), b.f->valider);
    // F12 from the search box corrects the page, which leaves the window between pages.
    QTest::keyClick(b.f->recherche, Qt::Key_F12);
    b.cellule(5)->setFocus();
    QCOMPARE(b.f->casecourante, 5);
    QCOMPARE(b.f->boutonParDefaut(), b.f->valider);
    // Focusing a cell between pages shows its row's draw on the tiles.
    QCOMPARE(b.f->Command1[5]->text(), b.f->tirage[5]->text().mid(5, 1));
    b.f->recherche->setText(QStringLiteral("ZZZ"));
    QTest::keyClick(b.cellule(5), Qt::Key_Return);
    // Enter in a cell between pages copies the search text into the cell and clears the search
    // box.
    QCOMPARE(b.cellule(5)->text(), QStringLiteral("ZZZ"));
    QVERIFY(b.f->recherche->text().isEmpty());
}

void TestMulti::saisie_data()
{
    QTest::addColumn<QString>("tirage");
    QTest::addColumn<bool>("recherche");
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("bips");
    // Letters are turned to capitals while accents, digits and punctuation pass through; a cell
    // accepts no more characters than its row's draw, and each refused character beeps once.
    QTest::addRow("lower case to capitals") << "ABCDEF" << false << "abz" << "ABZ" << 0;
    QTest::addRow("accent, digit, punctuation unchanged") << "ABCDEF" << false << "é1?" << "é1?"
                                                          << 0;
    QTest::addRow("one letter too many") << "ABCDEF" << false << "abcdefg" << "ABCDEF" << 1;
    // "ABC+D" is five characters, so the sixth typed letter is refused.
    QTest::addRow("the + counts in the draw's length") << "ABC+D" << false << "abcdef"
                                                       << "ABCDE" << 1;
    QTest::addRow("the search box is not capped") << "ABC" << true << "abcdefgh" << "ABCDEFGH"
                                                  << 0;
}

void TestMulti::saisie()
{
    QFETCH(QString, tirage);
    QFETCH(bool, recherche);
    QFETCH(QString, frappe);
    QFETCH(QString, attendu);
    QFETCH(int, bips);
    Banc b({tirage + ";X;Y"});
    QVERIFY(b.pret());
    b.commencer();
    // Cell 10 is column 1 of row 0, the only row of this one-line list.
    QLineEdit *w = recherche ? b.f->recherche : b.cellule(10);
    // Each character is sent as a text key event with no key code, as typed input.
    for (QChar c : frappe)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(w->text(), attendu);
    QCOMPARE(b.son->bips, bips);
    if (recherche)
        return;
    // A paste too long by three is cut back one character, one beep, at a
    // time.
    w->clear();
    // Pasting the draw plus "XYZ" is three characters too long, cut back with three more beeps.
    QApplication::clipboard()->setText(tirage + QStringLiteral("XYZ"));
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->text(), tirage);
    QCOMPARE(b.son->bips, bips + 3);
}

void TestMulti::tuiles()
{
    // The "+" never takes a tile in this window.
    Banc b({"ABC+D;X;Y", "ABCDEFG+HI;X;Y"});
    QVERIFY(b.pret());
    b.commencer();
    const int court = b.ligneDe("ABC+D"), long_ = b.ligneDe("ABCDEFG+HI");
    // The row of "ABC+D" shows "ABCD" on the first four tiles and leaves the others empty.
    QTest::mouseClick(b.cellule(court), Qt::LeftButton);
    const QString attendu = QStringLiteral("ABCD");
    for (int k = 0; k < 9; ++k)
        QCOMPARE(b.f->Command1[size_t(k)]->text(), k < 4 ? QString(attendu[k]) : QString());
    // "ABCDEFG+HI" has nine letters without the "+", so it fills all nine tiles, ending in H and
    // I.
    QTest::mouseClick(b.cellule(10 + long_), Qt::LeftButton);
    QCOMPARE(b.f->Command1[8]->text(), QStringLiteral("I"));
    QCOMPARE(b.f->Command1[7]->text(), QStringLiteral("H"));
    // Tile swaps as in the other window, home positions 176 + 40 k.
    QTest::mouseClick(b.f->Command1[2], Qt::LeftButton);
    QTest::mouseClick(b.f->Command1[5], Qt::LeftButton);
    QCOMPARE(b.f->Command1[2]->x(), 176 + 5 * 40);
    QCOMPARE(b.f->Command1[5]->x(), 176 + 2 * 40);
    // After the swap no tile stays selected.
    QCOMPARE(b.f->lettre, -1);
    // The tile colour shows flat, letters or not.
    verifierTuilesAplat(*b.f, couleurs::tuile);
}

void TestMulti::correctionAffichee()
{
    // Three columns; the duo row ignores its third cell; the trio's
    // solutions are longer than its draw.
    Banc b({"AEINR;REINA;RENAI", "EILNO;LIONNE;OLEINE;LEONIE", "ABC;CAB;BAC"});
    QVERIFY(b.pret());
    b.commencer();
    const int duo = b.ligneDe("AEINR"), trio = b.ligneDe("EILNO"), autre = b.ligneDe("ABC");
    // The duo row gets REINA twice: the first is right, the repeat counts as wrong, and its third
    // cell lies outside the row's two solutions.
    b.cellule(duo)->setText(QStringLiteral("REINA"));
    b.cellule(duo + 10)->setText(QStringLiteral("REINA"));
    b.cellule(duo + 20)->setText(QStringLiteral("ZZ"));
    // Only the third cell of the trio is typed in, and with a wrong answer, so all three of its
    // cells are misses.
    b.cellule(trio + 20)->setText(QStringLiteral("X"));
    // The other row's two solutions are typed in swapped order; any order is accepted.
    b.cellule(autre)->setText(QStringLiteral("BAC"));
    b.cellule(autre + 10)->setText(QStringLiteral("CAB"));
    // Taking 37 s off the countdown makes the page's elapsed time read 00:37.
    b.f->tempsrestant -= 37;
    QTest::keyClick(b.cellule(0), Qt::Key_F12);

    QCOMPARE(FenetreExercice::couleur(b.cellule(duo)), couleurs::juste);
    QCOMPARE(FenetreExercice::couleur(b.cellule(duo + 10)), couleurs::tirageNormal);
    // A wrong cell is replaced by a solution not yet found and drawn in the draw colour.
    QCOMPARE(b.cellule(duo + 10)->text(), QStringLiteral("RENAI"));
    QCOMPARE(b.f->tirage[size_t(duo)]->toolTip(), QStringLiteral("Vous aviez saisi : REINA"));
    QCOMPARE(b.cellule(duo + 20)->text(), QStringLiteral("ZZ"));
    QCOMPARE(FenetreExercice::couleur(b.cellule(duo + 20)), couleurs::solutionNormale);
    // Revealed solutions longer than the draw are shown whole, silently.
    QCOMPARE(b.cellule(trio)->text(), QStringLiteral("LIONNE"));
    QCOMPARE(b.cellule(trio + 10)->text(), QStringLiteral("OLEINE"));
    QCOMPARE(b.cellule(trio + 20)->text(), QStringLiteral("LEONIE"));
    QCOMPARE(b.son->bips, 0);
    // The tooltip lists what was typed in each wrong cell, joined by " - ", so two empty cells and
    // X give " -  - X".
    QCOMPARE(b.f->tirage[size_t(trio)]->toolTip(), QStringLiteral("Vous aviez saisi :  -  - X"));
    QCOMPARE(FenetreExercice::couleur(b.cellule(autre + 10)), couleurs::juste);
    QVERIFY(b.f->tirage[size_t(autre)]->toolTip().isEmpty());
    for (QLineEdit *t : b.f->tirage)
        QCOMPARE(FenetreExercice::couleur(t), couleurs::tirageNormal);

    // Score counts rows fully right (1 of 3); nbftotal counts wrong cells (4) over rows times
    // columns, 3 x 3 = 9.
    QCOMPARE(b.f->score->text(), QStringLiteral("1/3"));
    QVERIFY(b.f->score->isVisible());
    QCOMPARE(b.f->nbftotal->text(), QStringLiteral("4/9"));
    QCOMPARE(b.f->tps->text(), QStringLiteral("00:37"));
    QCOMPARE(b.f->nbseries->text(), QStringLiteral("1 série(s) déjà réalisée(s)."));
    QCOMPARE(FenetreExercice::couleur(b.f->temps), couleurs::rouge);
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("3")); // until the next page
    QStringList revision = b.dossier.lire("alice/rev-l.txt");
    revision.sort();
    // Each missed row is written to the revision file whole, with all its solutions.
    QCOMPARE(revision, (QStringList{"AEINR;REINA;RENAI", "EILNO;LIONNE;OLEINE;LEONIE"}));

    // The next page: two draws left, the decorations cleared.
    QTest::keyClick(b.cellule(0), Qt::Key_F8);
    // The all-right row has left the list; the two missed rows remain for the next page.
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("2"));
    QVERIFY(b.f->score->isHidden());
    for (int i = 0; i < 30; ++i) {
        QVERIFY(b.cellule(i)->text().isEmpty());
        QCOMPARE(FenetreExercice::couleur(b.cellule(i)),
                 i == 0 ? couleurs::solutionCourante : couleurs::solutionNormale);
    }
    QVERIFY(b.f->tirage[0]->toolTip().isEmpty() && b.f->tirage[1]->toolTip().isEmpty());
    QVERIFY(b.f->tirage[2]->text().isEmpty());
}

void TestMulti::marqueursEtNotes()
{
    Banc b({"AEILMNU;ALUMINE;LUMINEA"});
    b.dossier.ecrire("listes/ods5.txt", {"ALUMINE"});
    b.dossier.ecrire("listes/vbi.txt", {"LUMINEA"});
    b.dossier.ecrire("listes/inv.txt", {"ALUMINE"});
    b.dossier.ecrire("infosouris.txt", {"ALUMINE", "nom féminin"});
    QVERIFY(b.pret());
    b.commencer();
    QVERIFY(b.f->Image1[0]->isHidden());
    // Lower-case typing becomes "ALUMINE"; Enter moves on to cell 10, the second solution of the
    // row.
    QTest::keyClicks(b.cellule(0), QStringLiteral("alumine"));
    QTest::keyClick(b.cellule(0), Qt::Key_Return);
    QTest::keyClicks(b.cellule(10), QStringLiteral("luminea"));
    QTest::keyClick(b.cellule(10), Qt::Key_F12);
    QVERIFY(b.f->Image1[0]->isVisible());
    QVERIFY(b.f->Image3[0]->isVisible());
    QVERIFY(b.f->Image2[0]->isHidden());
    QVERIFY(b.f->Image2[10]->isVisible());
    // Image1 marks ods5 words, Image2 vbi words and Image3 inv words, each next to its own cell.
    QCOMPARE(b.f->Image1[0]->toolTip(), QStringLiteral("Entré en janvier 2008"));
    QCOMPARE(b.f->Image2[10]->toolTip(), QStringLiteral("Participe passé invariable !"));
    QCOMPARE(b.f->Image3[0]->toolTip(), QStringLiteral("Mot invariable !"));
    // The pictures are the window's own: 22 x 22, ods5 green, the others red.
    const QImage ods = b.f->Image1[0]->pixmap().toImage();
    QCOMPARE(ods.size(), QSize(22, 22));
    QCOMPARE(QColor(ods.pixel(0, 0)), QColor(51, 153, 102));
    QCOMPARE(QColor(b.f->Image3[0]->pixmap().toImage().pixel(0, 21)), QColor(255, 0, 0));
    QCOMPARE(b.cellule(0)->toolTip(), QStringLiteral("nom féminin"));
    // The cell with a note loses its frame, and the cell without one keeps it.
    QVERIFY(!b.cellule(0)->hasFrame());
    QVERIFY(b.cellule(10)->hasFrame());
    // The list is over: "BRAVO!" is on the tiles, the markers still shown.
    QCOMPARE(b.f->Command1[0]->text(), QStringLiteral("B"));
    QVERIFY(b.f->Image1[0]->isVisible());
}

void TestMulti::touchesEtCompteARebours()
{
    Banc b(liste(40));
    QVERIFY(b.pret());
    b.commencer();
    const QString premier = b.f->tirage[0]->text();
    // F8 during a page does nothing; F12 in the search box corrects once.
    QTest::keyClick(b.cellule(0), Qt::Key_F8);
    // F8 during a page leaves the page unchanged.
    QCOMPARE(b.f->tirage[0]->text(), premier);
    QTest::keyClick(b.f->recherche, Qt::Key_F12);
    QCOMPARE(b.f->nbseriesfaites, 1);
    QVERIFY(!b.f->corriger->isEnabled());
    QVERIFY(b.f->restart->isEnabled());
    QVERIFY(b.f->Timer2->isActive());
    QTest::keyClick(b.f->Command5, Qt::Key_F12);
    // A second F12 after the correction does nothing.
    QCOMPARE(b.f->nbseriesfaites, 1);
    // F8 from anywhere draws the next page, once; the countdown restarts
    // from the page time read from the settings then.
    b.app->reglages().tempsparmot = 10;
    QTest::keyClick(b.f->Command3, Qt::Key_F8);
    QVERIFY(b.f->corriger->isEnabled());
    // tempsparmot is read at the moment of F8: 10 x 10 rows x 2 columns = 200 s.
    QCOMPARE(b.f->tempsrestant, 200);
    b.f->Timer1_Timer();
    // After one tick, 199 s remain and show as minutes:seconds, "3:19".
    QCOMPARE(b.f->temps->text(), QStringLiteral("3:19"));
    // The first page had no answers, so no draw left and 40 remain.
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("40"));
    // At 0 the countdown corrects the page, whole page time used.
    for (int i = 0; i < 199; ++i)
        b.f->Timer1_Timer();
    QCOMPARE(b.f->temps->text(), QStringLiteral("0:00"));
    QVERIFY(!b.f->corriger->isEnabled());
    QCOMPARE(b.f->tps->text(), QStringLiteral("03:20"));
    QCOMPARE(b.f->nbseriesfaites, 2);
    // Two pages of two columns corrected, 20 + 20 cells, hence "/40".
    QVERIFY(b.f->nbftotal->text().endsWith(QStringLiteral("/40")));
}

void TestMulti::pageEntiereAuClavier()
{
    // Four trios on one page, every answer typed into its cell and moved on
    // with Enter, the page corrected with F12: the list ends.
    Banc b(liste(4, 3));
    QVERIFY(b.pret());
    b.commencer();
    for (int r = 0; r < 4; ++r) {
        const QString t = b.f->tirage[size_t(r)]->text();
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(b.f->casecourante, 10 * c + r);
            // Any order: the cells of a row take its solutions backwards.
            const QChar lettre(u'a' + 2 - c);
            QTest::keyClicks(focusCourant(), QString(3, lettre) + t.mid(3));
            QTest::keyClick(focusCourant(), Qt::Key_Return);
        }
    }
    // Enter from cell 23, the last cell of row 3, moves on to row 4's first cell.
    QCOMPARE(b.f->casecourante, 4);
    // This window plays the sound, and waits for it, before anything of the
    // end shows.
    QString tuileAuSon;
    QColor couleurAuSon;
    bool totalAuSon = false, suiteAuSon = false;
    // The callback runs while the sound plays and records the tiles and timers then, before the
    // end of the list is shown.
    b.son->pendant = [&] {
        tuileAuSon = b.f->Command1[0]->text();
        couleurAuSon = FenetreExercice::couleur(b.f->Command1[0]);
        totalAuSon = b.f->Timer2->isActive();
        suiteAuSon = b.f->restart->isEnabled();
    };
    QTest::keyClick(focusCourant(), Qt::Key_F12);
    QVERIFY(tuileAuSon != QStringLiteral("B"));
    QCOMPARE(couleurAuSon, couleurs::tuile);
    QVERIFY(totalAuSon);
    QVERIFY(suiteAuSon);
    QCOMPARE(b.f->score->text(), QStringLiteral("4/4"));
    const QString bravo = QStringLiteral("BRAVO!");
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(b.f->Command1[size_t(k)]->text(), k < 6 ? QString(bravo[k]) : QString());
        QCOMPARE(FenetreExercice::couleur(b.f->Command1[size_t(k)]), couleurs::tuileFin);
    }
    verifierTuilesAplat(*b.f, couleurs::tuileFin);
    QCOMPARE(FenetreExercice::couleur(b.f->tempstot), couleurs::rouge);
    QVERIFY(!b.f->Timer2->isActive());
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("0"));
    QVERIFY(!b.f->restart->isEnabled());
    QCOMPARE(b.son->joues, QStringList{"APP05.WAV"});
    // No miss among the 4 rows x 3 columns = 12 cells.
    QCOMPARE(b.f->nbftotal->text(), QStringLiteral("0/12"));
    const QStringList h = b.dossier.lire("alice/hist.dat");
    QCOMPARE(h.size(), 1);
    QVERIFY2(h[0].endsWith(" - 100% - T - l.txt"), qPrintable(h[0]));
    QCOMPARE(b.f->pourc(), 100.0);
    // A run with no miss leaves the revision file empty.
    QVERIFY(b.dossier.lire("alice/rev-l.txt").isEmpty());
    // Nothing more: F8 and F12 do nothing, the next launch clears the red.
    QTest::keyClick(focusCourant(), Qt::Key_F8);
    QTest::keyClick(focusCourant(), Qt::Key_F12);
    // Once the list is over, F8 and F12 write no second history record.
    QCOMPARE(b.dossier.lire("alice/hist.dat").size(), 1);
    b.commencer();
    QVERIFY(FenetreExercice::couleur(b.f->tempstot) != couleurs::rouge);
}

void TestMulti::listeVide()
{
    Banc b({}, QStringLiteral("R"));
    // Sound is off, so nothing may be played even at the end of the list.
    b.app->reglages().son = 0;
    QVERIFY(b.pret());
    b.commencer(QStringLiteral("alice/rev-l.txt"));
    QVERIFY(b.f->Timer1->isActive());
    QCOMPARE(b.f->motsleft->text(), QStringLiteral("0"));
    QTest::keyClick(b.cellule(0), Qt::Key_F12);
    QCOMPARE(b.f->Command1[0]->text(), QStringLiteral("B"));
    // An empty list gives "0/0" and no history record.
    QCOMPARE(b.f->score->text(), QStringLiteral("0/0"));
    QVERIFY(b.son->joues.isEmpty());
    QVERIFY(b.dossier.lire("alice/hist.dat").isEmpty());
}

void TestMulti::chiffresEntiers_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    // Each box must show the widest value it can hold without cutting it: 12:30 is 750 s, 15 s x
    // 10 rows x 5 columns.
    QTest::addRow("draws left, the most a list holds") << "motsleft" << "10000";
    QTest::addRow("draws left, 9,999") << "motsleft" << "9999";
    QTest::addRow("countdown, five columns at 15 s") << "temps" << "12:30";
    QTest::addRow("total") << "tempstot" << "9:59:59";
    QTest::addRow("threshold, two digits") << "seuiltxt" << "15";
}

void TestMulti::chiffresEntiers()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    Banc b(liste(3));
    QVERIFY(b.pret());
    b.commencer();
    verifierChiffresEntiers(*b.f, boite, texte);
}

void TestMulti::fermetureRefusee()
{
    Banc b(liste(5));
    QVERIFY(b.pret());
    b.commencer();
    // close() is refused during a drill: the window stays shown, the countdown keeps running and
    // correction stays possible.
    QVERIFY(!b.f->close());
    QVERIFY(b.f->isVisible());
    QVERIFY(b.f->Timer1->isActive());
    QVERIFY(b.f->corriger->isEnabled());
}

void TestMulti::retourAuSommaire()
{
    Banc b(liste(40, 3));
    QVERIFY(b.pret());
    b.commencer();
    // The first page is corrected with every cell empty, writing its ten rows to the revision file
    // before F8 draws the next page.
    QTest::keyClick(b.cellule(0), Qt::Key_F12);
    QTest::keyClick(b.cellule(0), Qt::Key_F8);
    b.cellule(0)->setText(QStringLiteral("FAUX"));
    // A wrong answer and a tile click are left on the second page before the return to the menu.
    b.f->Command1_Click(3);
    b.f->tempstotal = 100;
    b.f->tempsrestant = 5;
    QTest::mouseClick(b.f->quitter, Qt::LeftButton);
    verifierRetourAuMenu(*b.f, *b.app, b.f->nbftotal);
    // A failure inside the helper does not stop this slot, so it returns before checking the
    // files.
    if (QTest::currentTestFailed())
        return;
    // The page left is dropped: only the first page's ten lines, no record.
    QCOMPARE(b.dossier.lire("alice/rev-l.txt").size(), 10);
    QVERIFY(b.dossier.lire("alice/hist.dat").isEmpty());
}

void TestMulti::calcDuree()
{
    QCOMPARE(Multi::CalcDuree(0), QStringLiteral("00:00"));
    QCOMPARE(Multi::CalcDuree(750), QStringLiteral("12:30"));
    // Minutes are not capped at 59: 6000 s is 100 minutes.
    QCOMPARE(Multi::CalcDuree(6000), QStringLiteral("100:00"));
}

void TestMulti::captures()
{
    // VARLUNE_CAPTURES=<folder> writes the window mid-page and after a
    // correction, to look at.
    const QString dossierCaptures = qEnvironmentVariable("VARLUNE_CAPTURES");
    // Without the variable the capture step has nothing to write and is skipped.
    if (dossierCaptures.isEmpty())
        QSKIP("VARLUNE_CAPTURES not set");
    Banc b({"AEINR;REINA;RENAI;ARIEN", "EILNO;LIONNE;OLEINE;LEONIE", "ABC;CAB;BAC",
            "AEILMNU;ALUMINE;LUMINEA", "ABCDEFGHI;ABCDEFGHI;BCDEFGHIA",
            "EEINRST;ETREINS;ENTRIES;RETINES"},
           QStringLiteral("R"));
    b.dossier.ecrire("listes/ods5.txt", {"ALUMINE", "ENTRIES"});
    b.dossier.ecrire("listes/vbi.txt", {"LUMINEA"});
    b.dossier.ecrire("listes/inv.txt", {"REINA"});
    b.dossier.ecrire("infosouris.txt", {"REINA", "nom féminin"});
    QVERIFY(b.pret());
    b.commencer();
    // Row 0's first solution goes into cell 0 and "xyz" into cell 10, so the capture shows a right
    // and a pending entry.
    QTest::keyClicks(b.cellule(0), b.f->moteur.solutionsDeLigne(0).value(0));
    QTest::keyClick(b.cellule(0), Qt::Key_Return);
    QTest::keyClicks(b.cellule(10), QStringLiteral("xyz"));
    // Seventeen ticks move the clock before the mid-page capture.
    for (int i = 0; i < 17; ++i)
        b.f->Timer1_Timer();
    QVERIFY(b.f->grab().save(dossierCaptures + "/multi-page.png"));
    QTest::keyClick(b.cellule(10), Qt::Key_F12);
    QVERIFY(b.f->grab().save(dossierCaptures + "/multi-correction.png"));
}

QTEST_MAIN(TestMulti)
#include "tst_multi.moc"
