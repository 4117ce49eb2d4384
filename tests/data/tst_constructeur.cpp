// The data builder on a small made-up dictionary: unfolding, Scrabble form,
// weights, anagram classes, what the recipes ask for, the file format and
// "only what is missing".
#include "builder/constructeur.h"
#include "builder/hunspell.h"
#include "builder/images.h"
#include "builder/lexique.h"
#include "builder/listes.h"
#include "builder/notes.h"
#include "menu/catalogue.h"
#include "soutien.h"

#include <QtTest>

using namespace donnees;
using namespace Qt::StringLiterals;

namespace {

// FLAG long, NEEDAFFIX on entries and on an affix, a suffix that allows an
// elided prefix, cross products, a prefix that brings its own suffixes.
const char *const kAff = R"(SET UTF-8
FLAG long
NEEDAFFIX ()
KEEPCASE ||
FORBIDDENWORD {}

SFX S. Y 2
SFX S. 0 0 [^sxz] is:sg
SFX S. 0 s [^sxz] is:pl

SFX X. Y 1
SFX X. 0 x au is:pl

SFX a0 Y 4
SFX a0 er er/L' er po:infi
SFX a0 er e er po:ipre po:3sg
SFX a0 er ons er po:ipre po:1pl
SFX a0 er ait er po:iimp po:3sg

SFX p. Y 1
SFX p. er é er po:ppas is:epi is:inv

SFX F. Y 3
SFX F. 0 0 s is:mas is:inv
SFX F. 0 0 [^s] is:mas is:sg
SFX F. 0 e . is:fem is:sg

SFX G. Y 4
SFX G. 0 0 . is:mas is:sg
SFX G. 0 s . is:mas is:pl
SFX G. 0 e . is:fem is:sg
SFX G. 0 es . is:fem is:pl

SFX b3 Y 4
SFX b3 re re re po:infi
SFX b3 re ra re po:ifut po:3sg
SFX b3 re rons re po:ifut po:1pl
SFX b3 re ront re po:ifut po:3pl!

PFX Re Y 1
PFX Re 0 re .

PFX L' Y 2
PFX L' 0 l' .
PFX L' 0 L' .

PFX Ki Y 2
PFX Ki 0 0/S. .
PFX Ki 0 kilo/S.() .
)";

// Made-up words build the anagram families the recipes sort out.
const char *const kDic = R"(30
chanter/a0Re() po:v1_it_q__a
ronfler/a0p.() po:v1_i_____a
tâche/S.L' po:nom is:fem
cœur/S. po:nom is:mas
tuyau/X.() po:nom is:mas
mètre/Ki() po:nom is:mas
chien/S. po:nom is:mas
niche/S. po:nom is:fem
Paris po:npr is:epi
etc po:loc.adv
rien po:adv
km/|| po:nom is:mas
arc-en-ciel po:nom is:mas
zzz/{} po:nom is:mas
erreure po:err
abcdefg/S. po:nom is:mas
gfedcba/S. po:nom is:fem
abcdefgt/S. po:nom is:mas
hijklmn po:nom is:mas is:inv
nmlkjih po:adj is:epi is:inv
lmnhijk po:v1_it____a po:ipre po:3sg
opqrstu po:nom is:mas is:inv
utsrqpo po:v1_it____a po:ipre po:3sg
tusrqpo po:v1_it____a po:iimp po:3sg
vwxyzab po:v1_it____a po:ipre po:3sg
bazyxwv po:v1_it____a po:ipre po:3sg
rosinle/S. po:nom is:mas
enrofle po:nom is:mas is:inv
tél/L' po:nom is:mas is:inv
tel/S. po:adj is:mas
tan/L' po:nom is:fem is:inv
tan/S. po:nom is:mas
qPCR po:nom is:mas is:inv
kss po:interj
operandi po:adj is:mas is:inv
envi po:loc.adv
tesla/Ki() po:nom is:mas
succéder/a0p.() po:v1___nq__a
deviner/a0() po:v1__t____a
devenir po:v3_i____e_ po:infi
sourire po:v3_i__q__a po:infi
pqrsto po:adj is:mas is:sg
pqrstoe po:adj is:fem is:sg
epqrsto po:nom is:mas is:sg
braire/b3() po:v3_i_____a
sou/S. po:nom is:mas
sous po:prep
ossu po:adj is:mas is:sg
gris/F.() po:adj
bouder/a0p.() po:v1_i_____a
boudé/F.() po:adj
émigrer/a0p.() po:v1_i____zz
émigré/F.() po:nom
marcher/a0p.() po:v1_i_____a
marché/S.() po:nom is:mas
hurler/a0() po:v1_it____a
tuer/a0p.() po:v1__t____a
plmnhijk po:nom is:mas is:inv
qlmnhijk po:v1_it____a po:ipre po:3sg
gfedcbat po:nom is:mas
gfedcbae po:nom is:fem
goûter/a0() po:v1_it____a
goûter/S. po:nom is:mas
gai/G.() po:adj
geai/S. po:nom is:mas
trêve/S. po:nom is:fem
pair/G.() po:nom po:adj
familial/G.() po:adj
épair/S. po:nom is:mas
mésuser/a0p.() po:v1__t____a
douze po:nb is:epi is:pl
vingt/S. po:nb is:epi is:pl
quiconque po:mg po:proind po:prorel
)";

