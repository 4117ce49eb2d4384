// The data built from the installed French dictionary: every catalogue
// file and part exists, is not empty and holds only well-formed lines of
// its window's form; marker lists, notes, pictures and sound fit the
// drills' tables. Then the lists judged as a player would: words that must
// be asked for, words that must never be (abbreviations, symbols, Latin
// fragments, vowelless sounds), and the sizes the help line states.
#include "builder/constructeur.h"
#include "builder/images.h"
#include "builder/notes.h"
#include "core/textfile.h"
#include "drill/fichiersexercice.h"
#include "drill/son.h"
#include "menu/catalogue.h"

#include <QtTest>

#include <algorithm>
#include <set>

using namespace donnees;

namespace {

// The "total=" sizes of the help line, which the selections keep to.
const QMap<QString, int> kTotaux = {{"vb45.txt", 246},  {"vb6.txt", 712},  {"vb7.txt", 1215},
                                    {"vb8.txt", 1467},  {"vb9.txt", 1300}, {"6lc.txt", 970},
                                    {"4lt.txt", 1568},  {"5lt.txt", 3676}};

bool lettresA_Z(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

QString trie(QString t)
{
    t.remove(u'+');
    std::sort(t.begin(), t.end());
    return t;
}

// The draw's letters are the solution's, a "+" standing for each letter to
// find ("+ABOT"), or only joining a word and the letter to add ("AIMER+T").
bool tirageDe(const QString &tirage, const QString &solution)
{
    const qsizetype plus = tirage.count(u'+');
    const qsizetype manquantes = solution.size() - (tirage.size() - plus);
    if (manquantes != plus && manquantes != 0)
        return false;
    QString reste = solution;
    for (QChar c : tirage) {
        if (c == u'+')
            continue;
        const qsizetype i = reste.indexOf(c);
        if (i < 0)
            return false;
        reste.remove(i, 1);
    }
    return true;
}

} // namespace

class TestDonneesReelles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listes_data();
    void listes();
    void parties();
    void marqueurs();
    void notes();
    void notesDesSolutions_data();
    void notesDesSolutions();
    void imagesEtSon();
    void tailles_data();
    void tailles();
    void solutions_data();
    void solutions();
    void jamaisDemandes_data();
    void jamaisDemandes();
    void motsDuLexique_data();
    void motsDuLexique();
    void marqueursJuges_data();
    void marqueursJuges();

private:
    // infosouris.txt as the drills read it: word line, note line, ... up to
    // the first empty word line.
    const QHash<QString, QString> &notesLues() const
    {
        static const QHash<QString, QString> notes = [this] {
            QHash<QString, QString> r;
            const QStringList n = lire("infosouris.txt");
            for (qsizetype i = 0; i + 1 < n.size() && !n[i].isEmpty(); i += 2)
                r[n[i]] = n[i + 1];
            return r;
        }();
        return notes;
    }
    QString chemin(const QString &relatif) const { return dossier_.filePath(relatif); }
    QStringList lire(const QString &relatif) const
    {
        QStringList l;
        core::readLines(chemin(relatif), l);
        return l;
    }
    QTemporaryDir dossier_;
    std::set<QString> demandes_; // every solution of every list, and the marker words
    Lexique lexique_;
};

void TestDonneesReelles::initTestCase()
{
    QString aff, dic;
    if (!trouverDictionnaire(QString::fromLatin1(kDossierDictionnaireDefaut), aff, dic))
        QSKIP("Dictionnaire français absent de /usr/share/hunspell (paquet hunspell-fr-comprehensive) : "
              "données réelles non vérifiées.");
    QVERIFY(dossier_.isValid());
    Options o;
    o.dossier = dossier_.path();
    Bilan bilan;
    QVERIFY2(construireDossier(o, bilan), qPrintable(bilan.erreur));
    QVERIFY2(bilan.avertissements.isEmpty(), qPrintable(bilan.avertissements.join("\n")));
    for (const QString &f : QDir(chemin("listes")).entryList(QDir::Files)) {
        const bool marqueur = nomsMarqueurs().contains(f);
        for (const QString &l : lire("listes/" + f)) {
            const QStringList champs = l.split(u';');
            for (qsizetype i = marqueur ? 0 : 1; i < champs.size(); ++i)
                demandes_.insert(champs[i]);
        }
    }
    QString erreur;
    QVERIFY2(chargerLexique(aff, dic, lexique_, erreur), qPrintable(erreur));
}

