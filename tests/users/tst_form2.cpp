/*
 * Qt Test cases for the program's start-up window, where a user is chosen or created before the
 * menu opens. Each case builds a Lancement: a prepared working folder plus a full Application
 * whose Form2 is shown. The case then drives the widgets by object name with clicks and keys.
 * Checks cover layout, tab order, loading users.dat, adding and launching names, refusal messages
 * and failed writes, all through the window and the bytes left in the folder. The folder is filled
 * before demarrer, because the window reads users.dat while it is built.
 */
#include "application.h"
#include "core/polices.h"
#include "menu/form3.h"
#include "soutien.h"
#include "users/form2.h"
#include "users/utilisateurs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// One program run in a working folder prepared by the test.
struct Lancement {
    // Declared before app, so it is built first and destroyed last: the Application goes away
    // while its folder still exists.
    soutien::DossierTravail dossier;
    std::unique_ptr<Application> app;
    Form2 *form = nullptr;

    // Creates the Application only after the test has written its files. A failed QVERIFY here
    // returns only from this helper, but it still marks the test as failed.
    void demarrer()
    {
        app = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
        form = &app->form2();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // Looks a child widget up by object name; findChild gives nullptr when no child has that name
    // and type.
    template <typename T>
    T *w(const char *nom)
    {
        return form->findChild<T *>(QString::fromLatin1(nom));
    }
    QComboBox *user() { return w<QComboBox>("user"); }
    void clic(const char *bouton) { QTest::mouseClick(w<QPushButton>(bouton), Qt::LeftButton); }
    // Sends each character as a key event with Key_unknown and the character as its text, so
    // accented letters such as é arrive as typed text without needing a key code.
    void taper(QWidget *cible, const QString &texte)
    {
        for (QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};

} // namespace

// Each slot builds its own Lancement, so no window, folder or users.dat carries over from one case
// to the next.
class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every case, so the font checks below see the fonts that
    // core::installerPolices sets up.
    void initTestCase() { core::installerPolices(); }
    void miseEnPage_data();
    void miseEnPage();
    void fenetre();
    void chargement_data();
    void chargement();
    void nouvelUtilisateur();
    void nouvelUtilisateurGardeLeFocus_data();
    void nouvelUtilisateurGardeLeFocus();
    void lancerNouveau();
    void lancerNomTape();
    void entreeLanceLeChoix();
    void deuxFenetres();
    void nomRefuse_data();
    void nomRefuse();
    void messagesEntiers();
    void okHorsCodage_data();
    void okHorsCodage();
    void listeNonEcrite_data();
    void listeNonEcrite();
    void listeInchangeeDisquePlein();
    void dossierImpossible();
    void fermetureTermine();
};

void TestForm2::miseEnPage_data()
{
    QTest::addColumn<QString>("nom");
    // A width of -1 makes rect.width() > 0 false, so miseEnPage checks only the top-left corner
    // for these rows. For example, Label1 is checked at (43, 16) only.
    QTest::addColumn<QRect>("rect"); // pixels; labels fit their text, so only their corner
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("visible");
    QTest::addRow("Label1") << "Label1" << QRect(43, 16, -1, -1)
                            << QStringLiteral("VARLUNE - PROGRAMME D'ENTRAÎNEMENT AU SCRABBLE") << true;
    QTest::addRow("Label4") << "Label4" << QRect(120, 58, -1, -1) << "Utilisateur :" << true;
    QTest::addRow("user") << "user" << QRect(181, 56, 177, 21) << users::kInvite << true;
    QTest::addRow("Command2") << "Command2" << QRect(360, 56, 105, 22) << "Nouvel utilisateur ?" << true;
    QTest::addRow("Command1") << "Command1" << QRect(229, 80, 81, 25) << "LANCER" << true;
    // Text2, Command3 and Label3 start hidden; they appear only after a click on Command2.
    QTest::addRow("Text2") << "Text2" << QRect(185, 120, 169, 19) << "" << false;
    QTest::addRow("Command3") << "Command3" << QRect(352, 120, 41, 19) << "OK" << false;
    QTest::addRow("Label3") << "Label3" << QRect(201, 144, -1, -1)
                            << QStringLiteral("(pas de caractères spéciaux)") << false;
}

void TestForm2::miseEnPage()
{
    QFETCH(QString, nom);
    QFETCH(QRect, rect);
    QFETCH(QString, texte);
    QFETCH(bool, visible);
    Lancement l;
    l.demarrer();
    auto *w = l.form->findChild<QWidget *>(nom);
    QVERIFY(w);
    QCOMPARE(w->pos(), rect.topLeft());
    // Skipped for labels, whose size follows their text. For them, the width is checked against
    // the font's advance below.
    if (rect.width() > 0)
        QCOMPARE(w->size(), rect.size());
    QCOMPARE(w->isVisible(), visible);
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), texte);
    else if (auto *lab = qobject_cast<QLabel *>(w)) {
        QCOMPARE(lab->text(), texte);
        // Fitted to its text and inside the window.
        QVERIFY(lab->width() >= lab->fontMetrics().horizontalAdvance(texte));
        QVERIFY(lab->geometry().right() < l.form->width());
    } else if (auto *c = qobject_cast<QComboBox *>(w))
        QCOMPARE(c->currentText(), texte);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        QCOMPARE(e->text(), texte);
}