// Builds the lexicon that most tests share from the two fixture texts. The parser is loaded in
// memory, with no files on disk, and the lexicon is then built from it with no frequency rankings
// passed. departage() repeats these steps because it has to pass its own rankings.
Lexique lexiqueEssai()
{
    Hunspell h;
    // The same character set is given in departage(), so both lexicons read the fixture the same
    // way; it must be set before chargerTextes.
    h.ignorerCaracteres(QStringLiteral("'’-. 0123456789"));
    h.chargerTextes(QByteArray(kAff), QByteArray(kDic));
    Lexique lx;
    lx.construire(h);
    return lx;
}

// Writes the fixture dictionary as fr.aff / fr.dic under `dossier`.
void ecrireDictionnaire(const soutien::DossierTravail &d, const QString &dossier)
{
    // Both files go into one folder, which construire() then receives as the dictionary folder.
    d.ecrireOctets(dossier + QStringLiteral("/fr.aff"), QByteArray(kAff));
    d.ecrireOctets(dossier + QStringLiteral("/fr.dic"), QByteArray(kDic));
}

// Runs the whole builder on a working folder and a dictionary folder and reports what it made or
// why it stopped in `bilan`. The return value is what the tests check first; `bilan.erreur` is
// only printed when a check fails.
bool construire(const QString &travail, const QString &dico, Bilan &bilan)
{
    Options o;
    // Both paths are resolved against the current directory, so they match the relative paths that
    // the tests later check with `d.existe` and `d.lire`.
    o.dossier = QDir::current().filePath(travail);
    o.dossierDictionnaire = QDir::current().filePath(dico);
    return construireDossier(o, bilan);
}

} // namespace

// Each slot builds what it needs from kAff and kDic. The slots that write files do so inside a
// fresh DossierTravail, so no run sees another's output.
class TestConstructeur : public QObject {
    Q_OBJECT
private slots:
    void formes_data();
    void formes();
    void lectures();
    void normalisation_data();
    void normalisation();
    void poidsDesTirages_data();
    void poidsDesTirages();
    void classesDAnagrammes();
    void frequences();
    void departage_data();
    void departage();
    void recettes_data();
    void recettes();
    void parties();
    void notesEtMarqueurs();
    void formatDesFichiers();
    void dossierNeuf();
    void listesDuJoueurGardees();
    void dictionnaireAbsent();
    void dossierPartielRepris();
    void executable();
};

// Each row names a Scrabble form, in capitals with no accents, and says whether the lexicon built
// from the fixture must accept it.
void TestConstructeur::formes_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<bool>("present");
    QTest::addRow("infinitive from a suffix") << "CHANTER" << true;
    QTest::addRow("conjugated form") << "CHANTONS" << true;
    QTest::addRow("prefix and suffix crossed") << "RECHANTAIT" << true;
    // CHANT carries no affix of its own; it only appears inside forms that class a0 derives from
    // "chanter".
    QTest::addRow("stem that needs an affix") << "CHANT" << false;
    QTest::addRow("accent dropped") << "TACHE" << true;
    QTest::addRow("plural suffix") << "TACHES" << true;
    // The L' prefix on tâche yields "l'tâche". Once the apostrophe is dropped it would read
    // LTACHE, which must not count as a word.
    QTest::addRow("elided form left out") << "LTACHE" << false;
    QTest::addRow("oe spread") << "COEUR" << true;
    // tuyau carries the () flag, which the .aff file declares as NEEDAFFIX. Only the X. suffix
    // form TUYAUX survives, and the next row checks that the bare stem does not.
    QTest::addRow("needaffix: only the plural") << "TUYAUX" << true;
    QTest::addRow("needaffix: no bare stem") << "TUYAU" << false;
    QTest::addRow("empty prefix then suffix") << "METRES" << true;
    // The Ki class has an empty prefix that brings S. and a "kilo" prefix that brings S. together
    // with (). So METRES, KILOMETRES and KILOMETRE are tested, while KILO alone must be refused.
    QTest::addRow("prefix bringing its suffix") << "KILOMETRES" << true;
    QTest::addRow("prefix needing a suffix") << "KILO" << false;
    QTest::addRow("proper name") << "PARIS" << false;
    QTest::addRow("stop-list") << "ETC" << false;
    QTest::addRow("symbol") << "KM" << false;
    QTest::addRow("hyphen") << "ARCENCIEL" << false;
    QTest::addRow("forbidden word") << "ZZZ" << false;
    QTest::addRow("error entry") << "ERREURE" << false;
    QTest::addRow("adverb") << "RIEN" << true;
    QTest::addRow("homograph of an abbreviation") << "TEL" << true;
    QTest::addRow("its plural") << "TELS" << true;
    QTest::addRow("homograph of a function name") << "TAN" << true;
    QTest::addRow("mixed-case symbol") << "QPCR" << false;
    QTest::addRow("sound without a vowel") << "KSS" << false;
    QTest::addRow("Latin fragment") << "OPERANDI" << false;
    QTest::addRow("word of a locution laid alone") << "ENVI" << true;
    QTest::addRow("everyday metric compound") << "KILOMETRE" << true;
    // Both tesla and mètre carry Ki(), yet only the compound of mètre must be kept. The choice
    // comes from the builder, not from the affix rules.
    QTest::addRow("rare metric compound") << "KILOTESLA" << false;
    QTest::addRow("the unit alone") << "TESLA" << true;
    QTest::addRow("defective verb: a person it has") << "BRAIRA" << true;
    QTest::addRow("defective verb: third plural of a future") << "BRAIRONT" << true;
    // Class b3 has a 1pl future line, so the affix rules do produce BRAIRONS; the lexicon must
    // still leave it out.
    QTest::addRow("defective verb: a person it lacks") << "BRAIRONS" << false;
}