void TestDonneesReelles::listes_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("minSolutions");
    QTest::addColumn<int>("maxSolutions");
    QStringList vus;
    for (const menu::Ligne &l : menu::toutesLesLignes()) {
        if (l.perso() || vus.contains(l.fichier))
            continue;
        vus << l.fichier;
        int mini = 1, maxi = 1;
        if (l.fenetre == menu::Fenetre::Multi) {
            const QString &f = l.fichier;
            const int n = f.contains("duos")       ? 2
                          : f.contains("trios")    ? 3
                          : f.contains("quatuors") ? 4
                          : f.contains("quintets") ? 5
                                                   : 0;
            mini = n ? n : 2;
            maxi = n ? n : 3; // anaverbes: two or three verbs
        }
        QTest::addRow("%s", qPrintable(l.fichier)) << l.fichier << mini << maxi;
    }
}

void TestDonneesReelles::listes()
{
    QFETCH(QString, fichier);
    QFETCH(int, minSolutions);
    QFETCH(int, maxSolutions);
    const QStringList lignes = lire("listes/" + fichier);
    QVERIFY2(!lignes.isEmpty(), "liste vide");
    const bool multi = maxSolutions > 1;
    if (kTotaux.contains(fichier))
        QVERIFY(lignes.size() <= kTotaux[fichier]);
    for (const QString &ligne : lignes) {
        QVERIFY2(!ligne.contains(u',') && !ligne.contains(u'"'), qPrintable(ligne));
        if (!multi) {
            drill::LigneUnique u;
            QVERIFY2(drill::lireLigneUnique(ligne, u), qPrintable(ligne));
            QVERIFY2(lettresA_Z(u.solution), qPrintable(ligne));
            QVERIFY2(tirageDe(u.tirage, u.solution), qPrintable(ligne));
            continue;
        }
        drill::LigneMulti m;
        QVERIFY2(drill::lireLigneMulti(ligne, m), qPrintable(ligne));
        QVERIFY2(m.solutions.size() >= minSolutions && m.solutions.size() <= maxSolutions,
                 qPrintable(ligne));
        QStringList triees = m.solutions;
        triees.sort();
        QCOMPARE(m.solutions, triees);
        QCOMPARE(m.solutions.removeDuplicates(), 0);
        for (const QString &s : m.solutions) {
            QVERIFY2(lettresA_Z(s), qPrintable(ligne));
            QVERIFY2(trie(s) == m.tirage, qPrintable(ligne));
        }
    }
}

void TestDonneesReelles::parties()
{
    for (const menu::Ligne &l : menu::toutesLesLignes()) {
        if (!l.divisee())
            continue;
        QStringList ensemble;
        for (const QString &p : menu::fichiersParties(l)) {
            const QStringList lignes = lire("listes/" + p);
            QVERIFY2(!lignes.isEmpty(), qPrintable(p));
            ensemble += lignes;
        }
        QCOMPARE(ensemble, lire("listes/" + l.fichier));
    }
}

void TestDonneesReelles::marqueurs()
{
    for (const char *ods : {"ods5.txt", "ods6.txt", "ods7.txt"})
        QVERIFY(lire(QStringLiteral("listes/") + ods).isEmpty());
    const QStringList vbi = lire("listes/vbi.txt");
    const QStringList inv = lire("listes/inv.txt");
    QVERIFY(!vbi.isEmpty() && vbi.size() <= kMaxParticipesInvariables);
    QVERIFY(!inv.isEmpty() && inv.size() <= kMaxMotsInvariables);
    for (const QString &m : vbi + inv)
        QVERIFY2(lettresA_Z(m), qPrintable(m));
    QVERIFY(vbi.contains("DORMI"));
    QVERIFY(!vbi.contains("MANGE"));
    QVERIFY(inv.contains("ALORS") || inv.contains("JAMAIS") || inv.contains("TOUJOURS"));
    const QStringList perso = lire("listes/perso.txt");
    QVERIFY(!perso.isEmpty());
    for (const QString &l : perso)
        QVERIFY(l.indexOf(u';') > 0);
}

void TestDonneesReelles::notes()
{
    const QStringList n = lire("infosouris.txt");
    QVERIFY(!n.isEmpty());
    QCOMPARE(n.size() % 2, 0);
    for (qsizetype i = 0; i < n.size(); i += 2) {
        QVERIFY2(lettresA_Z(n[i]), qPrintable(n[i]));
        // The multi-solution window reads the notes item by item: a note
        // must be one whole item there too.
        const QString &note = n[i + 1];
        QVERIFY2(!note.isEmpty() && !note.contains(u',') && !note.contains(u'"') && note.trimmed() == note,
                 qPrintable(note));
    }
    QCOMPARE(notesLues().size(), n.size() / 2); // each word once
}