void TestForm2::fenetre()
{
    Lancement l;
    l.demarrer();
    QCOMPARE(l.form->windowTitle(), QStringLiteral("Bienvenue :o)"));
    QCOMPARE(l.form->size(), QSize(539, 167));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(l.form->minimumSize(), l.form->maximumSize());
    QCOMPARE(l.form->palette().color(QPalette::Window), QColor(255, 224, 192));
    QCOMPARE(l.w<QLabel>("Label1")->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(l.w<QLabel>("Label1")->font().pixelSize(), 16);
    // Focus on "LANCER", then the tab order.
    QVERIFY(QTest::qWaitForWindowActive(l.form));
    QCOMPARE(QApplication::focusWidget(), l.w<QPushButton>("Command1"));
    // Shows Text2 and Command3, so they join the tab chain. Focus then goes back to Command1, and
    // the Tab presses start from there and wrap back to it as the fifth stop.
    l.clic("Command2");
    l.w<QPushButton>("Command1")->setFocus();
    const QStringList ordre{"user", "Command2", "Text2", "Command3", "Command1"};
    for (const QString &nom : ordre) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        // The combo's line edit holds the focus for the combo.
        while (f && f->objectName().isEmpty())
            f = f->parentWidget();
        QVERIFY(f);
        QCOMPARE(f->objectName(), nom);
    }
}

void TestForm2::chargement_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("courant"); // the list's current item
    QTest::addColumn<QString>("auDessus"); // the text after the Up key
    // An empty file leaves the combo empty: index -1, the prompt users::kInvite as its text, and
    // Up changes nothing.
    QTest::addRow("empty file") << QStringList{} << QStringList{} << users::kInvite << -1
                                << users::kInvite;
    // Duplicates are kept as they stand and the last line is preselected. Up from index 3 ("C")
    // goes to index 2, which is "A".
    QTest::addRow("last user preselected") << QStringList{"A", "B", "A", "C"}
                                           << QStringList{"A", "B", "A", "C"} << "C" << 3 << "A";
    QTest::addRow("a single user") << QStringList{"A"} << QStringList{"A"} << "A" << 0 << "A";
    // A blank last line is not listed, yet it still decides the preselection: the text is empty
    // with no current item, and Up leaves it empty.
    QTest::addRow("empty last line") << QStringList{"A", "B", ""} << QStringList{"A", "B"} << ""
                                     << -1 << "";
}

void TestForm2::chargement()
{
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, liste);
    QFETCH(QString, texte);
    QFETCH(int, courant);
    QFETCH(QString, auDessus);
    Lancement l;
    // Written before demarrer, because the list is read when the window is built.
    l.dossier.ecrire("users.dat", fichier);
    l.demarrer();
    QStringList items;
    for (int i = 0; i < l.user()->count(); ++i)
        items.append(l.user()->itemText(i));
    QCOMPARE(items, liste);
    QCOMPARE(l.user()->currentText(), texte);
    QCOMPARE(l.user()->currentIndex(), courant);
    QTest::keyClick(l.user(), Qt::Key_Up);
    QCOMPARE(l.user()->currentText(), auDessus);
}