void TestConstructeur::formes()
{
    // Built once and shared by every data row, because rebuilding the lexicon for each of some
    // thirty rows would only repeat the same work. It is const, so no row can change what the next
    // one sees.
    static const Lexique lx = lexiqueEssai();
    QFETCH(QString, mot);
    QFETCH(bool, present);
    // Looks words up by their normalized capital form as a std::string, the same form normaliser()
    // produces.
    QCOMPARE(lx.existe(mot.toStdString()), present);
}

void TestConstructeur::lectures()
{
    const Lexique lx = lexiqueEssai();
    const auto mot = [&](const char *t) { return lx.mot(t); };
    QVERIFY(mot("CHANTER")->infinitif());
    QVERIFY(!mot("CHANTER")->conjugue());
    QVERIFY(mot("CHANTE")->conjugue());
    QVERIFY(!mot("HIJKLMN")->conjugue());
    QVERIFY(mot("LMNHIJK")->conjugue());
    QVERIFY(mot("RIEN")->invariable());
    QVERIFY(!mot("TACHE")->invariable());
    QVERIFY(mot("TUYAUX")->formeFlechie());
    QVERIFY(!mot("TACHE")->formeFlechie());
    // The feminine of an entry that gives a masculine is no base form; a
    // feminine noun of its own is, and so is one with a sense of its own
    // that the dictionary folds into a masculine's entry (la paire) or
    // knows only as an adjective (la familiale, the car).
    QVERIFY(mot("GAIE")->formeFlechie());
    QVERIFY(!mot("GAI")->formeFlechie());
    QVERIFY(!mot("TREVE")->formeFlechie());
    QVERIFY(!mot("PAIRE")->formeFlechie());
    QVERIFY(mot("PAIRES")->formeFlechie());
    QVERIFY(!mot("FAMILIALE")->formeFlechie());
    QVERIFY(mot("FAMILIALES")->formeFlechie());
    // FAMILIALE is not a base form even though it is feminine: the fixture knows "familial" only
    // as an adjective, so the note gives both readings.
    QCOMPARE(noteDe(lx, *mot("FAMILIALE")), QStringLiteral("nom féminin / adjectif"));
    // Only the participle of an intransitive-only verb is marked.
    QVERIFY(mot("RONFLE")->lectures & ParticipeInvariable);
    QVERIFY(!(mot("CHANTE")->lectures & ParticipeInvariable));
    QCOMPARE(lx.verbeDe(*mot("CHANTAIT"))->infinitif, QStringLiteral("chanter"));
    QCOMPARE(noteDe(lx, *mot("TACHE")), QStringLiteral("nom féminin"));
    QCOMPARE(noteDe(lx, *mot("TACHES")), QStringLiteral("nom féminin pluriel"));
    QCOMPARE(noteDe(lx, *mot("NMLKJIH")), QStringLiteral("adjectif invariable"));
    // GRIS ends in s, so only the first two F. lines apply to it: it is masculine for both numbers
    // and has its own feminine.
    QCOMPARE(noteDe(lx, *mot("GRIS")), QStringLiteral("adjectif masculin singulier et pluriel")); // GRISE
    QCOMPARE(noteDe(lx, *mot("CHANTAIT")), QStringLiteral("forme conjuguée de chanter"));
    QCOMPARE(noteDe(lx, *mot("RONFLER")), QStringLiteral("verbe intransitif"));
    QCOMPARE(noteDe(lx, *mot("RIEN")), QStringLiteral("adverbe"));
    QCOMPARE(noteDe(lx, *mot("RONFLE")), QStringLiteral("participe passé et forme conjuguée de ronfler"));
    QCOMPARE(noteDe(lx, *mot("EMIGRAIT")), QStringLiteral("forme conjuguée d'émigrer"));
    QCOMPARE(noteDe(lx, *mot("HURLAIT")), QStringLiteral("forme conjuguée de hurler"));
    // A plural noun that is also a preposition is a base form.
    QVERIFY(!mot("SOUS")->formeFlechie());
    QCOMPARE(noteDe(lx, *mot("SOUS")), QStringLiteral("nom masculin pluriel / préposition"));
}