// Every solution of every list, parts and the example personal list
// included, shows a note after the correction.
void TestDonneesReelles::notesDesSolutions_data()
{
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<bool>("multi");
    QStringList vus;
    for (const menu::Ligne &l : menu::toutesLesLignes()) {
        if (l.perso() || vus.contains(l.fichier))
            continue;
        vus << l.fichier;
        QTest::addRow("%s", qPrintable(l.fichier))
            << QStringList{l.fichier} + menu::fichiersParties(l) << (l.fenetre == menu::Fenetre::Multi);
    }
    QTest::addRow("%s", kPerso) << QStringList{QString::fromLatin1(kPerso)} << false;
}

void TestDonneesReelles::notesDesSolutions()
{
    QFETCH(QStringList, fichiers);
    QFETCH(bool, multi);
    QSet<QString> sansNote;
    qsizetype solutions = 0;
    for (const QString &f : fichiers)
        for (const QString &ligne : lire("listes/" + f)) {
            QStringList s;
            if (multi) {
                drill::LigneMulti m;
                QVERIFY2(drill::lireLigneMulti(ligne, m), qPrintable(ligne));
                s = m.solutions;
            } else {
                drill::LigneUnique u;
                QVERIFY2(drill::lireLigneUnique(ligne, u), qPrintable(ligne));
                s = {u.solution};
            }
            solutions += s.size();
            for (const QString &mot : s)
                if (!notesLues().contains(mot))
                    sansNote.insert(mot);
        }
    QVERIFY(solutions > 0);
    QStringList exemples = sansNote.values();
    exemples.sort();
    QVERIFY2(sansNote.isEmpty(), qPrintable(QStringLiteral("%1 mot(s) sans note : %2")
                                                .arg(sansNote.size())
                                                .arg(exemples.mid(0, 10).join(u' '))));
}

void TestDonneesReelles::imagesEtSon()
{
    const QMap<QString, QSize> tailles = {
        {"images/ods5_28x28.bmp", {28, 28}},      {"images/ods6_28x28.bmp", {28, 28}},
        {"images/ods7_28x28.bmp", {28, 28}},      {"images/ppi_28x28.bmp", {28, 28}},
        {"images/inv_28x28.bmp", {28, 28}},       {"images/ods5_22x22.bmp", {22, 22}},
        {"images/anagrammes_8L.png", {718, 358}}, {"images/anagrammes_7L.png", {723, 603}}};
    for (auto it = tailles.cbegin(); it != tailles.cend(); ++it)
        QCOMPARE(QImage(chemin(it.key())).size(), it.value());
    const auto duree = drill::dureeWavMs(chemin("APP05.WAV"));
    QVERIFY(duree.has_value());
    QVERIFY(*duree >= 500 && *duree <= 2000);
}

// The "total=" of the help line, within 5 %, where the dictionary has
// enough draws; 4lt and 5lt hold every draw it has (fewer 4- and 5-letter
// words than the official dictionary); exhaustive lists are whole.
void TestDonneesReelles::tailles_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addRow("vb45") << "vb45.txt" << 234 << 246;
    QTest::addRow("vb6") << "vb6.txt" << 677 << 712;
    QTest::addRow("vb7") << "vb7.txt" << 1155 << 1215;
    QTest::addRow("vb8") << "vb8.txt" << 1394 << 1467;
    QTest::addRow("vb9") << "vb9.txt" << 1235 << 1300;
    QTest::addRow("6lc") << "6lc.txt" << 922 << 970;
    QTest::addRow("4lt: every draw the dictionary has") << "4lt.txt" << 1150 << 1568;
    QTest::addRow("5lt: every draw the dictionary has") << "5lt.txt" << 3400 << 3676;
    QTest::addRow("conj8u: whole") << "conj8u.txt" << 15001 << 100000;
    QTest::addRow("courants 8L") << "courant_8L.txt" << 200 << 600;
}

void TestDonneesReelles::tailles()
{
    QFETCH(QString, fichier);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const qsizetype n = lire("listes/" + fichier).size();
    QVERIFY2(n >= minimum && n <= maximum, qPrintable(QString::number(n)));
}