void TestForm2::nouvelUtilisateur()
{
    Lancement l;
    l.dossier.ecrire("users.dat", {"A"});
    l.demarrer();
    l.clic("Command2");
    QVERIFY(l.w<QLineEdit>("Text2")->isVisible());
    QVERIFY(l.w<QLabel>("Label3")->isVisible());
    QVERIFY(l.w<QPushButton>("Command3")->isVisible());
    // The focus is set on Text2 before typing, because taper sends its key events to this widget.
    l.w<QLineEdit>("Text2")->setFocus();
    l.taper(l.w<QLineEdit>("Text2"), QStringLiteral("Zoé"));
    l.clic("Command3");
    QVERIFY(!l.w<QLineEdit>("Text2")->isVisible());
    QVERIFY(!l.w<QLabel>("Label3")->isVisible());
    QVERIFY(!l.w<QPushButton>("Command3")->isVisible());
    QCOMPARE(l.user()->count(), 2);
    QCOMPARE(l.user()->itemText(1), QStringLiteral("Zoé"));
    QCOMPARE(l.user()->currentText(), QStringLiteral("Zoé"));
    // The row opens again with its text kept; "OK" adds the same name again.
    l.clic("Command2");
    QCOMPARE(l.w<QLineEdit>("Text2")->text(), QStringLiteral("Zoé"));
    l.clic("Command3");
    QCOMPARE(l.user()->count(), 3);
    // Nothing reaches the disk before "LANCER".
    QCOMPARE(l.dossier.lire("users.dat"), QStringList{"A"});
    QVERIFY(!l.dossier.existe(QStringLiteral("Zoé")));
    // Then "A" is launched: the added names are saved, A last.
    l.user()->setEditText("A");
    l.clic("Command1");
    QCOMPARE(l.dossier.lire("users.dat"), (QStringList{QStringLiteral("Zoé"), QStringLiteral("Zoé"), "A"}));
}

// A click on "Nouvel utilisateur ?" leaves the focus on "LANCER": Space and
// Enter still launch the chosen user instead of pressing it again.
void TestForm2::nouvelUtilisateurGardeLeFocus_data()
{
    QTest::addColumn<Qt::Key>("touche");
    QTest::addRow("space") << Qt::Key_Space;
    QTest::addRow("enter") << Qt::Key_Return;
}

void TestForm2::nouvelUtilisateurGardeLeFocus()
{
    QFETCH(Qt::Key, touche);
    Lancement l;
    l.dossier.ecrire("users.dat", {"A", "B"});
    l.demarrer();
    QVERIFY(QTest::qWaitForWindowActive(l.form));
    l.clic("Command2");
    QVERIFY(l.w<QLineEdit>("Text2")->isVisible());
    QCOMPARE(QApplication::focusWidget(), l.w<QPushButton>("Command1"));
    // A key on the focused widget, LANCER, launches the preselected last user "B" and hides the
    // form.
    QTest::keyClick(QApplication::focusWidget(), touche);
    QCOMPARE(l.app->contexte().util, QStringLiteral("B"));
    QVERIFY(!l.form->isVisible());
}

void TestForm2::lancerNouveau()
{
    Lancement l;
    l.dossier.ecrire("users.dat", {"A", "B", "A", "C"});
    l.demarrer();
    l.clic("Command2");
    l.taper(l.w<QLineEdit>("Text2"), QStringLiteral("Zoé"));
    l.clic("Command3");
    l.clic("Command1");
    QCOMPARE(l.app->contexte().util, QStringLiteral("Zoé"));
    QCOMPARE(l.dossier.lire("users.dat"), (QStringList{"A", "B", "A", "C", QStringLiteral("Zoé")}));
    // users.dat holds one byte per character and ends lines with CR LF. "Zoé" therefore ends the
    // file as 5 bytes.
    QCOMPARE(l.dossier.lireOctets("users.dat").right(5), QByteArray("Zo\xE9\r\n"));
    QVERIFY(l.dossier.existe(QStringLiteral("Zoé/hist.dat")));
    // A new user gets an empty hist.dat and a settings.dat with these five default lines.
    QCOMPARE(l.dossier.lireOctets(QStringLiteral("Zoé/hist.dat")), QByteArray());
    QCOMPARE(l.dossier.lireOctets(QStringLiteral("Zoé/settings.dat")),
             QByteArray("95\r\n80\r\n8\r\n5\r\n1\r\n"));
    QVERIFY(!l.form->isVisible());
    QVERIFY(l.app->menuCree());
    QVERIFY(l.app->form3().isVisible());
    // After a good launch the message line Label5 is empty, and the menu form is shown.
    QVERIFY(l.w<QLabel>("Label5")->text().isEmpty());
}