// An empty expected value marks a form that normaliser must refuse. The rows accept 2 to 15
// letters with accents, ligatures and case folded, and refuse one letter, 16 letters, hyphens,
// apostrophes, digits and letters outside French.
void TestConstructeur::normalisation_data()
{
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("attendu"); // empty: refused
    QTest::addRow("accents") << "élève" << "ELEVE";
    QTest::addRow("cedilla") << "garçon" << "GARCON";
    QTest::addRow("diaeresis") << "naïf" << "NAIF";
    QTest::addRow("oe") << "œuvre" << "OEUVRE";
    QTest::addRow("ae") << "cæcum" << "CAECUM";
    QTest::addRow("capital") << "Noël" << "NOEL";
    QTest::addRow("one letter") << "à" << "";
    QTest::addRow("sixteen letters") << "anticonstitution" << "";
    QTest::addRow("fifteen letters") << "anticonstitutio" << "ANTICONSTITUTIO";
    QTest::addRow("hyphen") << "ex-voto" << "";
    QTest::addRow("apostrophe") << "aujourd'hui" << "";
    QTest::addRow("digit") << "4x4" << "";
    QTest::addRow("foreign letter") << "straße" << "";
}

void TestConstructeur::normalisation()
{
    QFETCH(QString, forme);
    QFETCH(QString, attendu);
    std::string out;
    // The return value says whether the form was accepted; `out` receives the normalized text.
    const bool ok = normaliser(forme, out);
    QCOMPARE(ok, !attendu.isEmpty());
    // `out` is only compared on success, since its content after a refusal is not part of the
    // contract.
    if (ok)
        QCOMPARE(QString::fromStdString(out), attendu);
}

// Every row agrees with a weight equal to the sum, over all letters, of the letter's points minus
// one. For example, DGM is 3 × (2 − 1) = 3, KWXYZ is 5 × (10 − 1) = 45, and CHANTER is (3 − 1) +
// (4 − 1) = 5. Only the rows with eight- or ten-point letters are expensive.
void TestConstructeur::poidsDesTirages_data()
{
    QTest::addColumn<QString>("tirage");
    QTest::addColumn<int>("poids");
    QTest::addColumn<bool>("chere");
    QTest::addRow("one-point letters") << "AEILNORSTU" << 0 << false;
    QTest::addRow("two-point letters") << "DGM" << 3 << false;
    QTest::addRow("three-point letters") << "BCP" << 6 << false;
    QTest::addRow("four-point letters") << "FHV" << 9 << false;
    QTest::addRow("eight-point letters") << "JQ" << 14 << true;
    QTest::addRow("ten-point letters") << "KWXYZ" << 45 << true;
    QTest::addRow("mixed") << "CHANTER" << 5 << false;
}

void TestConstructeur::poidsDesTirages()
{
    QFETCH(QString, tirage);
    QFETCH(int, poids);
    QFETCH(bool, chere);
    // The namespace is written out because the QFETCH above declares a local `int poids` that
    // hides the function.
    QCOMPARE(donnees::poids(tirage.toStdString()), poids);
    QCOMPARE(aLettreChere(tirage.toStdString()), chere);
}

void TestConstructeur::classesDAnagrammes()
{
    const Lexique lx = lexiqueEssai();
    // Turns the indices that anagrammes() returns into word texts. Each index points into
    // lx.mots(), hence the cast to std::size_t.
    const auto textes = [&](const char *lettres) {
        QStringList r;
        for (int i : lx.anagrammes(lettres))
            r << QString::fromStdString(lx.mots()[std::size_t(i)].texte);
        return r;
    };
    // The class of NICHE holds CHIEN and NICHE, listed alphabetically. The next line shows that
    // the sorted draw CEHIN finds the same class as either word.
    QCOMPARE(textes("NICHE"), (QStringList{"CHIEN", "NICHE"}));
    QCOMPARE(textes("CEHIN"), textes("CHIEN"));
    QCOMPARE(textes("ABCDEFG"), (QStringList{"ABCDEFG", "GFEDCBA"}));
    QVERIFY(textes("NICHES").contains("CHIENS"));
    // Letters with no word, and text containing a character outside A–Z, both give an empty class
    // and no error.
    QVERIFY(textes("XYZ").isEmpty());
    QVERIFY(textes("A+B").isEmpty());
}

