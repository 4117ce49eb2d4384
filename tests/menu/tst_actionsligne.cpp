// Row actions without the window: run context, revision file, sample check,
// what is handed to the drill, and the refusals.
#include "menu/actionsligne.h"
#include "listesessai.h"
#include "soutien.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using menu::Action;
using menu::Fenetre;

namespace {

// Name of the user folder; `init` creates it as a relative path, on the same base as the relative
// paths that `dossier_` and the actions use. Revision files are expected at `kUtil + "/rev-" +
// list file`.
const QString kUtil = QStringLiteral("u");

// Builds the row state the menu would hand over, taking the list file and title from the catalogue
// row. The pair must name a catalogue row, because the returned pointer is used at once. `compte`
// is stored as text, so 150 becomes "150".
menu::EtatLigne etatDe(const QString &code, int ligne, int compte, bool persomulti = false)
{
    const menu::Ligne *l = menu::ligne(code, ligne);
    menu::EtatLigne e;
    e.codecat = code;
    e.ligne = ligne;
    e.fichier = l->fichier;
    e.titre = l->titre;
    e.compte = QString::number(compte);
    e.persomulti = persomulti;
    return e;
}

} // namespace

// Qt Test calls `init` before each test function and `cleanup` after it. Each row of a `_data`
// table runs the matching function once, so every row starts from a fresh folder, context and
// settings.
class TstActionsLigne : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void echantillon_data();
    void echantillon();
    void echantillonSuitLeNiveauEnregistre();
    void toutRallonge();
    void revisionJamaisTravaillee();
    void parties_data();
    void parties();
    void listeAbsente_data();
    void listeAbsente();
    void revisionRefusee_data();
    void revisionRefusee();
    void nomsPersoRefuses_data();
    void nomsPersoRefuses();
    void lignePerso();
    void dossierUtilisateurAbsent();

private:
    // Scratch folder made again for every test and dropped in `cleanup`, so no list or revision
    // file carries over to the next test.
    std::unique_ptr<soutien::DossierTravail> dossier_;
    // Run context that the actions write into (`toue`, `typ`, `nombase`); `init` resets it, so any
    // preset value is one the test sets itself.
    ContexteExercice ctx_;
    // Settings the sample action reads its level and sizes from; `init` resets them to defaults.
    users::Reglages reglages_;
};

// The user folder is created only after the scratch folder exists. `ctx_` then points at it, so
// the revision files the actions write land beside the lists of this test.
void TstActionsLigne::init()
{
    dossier_ = std::make_unique<soutien::DossierTravail>();
    QDir().mkdir(kUtil);
    ctx_ = ContexteExercice();
    ctx_.util = kUtil;
    reglages_ = users::Reglages();
}

void TstActionsLigne::cleanup()
{
    dossier_.reset();
}

// Sample cases: `compte` is the list length and `lance` is whether it launches. At level 5 a
// single list of 150 lines is refused and 151 launches, so a list must be strictly longer than the
// sample. Duos row 6 is held to the single size while duos row 0 uses the smaller duo size. At
// level 1, quintets launch with 11 lines and are refused with 10.
void TstActionsLigne::echantillon_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("persomulti");
    QTest::addColumn<int>("compte");
    QTest::addColumn<bool>("lance");
    QTest::addColumn<Fenetre>("fenetre");
    const struct {
        const char *nom, *code;
        int ligne, niveau;
        bool pm;
        int compte;
        bool lance;
        Fenetre f;
    } cas[] = {
        {"single list equal to sample", "7", 0, 5, false, 150, false, Fenetre::Form1},
        {"single list one longer", "7", 0, 5, false, 151, true, Fenetre::Form1},
        {"duos row 6 against the single size", "duos7", 6, 5, false, 100, false, Fenetre::Form1},
        {"duos8 row 6 longer than single size", "duos8", 6, 5, false, 151, true, Fenetre::Form1},
        {"duos row 0 against the duo size", "duos7", 0, 5, false, 100, true, Fenetre::Multi},
        {"trios at level 5", "trios", 0, 5, false, 100, true, Fenetre::Multi},
        {"quintets at level 1, 11 lines", "quatquin", 4, 1, false, 11, true, Fenetre::Multi},
        {"quintets at level 1, 10 lines", "quatquin", 4, 1, false, 10, false, Fenetre::Multi},
        {"quatuors at level 2 take 16", "quatquin", 3, 2, false, 12, false, Fenetre::Multi},
        {"quintets at level 2 take 10", "quatquin", 4, 2, false, 12, true, Fenetre::Multi},
        {"conjm row 5 quatuors", "conjm", 5, 2, false, 11, false, Fenetre::Multi},
        {"conjm row 6 quintets", "conjm", 6, 2, false, 11, true, Fenetre::Multi},
        {"autres single", "autres", 0, 5, false, 100, false, Fenetre::Form1},
        {"autres multi takes the duo size", "autres", 0, 5, true, 100, true, Fenetre::Multi},
        {"anaverbes always multi", "autres", 2, 5, false, 100, true, Fenetre::Multi},
        {"level 0 like level 1", "7", 0, 0, false, 31, true, Fenetre::Form1},
    };
    // Each entry becomes one named data row, with the code turned into a `QString`.
    for (const auto &c : cas)
        QTest::addRow("%s", c.nom) << QString::fromLatin1(c.code) << c.ligne << c.niveau << c.pm
                                   << c.compte << c.lance << c.f;
}