void TestForm2::lancerNomTape()
{
    Lancement l;
    l.dossier.ecrire("users.dat", {"Alice"});
    l.demarrer();
    // Typed straight into the combo, differing from a listed name by case.
    QLineEdit *edit = l.user()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // selectAll first, so "ALICE" replaces the preselected "Alice" instead of being appended to
    // it.
    QTest::keyClicks(edit, "ALICE");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(l.user()->currentText(), QStringLiteral("ALICE"));
    // Return in the combo leaves the item count at 1, so the name is not inserted into the list
    // there. "ALICE" counts as a new name at launch and is appended after "Alice", with its own
    // folder.
    QCOMPARE(l.user()->count(), 1);
    l.clic("Command1");
    QCOMPARE(l.app->contexte().util, QStringLiteral("ALICE"));
    QCOMPARE(l.dossier.lire("users.dat"), (QStringList{"Alice", "ALICE"}));
    QVERIFY(l.dossier.existe("ALICE/settings.dat"));
}

void TestForm2::entreeLanceLeChoix()
{
    Lancement l;
    l.dossier.ecrire("users.dat", {"A", "B"});
    // B's folder already exists with settings.dat, so the launch must not create hist.dat there.
    l.dossier.ecrire("B/settings.dat", {"90", "70", "4", "3", "0"});
    l.demarrer();
    QVERIFY(QTest::qWaitForWindowActive(l.form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(l.app->contexte().util, QStringLiteral("B"));
    QVERIFY(!l.form->isVisible());
    QVERIFY(!l.dossier.existe("B/hist.dat")); // an existing folder is left alone
    QCOMPARE(l.dossier.lire("users.dat"), (QStringList{"A", "B"}));
}

// Two windows of the program on one users.dat: a user created and launched
// in the second is still there when the first one launches.
void TestForm2::deuxFenetres()
{
    Lancement l;
    l.dossier.ecrire("users.dat", {"A", "B"});
    l.demarrer();
    // A second Application on the same working folder.
    Application autre(std::make_unique<soutien::SonEnregistreur>());
    Form2 &seconde = autre.form2();
    seconde.show();
    seconde.findChild<QComboBox *>("user")->setEditText(QStringLiteral("Zoé"));
    QTest::mouseClick(seconde.findChild<QPushButton *>("Command1"), Qt::LeftButton);
    // The second window's launch appends "Zoé" to the shared file at once.
    QCOMPARE(l.dossier.lire("users.dat"), (QStringList{"A", "B", QStringLiteral("Zoé")}));
    l.clic("Command1");
    QCOMPARE(l.app->contexte().util, QStringLiteral("B"));
    // The first window's launch keeps "Zoé": it works from the file's current content and not from
    // the list it loaded at start-up. "B" then moves to the end, giving A, Zoé, B.
    QCOMPARE(l.dossier.lire("users.dat"), (QStringList{"A", QStringLiteral("Zoé"), "B"}));
}

void TestForm2::nomRefuse_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::addRow("prompt") << users::kInvite
                            << QStringLiteral("Nom refusé : choisissez ou créez un utilisateur.");
    QTest::addRow("empty") << "" << QStringLiteral("Nom refusé : tapez un nom d'utilisateur.");
    QTest::addRow("climbing out") << "../x" << QStringLiteral("Nom refusé : caractères spéciaux interdits.");
    QTest::addRow("star") << "a*" << QStringLiteral("Nom refusé : caractères spéciaux interdits.");
    // "fichier" is a plain file that nomRefuse writes into the folder, so a folder with that name
    // cannot be created.
    QTest::addRow("plain file") << "fichier" << QStringLiteral("Impossible : un fichier porte déjà ce nom.");
    // The bytes the code page leaves undefined decode to control characters.
    for (char16_t c : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QTest::addRow("undefined byte 0x%X", unsigned(c))
            << QStringLiteral("a") + QChar(c) + QStringLiteral("b")
            << QStringLiteral("Nom refusé : caractères spéciaux interdits.");
}

void TestForm2::nomRefuse()
{
    QFETCH(QString, nom);
    QFETCH(QString, message);
    Lancement l;
    l.dossier.ecrire("users.dat", {"A"});
    // Makes the plain-file row possible. It also lets the final entry-list check prove that a
    // refused launch creates nothing else.
    l.dossier.ecrire("fichier", {"x"});
    l.demarrer();
    l.user()->setEditText(nom);
    l.clic("Command1");
    auto *label = l.w<QLabel>("Label5");
    QCOMPARE(label->text(), message);
    QVERIFY(label->isVisible());
    QVERIFY(soutien::texteEntier(label));
    // The message sits below the combo and is wide enough for its whole text in its own font.
    QVERIFY(label->geometry().top() > l.user()->geometry().bottom());
    QVERIFY(label->fontMetrics().horizontalAdvance(message) <= label->width());
    QVERIFY(l.form->isVisible());
    QVERIFY(!l.app->menuCree());
    QVERIFY(l.app->contexte().util.isEmpty());
    QCOMPARE(l.user()->count(), 1);
    QCOMPARE(l.dossier.lire("users.dat"), QStringList{"A"});
    // Only the two prepared files remain, so no user folder or other file was created by the
    // refused launch.
    QCOMPARE(QDir(l.dossier.chemin()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"fichier", "users.dat"}));
    // A good name afterwards launches and clears the message.
    l.user()->setEditText("A");
    l.clic("Command1");
    QVERIFY(label->text().isEmpty());
    QVERIFY(!l.form->isVisible());
}

// Every refusal reads whole in the window's message line.
void TestForm2::messagesEntiers()
{
    Lancement l;
    l.demarrer();
    auto *label = l.w<QLabel>("Label5");
    // Walks every verdict from Vide to ListeImpossible by integer, so the enum values between
    // those two must be contiguous. QVERIFY2 prints the failing message text.
    for (int v = int(users::Verdict::Vide); v <= int(users::Verdict::ListeImpossible); ++v) {
        label->setText(users::messageVerdict(users::Verdict(v)));
        QVERIFY2(soutien::texteEntier(label), qPrintable(label->text()));
    }
}

// A name users.dat cannot hold is refused at "OK" as at "LANCER": it would
// come back as another name at the next "LANCER" of anybody.
void TestForm2::okHorsCodage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("refuse");
    QTest::addRow("L with stroke") << QStringLiteral("Łuk") << true;
    QTest::addRow("Japanese") << QStringLiteral("日本") << true;
    QTest::addRow("with a special character as well") << QStringLiteral("Łuk*") << true;
    QTest::addRow("euro sign, in the code page") << QStringLiteral("a€") << false;
    QTest::addRow("accents, in the code page") << QStringLiteral("Zoé") << false;
}