void TestConstructeur::frequences()
{
    // Ranks count every form of the file; forms that come down to one
    // Scrabble form keep the best; elided forms are no words.
    const Frequences f = Frequences::depuisJson(R"(["été", "l'homme", "chien", "ete", "ça"])");
    QCOMPARE(f.rang("ETE"), 1);
    QCOMPARE(f.rang("CHIEN"), 3);
    QCOMPARE(f.rang("CA"), 5);
    QCOMPARE(f.rang("LHOMME"), Frequences::kInconnu);
    QCOMPARE(f.rang("NICHE"), Frequences::kInconnu);
    // The ranking built into the program must not be empty.
    QVERIFY(!Frequences::integrees().vide());
    // The Wikipedia ranking leaves out markup words and foreign spellings
    // as written: "cité" keeps its rank, "tábor" gives TABOR none.
    const Frequences g = Frequences::depuisJson(R"(["wiki", "tábor", "cité", "kiwi", "müller", "noël"])",
                                                Frequences::ecarteeDeWikipedia);
    QCOMPARE(g.rang("WIKI"), Frequences::kInconnu);
    QCOMPARE(g.rang("TABOR"), Frequences::kInconnu);
    QCOMPARE(g.rang("CITE"), 3);
    QCOMPARE(g.rang("KIWI"), 4);
    QCOMPARE(g.rang("MULLER"), 5);
    QCOMPARE(g.rang("NOEL"), 6);
    // The built-in Wikipedia ranking must apply the same exclusions as ecarteeDeWikipedia.
    const Frequences &w = Frequences::wikipedia();
    QVERIFY(!w.vide());
    QCOMPARE(w.rang("WIKI"), Frequences::kInconnu);
    QCOMPARE(w.rang("URL"), Frequences::kInconnu);
    QCOMPARE(w.rang("TABOR"), Frequences::kInconnu);
    QVERIFY(w.rang("KIWI") != Frequences::kInconnu);
    QVERIFY(w.rang("POLKA") != Frequences::kInconnu);
}

// Which of two nouns of one draw (CHIEN, NICHE) a single-solution list asks
// for, by the subtitles ranking, then the Wikipedia one, then the alphabet.
void TestConstructeur::departage_data()
{
    // Each row gives two JSON rankings and the noun the single-solution list must pick for the
    // draw CEHIN. The subtitles ranking decides first, then the Wikipedia one, and alphabetical
    // order only when neither knows either word.
    QTest::addColumn<QByteArray>("sousTitres");
    QTest::addColumn<QByteArray>("wikipedia");
    QTest::addColumn<QString>("choisi");
    QTest::addRow("subtitles decide") << QByteArray(R"(["niche"])") << QByteArray(R"(["chien"])") << "NICHE";
    QTest::addRow("subtitles know one only") << QByteArray(R"(["niche"])") << QByteArray("[]") << "NICHE";
    QTest::addRow("subtitles ranks, not Wikipedia's")
        << QByteArray(R"(["chien", "niche"])") << QByteArray(R"(["niche", "chien"])") << "CHIEN";
    QTest::addRow("Wikipedia decides") << QByteArray("[]") << QByteArray(R"(["niche", "chien"])") << "NICHE";
    QTest::addRow("Wikipedia knows one only") << QByteArray("[]") << QByteArray(R"(["niche"])") << "NICHE";
    QTest::addRow("neither: alphabetical") << QByteArray("[]") << QByteArray("[]") << "CHIEN";
}

void TestConstructeur::departage()
{
    QFETCH(QByteArray, sousTitres);
    QFETCH(QByteArray, wikipedia);
    QFETCH(QString, choisi);
    Hunspell h;
    h.ignorerCaracteres(QStringLiteral("'’-. 0123456789"));
    h.chargerTextes(QByteArray(kAff), QByteArray(kDic));
    Lexique lx;
    // Here the lexicon is built with the row's two rankings, unlike the lexicon from
    // lexiqueEssai(), which is built with none.
    lx.construire(h, Frequences::depuisJson(sousTitres), Frequences::depuisJson(wikipedia));
    const std::map<QString, Liste> listes = construireListes(lx);
    const auto it = listes.find(u"5lt.txt"_s);
    QVERIFY(it != listes.end());
    // List lines read "draw;word", where the draw is the word's letters sorted: CHIEN and NICHE
    // both give CEHIN.
    QVERIFY(it->second.textes().contains(u"CEHIN;"_s + choisi));
}

void TestConstructeur::recettes_data()
{
    // Each row names an output list, an exact line, and whether that line must appear in it. Lines
    // are `;`-separated: the draw or the pattern first, then the answers.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("presente");
    QTest::addRow("pure duo") << "7l_duos_purs.txt" << "ABCDEFG;ABCDEFG;GFEDCBA" << true;
    QTest::addRow("pure duo is not impure") << "7l_duos_impurs.txt" << "ABCDEFG;ABCDEFG;GFEDCBA" << false;
    QTest::addRow("impure duo: the other anagram is conjugated")
        << "7l_duos_impurs.txt" << "HIJKLMN;HIJKLMN;NMLKJIH" << true;
    QTest::addRow("impure duo is not pure") << "7l_duos_purs.txt" << "HIJKLMN;HIJKLMN;NMLKJIH" << false;
    QTest::addRow("duo without draw, one way") << "7l_duos_sanstirage.txt" << "ABCDEFG;GFEDCBA" << true;
    QTest::addRow("duo without draw, other way") << "7l_duos_sanstirage.txt" << "GFEDCBA;ABCDEFG" << true;
    QTest::addRow("one non-conjugated among conjugated")
        << "z7.txt" << "OPQRSTU;OPQRSTU" << true;
    QTest::addRow("conjugated duo") << "conj7_duos.txt" << "ABVWXYZ;BAZYXWV;VWXYZAB" << true;
    QTest::addRow("weight 0, single word") << "7v0.txt" << "EILNORS;ROSINLE" << true;
    QTest::addRow("weight 0, eight letters") << "8v0.txt" << "EILNORSS;ROSINLES" << true;
    QTest::addRow("a duo is no single solution") << "7v2.txt" << "ABCDEFG;ABCDEFG" << false;
    QTest::addRow("infinitive of the first group") << "vb7.txt" << "ACEHNRT;CHANTER" << true;
    QTest::addRow("admitted verbs only compete") << "vb7.txt" << "DEEINRV;DEVINER" << true;
    QTest::addRow("third group alone") << "vb7.txt" << "EIORRSU;SOURIRE" << false;
    QTest::addRow("duo with a feminine, exhaustive")
        << "7l_duos_purs.txt" << "EOPQRST;EPQRSTO;PQRSTOE" << true;
    QTest::addRow("duo with a feminine is evident")
        << "7l_duos_purs_sel.txt" << "EOPQRST;EPQRSTO;PQRSTOE" << false;
    QTest::addRow("defective form it has") << "78d.txt" << "ABINORRT;BRAIRONT" << true;
    QTest::addRow("base form under any reading") << "4lt.txt" << "OSSU;SOUS" << true;
    // GAIE is the feminine of gai and ranks no higher, so the 4-letter list keeps GEAI for the
    // draw AEGI. The next row checks that GAIE is absent.
    QTest::addRow("a feminine is no base form") << "4lt.txt" << "AEGI;GEAI" << true;
    QTest::addRow("a feminine is no base form, not the commoner") << "4lt.txt" << "AEGI;GAIE" << false;
    QTest::addRow("the plural of a feminine after a plural") << "5lt.txt" << "AEGIS;GEAIS" << true;
    QTest::addRow("a feminine noun with a sense of its own") << "5lt.txt" << "AEIPR;PAIRE" << true;
    QTest::addRow("past participle among short words") << "3lt.txt" << "ETU;TUE" << true;
    QTest::addRow("imbalance, one word") << "deseq_cons_voy.txt" << "HIJKLMNP;PLMNHIJK" << true;
    QTest::addRow("imbalance, two nouns") << "deseq_cons_voy.txt" << "ABCDEFG;ABCDEFG" << false;
    QTest::addRow("imbalance, a conjugated rival") << "deseq_cons_voy.txt" << "OPQRSTU;OPQRSTU" << false;
    QTest::addRow("front extension with another answer")
        << "rallonge_av_7a8L.txt" << "+LMNHIJK?;PLMNHIJK" << true;
    // In the extension lists, `+` marks where the letter goes and `?` marks that the extended form
    // has another answer besides the one given. For example, GFEDCBA+? leads to GFEDCBAT, while
    // GFEDCBAE also exists.
    QTest::addRow("back extension with another answer")
        << "rallonge_ar_7a8L.txt" << "GFEDCBA+?;GFEDCBAT" << true;
    QTest::addRow("back extension of the base's own verb, also a noun")
        << "rallonge_ar_5a6L.txt" << "GOUTE+;GOUTER" << false;
    QTest::addRow("back extension that is not a plural")
        << "rallonge_ar_7a8L.txt" << "ABCDEFG+;ABCDEFGT" << true;
    // Adding an S to make a plural does not count as an extension, so GFEDCBAS must not appear.
    QTest::addRow("plural is no extension") << "rallonge_ar_7a8L.txt" << "GFEDCBA+;GFEDCBAS" << false;
    QTest::addRow("false feminine of an intransitive participle")
        << "transifausses.txt" << "EEFLNOR;ENROFLE" << true;
    QTest::addRow("short word") << "5lt.txt" << "ACEHT;TACHE" << true;
    QTest::addRow("two nouns: the commoner") << "5lt.txt" << "CEHIN;CHIEN" << true;
    QTest::addRow("two nouns: not the rarer") << "5lt.txt" << "CEHIN;NICHE" << false;
    QTest::addRow("invariable word") << "invar.txt" << "EINR;RIEN" << true;
    // Numbers and words of locutions never vary, unless the number takes an
    // S; a pronoun counts by its other tags only.
    QTest::addRow("a number") << "invar.txt" << "DEOUZ;DOUZE" << true;
    QTest::addRow("a word of a locution") << "invar.txt" << "EINV;ENVI" << true;
    QTest::addRow("a number with a plural") << "invar.txt" << "GINTV;VINGT" << false;
    QTest::addRow("a pronoun") << "invar.txt" << "CEINOQQUU;QUICONQUE" << false;
}

void TestConstructeur::recettes()
{
    // The lexicon and all the lists are built once for every row. The rows only read them, with
    // `find` and `contains`.
    static const Lexique lx = lexiqueEssai();
    static const std::map<QString, Liste> listes = construireListes(lx);
    QFETCH(QString, fichier);
    QFETCH(QString, ligne);
    QFETCH(bool, presente);
    const auto it = listes.find(fichier);
    QVERIFY(it != listes.end());
    QCOMPARE(it->second.textes().contains(ligne), presente);
}

void TestConstructeur::parties()
{
    // The rows show how partie splits the list. With 4 parts, 7 items come out as 2, 2, 2 and 1,
    // and part index 4 is empty. With 2 parts, the two halves joined give back the whole list.
    const QStringList l = {"1", "2", "3", "4", "5", "6", "7"};
    QCOMPARE(partie(l, 4, 0), (QStringList{"1", "2"}));
    QCOMPARE(partie(l, 4, 1), (QStringList{"3", "4"}));
    QCOMPARE(partie(l, 4, 2), (QStringList{"5", "6"}));
    QCOMPARE(partie(l, 4, 3), (QStringList{"7"}));
    QCOMPARE(partie(l, 2, 0) + partie(l, 2, 1), l);
    QVERIFY(partie(l, 4, 4).isEmpty());
}

void TestConstructeur::notesEtMarqueurs()
{
    const Lexique lx = lexiqueEssai();
    // Notes cover only the words that the built lists use, so the lists must be built before
    // lignesNotes.
    const auto listes = construireListes(lx);
    const auto mots = motsDesListes(lx, listes);
    const QStringList notes = lignesNotes(lx, mots);
    // Notes alternate a word line and its note line, so the count is even and every word sits at
    // an even index.
    QCOMPARE(notes.size() % 2, 0);
    const qsizetype i = notes.indexOf("TACHE");
    QVERIFY(i >= 0 && i % 2 == 0);
    QCOMPARE(notes[i + 1], QStringLiteral("nom féminin"));
    for (const QString &n : notes)
        QVERIFY2(!n.contains(u','), qPrintable(n));
    // Intransitive or with an indirect object only: never agrees; so does
    // mésuser's, which the dictionary tags transitive.
    // The feminine as an adjective (BOUDEE) or as a noun of the same entry
    // (EMIGREE) makes it agree; a noun's plural (MARCHES) does not.
    QCOMPARE(participesInvariables(lx, mots), (QStringList{"MARCHE", "MESUSE", "RONFLE", "SUCCEDE"}));
    QVERIFY(motsInvariables(lx, mots).contains("RIEN"));
    QVERIFY(!motsInvariables(lx, mots).contains("TACHE"));
    QVERIFY(!motsInvariables(lx, mots).contains("GRIS")); // GRISE
}

// Checks the files a full build writes, line endings and separators included.
void TestConstructeur::formatDesFichiers()
{
    soutien::DossierTravail d;
    ecrireDictionnaire(d, "dico");
    Bilan bilan;
    QVERIFY2(construire("travail", "dico", bilan), qPrintable(bilan.erreur));
    const QStringList marqueurs = nomsMarqueurs();
    for (const QFileInfo &f : QDir("travail/listes").entryInfoList(QDir::Files)) {
        const QByteArray octets = d.lireOctets("travail/listes/" + f.fileName());
        // Every file, unless empty, ends with CR LF, and every LF in it belongs to a CR LF.
        QVERIFY2(octets.isEmpty() || octets.endsWith("\r\n"), qPrintable(f.fileName()));
        QCOMPARE(octets.count("\n"), octets.count("\r\n"));
        // Marker lists are exempt from the line check below because their lines are single words
        // with no `;`.
        if (marqueurs.contains(f.fileName()))
            continue;
        for (const QString &l : d.lire("travail/listes/" + f.fileName()))
            QVERIFY2(l.indexOf(u';') > 0 && !l.contains(u',') && !l.contains(u'"'),
                     qPrintable(f.fileName() + ": " + l));
    }
    // Notes are Windows-1252: é is one byte.
    const QByteArray notes = d.lireOctets("travail/infosouris.txt");
    // The é in "féminin" must be the single byte 0xE9, not a UTF-8 pair.
    QVERIFY(notes.contains("TACHE\r\nnom f\xe9minin\r\n"));
}

void TestConstructeur::dossierNeuf()
{
    soutien::DossierTravail d;
    ecrireDictionnaire(d, "dico");
    Bilan bilan;
    QVERIFY2(construire("travail", "dico", bilan), qPrintable(bilan.erreur));
    // A fresh folder must contain every catalogue file and every part.
    for (const QString &f : menu::tousLesFichiers() + menu::toutesLesParties())
        QVERIFY2(d.existe("travail/listes/" + f), qPrintable(f));
    for (const QString &f : nomsMarqueurs() + QStringList{kPerso})
        QVERIFY2(d.existe("travail/listes/" + f), qPrintable(f));
    for (const FichierImage &i : fichiersImages())
        QVERIFY2(!QImage("travail/" + i.nom).isNull(), qPrintable(i.nom));
    // The image sizes are checked exactly, which catches a file written from the wrong source.
    QCOMPARE(QImage("travail/images/ods5_28x28.bmp").size(), QSize(28, 28));
    QCOMPARE(QImage("travail/images/anagrammes_7L.png").size(), QSize(723, 603));
    QCOMPARE(QImage("travail/images/anagrammes_8L.png").size(), QSize(718, 358));
    QVERIFY(d.lireOctets("travail/APP05.WAV").startsWith("RIFF"));
    QVERIFY(d.existe("travail/infosouris.txt"));
    // The temporary folder used during the build must be gone once the build succeeds.
    QVERIFY(!d.existe("travail/listes.partiel"));
    // A second run finds nothing to make.
    Bilan encore;
    QVERIFY(construire("travail", "dico", encore));
    QCOMPARE(encore.crees, QStringList());
}

void TestConstructeur::listesDuJoueurGardees()
{
    soutien::DossierTravail d;
    ecrireDictionnaire(d, "dico");
    // The player's own list, a marker list whose content differs from what would be generated, and
    // an image file that is not an image must all come through untouched.
    d.ecrire("travail/listes/mienne.txt", {"ABC;CAB"});
    d.ecrire("travail/listes/vbi.txt", {"MIEN"});
    d.ecrireOctets("travail/images/varlune.png", "pas une image");
    Bilan bilan;
    QVERIFY2(construire("travail", "dico", bilan), qPrintable(bilan.erreur));
    QCOMPARE(d.lire("travail/listes/mienne.txt"), QStringList{"ABC;CAB"});
    QCOMPARE(d.lire("travail/listes/vbi.txt"), QStringList{"MIEN"});
    QCOMPARE(d.lireOctets("travail/images/varlune.png"), QByteArray("pas une image"));
    // The catalogue's lists are not added to a player's folder; missing
    // marker lists are.
    QVERIFY(!d.existe("travail/listes/3lc.txt"));
    QVERIFY(d.existe("travail/listes/ods5.txt"));
    QVERIFY(d.lire("travail/listes/inv.txt").contains("RIEN"));
    // `bilan.crees` holds paths relative to the working folder. vbi.txt already existed, so it
    // must not be listed.
    QVERIFY(bilan.crees.contains("listes/inv.txt"));
    QVERIFY(!bilan.crees.contains("listes/vbi.txt"));
}

void TestConstructeur::dictionnaireAbsent()
{
    soutien::DossierTravail d;
    QDir().mkpath("vide");
    Bilan bilan;
    // With an empty dictionary folder the build fails, and its error message must mention the
    // dictionary.
    QVERIFY(!construire("travail", "vide", bilan));
    QVERIFY2(bilan.erreur.contains("dictionnaire"), qPrintable(bilan.erreur));
    QVERIFY(!d.existe("travail/listes"));
    // What needs no dictionary is made all the same.
    QVERIFY(d.existe("travail/APP05.WAV"));
    QVERIFY(d.existe("travail/images/ppi_28x28.bmp"));
    QVERIFY(!d.existe("travail/images/anagrammes_7L.png"));
}

void TestConstructeur::dossierPartielRepris()
{
    soutien::DossierTravail d;
    ecrireDictionnaire(d, "dico");
    // A leftover from an interrupted build sits in the temporary folder. The new build must
    // discard it rather than promote its content into `listes`.
    d.ecrire("travail/listes.partiel/3lc.txt", {"reste d'une construction interrompue"});
    Bilan bilan;
    QVERIFY2(construire("travail", "dico", bilan), qPrintable(bilan.erreur));
    QVERIFY(!d.existe("travail/listes.partiel"));
    QVERIFY(!d.lire("travail/listes/3lc.txt").contains("reste d'une construction interrompue"));
}

void TestConstructeur::executable()
{
    // The path comes from the environment; if the program is not there as an executable, the test
    // is skipped rather than failed.
    const QString programme = qEnvironmentVariable("VARLUNE_BUILD_DIR") + "/data/varlune-data";
    if (!QFileInfo(programme).isExecutable())
        QSKIP("varlune-data n'est pas construit");
    soutien::DossierTravail d;
    ecrireDictionnaire(d, "dico");
    QDir().mkpath("vide");
    // Runs the program with the given arguments and returns its exit code. It returns −1 if the
    // program does not finish within 60 seconds or exits abnormally, and `erreurs` is only updated
    // when it finishes.
    const auto lancer = [&](const QStringList &args, QByteArray &erreurs) {
        QProcess p;
        p.start(programme, args);
        if (!p.waitForFinished(60000))
            return -1;
        erreurs = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QByteArray erreurs;
    // A missing dictionary must give exit code 2 and a message on standard error.
    QCOMPARE(lancer({"sans", "--dic", "vide"}, erreurs), 2);
    QVERIFY2(erreurs.contains("dictionnaire introuvable"), erreurs.constData());
    // Running with no arguments must fail, though the test does not require a particular code.
    QVERIFY(lancer({}, erreurs) != 0);
    // A normal run must exit with 0 and write the 7v0.txt list with the line the recipes test
    // expects.
    QCOMPARE(lancer({"avec", "--dic", "dico"}, erreurs), 0);
    QVERIFY(d.existe("avec/listes/7v0.txt"));
    QVERIFY(d.lire("avec/listes/7v0.txt").contains("EILNORS;ROSINLE"));
}

QTEST_MAIN(TestConstructeur)
#include "tst_constructeur.moc"