// Whatever the outcome, a sample sets `toue` to "E", empties `typ` and copies the row title into
// `nombase`. The revision file appears only when the sample launches, and a refusal carries the
// size warning instead of a window.
void TstActionsLigne::echantillon()
{
    QFETCH(QString, code);
    QFETCH(int, ligne);
    QFETCH(int, niveau);
    QFETCH(bool, persomulti);
    QFETCH(int, compte);
    QFETCH(bool, lance);
    QFETCH(Fenetre, fenetre);
    const menu::EtatLigne etat = etatDe(code, ligne, compte, persomulti);
    // The list gets exactly `compte` lines, so the line count alone decides against the sample
    // size.
    dossier_->ecrire("listes/" + etat.fichier, lignesListe(compte));
    // The stored level; the action derives the per-kind sizes from it.
    reglages_.nbechantillon = qint16(niveau);
    ctx_.typ = QStringLiteral("rallong"); // left over from an earlier run

    const menu::Lancement l = menu::actionLigne(Action::Echantillon, etat, ctx_, reglages_);

    QCOMPARE(l.lance, lance);
    QCOMPARE(ctx_.toue, QStringLiteral("E"));
    QCOMPARE(ctx_.typ, QString());
    QCOMPARE(ctx_.nombase, etat.titre);
    // Revision file name: the user folder, then "rev-" and the list file name.
    const QString revision = kUtil + "/rev-" + etat.fichier;
    QCOMPARE(dossier_->existe(revision), lance);
    if (lance) {
        QCOMPARE(l.fenetre, fenetre);
        QCOMPARE(l.fichier, "listes/" + etat.fichier);
        QVERIFY(l.avertissement.isEmpty());
    } else {
        QCOMPARE(l.avertissement,
                 QStringLiteral("La taille de l'échantillon dépasse la taille de la base !"));
    }
}

// Sizes are set from level 1 while the stored level is 5. The action must use level 5, so 100
// lines are refused, and afterwards the sizes read 150 for singles and 25 for quintets.
void TstActionsLigne::echantillonSuitLeNiveauEnregistre()
{
    // A level typed in the options but not stored leaves stale sizes behind.
    reglages_.nbechantillon = 5;
    reglages_.affecterechantillons(1);
    // Row 1 of category "7", used with 100 lines.
    const menu::EtatLigne etat = etatDe("7", 1, 100);
    dossier_->ecrire("listes/" + etat.fichier, lignesListe(100));
    const menu::Lancement l = menu::actionLigne(Action::Echantillon, etat, ctx_, reglages_);
    QVERIFY(!l.lance);
    QCOMPARE(reglages_.nbechuni, qint16(150));
    QCOMPARE(reglages_.nbechqui, qint16(25));
}