void TestForm2::okHorsCodage()
{
    QFETCH(QString, nom);
    QFETCH(bool, refuse);
    Lancement l;
    l.dossier.ecrire("users.dat", {"A"});
    l.demarrer();
    l.clic("Command2");
    // setText is used instead of taper, so characters outside the keyboard's reach, such as 日本,
    // can be entered.
    l.w<QLineEdit>("Text2")->setText(nom);
    l.clic("Command3");
    auto *label = l.w<QLabel>("Label5");
    if (refuse) {
        QCOMPARE(label->text(), QStringLiteral("Nom refusé : un caractère n'est pas pris en charge."));
        QVERIFY(label->isVisible());
        // On refusal the combo keeps its one item, and its text stays on "A".
        QCOMPARE(l.user()->count(), 1);
        QCOMPARE(l.user()->currentText(), QStringLiteral("A"));
        // The row stays open to mend the name.
        QVERIFY(l.w<QLineEdit>("Text2")->isVisible());
    } else {
        QVERIFY(label->text().isEmpty());
        QCOMPARE(l.user()->count(), 2);
    }
    l.user()->setEditText("A");
    l.clic("Command1");
    // An accepted name is saved before "A", because the launched user is written last.
    const QStringList attendus = refuse ? QStringList{"A"} : QStringList{nom, "A"};
    QCOMPARE(l.dossier.lire("users.dat"), attendus);
}