// Lines a player expects, and lines he must not meet, by list family.
void TestDonneesReelles::solutions_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("presente");
    // A homograph of an abbreviation stays a word (tél. is not TEL).
    QTest::addRow("3lt TEL") << "3lt.txt" << "ELT;TEL" << true;
    QTest::addRow("5lt TELLE") << "5lt.txt" << "EELLT;TELLE" << true;
    // Two nouns: the commoner is asked for.
    QTest::addRow("3lt AIR") << "3lt.txt" << "AIR;AIR" << true;
    QTest::addRow("3lt AMI") << "3lt.txt" << "AIM;AMI" << true;
    QTest::addRow("3lt LAC") << "3lt.txt" << "ACL;LAC" << true;
    QTest::addRow("3lt LOI") << "3lt.txt" << "ILO;LOI" << true;
    QTest::addRow("3lt MER") << "3lt.txt" << "EMR;MER" << true;
    QTest::addRow("3lt RUE") << "3lt.txt" << "ERU;RUE" << true;
    QTest::addRow("3lt TOP") << "3lt.txt" << "OPT;TOP" << true;
    QTest::addRow("3lt VIE") << "3lt.txt" << "EIV;VIE" << true;
    // Abbreviations no longer hide the word of their draw.
    QTest::addRow("3lt FER, not REF") << "3lt.txt" << "EFR;FER" << true;
    QTest::addRow("3lt MEC, not MCE") << "3lt.txt" << "CEM;MEC" << true;
    QTest::addRow("3lt TOC, not OCT") << "3lt.txt" << "COT;TOC" << true;
    QTest::addRow("3lt VAR, not AVR") << "3lt.txt" << "ARV;VAR" << true;
    QTest::addRow("6v5 CHATON, not COTANH") << "6v5.txt" << "ACHNOT;CHATON" << true;
    // Expensive letters, exhaustive.
    QTest::addRow("3lc NEZ") << "3lc.txt" << "ENZ;NEZ" << true;
    QTest::addRow("3lc SKI") << "3lc.txt" << "IKS;SKI" << true;
    QTest::addRow("3lc SIX") << "3lc.txt" << "ISX;SIX" << true;
    QTest::addRow("4lc NOIX") << "4lc.txt" << "INOX;NOIX" << true;
    QTest::addRow("4lc QUAI") << "4lc.txt" << "AIQU;QUAI" << true;
    QTest::addRow("4lc KIWI") << "4lc.txt" << "IIKW;KIWI" << true;
    QTest::addRow("5lc JEUNE") << "5lc.txt" << "EEJNU;JEUNE" << true;
    QTest::addRow("5lc JUSTE") << "5lc.txt" << "EJSTU;JUSTE" << true;
    QTest::addRow("5lc HYMNE") << "5lc.txt" << "EHMNY;HYMNE" << true;
    QTest::addRow("5lc FAKIR") << "5lc.txt" << "AFIKR;FAKIR" << true;
    // Ties the subtitles ranking cannot break: the Wikipedia one does,
    // without its markup words (KIWI above, not WIKI) and foreign names
    // (RABOT, not TABOR of the Czech town Tábor).
    QTest::addRow("5lt RABOT, not TABOR") << "5lt.txt" << "ABORT;RABOT" << true;
    QTest::addRow("5lc POLKA, not PAKOL") << "5lc.txt" << "AKLOP;POLKA" << true;
    QTest::addRow("5lc SILEX, not LEXIS") << "5lc.txt" << "EILSX;SILEX" << true;
    QTest::addRow("5lc TIQUE, not QUIET") << "5lc.txt" << "EIQTU;TIQUE" << true;
    QTest::addRow("6lc PYLONE, not PLEYON") << "6lc.txt" << "ELNOPY;PYLONE" << true;
    QTest::addRow("6lc HYMNES, not HYMENS") << "6lc.txt" << "EHMNSY;HYMNES" << true;
    QTest::addRow("4lt COLA, not CALO") << "4lt.txt" << "ACLO;COLA" << true;
    QTest::addRow("4lt VELU, not ULVE") << "4lt.txt" << "ELUV;VELU" << true;
    QTest::addRow("5lt TAMIS, not SAMIT") << "5lt.txt" << "AIMST;TAMIS" << true;
    QTest::addRow("5lt PHONE, not PHEON") << "5lt.txt" << "EHNOP;PHONE" << true;
    QTest::addRow("vb7 EDIFIER, not DEIFIER") << "vb7.txt" << "DEEFIIR;EDIFIER" << true;
    // Common words are common.
    QTest::addRow("courants PARANOIA") << "courant_8L.txt" << "AAAINOPR;PARANOIA" << true;
    QTest::addRow("courants not EUNECTE") << "courant_7L.txt" << "CEEENTU;EUNECTE" << false;
    QTest::addRow("courants not ANGEITE") << "courant_7L.txt" << "AEEGINT;ANGEITE" << false;
    QTest::addRow("courants not EROMENE") << "courant_7L.txt" << "EEEMNOR;EROMENE" << false;
    QTest::addRow("courants not EUDISTE") << "courant_7L.txt" << "DEEISTU;EUDISTE" << false;
    // Défectifs: verbs players call so, not pouvoir.
    QTest::addRow("78d PLEUVAIT") << "78d.txt" << "AEILPTUV;PLEUVAIT" << true;
    QTest::addRow("78d CHOIENT") << "78d.txt" << "CEHINOT;CHOIENT" << true;
    QTest::addRow("78d not PEUVENT") << "78d.txt" << "EENPTUV;PEUVENT" << false;
    QTest::addRow("78d not POURRAIT") << "78d.txt" << "AIOPRRTU;POURRAIT" << false;
}