// "Tout" on the first rallonge row keeps `typ` at "rallong" and sets `toue` to "T". It does not
// overwrite a revision file that already exists. A later part launch in another category then
// clears both fields, since they live in the shared context.
void TstActionsLigne::toutRallonge()
{
    const menu::EtatLigne etat = etatDe("rallong", 0, 3);
    dossier_->ecrire("listes/rallonge_av_7a8L.txt", lignesListe(3));
    dossier_->ecrire(kUtil + "/rev-rallonge_av_7a8L.txt", {"ABC;D"});
    const menu::Lancement l = menu::actionLigne(Action::Tout, etat, ctx_, reglages_);
    QVERIFY(l.lance);
    QCOMPARE(l.fenetre, Fenetre::Form1);
    QCOMPARE(l.fichier, QStringLiteral("listes/rallonge_av_7a8L.txt"));
    QCOMPARE(ctx_.toue, QStringLiteral("T"));
    QCOMPARE(ctx_.typ, QStringLiteral("rallong"));
    QCOMPARE(ctx_.nombase, QStringLiteral("Rallonges avant 7-8"));
    // An existing revision file is left as it is.
    QCOMPARE(dossier_->lire(kUtil + "/rev-rallonge_av_7a8L.txt"), QStringList{"ABC;D"});

    // A part in another category afterwards empties typ again.
    dossier_->ecrire("listes/7v2_b.txt", lignesListe(2));
    // Category "7", element 6, letter 'b', so the list read is `7v2_b.txt`.
    const menu::Lancement p = menu::actionPartie("7", 6, u'b', "7L poids 2", ctx_);
    QVERIFY(p.lance);
    QCOMPARE(ctx_.typ, QString());
    QCOMPARE(ctx_.toue, QString());
}

// Revision on a list never worked creates an empty revision file and launches it rather than
// refusing.
void TstActionsLigne::revisionJamaisTravaillee()
{
    // Row 1 of "bt" reads `3lt.txt`.
    const menu::EtatLigne etat = etatDe("bt", 1, 4);
    dossier_->ecrire("listes/3lt.txt", lignesListe(4));
    QVERIFY(!dossier_->existe(kUtil + "/rev-3lt.txt"));
    const menu::Lancement l = menu::actionLigne(Action::Revision, etat, ctx_, reglages_);
    QVERIFY(l.lance);
    QCOMPARE(l.fichier, kUtil + "/rev-3lt.txt");
    QCOMPARE(ctx_.toue, QStringLiteral("R"));
    QVERIFY(dossier_->existe(kUtil + "/rev-3lt.txt"));
    QCOMPARE(dossier_->lireOctets(kUtil + "/rev-3lt.txt"), QByteArray());
}

// The element index is not the row number: bt element 0 is row 3 and element 1 is row 5. An
// element or letter with no part is refused. The revision name drops the part letter, so
// `vb6_a.txt` revises into `rev-vb6.txt`.
void TstActionsLigne::parties_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("element");
    QTest::addColumn<QChar>("lettre");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("partie");   // empty: refused
    QTest::addColumn<QString>("revision");
    QTest::addRow("bt row 3 part a") << "bt" << 0 << QChar(u'a') << "Verbes 6L"
                                     << "vb6_a.txt" << "rev-vb6.txt";
    QTest::addRow("bt row 5 part b") << "bt" << 1 << QChar(u'b') << QStringLiteral("LChère 5L")
                                     << "5lc_b.txt" << "rev-5lc.txt";
    QTest::addRow("bt row 5 has no part c") << "bt" << 1 << QChar(u'c') << "" << "" << "";
    QTest::addRow("bt element 3 serves no row") << "bt" << 3 << QChar(u'a') << "" << "" << "";
    QTest::addRow("8 row 7 part d") << "8" << 7 << QChar(u'd') << "8L poids 3" << "8v3_d.txt"
                                    << "rev-8v3.txt";
    // Row 0 of "7" has no parts, so even part 'a' is refused.
    QTest::addRow("7 row 0 undivided") << "7" << 0 << QChar(u'a') << "" << "" << "";
    QTest::addRow("conja row 2 part b") << "conja" << 2 << QChar(u'b') << "Atypiques 8L"
                                        << "8at_b.txt" << "rev-8at.txt";
}

// `toue` and `typ` are preset so the test can check that a part launch clears them, refused or
// not. `nombase` takes the passed title, which is empty in the refused rows. A refusal leaves the
// user folder empty; a launch leaves exactly the folded revision file there.
void TstActionsLigne::parties()
{
    QFETCH(QString, code);
    QFETCH(int, element);
    QFETCH(QChar, lettre);
    QFETCH(QString, titre);
    QFETCH(QString, partie);
    QFETCH(QString, revision);
    ctx_.toue = QStringLiteral("T");
    ctx_.typ = QStringLiteral("rallong");
    // The part list is written only when a launch is expected, so refused rows find no list.
    if (!partie.isEmpty())
        dossier_->ecrire("listes/" + partie, lignesListe(5));
    const menu::Lancement l = menu::actionPartie(code, element, lettre, titre, ctx_);
    QCOMPARE(ctx_.toue, QString());
    QCOMPARE(ctx_.typ, QString());
    QCOMPARE(ctx_.nombase, titre);
    QCOMPARE(l.lance, !partie.isEmpty());
    if (partie.isEmpty()) {
        QVERIFY(!l.avertissement.isEmpty());
        QCOMPARE(QDir(kUtil).entryList(QDir::Files), QStringList());
        return;
    }
    QCOMPARE(l.fenetre, Fenetre::Form1);
    QCOMPARE(l.fichier, "listes/" + partie);
    QCOMPARE(QDir(kUtil).entryList(QDir::Files), QStringList{revision});
}