// "LANCER" cannot write users.dat: the window says so and the file keeps
// every name whole.
void TestForm2::listeNonEcrite_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addRow("disk full") << "disque plein";
    QTest::addRow("pipe") << "tube";
}

void TestForm2::listeNonEcrite()
{
    QFETCH(QString, cas);
    // 12 bytes. The list rewritten with alice last, "bob\r\nalice\r\n", is also 12 bytes, which is
    // more than the 8 allowed below.
    const QByteArray avant("alice\r\nbob\r\n");
    Lancement l;
    l.dossier.ecrire("alice/hist.dat", {}); // alice's folder exists already
    // For the pipe case, users.dat is made a pipe instead of a regular file. The window still has
    // to report that the list could not be saved.
    if (cas == u"tube")
        QVERIFY(soutien::creerTube("users.dat"));
    else
        l.dossier.ecrireOctets("users.dat", avant);
    l.demarrer();
    l.user()->setEditText("alice");
    {
        std::optional<soutien::DisquePlein> plein;
        if (cas == u"disque plein")
            plein.emplace(8);
        l.clic("Command1");
    }
    QCOMPARE(l.w<QLabel>("Label5")->text(),
             QStringLiteral("Impossible d'enregistrer la liste des utilisateurs."));
    QVERIFY(l.form->isVisible());
    QVERIFY(!l.app->menuCree());
    // Only the disk-full case compares bytes: the old file must be left whole and not truncated.
    if (cas == u"disque plein")
        QCOMPARE(l.dossier.lireOctets("users.dat"), avant);
}

// On a full disk, "LANCER" on the user already last in users.dat goes on:
// the file would not change.
void TestForm2::listeInchangeeDisquePlein()
{
    const QByteArray avant("alice\r\nbob\r\n");
    Lancement l;
    // bob's folder already exists, so launching bob needs no new user files.
    l.dossier.ecrire("bob/hist.dat", {});
    l.dossier.ecrireOctets("users.dat", avant);
    l.demarrer();
    {
        // With a limit of 0 nothing can be written. The launch still succeeds because bob,
        // preselected as the last line, is already last, so users.dat is not rewritten.
        soutien::DisquePlein plein(0);
        l.clic("Command1");
    }
    QVERIFY(l.w<QLabel>("Label5")->text().isEmpty());
    QVERIFY(l.app->menuCree());
    QCOMPARE(l.app->contexte().util, QStringLiteral("bob"));
    QCOMPARE(l.dossier.lireOctets("users.dat"), avant);
}

// The disk fills up while a new user's first files are written: the window
// says so, no folder is left behind and users.dat is as it was, though its
// new content would have fitted.
void TestForm2::dossierImpossible()
{
    const QByteArray avant("A\r\n");
    Lancement l;
    l.dossier.ecrireOctets("users.dat", avant);
    l.demarrer();
    // "Zoé" is a new name. Launching it has to write users.dat ("A\r\n" plus "Zoé\r\n", 8 bytes)
    // and then the new folder's files.
    l.user()->setEditText(QStringLiteral("Zoé"));
    {
        soutien::DisquePlein plein(10); // users.dat's 8 bytes, not settings.dat's 17
        l.clic("Command1");
    }
    QCOMPARE(l.w<QLabel>("Label5")->text(),
             QStringLiteral("Impossible de créer le dossier de cet utilisateur."));
    QVERIFY(l.form->isVisible());
    QVERIFY(!l.app->menuCree());
    // QDir::Hidden is included, so hidden leftovers would also fail this check.
    QCOMPARE(QDir(l.dossier.chemin()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"users.dat"});
    QCOMPARE(l.dossier.lireOctets("users.dat"), avant);
}

void TestForm2::fermetureTermine()
{
    Lancement l;
    l.demarrer();
    // Another window stays open, so only the start-up window's own close can
    // end the event loop.
    QWidget autre;
    autre.show();
    // A zero-delay timer fires only once the event loop below is running, so the close happens
    // inside exec.
    QTimer::singleShot(0, l.form, [&] { l.form->close(); });
    // exec returning 0 shows that closing the start-up window ends the program, even though
    // another window is still visible.
    QCOMPARE(QApplication::exec(), 0);
    // Closing without a launch writes no users.dat.
    QVERIFY(!l.dossier.existe("users.dat"));
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