void TestDonneesReelles::solutions()
{
    QFETCH(QString, fichier);
    QFETCH(QString, ligne);
    QFETCH(bool, presente);
    QCOMPARE(lire("listes/" + fichier).contains(ligne), presente);
}

// Never a solution of any list nor a marker word.
void TestDonneesReelles::jamaisDemandes_data()
{
    QTest::addColumn<QString>("mot");
    for (const char *m : {"JANV", "JUIL", "FEVR", "NOV", "ETYM", "BIBL", "SUPPL", "REF", "OCT", "AVR",
                          "QPCR", "MCE", "CDNA", "SIN", "SINH", "COSH", "TANH", "ARCSIN", "COTANH",
                          "ATTOFLOPS", "EXAAMPERES", "DECAGAUSS", "ZETTAOCTET", "OPERANDI", "VIVENDI",
                          "THALIANA", "SATIVUM", "ZZZZ", "KSS", "MMM", "FACTO", "PRIORI", "TREMENS"})
        QTest::addRow("%s", m) << QString::fromLatin1(m);
}

void TestDonneesReelles::jamaisDemandes()
{
    QFETCH(QString, mot);
    QVERIFY(!demandes_.count(mot));
}

// The words of the unfolded dictionary: a filter acts on the entry as
// written, never on the Scrabble form, and everyday metric compounds stay.
void TestDonneesReelles::motsDuLexique_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<bool>("present");
    for (const char *m : {"TEL", "TELS", "TELLE", "TELLES", "FER", "MEC", "TOC", "VAR", "CHATON",
                          "KILOMETRE", "KILOMETRES", "MILLIGRAMME", "KILOGRAMME", "CENTILITRE",
                          "GIGAOCTET", "TAN", "OLIM", "ENVI", "TATONS", "AVEC"})
        QTest::addRow("%s", m) << QString::fromLatin1(m) << true;
    for (const char *m : {"JANV", "AVR", "REF", "OCT", "QPCR", "MCE", "CDNA", "SIN",
                          "ARCSIN", "COTANH", "ATTOFLOPS", "EXAAMPERES", "DECAGAUSS", "YOTTABIT",
                          "OPERANDI", "VIVENDI", "THALIANA", "SATIVUM", "ZZZZ", "KSS", "MMM",
                          "FACTO", "IPSO", "LOL"})
        QTest::addRow("not %s", m) << QString::fromLatin1(m) << false;
}

void TestDonneesReelles::motsDuLexique()
{
    QFETCH(QString, mot);
    QFETCH(bool, present);
    QCOMPARE(lexique_.existe(mot.toStdString()), present);
}

void TestDonneesReelles::marqueursJuges_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<bool>("present");
    // Participles that never agree: intransitive, indirect or reflexive
    // indirect objects.
    for (const char *m : {"NUI", "PLU", "RI", "SOURI", "SUFFI", "DORMI", "MENTI", "SUCCEDE"})
        QTest::addRow("vbi %s", m) << "vbi.txt" << QString::fromLatin1(m) << true;
    for (const char *m : {"MANGE", "VENU", "EVANOUI", "TOMBE", "PARLE"})
        QTest::addRow("vbi not %s", m) << "vbi.txt" << QString::fromLatin1(m) << false;
    for (const char *m : {"AVEC", "TRES", "POURTANT", "VOLONTIERS", "ALORS", "JAMAIS"})
        QTest::addRow("inv %s", m) << "inv.txt" << QString::fromLatin1(m) << true;
}

void TestDonneesReelles::marqueursJuges()
{
    QFETCH(QString, fichier);
    QFETCH(QString, mot);
    QFETCH(bool, present);
    QCOMPARE(lire("listes/" + fichier).contains(mot), present);
}

QTEST_MAIN(TestDonneesReelles)
#include "tst_donneesreelles.moc"