// What is not a regular file is a missing list: a pipe would block the
// drill for good, a device never ends, a folder holds no lines.
void TstActionsLigne::listeAbsente_data()
{
    // -1 selects `actionPartie` for part 'a'; any other value is an `Action` cast to int.
    QTest::addColumn<int>("action"); // -1: part a
    QTest::addColumn<QString>("manquant");
    QTest::addColumn<QString>("genre");
    const std::pair<int, const char *> actions[] = {{int(Action::Tout), "Tout"},
                                                    {int(Action::Echantillon), "Echantillon"},
                                                    {-1, "part"}};
    for (const auto &[action, nom] : actions) {
        // A part reads `7v2_a.txt` and the whole row reads `7v2.txt`. Each is crossed with four
        // kinds, giving twelve rows.
        const QString manquant = action < 0 ? "listes/7v2_a.txt" : "listes/7v2.txt";
        for (const char *genre : {"missing", "pipe", "folder", "link to a device"})
            QTest::addRow("%s, %s", nom, genre) << action << manquant << QString::fromLatin1(genre);
    }
}

// The "missing" kind creates nothing. The other kinds put a pipe, a folder or a link to a device
// where the list should be.
void TstActionsLigne::listeAbsente()
{
    QFETCH(int, action);
    QFETCH(QString, manquant);
    QFETCH(QString, genre);
    if (genre == u"pipe")
        QVERIFY(soutien::creerTube(manquant));
    else if (genre == u"folder")
        QVERIFY(QDir().mkpath(manquant));
    else if (genre == u"link to a device")
        QVERIFY(soutien::creerLien(manquant, "/dev/zero"));
    // 1000 lines as the count, so the sample size is never the reason for a refusal.
    const menu::EtatLigne etat = etatDe("7", 6, 1000);
    const menu::Lancement l =
        action < 0 ? menu::actionPartie("7", 6, u'a', etat.titre, ctx_)
                   : menu::actionLigne(static_cast<Action>(action), etat, ctx_, reglages_);
    QVERIFY(!l.lance);
    QCOMPARE(l.avertissement,
             QStringLiteral("Liste introuvable : %1. Rien n'a été lancé.").arg(manquant));
    // A refusal must not leave a revision file behind either.
    QVERIFY(!dossier_->existe(kUtil + "/rev-7v2.txt"));
}

// A revision file that is not a regular file is neither created nor written
// through; nothing is launched.
void TstActionsLigne::revisionRefusee_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("genre");
    for (const auto &[action, nom] : {std::pair{int(Action::Tout), "Tout"},
                                      std::pair{int(Action::Revision), "Revision"}}) {
        for (const char *genre : {"dangling link", "pipe", "folder"})
            QTest::addRow("%s, %s", nom, genre) << action << QString::fromLatin1(genre);
    }
}

// The dangling link points into a separate folder, at a file that does not exist yet. That folder
// must still hold only `rev.txt` with its bytes unchanged, so no write went through the link.
void TstActionsLigne::revisionRefusee()
{
    QFETCH(int, action);
    QFETCH(QString, genre);
    const soutien::FichierDehors dehors("rev.txt", "A;B\r\n");
    dossier_->ecrire("listes/7v2.txt", lignesListe(4));
    const QString rev = kUtil + "/rev-7v2.txt";
    if (genre == u"dangling link")
        QVERIFY(soutien::creerLien(rev, dehors.dossier() + "/nouveau.txt"));
    else if (genre == u"pipe")
        QVERIFY(soutien::creerTube(rev));
    else
        QVERIFY(QDir().mkpath(rev));
    const menu::Lancement l =
        menu::actionLigne(static_cast<Action>(action), etatDe("7", 6, 4), ctx_, reglages_);
    QVERIFY(!l.lance);
    // The warning must name the revision path that was refused.
    QVERIFY2(l.avertissement.contains(rev), qPrintable(l.avertissement));
    QCOMPARE(QDir(dehors.dossier()).entryList(QDir::Files), QStringList{"rev.txt"});
    QCOMPARE(dehors.octets(), QByteArray("A;B\r\n"));
}

// `refusNomPerso` returns an empty string for an accepted name and the warning text otherwise. The
// last three rows show that blanks, accents and dots inside a name are accepted.
void TstActionsLigne::nomsPersoRefuses_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("refuse");
    QTest::addRow("empty") << "" << true;
    QTest::addRow("blanks") << "   " << true;
    QTest::addRow("parent") << ".." << true;
    QTest::addRow("dot") << "." << true;
    QTest::addRow("parent path") << "../secret.txt" << true;
    QTest::addRow("sub-folder") << "a/b.txt" << true;
    QTest::addRow("backslash") << "..\\b.txt" << true;
    QTest::addRow("absolute") << "/etc/passwd" << true;
    QTest::addRow("drive") << "C:perso.txt" << true;
    // The history readers cut at commas and quotes.
    QTest::addRow("comma") << "mes,mots.txt" << true;
    QTest::addRow("double quote") << "\"perso\".txt" << true;
    QTest::addRow("plain") << "perso.txt" << false;
    QTest::addRow("blanks and accents") << QStringLiteral("mes mots à moi.txt") << false;
    QTest::addRow("dots inside") << "..perso..txt" << false;
}

// A refused name must stop Tout, Revision and Echantillon with the same text that `refusNomPerso`
// gives. Neither the user folder nor the current folder may gain a file.
void TstActionsLigne::nomsPersoRefuses()
{
    QFETCH(QString, nom);
    QFETCH(bool, refuse);
    QCOMPARE(!menu::refusNomPerso(nom).isEmpty(), refuse);
    if (!refuse)
        return;
    menu::EtatLigne etat;
    etat.codecat = QStringLiteral("autres");
    // Row 7 of "autres" is the personal row; its file name comes from `etat.fichier`.
    etat.ligne = 7;
    etat.fichier = nom;
    for (Action a : {Action::Tout, Action::Revision, Action::Echantillon}) {
        const menu::Lancement l = menu::actionLigne(a, etat, ctx_, reglages_);
        QVERIFY(!l.lance);
        QCOMPARE(l.avertissement, menu::refusNomPerso(nom));
    }
    QCOMPARE(QDir(kUtil).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
}

// A personal row marked multi opens the multi window and clears `nombase`. Its revision name folds
// like a part's, so `mes_a.txt` is revised in `rev-mes.txt`, both when Tout creates it and when
// Revision reads it.
void TstActionsLigne::lignePerso()
{
    dossier_->ecrire("listes/mes_a.txt", lignesListe(3));
    menu::EtatLigne etat;
    etat.codecat = QStringLiteral("autres");
    etat.ligne = 7;
    etat.fichier = QStringLiteral("mes_a.txt");
    etat.persomulti = true;
    ctx_.nombase = QStringLiteral("ancien");
    const menu::Lancement l = menu::actionLigne(Action::Tout, etat, ctx_, reglages_);
    QVERIFY(l.lance);
    QCOMPARE(l.fenetre, Fenetre::Multi);
    QCOMPARE(l.fichier, QStringLiteral("listes/mes_a.txt"));
    QCOMPARE(ctx_.nombase, QString());
    // One naming rule with the drills: a name shaped like a part folds.
    QVERIFY(dossier_->existe(kUtil + "/rev-mes.txt"));
    const menu::Lancement r = menu::actionLigne(Action::Revision, etat, ctx_, reglages_);
    QCOMPARE(r.fichier, kUtil + "/rev-mes.txt");
}

// The context names a user folder that was never created. Tout and Revision must both refuse, and
// the warning must give the revision path inside that folder.
void TstActionsLigne::dossierUtilisateurAbsent()
{
    ctx_.util = QStringLiteral("personne");
    const menu::EtatLigne etat = etatDe("bt", 1, 4);
    dossier_->ecrire("listes/3lt.txt", lignesListe(4));
    for (Action a : {Action::Tout, Action::Revision}) {
        const menu::Lancement l = menu::actionLigne(a, etat, ctx_, reglages_);
        QVERIFY(!l.lance);
        QVERIFY2(l.avertissement.contains("personne/rev-3lt.txt"), qPrintable(l.avertissement));
    }
}

// No widget is built here, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TstActionsLigne)
#include "tst_actionsligne.moc"
